// Screen sprites, flares, lines and light fans.
#include "render/sprites.h"

#include <cmath>

#include "persist/settings.h"
#include "render/camera_space.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/emit.h"
#include "render/frame.h"
#include "world/clamp.h"
#include "world/surface.h"

namespace {

// Turns screen effects into triangles and lines. Discs, flares, points and lines reserve room in
// one of g_lists, append vertices in pixel coordinates and raise its count; when the reservation
// fails, the shape is dropped. Light fans instead go through tri_emit, with g_emit_state switched
// to a light mode for the duration. headlight_pool_draw shapes a patch of ground and passes it to
// fan_emit.
constexpr float SPRITE_BIAS_F = 257.0f / 256.0f;   // glow discs and flares
// Factors above 1 make a thing count as slightly nearer than its true depth; lines get half the
// shift of glows.
constexpr float LINE_BIAS_F = 513.0f / 512.0f;

inline float sprite_depth(float inv_z, float f) {
    // Maps inverse distance to depth: far away tends to 1, z = 0.24 gives 0, and z = 0.12 or
    // nearer is held at -1.
    float q = inv_z * f * 0.12f;
    if (q > 1.0f) q = 1.0f;
    return 1.0f - 2.0f * q;
}

inline uint8_t cap255(int v) { return (uint8_t)(v < 0 ? 0 : (v > 255 ? 255 : v)); }

inline FlatVertex vertex(float x, float y, float depth, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    FlatVertex v;
    v.x = x;
    v.y = y;
    v.depth = depth;
    v.r = r;
    v.g = g;
    v.b = b;
    v.a = a;
    return v;
}

void expand565(uint16_t c, uint8_t out[3]) {
    // Scaling by 255/31 takes the full field to exactly 255, where a plain shift would stop at
    // 248.
    out[0] = (uint8_t)(((c >> 11) & 31u) * 255u / 31u);
    out[1] = (uint8_t)(((c >> 5) & 63u) * 255u / 63u);
    out[2] = (uint8_t)((c & 31u) * 255u / 31u);
}

}  // namespace

void glow_disc_add(int r, int g, int b, float x, float y, float R, float w, float c) {
    if (R < 0.5f) return;
    // Dropped only when the whole disc lies outside the canvas; one that is partly visible is kept
    // whole.
    if (x + R < 0.0f || x - R > (float)g_canvas_w || y + R < 0.0f || y - R > (float)CANVAS_H) return;
    DrawList &list = g_lists[LIST_GLOW];
    // Twelve slices of three triangles each. The room is taken once, before any vertex is written,
    // so a disc is never left half built.
    if (!draw_list_reserve(&list, 12 * 9)) return;
    float depth = sprite_depth(w, SPRITE_BIAS_F);
    uint8_t cr = cap255(r), cg = cap255(g), cb = cap255(b);
    // Full colour out to this radius, then a fade to R. The rim is black at full alpha, so the
    // fade lies in the colour, not the alpha.
    float inner = R * c;
    const float step = 6.2832f / 12.0f;
    for (int i = 1; i <= 12; i++) {
        // The end angle of a slice is computed just as the start angle of the next, so neighbours
        // share identical edge points and leave no cracks.
        float a0 = (float)(i - 1) * step, a1 = (float)i * step;
        float c0 = cosf(a0), s0 = sinf(a0), c1 = cosf(a1), s1 = sinf(a1);
        FlatVertex centre = vertex(x, y, depth, cr, cg, cb, 255);
        FlatVertex in0 = vertex(x + inner * c0, y + inner * s0, depth, cr, cg, cb, 255);
        FlatVertex in1 = vertex(x + inner * c1, y + inner * s1, depth, cr, cg, cb, 255);
        FlatVertex out0 = vertex(x + R * c0, y + R * s0, depth, 0, 0, 0, 255);
        FlatVertex out1 = vertex(x + R * c1, y + R * s1, depth, 0, 0, 0, 255);
        FlatVertex *v = list.v + list.count;
        v[0] = centre;
        v[1] = in0;
        v[2] = in1;
        // The first triangle fills the core; the other two split the ring segment between in0,
        // in1, out0 and out1.
        v[3] = in0;
        v[4] = out0;
        v[5] = out1;
        v[6] = in0;
        v[7] = out1;
        v[8] = in1;
        list.count += 9;
    }
}

