// The frame passes drawn in-process into a real GL ES 2.0 context (SDL's
// offscreen driver): known inputs, known pixels read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/images.h"
#include "game/game_state.h"
#include "persist/settings.h"
#include "platform/gl_api.h"
#include "platform/passes.h"
#include "platform/programs.h"
#include "platform/textures.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame_inputs.h"
#include "render/platform_state.h"
#include "render/scene.h"
#include "pass_gl.h"

namespace {

constexpr int W = 640, H = 480;   // canvas 320 × 240: one canvas pixel is 2 × 2 screen pixels

// One window and context serve the whole suite, so GL objects carry over from test to test. The
// last test swaps s_gl.context for a new one, and TearDownTestSuite then closes whichever context
// is held here.
PassGl s_gl;

// Each test fills the global draw lists, the overlay or the sky image, calls frame() and checks a
// few canvas pixels. Since the renderer's inputs are globals, SetUp has to put every one that a
// test depends on into a known state.
class FramePasses : public ::testing::Test {
protected:
    // The shaders and textures can only be made once the context is open, hence the order. A
    // failed open just returns, and SetUp then reports it through its null check on s_gl.context.
    static void SetUpTestSuite() {
        if (!pass_gl_open(&s_gl, "passes", W, H, 0)) return;
        programs_build();
        textures_create();
        canvas_images_alloc();
    }
    static void TearDownTestSuite() {
        pass_gl_close(&s_gl);
    }

    // Copy of g_settings from before the test, which TearDown writes back because tests switch
    // Realism and neon text on.
    int32_t saved_settings[SETTING_COUNT];

    void SetUp() override {
        // A fatal assertion in SetUp keeps the test body from running, so nothing is drawn without
        // a context.
        ASSERT_NE(s_gl.context, nullptr) << SDL_GetError();
        memcpy(saved_settings, g_settings, sizeof saved_settings);
        g_screen_w = W;
        g_screen_h = H;
        canvas_set_projection(W, H);
        g_settings[SETTING_REALISM] = 0;
        g_settings[SETTING_NEON_TEXT] = 0;
        g_debug_flags = 0;
        // The fog colour is also what the frame is cleared to: the tests expect 0x33, 0x66, 0xCC
        // wherever nothing was drawn.
        g_fog_rgb = 0x3366CC;
        frame_inputs_reset();
        g_logo_show = 0;
    }
    void TearDown() override {
        memcpy(g_settings, saved_settings, sizeof saved_settings);
        g_debug_flags = -1;
        draw_lists_reset();
    }

    // Fills the half-open rectangle from (x0, y0) up to but not including (x1, y1). There is no
    // clipping, so callers must stay within the canvas.
    static void fill_overlay(int x0, int y0, int x1, int y1, uint16_t v) {
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) g_overlay[y * g_canvas_w + x] = v;
    }

    // Draws the frame and reads it back; (x, y) in canvas pixels, y down.
    std::vector<uint8_t> frame() {
        frame_passes();
        std::vector<uint8_t> px((size_t)W * H * 4);
        // A row is 640 × 4 = 2560 bytes, already a multiple of 4, so the rows are packed without
        // padding and pixel() can index them directly.
        g_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
        g_gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    }
    static const uint8_t *pixel(const std::vector<uint8_t> &px, int cx, int cy) {
        // Takes the second of the two screen pixels in each direction and flips y, because
        // ReadPixels returns the bottom row first. For example, cy = 120 gives 120 × 480 / 240 + 1
        // = 241, and so row 479 - 241 = 238. The pointer returned lies inside px and is valid only
        // as long as that vector.
        int sx = cx * W / g_canvas_w + 1, sy = H - 1 - (cy * H / CANVAS_H + 1);
        return &px[((size_t)sy * W + sx) * 4];
    }
    // Alpha is not compared. The default tolerance of 1 allows for rounding in the 8-bit
    // framebuffer.
    static void expect_rgb(const uint8_t *p, int r, int g, int b, const char *what, int tol = 1) {
        EXPECT_NEAR(p[0], r, tol) << what;
        EXPECT_NEAR(p[1], g, tol) << what;
        EXPECT_NEAR(p[2], b, tol) << what;
    }

