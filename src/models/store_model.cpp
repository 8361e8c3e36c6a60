// Store buildings: 32 variants, variant = zone × 4 + site variant. Each has a
// shop front in the style of its zone and a lit sign whose emblem is drawn
// as glowing struts. Four draws per store: width, depth, height, sign size.
#include "models/colours.h"
#include "models/facade.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "render/mesh.h"

#include <cmath>

namespace {

// Builds each store from a zone, which fixes colours and body style, and a site, which varies the
// sign and the beach wall. store_build draws the dimensions and adds either a round hut or a
// rectangular shop front. That step records the roof height in StoreShape, which store_sign_add
// then needs to place the sign, so the body must come before the sign. The sign in turn sets the
// shared strut yaw and origin before the emblem is drawn in flat sign coordinates.
constexpr float PI_F = 3.14159265f;
constexpr float HALF_PI_F = 1.57079633f;

struct StoreZone {
    uint32_t accent;
    uint32_t wall;      // 0: the wall follows the site variant (beach)
    uint32_t trim;
    float gable;        // roof angle; 0 for a flat roof
    // Read only for gabled roofs, as roof_beams is only for flat ones; a hut uses neither.
    bool chimney;
    bool roof_beams;
    bool hut;
};

const StoreZone STORE_ZONES[8] = {
    {0xFF50C8, 0x4A4E5A, 0x32343A, 0.0f, false, false, false},   // City
    {0x6EBEFF, 0x785234, 0x464A50, 0.62f, true, false, false},   // Mountain
    {0x28EBD7, 0, 0xF0F0EC, 0.0f, false, false, false},          // Beach
    {0xFAE132, 0xAC2A26, 0x787C82, 0.48f, false, false, false},  // Farm
    {0xFF8C28, 0xD6AC7A, 0xBE9668, 0.0f, false, true, false},    // Desert
    {0x50E65A, 0x70482A, 0x345C36, 0.62f, true, false, false},   // Pine Forest
    {0xFF463C, 0xEEE0C0, 0xA83E2A, 0.48f, false, false, false},  // Autumn Woods
    {0xB978FF, 0xCCA468, 0xC4A656, 0.0f, false, false, true},    // Savanna: round hut
};

// Beach walls by site variant; the fourth site variant repeats the first.
const uint32_t BEACH_STORE_WALLS[3] = {0xF0C8D2, 0xBEE6F6, 0xFAECB4};

// store_build fills w, d and h; the body builder adds roof_level and, for a gable, sets gabled.
// The struct starts zeroed, so gabled stays false for flat roofs and huts.
struct StoreShape {
    float w, d, h;
    float roof_level;
    bool gabled;
};

void store_front_add(const StoreZone &zn, uint32_t wall, uint32_t stripes, StoreShape &sh) {
    float w = sh.w, d = sh.d, h = sh.h;
    part_add(g_mesh_box, wall, w, h, d, 0.0f, h / 2.0f, 0.0f);
    if (zn.gable == 0.0f) {
        // The level is the top of the 0.6 thick roof slab, where a roof sign's posts begin.
        sh.roof_level = h + 0.6f;
        part_add(g_mesh_box, zn.trim, w + 0.3f, 0.6f, d + 0.3f, 0.0f, h + 0.3f, 0.0f);
        if (zn.roof_beams) {
            static const float BEAM_X[5] = {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f};
            // The beams are centred 0.5 in front of the wall and are 1.2 long, so their back ends
            // are buried 0.1 in it.
            for (float bx : BEAM_X)
                part_add(g_mesh_box, 0x6E482A, 0.3f, 0.3f, 1.2f, bx * w, h - 0.4f, d / 2.0f + 0.5f);
        }
    } else {
        float th = zn.gable;
        float tan_t = tanf(th);
        // Half the width plus a 0.5 overhang. With w = 12 and an angle of 0.48, half is 6.5, the
        // ridge rises about 3.38 above the walls and each slab is about 7.33 long.
        float half = w / 2.0f + 0.5f;
        sh.gabled = true;
        sh.roof_level = h + tan_t * half;
        float len = half / cosf(th);
        float ry = h + 0.5f * tan_t * half;
        // Each slab is centred halfway between ridge and eave. The opposite rolls make both rise
        // toward the middle.
        part_add_rotated(g_mesh_box, zn.trim, len, 0.28f, d + 0.8f, -half / 2.0f, ry, 0.0f, 0.0f, 0.0f, -th);
        part_add_rotated(g_mesh_box, zn.trim, len, 0.28f, d + 0.8f, half / 2.0f, ry, 0.0f, 0.0f, 0.0f, th);
        // Fills the triangle under the roof at the front. Its height is 0.5 * w * tan_t and its
        // centre half of that above h, so it stands on the wall's top.
        part_add(g_mesh_wedge, wall, 0.98f * w, 0.5f * w * tan_t, 0.2f, 0.0f, h + 0.25f * w * tan_t,
                 d / 2.0f - 0.1f);
        if (zn.chimney) {
            // The height is measured from the wall's top, h, so the chimney ends 1.6 above the
            // ridge whatever the roof angle.
            float ch = sh.roof_level - h + 1.6f;
            part_add(g_mesh_box, 0x82807C, 1.0f, ch, 1.0f, 0.3f * w, h + ch / 2.0f, -0.2f * d);
        }
    }
    part_add_detail(g_mesh_box, 0x222228, 1.7f, 2.5f, 0.1f, 0.0f, 1.25f, d / 2.0f + 0.05f);
    for (int i = 0; i < 2; i++) {
        // Each window covers 0.12w to 0.42w from the centre. At the smallest width, 12, it starts
        // at 1.44, clear of the door's edge at 0.85.
        float x = i == 0 ? -0.27f * w : 0.27f * w;
        ModelPart *p = part_add_detail(g_mesh_box, 0x3C5064, 0.3f * w, 1.7f, 0.1f, x, 1.9f, d / 2.0f + 0.05f);
        p->flags |= PART_NIGHT_WINDOW;
    }
    for (int i = 0; i < 8; i++) {
        // Centres of eight equal strips that together span the front: with w = 12 they run from
        // -5.25 to 5.25 in steps of 1.5.
        float x = -w / 2.0f + ((float)i + 0.5f) * w / 8.0f;
        part_add_rotated(g_mesh_box, i % 2 == 0 ? stripes : 0xFAF6ECu, w / 8.0f, 0.08f, 1.6f, x, 3.15f,
                         d / 2.0f + 0.7f, 0.0f, -0.35f, 0.0f);
    }
    ModelPart *neon = part_add(g_mesh_box, zn.accent, w, 0.14f, 0.1f, 0.0f, h - 0.15f, d / 2.0f + 0.08f);
    neon->flags |= PART_GLOW;
    for (int i = 0; i < 12; i++) {
        // Dividing by 11 rather than 12 puts the first and last bulbs exactly at -0.48w and 0.48w.
        float x = -0.48f * w + 0.96f * w * (float)i / 11.0f;
        ModelPart *p = part_add_detail(g_mesh_ball, i % 2 == 0 ? 0xFAF6ECu : 0xFFE6A0u, 0.22f, 0.22f, 0.22f,
                                       x, h - 0.5f, d / 2.0f + 0.13f);
        p->flags |= PART_GLOW;
    }
}

void store_hut_add(const StoreZone &zn, StoreShape &sh) {
    float w = sh.w, h = sh.h;
    // The tip of the cone: its centre at 1.55h plus half its height, 0.55h. Its base is therefore
    // at h, on top of the wall.
    sh.roof_level = 2.1f * h;
    part_add(g_mesh_prism8, zn.wall, w, h, w, 0.0f, h / 2.0f, 0.0f);
    part_add(g_mesh_cone6, zn.trim, 1.35f * w, 1.1f * h, 1.35f * w, 0.0f, 1.55f * h, 0.0f);
    for (int k = 0; k < 12; k++) {
        // Twelve bulbs 30 degrees apart, at 0.53w so that they sit just outside the wall's radius
        // of 0.5w.
        float a = 2.0f * PI_F * (float)k / 12.0f;
        ModelPart *p = part_add_detail(g_mesh_ball, k % 2 == 0 ? zn.accent : 0xFFE6A0u, 0.24f, 0.24f, 0.24f,
                                       0.53f * w * sinf(a), h + 0.15f, 0.53f * w * cosf(a));
        p->flags |= PART_GLOW;
    }
}

// Turns a polar point into sign coordinates, with phi measured from +u toward +v.
void strut_point(float rho, float phi, float &u, float &v) {
    u = rho * cosf(phi);
    v = rho * sinf(phi);
}

// The emblem of shape e (frame, ring, star, diamond, arrow, octagon) and,
// except for the arrow, its three light bars.
void store_emblem_add(int e, float r, uint32_t accent, uint32_t light) {
    const float T = 0.16f;
    switch (e) {
    case 0:
        model_add_strut(accent, -1.6f * r, -r, 1.6f * r, -r, T);
        model_add_strut(accent, 1.6f * r, -r, 1.6f * r, r, T);
        model_add_strut(accent, 1.6f * r, r, -1.6f * r, r, T);
        model_add_strut(accent, -1.6f * r, r, -1.6f * r, -r, T);
        break;
    case 1:
        // Fourteen chords stand in for the circle, each starting where the previous one ended.
        for (int k = 1; k <= 14; k++) {
            float u0, v0, u1, v1;
            strut_point(r, 6.2832f * (float)(k - 1) / 14.0f, u0, v0);
            strut_point(r, 6.2832f * (float)k / 14.0f, u1, v1);
            model_add_strut(accent, u0, v0, u1, v1, T);
        }
        break;
    case 2:
        // Even corners lie at r and odd ones at 0.45r, giving five tips. The 1.5708 offset points
        // the first tip up, and corner 10 falls back on corner 0 to close the outline.
        for (int m = 0; m < 10; m++) {
            float u0, v0, u1, v1;
            strut_point(m % 2 == 0 ? r : 0.45f * r, 6.2832f * (float)m / 10.0f + 1.5708f, u0, v0);
            strut_point((m + 1) % 2 == 0 ? r : 0.45f * r, 6.2832f * (float)(m + 1) / 10.0f + 1.5708f, u1, v1);
            model_add_strut(accent, u0, v0, u1, v1, T);
        }
        break;
    case 3:
        model_add_strut(accent, 1.15f * r, 0.0f, 0.0f, r, T);
        model_add_strut(accent, 0.0f, r, -1.15f * r, 0.0f, T);
        model_add_strut(accent, -1.15f * r, 0.0f, 0.0f, -r, T);
        model_add_strut(accent, 0.0f, -r, 1.15f * r, 0.0f, T);
        break;
    case 4:
        // The shaft runs down from r to -r and both head strokes meet it at the lower end, so the
        // arrow points downward. The return skips the light bars, which would cross the shaft.
        model_add_strut(accent, 0.0f, r, 0.0f, -r, T);
        model_add_strut(accent, -0.7f * r, -0.3f * r, 0.0f, -r, T);
        model_add_strut(accent, 0.7f * r, -0.3f * r, 0.0f, -r, T);
        return;
    default:
        for (int k = 0; k < 8; k++) {
            float u0, v0, u1, v1;
            // The offset of 0.3927, an eighth of pi, gives the octagon flat sides at top and
            // bottom instead of corners.
            strut_point(r, 6.2832f * (float)k / 8.0f + 0.3927f, u0, v0);
            strut_point(r, 6.2832f * (float)(k + 1) / 8.0f + 0.3927f, u1, v1);
            model_add_strut(accent, u0, v0, u1, v1, T);
        }
        break;
    }
    // Half the length of the outer bars; the middle bar is 1.5 times as long. In the wide frame it
    // reaches 1.05r of the available 1.6r, elsewhere 0.675r.
    float q = e == 0 ? 0.7f * r : 0.45f * r;
    model_add_strut(light, -q, 0.32f * r, q, 0.32f * r, 0.12f);
    model_add_strut(light, -1.5f * q, 0.0f, 1.5f * q, 0.0f, 0.12f);
    model_add_strut(light, -q, -0.32f * r, q, -0.32f * r, 0.12f);
}

void store_sign_add(int zone, int site, const StoreZone &zn, const StoreShape &sh, float r, uint32_t light) {
    float w = sh.w, d = sh.d, R = sh.roof_level;
    float centre[3];
    float yaw;
    // Odd sites, and huts at any site, get a sign on a pole beside the store, turned a quarter
    // turn. The rest carry it on the roof.
    if (site % 2 == 1 || zn.hut) {
        float pole = R + 3.0f;
        part_add(g_mesh_box, 0x787A80, 0.35f, pole, 0.35f, w / 2.0f + 2.5f, pole / 2.0f, d / 2.0f + 4.0f);
        centre[0] = w / 2.0f + 2.5f;
        centre[1] = R + 3.0f + r;
        centre[2] = d / 2.0f + 4.0f;
        yaw = HALF_PI_F;
    } else {
        // A gabled roof holds its sign on the ridge at z = 0; a flat one has it nearer the front.
        float zs = sh.gabled ? 0.0f : 0.3f * d;
        float post = r + 0.9f;
        // Sinks the posts 0.2 into the roof. Their tops come to R + r + 0.7, exactly the board's
        // centre, so the board hides the ends.
        float py = R + post / 2.0f - 0.2f;
        part_add(g_mesh_box, 0x5A5C62, 0.2f, post, 0.2f, -0.7f * r, py, zs);
        part_add(g_mesh_box, 0x5A5C62, 0.2f, post, 0.2f, 0.7f * r, py, zs);
        centre[0] = 0.0f;
        centre[1] = R + r + 0.7f;
        centre[2] = zs;
        yaw = 0.0f;
    }
    // The four sites of a zone get four different emblems: an even zone gives 0, 5, 4, 3 and an
    // odd one 3, 2, 1, 0.
    int e = (3 * zone + 5 * site) % 6;
    // The frame is 3.2r by 2r and needs a wide board; the other shapes fit a square one of 2.4r.
    float bw = e == 0 ? 3.4f * r : 2.4f * r;
    float bh = e == 0 ? 2.2f * r : 2.4f * r;
    if (yaw != 0.0f)
        part_add_rotated(g_mesh_box, 0x222228, bw, bh, 0.12f, centre[0], centre[1], centre[2], yaw, 0.0f, 0.0f);
    else
        part_add(g_mesh_box, 0x222228, bw, bh, 0.12f, centre[0], centre[1], centre[2]);
    // model_add_strut is passed only flat coordinates, so these globals must hold this sign's pose
    // before the emblem is added.
    g_strut_yaw = yaw;
    g_strut_origin[0] = centre[0];
    g_strut_origin[1] = centre[1];
    g_strut_origin[2] = centre[2];
    store_emblem_add(e, r, zn.accent, light);
}

void store_build(int zone, int site) {
    const StoreZone &zn = STORE_ZONES[zone];
    StoreShape sh = {};
    sh.w = rng_span(12.0f, 3.0f);
    sh.d = rng_span(9.0f, 2.0f);
    sh.h = rng_span(4.4f, 1.0f);
    // The hut is round and needs equal width and depth. The depth is still drawn above, so a hut
    // uses as many draws as any other store.
    if (zn.hut) sh.d = sh.w;
    // Zero marks a wall chosen by site; site 3 wraps to entry 0.
    uint32_t wall = zn.wall != 0 ? zn.wall : BEACH_STORE_WALLS[site % 3];
    uint32_t light = colour_lerp(zn.accent, 0xFAF6EC, 0.55f);
    uint32_t stripes = zone == 0 || zone == 2 ? zn.accent : colour_shade(wall, 0.7f);
    if (zn.hut) {
        store_hut_add(zn, sh);
    } else {
        store_front_add(zn, wall, stripes, sh);
    }
    float r = rng_span(2.0f, 0.7f);
    store_sign_add(zone, site, zn, sh, r, light);
}

}  // namespace

void store_models_build() {
    for (int zone = 0; zone < 8; zone++) {
        // Sites form the inner loop, which gives the variant numbering: zone 2, site 3 is variant
        // 2 * 4 + 3 = 11.
        for (int site = 0; site < 4; site++) {
            model_begin();
            store_build(zone, site);
            model_finish(STORE);
        }
    }
}