void point_sprite_add(uint16_t colour, int flags, float x, float y, float z, float size) {
    // Keeps points at or behind the camera away from the division below.
    if (z < 0.32f) return;
    float w = 1.0f / z;
    // Half the side in pixels. Size 0.2 at z = 4 with focal length 200 gives 5. The limits keep a
    // distant point at least one pixel wide and a close one at most 24.
    float h = clampf(size * w * g_focal * 0.5f, 0.5f, 12.0f);
    float sx = g_screen_c[0] + g_focal * x * w;
    float sy = g_screen_c[1] - g_focal * y * w;
    // Bit 0 picks both the list and the alpha, which must agree.
    bool half = flags & 1;
    DrawList &list = g_lists[half ? LIST_ALPHA : LIST_OPAQUE];
    if (!draw_list_reserve(&list, 6)) return;
    uint8_t rgb[3];
    expand565(colour, rgb);
    uint8_t a = half ? 128 : 255;
    float depth = sprite_depth(w, 1.0f);
    FlatVertex *v = list.v + list.count;
    v[0] = vertex(sx - h, sy - h, depth, rgb[0], rgb[1], rgb[2], a);
    v[1] = vertex(sx + h, sy - h, depth, rgb[0], rgb[1], rgb[2], a);
    v[2] = vertex(sx + h, sy + h, depth, rgb[0], rgb[1], rgb[2], a);
    v[3] = vertex(sx - h, sy - h, depth, rgb[0], rgb[1], rgb[2], a);
    v[4] = vertex(sx + h, sy + h, depth, rgb[0], rgb[1], rgb[2], a);
    v[5] = vertex(sx - h, sy + h, depth, rgb[0], rgb[1], rgb[2], a);
    list.count += 6;
    g_face_count++;
}

void star_flare_add(int r, int g, int b, float x, float y, float L, float H, float w) {
    // Tests only top and bottom; a flare off to the side is still emitted.
    if (y + H < 0.0f || y - H > (float)CANVAS_H) return;
    DrawList &list = g_lists[LIST_GLOW];
    if (!draw_list_reserve(&list, 12)) return;
    float depth = sprite_depth(w, SPRITE_BIAS_F);
    uint8_t cr = cap255(r), cg = cap255(g), cb = cap255(b);
    // The vertical spine carries the colour and the side tips are black, so the four triangles
    // form a diamond that fades out sideways.
    FlatVertex top = vertex(x, y - H, depth, cr, cg, cb, 255);
    FlatVertex bottom = vertex(x, y + H, depth, cr, cg, cb, 255);
    FlatVertex centre = vertex(x, y, depth, cr, cg, cb, 255);
    FlatVertex left = vertex(x - L, y, depth, 0, 0, 0, 255);
    FlatVertex right = vertex(x + L, y, depth, 0, 0, 0, 255);
    FlatVertex *v = list.v + list.count;
    v[0] = top;
    v[1] = left;
    v[2] = centre;
    v[3] = centre;
    v[4] = left;
    v[5] = bottom;
    v[6] = top;
    v[7] = right;
    v[8] = centre;
    v[9] = centre;
    v[10] = right;
    v[11] = bottom;
    list.count += 12;
}

void line_emit(uint16_t colour, const float P[3], const float Q[3]) {
    float a[3], b[3];
    camera_space(a, P);
    camera_space(b, Q);
    // With both ends in front of the near plane nothing is left to draw, and the cut below needs
    // one end beyond it.
    if (a[2] < NEAR_Z && b[2] < NEAR_Z) return;
    bool clipped = false;
    if (a[2] < NEAR_Z || b[2] < NEAR_Z) {
        float *near = a[2] < NEAR_Z ? a : b;
        const float *far = a[2] < NEAR_Z ? b : a;
        // The fraction of the way from the near end to the plane. The far end is at or beyond
        // NEAR_Z and the near end short of it, so the divisor is above zero.
        float t = (NEAR_Z - near[2]) / (far[2] - near[2]);
        near[0] += (far[0] - near[0]) * t;
        near[1] += (far[1] - near[1]) * t;
        // Set outright, so rounding in the interpolation cannot leave the end short of the plane.
        near[2] = NEAR_Z;
        clipped = true;
    }
    // Both ends must be past 110 for the line to go; one that reaches nearer is drawn at full
    // length.
    if (!clipped && a[2] > 110.0f && b[2] > 110.0f) return;
    DrawList &list = g_lists[LIST_LINES];
    if (!draw_list_reserve(&list, 2)) return;
    uint8_t rgb[3];
    expand565(colour, rgb);
    const float *ends[2] = {a, b};
    for (const float *e : ends) {
        float w = 1.0f / e[2];
        list.v[list.count++] = vertex(g_screen_c[0] + g_focal * e[0] * w, g_screen_c[1] - g_focal * e[1] * w,
                                      sprite_depth(w, LINE_BIAS_F), rgb[0], rgb[1], rgb[2], 255);
    }
}

