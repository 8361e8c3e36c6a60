#include <cmath>
#include <cstring>

#include "game/game_state.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "ui/draw2d.h"
#include "ui/list.h"
#include "ui/map_page.h"
#include "ui/text.h"
#include "world/biome.h"
#include "world/game_time.h"
#include "world/road_lines.h"
#include "world/store_sites.h"
#include "world/world_test_env.h"

// A 320-wide canvas over the seed-777 world, the car on road 0.
class MapPageTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas_images_alloc();
        fonts_pick();
        saved_w_ = g_canvas_w;
        g_canvas_w = 320;
        g_settings[SETTING_NEON_TEXT] = 0;
        for (int i = 0; i < CANVAS_W_MAX * CANVAS_H; i++) g_overlay[i] = OVERLAY_CLEAR;
        draw_lists_reset();
        memcpy(saved_car_, g_car_pos, sizeof saved_car_);
        saved_heading_ = g_car_yaw[0];
        saved_scale_ = g_map_scale;
        saved_row_ = g_map_row;
        saved_time_ = g_game_time;
        g_game_time = 0.0f;
        g_chest_active = 0;
        g_map_scale = 8.0f;
        g_car_pos[0] = road_ns_x(0, 0.0f);
        g_car_pos[1] = 0.0f;
        g_car_pos[2] = 0.0f;
        g_car_yaw[0] = 0.0f;
    }
    void TearDown() override {
        g_canvas_w = saved_w_;
        memcpy(g_car_pos, saved_car_, sizeof saved_car_);
        g_car_yaw[0] = saved_heading_;
        g_map_scale = saved_scale_;
        g_map_row = saved_row_;
        g_game_time = saved_time_;
        g_chest_active = 0;
        g_map_store_count = 0;
        draw_lists_reset();
        WorldTest::TearDown();
    }
    uint16_t px(int x, int y) const { return g_overlay[y * g_canvas_w + x]; }
    int count_of(uint16_t c) const {
        int n = 0;
        for (int i = 0; i < g_canvas_w * CANVAS_H; i++) n += g_overlay[i] == c;
        return n;
    }
    // A finished image of one plain colour centred on the origin, with no
    // stores: what is drawn over it shows alone.
    void plain_image(uint16_t c) {
        g_map_center[0] = 0.0f;
        g_map_center[1] = 0.0f;
        for (int i = 0; i < CANVAS_W_MAX * CANVAS_H; i++) g_map_img[i] = c;
        g_map_row = 240;
        g_map_store_count = 0;
        // The car far off the map keeps its arrow out of the way.
        g_car_pos[0] = 1e5f;
        g_car_pos[2] = 1e5f;
    }

private:
    int32_t saved_w_ = 320;
    float saved_car_[3] = {};
    float saved_heading_ = 0.0f;
    float saved_scale_ = 8.0f;
    int32_t saved_row_ = 0;
    float saved_time_ = 0.0f;
};

TEST_F(MapPageTest, RefreshCentresOnTheCarAndGathersStoresWithinTheScaledRadius) {
    struct Case {
        float scale;
        float radius;
    };
    // W/2 = 160: 8 × 160 × 1.3 = 1664; at 64 the radius is capped at 9000.
    for (const Case &c : {Case{8.0f, 1664.0f}, Case{2.0f, 416.0f}, Case{64.0f, 9000.0f}}) {
        g_map_scale = c.scale;
        g_map_row = 240;
        map_stores_refresh();
        EXPECT_EQ(g_map_row, 0);
        EXPECT_EQ(g_map_center[0], g_car_pos[0]);
        EXPECT_EQ(g_map_center[1], g_car_pos[2]);
        static StoreSite expected[MAP_STORES_MAX];
        const int32_t n = store_sites_near(expected, MAP_STORES_MAX, g_car_pos[0], g_car_pos[2], c.radius);
        EXPECT_EQ(g_map_store_count, n) << c.scale;
        EXPECT_LE(g_map_store_count, MAP_STORES_MAX);
        for (int i = 0; i < g_map_store_count; i++)
            EXPECT_LE(hypotf(g_map_stores[i].x - g_car_pos[0], g_map_stores[i].z - g_car_pos[2]), c.radius + 0.01f);
    }
    g_map_scale = 64.0f;
    map_stores_refresh();
    EXPECT_GT(g_map_store_count, 0) << "stores within 9000 of the start";
}