    // Appends two triangles that share the diagonal from (x0, y0) to (x1, y1). Room for the six
    // vertices is reserved first, since the writes below are not bounds-checked. A failed ASSERT
    // here leaves only this helper, not the calling test.
    static void quad_add(DrawList &list, float x0, float y0, float x1, float y1, float depth, uint8_t r,
                         uint8_t g, uint8_t b, uint8_t a) {
        ASSERT_TRUE(draw_list_reserve(&list, 6));
        const float c[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
        for (int i = 0; i < 6; i++) list.v[list.count++] = {c[i][0], c[i][1], depth, r, g, b, a};
    }
};

TEST_F(FramePasses, AllEntryPointsAreFoundInTableOrder) {
    // The lookup order, written out here on its own: every slot, not a few.
    static const char *const ORDER[] = {
        "glCreateShader", "glShaderSource", "glCompileShader", "glGetShaderiv", "glGetShaderInfoLog",
        "glCreateProgram", "glAttachShader", "glBindAttribLocation", "glLinkProgram", "glGetProgramiv",
        "glUseProgram", "glGetUniformLocation", "glUniform2f", "glUniform4f", "glUniform1i",
        "glGenBuffers", "glBindBuffer", "glBufferData", "glVertexAttribPointer",
        "glEnableVertexAttribArray", "glDisableVertexAttribArray", "glDrawArrays", "glGenTextures",
        "glBindTexture", "glTexImage2D", "glTexParameteri", "glActiveTexture", "glViewport",
        "glClearColor", "glClear", "glEnable", "glDisable", "glDepthFunc", "glDepthMask",
        "glBlendFunc", "glStencilFunc", "glStencilOp", "glLineWidth", "glPixelStorei", "glGetString",
        "glReadPixels", "glGetIntegerv", "glGetFloatv", "glCopyTexSubImage2D", "glUniform1f",
        "glUniform3f", "glScissor", "glGenFramebuffers", "glBindFramebuffer", "glFramebufferTexture2D",
        "glCheckFramebufferStatus", "glFlush",
    };
    // Fatal on purpose: the loop below indexes ORDER up to GL_ENTRY_COUNT.
    ASSERT_EQ(GL_ENTRY_COUNT, (int)(sizeof ORDER / sizeof ORDER[0]));
    EXPECT_EQ(gl_load(), 0);
    // Each name in its place, and the slot in that place holds that name's
    // entry point.
    const unsigned char *slots = reinterpret_cast<const unsigned char *>(&g_gl);
    // Reads g_gl as a plain array of pointers, slot i being at byte i × sizeof(void *). This holds
    // only while the struct is nothing but function pointers laid out in the order of ORDER.
    for (int i = 0; i < GL_ENTRY_COUNT; i++) {
        EXPECT_STREQ(GL_ENTRY_NAMES[i], ORDER[i]) << "slot " << i;
        void *slot = nullptr;
        memcpy(&slot, slots + (size_t)i * sizeof(void *), sizeof slot);
        EXPECT_EQ(slot, SDL_GL_GetProcAddress(ORDER[i])) << "slot " << i << ", " << ORDER[i];
    }
    // The loop goes by position and would not notice two members whose names were swapped in the
    // struct. These four checks tie member names to their entry points.
    EXPECT_EQ((void *)g_gl.CreateShader, SDL_GL_GetProcAddress("glCreateShader"));
    EXPECT_EQ((void *)g_gl.ReadPixels, SDL_GL_GetProcAddress("glReadPixels"));
    EXPECT_EQ((void *)g_gl.Uniform3f, SDL_GL_GetProcAddress("glUniform3f"));
    EXPECT_EQ((void *)g_gl.CheckFramebufferStatus, SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
    for (GLuint p : {g_prog_flat.id, g_prog_overlay.id, g_prog_neon.id, g_prog_pattern.id, g_prog_logo.id,
                     g_prog_grade.id, g_prog_photo.id, g_prog_bright.id, g_prog_blur.id}) {
        GLint linked = 0;
        g_gl.GetProgramiv(p, GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, 1) << "program " << p;
    }
    // Location 0 is a valid uniform, so the test is for 0 or more; GL answers -1 for a name the
    // program does not use.
    EXPECT_GE(g_prog_grade.u_q, 0);
    EXPECT_GE(g_prog_neon.u_px, 0);
    EXPECT_EQ(g_prog_flat.u_tex, -1) << "a uniform the program does not have";
}

TEST_F(FramePasses, OverlayColourKeys) {
    // Five vertical strips cover the full canvas width, and each is sampled well inside its edges.
    // The values are RGB565, so 0xF800 is full red.
    fill_overlay(0, 0, 80, 240, OVERLAY_CLEAR);
    fill_overlay(80, 0, 160, 240, OVERLAY_SHADE);
    fill_overlay(160, 0, 240, 240, 0x0000);
    fill_overlay(240, 0, 280, 240, 0xFFFF);
    fill_overlay(280, 0, 320, 240, 0xF800);
    auto px = frame();
    expect_rgb(pixel(px, 40, 120), 0x33, 0x66, 0xCC, "0x0020 is transparent: the clear colour shows");
    // The integer division gives 20, 40 and 81, where the exact products are 20.4, 40.8 and 81.6,
    // hence the wider tolerance.
    expect_rgb(pixel(px, 120, 120), 0x33 * 4 / 10, 0x66 * 4 / 10, 0xCC * 4 / 10, "0x0040 darkens by 60 %", 2);
    expect_rgb(pixel(px, 200, 120), 0, 0, 0, "0x0000 is opaque black");
    expect_rgb(pixel(px, 260, 120), 255, 255, 255, "white");
    expect_rgb(pixel(px, 300, 120), 255, 0, 0, "red");
}

TEST_F(FramePasses, OverlayFlagSkipsTheOverlay) {
    fill_overlay(0, 0, 320, 240, 0xFFFF);
    g_debug_flags = DBG_NO_OVERLAY;
    auto px = frame();
    expect_rgb(pixel(px, 160, 120), 0x33, 0x66, 0xCC, "bit 2 leaves the clear colour");
}

TEST_F(FramePasses, SkyLayerIsKeyedToo) {
    // Green in the upper half and the transparent key in the lower, so rows 60 and 180 sample one
    // of each.
    for (int y = 0; y < CANVAS_H; y++)
        for (int x = 0; x < g_canvas_w; x++) g_sky_img[y * g_canvas_w + x] = y < 120 ? 0x07E0 : OVERLAY_CLEAR;
    g_sky_dirty = 1;
    auto px = frame();
    expect_rgb(pixel(px, 100, 60), 0, 255, 0, "the sky image");
    expect_rgb(pixel(px, 100, 180), 0x33, 0x66, 0xCC, "keyed sky lets the clear colour through");
    // Raised again so that a missing sky can only be the work of the debug flag; with 0 here it
    // would be missing anyway, as the last case shows.
    g_sky_dirty = 1;
    g_debug_flags = DBG_NO_SKY;
    px = frame();
    expect_rgb(pixel(px, 100, 60), 0x33, 0x66, 0xCC, "bit 1 skips the sky");
    // The image still holds its green half; only the flag is down.
    g_sky_dirty = 0;
    g_debug_flags = 0;
    px = frame();
    expect_rgb(pixel(px, 100, 60), 0x33, 0x66, 0xCC, "a sky not painted this frame is not drawn");
}

TEST_F(FramePasses, LightListLightsOnlyOpaquePixels) {
    quad_add(g_lists[LIST_OPAQUE], 0, 0, 160, 240, 0.5f, 100, 20, 10, 255);
    quad_add(g_lists[LIST_LIGHT], 0, 0, 320, 240, 0.0f, 50, 50, 50, 255);
    auto px = frame();
    // The sums are 100 + 50, 20 + 50 and 10 + 50.
    expect_rgb(pixel(px, 80, 120), 150, 70, 60, "opaque pixel, lit additively");
    expect_rgb(pixel(px, 240, 120), 0x33, 0x66, 0xCC, "no opaque draw here: the light is masked out");

    // Drawing a frame does not empty the lists, so without this reset the quads of the previous
    // case would be drawn as well.
    draw_lists_reset();
    quad_add(g_lists[LIST_OPAQUE], 0, 0, 160, 240, 0.5f, 100, 20, 10, 255);
    quad_add(g_lists[LIST_LIGHT], 0, 0, 320, 240, 0.0f, 50, 50, 50, 255);
    g_debug_flags = DBG_NO_STENCIL;
    px = frame();
    // Gives 101, 152 and 254, just short of clamping at 255.
    expect_rgb(pixel(px, 240, 120), 0x33 + 50, 0x66 + 50, 0xCC + 50, "bit 8: no stencil test at all");

    draw_lists_reset();
    quad_add(g_lists[LIST_OPAQUE], 0, 0, 160, 240, 0.5f, 100, 20, 10, 255);
    g_debug_flags = DBG_NO_OPAQUE;
    px = frame();
    expect_rgb(pixel(px, 80, 120), 0x33, 0x66, 0xCC, "bit 4 skips the opaque list");
}

TEST_F(FramePasses, DepthOrderOfAlphaAndGlow) {
    // A smaller depth is nearer. Both hidden quads lie in the left half, so the one sample at x =
    // 80 catches either of them leaking through.
    quad_add(g_lists[LIST_OPAQUE], 0, 0, 320, 240, 0.0f, 0, 0, 200, 255);   // nearer
    quad_add(g_lists[LIST_ALPHA], 0, 0, 160, 240, 0.5f, 255, 0, 0, 128);     // behind: hidden
    quad_add(g_lists[LIST_GLOW], 160, 0, 320, 240, -0.5f, 0, 100, 0, 255);   // in front: added
    quad_add(g_lists[LIST_GLOW], 0, 0, 160, 240, 0.5f, 0, 100, 0, 255);      // behind: hidden
    auto px = frame();
    expect_rgb(pixel(px, 80, 120), 0, 0, 200, "alpha behind an opaque face is hidden");
    expect_rgb(pixel(px, 240, 120), 0, 100, 200, "glow in front adds its light");
}

TEST_F(FramePasses, PhotoAndPatternListsUseTheirLayouts) {
    // A photo quad that samples one texel of the atlas everywhere.
    const float u = (32.0f + 0.5f) / PHOTO_ATLAS_W, v = (24.0f + 0.5f) / PHOTO_ATLAS_H;
    const float corners[6][2] = {{0, 0}, {160, 0}, {160, 240}, {0, 0}, {160, 240}, {0, 240}};
    ASSERT_TRUE(photo_list_reserve(12));
    for (int i = 0; i < 6; i++)
        g_photo_verts[g_photo_count++] = {corners[i][0], corners[i][1], 0.0f, 1.0f, u, v, 255, 255, 255, 0};
    // The second quad fills the right half and differs only in its last value, 255 in place of 0,
    // which turns the texel wholly into fog.
    for (int i = 0; i < 6; i++)
        g_photo_verts[g_photo_count++] = {corners[i][0] + 160, corners[i][1], 0.0f, 1.0f, u, v, 255, 255, 255, 255};
    ASSERT_TRUE(pattern_list_reserve(6));
    // This quad spans x 80 to 240 and y 0 to 60, in front of both photos. The photo samples at y =
    // 120 lie below it.
    for (int i = 0; i < 6; i++) {
        PatternVertex pv = {};
        pv.x = corners[i][0] + 80;
        pv.y = corners[i][1] * 0.25f;
        pv.depth = -0.5f;
        pv.w = 1.0f;
        pv.base[0] = 10;
        pv.base[1] = 200;
        pv.base[2] = 30;
        g_pattern_verts[g_pattern_count++] = pv;
    }
    auto px = frame();
    uint16_t t = PHOTO_ATLAS[24 * PHOTO_ATLAS_W + 32];
    // Widens the 5, 6 and 5 bit fields to 0–255; a 5-bit value of 16 becomes 16 × 255 / 31 = 131.
    int r = ((t >> 11) & 31) * 255 / 31, g = ((t >> 5) & 63) * 255 / 63, b = (t & 31) * 255 / 31;
    expect_rgb(pixel(px, 40, 120), r, g, b, "the photo texel", 2);
    expect_rgb(pixel(px, 280, 120), 0x33, 0x66, 0xCC, "a fully fogged photo takes the fog colour", 2);
    expect_rgb(pixel(px, 120, 30), 10, 200, 30, "the pattern list's base colour");
}

TEST_F(FramePasses, FlashAddsItsColourOverTheCanvas) {
    struct Case {
        int level;
        int r, g, b;
    };
    // In the order level, red, green, blue. The channels saturate one after another: red is full
    // at level 40 and all three are at 100.
    const Case cases[] = {{10, 82, 40, 24}, {1, 8, 4, 0}, {100, 255, 255, 255}, {40, 255, 161, 106}};
    for (const Case &c : cases) {
        unsigned char rgb[3];
        flash_colour(c.level, rgb);
        EXPECT_EQ(rgb[0], c.r) << c.level;
        EXPECT_EQ(rgb[1], c.g) << c.level;
        EXPECT_EQ(rgb[2], c.b) << c.level;
    }
    g_fog_rgb = 0x102030;
    g_flash = 10;
    auto px = frame();
    // The expected sums are 98, 72 and 72.
    expect_rgb(pixel(px, 10, 10), 0x10 + 82, 0x20 + 40, 0x30 + 24, "additive flash");
    expect_rgb(pixel(px, 310, 230), 0x10 + 82, 0x20 + 40, 0x30 + 24, "over the whole canvas");
    // The test adds no light itself, so these six vertices are the flash, queued as one quad in
    // the light list and still there after the frame.
    EXPECT_EQ(g_lists[LIST_LIGHT].count, 6);
}

TEST_F(FramePasses, OverlayMarksAreDimmedWithTheOverlay) {
    quad_add(g_lists[LIST_OVERLAY_MARKS], 0, 0, 320, 240, 0.0f, 200, 100, 50, 255);
    g_overlay_dimmed = 1;
    auto px = frame();
    expect_rgb(pixel(px, 160, 120), 80, 40, 20, "scaled by 26216 / 65536");
    // The dimming rewrites the vertices in the list itself, 200 × 26216 / 65536 = 80, so a caller
    // who wants the full colour again must add the marks anew.
    EXPECT_EQ(g_lists[LIST_OVERLAY_MARKS].v[0].r, 80);
}

TEST_F(FramePasses, PanelsSitUnderTheOverlay) {
    // The panel covers the whole canvas and the overlay only its left half, so the two samples
    // show the order and the see-through case.
    quad_add(g_lists[LIST_PANELS], 0, 0, 320, 240, 0.0f, 255, 255, 255, 255);
    fill_overlay(0, 0, 160, 240, 0xF800);
    auto px = frame();
    expect_rgb(pixel(px, 80, 120), 255, 0, 0, "overlay over the panel");
    expect_rgb(pixel(px, 240, 120), 255, 255, 255, "panel where the overlay is transparent");
}

TEST_F(FramePasses, TitleLogoIsDrawnOnceWhenAsked) {
    // On black, any bright red channel must come from the logo.
    g_fog_rgb = 0;
    g_logo_show = 1;
    g_logo_paused = 0;
    g_logo_rect[0] = 160.0f;   // centre x
    g_logo_rect[1] = 40.0f;    // top
    g_logo_rect[2] = 300.0f;   // width: 300 × 101 / 1170 = 25.9 high
    auto px = frame();
    EXPECT_EQ(g_logo_show, 0) << "a one-frame request";
    int lit = 0, lit_outside = 0;
    for (int y = 0; y < CANVAS_H; y++)
        for (int x = 0; x < g_canvas_w; x++) {
            bool on = pixel(px, x, y)[0] > 128;
            // The logo rectangle runs from x 10 to 310 and y 40 to about 66; the box allows a
            // margin of some two canvas pixels around it.
            bool inside = y >= 38 && y <= 68 && x >= 8 && x <= 312;
            (inside ? lit : lit_outside) += on;
        }
    EXPECT_GT(lit, 300) << "the lettering shows inside its rectangle";
    EXPECT_EQ(lit_outside, 0);
    px = frame();
    EXPECT_EQ(pixel(px, 160, 54)[0], 0) << "not drawn again without a new request";
}

TEST_F(FramePasses, NeonGlowsAroundWhiteText) {
    g_fog_rgb = 0;
    g_settings[SETTING_NEON_TEXT] = 1;
    fill_overlay(150, 110, 170, 130, 0xFFFF);
    auto px = frame();
    // Just past the right edge of the white block, whose last column is 169. With a black
    // background, any colour here is glow.
    const uint8_t *near = pixel(px, 172, 120);
    EXPECT_GT(near[2], near[0]) << "white text glows cyan beside it";
    EXPECT_GT(near[2], 10);
    expect_rgb(pixel(px, 40, 40), 0, 0, 0, "keys do not glow");
}

TEST_F(FramePasses, RealismChainGradesTheFrame) {
    // A neutral grey has equal channels, so a difference between red and blue can only come from
    // the grading.
    g_fog_rgb = 0x808080;
    g_settings[SETTING_REALISM] = 2;
    auto px = frame();
    const uint8_t *c = pixel(px, 160, 120);
    EXPECT_NE(c[0], 0x80) << "graded";
    EXPECT_GT(c[0], c[2]) << "the split tone warms the light greys";
    // Compares a pixel with its diagonal neighbour: a flat input must come out flat.
    expect_rgb(pixel(px, 160, 120), pixel(px, 161, 121)[0], pixel(px, 161, 121)[1], pixel(px, 161, 121)[2],
               "smooth", 2);
    g_debug_flags = DBG_NO_OPAQUE;
    px = frame();
    expect_rgb(pixel(px, 160, 120), 0x80, 0x80, 0x80, "bit 4 skips the chain");
}

// Under Realism the glass panels are drawn on the finished picture: the
// bloom and the grade change the scene around them but never the panels'
// own colour, whether a panel hides what is behind it or shows it through.
TEST_F(FramePasses, PanelsSitAboveTheRealismPicture) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        // The lists keep their quads after a frame, so each level has to start from empty ones.
        draw_lists_reset();
        g_fog_rgb = 0x808080;
        g_settings[SETTING_REALISM] = level;
        // A bright scene face behind everything, for the bloom to spread.
        quad_add(g_lists[LIST_OPAQUE], 0, 0, 320, 240, 0.5f, 240, 230, 220, 255);
        // An opaque panel at the top, a half-clear one on the right.
        quad_add(g_lists[LIST_PANELS], 120, 10, 200, 50, 0.0f, 40, 90, 160, 255);
        quad_add(g_lists[LIST_PANELS], 200, 80, 280, 160, 0.0f, 40, 90, 160, 128);
        auto px = frame();
        // Below both panels, so this sample sees the scene alone.
        const uint8_t *scene = pixel(px, 160, 200);
        EXPECT_FALSE(scene[0] == 240 && scene[1] == 230 && scene[2] == 220) << "the chain ran on the scene";
        expect_rgb(pixel(px, 160, 30), 40, 90, 160, "the opaque panel keeps its colour");
        // The half-clear panel lies over the graded scene as it is at the
        // mirror point on the left, as far from the centre.
        const uint8_t *under = pixel(px, 80, 120);
        // Ordinary alpha blending with 128 / 255 of the panel. Over a scene red of 240, for
        // instance, it gives (40 × 128 + 240 × 127) / 255 = 139.
        const int want[3] = {(40 * 128 + under[0] * 127) / 255, (90 * 128 + under[1] * 127) / 255,
                             (160 * 128 + under[2] * 127) / 255};
        expect_rgb(pixel(px, 240, 120), want[0], want[1], want[2], "the half-clear panel over the graded scene", 2);
    }
}

// A second GL context starts with textures of its own: the Realism copy must
// give them storage again, whatever size the first context's had.
TEST_F(FramePasses, RealismChainGradesTheFrameInAReplacedContext) {
    g_fog_rgb = 0x808080;
    g_settings[SETTING_REALISM] = 2;
    auto before = frame();
    SDL_GL_DeleteContext(s_gl.context);
    // Creating the context also makes it current. Entry points, programs and textures are then set
    // up again in that order, since the old objects went with the old context. The overlay and sky
    // images are ordinary memory and stay as they are.
    s_gl.context = SDL_GL_CreateContext(s_gl.window);
    ASSERT_NE(s_gl.context, nullptr) << SDL_GetError();
    ASSERT_EQ(gl_load(), 0);
    programs_build();
    textures_create();
    auto after = frame();
    const uint8_t *c = pixel(after, 160, 120);
    // Two black frames would also compare equal, so the brightness is checked separately: the
    // channels must average above 0x40.
    EXPECT_GT(c[0] + c[1] + c[2], 3 * 0x40) << "not black";
    // Compares every byte of both frames, alpha included, with no tolerance.
    EXPECT_EQ(before, after) << "the same frame as in the first context";
}

}  // namespace
