// The specialised frame paths (the dry composite, the banded neon glow, the
// pattern programs per kind) against the general programs they stand in
// for: the same inputs drawn both ways into a real GL ES 2.0 context with 4x
// multisampling, as the game opens it, and the read-back pixels compared for
// equality.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/car_setup.h"
#include "game/car_state.h"
#include "game/game_frame.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "game/treasure_chest.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "persist/settings.h"
#include "persist/settings_apply.h"
#include "platform/gl_api.h"
#include "platform/passes.h"
#include "platform/programs.h"
#include "platform/textures.h"
#include "render/canvas.h"
#include "render/chest_marker.h"
#include "render/draw_list.h"
#include "render/mesh.h"
#include "render/platform_state.h"
#include "render/scene.h"
#include "ui/text.h"
#include "world/chunks.h"
#include "world/debris_particles.h"
#include "world/roads.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"
#include "world/world_sim.h"

namespace {

constexpr int W = 640, H = 480;

SDL_Window *s_window = nullptr;
SDL_GLContext s_context = nullptr;

using Pixels = std::vector<uint8_t>;

class FastPasses : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
        SDL_SetHint("SDL_OPENGL_ES_DRIVER", "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
        s_window = SDL_CreateWindow("fast passes", 0, 0, W, H, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        if (!s_window) return;
        s_context = SDL_GL_CreateContext(s_window);
        if (!s_context || gl_load() != 0) return;
        programs_build();
        textures_create();
        canvas_images_alloc();
        g_screen_w = W;
        g_screen_h = H;
        g_line_width = 2.0f;
        world_start();
    }
    static void TearDownTestSuite() {
        if (s_context) SDL_GL_DeleteContext(s_context);
        if (s_window) SDL_DestroyWindow(s_window);
        s_context = nullptr;
        s_window = nullptr;
        SDL_Quit();
    }

    // The start-up of the game (without its files) and the first drive, so
    // that frame_update fills the lists and the overlay as play does.
    static void world_start() {
        meshes_build();
        part_pool_alloc();
        model_variants_alloc();
        model_library_build();
        chest_model_copy();
        chest_marker_build();
        chunk_ring_alloc();
        terrain_caches_alloc();
        debris_pool_alloc();
        particle_pool_alloc();
        traffic_slots_alloc();
        canvas_set_projection(W, H);
        fonts_pick();
        g_font_small = font_get(0, 1);
        g_font_medium = font_get(1, 1);
        g_font_large = font_get(3, 1);
        settings_apply();
        g_rng = 0x2545F491u;
        car_rebuild();
        g_car_pos[0] = road_ns_x(0, 0.0f);
        g_car_pos[1] = 0.0f;
        g_car_pos[2] = 0.0f;
        g_car_yaw[0] = 0.0f;
        car_place_on_road(g_car_pos[0], 0.0f, 0.0f);
        car_rot_from_angles(g_car_rot);
        chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
        chest_place();
        g_page = PAGE_GARAGE;
        g_test_env_cache[0] = 1 << 30;   // automatic gas
        drive_start();
    }

    int32_t saved_settings[SETTING_COUNT];

    void SetUp() override {
        ASSERT_NE(s_context, nullptr) << SDL_GetError();
        memcpy(saved_settings, g_settings, sizeof saved_settings);
        g_passes_general = 0;
        g_debug_flags = 0;
    }
    void TearDown() override {
        memcpy(g_settings, saved_settings, sizeof saved_settings);
        g_passes_general = 0;
        g_debug_flags = -1;
        draw_lists_reset();
    }

    // One game frame on the current page, as the main loop runs it.
    static void game_frames(int n) {
        for (int i = 0; i < n; i++) {
            draw_lists_reset();
            g_sky_dirty = 0;
            g_overlay_dimmed = 0;
            g_flash = 0;
            for (int j = 0; j < g_canvas_w * CANVAS_H; j++) g_overlay[j] = OVERLAY_CLEAR;
            frame_update(1.0f / 30.0f);
        }
    }

    // The inputs left as they are: the same frame drawn twice draws the same.
    static Pixels draw(int general) {
        int logo = g_logo_show;
        // The dimmed overlay marks are darkened in place by the frame.
        DrawList &marks = g_lists[LIST_OVERLAY_MARKS];
        std::vector<FlatVertex> kept(marks.v, marks.v + marks.count);
        g_passes_general = general;
        frame_passes();
        g_passes_general = 0;
        g_logo_show = logo;   // a one-frame request, cleared by the frame
        if (!kept.empty()) memcpy(marks.v, kept.data(), kept.size() * sizeof(FlatVertex));
        Pixels px((size_t)W * H * 4);
        g_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
        g_gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    }

    // The first differing pixel, for the failure message.
    static std::string first_difference(const Pixels &a, const Pixels &b) {
        for (size_t i = 0; i < a.size(); i += 4) {
            if (memcmp(&a[i], &b[i], 4) == 0) continue;
            char s[160];
            snprintf(s, sizeof s, "pixel (%d, %d) from the bottom: %d %d %d %d against %d %d %d %d",
                     (int)(i / 4 % W), (int)(i / 4 / W), a[i], a[i + 1], a[i + 2], a[i + 3], b[i], b[i + 1],
                     b[i + 2], b[i + 3]);
            return s;
        }
        return "";
    }

    static size_t lit_pixels(const Pixels &a, const Pixels &b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); i += 4) n += memcmp(&a[i], &b[i], 3) != 0;
        return n;
    }

    static void expect_same_both_ways(const char *what) {
        Pixels general = draw(1);
        Pixels fast = draw(0);
        EXPECT_TRUE(general == fast) << what << ": " << first_difference(general, fast);
    }

    static void clear_inputs() {
        draw_lists_reset();
        g_sky_dirty = 0;
        g_flash = 0;
        g_logo_show = 0;
        g_overlay_dimmed = 0;
        g_fog_rgb = 0x405060;
        for (int j = 0; j < g_canvas_w * CANVAS_H; j++) g_overlay[j] = OVERLAY_CLEAR;
    }

    // A backdrop of flat quads in several colours, some bright enough to bloom.
    static void backdrop_add() {
        DrawList &list = g_lists[LIST_OPAQUE];
        static const uint32_t COLOURS[6] = {0x203040, 0xF0E0C0, 0x806020, 0xFFFFFF, 0x10A040, 0xC02020};
        float cw = (float)g_canvas_w / 6.0f;
        ASSERT_TRUE(draw_list_reserve(&list, 36));
        for (int i = 0; i < 6; i++) {
            uint32_t c = COLOURS[i];
            float x0 = cw * (float)i, x1 = x0 + cw, y0 = 10.0f * (float)i, y1 = 240.0f - 5.0f * (float)i;
            const float q[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
            for (int k = 0; k < 6; k++)
                list.v[list.count++] = {q[k][0], q[k][1], 0.5f, (uint8_t)(c >> 16), (uint8_t)(c >> 8), (uint8_t)c,
                                        255};
        }
    }
};

