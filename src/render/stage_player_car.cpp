// The player car stage: the driven car whole, or only its hood-view parts.
#include "game/car.h"
#include "game/game_state.h"
#include "render/frame.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"

#include <cmath>

// Draws the player's car through model_draw, with the vehicle material set around the call and
// cleared afterwards even if nothing was drawn. Hood mode passes PART_CAR_VIEW and distance 0;
// whole mode passes the real distance from the eye. Other modes, or bit 0 of g_car_wrecked, draw
// no car.
void scene_stage_player_car(int mode) {
    g_draw_seed = 1;
    g_draw_material = MATERIAL_VEHICLE;
    // Clamping keeps model_draw within the g_car_parts array.
    int count = g_car_part_count < 0 ? 0 : (g_car_part_count > CAR_PARTS_MAX ? CAR_PARTS_MAX : g_car_part_count);
    if ((mode == SCENE_CAR_HOOD || mode == SCENE_CAR_WHOLE) && !(g_car_wrecked & 1)) {
        if (mode == SCENE_CAR_HOOD) {
            model_draw(g_car_parts, count, g_car_rot, PART_CAR_VIEW, 0, 99, g_car_pos[0], g_car_pos[1], g_car_pos[2],
                       1.0f, 0.0f);
        } else {
            float dx = g_car_pos[0] - g_cam_pos[0], dy = g_car_pos[1] - g_cam_pos[1], dz = g_car_pos[2] - g_cam_pos[2];
            float dist = sqrtf(dx * dx + dy * dy + dz * dz);
            model_draw(g_car_parts, count, g_car_rot, 0, 0, 99, g_car_pos[0], g_car_pos[1], g_car_pos[2], 1.0f, dist);
        }
    }
    g_draw_material = MATERIAL_NONE;
    g_draw_seed = 3;
}
