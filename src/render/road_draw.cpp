/*
 * Draws one road or street as a ribbon of quads around the camera. road_draw walks along the
 * road's coordinate t, takes cross sections at steps that widen with distance, and hands each
 * neighbouring pair to segment_draw. That drops segments out of view, lights and fogs the rest
 * with one value each, and emits asphalt, verges and, closer in, painted lines. The asphalt
 * pattern travels through the shared emit and shape state, which is set just before a triangle and
 * switched off after it, so plain quads must not be emitted in between.
 */
#include "render/road_draw.h"

#include <cmath>

#include "game/game_state.h"
#include "models/colours.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/emit.h"
#include "render/frame.h"
#include "render/ground_shade.h"
#include "render/model_draw.h"
#include "render/shape.h"
#include "world/biome.h"
#include "world/road_lines.h"
#include "world/road_point.h"
#include "world/terrain.h"

float g_road_clip[2] = {-ROAD_CLIP_OPEN, ROAD_CLIP_OPEN};

static constexpr uint32_t VERGE_COLOUR = 0x787064;   // (120, 112, 100)
static constexpr uint32_t YELLOW_PAINT = 0xECC83C;   // (236, 200, 60)
static constexpr uint32_t WHITE_PAINT = 0xE6E6E2;    // (230, 230, 226)

// Every step divides 64, so finer and coarser samples share one grid. The 500 limit isn't scaled
// by detail; at the largest factor, 2.2, the limit before it is 484, so the order still holds.
float road_sample_step(float dist, float detail) {
    if (dist < 100.0f * detail) return 8.0f;
    if (dist < 220.0f * detail) return 16.0f;
    if (dist < 500.0f) return 32.0f;
    return 64.0f;
}

float road_next_sample(float t, float t_cam, float detail) {
    float s = road_sample_step(fabsf(t - t_cam), detail);
    float s2 = road_sample_step(fabsf(t + s - t_cam), detail);
    // Snaps to a multiple of the step in force at the far end, so samples stay fixed to the road
    // instead of sliding with the camera. From t = 96 with the camera at 0 and detail 1, s is 8
    // and s2 is 16, giving 112. The 0.001 stops a rounding error from skipping a whole step.
    float next = s2 * ceilf((t + s) / s2 - 0.001f);
    if (!(next > t)) next = t + s2;
    return next;
}

// Dry asphalt is (66, 68, 72); full rain darkens it to (44, 48, 58), and rain above 1 changes
// nothing more.
uint32_t road_asphalt_colour(float rain) {
    float w = rain < 1.0f ? rain : 1.0f;
    return (uint32_t)(int)(66.0f - 22.0f * w) << 16 | (uint32_t)(int)(68.0f - 20.0f * w) << 8 |
           (uint32_t)(int)(72.0f - 14.0f * w);
}

float road_marking_reach(float detail) { return 130.0f * detail; }

// By night the edge lines reach as far as the other markings; by day they stop sooner.
float road_edge_line_reach(float detail, bool night) { return detail * (night ? 130.0f : 90.0f); }

// One cross section of the ribbon.
struct RoadSample {
    float t;
    float centre[3];   // at the ribbon height
    float side[2];     // unit sideways (dz, −dx) in x and z
    float left[3], right[3];
    float verge_left[3], verge_right[3];
    // Ribbon less than 1.2 above the terrain at its centre; verges need this at both ends of a
    // segment.
    bool near_ground;
    // Tested for streets only; true for every other type.
    bool in_town;
};

static void road_sample_at(RoadSample *s, int32_t type, int32_t index, float t, float t_cam, float h) {
    float p[3], dx, dz;
    road_point(type, index, p, &dx, &dz, t);
    // The ribbon lies 0.3 above the road point and rises by 0.004 for each unit beyond 160, so 410
    // units away it is 1.3 above. The height therefore depends on the camera, and a sample can't
    // be kept for a later frame.
    float y = p[1] + 0.3f + 0.004f * fmaxf(fabsf(t - t_cam) - 160.0f, 0.0f);
    s->t = t;
    s->centre[0] = p[0];
    s->centre[1] = y;
    s->centre[2] = p[2];
    s->side[0] = dz;
    s->side[1] = -dx;
    float hv = h + ROAD_VERGE_WIDTH;
    s->left[0] = p[0] + h * dz;
    s->left[1] = y;
    s->left[2] = p[2] - h * dx;
    s->right[0] = p[0] - h * dz;
    s->right[1] = y;
    s->right[2] = p[2] + h * dx;
    s->verge_left[0] = p[0] + hv * dz;
    s->verge_left[2] = p[2] - hv * dx;
    // The outer edge goes at least 0.5 below the ribbon and just under the terrain, so no gap
    // shows beneath it.
    s->verge_left[1] = fminf(y - 0.5f, terrain_height(s->verge_left[0], s->verge_left[2]) - 0.05f);
    s->verge_right[0] = p[0] - hv * dz;
    s->verge_right[2] = p[2] + hv * dx;
    s->verge_right[1] = fminf(y - 0.5f, terrain_height(s->verge_right[0], s->verge_right[2]) - 0.05f);
    s->near_ground = y - terrain_height(p[0], p[2]) < 1.2f;
    s->in_town = (type == STREET_NS || type == STREET_EW) ? town_at(p[0], p[2]) : true;
}

