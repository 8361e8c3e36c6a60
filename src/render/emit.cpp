// Near clip, projection, rejection and routing of every shaded triangle.
#include "render/emit.h"

#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame.h"
#include "render/shape.h"
#include "world/clamp.h"

#include <cmath>

EmitState g_emit_state;
int32_t g_face_count = 0;

// Maps eye depth to -1 at the near plane and towards 1 far away: with bias 0, z = 0.12 gives -1
// and z = 0.24 gives 0. A positive bias raises q and so pulls the point nearer.
float depth_for(float z, int bias) {
    float k = 1.0f + (float)bias / 2048.0f;
    float q = k * 0.12f / z;
    if (q > 1.0f) q = 1.0f;
    return 1.0f - 2.0f * q;
}

namespace {

// The screen position sx, sy is filled by tri_emit after clipping; near_clip leaves it unset on
// the points it makes.
struct ClipVertex {
    float x, y, z, u, v, spec;
    float sx, sy;
};

// Full scale stays full: 31 gives 255, and 16 gives 131, rounded down.
inline uint8_t expand5(unsigned c) { return (uint8_t)(c * 255u / 31u); }
inline uint8_t expand6(unsigned c) { return (uint8_t)(c * 255u / 63u); }

void expand565(uint16_t c, uint8_t out[3]) {
    out[0] = expand5((c >> 11) & 31u);
    out[1] = expand6((c >> 5) & 63u);
    out[2] = expand5(c & 31u);
}

FlatVertex flat_vertex(const ClipVertex &p, float depth, const uint8_t rgb[3]) {
    FlatVertex v;
    v.x = p.sx;
    v.y = p.sy;
    v.depth = depth;
    v.r = rgb[0];
    v.g = rgb[1];
    v.b = rgb[2];
    v.a = 255;
    return v;
}

// Walks the three edges in order, keeping each corner at or beyond NEAR_Z and adding a point where
// an edge crosses the plane. One corner inside gives 3 points, two give 4, none gives 0, so out
// needs room for 4.
int near_clip(const ClipVertex in[3], ClipVertex out[4]) {
    int n = 0;
    for (int i = 0; i < 3; i++) {
        const ClipVertex &a = in[i];
        const ClipVertex &b = in[(i + 1) % 3];
        bool a_in = a.z >= NEAR_Z, b_in = b.z >= NEAR_Z;
        if (a_in) out[n++] = a;
        if (a_in != b_in) {
            // The two depths lie on different sides of the plane, so the divisor is not 0. From z
            // = 0.06 to 0.18, t is 0.5.
            float t = (NEAR_Z - a.z) / (b.z - a.z);
            ClipVertex c;
            c.x = a.x + (b.x - a.x) * t;
            c.y = a.y + (b.y - a.y) * t;
            // Set exactly instead of interpolated, so that rounding cannot leave the point in
            // front of the plane.
            c.z = NEAR_Z;
            c.u = a.u + (b.u - a.u) * t;
            c.v = a.v + (b.v - a.v) * t;
            c.spec = a.spec + (b.spec - a.spec) * t;
            out[n++] = c;
        }
    }
    return n;
}

void emit_light(const ClipVertex *poly, int n) {
    const EmitState &e = g_emit_state;
    int tris = n - 2;
    DrawList &list = g_lists[LIST_LIGHT];
    if (!draw_list_reserve(&list, 3 * tris)) return;
    uint8_t level[3];
    if (!e.per_vertex_light) {
        // Flat light goes through RGB565 and back, so it takes the steps of a 16-bit colour; the
        // per-vertex branch keeps 8 bits a channel.
        int r = clamp255(e.light_r * 8), g = clamp255(e.light_g * 4), b = clamp255(e.light_b * 8);
        expand565(rgb565_pack(r, g, b), level);
    }
    for (int k = 1; k <= tris; k++) {
        const ClipVertex *tri[3] = {&poly[0], &poly[k], &poly[k + 1]};
        for (int i = 0; i < 3; i++) {
            uint8_t rgb[3];
            if (e.per_vertex_light) {
                // In this mode spec carries the vertex's light intensity, and a negative one
                // counts as 0.
                float s = tri[i]->spec > 0.0f ? tri[i]->spec : 0.0f;
                rgb[0] = (uint8_t)clamp255((int)((float)(e.light_r * 8) * s));
                rgb[1] = (uint8_t)clamp255((int)((float)(e.light_g * 4) * s));
                rgb[2] = (uint8_t)clamp255((int)((float)(e.light_b * 8) * s));
            } else {
                rgb[0] = level[0];
                rgb[1] = level[1];
                rgb[2] = level[2];
            }
            list.v[list.count++] = flat_vertex(*tri[i], depth_for(tri[i]->z, 0), rgb);
        }
    }
}

bool emit_pattern(const ClipVertex *poly, int n, uint16_t face565, int bias) {
    const EmitState &e = g_emit_state;
    int tris = n - 2;
    if (!pattern_list_reserve(3 * tris)) return false;
    uint8_t base[3], accent[3];
    expand565(face565, base);
    expand565(e.pattern565, accent);
    // One whole multiple of 64 is taken off the entire polygon, which keeps the coordinates small
    // without changing their slopes: a first u of 200 gives u0 = 192 and leaves 8.
    float u0 = 64.0f * floorf(poly[0].u / 64.0f);
    float v0 = 64.0f * floorf(poly[0].v / 64.0f);
    // Two values share one float: kind 3 with animation 2 gives 3.2. They stay distinct only while
    // animation is below 10.
    float kind = (float)e.kind + 0.1f * (float)e.animation;
    float range = g_fog_far - g_fog_near;
    for (int k = 1; k <= tris; k++) {
        const ClipVertex *tri[3] = {&poly[0], &poly[k], &poly[k + 1]};
        for (int i = 0; i < 3; i++) {
            const ClipVertex &p = *tri[i];
            // Strength and shine fade out with the fog: with near 140 and far 470, z = 305 gives
            // 0.5.
            float fade = 1.0f - clamp01((p.z - g_fog_near) / range);
            PatternVertex &o = g_pattern_verts[g_pattern_count++];
            o.x = p.sx;
            o.y = p.sy;
            o.depth = depth_for(p.z, bias);
            o.w = p.z;
            o.u = p.u - u0;
            o.v = p.v - v0;
            o.pattern = kind;
            o.scale = g_shape_state.scale;
            o.base[0] = base[0];
            o.base[1] = base[1];
            o.base[2] = base[2];
            o.strength = (uint8_t)(clamp01((float)g_shape_state.strength / 255.0f * fade) * 255.0f);
            o.accent[0] = accent[0];
            o.accent[1] = accent[1];
            o.accent[2] = accent[2];
            o.shine = (uint8_t)(clamp01(p.spec * fade) * 255.0f);
        }
    }
    return true;
}

// Splits the polygon into a fan around its first point. False means nothing was added, and
// tri_emit then neither counts the face nor outlines it.
bool emit_opaque(const ClipVertex *poly, int n, uint16_t face565, int bias) {
    int tris = n - 2;
    DrawList &list = g_lists[LIST_OPAQUE];
    if (!draw_list_reserve(&list, 3 * tris)) return false;
    uint8_t rgb[3];
    expand565(face565, rgb);
    for (int k = 1; k <= tris; k++) {
        list.v[list.count++] = flat_vertex(poly[0], depth_for(poly[0].z, bias), rgb);
        list.v[list.count++] = flat_vertex(poly[k], depth_for(poly[k].z, bias), rgb);
        list.v[list.count++] = flat_vertex(poly[k + 1], depth_for(poly[k + 1].z, bias), rgb);
    }
    return true;
}

}  // namespace