// Pattern triangles of one kind: a grid of quads seen in perspective, each
// with its own scale, animation, colours, strength and shine, and one
// smaller quad of the same kind in front, drawn later.
void pattern_quads_add(int kind, float depth_shift) {
    const int cols = 4, rows = 3;
    ASSERT_TRUE(pattern_list_reserve(6 * (cols * rows + 1)));
    float cw = (float)g_canvas_w / (float)cols, ch = 240.0f / (float)rows;
    for (int r = 0; r <= rows; r++) {
        for (int c = 0; c < cols; c++) {
            int i = r * cols + c;
            bool front = r == rows;
            if (front && c > 0) break;
            float x0 = front ? cw * 0.5f : cw * (float)c, y0 = front ? ch * 0.5f : ch * (float)r;
            float x1 = x0 + (front ? 1.5f * cw : cw), y1 = y0 + (front ? 1.5f * ch : ch);
            float near_w = 1.5f + 6.0f * (float)(i % 5), far_w = near_w * (1.5f + (float)(i % 3));
            float scale = 0.5f + 0.75f * (float)(i % 4);
            int anim = i % 4;
            const float q[6][4] = {{x0, y0, 0.0f, 0.0f}, {x1, y0, 1.0f, 0.0f}, {x1, y1, 1.0f, 1.0f},
                                   {x0, y0, 0.0f, 0.0f}, {x1, y1, 1.0f, 1.0f}, {x0, y1, 0.0f, 1.0f}};
            for (int k = 0; k < 6; k++) {
                PatternVertex &v = g_pattern_verts[g_pattern_count++];
                float w = q[k][3] < 0.5f ? far_w : near_w;
                v.x = q[k][0];
                v.y = q[k][1];
                v.w = w;
                v.depth = (front ? 0.2f : 0.6f) - 0.002f * w + depth_shift;
                v.u = 3.0f * (float)c + 7.5f * q[k][2] * (float)(1 + i % 3);
                v.v = 2.0f * (float)r + 5.0f * q[k][3] * (float)(1 + i % 2);
                v.pattern = (float)kind + 0.1f * (float)anim;
                v.scale = scale;
                v.base[0] = (uint8_t)(40 + 17 * i);
                v.base[1] = (uint8_t)(200 - 13 * i);
                v.base[2] = (uint8_t)(90 + 29 * i);
                v.strength = (uint8_t)(i % 3 == 2 ? 128 : 255);
                v.accent[0] = (uint8_t)(230 - 11 * i);
                v.accent[1] = (uint8_t)(60 + 23 * i);
                v.accent[2] = (uint8_t)(20 + 7 * i);
                v.shine = (uint8_t)(i % 4 == 1 ? 90 : 0);
            }
        }
    }
}

