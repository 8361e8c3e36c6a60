// The world-object stage: the chunk rings around the camera, nearest first,
// each present object culled by its bounding sphere and view distance and
// drawn with its own draw state; lamp spots, traffic-light colours and
// photo panels on the way.
#include "render/world_objects_stage.h"

#include <cmath>

#include "persist/settings.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame.h"
#include "render/frame.h"
#include "render/lamp_spots.h"
#include "render/lowbias.h"
#include "render/model_draw.h"
#include "render/shape.h"
#include "render/sprites.h"
#include "world/traffic.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"
#include "world/kind_properties.h"
#include "world/object_add.h"
#include "world/road_lines.h"
#include "world/signal.h"
#include "world/size_jitter.h"

const uint32_t NIGHT_WINDOW_COLOURS[4] = {0xFF50D2, 0x46E6FF, 0xAA5AFF, 0xFFD682};
// Recomputed at the start of each stage run and never set below 1 there, so it can lengthen view
// distances but not shorten them.
float g_lod_scale = 1.0f;
ModelPart g_signal_parts[SIGNAL_PARTS_MAX];
LampSpot g_spots[LAMP_SPOTS_MAX];
int32_t g_spot_count = 0;

namespace {

// These values also identify the lamps: signal_parts_build finds them in a model by exact colour,
// so the model's lamp parts must use the same three numbers.
constexpr uint32_t LAMP_GREEN = 0x28FF6E;
constexpr uint32_t LAMP_AMBER = 0xFFBE14;
constexpr uint32_t LAMP_RED = 0xFF281E;
constexpr uint32_t LAMP_DARK = 0x282824;
constexpr float LAMP_SPOT_RANGE = 150.0f;

// Rows of g_cam_rot are the camera's axes, so out[2] is the depth that the culling and the
// projection divide by.
void to_camera(const float p[3], float out[3]) {
    float rel[3] = {p[0] - g_cam_pos[0], p[1] - g_cam_pos[1], p[2] - g_cam_pos[2]};
    for (int r = 0; r < 3; r++)
        out[r] = g_cam_rot[3 * r] * rel[0] + g_cam_rot[3 * r + 1] * rel[1] + g_cam_rot[3 * r + 2] * rel[2];
}

// M·v for a row-major M.
void mat_apply(const float M[9], const float v[3], float out[3]) {
    for (int r = 0; r < 3; r++) out[r] = M[3 * r] * v[0] + M[3 * r + 1] * v[1] + M[3 * r + 2] * v[2];
}

uint8_t material_of(int kind) {
    if (kind == KIND_BUILDING || kind == KIND_PARKING_GARAGE) return MATERIAL_BUILDING;
    if (kind_is_plant(kind)) return MATERIAL_PLANT;
    if (kind == KIND_ROCK || kind == KIND_BOULDER) return MATERIAL_ROCK;
    if (kind == KIND_HOUSE || kind == KIND_BARN) return MATERIAL_HOUSE;
    return MATERIAL_NONE;
}

bool kind_jitters(int kind) {
    return kind == KIND_ROCK || kind == KIND_BOULDER || kind == KIND_BUILDING || kind == KIND_HOUSE ||
           kind == KIND_BARN || kind_is_plant(kind);
}

// Clamps a stored setting to a valid table index: with count 4, a stored 7 gives 3 and -1 gives 0.
int setting_index(int setting, int count) {
    int v = g_settings[setting];
    return v < 0 ? 0 : (v >= count ? count - 1 : v);
}

// Poses, culls and draws one object. The draw state it sets is global, so what must not leak into
// the next object is put back at the end; the early returns all come before any of it is set. The
// object is not const because its hit flash counts down here.
void object_draw(WorldObject &o) {
    const Model *model = kind_model(o.kind, o.variant);
    if (!model) return;
    float M[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float P[3] = {o.x, o.y, o.z};
    // The pose comes before culling so that the sphere follows the bobbing or swaying object, not
    // its resting place.
    object_pose(&o, M, P);

    float s = o.scale;
    // P is the foot of the model, so the sphere's centre is raised by half the scaled height and
    // its radius grows by the same amount. With radius 5, height 8 and scale 1, hh is 4 and R is
    // 9.
    float hh = s * model->height / 2.0f;
    float centre[3] = {P[0], P[1] + hh, P[2]};
    float R = model->radius * s + hh;
    float cam[3];
    to_camera(centre, cam);
    float d = cam[2];
    if (d < -R || d > R + g_fog_far) return;
    if (fabsf(cam[0]) > (R + d) * g_screen_c[0] / g_focal + 1.2f * R) return;
    if (fabsf(cam[1]) > R + (R + d) * g_screen_c[1] / g_focal + 1.2f * R) return;

    // Objects scaled above 2 are seen from farther off in proportion to their size: scale 3 gives
    // 1.8 times the kind's view distance, while scale 2 still gives 1.
    float reach = (s > 2.0f ? 0.6f * s : 1.0f) * g_lod_scale * (float)KIND_PROPERTIES[o.kind].view_distance;
    if (d > reach) return;

    // The flash fades by drawn frames, not by time: an object that was culled above keeps its
    // flash until it is next in view.
    if (o.hit_flash > 0.0f) o.hit_flash -= 0.03f;

    // Spots are taken until the array is full. Chunks are visited nearest ring first, so the lamps
    // that miss out lie in the outer rings. The spot sits 1.6 scaled units along the model's own z
    // axis, the third column of M.
    if (o.kind == KIND_STREET_LAMP && d < LAMP_SPOT_RANGE && g_spot_count < LAMP_SPOTS_MAX) {
        LampSpot &spot = g_spots[g_spot_count++];
        spot.flag = (uint8_t)(o.id & 1u);
        float k = 1.6f * s;
        spot.pos[0] = P[0] + M[2] * k;
        spot.pos[1] = P[1] + M[5] * k + 0.3f;
        spot.pos[2] = P[2] + M[8] * k;
    }

    // Window colours come from id bits, so a building keeps its colour from frame to frame. With
    // g_night at 0.5 or below, one id in four gets the cool white and the rest the warm tone.
    if (g_darkness > 0.5f) {
        if (g_night > 0.5f)
            g_window_colour = NIGHT_WINDOW_COLOURS[(o.id >> 1) & 3u];
        else
            g_window_colour = (o.id & 3u) == 0 ? 0xD2E2FF : 0xFFD682;
    }
    g_color_seed = o.id;

    if (kind_jitters(o.kind)) {
        float w, h;
        object_size_jitter(&o, &w, &h);
        // Scaling the columns stretches the model along its own axes before it is turned, so width
        // and height stay right at any heading. Culling above used the unstretched size.
        for (int r = 0; r < 3; r++) {
            M[3 * r] *= w;
            M[3 * r + 1] *= h;
            M[3 * r + 2] *= w;
        }
        // A multiplicative hash spreads neighbouring ids apart. Bits 16 to 23 give a brightness
        // from 0.88 to 1.12, and the top byte gives plants a shade shift within ±0.11.
        uint32_t m = o.id * 0x9E3779B1u;
        g_part_bright = 0.88f + 0.24f * (float)((m >> 16) & 0xFFu) / 255.0f;
        g_part_shade_shift = kind_is_plant(o.kind) ? ((float)(m >> 24) / 255.0f - 0.5f) * 0.22f : 0.0f;
    }
    g_draw_seed = (int32_t)o.id;
    g_draw_material = material_of(o.kind);
    // The range test relies on the animal kinds being consecutive in the enum; a kind inserted
    // between KIND_COW and KIND_ELEPHANT becomes unlit too.
    g_unlit = (o.kind == PRIZE || (o.kind >= KIND_COW && o.kind <= KIND_ELEPHANT)) ? 1 : 0;

    int lighten = o.hit_flash > 0.0f ? 1 : 0;
    if (o.kind == KIND_TRAFFIC_LIGHT) {
        // Rounds to the nearest crossing, so lights standing at different corners share one phase.
        // An x of 1.1 spacings gives floor(1.6) = 1.
        int32_t i = (int32_t)floorf(o.x / ROAD_NS_SPACING + 0.5f);
        int32_t j = (int32_t)floorf(o.z / ROAD_EW_SPACING + 0.5f);
        uint32_t lit = signal_lamp_colour(signal_phase(i, j), o.variant);
        int n = signal_parts_build(model->parts, model->part_count, lit);
        model_draw(g_signal_parts, n, M, 0, lighten, 1, P[0], P[1], P[2], s, d);
    } else {
        int lod = model->radius * s > 6.0f ? 3 : 1;
        model_draw(model->parts, model->part_count, M, 0, lighten, lod, P[0], P[1], P[2], s, d);
    }
    g_unlit = 0;

    // M already holds the size jitter here, so the panels stay on the stretched walls.
    if (d < PHOTO_RANGE && model->panel_count > 0) photo_panels_add(model, M, P, s, o.id);

    g_color_seed = 0;
    g_part_bright = 1.0f;
    g_part_shade_shift = 0.0f;
    g_draw_material = MATERIAL_NONE;
}

}  // namespace

// The cycle is 24 long: green to 9, amber to 12, then red. Odd variants run half a cycle later, so
// one direction is red while the other is green or amber: at phase 20 an even variant is red and
// an odd one reads 32 - 24 = 8, green.
uint32_t signal_lamp_colour(float phase, int variant) {
    if (variant & 1) phase = fmodf(phase + 12.0f, 24.0f);
    if (phase < 9.0f) return LAMP_GREEN;
    if (phase < 12.0f) return LAMP_AMBER;
    return LAMP_RED;
}

// Works on a copy because the model's parts are shared by all lights of that variant. Each call
// overwrites the buffer, so it must be drawn before the next call. Parts beyond SIGNAL_PARTS_MAX
// are dropped.
int signal_parts_build(const ModelPart *parts, int count, uint32_t lit) {
    int n = count < SIGNAL_PARTS_MAX ? count : SIGNAL_PARTS_MAX;
    for (int i = 0; i < n; i++) {
        ModelPart &p = g_signal_parts[i];
        p = parts[i];
        bool lamp = p.colour == LAMP_GREEN || p.colour == LAMP_AMBER || p.colour == LAMP_RED;
        if (lamp && p.colour != lit) {
            p.colour = LAMP_DARK;
            p.flags = (uint8_t)(p.flags & ~PART_GLOW);
        }
    }
    return n;
}

void photo_panels_add(const Model *model, const float M[9], const float P[3], float s, uint32_t id) {
    int panels = model->panel_count > 2 ? 2 : model->panel_count;
    for (int i = 0; i < panels; i++) {
        const ModelPanel &pn = model->panels[i];
        float sa = sinf(pn.yaw), ca = cosf(pn.yaw);
        float nl[3] = {sa, 0.0f, ca};
        float n[3];
        mat_apply(M, nl, n);
        float cw_local[3];
        mat_apply(M, pn.centre, cw_local);
        float Cw[3] = {P[0] + s * cw_local[0], P[1] + s * cw_local[1], P[2] + s * cw_local[2]};
        float view = n[0] * (g_cam_pos[0] - Cw[0]) + n[1] * (g_cam_pos[1] - Cw[1]) + n[2] * (g_cam_pos[2] - Cw[2]);
        // Skips panels seen from behind or edge-on; written as a negation so that a NaN is skipped
        // as well.
        if (!(view > 0.0f)) continue;

        // Corners A, B, Cc, D: ±half width along (cos a, 0, −sin a), ±half height up.
        const float sx[4] = {1.0f, -1.0f, -1.0f, 1.0f};
        const float sy[4] = {1.0f, 1.0f, -1.0f, -1.0f};
        float cam[4][3];
        bool near = false;
        for (int k = 0; k < 4; k++) {
            float corner[3] = {pn.centre[0] + sx[k] * pn.half_width * ca, pn.centre[1] + sy[k] * pn.half_height,
                               pn.centre[2] - sx[k] * pn.half_width * sa};
            float w[3];
            mat_apply(M, corner, w);
            float world[3] = {P[0] + s * w[0], P[1] + s * w[1], P[2] + s * w[2]};
            to_camera(world, cam[k]);
            // There is no clipping against the near plane, so one corner closer than 0.12 drops
            // the whole panel and keeps the later divisions by depth away from zero.
            if (cam[k][2] < 0.12f) near = true;
        }
        if (near) continue;

        float lit = n[0] * g_sun_dir[0] + n[1] * g_sun_dir[1] + n[2] * g_sun_dir[2];
        float shade = (0.62f + 0.38f * (lit > 0.0f ? lit : 0.0f)) * 255.0f;
        int ch[3];
        for (int c = 0; c < 3; c++) {
            int v = (int)(g_light_rgb[c] * shade);
            ch[c] = v < 0 ? 0 : (v > 255 ? 255 : v);
        }
        // Rounds each channel to the steps of 5-6-5 colour and widens it back to 8 bits: 200
        // becomes 25, then 205.
        ch[0] = (ch[0] >> 3) * 255 / 31;
        ch[1] = (ch[1] >> 2) * 255 / 63;
        ch[2] = (ch[2] >> 3) * 255 / 31;
        // In the dark the panels get a minimum brightness, up to 235 at full darkness, so they
        // seem lit from within.
        if (g_darkness > 0.3f) {
            int floor_v = (int)(235.0f * g_darkness);
            for (int c = 0; c < 3; c++)
                if (ch[c] < floor_v) ch[c] = floor_v;
        }
        float f = ((cam[0][2] + cam[2][2]) / 2.0f - g_fog_near) / (g_fog_far - g_fog_near);
        f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
        uint8_t fog = (uint8_t)(int)(f * 255.0f);

        // The low six bits of q pick a cell of an 8 by 8 photo sheet: q = 29 is column 5, row 3.
        // The term in i gives a model's second panel a different cell. The small inset of the
        // corners keeps sampling from reaching into the neighbouring photo.
        uint32_t q = ((id * 14769u) >> 8) + 29u * (uint32_t)i;
        float cu = (float)(q & 7u) / 8.0f, cv = (float)((q >> 3) & 7u) / 8.0f;
        const float du = 1.0f / 1024.0f, dv = 1.0f / 768.0f, cell = 1.0f / 8.0f;
        const float uv[4][2] = {
            {cu + du, cv + dv}, {cu + cell - du, cv + dv}, {cu + cell - du, cv + cell - dv}, {cu + du, cv + cell - dv}};

        // Room for both triangles is claimed before any vertex is written, so the list never holds
        // part of a panel. A failure ends the loop, as the next panel would need just as much.
        if (!photo_list_reserve(6)) return;
        static const int ORDER[6] = {0, 1, 2, 0, 2, 3};
        for (int v = 0; v < 6; v++) {
            const float *c = cam[ORDER[v]];
            PhotoVertex &pv = g_photo_verts[g_photo_count++];
            pv.x = g_screen_c[0] + g_focal * c[0] / c[2];
            pv.y = g_screen_c[1] - g_focal * c[1] / c[2];
            // Depth is stored as a linear function of 1/depth, from -1 at 0.12 towards 1 far away.
            // The factor just above 1 moves the panel slightly nearer than its true depth.
            float q_ = 0.12f * PHOTO_DEPTH_SCALE / c[2];
            pv.z = 1.0f - 2.0f * (q_ < 1.0f ? q_ : 1.0f);
            pv.w = c[2];
            pv.u = uv[ORDER[v]][0];
            pv.v = uv[ORDER[v]][1];
            pv.r = (uint8_t)ch[0];
            pv.g = (uint8_t)ch[1];
            pv.b = (uint8_t)ch[2];
            pv.fog = fog;
        }
    }
}

// Sets the distance scale first, even when there are no chunks to draw, then walks square rings
// outwards from the camera's chunk.
void scene_stage_world_objects() {
    float quality = g_settings[SETTING_AUTO_QUALITY] ? g_detail_scale : 1.0f;
    float lod = DRAW_DISTANCE_FACTORS[setting_index(SETTING_DRAW_DISTANCE, 4)] * quality;
    g_lod_scale = lod > 1.0f ? lod : 1.0f;
    if (!g_chunks || g_rings < 0) return;
    int rings = g_rings > CHUNK_RINGS_MAX ? CHUNK_RINGS_MAX : g_rings;
    // floorf, not a plain cast, so that negative positions land in the right chunk: -0.5 chunks is
    // chunk -1, not 0.
    int32_t ccx = (int32_t)floorf(g_cam_pos[0] / CHUNK_SIZE_F);
    int32_t ccz = (int32_t)floorf(g_cam_pos[2] / CHUNK_SIZE_F);
    for (int m = 0; m <= rings; m++) {
        for (int dz = -m; dz <= m; dz++) {
            for (int dx = -m; dx <= m; dx++) {
                // Only the border of the square belongs to ring m; the inside was drawn by earlier
                // rings. Ring 1 visits 8 chunks and ring 2 visits 16.
                if (dx != -m && dx != m && dz != -m && dz != m) continue;
                Chunk *c = chunk_lookup(ccx + dx, ccz + dz);
                if (!c) continue;
                for (int i = 0; i < c->object_count; i++)
                    if (c->objects[i].present) object_draw(c->objects[i]);
            }
        }
    }
}
