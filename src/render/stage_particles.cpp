// The particle stage: soft alpha discs, additive glows or point sprites by
// kind, fogged and tinted by the frame's light.
#include <cmath>

#include "persist/settings.h"
#include "render/camera_space.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame.h"
#include "render/scene_stages.h"
#include "render/shape.h"
#include "render/sprites.h"
#include "world/clamp.h"
#include "world/game_time.h"
#include "world/particles.h"

namespace {

// Turns each active particle into one or more screen effects. The stage projects it, derives its
// age fraction f, remaining life R, fog clearance Q and pixel size M, and then picks a path by
// kind and the realism setting. Exhaust and puffs are faint glows in either setting; with realism
// on, smoke-like kinds become soft discs and fiery ones additive glows, and with it off these are
// point sprites. A beam gets its own glow first and, without realism, a sprite as well.
struct Rgb {
    int r, g, b;
};

// Takes 0xRRGGBB apart, so 0xFFC432 gives 255, 196, 50.
inline Rgb unpack(uint32_t c) { return {(int)((c >> 16) & 255u), (int)((c >> 8) & 255u), (int)(c & 255u)}; }

// Each channel trunc(a + (b − a)·t).
inline Rgb rgb_move(Rgb a, Rgb b, float t) {
    return {(int)((float)a.r + (float)(b.r - a.r) * t), (int)((float)a.g + (float)(b.g - a.g) * t),
            (int)((float)a.b + (float)(b.b - a.b) * t)};
}

// Fire, sparks and the default kinds jump between fixed colours, while smoke, dust and trails
// slide with age f: smoke at f = 0.5 is 85, 83, 81.
Rgb particle_base_colour(const Particle &p, int index, float f) {
    switch (p.kind) {
    case PARTICLE_FIRE:
        return unpack(f < 0.12f ? 0xFFF6BEu : f < 0.4f ? 0xFFC432u : f < 0.7f ? 0xF46E1Eu : 0x963C24u);
    case PARTICLE_SMOKE:
        return {(int)(50.0f + 70.0f * f), (int)(48.0f + 70.0f * f), (int)(46.0f + 70.0f * f)};
    case PARTICLE_SPARK:
        return unpack(f < 0.5f ? 0xFFF096u : 0xFF9628u);
    case PARTICLE_DUST:
        return {(int)(170.0f + 26.0f * f), (int)(150.0f + 36.0f * f), (int)(120.0f + 50.0f * f)};
    case PARTICLE_SPLASH:
        return unpack(0xDCECFAu);
    case PARTICLE_TRAIL:
        return {(int)(230.0f - 60.0f * f), (int)(220.0f - 50.0f * f), (int)(200.0f - 30.0f * f)};
    default: {   // sparkle, exhaust, puff, beam blink
        // The phase steps twelve times a second, and adding the slot index makes neighbouring
        // slots blink in opposite colours.
        int phase = (int)(12.0f * g_game_time) + index;
        return unpack(phase % 2 == 0 ? 0xFFFFDCu : 0xFFE65Au);
    }
    }
}

void soft_disc_add(const Particle &p, Rgb c, float sx, float sy, float M, float d, float f, float R, float Q) {
    float Mp = 1.5f * M;
    if (Mp > 160.0f) Mp = 160.0f;
    float s = p.kind == PARTICLE_SMOKE ? 0.5f : p.kind == PARTICLE_SPLASH ? 0.45f : 0.32f;
    // Opacity rises over the first 12% of life, then falls with R, and fog thins it through Q.
    // Smoke at f = 0.5 in clear air gives 0.5 × 0.5 = 0.25, so the centre alpha is 63 and the
    // inner ring's 37.
    float a = (f < 0.12f ? f / 0.12f : 1.0f) * R * s * Q;
    // Discs off the canvas, under half a pixel or almost transparent leave before any list space
    // is reserved.
    if (sx + Mp < 0.0f || Mp < 0.5f || a < 0.01f || sy - Mp > (float)CANVAS_H || sy + Mp < 0.0f ||
        sx - Mp > (float)g_canvas_w)
        return;
    uint8_t r = (uint8_t)clamp255((int)(1.15f * (float)c.r * g_light_rgb[0]));
    uint8_t g = (uint8_t)clamp255((int)(1.15f * (float)c.g * g_light_rgb[1]));
    uint8_t b = (uint8_t)clamp255((int)(1.15f * (float)c.b * g_light_rgb[2]));
    // Depth grows with distance towards 1: d = 0.5 gives 0.52 and d = 12 gives 0.98. Capping q at
    // 1 keeps it from falling below −1.
    float q = 0.12f / d;
    float depth = 1.0f - 2.0f * (q > 1.0f ? 1.0f : q);
    float am = a > 1.0f ? 1.0f : a;
    uint8_t a_centre = (uint8_t)(am * 255.0f), a_inner = (uint8_t)(am * 150.0f);
    DrawList &list = g_lists[LIST_SOFT];
    // Ten sectors of three triangles need exactly 90 vertices; without room for all of them the
    // disc is dropped whole.
    if (!draw_list_reserve(&list, 90)) return;
    auto vert = [&](float x, float y, uint8_t alpha) {
        FlatVertex v;
        v.x = x;
        v.y = y;
        v.depth = depth;
        v.r = r;
        v.g = g;
        v.b = b;
        v.a = alpha;
        list.v[list.count++] = v;
    };
    float ri = 0.4f * Mp;
    for (int j = 1; j <= 10; j++) {
        float a0 = (float)(j - 1) * 6.2832f / 10.0f, a1 = (float)j * 6.2832f / 10.0f;
        float c0 = cosf(a0), s0 = sinf(a0), c1 = cosf(a1), s1 = sinf(a1);
        float i0x = sx + ri * c0, i0y = sy + ri * s0, i1x = sx + ri * c1, i1y = sy + ri * s1;
        float o0x = sx + Mp * c0, o0y = sy + Mp * s0, o1x = sx + Mp * c1, o1y = sy + Mp * s1;
        // Each sector is one triangle from the centre to the inner ring and two more out to the
        // rim, where alpha 0 gives a soft edge.
        vert(sx, sy, a_centre);
        vert(i0x, i0y, a_inner);
        vert(i1x, i1y, a_inner);
        vert(i0x, i0y, a_inner);
        vert(o0x, o0y, 0);
        vert(o1x, o1y, 0);
        vert(i0x, i0y, a_inner);
        vert(o1x, o1y, 0);
        vert(i1x, i1y, a_inner);
    }
}

void light_glow_add(const Particle &p, int index, float sx, float sy, float M, float d, float inv, float f, float R,
                    float Q) {
    // The light is added, so k scales the colour itself instead of an alpha; it ramps up over the
    // first 15% of life.
    float k = (f < 0.15f ? f / 0.15f : 1.0f) * R * Q;
    Rgb c;
    if (p.kind == PARTICLE_PUFF) {
        // A new puff is 255, 240, 180 and cools to 255, 150, 60 as R runs out.
        c = {255, (int)(150.0f + 90.0f * R), (int)(60.0f + 120.0f * R * R)};
        float m = d / 12.0f;
        // Puffs nearer than 12 units are dimmed in proportion, half as bright at 6, so that one
        // close to the eye does not flood the view.
        k *= 0.22f * (m < 1.0f ? m : 1.0f);
    } else {
        // Odd and even slots take different night colours; g_night brings these in, and g_darkness
        // then moves the daytime grey towards the result.
        Rgb night = rgb_move({130, 170, 255}, unpack(index % 2 == 1 ? 0x3CE6FFu : 0xC85AFFu), g_night);
        c = rgb_move({200, 205, 215}, night, g_darkness);
        float m = d / 8.0f;
        k *= (m < 1.0f ? m : 1.0f) * (0.03f + 0.06f * g_darkness);
    }
    glow_disc_add((int)(k * (float)c.r), (int)(k * (float)c.g), (int)(k * (float)c.b), sx, sy, M < 90.0f ? M : 90.0f,
                  inv, 0.35f);
}

void sprite_add(const Particle &p, Rgb c, float x, float y, float d, float t) {
    float ch[3] = {(float)c.r, (float)c.g, (float)c.b};
    bool own = p.kind == PARTICLE_FIRE || p.kind == PARTICLE_SPARK || p.kind == PARTICLE_SPARKLE;
    // Fire, sparks and sparkles give their own light, so the frame's light does not tint them.
    if (!own)
        for (int i = 0; i < 3; i++) ch[i] = ch[i] * 1.25f * g_light_rgb[i];
    // Fog is mixed in after the tint and takes at most 80%, so a fifth of the particle's colour is
    // left even at full fog.
    float k = 0.8f * t;
    if (k > 0.0f) {
        Rgb fog = unpack(g_fog_rgb);
        float fc[3] = {(float)fog.r, (float)fog.g, (float)fog.b};
        for (int i = 0; i < 3; i++) ch[i] += (fc[i] - ch[i]) * k;
    }
    int r = clamp255((int)ch[0]), g = clamp255((int)ch[1]), b = clamp255((int)ch[2]);
    bool half = p.kind == PARTICLE_SMOKE || p.kind == PARTICLE_DUST || p.kind == PARTICLE_TRAIL;
    point_sprite_add(rgb565_pack(r, g, b), half ? 1 : 0, x, y, d, p.size);
}

}  // namespace

