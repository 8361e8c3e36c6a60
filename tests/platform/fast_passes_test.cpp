// The specialised frame paths (the dry composite, the neon glow near ink
// only, the pattern programs per group of kinds) against the general
// programs they stand in for: the same inputs drawn both ways into a real GL ES 2.0 context with 4x
// multisampling, as the game opens it, and the read-back pixels compared for
// equality.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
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
#include "platform/frame_warm.h"
#include "platform/gl_api.h"
#include "platform/passes.h"
#include "platform/programs.h"
#include "platform/textures.h"
#include "render/canvas.h"
#include "render/chest_marker.h"
#include "render/draw_list.h"
#include "render/frame_inputs.h"
#include "render/mesh.h"
#include "render/pattern_batches.h"
#include "render/platform_state.h"
#include "render/scene.h"
#include "ui/text.h"
#include "world/chunks.h"
#include "world/debris_particles.h"
#include "world/roads.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"
#include "world/world_sim.h"
#include "pass_gl.h"
#include "pass_world.h"

namespace {

constexpr int W = 640, H = 480;

PassGl s_gl;

using Pixels = std::vector<uint8_t>;

class FastPasses : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!pass_gl_open(&s_gl, "fast passes", W, H, 4)) return;
        programs_build();
        programs_build_kinds(PATTERN_KINDS);   // as play has them after its first frames
        textures_create();
        canvas_images_alloc();
        g_screen_w = W;
        g_screen_h = H;
        g_line_width = 2.0f;
        world_start();
    }
    static void TearDownTestSuite() {
        pass_gl_close(&s_gl);
    }

    // The start-up of the game (without its files) and the first drive, so
    // that frame_update fills the lists and the overlay as play does.
    static void world_start() {
        pass_world_alloc();
        canvas_set_projection(W, H);
        fonts_pick();
        g_font_small = font_get(0, 1);
        g_font_medium = font_get(1, 1);
        g_font_large = font_get(3, 1);
        settings_apply();
        g_settings[SETTING_SEED] = 2026;   // the same world every run
        pass_first_drive();
    }

    int32_t saved_settings[SETTING_COUNT];
    float saved_weather[7];
    float saved_time;
    int32_t saved_page;

    void SetUp() override {
        ASSERT_NE(s_gl.context, nullptr) << SDL_GetError();
        memcpy(saved_settings, g_settings, sizeof saved_settings);
        memcpy(saved_weather, g_weather_params, sizeof saved_weather);
        saved_time = g_game_time;
        saved_page = g_page;
        g_passes_general = 0;
        g_debug_flags = 0;
    }
    void TearDown() override {
        g_pattern_kinds_built = PATTERN_KINDS;
        memcpy(g_settings, saved_settings, sizeof saved_settings);
        memcpy(g_weather_params, saved_weather, sizeof saved_weather);
        g_game_time = saved_time;
        g_page = saved_page;
        g_passes_general = 0;
        g_debug_flags = -1;
        draw_lists_reset();
    }

    // One game frame on the current page, as the main loop runs it.
    static void game_frames(int n) {
        for (int i = 0; i < n; i++) {
            frame_inputs_reset();
            frame_update(1.0f / 30.0f);
        }
    }

    // The inputs left as they are: the same frame drawn twice draws the same.
    static Pixels draw(int general) {
        int logo = g_logo_show;
        // The frame changes two lists: the flash refills the light list and
        // a dimmed overlay darkens the marks in place.
        std::vector<FlatVertex> kept[LIST_COUNT];
        for (int l = 0; l < LIST_COUNT; l++) kept[l].assign(g_lists[l].v, g_lists[l].v + g_lists[l].count);
        g_passes_general = general;
        frame_passes();
        g_passes_general = 0;
        g_logo_show = logo;   // a one-frame request, cleared by the frame
        for (int l = 0; l < LIST_COUNT; l++) {
            g_lists[l].count = (int32_t)kept[l].size();
            if (!kept[l].empty()) memcpy(g_lists[l].v, kept[l].data(), kept[l].size() * sizeof(FlatVertex));
        }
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

    static void probe(const Pixels &a, const Pixels &b) {
        size_t i = 0;
        while (i < a.size() && memcmp(&a[i], &b[i], 4) == 0) i += 4;
        float px = ((float)(i / 4 % W) + 0.5f) * (float)g_canvas_w / (float)W;
        float py = ((float)(H - 1 - (int)(i / 4 / W)) + 0.5f) * 240.0f / (float)H;
        printf("probe at canvas %.2f %.2f\n", px, py);
        for (int t = 0; t < g_pattern_count / 3; t++) {
            const PatternVertex *v = &g_pattern_verts[3 * t];
            auto edge = [](const PatternVertex &p, const PatternVertex &q, float x, float y) {
                return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
            };
            float e0 = edge(v[0], v[1], px, py), e1 = edge(v[1], v[2], px, py), e2 = edge(v[2], v[0], px, py);
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                printf("tri %d kind %.2f depth %.7f %.7f %.7f w %.3f %.3f %.3f\n", t, v[0].pattern, v[0].depth,
                       v[1].depth, v[2].depth, v[0].w, v[1].w, v[2].w);
        }
    }

    static void expect_same_both_ways(const char *what) {
        Pixels general = draw(GENERAL_ALL);
        Pixels fast = draw(0);
        EXPECT_TRUE(general == fast) << what << ": " << first_difference(general, fast);
        if (general != fast && getenv("PROBE")) {
            probe(general, fast);
            for (int bit : {GENERAL_PATTERN, GENERAL_COMPOSITE, GENERAL_NEON})
                printf("general %d only: %s\n", bit, first_difference(draw(bit), fast).c_str());
        }
    }

    static void clear_inputs() {
        frame_inputs_reset();
        g_logo_show = 0;
        g_fog_rgb = 0x405060;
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

// Still and animated quads of each kind, through the kind's own still
// program (the animated ones through their group's), and all through the
// group's as the first frame draws before the kind programs are built.
TEST_F(FastPasses, EachPatternKindDrawsAsTheGeneralProgram) {
    g_settings[SETTING_REALISM] = 0;
    g_settings[SETTING_NEON_TEXT] = 0;
    g_game_time = 37.25f;
    for (int by_kind = 1; by_kind >= 0; by_kind--) {
        for (int kind = 1; kind <= PATTERN_KINDS; kind++) {
            clear_inputs();
            pattern_quads_add(kind, 0.0f);
            Pixels general = draw(GENERAL_ALL);
            g_pattern_kinds_built = by_kind ? PATTERN_KINDS : 0;
            Pixels fast = draw(0);
            g_pattern_kinds_built = PATTERN_KINDS;
            EXPECT_TRUE(general == fast) << "kind " << kind << (by_kind ? ", programs by kind: " : ", by group: ")
                                         << first_difference(general, fast);
        }
    }
}

// All kinds in one list, interleaved and overlapping: batching by group must
// not change which triangle is in front. At different depths the depth test
// decides; at equal depths the earlier triangle keeps its pixels (the test is
// "less"), so there only the list order decides.
TEST_F(FastPasses, MixedKindsInOneListDrawAsTheGeneralProgram) {
    g_settings[SETTING_REALISM] = 0;
    g_settings[SETTING_NEON_TEXT] = 0;
    g_game_time = 451.5f;
    for (int equal_depths = 0; equal_depths < 2; equal_depths++) {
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
                if (equal_depths) g_pattern_verts[k].depth = 0.5f;
            }
        }
        const char *depths = equal_depths ? ", at one depth" : ", at different depths";
        g_pattern_kinds_built = PATTERN_KINDS;
        expect_same_both_ways((std::string("57 kinds interleaved, a program per kind") + depths).c_str());
        g_pattern_kinds_built = 0;
        expect_same_both_ways((std::string("57 kinds interleaved, a program per group") + depths).c_str());
    }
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

// The glow drawn straight into its two textures against the glow drawn in a
// corner of the frame and copied out, at each Realism level and at screen
// sizes whose quarter is not whole; the white quad of the backdrop blooms.
TEST_F(FastPasses, GlowDrawnIntoItsTexturesIsTheCopiedGlow) {
    g_settings[SETTING_NEON_TEXT] = 0;
    g_weather_params[4] = 0.0f;
    static const int SIZES[3][2] = {{W, H}, {637, 475}, {322, 241}};
    for (const auto &size : SIZES) {
        g_screen_w = size[0];
        g_screen_h = size[1];
        for (int level = 1; level <= 3; level++) {
            g_settings[SETTING_REALISM] = level;
            clear_inputs();
            backdrop_add();
            Pixels copied = draw(GENERAL_GLOW);
            Pixels direct = draw(0);
            ASSERT_EQ(g_glow_fbo_ok, 1) << "the glow framebuffer takes both textures";
            EXPECT_TRUE(copied == direct) << size[0] << " x " << size[1] << ", Realism " << level << ": "
                                          << first_difference(copied, direct);
        }
    }
    g_screen_w = W;
    g_screen_h = H;

    // Not a glow of nothing: darkening the white quad changes pixels
    // beside it, where only its bloom reaches.
    g_settings[SETTING_REALISM] = 1;
    clear_inputs();
    backdrop_add();
    Pixels white = draw(0);
    for (int k = 18; k < 24; k++) {   // the fourth quad's six corners
        FlatVertex &v = g_lists[LIST_OPAQUE].v[k];
        v.r = v.g = v.b = 60;
    }
    Pixels dark = draw(0);
    int x_end = (int)(4.0f / 6.0f * (float)W);
    size_t beside = 0;
    for (int y = 0; y < H; y++)
        for (int x = x_end + 1; x < x_end + 12; x++) {
            size_t i = ((size_t)y * W + (size_t)x) * 4;
            beside += memcmp(&white[i], &dark[i], 3) != 0;
        }
    EXPECT_GT(beside, (size_t)200) << "the bloom spills past the white quad's right edge";
}

TEST_F(FastPasses, WetStreetsKeepTheWetComposite) {
    EXPECT_EQ(composite_program_for(0.0f), &g_prog_grade_dry);
    EXPECT_EQ(composite_program_for(0.01f), &g_prog_grade_dry);
    EXPECT_EQ(composite_program_for(0.0101f), &g_prog_grade);
    EXPECT_EQ(composite_program_for(1.0f), &g_prog_grade);
    g_passes_general = GENERAL_COMPOSITE;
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
    Pixels wet_general = draw(GENERAL_ALL);
    Pixels wet_fast = draw(0);
    EXPECT_TRUE(wet_general == wet_fast) << first_difference(wet_general, wet_fast);
    g_weather_params[4] = 0.0f;
    Pixels dry = draw(0);
    EXPECT_GT(lit_pixels(wet_fast, dry), (size_t)1000) << "the wet look shows";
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
        Pixels general = draw(GENERAL_ALL);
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
    bool seen[PATTERN_KINDS + 1] = {};
    for (int32_t i = 0; i < g_pattern_count; i++) seen[pattern_vertex_kind(g_pattern_verts[i])] = true;
    int kinds = 0;
    for (bool k : seen) kinds += k;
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

// GL state a pass could inherit but must not: the program, blending, the
// depth and stencil tests and the bound texture, each left set wrong.
void state_scramble(int pass) {
    // Where a pass begins that sets its state in full: the opaque lists, the
    // translucent ones, the Realism chain and the panels.
    if (pass != PASS_SKY && pass != PASS_PHOTO && pass != PASS_TRANSLUCENT && pass != PASS_COMPOSITE) return;
    g_gl.UseProgram(g_prog_neon.id);
    g_gl.Enable(GL_BLEND);
    g_gl.BlendFunc(GL_ZERO, GL_ONE);
    g_gl.Enable(GL_DEPTH_TEST);
    g_gl.DepthFunc(GL_NEVER);
    g_gl.DepthMask(pass == PASS_SKY ? GL_FALSE : GL_TRUE);
    g_gl.Enable(GL_STENCIL_TEST);
    g_gl.StencilFunc(GL_NEVER, 0, 0xFF);
    g_gl.StencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    g_gl.LineWidth(7.0f);
    g_gl.BindTexture(GL_TEXTURE_2D, g_tex_photos);
}

// Each pass sets the state it draws in, so a pass moved, skipped or changed
// leaves the next one drawing as before: with the state left wrong where
// each begins, play's frames draw the same, with every VK_DBG choice.
TEST_F(FastPasses, EachPassSetsTheStateItDrawsIn) {
    g_settings[SETTING_NEON_TEXT] = 1;
    g_page = PAGE_DRIVING;
    game_frames(40);
    for (int dbg : {0, (int)(DBG_NO_SKY | DBG_NO_OVERLAY), (int)DBG_NO_OPAQUE, (int)DBG_NO_STENCIL}) {
        for (int realism : {0, 2}) {
            for (int flash : {0, 40}) {
                g_debug_flags = dbg;
                g_settings[SETTING_REALISM] = realism;
                g_flash = flash;
                Pixels set = draw(0);
                g_pass_done = state_scramble;
                Pixels left_wrong = draw(0);
                g_pass_done = nullptr;
                EXPECT_TRUE(set == left_wrong) << "VK_DBG " << dbg << ", Realism " << realism << ", flash " << flash
                                               << ": " << first_difference(set, left_wrong);
            }
        }
    }
    g_flash = 0;
    g_debug_flags = 0;
    g_page = PAGE_PAUSE;
    game_frames(3);
    g_settings[SETTING_REALISM] = 2;
    Pixels set = draw(0);
    g_pass_done = state_scramble;
    Pixels left_wrong = draw(0);
    g_pass_done = nullptr;
    EXPECT_TRUE(set == left_wrong) << "the pause page: " << first_difference(set, left_wrong);
}

// Every frame input the warming can touch, with the lists' and the overlay's
// contents, to compare before and after a step.
struct WarmInputs {
    int32_t settings[SETTING_COUNT];
    float weather[7];
    float game_time;
    int32_t screen[2];
    DrawList lists[LIST_COUNT];
    std::vector<FlatVertex> list_verts[LIST_COUNT];
    PatternVertex *pattern_verts;
    int32_t pattern_count, pattern_cap;
    std::vector<uint8_t> pattern_bytes;
    PhotoVertex *photo_verts;
    int32_t photo_count, photo_cap;
    std::vector<uint8_t> photo_bytes;
    uint16_t *overlay;
    std::vector<uint16_t> overlay_pixels;
    int32_t flash, pattern_batches;
    uint8_t sky_dirty, overlay_dimmed, logo_show, logo_paused;
    float logo_rect[3];
    GLuint textures[6];
    int32_t post[3];
};

WarmInputs warm_inputs_now() {
    WarmInputs w;
    memcpy(w.settings, g_settings, sizeof w.settings);
    memcpy(w.weather, g_weather_params, sizeof w.weather);
    w.game_time = g_game_time;
    w.screen[0] = g_screen_w;
    w.screen[1] = g_screen_h;
    memcpy(w.lists, g_lists, sizeof w.lists);
    for (int l = 0; l < LIST_COUNT; l++) w.list_verts[l].assign(g_lists[l].v, g_lists[l].v + g_lists[l].count);
    w.pattern_verts = g_pattern_verts;
    w.pattern_count = g_pattern_count;
    w.pattern_cap = g_pattern_cap;
    const uint8_t *pb = (const uint8_t *)g_pattern_verts;
    w.pattern_bytes.assign(pb, pb + (size_t)g_pattern_count * sizeof(PatternVertex));
    w.photo_verts = g_photo_verts;
    w.photo_count = g_photo_count;
    w.photo_cap = g_photo_cap;
    const uint8_t *qb = (const uint8_t *)g_photo_verts;
    w.photo_bytes.assign(qb, qb + (size_t)g_photo_count * sizeof(PhotoVertex));
    w.overlay = g_overlay;
    w.overlay_pixels.assign(g_overlay, g_overlay + (size_t)CANVAS_W_MAX * CANVAS_H);
    w.flash = g_flash;
    w.pattern_batches = g_pattern_batches;
    w.sky_dirty = g_sky_dirty;
    w.overlay_dimmed = g_overlay_dimmed;
    w.logo_show = g_logo_show;
    w.logo_paused = g_logo_paused;
    memcpy(w.logo_rect, g_logo_rect, sizeof w.logo_rect);
    const GLuint textures[6] = {g_tex_sky, g_tex_overlay, g_tex_scene, g_tex_glow, g_tex_glow_b, g_glow_fbo};
    memcpy(w.textures, textures, sizeof w.textures);
    w.post[0] = g_post_size[0];
    w.post[1] = g_post_size[1];
    w.post[2] = g_glow_fbo_ok;
    return w;
}

// The fields of two snapshots that differ, by name ("" when none do).
std::string warm_inputs_diff(const WarmInputs &a, const WarmInputs &b) {
    std::string d;
    auto check = [&d](bool same, const char *name) {
        if (!same) d += std::string(" ") + name;
    };
    check(memcmp(a.settings, b.settings, sizeof a.settings) == 0, "settings");
    check(memcmp(a.weather, b.weather, sizeof a.weather) == 0, "weather");
    check(a.game_time == b.game_time, "game time");
    check(a.screen[0] == b.screen[0] && a.screen[1] == b.screen[1], "screen size");
    for (int l = 0; l < LIST_COUNT; l++) {
        bool same = a.lists[l].v == b.lists[l].v && a.lists[l].count == b.lists[l].count &&
                    a.lists[l].cap == b.lists[l].cap && a.list_verts[l].size() == b.list_verts[l].size() &&
                    (a.list_verts[l].empty() || memcmp(a.list_verts[l].data(), b.list_verts[l].data(),
                                                       a.list_verts[l].size() * sizeof(FlatVertex)) == 0);
        check(same, "a flat list");
    }
    check(a.pattern_verts == b.pattern_verts && a.pattern_count == b.pattern_count &&
              a.pattern_cap == b.pattern_cap && a.pattern_bytes == b.pattern_bytes,
          "pattern list");
    check(a.photo_verts == b.photo_verts && a.photo_count == b.photo_count && a.photo_cap == b.photo_cap &&
              a.photo_bytes == b.photo_bytes,
          "photo list");
    check(a.overlay == b.overlay && a.overlay_pixels == b.overlay_pixels, "overlay");
    check(a.flash == b.flash, "flash");
    check(a.pattern_batches == b.pattern_batches, "pattern batches");
    check(a.sky_dirty == b.sky_dirty, "sky flag");
    check(a.overlay_dimmed == b.overlay_dimmed, "overlay dimmed");
    check(a.logo_show == b.logo_show && a.logo_paused == b.logo_paused &&
              memcmp(a.logo_rect, b.logo_rect, sizeof a.logo_rect) == 0,
          "logo");
    check(memcmp(a.textures, b.textures, sizeof a.textures) == 0, "textures");
    check(memcmp(a.post, b.post, sizeof a.post) == 0, "Realism storage");
    return d;
}

// As a new context starts: no kind programs until the warming after the
// first frame, whose steps meet the general programs and then build and meet
// one kind each. Play draws its frame between steps, so every step, from
// the inputs a frame of play leaves, puts back every one of them exactly:
// the player's Realism and Neon Text (chosen unlike the warming's), the
// weather and the time, the lists, the overlay, the logo, flash and sky
// flags. The frame then drawn with the kinds just built is the general
// path's.
TEST_F(FastPasses, WarmingStepsBuildTheKindsAndLeaveEveryFrameInputAsItWas) {
    g_settings[SETTING_NEON_TEXT] = 0;
    g_settings[SETTING_REALISM] = 2;
    g_page = PAGE_PAUSE;
    game_frames(3);
    g_weather_params[4] = 0.37f;
    g_game_time = 123.25f;
    g_flash = 3;
    g_sky_dirty = 1;
    g_overlay_dimmed = 1;
    g_logo_show = 1;
    g_logo_paused = 1;
    ASSERT_GT(g_lists[LIST_OPAQUE].count, 0) << "the world behind the page";
    ASSERT_GT(g_pattern_count, 0);
    bool ink = false;
    for (int i = 0; i < g_canvas_w * CANVAS_H; i++) ink |= g_overlay[i] != OVERLAY_CLEAR;
    ASSERT_TRUE(ink) << "the page's overlay";

    const WarmInputs before = warm_inputs_now();
    g_pattern_kinds_built = 0;
    frame_warm_restart();
    int steps = frame_warm_step_count();
    ASSERT_GT(steps, PATTERN_KINDS);
    int general = steps - PATTERN_KINDS;
    bool done = false;
    for (int s = 0; s < steps; s++) {
        ASSERT_FALSE(done) << "step " << s;
        done = frame_warm_step();
        EXPECT_EQ(warm_inputs_diff(before, warm_inputs_now()), "") << "changed by step " << s;
        EXPECT_EQ(g_pattern_kinds_built, s < general ? 0 : s - general + 1) << "a kind a step, after the rest";
    }
    EXPECT_TRUE(done);
    EXPECT_TRUE(frame_warm_step()) << "nothing left to do";
    EXPECT_EQ(warm_inputs_diff(before, warm_inputs_now()), "");
    EXPECT_EQ(g_pattern_kinds_built, PATTERN_KINDS);

    g_settings[SETTING_NEON_TEXT] = 1;
    g_settings[SETTING_REALISM] = 1;
    g_page = PAGE_DRIVING;
    game_frames(5);
    expect_same_both_ways("driving with the kind programs just built");
}

}  // namespace
