// Shape shading: transform, cull, light, fog, outline colour and surface
// pattern of every face of one mesh instance.
#include "render/shape.h"

#include "game/car.h"
#include "persist/settings.h"
#include "render/emit.h"
#include "render/frame.h"
#include "render/lowbias.h"
#include "world/clamp.h"

#include <cmath>
#include <cstdlib>

// The last value, −2, means the environment has not been read yet; see txk_value.
ShapeState g_shape_state = {255, 1.0f, 8.0f, -2};
int32_t g_shape_part_index = 0;
uint8_t g_shape_paint_slot = 0;

// Indexed by face group. Groups 0, 5 and 7 hold 0 because shape_draw takes their colours from its
// arguments.
const uint32_t FACE_GROUP_COLOURS[8] = {0, 0x2C3C52, 0x1C1C1E, 0xFAF5D2, 0xDC241E, 0, 0xC4C8CE, 0};
// The length must stay 32, because the index is masked with 31.
const uint8_t FABRIC_PATTERN_KINDS[32] = {1,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 14, 15, 16, 17, 18,
                                          19, 36, 37, 38, 39, 41, 43, 44, 42, 49, 51, 52, 53, 54, 56, 57};
// The length must match the % 25 in pattern_fabric. Some kinds also occur in the common table, so
// a kind alone does not tell which table it came from.
const uint8_t FABRIC_RARE_KINDS[25] = {8,  13, 16, 1,  4,  3,  10, 19, 6,  14, 17, 40, 42,
                                       45, 46, 47, 48, 38, 39, 37, 49, 50, 55, 56, 51};
const uint32_t PATTERN_ACCENTS[16] = {0xE8B228, 0x148C8C, 0xFA6E5A, 0x1E2C60, 0x96E6BE, 0x6E2864,
                                      0xFF8C1E, 0x2850DC, 0xFABEC8, 0x6E7828, 0xFAF0D6, 0xBE1432,
                                      0xBEA0F0, 0x00A06E, 0xFFC83C, 0x181424};
// 1.0 stands twice, so half of the hash values leave the pattern size unchanged.
const float PATTERN_SCALES[4] = {0.5f, 1.0f, 1.0f, 2.0f};

