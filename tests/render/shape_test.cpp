/*
 * Draws small meshes through shape_draw and reads the result back from the draw lists: plain faces
 * from LIST_OPAQUE, outlines from LIST_LINES, patterned faces from g_pattern_verts. OneFace
 * supplies a single triangle in a chosen face group, so its first vertex can stand for the result,
 * while expanded and scaled rebuild the expected colour. The sun, night, material and texture
 * setting are globals that RenderTest::SetUp resets for each test but that persist between the
 * cases inside one. A case that reads vertex 0 needs draw_lists_reset before it, or it would see
 * an earlier face.
 */
#include "render_fixture.h"

#include "render/lowbias.h"

#include <cmath>

namespace {

// M for a unit mesh scaled by (sx, sy, sz), axis-aligned.
void scale_matrix(float M[9], float sx, float sy, float sz) {
    const float m[9] = {sx, 0, 0, 0, sy, 0, 0, 0, sz};
    memcpy(M, m, sizeof m);
}

// A one-triangle mesh facing the camera (normal −z) at depth 0 in mesh space.
struct OneFace {
    float verts[3][3] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}};
    // The order 0, 2, 1 makes the cross product of the edges point along −z. With 0, 1, 2 the face
    // would turn away from the camera.
    uint16_t tris[1][3] = {{0, 2, 1}};
    uint8_t flags[1] = {0x07};
    Mesh mesh;
    explicit OneFace(uint8_t group) {
        // The group takes the high four bits: group 2 gives 0x27.
        flags[0] = (uint8_t)(group << 4 | 7);
        // The mesh points into this object's own arrays, so a copied OneFace would still refer to
        // the arrays of the one it was copied from.
        mesh = {3, 1, verts, tris, flags, 0};
    }
};

uint32_t vertex_rgb(const FlatVertex &v) { return (uint32_t)v.r << 16 | (uint32_t)v.g << 8 | v.b; }

// Repeats the loss of the RGB565 round trip, so that expected colours can be compared exactly: a
// packed red of 16 comes back as 16 · 255 / 31 = 131.
uint32_t expanded(uint32_t c) {
    uint16_t p = rgb565_pack((int)((c >> 16) & 255), (int)((c >> 8) & 255), (int)(c & 255));
    return (uint32_t)(((p >> 11) & 31) * 255 / 31) << 16 | (uint32_t)(((p >> 5) & 63) * 255 / 63) << 8 |
           (uint32_t)((p & 31) * 255 / 31);
}

// Each channel is truncated, not rounded: 0x88 × 0.6 = 81.6 becomes 81. k must not exceed 1, or a
// channel could spill into the one above it.
uint32_t scaled(uint32_t c, float k) {
    return (uint32_t)(int)((float)((c >> 16) & 255) * k) << 16 | (uint32_t)(int)((float)((c >> 8) & 255) * k) << 8 |
           (uint32_t)(int)((float)(c & 255) * k);
}

class ShapeTest : public RenderTest {
protected:
    float M[9];
    void SetUp() override {
        RenderTest::SetUp();
        scale_matrix(M, 1, 1, 1);
    }
    // Centres the mesh on the view axis. The default depth of 5 is well before the fog start at
    // 140, so fog leaves the colour alone.
    void draw(const Mesh *m, uint32_t colour, uint8_t flags = 0, float z = 5.0f) {
        shape_draw(m, M, colour, colour, flags, 0, 0, 0, 0, z);
    }
};

}  // namespace