TEST_F(FastPasses, EachPatternKindDrawsAsTheGeneralProgram) {
    g_settings[SETTING_REALISM] = 0;
    g_settings[SETTING_NEON_TEXT] = 0;
    g_game_time = 37.25f;
    for (int kind = 1; kind <= PATTERN_KINDS; kind++) {
        clear_inputs();
        pattern_quads_add(kind, 0.0f);
        Pixels general = draw(1);
        Pixels fast = draw(0);
        EXPECT_TRUE(general == fast) << "kind " << kind << ": " << first_difference(general, fast);
    }
}

// All kinds in one list, interleaved and overlapping at different depths:
// grouping by kind must not change which triangle is in front.
TEST_F(FastPasses, MixedKindsInOneListDrawAsTheGeneralProgram) {
    g_settings[SETTING_REALISM] = 0;
    g_settings[SETTING_NEON_TEXT] = 0;
    g_game_time = 451.5f;
    clear_inputs();
    for (int i = 0; i < PATTERN_KINDS; i++) {
        int kind = 1 + (i * 23) % PATTERN_KINDS;
        int32_t start = g_pattern_count;
        pattern_quads_add(kind, 0.001f * (float)((i * 7) % 11));
        // Each kind's copy shifted so that the kinds overlap one another.
        float dx = (float)((i * 37) % 60) - 30.0f, dy = (float)((i * 11) % 40) - 20.0f;
        for (int32_t k = start; k < g_pattern_count; k++) {
            g_pattern_verts[k].x = g_pattern_verts[k].x * 0.5f + dx + (float)(i % 4) * 0.25f * (float)g_canvas_w;
            g_pattern_verts[k].y = g_pattern_verts[k].y * 0.5f + dy + (float)(i % 3) * 80.0f;
        }
    }
    expect_same_both_ways("57 kinds interleaved");
}

TEST_F(FastPasses, GroupingKeepsListOrderWithinAKind) {
    PatternVertex in[12] = {};
    const float kinds[4] = {5.2f, 2.0f, 5.0f, 60.0f};   // an animated 5, a 2, a plain 5, one clamped to 57
    for (int t = 0; t < 4; t++)
        for (int i = 0; i < 3; i++) {
            in[3 * t + i].pattern = kinds[t];
            in[3 * t + i].x = (float)(10 * t + i);
        }
    PatternVertex out[12];
    int32_t first[PATTERN_KINDS + 2];
    ASSERT_EQ(pattern_group_by_kind(in, 12, out, first), 12);
    EXPECT_EQ(first[2], 0);
    EXPECT_EQ(first[3], 3);
    EXPECT_EQ(first[5], 3);
    EXPECT_EQ(first[6], 9);
    EXPECT_EQ(first[57], 9);
    EXPECT_EQ(first[58], 12);
    const float order[4] = {10.0f, 0.0f, 20.0f, 30.0f};
    for (int t = 0; t < 4; t++) EXPECT_EQ(out[3 * t].x, order[t]) << "triangle " << t;
    EXPECT_EQ(pattern_vertex_kind(in[0]), 5);
    EXPECT_EQ(pattern_vertex_kind(in[9]), 57);
    PatternVertex zero = {};
    EXPECT_EQ(pattern_vertex_kind(zero), 1);
}