TEST_F(MapPageTest, ImageGrowsTwentyRowsAFrameInTwoByTwoBlocks) {
    map_stores_refresh();
    for (int frame = 1; frame <= 12; frame++) {
        map_page_draw();
        EXPECT_EQ(g_map_row, 20 * frame);
    }
    map_page_draw();
    EXPECT_EQ(g_map_row, 240);
    const int w = g_canvas_w;
    for (int r = 0; r < 240; r += 2)
        for (int c = 0; c < w; c += 2) {
            const uint16_t v = g_map_img[r * w + c];
            ASSERT_EQ(g_map_img[r * w + c + 1], v);
            ASSERT_EQ(g_map_img[(r + 1) * w + c], v);
            ASSERT_EQ(g_map_img[(r + 1) * w + c + 1], v);
        }
    // Each block is the colour of the ground at its top-left corner.
    for (int r : {0, 58, 120, 238})
        for (int c : {0, 100, 160, 318}) {
            const float x = g_map_center[0] + (float)(c - w / 2) * g_map_scale;
            const float z = g_map_center[1] - (float)(r - 120) * g_map_scale;
            EXPECT_EQ(g_map_img[r * w + c], rgb565_of(map_terrain_colour(x, z))) << r << " " << c;
        }
    EXPECT_EQ(count_of(MAP_UNPAINTED), 0) << "the whole map is painted";
}

TEST_F(MapPageTest, FirstFrameShowsTheUnpaintedRestBelowTheTopRows) {
    map_stores_refresh();
    map_page_draw();
    ASSERT_EQ(g_map_row, 20);
    const int w = g_canvas_w;
    int flat = 0, below = 0;
    for (int y = 20; y < 240; y++)
        for (int x = 0; x < w; x++) {
            below++;
            flat += px(x, y) == MAP_UNPAINTED;
        }
    EXPECT_GT(flat, below * 9 / 10);
    EXPECT_EQ(px(w - 1, 200), MAP_UNPAINTED);
    // The top rows are the image, apart from what is drawn over it.
    int same = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < w; x++) same += px(x, y) == g_map_img[y * w + x];
    EXPECT_GT(same, 20 * w * 8 / 10);
    // The roads are drawn over the flat part already: road 0 runs through
    // the centre column.
    bool road = false;
    for (int x = 150; x < 170; x++) road = road || px(x, 180) == MAP_ROAD;
    EXPECT_TRUE(road);
}

TEST_F(MapPageTest, RoadsAreDoubleLinesAlongTheRoadCentres) {
    plain_image(0x1234);
    g_map_center[0] = road_ns_x(0, 0.0f);
    map_page_draw();
    const int w = g_canvas_w;
    // North-south road 0 at the image centre row: two neighbouring columns.
    const float ns = (road_ns_x(0, 0.0f) - g_map_center[0]) / 8.0f + (float)(w / 2);
    const int c = (int)(ns + 0.5f);
    EXPECT_TRUE(px(c, 120) == MAP_ROAD || px(c - 1, 120) == MAP_ROAD);
    EXPECT_TRUE(px(c + 1, 120) == MAP_ROAD || px(c + 2, 120) == MAP_ROAD);
    // East-west road 0 crosses column 40 at its centre z there.
    const float xw = g_map_center[0] + (float)(40 - w / 2) * 8.0f;
    const float py = 120.0f - road_ew_z(0, xw) / 8.0f;
    bool found = false;
    for (int y = (int)py - 1; y <= (int)py + 2; y++) found = found || px(40, y) == MAP_ROAD;
    EXPECT_TRUE(found);
    // Town streets are not drawn: a street line through the town at the
    // origin leaves most columns of its row untouched.
    EXPECT_LT(count_of(MAP_ROAD), w * 20);
}