TEST_F(ShapeTest, BackFacesAndEdgeOnFacesAreCulled) {
    // The sides are hidden too, since the eye is on the box's axis: for the right side, normal (1,
    // 0, 0) · a point with x = 0.5 is positive, so it faces away. The front gives −4.5 and stays,
    // as two triangles.
    draw(g_mesh_box, 0x808080);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 6);   // the front face only
    EXPECT_EQ(g_shape_faces, 2);
    // A face in a plane through the eye (n · p0 = 0).
    draw_lists_reset();
    // The depth is already in these vertices, so the mesh is drawn at the origin. With every x at
    // 0 the product is exactly 0, which tests the boundary of the cull itself.
    float verts[3][3] = {{0, -1, 5}, {0, 1, 5}, {0, 0, 6}};
    uint16_t tris[1][3] = {{0, 1, 2}};
    uint8_t flags[1] = {0};
    Mesh edge = {3, 1, verts, tris, flags, 0};
    const float ID[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    shape_draw(&edge, ID, 0x808080, 0x808080, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
    // A mesh wholly behind the near plane.
    draw(g_mesh_box, 0x808080, 0, -3.0f);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
}

TEST_F(ShapeTest, FaceGroupColours) {
    struct Row {
        int group;
        uint32_t colour;
    };
    const uint32_t c = 0x8844CC, c2 = 0x11AA33;
    // Groups 0 and 7 follow the first colour and group 5 the second; the others have fixed
    // colours. The two inputs differ so that a mix-up would show. Glass, group 1, is covered by
    // the lighting test.
    const Row rows[] = {{0, c}, {2, 0x1C1C1E}, {3, 0xFAF5D2}, {4, 0xDC241E}, {5, c2}, {6, 0xC4C8CE}, {7, scaled(c, 0.6f)}};
    for (const Row &r : rows) {
        draw_lists_reset();
        OneFace f((uint8_t)r.group);
        shape_draw(&f.mesh, M, c, c2, PART_GLOW, 0, 0, 0, 0, 5);
        ASSERT_EQ(g_lists[LIST_OPAQUE].count, 3) << r.group;
        EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), expanded(r.colour)) << r.group;
    }
}

TEST_F(ShapeTest, LightingAndGlass) {
    OneFace body(0), glass(1);
    struct Row {
        const OneFace *face;
        float sun_z;   // sun_view z: −1 toward the eye (full light), +1 away
        float L;
    };
    // The face normal is (0, 0, −1), so its product with the sun is 1 in the first row of each
    // pair and −1 in the second. Turned fully away, the body keeps half its colour and glass keeps
    // 0.7.
    const Row rows[] = {{&body, -1.0f, 1.0f}, {&body, 1.0f, 0.5f}, {&glass, -1.0f, 1.0f}, {&glass, 1.0f, 0.7f}};
    for (const Row &r : rows) {
        draw_lists_reset();
        g_sun_view[2] = r.sun_z;
        // Glass ignores the colour passed in and starts from its own.
        uint32_t c = r.face == &glass ? 0x2C3C52u : 0xC08040u;
        shape_draw(&r.face->mesh, M, 0xC08040, 0xC08040, 0, 0, 0, 0, 0, 5);
        ASSERT_EQ(g_lists[LIST_OPAQUE].count, 3);
        EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), expanded(scaled(c, r.L))) << r.L;
    }
    // Lamps (groups 3 and 4) and glowing parts are drawn unlit.
    draw_lists_reset();
    // With the sun behind the face a lit surface would be darkened, so an unchanged colour proves
    // that no lighting was applied.
    g_sun_view[2] = 1.0f;
    OneFace lamp(3);
    shape_draw(&lamp.mesh, M, 0, 0, 0, 0, 0, 0, 0, 5);
    EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), expanded(0xFAF5D2));
    draw_lists_reset();
    shape_draw(&body.mesh, M, 0xC08040, 0xC08040, PART_GLOW, 0, 0, 0, 0, 5);
    EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), expanded(0xC08040));
}

TEST_F(ShapeTest, LightenAndFog) {
    OneFace f(0);
    shape_draw(&f.mesh, M, 0x204060, 0x204060, PART_GLOW, 0, 1, 0, 0, 5);
    // Lightening moves each channel 0.6 of the way to 255. Red is 0x20 = 32, so 32 + 0.6 · 223 =
    // 165.8, truncated to 165.
    uint32_t light = (uint32_t)(int)(32 + 0.6f * 223) << 16 | (uint32_t)(int)(64 + 0.6f * 191) << 8 |
                     (uint32_t)(int)(96 + 0.6f * 159);
    EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), expanded(light));
    // Halfway into the fog.
    draw_lists_reset();
    g_fog_rgb = 0xFFFFFF;
    // Fog runs from 140 to 470, so depth 305 is (305 − 140) / 330 = 0.5 of the way. Black toward
    // white is then 127.5, truncated to 0x7F.
    shape_draw(&f.mesh, M, 0x000000, 0, PART_GLOW, 0, 0, 0, 0, 305.0f);
    EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), expanded(0x7F7F7F));
    // Beyond the fog end the face is the fog colour.
    draw_lists_reset();
    shape_draw(&f.mesh, M, 0x000000, 0, PART_GLOW, 0, 0, 0, 0, 600.0f);
    EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), 0xFFFFFFu);
}

