// The debris stage: each active piece is one shaded mesh, straight to the
// shape shader.
#include <cmath>

#include "render/camera_space.h"
#include "render/canvas.h"
#include "render/frame.h"
#include "render/scene_stages.h"
#include "render/shape.h"
#include "world/debris.h"

// Walks all debris slots, drops pieces outside the view by a bound taken from their largest size,
// and hands the rest to shape_draw already in camera space. The seed, part index and paint slot
// are globals set anew before each draw, so no piece inherits them from the one before.
void scene_stage_debris() {
    if (!g_debris) return;
    float cx = g_screen_c[0], cy = g_screen_c[1], focal = g_focal;
    for (int i = 0; i < DEBRIS_MAX; i++) {
        const DebrisPiece &d = g_debris[i];
        if (!d.active || !d.mesh) continue;
        float R = fmaxf(fmaxf(d.size[0], d.size[1]), d.size[2]);
        float c[3];
        camera_space(c, d.pos);
        float z = c[2];
        if (z < -R || z > R + g_fog_far || z > 300.0f) continue;
        if (fabsf(c[0]) > (R + z) * cx / focal + 1.2f * R) continue;
        if (fabsf(c[1]) > R + (R + z) * cy / focal + 1.2f * R) continue;

        g_draw_seed = i | 0x9000;
        g_shape_part_index = 0;
        g_shape_paint_slot = 0;
        float W[9];
        // Scaling the columns applies the size along the piece's own axes, before it is rotated.
        for (int r = 0; r < 3; r++)
            for (int k = 0; k < 3; k++) W[3 * r + k] = d.rot[3 * r + k] * d.size[k];
        float M[9];
        // The camera rotation goes on the left, matching the camera-space position c passed with
        // it.
        for (int r = 0; r < 3; r++)
            for (int k = 0; k < 3; k++)
                M[3 * r + k] = g_cam_rot[3 * r] * W[k] + g_cam_rot[3 * r + 1] * W[3 + k] + g_cam_rot[3 * r + 2] * W[6 + k];
        shape_draw(d.mesh, M, d.colour, d.colour2, d.glow, 0, 0, c[0], c[1], c[2]);
    }
}