void fan_emit(const float (*points)[3], int n, int lr, int lg, int lb, const float *intensities,
              const float centre[3], float ci) {
    // Ahead of everything else, since points[0] is read and n is a divisor below.
    if (n <= 0) return;
    EmitState &e = g_emit_state;
    // The spec slots are borrowed for corner intensities and put back at the end. light_mode and
    // per_vertex_light are set to 0 afterwards, not to their earlier values, and light_r, light_g
    // and light_b keep the fan's colour.
    float saved_spec[3] = {e.spec[0], e.spec[1], e.spec[2]};
    e.light_mode = 1;
    // Without intensities the fan is lit evenly, and ci goes unused.
    e.per_vertex_light = intensities ? 1 : 0;
    e.light_r = lr;
    e.light_g = lg;
    e.light_b = lb;
    float c[3];
    camera_space(c, centre);
    float first[3], prev[3];
    camera_space(first, points[0]);
    prev[0] = first[0];
    prev[1] = first[1];
    prev[2] = first[2];
    for (int i = 0; i < n; i++) {
        // Wraps to the first point, so n points give n triangles and a closed outline. Reusing the
        // transformed first point makes the seam exact.
        int j = (i + 1) % n;
        float next[3];
        if (j == 0) {
            next[0] = first[0];
            next[1] = first[1];
            next[2] = first[2];
        } else {
            camera_space(next, points[j]);
        }
        if (intensities) {
            // The order follows the corners passed to tri_emit: centre, previous, next.
            e.spec[0] = ci;
            e.spec[1] = intensities[i];
            e.spec[2] = intensities[j];
        }
        tri_emit(0, 0, 0, 0, c, prev, next);
        prev[0] = next[0];
        prev[1] = next[1];
        prev[2] = next[2];
    }
    e.spec[0] = saved_spec[0];
    e.spec[1] = saved_spec[1];
    e.spec[2] = saved_spec[2];
    e.light_mode = 0;
    e.per_vertex_light = 0;
}

void headlight_pool_draw(int lr, int lg, int lb, float x, float z, float heading, float e, float length,
                         float half_width) {
    float s = sinf(heading), c = cosf(heading);
    float g = surface_height(x, z, e);
    // Full strength while e - 2 is within 1.5 of the ground, gone at 8.5. At a gap of 5 it is 1 -
    // 3.5 / 7 = 0.5.
    float k = clampf(1.0f - (e - 2.0f - g - 1.5f) / 7.0f, 0.0f, 1.0f);
    if (k <= 0.02f) return;
    lr = (int)((float)lr * k + 0.5f);
    lg = (int)((float)lg * k + 0.5f);
    lb = (int)((float)lb * k + 0.5f);

    // A point t ahead and u to the right of the car.
    auto at = [&](float out[3], float t, float u) {
        // Heading 0 points along +z with +x to the right. The height out[1] is left alone, so the
        // caller has to fill it in.
        out[0] = x + s * t + c * u;
        out[2] = z + c * t - s * u;
    };

    if (g_settings[SETTING_REALISM] != 0) {
        float rim[14][3];
        float zero[14];
        for (int i = 0; i < 14; i++) {
            // Spreads the points evenly from -1.1 to 1.1 radians. The two end points are replaced
            // by the near corners, leaving twelve for the far curve.
            float a = ((float)i / 13.0f - 0.5f) * 2.2f;
            float t, u;
            if (i == 0 || i == 13) {
                t = 1.4f;
                u = i == 0 ? -1.2f : 1.2f;
            } else {
                // Straight ahead the curve reaches 1.1 × length. At its outermost points, a of
                // about 0.93, it is close to length ahead and half_width to the side.
                t = 1.1f * length * (0.45f * cosf(0.7f * a) + 0.55f);
                u = 1.25f * half_width * sinf(a);
            }
            at(rim[i], t, u);
            // The ground is sampled at each point, so the patch follows slopes; the 0.3 lifts it
            // off the surface.
            rim[i][1] = surface_height(rim[i][0], rim[i][2], e + 4.0f) + 0.3f;
            zero[i] = 0.0f;
        }
        float centre[3];
        // The bright centre lies about a third of the way out, not in the middle: 7 ahead for a
        // length of 20. Light falls from 2.2 there to 0 on the rim.
        at(centre, 0.32f * 1.1f * length, 0.0f);
        centre[1] = surface_height(centre[0], centre[2], e + 2.0f) + 0.3f;
        fan_emit(rim, 14, lr, lg, lb, zero, centre, 2.2f);
        return;
    }

    float near_c[3];
    at(near_c, 1.8f, 0.0f);
    float near_y = surface_height(near_c[0], near_c[2], e) + 0.3f;
    // Two patches from the same near edge, the second 0.55 as long and wide, so the ground close
    // to the car is covered twice.
    for (int q = 0; q < 2; q++) {
        float far_t = q == 0 ? length : 0.55f * length;
        float far_w = q == 0 ? half_width : 0.55f * half_width;
        float far_c[3];
        at(far_c, far_t, 0.0f);
        float far_y = surface_height(far_c[0], far_c[2], e + 4.0f) + 0.3f;
        float quad[4][3];
        at(quad[0], 1.8f, -1.1f);
        at(quad[1], 1.8f, 1.1f);
        at(quad[2], far_t, far_w);
        at(quad[3], far_t, -far_w);
        // Each edge takes one height, sampled on the centre line, so the patch tilts along the
        // beam but not across it.
        quad[0][1] = quad[1][1] = near_y;
        quad[2][1] = quad[3][1] = far_y;
        float mid[3] = {0.0f, 0.0f, 0.0f};
        for (auto &p : quad)
            for (int a = 0; a < 3; a++) mid[a] += 0.25f * p[a];
        // A null intensity list gives even light over the patch, so the final 1.0 has no effect
        // here.
        fan_emit(quad, 4, lr, lg, lb, nullptr, mid, 1.0f);
    }
}
