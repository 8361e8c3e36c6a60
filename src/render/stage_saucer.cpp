// The saucer stage: the flying saucer, slowly turning, while it is about.
#include <cmath>

#include "game/game_state.h"
#include "models/model.h"
#include "render/camera_space.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"
#include "world/game_time.h"

// Draws the saucer when it is present and its bounding radius, padded by 2 units, reaches into the
// view. The turn depends only on game time, at 0.7 rad a second or one round in about nine
// seconds, so no angle is stored.
void scene_stage_saucer() {
    if (g_saucer_state == SAUCER_NONE) return;
    int count = g_model_variant_count[SAUCER];
    if (count < 1 || !g_model_variants[SAUCER]) return;
    int v = g_saucer_variant;
    // An unusable variant falls back to the first model instead of hiding the saucer.
    if (v < 0 || v >= count) v = 0;
    const Model &m = g_model_variants[SAUCER][v];
    float R = m.radius + 2.0f;
    float c[3];
    camera_space(c, g_saucer_pos);
    float z = c[2];
    if (z < -R || z > R + g_fog_far) return;
    if (fabsf(c[0]) > (R + z) * g_screen_c[0] / g_focal + 1.2f * R) return;
    if (fabsf(c[1]) > R + (R + z) * g_screen_c[1] / g_focal + 1.2f * R) return;
    float M[9];
    object_rotation(M, 0.7f * g_game_time, 0.0f, 0.0f);
    model_draw(m.parts, m.part_count, M, 0, 0, 3, g_saucer_pos[0], g_saucer_pos[1], g_saucer_pos[2], 1.0f, z);
}