TEST_F(FastPasses, DryCompositeIsTheFullCompositeAtWetZero) {
    g_settings[SETTING_NEON_TEXT] = 0;
    g_weather_params[4] = 0.0f;
    g_game_time = 12.0f;
    ASSERT_LE(realism_wet_amount(), 0.01f);
    for (int level = 1; level <= 3; level++) {
        g_settings[SETTING_REALISM] = level;
        clear_inputs();
        backdrop_add();
        pattern_quads_add(10, 0.0f);
        EXPECT_EQ(composite_program_for(realism_wet_amount()), &g_prog_grade_dry);
        char what[40];
        snprintf(what, sizeof what, "Realism %d, dry", level);
        expect_same_both_ways(what);
    }
}

TEST_F(FastPasses, WetStreetsKeepTheWetComposite) {
    EXPECT_EQ(composite_program_for(0.0f), &g_prog_grade_dry);
    EXPECT_EQ(composite_program_for(0.01f), &g_prog_grade_dry);
    EXPECT_EQ(composite_program_for(0.0101f), &g_prog_grade);
    EXPECT_EQ(composite_program_for(1.0f), &g_prog_grade);
    g_passes_general = 1;
    EXPECT_EQ(composite_program_for(0.0f), &g_prog_grade);
    g_passes_general = 0;

    // Heavy rain at a time the wet look has swollen.
    g_settings[SETTING_NEON_TEXT] = 0;
    g_settings[SETTING_REALISM] = 2;
    g_weather_params[4] = 1.0f;
    g_game_time = 0.0f;
    while (realism_wet_amount() < 0.3f && g_game_time < 600.0f) g_game_time += 0.5f;
    ASSERT_GE(realism_wet_amount(), 0.3f);
    clear_inputs();
    backdrop_add();
    Pixels wet_general = draw(1);
    Pixels wet_fast = draw(0);
    EXPECT_TRUE(wet_general == wet_fast) << first_difference(wet_general, wet_fast);
    g_weather_params[4] = 0.0f;
    Pixels dry = draw(0);
    EXPECT_GT(lit_pixels(wet_fast, dry), (size_t)1000) << "the wet look shows";
}

TEST_F(FastPasses, NeonBandsCoverTheInkRowsAndNeverOverlap) {
    std::vector<uint16_t> img((size_t)g_canvas_w * CANVAS_H, OVERLAY_CLEAR);
    int band[CANVAS_H][2];
    EXPECT_EQ(neon_bands(img.data(), g_canvas_w, H, band, CANVAS_H), 0) << "no ink, no glow";
    for (size_t i = 0; i < img.size(); i += 3) img[i] = (i % 2) ? 0x0000 : 0x0040;
    EXPECT_EQ(neon_bands(img.data(), g_canvas_w, H, band, CANVAS_H), 0) << "black and the dim key do not glow";

    img.assign(img.size(), OVERLAY_CLEAR);
    img[5] = 0xFFFF;                                            // row 0
    img[(size_t)100 * g_canvas_w + 7] = 0x0060;                 // row 100: the darkest green glows
    img[(size_t)239 * g_canvas_w + g_canvas_w - 1] = 0xF800;    // row 239, last column
    int n = neon_bands(img.data(), g_canvas_w, H, band, CANVAS_H);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(band[0][0], 0);
    EXPECT_EQ(band[2][1], H);
    for (int i = 0; i < n; i++) {
        EXPECT_LT(band[i][0], band[i][1]);
        if (i > 0) {
            EXPECT_LT(band[i - 1][1], band[i][0]) << "bands " << i - 1 << " and " << i;
        }
    }
    // Row 100 sits at screen rows 200..201; the taps reach 4.7 rows of 2 pixels.
    EXPECT_LE(band[1][0], 200 - 10);
    EXPECT_GE(band[1][1], 202 + 10);

    // With a limit of one band, the last one runs to the bottom.
    EXPECT_EQ(neon_bands(img.data(), g_canvas_w, H, band, 1), 1);
    EXPECT_EQ(band[0][0], 0);
    EXPECT_EQ(band[0][1], H);
}

