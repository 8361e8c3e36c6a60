/*
 * Checks how terrain, horizon, roads and streets are drawn, and how bright the lights on the
 * ground are, by the vertices and face counts the calls leave behind. The fixture brings settings,
 * biome, snow, sun and camera to a known state, and a test then changes the globals it needs
 * before it draws. Roads take two steps: scene_roads_collect picks those near the eye with a clip
 * range, and road_draw draws one within g_road_clip. World data is cached, so the tests that move
 * the start to a town clear the caches before they go on.
 */
#include <cmath>
#include <cstring>

#include "models/colours.h"
#include "render/road_draw.h"
#include "render/scene_stages.h"
#include "render/stage_ground.h"
#include "render/terrain_draw.h"
#include "render_fixture.h"
#include "world/biome.h"
#include "world/road_lines.h"
#include "world/terrain_cache.h"
#include "world/world_caches.h"
#include "world/game_time.h"
#include "world/world_update.h"

// The renderer's fixture with the world rows at their defaults, a flat
// light from straight above and a camera high over the origin looking down.
class GroundDrawTest : public RenderTest {
protected:
    int32_t saved_biome_ = -1;
    float saved_snow_ = 0.0f;
    uint8_t saved_start_ = 1;

    // The globals are saved before the ASSERT, because a fatal failure here skips the test body
    // but still runs TearDown, which would otherwise write back the initial values of the members.
    void SetUp() override {
        RenderTest::SetUp();
        saved_biome_ = g_current_biome;
        saved_snow_ = g_snow_cover;
        saved_start_ = g_start_anywhere;
        for (int r = SETTING_HILLS; r <= SETTING_SAUCERS; r++) g_settings[r] = 2;
        g_settings[SETTING_SEED] = 777;
        g_start_anywhere = 1;
        ASSERT_TRUE(terrain_caches_alloc());
        world_caches_clear();
        g_current_biome = BIOME_FARM;
        g_snow_cover = 0.0f;
        g_sun_dir[0] = 0.0f;
        g_sun_dir[1] = 1.0f;
        g_sun_dir[2] = 0.0f;
        look_down(0.0f, 40.0f, 0.0f);
    }
    void TearDown() override {
        g_current_biome = saved_biome_;
        g_snow_cover = saved_snow_;
        g_start_anywhere = saved_start_;
        // Cleared after the globals are put back, so no later test reads world data built under
        // this fixture's settings.
        world_caches_clear();
        RenderTest::TearDown();
    }
    static void look_down(float x, float y, float z) {
        camera_set(x, y, z, 0.0f, -1.5707964f, 0.0f);
    }
    // The colour the first emitted triangle carries.
    static const FlatVertex &first_vertex() { return g_lists[LIST_OPAQUE].v[0]; }
};

