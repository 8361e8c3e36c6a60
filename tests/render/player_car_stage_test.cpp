#include "render_fixture.h"

#include "models/vehicle.h"
#include "render/scene_stages.h"

#include <cmath>

namespace {

const float CLEAR[7] = {0.3f, 0.0f, 1.0f, 470.0f, 0.0f, 0.0f, 0.0f};

struct Hit {
    bool found;
    float depth;
    uint8_t rgb[3];
};

bool inside(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
    float d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by);
    float d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy);
    float d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// The nearest triangle of the opaque and pattern lists under a canvas pixel,
// as the depth test would pick it.
Hit pixel_at(float x, float y) {
    Hit h = {false, 2.0f, {0, 0, 0}};
    const DrawList &o = g_lists[LIST_OPAQUE];
    for (int i = 0; i + 2 < o.count; i += 3) {
        const FlatVertex *v = &o.v[i];
        if (!inside(x, y, v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y)) continue;
        float d = (v[0].depth + v[1].depth + v[2].depth) / 3.0f;
        if (d < h.depth) h = {true, d, {v[0].r, v[0].g, v[0].b}};
    }
    for (int i = 0; i + 2 < g_pattern_count; i += 3) {
        const PatternVertex *v = &g_pattern_verts[i];
        if (!inside(x, y, v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y)) continue;
        float d = (v[0].depth + v[1].depth + v[2].depth) / 3.0f;
        if (d < h.depth) h = {true, d, {v[0].base[0], v[0].base[1], v[0].base[2]}};
    }
    return h;
}

class PlayerCarStageTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        memcpy(g_weather_params, CLEAR, sizeof CLEAR);
        g_lightning = 0.0f;
        g_settings[SETTING_SUNSET_LENGTH] = 1;
        g_settings[SETTING_NIGHT_LOOK] = 0;
        g_settings[SETTING_DRAW_DISTANCE] = 1;
        g_settings[SETTING_AUTO_QUALITY] = 0;
        g_settings[SETTING_ART_TEXTURE] = 0;
        g_sky_horizon_base = 0;
        // The garage car at the origin, heading +z, seen from a chase camera.
        g_part_out = g_car_parts;
        g_part_count = 0;
        g_part_cap = CAR_PARTS_MAX;
        GarageCarStyle look = {0, 0, 0, 2, 1};
        garage_car_model_build(&look);
        g_car_part_count = g_part_count;
        g_car_pos[0] = g_car_pos[1] = g_car_pos[2] = 0.0f;
        const float ID[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        memcpy(g_car_rot, ID, sizeof ID);
        g_car_wrecked = 0;
        camera_set(0.0f, 2.2f, -7.0f, 0.0f, -atanf(1.7f / 7.0f), 0.0f);
    }
    void TearDown() override {
        g_car_part_count = 0;
        g_sky_horizon_base = 0;
        g_fog_far = 470.0f;
        RenderTest::TearDown();
    }
    int faces() const { return g_lists[LIST_OPAQUE].count / 3 + g_pattern_count / 3; }
};

}  // namespace

TEST_F(PlayerCarStageTest, CarModes) {
    scene_stage_player_car(SCENE_CAR_HIDDEN);
    EXPECT_EQ(faces(), 0);
    EXPECT_EQ(g_draw_seed, 3);
    scene_stage_player_car(SCENE_CAR_WHOLE);
    int whole = faces();
    EXPECT_GT(whole, 40);
    EXPECT_EQ(g_face_count, whole);
    EXPECT_EQ(g_draw_seed, 3);
    EXPECT_EQ(g_draw_material, MATERIAL_NONE);
    draw_lists_reset();
    g_face_count = 0;
    scene_stage_player_car(SCENE_CAR_HOOD);
    int hood = faces();
    EXPECT_GT(hood, 0);
    EXPECT_LT(hood, whole);
    // A wrecked car is not drawn in either mode.
    draw_lists_reset();
    g_car_wrecked = 1;
    scene_stage_player_car(SCENE_CAR_WHOLE);
    scene_stage_player_car(SCENE_CAR_HOOD);
    EXPECT_EQ(faces(), 0);
}

TEST_F(PlayerCarStageTest, DetailDistance) {
    // The whole car takes the eye distance: at Detail Low its detail parts
    // vanish beyond 77. The hood view always passes distance 0.
    g_settings[SETTING_DETAIL] = 0;
    camera_set(0.0f, 3.0f, -70.0f, 0.0f, 0.0f, 0.0f);
    scene_stage_player_car(SCENE_CAR_WHOLE);
    int near_whole = faces();
    int near_lines = g_lists[LIST_LINES].count;
    draw_lists_reset();
    camera_set(0.0f, 3.0f, -90.0f, 0.0f, 0.0f, 0.0f);
    scene_stage_player_car(SCENE_CAR_WHOLE);
    EXPECT_LT(faces(), near_whole);
    EXPECT_LT(g_lists[LIST_LINES].count, near_lines);
    // A detail part in the hood view is drawn even from far away.
    draw_lists_reset();
    scene_stage_player_car(SCENE_CAR_HOOD);
    int hood = faces();
    ASSERT_GT(hood, 0);
    g_car_parts[15].flags |= PART_DETAIL;   // the interior box
    draw_lists_reset();
    scene_stage_player_car(SCENE_CAR_HOOD);
    EXPECT_EQ(faces(), hood);
    draw_lists_reset();
    scene_stage_player_car(SCENE_CAR_WHOLE);
    int whole_detail = faces();
    g_car_parts[15].flags &= (uint8_t)~PART_DETAIL;
    draw_lists_reset();
    scene_stage_player_car(SCENE_CAR_WHOLE);
    EXPECT_LT(whole_detail, faces());
}

// The frame at noon and at midnight: the car fills the centre of the canvas,
// lit, and its outlines are drawn; its pixels are not the background.
TEST_F(PlayerCarStageTest, CarInTheCentreAtNoonAndAtNight) {
    struct Shot {
        float time_of_day;
        int brightness;
    } shots[2] = {{0.5f, 0}, {0.0f, 0}};
    for (Shot &s : shots) {
        draw_lists_reset();
        g_time_of_day = s.time_of_day;
        scene_build(SCENE_CAR_WHOLE);
        EXPECT_EQ(g_face_total, g_face_count);
        EXPECT_GT(g_face_total, 40);
        EXPECT_GT(g_lists[LIST_LINES].count, 0);
        EXPECT_GT(g_pattern_count, 0);   // the Fabric surface patterns
        uint8_t fog[3] = {(uint8_t)(g_fog_rgb >> 16), (uint8_t)(g_fog_rgb >> 8), (uint8_t)g_fog_rgb};
        int covered = 0, total = 0;
        for (int dy = -8; dy <= 8; dy += 4)
            for (int dx = -20; dx <= 20; dx += 5) {
                Hit h = pixel_at(g_screen_c[0] + (float)dx + 0.5f, g_screen_c[1] + (float)dy + 0.5f);
                total++;
                if (!h.found) continue;
                covered++;
                EXPECT_FALSE(abs(h.rgb[0] - fog[0]) < 6 && abs(h.rgb[1] - fog[1]) < 6 && abs(h.rgb[2] - fog[2]) < 6)
                    << dx << "," << dy;
                s.brightness += h.rgb[0] + h.rgb[1] + h.rgb[2];
            }
        EXPECT_EQ(covered, total) << "time " << s.time_of_day;
    }
    EXPECT_GT(shots[0].brightness, shots[1].brightness);
}