TEST_F(ShapeTest, OutlineColours) {
    OneFace f(0);
    // By day: the face colour × 0.45 × L × light.
    shape_draw(&f.mesh, M, 0xC08040, 0xC08040, 0, 0, 0, 0, 0, 5);
    // Three edges with two vertices each.
    ASSERT_EQ(g_lists[LIST_LINES].count, 6);
    EXPECT_EQ(vertex_rgb(g_lists[LIST_LINES].v[0]), expanded(scaled(0xC08040, 0.45f)));
    // At night the neon colour depends on bits 3 and 13 of the 0xRRGGBB colour.
    struct Row {
        uint32_t colour;
        uint32_t neon;
    };
    // One of the two bits alone gives 0x3CE6FF; both or neither give 0xFF46C8. 0xC08040 has
    // neither: its blue byte 0x40 lacks bit 3 and its green byte 0x80 lacks bit 13.
    const Row rows[] = {{0x000008, 0x3CE6FF}, {0x002000, 0x3CE6FF}, {0x002008, 0xFF46C8}, {0x000000, 0xFF46C8},
                        {0xC08040, 0xFF46C8}};
    g_night = 0.5f;
    for (const Row &r : rows) {
        draw_lists_reset();
        shape_draw(&f.mesh, M, r.colour, r.colour, 0, 0, 0, 0, 0, 5);
        EXPECT_EQ(vertex_rgb(g_lists[LIST_LINES].v[0]), expanded(r.neon)) << std::hex << r.colour;
    }
    // Not above 0.4: the ordinary outline.
    g_night = 0.4f;
    draw_lists_reset();
    // This colour gave neon in the first row above. Here its blue is 8 × 0.45 = 3.6, too little to
    // survive the five-bit channel, so the outline is black.
    shape_draw(&f.mesh, M, 0x000008, 0x000008, 0, 0, 0, 0, 0, 5);
    EXPECT_EQ(vertex_rgb(g_lists[LIST_LINES].v[0]), 0u);
    // Outlines off: no lines at all.
    g_outlines = 0;
    draw_lists_reset();
    shape_draw(&f.mesh, M, 0xC08040, 0xC08040, 0, 0, 0, 0, 0, 5);
    EXPECT_EQ(g_lists[LIST_LINES].count, 0);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 3);
}

TEST_F(ShapeTest, NightWindows) {
    OneFace f(0);
    // Setting 1 sends the face to the pattern list instead of the opaque one, so the colours are
    // read from g_pattern_verts.
    g_settings[SETTING_ART_TEXTURE] = 1;
    g_sun_view[2] = 1.0f;   // faint light: a lit face would be at L = 0.5
    // By day the window keeps its colour and is lit.
    shape_draw(&f.mesh, M, 0x6080A0, 0x6080A0, PART_NIGHT_WINDOW, 0, 0, 0, 0, 5);
    ASSERT_EQ(g_pattern_count, 3);
    EXPECT_EQ(g_pattern_verts[0].base[0], expanded(scaled(0x6080A0, 0.5f)) >> 16);
    EXPECT_FLOAT_EQ(g_pattern_verts[0].pattern, 29.0f);
    // At night it turns the window colour, unlit, and still takes kind 29.
    draw_lists_reset();
    // Darkness is what switches the window over; g_night stays 0 throughout this test.
    g_darkness = 0.6f;
    g_window_colour = 0xFF50D2;
    shape_draw(&f.mesh, M, 0x6080A0, 0x6080A0, PART_NIGHT_WINDOW, 0, 0, 0, 0, 5);
    ASSERT_EQ(g_pattern_count, 3);
    uint32_t base = (uint32_t)g_pattern_verts[0].base[0] << 16 | (uint32_t)g_pattern_verts[0].base[1] << 8 |
                    g_pattern_verts[0].base[2];
    EXPECT_EQ(base, expanded(0xFF50D2));
    EXPECT_FLOAT_EQ(g_pattern_verts[0].pattern, 29.0f);
    // The unlit face's pattern colour is its face colour.
    EXPECT_EQ(g_pattern_verts[0].accent[0], g_pattern_verts[0].base[0]);
    // A night-glow part keeps its own colour, unlit.
    draw_lists_reset();
    g_settings[SETTING_ART_TEXTURE] = 2;
    // Patterns are off again, so the face is back in the opaque list. The sun is still behind it
    // and would halve a lit colour.
    shape_draw(&f.mesh, M, 0x6080A0, 0x6080A0, PART_NIGHT_GLOW, 0, 0, 0, 0, 5);
    EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), expanded(0x6080A0));
}