TEST_F(GroundDrawTest, TerrainColours) {
    const uint32_t grass = 0x608C46;
    struct Case {
        const char *what;
        float h[3];        // heights of (0, 0), (0, 4) and (4, 4)
        int32_t biome;
        float snow_cover;
        uint32_t want;     // before lighting
    };
    // The rows sit on both sides of the limits: 1.1 is sand but 1.25 is not, and 80 is snow but
    // exactly 78 is not. Lying snow at full cover mixes in three quarters of its colour, not all
    // of it.
    const Case cases[] = {
        {"water at 0.02", {0.0f, 0.02f, 0.01f}, BIOME_FARM, 0.0f, WATER_COLOUR},
        {"low ground is sand", {1.0f, 1.1f, 1.0f}, BIOME_FARM, 0.0f, SAND_COLOUR},
        {"no sand in a city", {1.0f, 1.1f, 1.0f}, BIOME_CITY, 0.0f, grass},
        {"sand up to 1.2", {1.25f, 1.25f, 1.25f}, BIOME_FARM, 0.0f, grass},
        {"snow above 78", {80.0f, 80.0f, 80.0f}, BIOME_FARM, 0.0f, SNOW_COLOUR},
        {"no snow at 78", {78.0f, 78.0f, 78.0f}, BIOME_FARM, 0.0f, grass},
        {"lying snow", {5.0f, 5.0f, 5.0f}, BIOME_FARM, 1.0f, colour_lerp(grass, SNOW_COVER_COLOUR, 0.75f)},
    };
    for (const Case &c : cases) {
        draw_lists_reset();
        g_current_biome = c.biome;
        g_snow_cover = c.snow_cover;
        // The camera rises with the ground to stay 40 above it; left at a height of 40 it would be
        // below the rows at 78 and 80.
        look_down(0.0f, c.h[0] + 40.0f, 0.0f);
        const float p1[3] = {0.0f, c.h[0], 0.0f}, p2[3] = {0.0f, c.h[1], 4.0f}, p3[3] = {4.0f, c.h[2], 4.0f};
        terrain_tri_draw(grass, 0, p1, p2, p3);
        ASSERT_EQ(g_lists[LIST_OPAQUE].count, 3) << c.what;
        // Nearly flat and lit from above: L is 1 (to within the tilt).
        const FlatVertex &v = first_vertex();
        uint16_t p = rgb565_pack((int)((c.want >> 16) & 255), (int)((c.want >> 8) & 255), (int)(c.want & 255));
        // One step of a 5-bit channel is 255 / 31, about 8.2, and one of 6-bit green about 4.
        // Tolerances of 9 and 5 let the slight loss of light cost a single step and no more.
        EXPECT_NEAR(v.r, ((p >> 11) & 31) * 255 / 31, 9) << c.what;
        EXPECT_NEAR(v.g, ((p >> 5) & 63) * 255 / 63, 5) << c.what;
        EXPECT_NEAR(v.b, (p & 31) * 255 / 31, 9) << c.what;
    }
}

TEST_F(GroundDrawTest, SteepSlopesAreRock) {
    const uint32_t grass = 0x608C46;
    // A slope of 1 in 1: n.y = 0.707 < 0.72.
    const float p1[3] = {0.0f, 10.0f, 0.0f}, p2[3] = {0.0f, 10.0f, 4.0f}, p3[3] = {4.0f, 14.0f, 4.0f};
    terrain_tri_draw(grass, 0, p1, p2, p3);
    ASSERT_EQ(g_lists[LIST_OPAQUE].count, 3);
    // With the sun straight up the light depends on n.y alone: 0.58 + 0.42 × 0.7071 is about
    // 0.877. Channels are cut to whole numbers before they are packed to RGB565, and the expected
    // colour has to lose its fractions in the same places.
    float L = 0.58f + 0.42f * 0.70710677f;
    uint32_t c = colour_lerp(grass, ROCK_COLOUR, 0.75f);
    uint32_t lit = 0;
    for (int sh = 16; sh >= 0; sh -= 8) lit |= (uint32_t)(int)((float)((c >> sh) & 255u) * L) << sh;
    expect_rgb565_of(first_vertex(), lit);
    // A gentler slope keeps its colour.
    draw_lists_reset();
    const float q3[3] = {4.0f, 12.0f, 4.0f};
    terrain_tri_draw(grass, 0, p1, p2, q3);
    float n_y = 4.0f / sqrtf(16.0f + 4.0f);
    L = 0.58f + 0.42f * n_y;
    lit = 0;
    for (int sh = 16; sh >= 0; sh -= 8) lit |= (uint32_t)(int)((float)((grass >> sh) & 255u) * L) << sh;
    expect_rgb565_of(first_vertex(), lit);
}

TEST_F(GroundDrawTest, BackFacesAreCulledAndTheCoarseRowSitsBehind) {
    const float p1[3] = {0.0f, 5.0f, 0.0f}, p2[3] = {0.0f, 5.0f, 4.0f}, p3[3] = {4.0f, 5.0f, 4.0f};
    terrain_tri_draw(0x808080, 0, p1, p3, p2);   // wound downward
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
    terrain_tri_draw(0x808080, 0, p1, p2, p3);
    // The second argument picks the row, 1 being the coarse one. It covers the same ground but
    // lies deeper, so the fine terrain wins where the two overlap.
    terrain_tri_draw(0x808080, 1, p1, p2, p3);
    ASSERT_EQ(g_lists[LIST_OPAQUE].count, 6);
    EXPECT_LT(g_lists[LIST_OPAQUE].v[0].depth, g_lists[LIST_OPAQUE].v[3].depth);
    EXPECT_EQ(g_shape_faces, 2);
}

