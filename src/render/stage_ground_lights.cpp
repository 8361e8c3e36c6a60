// Light on the ground at night: pools under the street lamps and in front
// of the headlights, added where opaque geometry was drawn.
#include <cmath>

#include "game/game_state.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/frame.h"
#include "render/lamp_spots.h"
#include "render/lowbias.h"
#include "render/model_draw.h"
#include "render/shape.h"
#include "render/sprites.h"
#include "world/traffic.h"
#include "render/ground_shade.h"
#include "render/scene_stages.h"
#include "render/stage_ground.h"

// Adds the night's pools of light to the ground, first for the street lamps, then for the player's
// car, then for nearby traffic. The base colours are small RGB565 steps that level_of scales by
// g_darkness and rounds, so 7 at darkness 0.5 becomes 4. Lamps become fans around their spot,
// while headlights go through headlight_pool_draw with one shared set of levels.
static int level_of(int level) { return (int)((float)level * g_darkness + 0.5f); }

void lamp_spot_levels(uint8_t flag, int out[3]) {
    int r = 7, g = 9, b = 2;
    // Past half night the two flag values part into different colours; before that every lamp
    // shares the first.
    if (g_night > 0.5f) {
        if (flag == 0) r = 7, g = 2, b = 6;
        else r = 1, g = 9, b = 7;
    }
    out[0] = level_of(r);
    out[1] = level_of(g);
    out[2] = level_of(b);
}

void headlight_levels(int out[3]) {
    out[0] = level_of(4);
    out[1] = level_of(8);
    out[2] = level_of(3);
}

static void lamp_spot_draw(const LampSpot &spot) {
    int lv[3];
    lamp_spot_levels(spot.flag & 1u, lv);
    const float *s = spot.pos;
    if (g_settings[SETTING_REALISM] != 0) {
        // A soft pool, brightest at the lamp.
        float pts[12][3];
        // Zero intensity on the rim against 2.4 at the centre makes the pool fade outwards.
        float zero[12] = {};
        for (int k = 0; k < 12; k++) {
            float a = (float)k * 3.14159265f / 6.0f;
            pts[k][0] = s[0] + 8.125f * sinf(a);
            pts[k][1] = s[1];
            pts[k][2] = s[2] + 8.125f * cosf(a);
        }
        fan_emit(pts, 12, lv[0], lv[1], lv[2], zero, s, 2.4f);
        return;
    }
    // A pool and a brighter core.
    static const float RADII[2] = {6.5f, 3.25f};
    // The fans are added to each other, so within 3.25 units the light counts twice and forms the
    // core.
    for (float radius : RADII) {
        float pts[8][3];
        for (int k = 0; k < 8; k++) {
            float a = (float)k * 3.14159265f / 4.0f;
            pts[k][0] = s[0] + radius * sinf(a);
            pts[k][1] = s[1];
            pts[k][2] = s[2] + radius * cosf(a);
        }
        fan_emit(pts, 8, lv[0], lv[1], lv[2], nullptr, s, 1.0f);
    }
}

static constexpr int TRAFFIC_LIT_MAX = 14;

void scene_stage_ground_lights() {
    // Written as a negation so that a NaN darkness also leaves the stage.
    if (!(g_darkness >= 0.03f)) return;
    int spots = g_spot_count < LAMP_SPOTS_MAX ? g_spot_count : LAMP_SPOTS_MAX;
    for (int k = 0; k < spots; k++) lamp_spot_draw(g_spots[k]);

    int lv[3];
    headlight_levels(lv);
    if (!g_car_wrecked && g_page != PAGE_GARAGE && g_page != PAGE_CAR)
        headlight_pool_draw(lv[0], lv[1], lv[2], g_car_pos[0], g_car_pos[2], g_car_yaw[0], g_car_pos[1] + 2.0f, 26.0f,
                            6.5f);

    float pos[TRAFFIC_LIT_MAX][3], heading[TRAFFIC_LIT_MAX];
    int cars = traffic_lit_cars(pos, heading, TRAFFIC_LIT_MAX);
    float sx = g_screen_c[0] / g_focal, sy = g_screen_c[1] / g_focal;
    for (int k = 0; k < cars; k++) {
        // The culling point lies 9 units ahead of the car, because the pool spreads in front of
        // it: a car just behind the eye can still light visible ground.
        float ahead[3] = {pos[k][0] + 9.0f * sinf(heading[k]), pos[k][1], pos[k][2] + 9.0f * cosf(heading[k])}, c[3];
        world_to_camera(ahead, c);
        float d = c[2];
        // The 12-unit margin stands for the pool's reach around that point.
        if (d < -12.0f || d > g_fog_far + 12.0f || d > 120.0f) continue;
        if (fabsf(c[0]) > (d + 12.0f) * sx + 14.4f || fabsf(c[1]) > (d + 12.0f) * sy + 26.4f) continue;
        headlight_pool_draw(lv[0], lv[1], lv[2], pos[k][0], pos[k][2], heading[k], pos[k][1] + 2.0f, 16.0f, 4.0f);
    }
}