TEST_F(ShapeTest, PatternsOffWithNoneOrUnlit) {
    OneFace f(0);
    // A forced kind is set on purpose: even that yields no pattern while the texture setting is 2.
    g_shape_state.txk = 12;
    g_settings[SETTING_ART_TEXTURE] = 2;
    shape_draw(&f.mesh, M, 0x808080, 0x808080, 0, 0, 0, 0, 0, 5);
    EXPECT_EQ(g_pattern_count, 0);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 3);
    // Unlit objects lose only the pattern: still lit.
    draw_lists_reset();
    g_settings[SETTING_ART_TEXTURE] = 0;
    g_unlit = 1;
    g_sun_view[2] = 1.0f;
    shape_draw(&f.mesh, M, 0x808080, 0x808080, 0, 0, 0, 0, 0, 5);
    EXPECT_EQ(g_pattern_count, 0);
    // 0x80 at the unlit-side factor of 0.5 is 0x40, so lighting still ran.
    EXPECT_EQ(vertex_rgb(g_lists[LIST_OPAQUE].v[0]), expanded(0x404040));
    g_unlit = 0;
    // And the emit state is left clear.
    EXPECT_EQ(g_emit_state.use_pattern, 0);
}

TEST_F(ShapeTest, RealisticChoice) {
    g_settings[SETTING_ART_TEXTURE] = 1;
    struct Row {
        uint8_t material;
        int group;
        uint32_t colour;
        uint8_t slot;
        int32_t seed;
        int kind;
        float scale;
    };
    // Several rows share a material and differ in one deciding input: plants in colour, vehicles
    // in face group, houses in paint slot and buildings in seed. Without a material the colour
    // alone decides. Vehicle groups 1, 2 and 6 pass colour 0 because their colour comes from the
    // group.
    const Row rows[] = {
        {MATERIAL_ROCK, 0, 0x808080, 0, 3, 32, 0.5f},    {MATERIAL_PLANT, 0, 0x208040, 0, 3, 27, 1.0f},
        {MATERIAL_PLANT, 0, 0x806040, 0, 3, 25, 1.0f},   {MATERIAL_VEHICLE, 6, 0, 0, 3, 30, 1.0f},
        {MATERIAL_VEHICLE, 2, 0, 0, 3, 35, 1.0f},         {MATERIAL_VEHICLE, 1, 0, 0, 3, 29, 1.0f},
        {MATERIAL_VEHICLE, 0, 0x808080, 0, 3, 26, 1.0f},  {MATERIAL_HOUSE, 0, 0x808080, 16, 3, 28, 0.75f},
        {MATERIAL_HOUSE, 0, 0x808080, 0, 3, 34, 1.0f},    {MATERIAL_BUILDING, 0, 0x808080, 0, 3, 23, 0.75f},
        {MATERIAL_BUILDING, 0, 0x808080, 0, 4, 24, 0.5f}, {MATERIAL_NONE, 0, 0x30A030, 0, 3, 27, 1.0f},
        {MATERIAL_NONE, 0, 0xA07040, 0, 3, 34, 1.0f},     {MATERIAL_NONE, 0, 0xC04040, 0, 3, 26, 1.0f},
        {MATERIAL_NONE, 0, 0x808488, 0, 3, 30, 1.0f},
    };
    for (const Row &r : rows) {
        draw_lists_reset();
        OneFace f((uint8_t)r.group);
        g_draw_material = r.material;
        g_draw_seed = r.seed;
        g_shape_paint_slot = r.slot;
        shape_draw(&f.mesh, M, r.colour, r.colour, 0, 0, 0, 0, 0, 5);
        ASSERT_EQ(g_pattern_count, 3) << (int)r.material << " " << r.kind;
        EXPECT_FLOAT_EQ(g_pattern_verts[0].pattern, (float)r.kind) << (int)r.material << " " << std::hex << r.colour;
        EXPECT_FLOAT_EQ(g_pattern_verts[0].scale, r.scale) << r.kind;
        EXPECT_EQ(g_pattern_verts[0].strength, 220);
    }
    // The driven car's painted faces carry its own pattern.
    draw_lists_reset();
    OneFace f(0);
    g_draw_material = MATERIAL_VEHICLE;
    g_draw_seed = 1;
    // The face below is painted in second_colour, not body_colour, so this covers the match on the
    // second paint. Pattern 49 then replaces the kind 26 that a vehicle's painted face has in the
    // table.
    g_car_stats.body_colour = 0x123456;
    g_car_stats.second_colour = 0x654321;
    g_car_stats.pattern = 49;
    g_car_stats.pattern_colour = 0xFF0000;
    shape_draw(&f.mesh, M, 0x654321, 0x654321, 0, 0, 0, 0, 0, 5);
    EXPECT_FLOAT_EQ(g_pattern_verts[0].pattern, 49.0f);
    EXPECT_FLOAT_EQ(g_pattern_verts[0].scale, 1.2f);
    EXPECT_EQ(g_pattern_verts[0].strength, 255);
}