// Takes its texture coordinates, highlights and routing from g_emit_state, which the caller must
// fill first; entries 0 to 2 there belong to p0 to p2.
void tri_emit(uint16_t face565, uint16_t line565, uint8_t creases, int bias, const float p0[3], const float p1[3],
              const float p2[3]) {
    const EmitState &e = g_emit_state;
    const float *src[3] = {p0, p1, p2};
    ClipVertex in[3];
    for (int i = 0; i < 3; i++) {
        in[i].x = src[i][0];
        in[i].y = src[i][1];
        in[i].z = src[i][2];
        in[i].u = e.u[i];
        in[i].v = e.v[i];
        in[i].spec = e.spec[i];
    }
    ClipVertex poly[4];
    int n;
    bool clipped = !(in[0].z >= NEAR_Z && in[1].z >= NEAR_Z && in[2].z >= NEAR_Z);
    if (!clipped) {
        poly[0] = in[0];
        poly[1] = in[1];
        poly[2] = in[2];
        n = 3;
    } else {
        n = near_clip(in, poly);
        if (n < 3) return;
    }

    float cx = g_screen_c[0], cy = g_screen_c[1], f = g_focal;
    float min_x = 1e30f, max_x = -1e30f, min_y = 1e30f, max_y = -1e30f;
    for (int i = 0; i < n; i++) {
        float w = 1.0f / poly[i].z;
        poly[i].sx = cx + f * poly[i].x * w;
        // Camera y points up and canvas y down, hence the minus.
        poly[i].sy = cy - f * poly[i].y * w;
        if (poly[i].sx < min_x) min_x = poly[i].sx;
        if (poly[i].sx > max_x) max_x = poly[i].sx;
        if (poly[i].sy < min_y) min_y = poly[i].sy;
        if (poly[i].sy > max_y) max_y = poly[i].sy;
    }
    // Rejects only polygons whose bounds lie wholly past one canvas edge; one that touches the
    // edge is kept.
    if (max_x < 0.0f || min_x > (float)g_canvas_w || max_y < 0.0f || min_y > (float)CANVAS_H) return;

    if (e.light_mode) {
        emit_light(poly, n);
        return;
    }
    bool drawn = e.use_pattern ? emit_pattern(poly, n, face565, bias) : emit_opaque(poly, n, face565, bias);
    if (!drawn) return;
    g_face_count++;

    // The crease bits name the original corners, and after clipping the points of poly no longer
    // match them, so a clipped face gets no outline.
    if (clipped || !(creases & 7)) return;
    DrawList &lines = g_lists[LIST_LINES];
    uint8_t rgb[3];
    expand565(line565, rgb);
    for (int j = 0; j < 3; j++) {
        // Bit j is the edge from corner j to the next one; bit 2 closes the triangle from p2 to
        // p0.
        if (!(creases & (1u << j))) continue;
        if (!draw_list_reserve(&lines, 2)) return;
        const ClipVertex &a = poly[j];
        const ClipVertex &b = poly[(j + 1) % 3];
        // The extra bias of 6 puts the line just in front of its own face: at z = 1.2 and bias 0
        // the face has depth 0.8 and the line about 0.7994.
        lines.v[lines.count++] = flat_vertex(a, depth_for(a.z, bias + 6), rgb);
        lines.v[lines.count++] = flat_vertex(b, depth_for(b.z, bias + 6), rgb);
    }
}