TEST_F(MapPageTest, WaterShowsDryWhereARoadCrossesIt) {
    set_row(SETTING_AREA_SIZE, 4);
    // Open sea of the seed-777 world at the largest areas.
    const float sea_x = 9700.0f, sea_z = -5900.0f;
    const uint32_t sea = map_terrain_colour(sea_x, sea_z);
    EXPECT_TRUE(sea == MAP_DEEP_WATER || sea == MAP_SHALLOW_WATER);
    // Follow an east-west road into that sea: on its centre line the map
    // shows land wherever 30 units off it shows water.
    int crossings = 0;
    for (float x = sea_x - 3000.0f; x <= sea_x + 3000.0f; x += 20.0f) {
        const float z = road_ew_z(-6, x);
        const uint32_t off = map_terrain_colour(x, z + 30.0f);
        if (off != MAP_DEEP_WATER && off != MAP_SHALLOW_WATER) continue;
        const uint32_t on = map_terrain_colour(x, z);
        if (on == MAP_DEEP_WATER || on == MAP_SHALLOW_WATER) continue;
        crossings++;
    }
    EXPECT_GT(crossings, 0);
}

TEST_F(MapPageTest, MountainRidgesBlendTowardRock) {
    int rocky = 0;
    for (int j = 0; j < 120 && rocky < 5; j++)
        for (int i = 0; i < 120 && rocky < 5; i++) {
            const float x = 50.0f + (float)i * 97.0f, z = 50.0f + (float)j * 89.0f;
            BiomeSample s;
            biome_sample(&s, x, z);
            if (s.ridge <= 20.0f || s.dominant != BIOME_MOUNTAIN) continue;
            const uint32_t c = map_terrain_colour(x, z);
            if (c == MAP_DEEP_WATER || c == MAP_SHALLOW_WATER) continue;
            rocky++;
            // Every channel lies between the Mountain colour and rock.
            const uint32_t m = MAP_BIOME_COLOURS[BIOME_MOUNTAIN];
            for (int shift : {16, 8, 0}) {
                const int v = (int)((c >> shift) & 255), a = (int)((m >> shift) & 255),
                          b = (int)((MAP_ROCK >> shift) & 255);
                EXPECT_GE(v, a < b ? a : b);
                EXPECT_LE(v, a < b ? b : a);
            }
        }
    EXPECT_EQ(rocky, 5);
}

TEST_F(MapPageTest, StoresDrawOnlyFromThreePixelsInside) {
    struct Case {
        float px, py;
        bool drawn;
    };
    const Case cases[] = {
        {3.0f, 120.0f, true},   {2.9f, 120.0f, false},  {316.0f, 120.0f, true},
        {316.1f, 120.0f, false}, {200.0f, 3.0f, true},  {200.0f, 2.9f, false},
        {200.0f, 236.0f, true}, {200.0f, 236.1f, false},
    };
    for (const Case &c : cases) {
        plain_image(0x1234);
        g_map_stores[0] = StoreSite{};
        g_map_stores[0].x = (c.px - 160.0f) * 8.0f;
        g_map_stores[0].z = (120.0f - c.py) * 8.0f;
        g_map_stores[0].zone = 3;
        g_map_stores[0].valid = 1;
        g_map_store_count = 1;
        for (int i = 0; i < CANVAS_W_MAX * CANVAS_H; i++) g_overlay[i] = OVERLAY_CLEAR;
        map_page_draw();
        SCOPED_TRACE(c.px);
        SCOPED_TRACE(c.py);
        const uint16_t zone = zone_colour565(3);
        EXPECT_EQ(count_of(zone) > 0, c.drawn);
        if (!c.drawn) continue;
        const int X = (int)c.px, Y = (int)c.py;
        // The outline's lower corners; the roof covers the middle of its top row.
        EXPECT_EQ(px(X - 3, Y + 3), MAP_STORE_OUTLINE);
        EXPECT_EQ(px(X + 3, Y + 3), MAP_STORE_OUTLINE);
        EXPECT_EQ(px(X + 3, Y - 1), MAP_STORE_OUTLINE);
        EXPECT_EQ(px(X - 2, Y), zone);
        EXPECT_EQ(px(X + 2, Y + 2), zone);
        EXPECT_EQ(px(X, Y - 2), zone) << "the roof";
        EXPECT_NE(px(X, Y + 4), MAP_STORE_OUTLINE);
    }
}