// Two flat triangles over the quad a, b, c, d (in order around it).
static void quad_emit(uint16_t colour, int bias, const float a[3], const float b[3], const float c[3], const float d[3]) {
    float qa[3], qb[3], qc[3], qd[3];
    world_to_camera(a, qa);
    world_to_camera(b, qb);
    world_to_camera(c, qc);
    world_to_camera(d, qd);
    tri_emit(colour, 0, 0, bias, qa, qb, qc);
    tri_emit(colour, 0, 0, bias, qa, qc, qd);
}

// A point on the segment at fraction a, offset o along the sideways line.
static void segment_point(const RoadSample &s0, const RoadSample &s1, float a, float o, float lift, float out[3]) {
    float sx = s0.side[0] + (s1.side[0] - s0.side[0]) * a;
    float sz = s0.side[1] + (s1.side[1] - s0.side[1]) * a;
    out[0] = s0.centre[0] + (s1.centre[0] - s0.centre[0]) * a + o * sx;
    out[1] = s0.centre[1] + (s1.centre[1] - s0.centre[1]) * a + lift;
    out[2] = s0.centre[2] + (s1.centre[2] - s0.centre[2]) * a + o * sz;
}

// A stripe from fraction a0 to a1 of the segment, from offset o0 to o1.
static void stripe_emit(uint16_t colour, const RoadSample &s0, const RoadSample &s1, float a0, float a1, float o0,
                        float o1) {
    float p[4][3];
    segment_point(s0, s1, a0, o0, 0.01f, p[0]);
    segment_point(s0, s1, a1, o0, 0.01f, p[1]);
    segment_point(s0, s1, a1, o1, 0.01f, p[2]);
    segment_point(s0, s1, a0, o1, 0.01f, p[3]);
    // Verges use bias 2, asphalt 8 and stripes 18; keep that order when changing one, as the
    // layers touch or nearly touch.
    quad_emit(colour, 18, p[0], p[1], p[2], p[3]);
}

// What stays the same along a whole road, worked out once for each road_draw call.
struct RoadLook {
    float h;            // half width
    bool wide;
    float detail;
    int art;
    float wet;
    uint32_t asphalt;
};

// Fills the shared state for the next triangle. The caller leaves out art 2, so the second branch
// serves the remaining values; there the shine grows with wetness, from 0.08 dry to 0.88 soaked.
static void asphalt_pattern_set(const RoadLook &look, float L, float f) {
    uint32_t pattern;
    if (look.art == 0) {
        g_emit_state.kind = 2;
        g_shape_state.scale = 0.5f;
        g_emit_state.shine = 0.2f;
        g_shape_state.power = 10.0f;
        pattern = colour_lerp(look.asphalt, 0x466096u, 0.6f);
    } else {
        g_emit_state.kind = 20;
        g_shape_state.scale = 1.0f;
        g_emit_state.shine = 0.08f + 0.8f * look.wet;
        g_shape_state.power = 30.0f;
        pattern = colour_scale(look.asphalt, 0.8f);
    }
    g_shape_state.strength = 200;
    g_emit_state.use_pattern = 1;
    g_emit_state.animation = 0;
    g_emit_state.pattern_colour = pattern;
    g_emit_state.pattern565 = ground_lit565(pattern, L, f);
}

