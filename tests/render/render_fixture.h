// Puts the renderer's globals into a known state for one test.
#pragma once
#include "game/car.h"
#include "game/game_state.h"
#include "persist/settings.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/emit.h"
#include "render/frame.h"
#include "render/mesh.h"
#include "render/scene.h"
#include "render/shape.h"
#include "world/game_time.h"

#include <gtest/gtest.h>

#include <cstring>

class RenderTest : public ::testing::Test {
protected:
    int32_t saved_settings[SETTING_COUNT];
    float saved_weather[7];
    float saved_time_of_day;
    uint32_t saved_sky_bases[2];
    bool saved = false;

    void SetUp() override {
        // A test that sets up again for its next case keeps what it found
        // first.
        if (!saved) {
            memcpy(saved_settings, g_settings, sizeof saved_settings);
            saved_sky_bases[0] = g_sky_horizon_base;
            saved_sky_bases[1] = g_sky_zenith_base;
            memcpy(saved_weather, g_weather_params, sizeof saved_weather);
            saved_time_of_day = g_time_of_day;
            saved = true;
        }
        // The sky colours ease from frame to frame toward the biome's: a
        // test's first frame takes them at once, as the game's first does,
        // whatever frames ran before it.
        g_sky_horizon_base = 0;
        g_sky_zenith_base = 0;
        meshes_build();
        canvas_set_projection(640, 480);   // canvas 320 × 240
        draw_lists_reset();
        memset(&g_emit_state, 0, sizeof g_emit_state);
        g_face_count = 0;
        g_shape_faces = 0;
        g_shape_state = {220, 1.0f, 8.0f, -1};
        g_shape_part_index = 0;
        g_shape_paint_slot = 0;
        // Camera at the origin looking along +z, sun straight behind it.
        camera_set(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        g_sun_view[0] = 0.0f;
        g_sun_view[1] = 0.0f;
        g_sun_view[2] = -1.0f;
        g_light_rgb[0] = g_light_rgb[1] = g_light_rgb[2] = 1.0f;
        g_fog_near = 140.0f;
        g_fog_far = 470.0f;
        g_fog_rgb = 0xC4D6E2;
        g_darkness = 0.0f;
        g_night = 0.0f;
        g_star_amount = 0.0f;
        g_sun_strength = 0.0f;
        g_color_seed = 0;
        g_part_bright = 1.0f;
        g_part_shade_shift = 0.0f;
        g_draw_seed = 3;
        g_draw_material = MATERIAL_NONE;
        g_unlit = 0;
        g_window_colour = 0xFFD682;
        g_outlines = 1;
        g_game_time = 0.0f;
        g_settings[SETTING_ART_TEXTURE] = 2;   // no patterns unless a test asks
        g_settings[SETTING_DETAIL] = 1;
        g_settings[SETTING_PREVIEW_START] = -1;
        g_level_camera = 0;
        memset(&g_car_stats, 0, sizeof g_car_stats);
    }

    void TearDown() override {
        memcpy(g_settings, saved_settings, sizeof saved_settings);
        g_sky_horizon_base = saved_sky_bases[0];
        g_sky_zenith_base = saved_sky_bases[1];
        memcpy(g_weather_params, saved_weather, sizeof saved_weather);
        g_time_of_day = saved_time_of_day;
        saved = false;
        draw_lists_reset();
        memset(&g_emit_state, 0, sizeof g_emit_state);
        g_shape_state.txk = -2;
    }
};

// RGB565 of 0xRRGGBB expanded back to bytes, as the lists carry it.
inline void expect_rgb565_of(const FlatVertex &v, uint32_t c) {
    uint16_t p = rgb565_pack((int)((c >> 16) & 255), (int)((c >> 8) & 255), (int)(c & 255));
    EXPECT_EQ(v.r, ((p >> 11) & 31) * 255 / 31);
    EXPECT_EQ(v.g, ((p >> 5) & 63) * 255 / 63);
    EXPECT_EQ(v.b, (p & 31) * 255 / 31);
}