TEST_F(MapPageTest, ChestStarRingAndSquareInsideTheMargin) {
    plain_image(0x1234);
    g_chest_active = 1;
    g_chest_pos[0] = (100.5f - 160.0f) * 8.0f;   // px 100.5
    g_chest_pos[2] = 0.0f;                       // py 120
    g_game_time = 0.0f;                          // r = 7, ring angle 0
    map_page_draw();
    for (int y = 118; y <= 122; y++)
        for (int x = 98; x <= 102; x++) EXPECT_EQ(px(x, y), MAP_CHEST_STAR) << x << " " << y;
    // The top point of the star reaches 7 above the centre.
    EXPECT_EQ(px(100, 114), MAP_CHEST_STAR);
    // Ring dots at radius 11: right, below, left and above.
    EXPECT_EQ(px(111, 120), MAP_CHEST_RING);
    EXPECT_EQ(px(100, 131), MAP_CHEST_RING);
    EXPECT_EQ(px(89, 120), MAP_CHEST_RING);
    EXPECT_EQ(px(100, 109), MAP_CHEST_RING);
    EXPECT_EQ(count_of(MAP_CHEST_RING), 16);
}

TEST_F(MapPageTest, ChestOnTheMarginIsNotDrawnAtAll) {
    struct Case {
        float px, py;
    };
    for (const Case &c : {Case{6.0f, 120.0f}, Case{313.0f, 120.0f}, Case{100.0f, 6.0f}, Case{100.0f, 233.0f}}) {
        plain_image(0x1234);
        g_chest_active = 1;
        g_chest_pos[0] = (c.px - 160.0f) * 8.0f;
        g_chest_pos[2] = (120.0f - c.py) * 8.0f;
        map_page_draw();
        EXPECT_EQ(count_of(MAP_CHEST_STAR), 0) << c.px << " " << c.py;
        EXPECT_EQ(count_of(MAP_CHEST_RING), 0) << c.px << " " << c.py;
    }
    plain_image(0x1234);
    g_chest_active = 1;
    g_chest_pos[0] = (6.5f - 160.0f) * 8.0f;
    g_chest_pos[2] = 0.0f;
    map_page_draw();
    EXPECT_GT(count_of(MAP_CHEST_STAR), 0) << "just inside";
}

TEST_F(MapPageTest, DrawsOnlyTheCarArrowAndTheTexts) {
    map_stores_refresh();
    g_car_yaw[0] = 1.0f;
    map_page_draw();
    for (int l = 0; l < LIST_COUNT; l++) EXPECT_EQ(g_lists[l].count, l == LIST_OVERLAY_MARKS ? 15 : 0) << l;
    // The arrow's tip: 6.25 from the car's pixel along the heading.
    const FlatVertex &tip = g_lists[LIST_OVERLAY_MARKS].v[6];
    EXPECT_FLOAT_EQ(tip.x, 160.0f + 6.25f * sinf(1.0f));
    EXPECT_FLOAT_EQ(tip.y, 120.0f - 6.25f * cosf(1.0f));
    // "Map" in the top left, the hint at the bottom.
    int white_top = 0, white_bottom = 0;
    for (int y = 3; y < 15; y++)
        for (int x = 4; x < 24; x++) white_top += px(x, y) == UI_WHITE;
    for (int y = 226; y < 238; y++)
        for (int x = 4; x < 140; x++) white_bottom += px(x, y) == UI_WHITE;
    EXPECT_GT(white_top, 10);
    EXPECT_GT(white_bottom, 40);
}