namespace {

struct Rgb {
    int r, g, b;
};

inline Rgb rgb_of(uint32_t c) { return {(int)((c >> 16) & 255u), (int)((c >> 8) & 255u), (int)(c & 255u)}; }
// Does no masking: a channel outside 0..255 would spill into its neighbour, so callers must keep
// their factors within 0..1.
inline uint32_t rgb_join(Rgb c) { return (uint32_t)c.r << 16 | (uint32_t)c.g << 8 | (uint32_t)c.b; }

// Each channel trunc(c × k).
inline uint32_t colour_scaled(uint32_t c, float k) {
    Rgb a = rgb_of(c);
    return rgb_join({(int)((float)a.r * k), (int)((float)a.g * k), (int)((float)a.b * k)});
}

// Each channel trunc(a + (b − a)·t).
inline uint32_t colour_toward(uint32_t a, uint32_t b, float t) {
    Rgb x = rgb_of(a), y = rgb_of(b);
    return rgb_join({(int)((float)x.r + (float)(y.r - x.r) * t), (int)((float)x.g + (float)(y.g - x.g) * t),
                     (int)((float)x.b + (float)(y.b - x.b) * t)});
}

inline int fog_channel(int ch, int fog, float f) { return (int)((float)ch + (float)(fog - ch) * f); }

// Lit (L and the light colour) or unlit, then fogged and packed.
uint16_t shade_pack(uint32_t c, bool lit, float L, float f) {
    Rgb a = rgb_of(c);
    int ch[3] = {a.r, a.g, a.b};
    // The values stay unclamped until packing, so overbright light survives the fog mix: 300
    // fogged halfway to 100 gives 200, where clamping first would give 177.
    if (lit)
        for (int i = 0; i < 3; i++) ch[i] = (int)((float)ch[i] * L * g_light_rgb[i]);
    if (f > 0.0f) {
        Rgb fog = rgb_of(g_fog_rgb);
        ch[0] = fog_channel(ch[0], fog.r, f);
        ch[1] = fog_channel(ch[1], fog.g, f);
        ch[2] = fog_channel(ch[2], fog.b, f);
    }
    return rgb565_pack(clamp255(ch[0]), clamp255(ch[1]), clamp255(ch[2]));
}

uint16_t outline_pack(uint32_t c, float L, float f) {
    int ch[3];
    if (g_night > 0.4f) {
        // Bits 3 and 13 of the face colour choose between the two neon colours, so a given colour
        // keeps its outline from frame to frame. 0xDC241E has both bits set, their XOR is 0, and
        // it gets 0xFF46C8. The neon skips L and the light colour but is still fogged.
        uint32_t neon = (((c >> 3) ^ (c >> 13)) & 1u) ? 0x3CE6FFu : 0xFF46C8u;
        Rgb n = rgb_of(neon);
        ch[0] = n.r;
        ch[1] = n.g;
        ch[2] = n.b;
    } else {
        Rgb a = rgb_of(c);
        int src[3] = {a.r, a.g, a.b};
        // By day the outline is the face's own colour at 45%, under the same light as the face.
        for (int i = 0; i < 3; i++) ch[i] = (int)((float)src[i] * 0.45f * L * g_light_rgb[i]);
    }
    if (f > 0.0f) {
        Rgb fog = rgb_of(g_fog_rgb);
        ch[0] = fog_channel(ch[0], fog.r, f);
        ch[1] = fog_channel(ch[1], fog.g, f);
        ch[2] = fog_channel(ch[2], fog.b, f);
    }
    return rgb565_pack(clamp255(ch[0]), clamp255(ch[1]), clamp255(ch[2]));
}

// Reads the variable once and caches the result, since this runs for every fabric choice. Unset
// gives −1 and text without a leading number gives 0; pattern_fabric acts only on values of 1 or
// more.
int txk_value() {
    if (g_shape_state.txk == -2) {
        const char *s = getenv("VK_TXK");
        g_shape_state.txk = s ? (int32_t)strtol(s, nullptr, 10) : -1;
    }
    return g_shape_state.txk;
}

// The result of either pattern function. shape_draw copies it into g_emit_state and g_shape_state
// for each patterned face; animation 0 means still.
struct PatternChoice {
    int kind;
    int strength;
    float scale;
    float shine;
    float power;
    uint32_t colour;
    int animation;
};

// Green must lead red by more than 8 but may equal blue: (100, 109, 109) passes, (100, 108, 90)
// does not.
inline bool greenish(Rgb c) { return c.g > c.r + 8 && c.g >= c.b; }

// Recognises the car's painted faces by draw seed 1 and an exact colour match, so a colour altered
// beforehand, by lighten for instance, normally gets no car pattern.
inline bool car_body_face(int g, uint32_t c) {
    return g == 0 && g_draw_seed == 1 && g_car_stats.pattern != 0 &&
           (c == g_car_stats.body_colour || c == g_car_stats.second_colour);
}

// The tests run from most to least specific: the window flag beats the car's own paint, which
// beats the material. The initial values stand wherever a branch does not replace them.
PatternChoice pattern_realistic(uint32_t c, int g, uint8_t flags) {
    PatternChoice p = {26, 220, 1.0f, 0.08f, 8.0f, colour_scaled(c, 0.8f), 0};
    Rgb a = rgb_of(c);
    uint8_t material = g_draw_material;
    if (flags & PART_NIGHT_WINDOW) {
        p.kind = 29;
        p.shine = 0.9f;
        p.power = 40.0f;
    } else if (car_body_face(g, c)) {
        p.kind = g_car_stats.pattern;
        p.strength = 255;
        p.colour = g_car_stats.pattern_colour;
        p.scale = 1.2f;
        p.shine = 0.9f;
        p.power = 32.0f;
    } else if (material == MATERIAL_ROCK) {
        p.kind = 32;
        p.scale = 0.5f;
    } else if (material == MATERIAL_PLANT) {
        if (greenish(a)) {
            p.kind = 27;
            p.colour = colour_toward(c, 0xC8BE3C, 0.5f);
        } else {
            p.kind = 25;
        }
    } else if (material == MATERIAL_VEHICLE) {
        if (g == 6) {
            p.kind = 30;
            p.shine = 1.0f;
            p.power = 24.0f;
        } else if (g == 2) {
            p.kind = 35;
        } else if (g == 1) {
            p.kind = 29;
            p.shine = 1.0f;
            p.power = 40.0f;
        } else {
            p.kind = 26;
            p.shine = 0.9f;
            p.power = 32.0f;
        }
    } else if (material == MATERIAL_HOUSE || material == MATERIAL_BUILDING) {
        // Bit 16 of the paint slot overrides the wall pattern for houses and buildings alike.
        if (g_shape_paint_slot & 16) {
            p.kind = 28;
            p.scale = 0.75f;
        } else if (material == MATERIAL_HOUSE) {
            p.kind = 34;
        } else if ((uint32_t)g_draw_seed % 3u == 0) {
            p.kind = 23;
            p.scale = 0.75f;
            p.colour = 0xC8C4BA;
        } else {
            p.kind = 24;
            p.scale = 0.5f;
        }
    } else {
        // With no known material, the colour itself decides. hi − lo is the spread of the channels
        // and measures how far the colour is from grey.
        int hi = a.r > a.g ? a.r : a.g;
        hi = hi > a.b ? hi : a.b;
        int lo = a.r < a.g ? a.r : a.g;
        lo = lo < a.b ? lo : a.b;
        int rb_hi = a.r > a.b ? a.r : a.b;
        if (greenish(a)) {
            p.kind = 27;
            p.colour = colour_toward(c, 0xC8BE3C, 0.5f);
        } else if (a.r > a.g && a.g > a.b && rb_hi <= 189 && rb_hi - lo > 25) {
            p.kind = 34;
        } else {
            // (200, 190, 185) has a spread of 15 and counts as grey, kind 30; a spread above 21
            // gives kind 26.
            p.kind = hi - lo > 21 ? 26 : 30;
            p.shine = 0.5f;
            p.power = 20.0f;
        }
    }
    return p;
}

// h1 depends on the seed alone and h2 also on the part index. Parts of one object therefore share
// the accent and the choice of table, while strength and scale vary by part. Nothing depends on
// the frame, so an object with a fixed seed keeps its look.
PatternChoice pattern_fabric(uint32_t c, int g) {
    PatternChoice p = {0, 0, 1.0f, 0.0f, 8.0f, 0, 0};
    uint32_t seed = (uint32_t)g_draw_seed;
    uint32_t h1 = lowbias32(77u + seed * 2654435761u);
    uint32_t h2 = lowbias32(h1 ^ ((uint32_t)(g_shape_part_index + 1) * 2654435769u));
    uint32_t accent = PATTERN_ACCENTS[(h1 >> 20) & 15u];
    // Picks which bits of h1 choose the kind, so the hash gives the parts of one object at most
    // two different kinds.
    int s = (h2 & 8u) ? 4 : 10;
    // About one seed in nine takes the rare table, with the pure accent at full strength. The
    // others move only 40% from the face colour toward their target, at a strength of 160..229.
    if (h1 % 9u != 0) {
        p.kind = FABRIC_PATTERN_KINDS[(h1 >> s) & 31u];
        uint32_t t = (h1 & (1u << 24)) ? accent : colour_scaled(c, 0.6f);
        p.colour = colour_toward(c, t, 0.4f);
        p.strength = 160 + (int)((h2 >> 8) % 70u);
    } else {
        p.kind = FABRIC_RARE_KINDS[(h1 >> s) % 25u];
        p.colour = accent;
        p.strength = 255;
    }
    uint8_t material = g_draw_material;
    float k = material == MATERIAL_VEHICLE ? 1.5f : (material == MATERIAL_BUILDING ? 0.5f : 1.0f);
    p.scale = PATTERN_SCALES[(h2 >> 12) & 3u] * k;
    // kd keeps the hashed kind. The overrides below change p.kind later, so the animation odds and
    // the first choice of shine still follow the hashed one.
    int kd = p.kind;
    uint32_t m = (kd == 8 || kd == 13 || kd == 38 || kd == 42 || kd == 43 || kd == 49) ? 4u : 13u;
    uint32_t an = lowbias32(h1 ^ 0x5BD1E995u);
    // One hash value in 4 animates for the listed kinds and one in 13 for the rest; the animation
    // number is then 1..3.
    p.animation = an % m == 0 ? (int)((an >> 8) % 3u) + 1 : 0;
    if (kd == 9 || kd == 10 || kd == 17 || kd == 18 || kd == 38 || kd == 53 || kd == 55) {
        p.shine = 0.85f;
        p.power = 22.0f;
    } else if (material == MATERIAL_VEHICLE) {
        p.shine = 0.55f;
        p.power = 28.0f;
    } else {
        p.shine = 0.22f;
        p.power = 8.0f;
    }
    int txk = txk_value();
    // A forced kind comes before the car's paint and the vehicle groups, but keeps the hashed
    // scale, shine and animation.
    if (txk >= 1) {
        p.kind = txk;
        p.strength = 255;
        p.colour = accent;
    } else if (car_body_face(g, c)) {
        p.kind = g_car_stats.pattern;
        p.strength = 255;
        p.colour = g_car_stats.pattern_colour;
        p.scale = 1.2f;
        // The car's chosen pattern stays still even if the hash picked an animation.
        p.animation = 0;
    } else if (material == MATERIAL_VEHICLE) {
        // Fixed vehicle groups swap the kind and shine but keep the hashed colour, strength and
        // scale.
        if (g == 6) {
            p.kind = 17;
            p.shine = 1.0f;
            p.power = 20.0f;
        } else if (g == 2) {
            p.kind = 5;
            p.shine = 0.1f;
        } else if (g == 1) {
            p.kind = 18;
            p.shine = 1.0f;
            p.power = 40.0f;
        }
    }
    return p;
}

// Pattern coordinates of the face in world units along the part's axes.
void pattern_coordinates(const Mesh *mesh, const uint16_t *t, const float scale[3]) {
    float q[3][3];
    for (int i = 0; i < 3; i++)
        for (int k = 0; k < 3; k++) q[i][k] = mesh->vertices[t[i]][k] * scale[k];
    float e1[3] = {q[1][0] - q[0][0], q[1][1] - q[0][1], q[1][2] - q[0][2]};
    float e2[3] = {q[2][0] - q[0][0], q[2][1] - q[0][1], q[2][2] - q[0][2]};
    float nx = fabsf(e1[1] * e2[2] - e1[2] * e2[1]);
    float ny = fabsf(e1[2] * e2[0] - e1[0] * e2[2]);
    float nz = fabsf(e1[0] * e2[1] - e1[1] * e2[0]);
    int a, b;
    // x wins ties, then y. A face looking along x uses (z, y), one along y uses (x, z) and one
    // along z uses (x, y).
    if (nx >= ny && nx >= nz) {
        a = 2;
        b = 1;
    } else if (nz <= ny) {
        a = 0;
        b = 2;
    } else {
        a = 0;
        b = 1;
    }
    for (int i = 0; i < 3; i++) {
        g_emit_state.u[i] = q[i][a];
        g_emit_state.v[i] = q[i][b];
    }
}

// d^power; the exponents in use are whole numbers, done by squaring.
inline float spec_power(float d, float power) {
    int n = (int)power;
    if ((float)n != power || n < 0 || n > 64) return powf(d, power);
    float r = 1.0f, b = d;
    while (n) {
        // Each set bit of n multiplies in the matching square: 40 is 32 + 8, so r becomes d^8 ·
        // d^32 after six rounds instead of 40 multiplications.
        if (n & 1) r *= b;
        b *= b;
        n >>= 1;
    }
    return r;
}

void highlights(const float n[3], float n_len, const float *const p[3], float shine, float power) {
    // Cleared before the early return, so a matt face or a frame without sun does not inherit the
    // previous triangle's highlights.
    for (int i = 0; i < 3; i++) g_emit_state.spec[i] = 0.0f;
    if (!(shine > 0.0f) || !(g_sun_strength > 0.0f)) return;
    float un[3] = {0.0f, 1.0f, 0.0f};
    if (n_len > 1e-9f) {
        un[0] = n[0] / n_len;
        un[1] = n[1] / n_len;
        un[2] = n[2] / n_len;
    }
    for (int i = 0; i < 3; i++) {
        const float *v = p[i];
        float vl = sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        float inv = 1.0f / (vl < 0.001f ? 0.001f : vl);
        // The eye is at the origin, so −v·inv points from the corner to the eye, and the sum with
        // the sun direction is the half vector. It vanishes when the corner lies exactly in the
        // sun's direction, and straight up is used then.
        float h[3] = {g_sun_view[0] - v[0] * inv, g_sun_view[1] - v[1] * inv, g_sun_view[2] - v[2] * inv};
        float hl = sqrtf(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
        if (hl > 1e-9f) {
            float ih = 1.0f / hl;
            h[0] *= ih;
            h[1] *= ih;
            h[2] *= ih;
        } else {
            h[0] = 0.0f;
            h[1] = 1.0f;
            h[2] = 0.0f;
        }
        float d = un[0] * h[0] + un[1] * h[1] + un[2] * h[2];
        // The normal is the same for all three corners; the highlight differs between them only
        // through the view direction.
        g_emit_state.spec[i] = d > 0.0f ? g_sun_strength * shine * spec_power(d, power) : 0.0f;
    }
}

}  // namespace

// M and (tx, ty, tz) take the mesh into camera space. Each face is then culled, coloured by its
// group, lit, fogged and, if patterned, described in the shared emit state before tri_emit. The
// order matters: the window colour and lighten change c before shading and pattern choice, so both
// start from the final colour.
void shape_draw(const Mesh *mesh, const float M[9], uint32_t colour, uint32_t colour2, uint8_t flags, int bias,
                int lighten, float tx, float ty, float tz) {
    if (!mesh) return;
    int art = g_settings[SETTING_ART_TEXTURE];
    // Art setting 2 and unlit drawing turn patterns off; 1 selects the realistic set and any other
    // value the fabric set.
    bool patterns = !g_unlit && art != 2;
    float axis[3] = {1.0f, 1.0f, 1.0f};
    // The lengths of M's columns are the part's scale along each axis. A part stretched to twice
    // its length thus shows twice as much pattern, not a pattern stretched to double size.
    if (patterns)
        for (int k = 0; k < 3; k++) axis[k] = sqrtf(M[k] * M[k] + M[3 + k] * M[3 + k] + M[6 + k] * M[6 + k]);

    float v[64][3];
    // The buffer holds 64 vertices. Later ones are not transformed, and the index test in the loop
    // skips triangles that use them.
    int nv = mesh->vertex_count > 64 ? 64 : mesh->vertex_count;
    for (int i = 0; i < nv; i++) {
        const float *p = mesh->vertices[i];
        v[i][0] = M[0] * p[0] + M[1] * p[1] + M[2] * p[2] + tx;
        v[i][1] = M[3] * p[0] + M[4] * p[1] + M[5] * p[2] + ty;
        v[i][2] = M[6] * p[0] + M[7] * p[1] + M[8] * p[2] + tz;
    }

    bool night_window = g_darkness > 0.5f && (flags & PART_NIGHT_WINDOW);
    bool night_self_lit = g_darkness > 0.5f && (flags & (PART_NIGHT_WINDOW | PART_NIGHT_GLOW));
    float fog_range = g_fog_far - g_fog_near;
    // Within one call the pattern depends on the face group alone.
    PatternChoice choices[16];
    // One bit per face group. The group is a 4-bit value, so 16 bits and 16 choices cover every
    // case, and the hashing runs once per group rather than once per triangle.
    uint16_t chosen = 0;
    for (int t = 0; t < mesh->triangle_count; t++) {
        const uint16_t *tri = mesh->triangles[t];
        if (tri[0] >= nv || tri[1] >= nv || tri[2] >= nv) continue;
        const float *p0 = v[tri[0]], *p1 = v[tri[1]], *p2 = v[tri[2]];
        // Dropped only when all three corners are nearer than NEAR_Z; a triangle crossing that
        // plane goes on.
        if (p0[2] < NEAR_Z && p1[2] < NEAR_Z && p2[2] < NEAR_Z) continue;
        float e1[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
        float e2[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
        float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
        // The eye is at the origin, so a normal pointing along p0 means the face looks away.
        // Edge-on and zero-area triangles give 0 and are dropped too.
        if (n[0] * p0[0] + n[1] * p0[1] + n[2] * p0[2] >= 0.0f) continue;

        uint8_t fl = mesh->flags[t];
        // The upper four bits of the flags are the colour group; the lowest three mark the creased
        // edges used further down.
        int g = fl >> 4;
        uint32_t c;
        switch (g) {
            case 0: c = colour; break;
            case 5: c = colour2; break;
            case 7: c = colour_scaled(colour, 0.6f); break;
            case 1: case 2: case 3: case 4: case 6: c = FACE_GROUP_COLOURS[g]; break;
            default: c = colour; break;
        }

        // Groups 3 and 4 are never shaded by the sun. After dark, a window or glow flag makes
        // every face of the shape self-lit.
        bool lit = !(flags & PART_GLOW) && g != 3 && g != 4 && !night_self_lit;
        float n_len = sqrtf(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        float L = 1.0f;
        if (lit) {
            float nd = (n[0] * g_sun_view[0] + n[1] * g_sun_view[1] + n[2] * g_sun_view[2]) / (n_len > 1e-9f ? n_len : 1.0f);
            // Faces turned from the sun keep half the light. Group 1 is squeezed into 0.7..1: with
            // nd = 0.6, L is 0.8, and 0.88 for group 1.
            L = 0.5f + 0.5f * (nd > 0.0f ? nd : 0.0f);
            if (g == 1) L = (L - 0.5f) * 0.6f + 0.7f;
        }
        if (night_window) c = g_window_colour;
        if (lighten == 1) {
            Rgb a = rgb_of(c);
            // Moves each channel 60% of the way to white: 100 becomes 193.
            c = rgb_join({(int)((float)a.r + 0.6f * (float)(255 - a.r)), (int)((float)a.g + 0.6f * (float)(255 - a.g)),
                          (int)((float)a.b + 0.6f * (float)(255 - a.b))});
        }
        // One fog value per face, from its mean depth: with fog from 30 to 100, a mean of 65 gives
        // 0.5.
        float f = clamp01(((p0[2] + p1[2] + p2[2]) / 3.0f - g_fog_near) / fog_range);
        uint16_t face565 = shade_pack(c, lit, L, f);
        uint16_t line565 = outline_pack(c, L, f);

        if (patterns && (lit || (flags & PART_NIGHT_WINDOW))) {
            if (!(chosen & (1u << g))) {
                choices[g] = art == 1 ? pattern_realistic(c, g, flags) : pattern_fabric(c, g);
                chosen = (uint16_t)(chosen | 1u << g);
            }
            const PatternChoice &pc = choices[g];
            g_emit_state.use_pattern = 1;
            g_emit_state.kind = (uint8_t)pc.kind;
            g_emit_state.animation = (uint8_t)pc.animation;
            g_emit_state.shine = pc.shine;
            g_emit_state.pattern_colour = pc.colour;
            // An unlit window uses its face colour for the pattern as well, so the pattern brings
            // no second colour into the glow.
            g_emit_state.pattern565 = lit ? shade_pack(pc.colour, true, L, f) : face565;
            g_shape_state.strength = (uint8_t)clamp255(pc.strength);
            g_shape_state.scale = pc.scale;
            g_shape_state.power = pc.power;
            pattern_coordinates(mesh, tri, axis);
            const float *pts[3] = {p0, p1, p2};
            highlights(n, n_len, pts, pc.shine, pc.power);
        }

        // Creases are passed on only with outline mode 1; other modes send no edges for this face.
        uint8_t creases = g_outlines == 1 ? (uint8_t)(fl & 7) : 0;
        tri_emit(face565, line565, creases, bias, p0, p1, p2);
        g_shape_faces++;
        // The emit state is shared, so both fields are reset here; otherwise the next face without
        // a pattern would be drawn with this one's.
        g_emit_state.use_pattern = 0;
        g_emit_state.animation = 0;
    }
}