TEST_F(ShapeTest, FabricChoice) {
    g_settings[SETTING_ART_TEXTURE] = 0;
    OneFace f(0);
    // Seeds whose hash is a multiple of 9 take the rare kinds at full strength.
    int rare = -1, common = -1;
    // Finds the first seed of each sort and stops once it has both. The product wraps modulo 2^32
    // by design of unsigned arithmetic. The formula has to agree with the one behind the drawn
    // choice, or the seeds found here would not select the expected lists.
    for (int s = 1; s < 1000 && (rare < 0 || common < 0); s++) {
        uint32_t h1 = lowbias32(77u + (uint32_t)s * 2654435761u);
        if (h1 % 9 == 0 && rare < 0) rare = s;
        if (h1 % 9 != 0 && common < 0) common = s;
    }
    ASSERT_GT(rare, 0);
    g_draw_seed = rare;
    shape_draw(&f.mesh, M, 0x808080, 0x808080, 0, 0, 0, 0, 0, 5);
    ASSERT_EQ(g_pattern_count, 3);
    EXPECT_EQ(g_pattern_verts[0].strength, 255);
    uint32_t h1 = lowbias32(77u + (uint32_t)rare * 2654435761u);
    // Bits 20 to 23 of the hash pick the accent, giving an index from 0 to 15. It goes through
    // RGB565 before the comparison, as the drawn colour does.
    uint32_t accent = PATTERN_ACCENTS[(h1 >> 20) & 15];
    uint16_t a565 = rgb565_pack((int)(accent >> 16), (int)((accent >> 8) & 255), (int)(accent & 255));
    EXPECT_EQ(g_pattern_verts[0].accent[0], ((a565 >> 11) & 31) * 255 / 31);
    // The small offset keeps a value just under a whole number from dropping to the kind below:
    // 17.98 reads as 18.
    int kind = (int)floorf(g_pattern_verts[0].pattern + 0.05f);
    bool in_rare = false;
    for (int k : FABRIC_RARE_KINDS) in_rare |= k == kind;
    EXPECT_TRUE(in_rare) << kind;

    draw_lists_reset();
    g_draw_seed = common;
    shape_draw(&f.mesh, M, 0x808080, 0x808080, 0, 0, 0, 0, 0, 5);
    // Ordinary seeds vary in strength but stay below the full 255 of the rare ones.
    EXPECT_GE(g_pattern_verts[0].strength, 160);
    EXPECT_LT(g_pattern_verts[0].strength, 230);
    kind = (int)floorf(g_pattern_verts[0].pattern + 0.05f);
    bool in_common = false;
    for (int k : FABRIC_PATTERN_KINDS) in_common |= k == kind;
    EXPECT_TRUE(in_common) << kind;

    // Vehicle glass, tyres and chrome get their own kinds; scale × 1.5.
    struct Row {
        int group;
        int kind;
    };
    const Row rows[] = {{1, 18}, {2, 5}, {6, 17}};
    g_draw_material = MATERIAL_VEHICLE;
    for (const Row &r : rows) {
        draw_lists_reset();
        OneFace g((uint8_t)r.group);
        shape_draw(&g.mesh, M, 0x808080, 0x808080, 0, 0, 0, 0, 0, 5);
        EXPECT_EQ((int)floorf(g_pattern_verts[0].pattern + 0.05f), r.kind);
        float s = g_pattern_verts[0].scale;
        // These are 0.5, 1 and 2 times the vehicle factor of 1.5. Any of them is accepted, so the
        // check does not depend on which one the seed picks.
        EXPECT_TRUE(s == 0.75f || s == 1.5f || s == 3.0f) << s;
    }
    // VK_TXK forces its kind over everything.
    draw_lists_reset();
    // The material is still the vehicle one and the seed still a common one, so the forced kind
    // has to win over both.
    g_shape_state.txk = 46;
    shape_draw(&f.mesh, M, 0x808080, 0x808080, 0, 0, 0, 0, 0, 5);
    EXPECT_EQ((int)floorf(g_pattern_verts[0].pattern + 0.05f), 46);
    EXPECT_EQ(g_pattern_verts[0].strength, 255);
}

