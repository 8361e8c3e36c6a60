/*
 * Runs frame_update one frame at a time with chosen pages, keys and world flags, then checks what
 * moved, which neighbour steps were called and where the camera ended up. The fixture puts the car
 * on a road with a known velocity, and its frame() wipes the draw lists, the overlay and two
 * markers before each step. Scene and camera counts add up over the frames of a test, and so do
 * the recorded calls in g_calls, so tests that compare several pages reset the calls in between.
 * Car, page, key and camera state are globals shared with the code under test.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/recorded/game_fixture.h"
#include "game/game_frame.h"
#include "models/model.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame.h"
#include "render/mesh.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "ui/text.h"

namespace {

// A camera x that frame() writes before the step. Any other value afterwards counts as the step
// having set the camera.
constexpr float NO_CAMERA = -12345.0f;

struct Frame : GameTest {
    // Storage behind g_traffic, which points straight into it from SetUp to TearDown, so the
    // vector must not be resized in between.
    std::vector<TrafficCar> traffic;
    // The global count before the test, put back in TearDown because one test overwrites it.
    uint16_t kept_bird_count = 0;
    int scenes = 0;    // frames that built a scene
    int cameras = 0;   // frames that set the camera
    float start[3] = {};   // on the road near (5, -7)

    // The scene, the pages and the HUD draw into a real canvas with the UI
    // fonts, as the main loop prepares it.
    void SetUp() override {
        GameTest::SetUp();
        meshes_build();
        canvas_images_alloc();
        canvas_set_projection(640, 480);
        fonts_pick();
        traffic.assign(TRAFFIC_SLOTS, TrafficCar{});
        // Slot 2 is active and has a velocity along z, so a step that moved traffic would show in
        // the byte comparison of the pause test.
        traffic[2].active = 1;
        traffic[2].pos[0] = 30.0f;
        traffic[2].vel[2] = 12.0f;
        g_traffic = traffic.data();
        kept_bird_count = g_model_variant_count[BIRD];
        car_place_on_road(5.0f, -7.0f, 0.0f);
        // The placing moves the car onto the road, so the resulting position is read back instead
        // of being taken as (5, -7).
        start[0] = g_car_pos[0];
        start[1] = g_car_pos[1];
        start[2] = g_car_pos[2];
        car_rot_from_angles(g_car_rot);
        // Speed 10 along the heading, since (sin h, cos h) is forward. A frame that drives the car
        // therefore changes its position even with no key held.
        const float h = g_car_yaw[0];
        g_car_vel[0] = 10.0f * sinf(h);
        g_car_vel[2] = 10.0f * cosf(h);
    }
    void TearDown() override {
        g_model_variant_count[BIRD] = kept_bird_count;
        // The vector dies with the fixture, so the global must not keep pointing into it.
        g_traffic = nullptr;
        draw_lists_reset();
        GameTest::TearDown();
    }
    // Runs one step from a blank state and adds what it did to the counters. Both markers have to
    // be reset before frame_update and read after it.
    void frame(float dt) {
        draw_lists_reset();
        g_sky_dirty = 0;
        for (int i = 0; i < g_canvas_w * CANVAS_H; i++) g_overlay[i] = OVERLAY_CLEAR;
        g_cam_pos[0] = NO_CAMERA;
        frame_update(dt);
        // Added as a number, so one count per scene relies on the step leaving the flag at 0 or 1.
        scenes += g_sky_dirty;
        cameras += g_cam_pos[0] != NO_CAMERA;
    }
    // Horizontal distance only. Height is left out, so the result compares directly with the orbit
    // radii in the tests.
    float camera_distance() const {
        const float dx = g_cam_pos[0] - g_car_pos[0], dz = g_cam_pos[2] - g_car_pos[2];
        return sqrtf(dx * dx + dz * dz);
    }
    int list_vertices() const {
        int n = 0;
        for (const DrawList &l : g_lists) n += l.count;
        return n;
    }
};

}  // namespace

TEST_F(Frame, PauseFreezesTheCarTheClockAndTheTraffic) {
    g_page = PAGE_PAUSE;
    const TrafficCar before = traffic[2];
    frame(0.05f);
    // Exact equality is meant: at speed 10 a driven frame of 0.05 would carry the car about 0.5.
    EXPECT_EQ(g_car_pos[0], start[0]);
    EXPECT_EQ(g_car_pos[2], start[2]);
    EXPECT_EQ(g_calls.world_update, 0);
    EXPECT_EQ(g_calls.day_clock, 0);
    EXPECT_EQ(memcmp(&before, &traffic[2], sizeof before), 0);
    // The weather blend still runs, and the scene is still drawn.
    EXPECT_EQ(g_calls.weather, 1);
    EXPECT_FALSE(g_calls.weather_world_runs);
    EXPECT_EQ(g_calls.chunks_ensure, 1);
    EXPECT_EQ(scenes, 1);
    EXPECT_EQ(cameras, 1);
}

TEST_F(Frame, SettingsPagesRunTheWorldOnlyFromTheGarage) {
    // Both pages are tried with both return pages, so g_return_page alone decides between a
    // running and a frozen world.
    for (int32_t page : {PAGE_GRAPHICS, PAGE_CONTROLS}) {
        calls_reset();
        // Starts the smoothing state afresh, so the check below shows that the garage view did not
        // set it.
        g_cam_smooth = CameraSmooth{};
        g_page = page;
        g_return_page = PAGE_GARAGE;
        frame(0.05f);
        EXPECT_EQ(g_calls.world_update, 1) << "page " << page;
        EXPECT_EQ(g_calls.day_clock, 1);
        EXPECT_TRUE(g_calls.weather_world_runs);
        EXPECT_NEAR(camera_distance(), 7.2f, 1e-3f);   // the menu orbit
        EXPECT_FALSE(g_cam_smooth.valid);

        calls_reset();
        g_return_page = PAGE_PAUSE;
        frame(0.05f);
        EXPECT_EQ(g_calls.world_update, 0) << "page " << page;
        EXPECT_EQ(g_calls.day_clock, 0);
        EXPECT_FALSE(g_calls.weather_world_runs);
    }
}

TEST_F(Frame, WhereTheWorldRuns) {
    // The graphics and controls pages are in neither list, because for them the answer depends on
    // the return page.
    const int32_t running[] = {PAGE_GARAGE, PAGE_CAR, PAGE_DRIVING};
    const int32_t frozen[] = {PAGE_PAUSE,  PAGE_MAP,   PAGE_HOW_TO_PLAY, PAGE_FOUND_LIST, PAGE_FREE_SHOP,
                              PAGE_WORLD,  PAGE_SKY,   PAGE_STORE,       PAGE_COLLECTION, PAGE_TEXT_ENTRY,
                              PAGE_WORLD_LIST};
    for (int32_t page : running) {
        calls_reset();
        g_page = page;
        frame(0.016f);
        EXPECT_EQ(g_calls.world_update, 1) << "page " << page;
        EXPECT_EQ(g_calls.day_clock, 1) << "page " << page;
    }
    for (int32_t page : frozen) {
        calls_reset();
        g_page = page;
        frame(0.016f);
        EXPECT_EQ(g_calls.world_update, 0) << "page " << page;
        EXPECT_EQ(g_calls.day_clock, 0) << "page " << page;
        EXPECT_EQ(g_calls.weather, 1) << "page " << page;
        EXPECT_EQ(g_calls.chunks_ensure, 1) << "page " << page;
    }
}

TEST_F(Frame, MapPageBuildsNoScene) {
    g_page = PAGE_MAP;
    frame(0.05f);
    EXPECT_EQ(scenes, 0);
    EXPECT_EQ(cameras, 0);
    // frame() empties the lists first, so zero vertices means that this frame added none.
    EXPECT_EQ(list_vertices(), 0);
    EXPECT_EQ(g_calls.map_page, 1);
    EXPECT_EQ(g_calls.chunks_ensure, 1);
    // The pause page beside it does build one.
    g_page = PAGE_PAUSE;
    frame(0.05f);
    EXPECT_EQ(scenes, 1);
    EXPECT_GT(list_vertices(), 0);
}

TEST_F(Frame, StoreOpenedByTheWorldStopsTheClockForThatFrame) {
    g_page = PAGE_DRIVING;
    // The recorded world_update switches g_page in the middle of the frame. The world step has
    // then already counted 1, while the day clock must go by the new page and stay at 0.
    g_calls.world_update_page = PAGE_STORE;
    frame(0.05f);
    EXPECT_EQ(g_calls.world_update, 1);
    EXPECT_EQ(g_calls.day_clock, 0);
    EXPECT_EQ(g_page, PAGE_STORE);
    EXPECT_EQ(scenes, 1);
}

TEST_F(Frame, DrivingFrameMovesTheCarAndRebuildsItsRotation) {
    g_page = PAGE_DRIVING;
    // Starts from rest, so the final speed comes from the throttle and not from the velocity given
    // in SetUp.
    g_car_vel[0] = g_car_vel[2] = 0.0f;
    const float h0 = g_car_yaw[0];
    keys[26] = 1;   // W
    keys[79] = 1;   // Right
    // Twenty steps of 0.05 make one second, and each one must also call the chest, saucer and
    // rocket steps once.
    for (int i = 0; i < 20; i++) frame(0.05f);
    EXPECT_GT(g_car_speed, 3.0f);
    EXPECT_GT(g_car_yaw[0], h0);   // steering right turns the heading up
    float m[9];
    // Rebuilt from the final angles and compared exactly, so the frame must compute the matrix
    // after its last change to them.
    car_rot_from_angles(m);
    for (int i = 0; i < 9; i++) EXPECT_EQ(g_car_rot[i], m[i]);
    EXPECT_EQ(g_calls.chest_step, 20);
    EXPECT_EQ(g_calls.saucer_step, 20);
    EXPECT_EQ(g_calls.rocket_step, 20);
    EXPECT_TRUE(g_cam_smooth.valid);   // the follow camera
}

TEST_F(Frame, HandbrakeTag) {
    g_page = PAGE_DRIVING;
    frame(0.016f);
    EXPECT_EQ(g_handbrake_tag, 0);
    // Key 225 is the handbrake. It stays down through the next two frames, so flying alone
    // accounts for the tag dropping back to 0.
    keys[225] = 1;
    frame(0.016f);
    EXPECT_EQ(g_handbrake_tag, 1);
    g_flying = 1;
    frame(0.016f);
    EXPECT_EQ(g_handbrake_tag, 0);
    g_flying = 0;
    keys[225] = 0;
    setenv("VK_HAND", "", 1);
    // With the key up, only the environment variable can raise the tag. Setting the cache entry to
    // -1 makes the next frame look the variable up again, and the result found is kept as 1.
    g_test_env_cache[TEST_ENV_HAND] = -1;
    frame(0.016f);
    unsetenv("VK_HAND");
    EXPECT_EQ(g_handbrake_tag, 1);
    EXPECT_EQ(g_test_env_cache[TEST_ENV_HAND], 1);
}

TEST_F(Frame, CarriedBySaucerTheCarDoesNotDrive) {
    g_page = PAGE_DRIVING;
    g_saucer_state = SAUCER_CARRY;
    // Throttle and handbrake are both held, so the saucer state alone explains why the car neither
    // moves nor shows the tag.
    keys[26] = 1;
    keys[225] = 1;
    frame(0.05f);
    EXPECT_EQ(g_car_pos[2], start[2]);
    EXPECT_EQ(g_handbrake_tag, 0);
    EXPECT_EQ(g_calls.chest_step, 0);
    EXPECT_EQ(g_calls.fly_step, 0);
    g_saucer_state = 0;
}

TEST_F(Frame, FlyingStepReplacesTheDriveAndAWreckEndsIt) {
    g_page = PAGE_DRIVING;
    g_flying = 1;
    frame(0.05f);
    EXPECT_EQ(g_calls.fly_step, 1);
    EXPECT_EQ(g_calls.chest_step, 0);
    // The recorded fly_step moves nothing, so an unchanged z shows that the ordinary drive did not
    // run in spite of the starting velocity.
    EXPECT_EQ(g_car_pos[2], start[2]);
    EXPECT_EQ(g_flying, 1);
    g_car_wrecked = 1;
    frame(0.05f);
    EXPECT_EQ(g_flying, 0);
}

TEST_F(Frame, WreckedFrameCountsDownAndCirclesTheWreck) {
    g_page = PAGE_DRIVING;
    g_car_wrecked = 1;
    g_wreck_time = 0.0f;
    frame(0.05f);
    // The wreck time counts up from zero by the frame's time step, and the camera radius grows
    // with it: 9.0 + 1.5 * 0.05 = 9.075.
    EXPECT_FLOAT_EQ(g_wreck_time, 0.05f);
    EXPECT_EQ(g_calls.chest_step, 0);
    EXPECT_NEAR(camera_distance(), 9.0f + 1.5f * 0.05f, 1e-3f);   // circling the wreck
    EXPECT_EQ(g_car_pos[2], start[2]);
}

TEST_F(Frame, BirdsOnlyWithEnoughBirdModels) {
    g_page = PAGE_DRIVING;
    // The limit lies between 23 and 24. The calls are not reset between the two frames, so the
    // final 1 comes from the second frame alone.
    g_model_variant_count[BIRD] = 23;
    frame(0.016f);
    EXPECT_EQ(g_calls.birds_step, 0);
    g_model_variant_count[BIRD] = 24;
    frame(0.016f);
    EXPECT_EQ(g_calls.birds_step, 1);
}

TEST_F(Frame, RocketCooldownAndPositionAutosave) {
    g_page = PAGE_DRIVING;
    g_rocket_cooldown = 0.3f;
    // 59.98 + 0.05 = 60.03, which is enough for one save.
    g_position_timer = 59.98f;
    frame(0.05f);
    EXPECT_NEAR(g_rocket_cooldown, 0.25f, 1e-6f);
    EXPECT_EQ(g_calls.position_save, 1);
    // Not while airborne.
    calls_reset();
    g_car_airborne = 1;
    g_position_timer = 70.0f;
    // Lifted well above the road so that the car does not land during this short frame and lose
    // its airborne state.
    g_car_pos[1] = 30.0f;
    frame(0.016f);
    EXPECT_EQ(g_calls.position_save, 0);
    // Off the driving page the timer stands.
    g_page = PAGE_PAUSE;
    // Read after the airborne frame, so whatever that frame did to the timer does not affect the
    // comparison.
    const float t = g_position_timer;
    frame(0.05f);
    EXPECT_EQ(g_position_timer, t);
}

TEST_F(Frame, AutomaticGasDrivesTheFirstFrames) {
    g_page = PAGE_DRIVING;
    g_car_vel[0] = g_car_vel[2] = 0.0f;
    g_test_env_cache[TEST_ENV_GAS] = 4;   // VK_GAS=5: four frames of gas
    for (int i = 0; i < 4; i++) frame(0.05f);
    const float moving = g_car_speed;
    EXPECT_GT(moving, 1.0f);
    // The counter has run from 4 down to 0, so this fifth frame has no gas and the car must be
    // slower than after the fourth.
    frame(0.05f);
    EXPECT_LT(g_car_speed, moving);
    EXPECT_EQ(g_test_env_cache[TEST_ENV_GAS], 0);
}

// The canvas row where a world point lands through the frame's camera.
static float projected_row(float x, float y, float z) {
    // Elements 3 to 5 of the camera matrix give the height above the view axis and 6 to 8 the
    // depth along it. Rows grow downwards, hence the minus: with focal length 260, a point 1 up at
    // depth 10 lands 26 rows above the centre. The point must lie in front of the camera, as depth
    // is the divisor.
    const float d[3] = {x - g_cam_pos[0], y - g_cam_pos[1], z - g_cam_pos[2]};
    const float up = g_cam_rot[3] * d[0] + g_cam_rot[4] * d[1] + g_cam_rot[5] * d[2];
    const float depth = g_cam_rot[6] * d[0] + g_cam_rot[7] * d[1] + g_cam_rot[8] * d[2];
    return g_screen_c[1] - g_focal * up / depth;
}

// Opened from the garage menu, the Car page dims rows 92..239 under its
// options; the garage view turning around the car keeps the car's centre
// and its roof above them, at 4:3 and at 16:9, all the way round.
TEST_F(Frame, TheCarPageKeepsTheCarInTheClearRows) {
    // Fills the car's measurements, from which the roof corners are built. The height check below
    // keeps a car without size from passing.
    car_rebuild();
    const float h = g_car_stats.height, l = g_car_stats.half_length, w = g_car_stats.half_width;
    ASSERT_GT(h, 0.5f);
    const int sizes[2][2] = {{640, 480}, {854, 480}};
    for (const auto &size : sizes) {
        canvas_set_projection(size[0], size[1]);
        g_page = PAGE_GARAGE;
        // Reaches the page through the menu, one entry down and Return, so the camera sees the
        // same page state as in play.
        g_menu_cursor = 0;
        ui_key_action(KEY_DOWN);
        ui_key_action(KEY_RETURN);
        ASSERT_EQ(g_page, PAGE_CAR);
        // The lowest point on the canvas has the largest row, so the search keeps maxima and
        // starts far below any real row.
        float lowest_centre = -1e9f, lowest_top = -1e9f;
        for (int i = 0; i < 8; i++) {
            g_game_time = 3.1f * (float)i;   // a different side of the car each time
            frame(0.016f);
            const float *m = g_car_rot;
            lowest_centre = fmaxf(lowest_centre, projected_row(g_car_pos[0], g_car_pos[1] + 0.5f * h, g_car_pos[2]));
            for (int c = 0; c < 4; c++) {
                // Bits 0 and 1 of c pick the side and the end: c = 0 is (-w, -l), c = 1 is (w, -l)
                // and c = 3 is (w, l). The car's rotation then turns each corner, at height h,
                // into world space.
                const float sx = (c & 1) ? w : -w, sz = (c & 2) ? l : -l;
                lowest_top = fmaxf(lowest_top, projected_row(g_car_pos[0] + m[0] * sx + m[1] * h + m[2] * sz,
                                                             g_car_pos[1] + m[3] * sx + m[4] * h + m[5] * sz,
                                                             g_car_pos[2] + m[6] * sx + m[7] * h + m[8] * sz));
            }
        }
        printf("Car page, canvas %d: car centre down to row %.1f, roof corners down to row %.1f\n", g_canvas_w,
               lowest_centre, lowest_top);
        EXPECT_LT(lowest_centre, 92.0f) << g_canvas_w;
        EXPECT_LT(lowest_top, 92.0f) << g_canvas_w;
        EXPECT_GT(lowest_centre, 20.0f) << g_canvas_w;   // still below the title

        // The garage menu itself keeps its view on the centre row.
        ui_key_action(KEY_ESCAPE);
        ASSERT_EQ(g_page, PAGE_GARAGE);
        frame(0.016f);
        // The same car on the garage page must have the point 0.7 above its position on row 120,
        // so the raised view belongs to the Car page alone.
        EXPECT_NEAR(projected_row(g_car_pos[0], g_car_pos[1] + 0.7f, g_car_pos[2]), 120.0f, 0.5f);
    }
}