// Fixed overlay images over a picture with colour in it: the banded glow
// adds exactly what the glow over the whole screen adds.
TEST_F(FastPasses, BandedNeonIsTheFullScreenNeon) {
    g_settings[SETTING_REALISM] = 0;
    g_settings[SETTING_NEON_TEXT] = 1;
    struct Case {
        const char *name;
        void (*paint)();
        bool glows;
    };
    static const Case CASES[] = {
        {"empty overlay", [] {}, false},
        {"ink in the top and bottom rows",
         [] {
             for (int x = 0; x < g_canvas_w; x += 5) {
                 g_overlay[x] = 0xFFFF;
                 g_overlay[(CANVAS_H - 1) * g_canvas_w + x] = 0x07E0;
             }
         },
         true},
        {"text, a dimmed panel and black",
         [] {
             for (int y = 60; y < 180; y++)
                 for (int x = 40; x < g_canvas_w - 40; x++) g_overlay[y * g_canvas_w + x] = 0x0040;
             for (int y = 90; y < 100; y++)
                 for (int x = 60; x < 200; x++) g_overlay[y * g_canvas_w + x] = 0x0000;
             text_draw(g_font_large, "PAUSED 123", 50, 62, 0xFFFF);
             text_draw(g_font_medium, "Resume", 60, 120, 0xFFE0);
             text_draw(g_font_small, "Quit to the garage", 60, 150, 0xC618);
             text_draw(g_font_small, "4", g_canvas_w - 8, 232, 0xF81F);
         },
         true},
    };
    for (const Case &c : CASES) {
        clear_inputs();
        backdrop_add();
        c.paint();
        Pixels general = draw(1);
        Pixels fast = draw(0);
        EXPECT_TRUE(general == fast) << c.name << ": " << first_difference(general, fast);
        g_settings[SETTING_NEON_TEXT] = 0;
        Pixels plain = draw(0);
        g_settings[SETTING_NEON_TEXT] = 1;
        if (c.glows) EXPECT_GT(lit_pixels(fast, plain), (size_t)50) << c.name << " glows";
        else EXPECT_EQ(lit_pixels(fast, plain), (size_t)0) << c.name;
    }
}

// The frames play draws: driving with the HUD, and a menu page over the
// world, each Realism level, Neon Text on; the whole frame both ways.
TEST_F(FastPasses, DrivingAndMenuFramesDrawAsTheGeneralPath) {
    g_settings[SETTING_NEON_TEXT] = 1;
    g_page = PAGE_DRIVING;
    game_frames(40);
    ASSERT_GT(g_pattern_count, 0) << "the drive shows patterned surfaces";
    int kinds = 0;
    {
        std::vector<PatternVertex> out((size_t)g_pattern_count);
        int32_t first[PATTERN_KINDS + 2];
        pattern_group_by_kind(g_pattern_verts, g_pattern_count, out.data(), first);
        for (int k = 1; k <= PATTERN_KINDS; k++) kinds += first[k + 1] > first[k];
    }
    EXPECT_GE(kinds, 2);
    for (int level = 0; level <= 3; level++) {
        g_settings[SETTING_REALISM] = level;
        char what[60];
        snprintf(what, sizeof what, "driving, Realism %d, %d pattern kinds", level, kinds);
        expect_same_both_ways(what);
    }
    g_page = PAGE_PAUSE;
    game_frames(3);
    g_settings[SETTING_REALISM] = 2;
    expect_same_both_ways("the pause page");
    g_page = PAGE_GRAPHICS;
    game_frames(3);
    expect_same_both_ways("the graphics page");
}

}  // namespace