void scene_stage_particles() {
    if (!g_particles) return;
    bool realism = g_settings[SETTING_REALISM] != 0;
    float cx = g_screen_c[0], cy = g_screen_c[1], focal = g_focal;
    for (int i = 0; i < PARTICLES_MAX; i++) {
        const Particle &p = g_particles[i];
        if (!p.active) continue;
        float c3[3];
        camera_space(c3, p.pos);
        float d = c3[2];
        // The negated range test also drops a NaN depth, and the lower bound keeps the division
        // below away from zero.
        if (!(d >= 0.5f && d <= 320.0f)) continue;
        float inv = 1.0f / d;
        // Screen y grows downwards, hence the minus sign.
        float sx = cx + focal * c3[0] * inv, sy = cy - focal * c3[1] * inv;
        float t = clamp01((d - g_fog_near) / (g_fog_far - g_fog_near));
        float Q = 1.0f - t;
        float f = p.age / p.life;
        float R = 1.0f - f;
        Rgb c = particle_base_colour(p, i, f);
        float M = focal * p.size / d;

        // This glow comes before the choice of path because the realism switch draws nothing for
        // beams.
        if (p.kind == PARTICLE_BEAM && d > 0.42f) {
            float m = d / 6.0f;
            float k = (m < 1.0f ? m : 1.0f) * R * Q * (f < 0.2f ? f / 0.2f : 1.0f) * 0.11f;
            glow_disc_add((int)(190.0f * k), (int)(235.0f * k), (int)(255.0f * k), sx, sy, M < 80.0f ? M : 80.0f, inv,
                          0.25f);
        }
        bool light_kind = p.kind == PARTICLE_EXHAUST || p.kind == PARTICLE_PUFF;
        if (realism && d > 0.42f && !light_kind) {
            switch (p.kind) {
            case PARTICLE_SMOKE:
            case PARTICLE_DUST:
            case PARTICLE_SPLASH:
            case PARTICLE_TRAIL:
                soft_disc_add(p, c, sx, sy, M, d, f, R, Q);
                break;
            case PARTICLE_FIRE:
            case PARTICLE_SPARK:
            case PARTICLE_SPARKLE: {
                bool fire = p.kind == PARTICLE_FIRE;
                // Fire dims with age but never goes out: at f = 0.5 the factor is 0.7 × 0.85 =
                // 0.595.
                float k = Q * (fire ? (1.0f - 0.6f * f) * 0.85f : 1.0f);
                float r;
                if (fire) {
                    r = 1.6f * M;
                    if (r > 120.0f) r = 120.0f;
                } else {
                    r = 3.0f * M;
                    // The lower limit keeps distant sparks visible, and the upper one stops near
                    // ones from growing into large discs.
                    r = r < 2.5f ? 2.5f : (r > 14.0f ? 14.0f : r);
                }
                glow_disc_add((int)(k * (float)c.r), (int)(k * (float)c.g), (int)(k * (float)c.b), sx, sy, r, inv,
                              fire ? 0.3f : 0.45f);
                break;
            }
            default:
                break;
            }
            continue;
        }
        if (light_kind) {
            if (d > 0.42f) light_glow_add(p, i, sx, sy, M, d, inv, f, R, Q);
            continue;
        }
        // The sprite path takes the camera-space position, unlike the glows and discs, which take
        // screen coordinates.
        sprite_add(p, c, c3[0], c3[1], d, t);
    }
}