static void asphalt_tri_emit(const RoadLook &look, uint16_t face, float L, float f, const float n_cam[3],
                             const float a[3], const float b[3], const float c[3]) {
    float qa[3], qb[3], qc[3];
    world_to_camera(a, qa);
    world_to_camera(b, qb);
    world_to_camera(c, qc);
    if (look.art != 2) {
        asphalt_pattern_set(look, L, f);
        const float *w[3] = {a, b, c};
        for (int k = 0; k < 3; k++) {
            // World x and z serve as pattern coordinates, so the pattern stays put on the ground
            // and runs on across segment borders.
            g_emit_state.u[k] = w[k][0];
            g_emit_state.v[k] = w[k][2];
        }
        ground_highlights(n_cam, qa, qb, qc, g_emit_state.shine, g_shape_state.power);
    }
    tri_emit(face, 0, 0, 8, qa, qb, qc);
    // Without this the verges and stripes that follow would be drawn with the asphalt pattern.
    g_emit_state.use_pattern = 0;
}

static void segment_draw(const RoadLook &look, const RoadSample &s0, const RoadSample &s1, float step) {
    float mid[3] = {(s0.centre[0] + s1.centre[0]) * 0.5f, (s0.centre[1] + s1.centre[1]) * 0.5f,
                    (s0.centre[2] + s1.centre[2]) * 0.5f};
    float mc[3];
    world_to_camera(mid, mc);
    float e = mc[2], sd = mc[0];
    float m = step + 2.0f;
    // Tests the segment's middle point with a margin for its length. The negated form also rejects
    // a position that is not a number.
    if (!(e > -m && e < m + g_fog_far)) return;
    // Depth times g_screen_c[0] / g_focal is half the width of the view at that depth; the road's
    // half width and the margins are added to it.
    if (!(fabsf(sd) < look.h + (m + e) * (g_screen_c[0] / g_focal) + m + 3.0f)) return;

    // The quad's unit normal, facing up.
    float e1[3] = {s1.left[0] - s0.left[0], s1.left[1] - s0.left[1], s1.left[2] - s0.left[2]};
    float e2[3] = {s0.right[0] - s0.left[0], s0.right[1] - s0.left[1], s0.right[2] - s0.left[2]};
    float n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    float nl = sqrtf(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (nl > 1e-9f) {
        // The sign of the scale turns a downward normal up, so the corner order doesn't matter.
        float k = n[1] < 0.0f ? -1.0f / nl : 1.0f / nl;
        n[0] *= k;
        n[1] *= k;
        n[2] *= k;
    } else {
        n[0] = 0.0f;
        n[1] = 1.0f;
        n[2] = 0.0f;
    }
    float nd = n[0] * g_sun_dir[0] + n[1] * g_sun_dir[1] + n[2] * g_sun_dir[2];
    // Light runs from 0.6 facing away from the sun to 1.0 facing straight at it.
    float L = 0.6f + 0.4f * (nd > 0.0f ? nd : 0.0f);
    float f = ground_fog(e);

    float n_cam[3];
    for (int r = 0; r < 3; r++) n_cam[r] = g_cam_rot[3 * r] * n[0] + g_cam_rot[3 * r + 1] * n[1] + g_cam_rot[3 * r + 2] * n[2];
    uint16_t face = ground_lit565(look.asphalt, L, f);
    asphalt_tri_emit(look, face, L, f, n_cam, s0.left, s1.left, s1.right);
    asphalt_tri_emit(look, face, L, f, n_cam, s0.left, s1.right, s0.right);

    // On a raised stretch the verge would hang down to the terrain like a wall, so it is left out
    // there.
    if (e < 260.0f && s0.near_ground && s1.near_ground) {
        uint16_t verge = ground_lit565(VERGE_COLOUR, 0.92f * L, f);
        quad_emit(verge, 2, s0.left, s1.left, s1.verge_left, s0.verge_left);
        quad_emit(verge, 2, s0.right, s0.verge_right, s1.verge_right, s1.right);
    }

    if (!(e < road_marking_reach(look.detail))) return;
    bool night = g_night > 0.4f;
    uint16_t yellow, white;
    // At night the paint skips the sun light and takes only fog, so it seems to glow. Its colours
    // shift with g_night, reaching (255, 70, 200) and (60, 230, 255) at 1.
    if (night) {
        float nn = g_night;
        uint32_t y = (uint32_t)(int)(236.0f + 19.0f * nn) << 16 | (uint32_t)(int)(200.0f - 130.0f * nn) << 8 |
                     (uint32_t)(int)(60.0f + 140.0f * nn);
        uint32_t w = (uint32_t)(int)(230.0f - 170.0f * nn) << 16 | 230u << 8 | (uint32_t)(int)(226.0f + 29.0f * nn);
        yellow = ground_fogged565(y, f);
        white = ground_fogged565(w, f);
    } else {
        yellow = ground_lit565(YELLOW_PAINT, L, f);
        white = ground_lit565(WHITE_PAINT, L, f);
    }
    float h = look.h;
    // Wide roads get a solid double centre line and white dashes halfway to each edge; others get
    // one dashed yellow line in the middle.
    if (look.wide) {
        stripe_emit(yellow, s0, s1, 0.0f, 1.0f, 0.12f, 0.3f);
        stripe_emit(yellow, s0, s1, 0.0f, 1.0f, -0.3f, -0.12f);
    }
    // Dashes: 3 on, 6 off along t, clipped to the segment. A segment spans
    // at most two sample steps (128 units, at most 16 dashes); the count is
    // an integer because far out a float k += 1 no longer moves k.
    float t0 = s0.t, t1 = s1.t, len = t1 - t0;
    // Dashes are counted from t = 0, not from the segment's start, so they run on unbroken across
    // borders. For a segment from 16 to 32, k = 1 ends at 12 and is skipped, k = 2 covers 18 to 21
    // (fractions 0.125 to 0.3125), k = 3 covers 27 to 30, and k = 4 starts past the end.
    const float k0 = floorf(t0 / 9.0f);
    for (int i = 0; i < 24; i++) {
        const float k = k0 + (float)i;
        if (!(9.0f * k < t1)) break;
        float a = fmaxf(9.0f * k, t0), b = fminf(9.0f * k + 3.0f, t1);
        if (!(b > a)) continue;
        float a0 = (a - t0) / len, a1 = (b - t0) / len;
        if (look.wide) {
            stripe_emit(white, s0, s1, a0, a1, h / 2.0f - 0.13f, h / 2.0f + 0.13f);
            stripe_emit(white, s0, s1, a0, a1, -h / 2.0f - 0.13f, -h / 2.0f + 0.13f);
        } else {
            stripe_emit(yellow, s0, s1, a0, a1, -0.13f, 0.13f);
        }
    }
    if (e < road_edge_line_reach(look.detail, night)) {
        stripe_emit(white, s0, s1, 0.0f, 1.0f, h - 0.35f, h - 0.2f);
        stripe_emit(white, s0, s1, 0.0f, 1.0f, -(h - 0.2f), -(h - 0.35f));
    }
}

void road_draw(int32_t type, int32_t index) {
    int detail_row = g_settings[SETTING_DETAIL];
    detail_row = detail_row < 0 ? 0 : (detail_row > 3 ? 3 : detail_row);
    RoadLook look;
    look.h = road_half_width(type, index);
    look.wide = type == ROAD_NS && road_ns_is_wide(index);
    look.detail = DETAIL_FACTORS[detail_row];
    look.art = g_settings[SETTING_ART_TEXTURE];
    float rain = g_weather_params[4];
    look.wet = rain < 1.0f ? rain : 1.0f;
    look.asphalt = road_asphalt_colour(rain);

    bool along_z = type == ROAD_NS || type == STREET_NS;
    float t_cam = along_z ? g_cam_pos[2] : g_cam_pos[0];
    // At least 440 units each way, even in thick fog.
    float r = fmaxf(g_fog_far + 60.0f, 440.0f);
    // Starts on a multiple of 64, the coarsest step, so the samples stay on the shared grid as the
    // camera moves. With the camera at 1000 and r = 440, 560 becomes 512.
    float t = floorf(fmaxf(t_cam - r, g_road_clip[0]) / 64.0f) * 64.0f;
    float end = fminf(t_cam + r, g_road_clip[1] + 64.0f);
    if (!(t < end)) return;
    RoadSample prev, next;
    road_sample_at(&prev, type, index, t, t_cam, look.h);
    // Every sample advances by almost a full step of at least 8, so the span
    // needs fewer than (span + 64) / 4 samples. Far from the origin a float
    // step can vanish in the coordinate: the count and the advance test keep
    // the frame finite whatever the position.
    const int samples_max = (int)((2.0f * r + 64.0f) / 4.0f) + 8;
    for (int n = 0; n < samples_max; n++) {
        float step = road_sample_step(fabsf(t - t_cam), look.detail);
        float t2 = road_next_sample(t, t_cam, look.detail);
        if (!(t2 < end) || !(t2 > t)) break;
        road_sample_at(&next, type, index, t2, t_cam, look.h);
        // A street exists only inside its town.
        if (prev.in_town) segment_draw(look, prev, next, step);
        // The far cross section becomes the near one of the next segment, so neighbours meet
        // exactly and each is computed once.
        prev = next;
        t = t2;
    }
}
