/*
 * Draws rain, snow, lightning and the hit flash level, then inspects the overlay's pixels and the
 * particle state in g_sky_fx. The fixture points g_overlay at its own buffer with guard words on
 * both sides, so a write outside the image shows up as a changed guard. A pixel counts as drawn
 * when it differs from CLEAR, and tests clear the image before pixels they want to compare.
 * Particle state carries over from draw to draw, and the first draw after SetUp scatters it.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "game/recorded/game_fixture.h"
#include "game/screen_weather.h"
#include "render/canvas.h"

namespace {

// Guard words on each side, a little over 12 rows at width 320. A stray write that lands farther
// away is not noticed.
constexpr int GUARD = 4096;
// A stray write of exactly this value would go unseen, so it should differ from the colours being
// drawn.
constexpr uint16_t CANARY = 0xBEEF;
constexpr uint16_t CLEAR = 0x0020;

// An overlay with guard words on both sides.
struct Weather : GameTest {
    std::vector<uint16_t> store;
    // The globals changed by SetUp, saved first and put back in TearDown. Otherwise g_overlay
    // would point into a buffer that is gone.
    uint16_t *kept_overlay = nullptr;
    int32_t kept_w = 0;
    float kept_focal = 0.0f;
    float kept_params[7];
    float kept_lightning = 0.0f;
    float kept_light[3];

    void SetUp() override {
        GameTest::SetUp();
        kept_overlay = g_overlay;
        kept_w = g_canvas_w;
        kept_focal = g_focal;
        memcpy(kept_params, g_weather_params, sizeof kept_params);
        kept_lightning = g_lightning;
        memcpy(kept_light, g_light_rgb, sizeof kept_light);
        // Full light leaves the colours unscaled, so tests can compare against exact pixel values.
        g_light_rgb[0] = g_light_rgb[1] = g_light_rgb[2] = 1.0f;
        g_fog_rgb = 0xC4D6E2;
        g_night = 0.0f;
        use_width(320);
        g_focal = 260.0f;
        memset(g_weather_params, 0, sizeof g_weather_params);
        g_lightning = 0.0f;
        memset(g_sky_fx, 0, sizeof g_sky_fx);
        // Zero makes the next draw scatter the particles anew, after which the flag reads 1.
        g_sky_fx_ready = 0;
        g_sky_fx_yaw = 0.0f;
        const float wind[4] = {0.3f, 1.0f, 0.3f, 1.0f};
        memcpy(g_wind, wind, sizeof g_wind);
        camera_yaw(0.0f);
    }
    void TearDown() override {
        g_overlay = kept_overlay;
        g_canvas_w = kept_w;
        g_focal = kept_focal;
        memcpy(g_weather_params, kept_params, sizeof kept_params);
        g_lightning = kept_lightning;
        memcpy(g_light_rgb, kept_light, sizeof kept_light);
        camera_yaw(0.0f);
        GameTest::TearDown();
    }
    void use_width(int w) {
        // Sized for the widest canvas at every width. On a narrower one the unused tail keeps its
        // guard value and is checked as well.
        store.assign((size_t)(GUARD * 2 + CANVAS_W_MAX * CANVAS_H), CANARY);
        g_canvas_w = w;
        g_overlay = store.data() + GUARD;
        clear();
    }
    void clear() {
        for (int i = 0; i < g_canvas_w * CANVAS_H; i++) g_overlay[i] = CLEAR;
    }
    bool guards_intact() const {
        const size_t inside_end = (size_t)GUARD + (size_t)g_canvas_w * CANVAS_H;
        for (size_t i = 0; i < store.size(); i++) {
            if (i >= (size_t)GUARD && i < inside_end) continue;
            if (store[i] != CANARY) return false;
        }
        return true;
    }
    int drawn() const {
        int n = 0;
        for (int i = 0; i < g_canvas_w * CANVAS_H; i++) n += g_overlay[i] != CLEAR;
        return n;
    }
    // Sets only the forward row of the camera matrix, as (sin yaw, 0, cos yaw); the other rows
    // stay as they were.
    static void camera_yaw(float yaw) {
        g_cam_rot[6] = sinf(yaw);
        g_cam_rot[7] = 0.0f;
        g_cam_rot[8] = cosf(yaw);
    }
};

}  // namespace

TEST_F(Weather, NeverWritesOutsideTheOverlay) {
    g_weather_params[4] = 1.6f;   // storm rain
    g_weather_params[5] = 1.0f;   // and snow
    g_car_vel[0] = 60.0f;
    // Multiplied by the frame number, these make the camera jump by many full turns. The seven
    // turns and four time steps fall out of step with each other, so all 28 pairs occur.
    const float turns[] = {0.0f, 3.1f, -3.1f, 1.7f, 100.0f, -250.0f, 0.01f};
    const float steps[] = {0.0f, 0.016f, 0.06f, 0.033f};
    for (int w : {240, 318, 720}) {
        use_width(w);
        for (int f = 0; f < 600; f++) {
            g_game_time += 0.016f;
            // A strike lasts 5 of every 40 frames, so 600 frames hold 15 separate strikes.
            g_lightning = (f % 40) < 5 ? 1.0f : 0.0f;
            camera_yaw(turns[f % 7] * (float)f);
            g_focal = f % 50 == 0 ? 1e7f : 260.0f;
            screen_weather_draw(steps[f % 4]);
            ASSERT_TRUE(guards_intact()) << "width " << w << " frame " << f;
        }
        // Without any pixel drawn, intact guards would prove nothing.
        EXPECT_GT(drawn(), 0);
    }
}

TEST_F(Weather, LinesClipEveryPoint) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The ends cover lines far larger than the image, values that are no number or infinite, and
    // near misses: 319.6 rounds to column 320, one past the last, and -0.7 cuts to 0 but rounds to
    // -1.
    const float ends[][4] = {{-1e9f, -1e9f, 1e9f, 1e9f}, {-5.0f, 120.0f, 400.0f, 120.0f}, {nan, 0.0f, 10.0f, 10.0f},
                             {0.0f, 0.0f, inf, 5.0f},     {319.6f, 239.6f, 330.0f, 250.0f}, {-0.7f, -0.7f, -0.7f, -0.7f}};
    for (const auto &e : ends) overlay_line(e[0], e[1], e[2], e[3], 0xFFFF);
    EXPECT_TRUE(guards_intact());
    // A horizontal line across the image fills its row and nothing else.
    clear();
    overlay_line(-5.0f, 120.0f, 400.0f, 120.0f, 0xFFFF);
    EXPECT_EQ(drawn(), 320);
    for (int x = 0; x < 320; x++) EXPECT_EQ(g_overlay[120 * 320 + x], 0xFFFF);
}

TEST_F(Weather, StandsStillAtZeroTimeStep) {
    g_weather_params[4] = 1.0f;
    screen_weather_draw(0.016f);   // scatters the drops
    std::vector<float> before(g_sky_fx, g_sky_fx + 2 * SKY_FX_PARTICLES);
    clear();
    screen_weather_draw(0.0f);
    // With no time passing and the camera still, the particles must stay bit for bit and two draws
    // must give the same picture.
    std::vector<uint16_t> first(g_overlay, g_overlay + 320 * CANVAS_H);
    std::vector<float> after(g_sky_fx, g_sky_fx + 2 * SKY_FX_PARTICLES);
    EXPECT_EQ(before, after);
    clear();
    screen_weather_draw(0.0f);
    std::vector<uint16_t> second(g_overlay, g_overlay + 320 * CANVAS_H);
    EXPECT_EQ(first, second);
    EXPECT_GT(drawn(), 0);
}

TEST_F(Weather, DropsShiftAgainstTheCameraTurn) {
    g_weather_params[4] = 1.0f;
    screen_weather_draw(0.0f);
    const float x0 = g_sky_fx[0];
    camera_yaw(0.01f);
    screen_weather_draw(0.0f);
    // A turn of 0.01 at focal length 260 moves a drop 2.6 pixels the other way. A drop that passes
    // -10 comes back 340 to the right, the 320 of the image plus a margin of 10 on each side.
    float expect = x0 - 0.01f * g_focal;
    if (expect < -10.0f) expect += 340.0f;
    EXPECT_NEAR(g_sky_fx[0], expect, 1e-2f);
}

TEST_F(Weather, ClearSkiesDrawNothing) {
    screen_weather_draw(0.05f);
    EXPECT_EQ(drawn(), 0);
    // The particles are scattered even when nothing is drawn, so they are in place when rain or
    // snow begins.
    EXPECT_EQ(g_sky_fx_ready, 1);
}

TEST_F(Weather, SnowFallsAsPixels) {
    g_weather_params[5] = 1.0f;
    g_car_vel[2] = 0.0f;
    for (int f = 0; f < 5; f++) screen_weather_draw(0.016f);
    EXPECT_GT(drawn(), 50);
    // (250, 250, 255) at full light.
    int other = 0;
    // The colour packs into 5, 6 and 5 bits: 250 / 8 = 31, 250 / 4 = 62 and 255 / 8 = 31 give
    // 0xFFDF.
    for (int i = 0; i < 320 * CANVAS_H; i++) other += g_overlay[i] != CLEAR && g_overlay[i] != 0xFFDF;
    EXPECT_EQ(other, 0);
}

TEST_F(Weather, BoltInTheTopRowsAndNewForEachStrike) {
    g_game_time = 12.345f;
    g_lightning = 1.0f;
    screen_weather_draw(0.016f);
    int lowest = -1;
    // The scan runs from top to bottom, so the last match leaves the bolt's lowest row. If no
    // pixel matches, -1 fails the check.
    for (int i = 0; i < 320 * CANVAS_H; i++)
        if (g_overlay[i] == 0xF79F) lowest = i / 320;
    EXPECT_GE(lowest, 55);
    EXPECT_LE(lowest, 113);
    uint32_t first_seed;
    // The seed is an integer kept in a float slot, so its bits are copied; a conversion would
    // change them. The low bit is set, which means a seed is never zero.
    memcpy(&first_seed, &g_sky_fx[SKY_FX_BOLT_SEED], sizeof first_seed);
    EXPECT_EQ(first_seed & 1u, 1u);

    // The flash fades, and a later strike draws another bolt.
    g_lightning = 0.3f;
    screen_weather_draw(0.016f);
    g_game_time = 40.0f;
    g_lightning = 1.0f;
    screen_weather_draw(0.016f);
    uint32_t second_seed;
    memcpy(&second_seed, &g_sky_fx[SKY_FX_BOLT_SEED], sizeof second_seed);
    EXPECT_NE(second_seed, first_seed);
    // While the flash lasts the bolt keeps its shape.
    g_game_time = 40.05f;
    g_lightning = 0.8f;
    screen_weather_draw(0.016f);
    uint32_t held_seed;
    // The time has moved on here too, yet the seed must not change, because the lightning has not
    // faded far enough for a new strike.
    memcpy(&held_seed, &g_sky_fx[SKY_FX_BOLT_SEED], sizeof held_seed);
    EXPECT_EQ(held_seed, second_seed);
}

TEST_F(Weather, HitFlashLevel) {
    // Cleared before each call, so the level read afterwards comes from that call: 7 at half
    // strength and 0 without a hit.
    g_flash = 0;
    g_hit_flash = 0.5f;
    hit_flash_level();
    EXPECT_EQ(g_flash, 7);
    g_flash = 0;
    g_hit_flash = 0.0f;
    hit_flash_level();
    EXPECT_EQ(g_flash, 0);
}
