// The treasure stage: a pulsing column of light over the placed chest, the
// floating marker above it and the chest itself.
#include <cmath>

#include "game/game_state.h"
#include "render/camera_space.h"
#include "render/canvas.h"
#include "render/chest_marker.h"
#include "render/frame.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"
#include "render/sprites.h"
#include "world/game_time.h"

namespace {

// Stacks 21 additive glow discs 1.7 units apart, from 1 unit above the chest (m = 0) to 35 (m =
// 20). J swings between 0.5 and 1 and dims the base and the shaft together. Each disc is projected
// and depth tested alone, so a column partly behind the camera loses just those discs.
void beacon_draw(float T) {
    float cx = g_screen_c[0], cy = g_screen_c[1], focal = g_focal;
    float J = 0.75f + 0.25f * sinf(2.3f * T);
    for (int m = 0; m <= 20; m++) {
        float p[3] = {g_chest_pos[0], g_chest_pos[1] + 1.0f + 1.7f * (float)m, g_chest_pos[2]};
        float c[3];
        camera_space(c, p);
        float d = c[2];
        if (d < 0.62f || d > 1400.0f) continue;
        float inv = 1.0f / d;
        float sx = cx + focal * c[0] * inv, sy = cy - focal * c[1] * inv;
        if (m == 0) {
            glow_disc_add((int)(255.0f * J), (int)(200.0f * J), 60, sx, sy, fminf(fmaxf(4.5f * focal * inv, 10.0f), 80.0f),
                          inv, 0.35f);
        } else if (m < 20) {
            // The shaft fades with height, from a factor of 0.965 at m = 1 to 0.335 at m = 19, and
            // with daylight: at g_darkness 0 it keeps a quarter of its night strength.
            float R = (1.0f - 0.035f * (float)m) * J * (0.25f + 0.75f * g_darkness) * 0.7f;
            glow_disc_add((int)(150.0f * R), (int)(110.0f * R), (int)(30.0f * R), sx, sy,
                          fminf(fmaxf(0.7f * focal * inv, 2.0f), 16.0f), inv, 0.3f);
        } else {
            // The product of two sines at unrelated rates makes an uneven flicker between 0.4 and
            // 1.
            float S = 0.7f + 0.3f * sinf(7.1f * T) * sinf(3.3f * T);
            glow_disc_add((int)(255.0f * S), (int)(220.0f * S), (int)(90.0f * S), sx, sy,
                          fminf(fmaxf(6.0f * focal * inv, 10.0f), 60.0f), inv, 0.3f);
            glow_disc_add(255, 255, 230, sx, sy, fminf(fmaxf(1.8f * focal * inv, 3.0f), 20.0f), inv, 0.8f);
            star_flare_add((int)(255.0f * S), (int)(230.0f * S), (int)(140.0f * S), sx, sy,
                           S * fminf(0.3f * (float)g_canvas_w, fmaxf(9.0f * focal * inv, 16.0f)), 1.6f, inv);
        }
    }
}

// The view test of the marker and the chest: depth within [−m, far + m] and
// inside the frustum widened by the given margins.
bool in_view(const float c[3], float m, float mx, float my) {
    float d = c[2];
    if (d < -m || d > g_fog_far + m) return false;
    if (fabsf(c[0]) > (d + m) * g_screen_c[0] / g_focal + mx) return false;
    if (fabsf(c[1]) > (d + m) * g_screen_c[1] / g_focal + my) return false;
    return true;
}

}  // namespace

// Draws when g_chest_active is exactly 1; any other value skips beacon, marker and chest alike.
void scene_stage_treasure() {
    if (g_chest_active != 1) return;
    float T = g_game_time;
    beacon_draw(T);

    // The marker bobs 1.2 units about the height of the beacon's top disc.
    float mp[3] = {g_chest_pos[0], g_chest_pos[1] + 35.0f + 1.2f * sinf(1.3f * T), g_chest_pos[2]};
    float mc[3];
    camera_space(mc, mp);
    float dx = mp[0] - g_cam_pos[0], dy = mp[1] - g_cam_pos[1], dz = mp[2] - g_cam_pos[2];
    float D = sqrtf(dx * dx + dy * dy + dz * dz);
    if (D < 1400.0f && in_view(mc, 4.0f, 4.8f, 8.8f)) {
        float M[9];
        object_rotation(M, 1.1f * T, 0.3f * sinf(0.7f * T), 0.0f);
        int n = g_chest_marker_lit ? CHEST_MARKER_PARTS : 0;
        // Past about 167 units the scale grows with distance, so the marker keeps its apparent
        // size: at D = 1000 it is 6. An unlit marker passes zero parts.
        model_draw(g_chest_marker_parts, n, M, 0, 0, n, mp[0], mp[1], mp[2], fmaxf(0.006f * D, 1.0f), mc[2]);
    }

    float cc[3];
    camera_space(cc, g_chest_pos);
    // The chest has its own view test, since it can be on screen while the marker high above it is
    // not.
    if (in_view(cc, 2.0f, 2.4f, 4.4f) && g_chest_model.parts) {
        float M[9];
        object_rotation(M, 0.8f * T, 0.0f, 0.0f);
        model_draw(g_chest_model.parts, g_chest_model.part_count, M, 0, 0, 3, g_chest_pos[0],
                   g_chest_pos[1] + 0.3f + 0.25f * sinf(3.0f * T), g_chest_pos[2], 1.4f, cc[2]);
    }
}