TEST_F(ShapeTest, PatternCoordinatesInWorldUnits) {
    g_settings[SETTING_ART_TEXTURE] = 1;
    // Must come before draw, which reads M. Unequal scales on x and y reveal coordinates taken
    // before scaling or with the axes swapped.
    scale_matrix(M, 4, 2, 1);
    draw(g_mesh_box, 0x808080);
    ASSERT_EQ(g_pattern_count, 6);   // the front face, normal along z: coordinates (x, y)
    float lo_u = 1e9f, hi_u = -1e9f, lo_v = 1e9f, hi_v = -1e9f;
    for (int i = 0; i < 6; i++) {
        lo_u = fminf(lo_u, g_pattern_verts[i].u);
        hi_u = fmaxf(hi_u, g_pattern_verts[i].u);
        lo_v = fminf(lo_v, g_pattern_verts[i].v);
        hi_v = fmaxf(hi_v, g_pattern_verts[i].v);
    }
    // Only the spans are compared, so the pattern may start at any offset. The unit box scaled by
    // 4 and 2 must span 4 and 2, which keeps a pattern the same size on large and small parts.
    EXPECT_FLOAT_EQ(hi_u - lo_u, 4.0f);
    EXPECT_FLOAT_EQ(hi_v - lo_v, 2.0f);
}

TEST_F(ShapeTest, Highlights) {
    g_settings[SETTING_ART_TEXTURE] = 1;
    OneFace f(0);
    g_draw_material = MATERIAL_VEHICLE;   // shine 0.9, power 32
    shape_draw(&f.mesh, M, 0x808080, 0x808080, 0, 0, 0, 0, 0, 5);
    EXPECT_EQ(g_pattern_verts[0].shine, 0);   // no sun strength, no highlight
    draw_lists_reset();
    g_sun_strength = 1.0f;
    shape_draw(&f.mesh, M, 0x808080, 0x808080, 0, 0, 0, 0, 0, 5);
    // Sun behind the eye, face toward it: the half vector is nearly the normal.
    EXPECT_GT(g_pattern_verts[0].shine, 150);
}
