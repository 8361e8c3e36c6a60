// Model drawing and paint variants.
#include "render/model_draw.h"

#include "models/colours.h"
#include "persist/settings.h"
#include "render/frame.h"
#include "render/lowbias.h"
#include "render/shape.h"
#include "world/game_time.h"

#include <cmath>

// One factor for each detail setting, multiplied into the drawing distances: the 90-unit limit in
// model_draw becomes 63 at the lowest setting and 198 at the highest.
const float DETAIL_FACTORS[4] = {0.7f, 1.0f, 1.5f, 2.2f};

// Each step can be undone, so different inputs give different results; 0 stays 0.
uint32_t lowbias32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// The seed alone picks the family, so all slots of one object match. The low three bits of slot
// choose the shade, bit 3 blends towards a pale tone and bit 4 darkens.
uint32_t palette_pick(uint32_t seed, uint8_t slot) {
    uint32_t h1 = lowbias32(77u + seed * 2654435761u);
    uint32_t n = slot & 7u;
    uint32_t shade = lowbias32(h1 + n * 2654435769u) % 5u;
    // Keeps slot number 2 different from number 1. The shift is 1 to 4 modulo 5, so it can't land
    // on the same shade: shade 3 with a shift of 3 becomes 1.
    if (n == 2 && shade == lowbias32(h1 + 2654435769u) % 5u) shade = (shade + ((h1 >> 8) & 3u) + 1u) % 5u;
    uint32_t c = PAINT_FAMILIES[h1 % 28u][shade];
    int ch[3] = {(int)((c >> 16) & 255u), (int)((c >> 8) & 255u), (int)(c & 255u)};
    if (slot & 8) {
        static const int TARGET[3] = {214, 208, 196};
        for (int i = 0; i < 3; i++) ch[i] = (int)((float)ch[i] + 0.45f * (float)(TARGET[i] - ch[i]));
    }
    if (slot & 16) {
        for (int i = 0; i < 3; i++) {
            int v = (int)((float)ch[i] * 0.62f);
            ch[i] = v > 255 ? 255 : v;
        }
    }
    return (uint32_t)ch[0] << 16 | (uint32_t)ch[1] << 8 | (uint32_t)ch[2];
}

// k scales brightness, while w moves the balance from blue to red: with k = 1 and w = 0.25, 200
// becomes 250 in red and 150 in blue.
static uint32_t colour_tinted(uint32_t c, float k, float w) {
    int r = (int)((float)((c >> 16) & 255u) * k * (1.0f + w));
    int g = (int)((float)((c >> 8) & 255u) * k);
    int b = (int)((float)(c & 255u) * k * (1.0f - w));
    r = r > 255 ? 255 : (r < 0 ? 0 : r);
    g = g > 255 ? 255 : (g < 0 ? 0 : g);
    b = b > 255 ? 255 : (b < 0 ? 0 : b);
    return (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
}

static void mat3_mul(float out[9], const float a[9], const float b[9]) {
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            out[3 * r + c] = a[3 * r] * b[c] + a[3 * r + 1] * b[3 + c] + a[3 * r + 2] * b[6 + c];
}

void model_draw(const ModelPart *parts, int part_count, const float R[9], uint8_t pass_mask, int lighten,
                int lod_count, float x, float y, float z, float scale, float distance) {
    if (!parts) return;
    int detail = g_settings[SETTING_DETAIL];
    float d = DETAIL_FACTORS[detail < 0 ? 0 : (detail > 3 ? 3 : detail)];
    // The second test stops a lod_count larger than the list from reading past its end.
    int n = (distance > 90.0f * d && lod_count < part_count) ? lod_count : part_count;
    if (n < 1) return;
    bool drop_detail = distance > 110.0f * d;

    // Q takes model axes straight to camera axes, and origin is the object's position in camera
    // space; both are shared by every part.
    float Q[9];
    mat3_mul(Q, g_cam_rot, R);
    float rel[3] = {x - g_cam_pos[0], y - g_cam_pos[1], z - g_cam_pos[2]};
    float origin[3];
    for (int r = 0; r < 3; r++)
        origin[r] = g_cam_rot[3 * r] * rel[0] + g_cam_rot[3 * r + 1] * rel[1] + g_cam_rot[3 * r + 2] * rel[2];

    float spin = 2.5f * g_game_time;
    float spin_c = cosf(spin), spin_s = sinf(spin);
    uint32_t seed = g_color_seed;
    bool tint = !(g_part_bright == 1.0f && g_part_shade_shift == 0.0f);

    for (int i = 0; i < n; i++) {
        const ModelPart &p = parts[i];
        if (drop_detail && (p.flags & PART_DETAIL)) continue;
        if (pass_mask != 0 && !(pass_mask & p.flags)) continue;

        float S[9];
        // Scales the columns, so the size acts along the part's own axes before it is rotated.
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++) S[3 * r + c] = p.rot[3 * r + c] * p.size[c];
        float M[9];
        mat3_mul(M, Q, S);
        for (int k = 0; k < 9; k++) M[k] *= scale;

        float px = p.pos[0] * scale, py = p.pos[1] * scale, pz = p.pos[2] * scale;
        // Only the part's position circles the model's y axis; its own orientation in M stays as
        // it was.
        if (p.flags & PART_SPIN) {
            float sx = px * spin_c - pz * spin_s;
            float sz = px * spin_s + pz * spin_c;
            px = sx;
            pz = sz;
        }
        float t[3];
        for (int r = 0; r < 3; r++) t[r] = origin[r] + Q[3 * r] * px + Q[3 * r + 1] * py + Q[3 * r + 2] * pz;

        uint32_t colour = p.colour, colour2 = p.colour2;
        if (seed != 0 && p.paint_slot != 0) {
            colour = palette_pick(seed, p.paint_slot);
            // The second colour follows the paint only if the model gave both the same colour, so
            // deliberate two-colour parts keep their contrast.
            if (p.colour2 == p.colour) colour2 = colour;
        }
        if (tint && !(p.flags & (PART_GLOW | PART_NIGHT_WINDOW))) {
            colour = colour_tinted(colour, g_part_bright, g_part_shade_shift);
            colour2 = colour_tinted(colour2, g_part_bright, g_part_shade_shift);
        }
        g_shape_part_index = i;
        g_shape_paint_slot = p.paint_slot;
        shape_draw(p.mesh, M, colour, colour2, p.flags, (p.flags & PART_NOT_MAIN) ? 3 : 0, lighten & 1, t[0], t[1],
                   t[2]);
    }
}