TEST_F(GroundDrawTest, GroundPatternsByArtTexture) {
    g_settings[SETTING_ART_TEXTURE] = 1;   // Realistic
    const float w1[3] = {0.0f, 0.0f, 0.0f}, w2[3] = {0.0f, 0.0f, 4.0f}, w3[3] = {4.0f, 0.0f, 4.0f};
    terrain_tri_draw(0x608C46, 0, w1, w2, w3);
    ASSERT_EQ(g_pattern_count, 3);
    EXPECT_FLOAT_EQ(g_pattern_verts[0].pattern, 31.0f);   // water
    g_settings[SETTING_ART_TEXTURE] = 0;   // Fabric
    const float s1[3] = {0.0f, 1.0f, 0.0f}, s2[3] = {0.0f, 1.0f, 4.0f}, s3[3] = {4.0f, 1.0f, 4.0f};
    terrain_tri_draw(0x608C46, 0, s1, s2, s3);
    EXPECT_FLOAT_EQ(g_pattern_verts[3].pattern, 5.0f);    // sand
    const float g1[3] = {0.0f, 9.0f, 0.0f}, g2[3] = {0.0f, 9.0f, 4.0f}, g3[3] = {4.0f, 9.0f, 4.0f};
    terrain_tri_draw(0x608C46, 0, g1, g2, g3);
    EXPECT_FLOAT_EQ(g_pattern_verts[6].pattern, 7.0f);    // grass outside City and Pine Forest
    EXPECT_FLOAT_EQ(g_pattern_verts[6].scale, 0.25f);
    g_current_biome = BIOME_CITY;
    terrain_tri_draw(0x608C46, 0, g1, g2, g3);
    EXPECT_FLOAT_EQ(g_pattern_verts[9].pattern, 12.0f);
    // The pattern route is off again after the draw; left on, it would send later plain faces to
    // the pattern list too.
    EXPECT_EQ(g_emit_state.use_pattern, 0);
    g_settings[SETTING_ART_TEXTURE] = 2;
}

TEST_F(GroundDrawTest, RingHoleSkipsTheFineRingsCells) {
    g_fog_far = 5000.0f;
    g_fog_near = 1500.0f;
    look_down(12.0f, 2000.0f, 12.0f);   // coarse cell (0, 0), centred
    terrain_ring_draw(1, 4, 0.0f);
    EXPECT_EQ(g_shape_faces, 2 * 8 * 8);
    g_shape_faces = 0;
    // A ring of 4 has 8 × 8 cells of two triangles. A hole of 3 leaves out the cells up to 2 from
    // the middle one, 5 × 5 in all. A hole of 8 / 3 keeps the cells 2 away although they end at
    // 2.5, so the rings overlap and no gap opens between them.
    terrain_ring_draw(1, 4, 3.0f);
    EXPECT_EQ(g_shape_faces, 2 * (8 * 8 - 5 * 5));
    g_shape_faces = 0;
    terrain_ring_draw(1, 4, 8.0f / 3.0f);   // Detail Low: 8 × 8 / 24 cells, a 3 × 3 hole
    EXPECT_EQ(g_shape_faces, 2 * (8 * 8 - 3 * 3));
    g_shape_faces = 0;
    terrain_ring_draw(0, 0, 0.0f);
    EXPECT_EQ(g_shape_faces, 0);
}

