// The traffic stage: every active traffic car and its trailer, culled as one
// sphere and drawn through model_draw with the car's own pattern seed.
#include <cmath>

#include "models/model.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"
#include "render/stage_traffic.h"
#include "world/clamp.h"
#include "world/traffic.h"
#include "world/surface.h"

namespace {

constexpr int32_t TRAFFIC_DRAW_SEED = 20480;
constexpr int32_t TRAFFIC_DRAW_SEED_STEP = 7919;
constexpr float CULL_MARGIN = 1.2f;
// The trailer leans by the height of its hitch over the ground under it; the
// sine of that lean is held to this.
constexpr float TRAILER_LEAN_LIMIT = 0.6f;

void camera_space(const float p[3], float out[3]) {
    float d[3] = {p[0] - g_cam_pos[0], p[1] - g_cam_pos[1], p[2] - g_cam_pos[2]};
    for (int r = 0; r < 3; r++) out[r] = g_cam_rot[3 * r] * d[0] + g_cam_rot[3 * r + 1] * d[1] + g_cam_rot[3 * r + 2] * d[2];
}

// The sphere test with radius r and margin f; true when the sphere is kept.
bool sphere_visible(const float c[3], float r, float f) {
    float z = c[2];
    if (z < -r || z > r + g_fog_far) return false;
    if (fabsf(c[0]) > (r + z) * g_screen_c[0] / g_focal + f * r) return false;
    if (fabsf(c[1]) > r + (r + z) * g_screen_c[1] / g_focal + f * r) return false;
    return true;
}

}  // namespace

float traffic_trailer_pitch(float hitch_y, float ground, float trailer_length) {
    float s = clampf((hitch_y - ground) / fmaxf(trailer_length, 0.5f), -TRAILER_LEAN_LIMIT, TRAILER_LEAN_LIMIT);
    return asinf(s);
}

void scene_stage_traffic() {
    for (int s = 0; s < TRAFFIC_SLOTS; s++) {
        const TrafficCar &car = g_traffic[s];
        if (!car.active) continue;
        g_draw_seed = TRAFFIC_DRAW_SEED + TRAFFIC_DRAW_SEED_STEP * s;
        g_draw_material = MATERIAL_VEHICLE;

        float centre[3] = {car.pos[0], car.pos[1] + car.dims.height / 2.0f, car.pos[2]};
        float r = car.dims.half_length + 1.0f;
        if (car.trailer != TRAILER_NONE) r += 2.0f * car.trailer_dims.half_length;
        float cc[3];
        camera_space(centre, cc);
        if (sphere_visible(cc, r, CULL_MARGIN)) {
            float m[9];
            part_rotation(m, car.heading, car.pitch + car.sway[0], car.sway[1]);
            model_draw(car.parts, car.part_count, m, 0, 0, 3, car.pos[0], car.pos[1] + car.bounce, car.pos[2], 1.0f,
                       cc[2]);
            if (car.trailer != TRAILER_NONE) {
                float l = car.dims.half_length;
                float hx = car.pos[0] - sinf(car.heading) * l;
                float hy = car.pos[1];
                float hz = car.pos[2] - cosf(car.heading) * l;
                float ground = surface_height(car.trailer_pos[0], car.trailer_pos[2], hy + 2.0f);
                float pitch = traffic_trailer_pitch(hy, ground, car.trailer_length);
                float mt[9];
                part_rotation(mt, car.trailer_heading, pitch, 0.0f);
                model_draw(car.trailer_parts, car.trailer_part_count, mt, 0, 0, 3, hx, hy, hz, 1.0f, cc[2]);
            }
        }
        g_draw_material = MATERIAL_NONE;
    }
}
