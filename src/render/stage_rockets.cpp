// The rocket stage: each rocket in flight is a hot point with three glows
// and two flickering star flares.
#include <cmath>

#include "render/camera_space.h"
#include "render/canvas.h"
#include "render/scene_stages.h"
#include "render/sprites.h"
#include "world/game_time.h"
#include "world/rockets.h"

// Each active rocket is a point sprite in camera space, topped with glows and flares placed by its
// projected screen position. One factor J joins distance dimming and flicker, and drives all but
// the white core glow and the colour of the second flare.
void scene_stage_rockets() {
    float cx = g_screen_c[0], cy = g_screen_c[1], focal = g_focal, cw = (float)g_canvas_w;
    for (int j = 0; j < ROCKETS_MAX; j++) {
        const Rocket &r = g_rockets[j];
        if (r.active != 1) continue;
        float c[3];
        camera_space(c, r.pos);
        float d = c[2];
        point_sprite_add(0xFFFC, 0, c[0], c[1], d, 0.6f);
        // The sprite is added before this test; what follows divides by d and needs it clearly in
        // front of the eye.
        if (!(d > 0.42f)) continue;
        float inv = 1.0f / d;
        float sx = cx + focal * c[0] * inv, sy = cy - focal * c[1] * inv;
        float near = d / 10.0f;
        // At d = 5 the distance part is 0.675. The rocket's index shifts both sine waves, so
        // rockets do not flicker in step.
        float J = (0.35f + 0.65f * (near < 1.0f ? near : 1.0f)) *
                  (0.8f + 0.2f * sinf(53.0f * g_game_time + 7.0f * (float)j) + 0.15f * sinf(31.0f * g_game_time + (float)j));
        float e = fmaxf(1.6f * focal * inv, 5.0f);
        glow_disc_add((int)(230.0f * J), (int)(120.0f * J), (int)(40.0f * J), sx, sy,
                      fminf(fmaxf(7.0f * focal * inv, 14.0f), 70.0f), inv, 0.2f);
        glow_disc_add((int)(255.0f * J), (int)(220.0f * J), (int)(150.0f * J), sx, sy, fminf(2.2f * e, 50.0f), inv, 0.5f);
        glow_disc_add(255, 255, 255, sx, sy, fminf(e, 20.0f), inv, 0.8f);
        // The length is held between 60 pixels and 60% of the canvas width, then J makes it pulse.
        star_flare_add((int)(255.0f * J), (int)(170.0f * J), (int)(90.0f * J), sx, sy,
                       J * fminf(0.6f * cw, fmaxf(26.0f * focal * inv, 60.0f)), 1.4f, inv);
        star_flare_add(255, 235, 200, sx, sy, J * fminf(0.25f * cw, fmaxf(9.0f * focal * inv, 24.0f)), 3.0f, inv);
    }
}