TEST_F(GroundDrawTest, RingSizes) {
    const int want[4] = {8, 12, 18, 26};
    for (int d = 0; d < 4; d++) {
        g_settings[SETTING_DETAIL] = d;
        EXPECT_EQ(scene_near_ring_cells(), want[d]);
    }
    struct Case {
        float fog;
        int cells;
    };
    // The rows fit floor(fog / 24) + 2, held between 21 and 62: 480 gives 20 + 2 = 22, 479 still
    // gives 21, and 3000 would give 127.
    const Case cases[] = {{300.0f, 21}, {470.0f, 21}, {479.0f, 21}, {480.0f, 22}, {1200.0f, 52}, {3000.0f, 62}};
    for (const Case &c : cases) {
        g_fog_far = c.fog;
        EXPECT_EQ(scene_far_ring_cells(), c.cells) << c.fog;
    }
}

TEST_F(GroundDrawTest, HorizonRingCloses) {
    // Segment 40 closes the circle at segment 0, so unequal heights would leave a step at the
    // seam.
    EXPECT_EQ(horizon_hill_height(40), horizon_hill_height(0));
    for (int s = 0; s <= 40; s++) {
        EXPECT_GE(horizon_hill_height(s), 60.0f);
        EXPECT_LE(horizon_hill_height(s), 200.0f);
    }
    camera_set(0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    scene_stage_horizon();
    int tris = g_lists[LIST_OPAQUE].count / 3;
    EXPECT_GT(tris, 0);
    EXPECT_LT(tris, 2 * 40);   // the segments behind the eye are skipped
}

static bool has_ref(const RoadRef *r, int n, int32_t type, int32_t index) {
    for (int k = 0; k < n; k++)
        if (r[k].type == type && r[k].index == index) return true;
    return false;
}

TEST_F(GroundDrawTest, RoadsWithinReachOfTheEye) {
    g_fog_far = 470.0f;   // reach 550
    RoadRef refs[ROAD_REFS_MAX];
    const float ez = 300.0f;
    float x0 = road_ns_x(0, ez);
    // Reach is the fog distance plus 80, but at least 520. A fog of 470 gives 550, which falls
    // between the eyes at 560 and 540; a fog of 100 would give only 180.
    int n = scene_roads_collect(refs, ROAD_REFS_MAX, x0 + 560.0f, ez);
    EXPECT_FALSE(has_ref(refs, n, ROAD_NS, 0));
    n = scene_roads_collect(refs, ROAD_REFS_MAX, x0 + 540.0f, ez);
    EXPECT_TRUE(has_ref(refs, n, ROAD_NS, 0));
    g_fog_far = 100.0f;   // reach 520 at the least
    n = scene_roads_collect(refs, ROAD_REFS_MAX, x0 + 515.0f, ez);
    EXPECT_TRUE(has_ref(refs, n, ROAD_NS, 0));
    for (int k = 0; k < n; k++) {
        if (refs[k].type != ROAD_NS && refs[k].type != ROAD_EW) continue;
        EXPECT_EQ(refs[k].clip[0], -1e9f);
        EXPECT_EQ(refs[k].clip[1], 1e9f);
    }
}

TEST_F(GroundDrawTest, StreetsOfATownWithinReach) {
    g_start_anywhere = 0;   // the origin is a town, box ±462 at Area Size 1100
    world_caches_clear();
    g_fog_far = 900.0f;     // reach 980, streets within 700
    RoadRef refs[ROAD_REFS_MAX];
    int n = scene_roads_collect(refs, ROAD_REFS_MAX, 1000.0f, 0.0f);
    const float box = 0.42f * 1100.0f;
    int ns = 0, ew = 0;
    for (int k = 0; k < n; k++) {
        const RoadRef &r = refs[k];
        // A clip range that starts at −box marks a street of the town at the origin; the list may
        // hold streets of other towns too.
        if (r.type == STREET_NS && r.clip[0] == -box) {
            // Only the part of the box within 700 of the eye: x from 300.
            EXPECT_GE((float)r.index * STREET_NS_SPACING, 300.0f);
            EXPECT_LE((float)r.index * STREET_NS_SPACING, box);
            EXPECT_EQ(r.clip[1], box);
            ns++;
        }
        if (r.type == STREET_EW && r.clip[0] == -box) {
            EXPECT_EQ(r.clip[1], box);
            ew++;
        }
        if (r.type == STREET_NS) {
            EXPECT_NE(r.index % 7, 0);
        }
        if (r.type == STREET_EW) {
            EXPECT_NE(r.index % 5, 0);
        }
    }
    // Street 1 at 219.4 falls short of the 300 limit and street 3 at 658.3 is past the box, so one
    // is left.
    EXPECT_EQ(ns, 1);   // street 2 at 438.9
    EXPECT_EQ(ew, 4);   // streets −2, −1, 1, 2
}

TEST_F(GroundDrawTest, SampleStepsStayOnTheirMultiples) {
    struct Case {
        float dist, detail, step;
    };
    // The limits 100, 220 and 500 scale with detail, and a distance right on a limit takes the
    // coarser step. At 0.7 the first two become 70 and 154; at 2.2 the first becomes 220, so 300
    // still gets 16.
    const Case cases[] = {{0.0f, 1.0f, 8.0f},   {99.0f, 1.0f, 8.0f},   {100.0f, 1.0f, 16.0f}, {219.0f, 1.0f, 16.0f},
                          {220.0f, 1.0f, 32.0f}, {499.0f, 1.0f, 32.0f}, {500.0f, 1.0f, 64.0f}, {69.0f, 0.7f, 8.0f},
                          {70.0f, 0.7f, 16.0f},  {154.0f, 0.7f, 32.0f}, {300.0f, 2.2f, 16.0f}};
    for (const Case &c : cases) EXPECT_EQ(road_sample_step(c.dist, c.detail), c.step) << c.dist;
    // Far samples do not move as the camera creeps along.
    for (float tc : {0.0f, 3.0f, 7.5f, 40.0f}) {
        float t = floorf((tc - 530.0f) / 64.0f) * 64.0f;
        while (t < tc + 530.0f) {
            float next = road_next_sample(t, tc, 1.0f);
            EXPECT_GT(next, t);
            // The step that fixes the multiple is taken where a trial step from t lands, not at t
            // itself. With tc = 0, t starts at −576 and the trial step of 64 lands on −512, still
            // beyond 500, so the next sample must be a multiple of 64. A negative multiple leaves
            // −0, which compares equal to 0.
            float s2 = road_sample_step(fabsf(t + road_sample_step(fabsf(t - tc), 1.0f) - tc), 1.0f);
            EXPECT_EQ(fmodf(next, s2), 0.0f) << tc << " " << t;
            if (fabsf(next - tc) > 520.0f) {
                EXPECT_EQ(fmodf(next, 64.0f), 0.0f);
            }
            t = next;
        }
    }
}

TEST_F(GroundDrawTest, RoadLookValues) {
    EXPECT_EQ(road_asphalt_colour(0.0f), 0x424448u);   // (66, 68, 72)
    EXPECT_EQ(road_asphalt_colour(1.0f), 0x2C303Au);   // (44, 48, 58) in heavy rain
    // Rain above 1 is held at the colour for 1.
    EXPECT_EQ(road_asphalt_colour(3.0f), 0x2C303Au);
    EXPECT_NEAR(road_marking_reach(0.7f), 91.0f, 1e-4f);
    EXPECT_NEAR(road_edge_line_reach(0.7f, false), 63.0f, 1e-4f);
    EXPECT_NEAR(road_edge_line_reach(1.0f, true), 130.0f, 1e-4f);
}

TEST_F(GroundDrawTest, RoadRibbonUnderTheCamera) {
    float x = road_ns_x(0, 0.0f);
    camera_set(x, 12.0f, 0.0f, 0.0f, -0.2f, 0.0f);
    road_draw(ROAD_NS, 0);
    EXPECT_GT(g_lists[LIST_OPAQUE].count, 30);
    int with_markings = g_lists[LIST_OPAQUE].count;
    // Markings stop at the marking reach; far away only the asphalt remains.
    draw_lists_reset();
    g_settings[SETTING_DETAIL] = 0;
    road_draw(ROAD_NS, 0);
    EXPECT_LT(g_lists[LIST_OPAQUE].count, with_markings);
}

// Far out a float step of 8 or a dash index step of 1 vanishes in the
// coordinate; the ribbon must still end, whatever the camera's position.
TEST_F(GroundDrawTest, FarRibbonsEnd) {
    // From 134217728 up, neighbouring floats are 16 apart, so adding 8 rounds back to the same
    // number and a loop that steps by 8 would stand still. The values cover both signs and end
    // close to the largest float.
    const float far[] = {134217728.0f, 1.35e8f, 2.0e8f, -2.0e8f, 5.0e8f, 1.0e9f, 3.0e38f};
    for (float t : far) {
        draw_lists_reset();
        camera_set(road_ns_x(0, t), 12.0f, t, 0.0f, -0.2f, 0.0f);
        road_draw(ROAD_NS, 0);
        EXPECT_LT(g_lists[LIST_OPAQUE].count, 200000) << t;
        draw_lists_reset();
        camera_set(t, 12.0f, road_ew_z(0, t), 1.5707964f, -0.2f, 0.0f);
        road_draw(ROAD_EW, 0);
        EXPECT_LT(g_lists[LIST_OPAQUE].count, 200000) << t;
    }
}

TEST_F(GroundDrawTest, StreetEndsAtTheTownEdge) {
    g_start_anywhere = 0;
    world_caches_clear();
    const float box = 0.42f * 1100.0f;
    // Street 1 runs along z at x = 219.4; look at the town's north edge.
    camera_set(219.42857f, 30.0f, box, 0.0f, -1.2f, 0.0f);
    // road_draw takes its limits from this global, so they are set before the call. They go back
    // to ±1e9 at the end, or roads drawn later would be cut off at this town's edge.
    g_road_clip[0] = -box;
    g_road_clip[1] = box;
    road_draw(STREET_NS, 1);
    int inside = g_lists[LIST_OPAQUE].count;
    EXPECT_GT(inside, 0);
    // Beyond the box nothing is drawn.
    draw_lists_reset();
    camera_set(219.42857f, 30.0f, box + 300.0f, 0.0f, -1.2f, 0.0f);
    road_draw(STREET_NS, 1);
    EXPECT_EQ(g_lists[LIST_OPAQUE].count, 0);
    g_road_clip[0] = -1e9f;
    g_road_clip[1] = 1e9f;
}

TEST_F(GroundDrawTest, GroundLightLevels) {
    int lv[3];
    g_darkness = 0.5f;
    g_night = 0.0f;
    lamp_spot_levels(0, lv);
    EXPECT_EQ(lv[0], 4);
    EXPECT_EQ(lv[1], 5);
    EXPECT_EQ(lv[2], 1);
    headlight_levels(lv);
    EXPECT_EQ(lv[0], 2);
    EXPECT_EQ(lv[1], 4);
    EXPECT_EQ(lv[2], 2);
    // Night changes the mix and not only the strength: the middle level leads at 5 when g_night is
    // 0, yet falls to 2 at 0.9 while the other two rise.
    g_darkness = 1.0f;
    g_night = 0.9f;
    lamp_spot_levels(0, lv);
    EXPECT_EQ(lv[0], 7);
    EXPECT_EQ(lv[1], 2);
    EXPECT_EQ(lv[2], 6);
    lamp_spot_levels(1, lv);
    EXPECT_EQ(lv[0], 1);
    EXPECT_EQ(lv[1], 9);
    EXPECT_EQ(lv[2], 7);
    g_darkness = 0.0f;
    g_night = 0.0f;
}

TEST_F(GroundDrawTest, NeonGridColourOnlyOnNeonGridNights) {
    camera_set(0.0f, 20.0f, 0.0f, 0.0f, -0.3f, 0.0f);
    g_settings[SETTING_NIGHT_LOOK] = 2;
    g_night = 0.3f;
    scene_stage_terrain();
    EXPECT_EQ(g_grid_color, 0);   // reset after the stage either way
    // Shows that the stage did draw, since one that returned at once would also leave g_grid_color
    // at 0.
    EXPECT_GT(g_shape_faces, 0);
}
