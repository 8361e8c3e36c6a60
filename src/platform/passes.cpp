// The frame, in drawing order. Each pass sets the state it draws in; the
// pattern and photo lists draw in the opaque state, and the overlay, the logo,
// the marks and the glow in the panels' (blending on, depth and stencil off).
//
// pass           program         input                         state
// clear          -               fog colour                    depth writes on; depth, stencil, blend off
// sky            overlay         g_sky_img, when painted       as cleared
// opaque         flat            LIST_OPAQUE                   depth less, writes on; stencil always 1, replace
// pattern        pattern ones    pattern list, batched         as opaque
// photo          photo           photo list, g_tex_photos      as opaque
// translucent    flat            TRANSLUCENT_PASSES' lists     each row's: blend, depth function, stencil
// flash          flat            LIST_LIGHT refilled           add; depth and stencil off
// Realism copy   -               the frame into g_tex_scene    depth, stencil, blend off
// bright, blur   bright, blur    g_tex_scene, the glow pair    quarter viewport, into the glow textures
// composite      composite       g_tex_scene and the glow      whole viewport, replacing the frame
// panels         flat            LIST_PANELS                   alpha; depth and stencil off
// overlay        overlay         g_overlay, nearest            as the panels leave it, near ink only
// logo           logo            the title or PAUSED image     add for the glow, then alpha
// marks          flat            LIST_OVERLAY_MARKS            alpha
// neon           neon            g_overlay, linear             add, near ink only
//
// VK_DBG skips the sky (1), the overlay and the neon glow (2), the opaque,
// pattern and photo lists and the Realism chain (4), and keeps the stencil
// test off (8).
#include "platform/passes.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "data/images.h"
#include "game/game_state.h"
#include "persist/settings.h"
#include "platform/programs.h"
#include "platform/textures.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/ink_rects.h"
#include "render/pattern_batches.h"
#include "render/platform_state.h"
#include "render/scene.h"
#include "world/clamp.h"
#include "world/world_sim.h"

struct ScreenQuadVertex {
    float x, y, z;
    float pad[5];
};
static_assert(sizeof(ScreenQuadVertex) == 32, "32-byte screen quad vertex");

static const ScreenQuadVertex SCREEN_QUAD[6] = {
    {-1, -1, 0, {}}, {1, -1, 0, {}}, {1, 1, 0, {}}, {-1, -1, 0, {}}, {1, 1, 0, {}}, {-1, 1, 0, {}},
};

static const float LOGO_GLOW_OFFSETS[8][2] = {
    {1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f},
    {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f},
};

static void canvas_scale_set(const GlProgram &p) {
    g_gl.Uniform2f(p.u_sc, 2.0f / (float)g_canvas_w, 1.0f / 120.0f);
}

static void program_use(const GlProgram &p) { g_gl.UseProgram(p.id); }

static void flat_use() {
    program_use(g_prog_flat);
    canvas_scale_set(g_prog_flat);
}

static void flat_list_draw(DrawList &list, GLenum mode) {
    if (list.count <= 0) return;
    g_gl.BindBuffer(GL_ARRAY_BUFFER, g_vertex_buffer);
    g_gl.BufferData(GL_ARRAY_BUFFER, (GLsizeiptr)list.count * (GLsizeiptr)sizeof(FlatVertex), list.v,
                    GL_STREAM_DRAW);
    g_gl.VertexAttribPointer(ATTR_P, 3, GL_FLOAT, GL_FALSE, 16, (const void *)0);
    g_gl.VertexAttribPointer(ATTR_C, 4, GL_UNSIGNED_BYTE, GL_TRUE, 16, (const void *)12);
    g_gl.EnableVertexAttribArray(ATTR_P);
    g_gl.EnableVertexAttribArray(ATTR_C);
    g_gl.DrawArrays(mode, 0, list.count);
}

// The state a list pass draws in, set in full by the pass itself, so that
// no pass depends on what an earlier one (or a skipped one) left behind.
enum PassBlend : uint8_t { BLEND_OFF, BLEND_ALPHA, BLEND_ADD };
enum PassStencil : uint8_t {
    STENCIL_KEEP,   // test on, always passing, stencil unchanged
    STENCIL_LIT,    // only where an opaque draw left stencil 1
    STENCIL_OFF,
};
struct ListPass {
    DrawListId list;
    GLenum mode;
    PassBlend blend;
    GLenum depth;   // the depth function; 0: depth test off
    PassStencil stencil;
};

// The translucent lists, in drawing order: none writes depth.
static const ListPass TRANSLUCENT_PASSES[] = {
    {LIST_LINES, GL_LINES, BLEND_OFF, GL_LEQUAL, STENCIL_KEEP},
    {LIST_ALPHA, GL_TRIANGLES, BLEND_ALPHA, GL_LESS, STENCIL_KEEP},
    {LIST_SOFT, GL_TRIANGLES, BLEND_ALPHA, GL_LEQUAL, STENCIL_KEEP},
    {LIST_LIGHT, GL_TRIANGLES, BLEND_ADD, GL_LEQUAL, STENCIL_LIT},
    {LIST_GLOW, GL_TRIANGLES, BLEND_ADD, GL_LEQUAL, STENCIL_OFF},
};
// The flash, in the light list refilled, over everything; the glass panels
// over the post-processed picture.
static const ListPass FLASH_PASS = {LIST_LIGHT, GL_TRIANGLES, BLEND_ADD, 0, STENCIL_OFF};
static const ListPass PANELS_PASS = {LIST_PANELS, GL_TRIANGLES, BLEND_ALPHA, 0, STENCIL_OFF};

// VK_DBG bit 8 keeps the stencil test off for the whole frame.
static void list_pass_state_set(const ListPass &pass, int dbg) {
    flat_use();
    if (pass.blend == BLEND_OFF) {
        g_gl.Disable(GL_BLEND);
    } else {
        g_gl.Enable(GL_BLEND);
        if (pass.blend == BLEND_ADD) g_gl.BlendFunc(GL_ONE, GL_ONE);
        else g_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    g_gl.DepthMask(GL_FALSE);
    if (pass.depth != 0) {
        g_gl.Enable(GL_DEPTH_TEST);
        g_gl.DepthFunc(pass.depth);
    } else {
        g_gl.Disable(GL_DEPTH_TEST);
    }
    if (pass.stencil == STENCIL_OFF || (dbg & DBG_NO_STENCIL)) {
        g_gl.Disable(GL_STENCIL_TEST);
    } else {
        g_gl.Enable(GL_STENCIL_TEST);
        g_gl.StencilFunc(pass.stencil == STENCIL_LIT ? GL_EQUAL : GL_ALWAYS, 1, 0xFF);
        g_gl.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    if (pass.mode == GL_LINES) g_gl.LineWidth(g_line_width);
}

static void list_pass_draw(const ListPass &pass, int dbg) {
    list_pass_state_set(pass, dbg);
    flat_list_draw(g_lists[pass.list], pass.mode);
}

static void screen_quad_draw() {
    g_gl.BindBuffer(GL_ARRAY_BUFFER, g_vertex_buffer);
    g_gl.BufferData(GL_ARRAY_BUFFER, sizeof SCREEN_QUAD, SCREEN_QUAD, GL_STREAM_DRAW);
    g_gl.VertexAttribPointer(ATTR_P, 3, GL_FLOAT, GL_FALSE, 32, (const void *)0);
    g_gl.EnableVertexAttribArray(ATTR_P);
    g_gl.DisableVertexAttribArray(ATTR_C);
    g_gl.DrawArrays(GL_TRIANGLES, 0, 6);
}

// A keyed image (sky or overlay) uploaded, and its program ready.
static void keyed_image_upload(GLuint tex, const uint16_t *pixels, GLint filter) {
    g_gl.BindTexture(GL_TEXTURE_2D, tex);
    texture_filter_set(filter);
    g_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 2);
    g_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, g_canvas_w, CANVAS_H, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, pixels);
    program_use(g_prog_overlay);
    g_gl.Uniform1i(g_prog_overlay.u_tex, 0);
}

// A keyed image over the whole screen.
static void keyed_image_draw(GLuint tex, const uint16_t *pixels, GLint filter) {
    keyed_image_upload(tex, pixels, filter);
    screen_quad_draw();
}

static void pattern_uniforms_set(const GlProgram &p) {
    program_use(p);
    canvas_scale_set(p);
    g_gl.Uniform4f(p.u_k, (float)g_canvas_w / (g_focal * (float)g_screen_w), fmodf(g_game_time, 600.0f), 0.0f,
                   0.0f);
}

static void pattern_upload(const PatternVertex *verts, int32_t count) {
    g_gl.BindBuffer(GL_ARRAY_BUFFER, g_vertex_buffer);
    g_gl.BufferData(GL_ARRAY_BUFFER, (GLsizeiptr)count * (GLsizeiptr)sizeof(PatternVertex), verts, GL_STREAM_DRAW);
    g_gl.VertexAttribPointer(ATTR_P, 4, GL_FLOAT, GL_FALSE, 40, (const void *)0);
    g_gl.VertexAttribPointer(ATTR_C, 4, GL_UNSIGNED_BYTE, GL_TRUE, 40, (const void *)32);
    g_gl.VertexAttribPointer(ATTR_A, 4, GL_UNSIGNED_BYTE, GL_TRUE, 40, (const void *)36);
    g_gl.VertexAttribPointer(ATTR_T, 4, GL_FLOAT, GL_FALSE, 40, (const void *)16);
    g_gl.EnableVertexAttribArray(ATTR_P);
    g_gl.EnableVertexAttribArray(ATTR_C);
    g_gl.EnableVertexAttribArray(ATTR_A);
    g_gl.EnableVertexAttribArray(ATTR_T);
}

// The program of each batch key: the kinds' still programs, then the groups'.
using PatternBatchPrograms = std::array<const GlProgram *, PATTERN_BATCH_KEYS>;
static constexpr PatternBatchPrograms pattern_batch_programs() {
    PatternBatchPrograms t = {};
    for (int k = 0; k < PATTERN_KINDS; k++) t[k] = &g_prog_pattern_kind[k];
    for (int g = 0; g < PATTERN_GROUPS; g++) t[PATTERN_KINDS + g] = &g_prog_pattern_group[g];
    return t;
}
static constexpr PatternBatchPrograms PATTERN_BATCH_PROGRAM = pattern_batch_programs();

static PatternVertex *s_batched = nullptr;
static PatternBatch *s_batch = nullptr;
static int32_t *s_tri_batch = nullptr;
static int32_t s_batch_cap = 0;

static bool batch_room(int32_t count) {
    if (count <= s_batch_cap) return true;
    int32_t tris = count / 3 + 1;
    PatternVertex *v = (PatternVertex *)realloc(s_batched, (size_t)count * sizeof(PatternVertex));
    if (v) s_batched = v;
    PatternBatch *b = (PatternBatch *)realloc(s_batch, (size_t)tris * sizeof(PatternBatch));
    if (b) s_batch = b;
    int32_t *t = (int32_t *)realloc(s_tri_batch, (size_t)tris * sizeof(int32_t));
    if (t) s_tri_batch = t;
    if (!v || !b || !t) return false;
    s_batch_cap = count;
    return true;
}

int32_t g_pattern_batches = 0;

static void pattern_list_draw() {
    if ((g_passes_general & GENERAL_PATTERN) || !batch_room(g_pattern_count)) {
        pattern_uniforms_set(g_prog_pattern);
        pattern_upload(g_pattern_verts, g_pattern_count);
        g_gl.DrawArrays(GL_TRIANGLES, 0, g_pattern_count);
        g_pattern_batches = 1;
    } else {
        int32_t n = pattern_batches(g_pattern_verts, g_pattern_count, g_canvas_w, g_pattern_kinds_built, s_batched,
                                    s_batch, s_tri_batch);
        pattern_upload(s_batched, g_pattern_count / 3 * 3);
        bool set[PATTERN_BATCH_KEYS] = {};
        for (int32_t i = 0; i < n; i++) {
            int key = s_batch[i].key;
            const GlProgram &program = *PATTERN_BATCH_PROGRAM[key];
            if (set[key]) {
                program_use(program);
            } else {
                pattern_uniforms_set(program);
                set[key] = true;
            }
            g_gl.DrawArrays(GL_TRIANGLES, s_batch[i].first, s_batch[i].count);
        }
        g_pattern_batches = n;
    }
    g_gl.DisableVertexAttribArray(ATTR_A);
    g_gl.DisableVertexAttribArray(ATTR_T);
    flat_use();
}

static void photo_list_draw() {
    program_use(g_prog_photo);
    canvas_scale_set(g_prog_photo);
    g_gl.Uniform3f(g_prog_photo.u_fog, (float)((g_fog_rgb >> 16) & 255) / 255.0f,
                   (float)((g_fog_rgb >> 8) & 255) / 255.0f, (float)(g_fog_rgb & 255) / 255.0f);
    g_gl.Uniform1i(g_prog_photo.u_tex, 0);
    g_gl.BindTexture(GL_TEXTURE_2D, g_tex_photos);
    g_gl.BindBuffer(GL_ARRAY_BUFFER, g_vertex_buffer);
    g_gl.BufferData(GL_ARRAY_BUFFER, (GLsizeiptr)g_photo_count * (GLsizeiptr)sizeof(PhotoVertex), g_photo_verts,
                    GL_STREAM_DRAW);
    g_gl.VertexAttribPointer(ATTR_P, 4, GL_FLOAT, GL_FALSE, 28, (const void *)0);
    g_gl.VertexAttribPointer(ATTR_C, 4, GL_UNSIGNED_BYTE, GL_TRUE, 28, (const void *)24);
    g_gl.VertexAttribPointer(ATTR_T, 2, GL_FLOAT, GL_FALSE, 28, (const void *)16);
    g_gl.EnableVertexAttribArray(ATTR_P);
    g_gl.EnableVertexAttribArray(ATTR_C);
    g_gl.EnableVertexAttribArray(ATTR_T);
    g_gl.DrawArrays(GL_TRIANGLES, 0, g_photo_count);
    g_gl.DisableVertexAttribArray(ATTR_T);
    flat_use();
}

// RGB565 precision, widened back to bytes exactly as the 5- and 6-bit
// channels expand.
static unsigned char widen5(int v) { return (unsigned char)(((int64_t)(v >> 3) * 2156535) >> 18); }
static unsigned char widen6(int v) { return (unsigned char)(((int64_t)(v >> 2) * 4244475) >> 20); }

void flash_colour(int f, unsigned char rgb[3]) {
    int64_t k = f < 0 ? 0 : f;
    int64_t r = 8 * k, g = 4 * k, b = 8 * k / 3;
    rgb[0] = widen5((int)(r < 255 ? r : 255));
    rgb[1] = widen6((int)(g < 255 ? g : 255));
    rgb[2] = widen5((int)(b < 255 ? b : 255));
}

static void flash_draw(int dbg) {
    DrawList &list = g_lists[FLASH_PASS.list];
    list.count = 0;
    if (list.cap < 6 && !draw_list_reserve(&list, 6)) return;
    unsigned char c[3];
    flash_colour(g_flash, c);
    float w = (float)g_canvas_w, h = (float)CANVAS_H;
    const float corners[6][2] = {{0, 0}, {w, 0}, {w, h}, {0, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 6; i++) list.v[i] = {corners[i][0], corners[i][1], 0.0f, c[0], c[1], c[2], 255};
    list.count = 6;
    list_pass_draw(FLASH_PASS, dbg);
}

int32_t g_passes_general = 0;
void (*g_pass_done)(int pass) = nullptr;

static void pass_done(int pass) {
    if (g_pass_done) g_pass_done(pass);
}

float realism_wet_amount() {
    float r = g_weather_params[4], t = g_game_time;
    float a = clampf((r - 0.5f) * 1.2f, 0.0f, 1.0f);
    float b = clampf((0.5f + 0.5f * sinf(0.21f * t) * sinf(0.077f * t + 1.0f) - 0.35f) / 0.4f, 0.0f, 1.0f);
    return a * b;
}

// The composite's own test: at or below 0.01 the wet look adds nothing.
const GlProgram *composite_program_for(float wet) {
    return ((g_passes_general & GENERAL_COMPOSITE) || wet > 0.01f) ? &g_prog_grade : &g_prog_grade_dry;
}

static void realism_chain(int level) {
    int W = g_screen_w, H = g_screen_h;
    int w = (W + 3) / 4, h = (H + 3) / 4;
    post_storage_ensure(W, H);
    // Full-screen quads, each replacing what it covers.
    g_gl.Disable(GL_DEPTH_TEST);
    g_gl.Disable(GL_STENCIL_TEST);
    g_gl.ActiveTexture(GL_TEXTURE0);
    g_gl.BindTexture(GL_TEXTURE_2D, g_tex_scene);
    g_gl.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, W, H);
    pass_done(PASS_REALISM_COPY);
    g_gl.Disable(GL_BLEND);
    g_gl.Viewport(0, 0, w, h);

    // The bright pass and the blur draw straight into the glow textures when
    // the framebuffer takes them, instead of into a corner of the frame that
    // is then copied out: the full-screen quad gives every sample of a pixel
    // one colour, so the copy would hold the very values drawn here.
    bool direct = g_glow_fbo_ok == 1 && !(g_passes_general & GENERAL_GLOW);
    if (direct) {
        g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glow_fbo);
        g_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g_tex_glow, 0);
    }
    program_use(g_prog_bright);
    g_gl.Uniform1i(g_prog_bright.u_tex, 0);
    g_gl.Uniform4f(g_prog_bright.u_p, 1.0f / (float)W, 1.0f / (float)H, 0.0f, 0.0f);
    screen_quad_draw();
    g_gl.BindTexture(GL_TEXTURE_2D, g_tex_glow);
    if (!direct) g_gl.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, w, h);
    pass_done(PASS_BRIGHT);

    program_use(g_prog_blur);
    g_gl.Uniform1i(g_prog_blur.u_tex, 0);
    g_gl.Uniform4f(g_prog_blur.u_p, 1.0f / (float)W, 1.0f / (float)H, (float)w / (float)W, (float)h / (float)H);
    GLuint glow = g_tex_glow, spare = g_tex_glow_b;
    for (int i = 0; i < level + 1; i++) {
        if (direct) {
            // A texture is never read while it is drawn into.
            g_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, spare, 0);
            screen_quad_draw();
            GLuint t = glow;
            glow = spare;
            spare = t;
            g_gl.BindTexture(GL_TEXTURE_2D, glow);
        } else {
            screen_quad_draw();
            g_gl.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, w, h);
        }
    }
    if (direct) g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    pass_done(PASS_BLUR);

    g_gl.Viewport(0, 0, W, H);
    g_gl.ActiveTexture(GL_TEXTURE1);
    g_gl.BindTexture(GL_TEXTURE_2D, glow);
    g_gl.ActiveTexture(GL_TEXTURE0);
    g_gl.BindTexture(GL_TEXTURE_2D, g_tex_scene);
    float wet = realism_wet_amount();
    const GlProgram &grade = *composite_program_for(wet);
    program_use(grade);
    g_gl.Uniform1i(grade.u_tex, 0);
    g_gl.Uniform1i(grade.u_glow, 1);
    g_gl.Uniform4f(grade.u_p, (float)H / (480.0f * (float)W), 1.0f / 480.0f, (float)w / (float)W,
                   (float)h / (float)H);
    g_gl.Uniform4f(grade.u_q, (float)level, wet, 0.0f, 0.0f);
    screen_quad_draw();
    pass_done(PASS_COMPOSITE);
    g_gl.Enable(GL_BLEND);
}

static void screen_quad_draw_in(const int rect[][4], int n);

// The overlay image: a pixel whose texel is the transparent key is
// discarded, so only the rectangles around the others are drawn.
static void overlay_draw() {
    if (g_passes_general & GENERAL_OVERLAY) {
        keyed_image_draw(g_tex_overlay, g_overlay, GL_NEAREST);
        return;
    }
    int rect[INK_RECTS_MAX][4];
    int n = overlay_rects(g_overlay, g_canvas_w, g_screen_w, g_screen_h, rect, INK_RECTS_MAX);
    keyed_image_upload(g_tex_overlay, g_overlay, GL_NEAREST);
    screen_quad_draw_in(rect, n);
}

struct LogoVertex {
    float x, y, u, v;
};

static void logo_copy_draw(float x0, float top, float w, float h, float ox, float oy, const float col[4]) {
    float l = x0 + ox, t = top + oy, r = l + w, b = t + h;
    const LogoVertex quad[6] = {
        {l, t, 0, 0}, {r, t, 1, 0}, {r, b, 1, 1}, {l, t, 0, 0}, {r, b, 1, 1}, {l, b, 0, 1},
    };
    g_gl.Uniform4f(g_prog_logo.u_col, col[0], col[1], col[2], col[3]);
    g_gl.BindBuffer(GL_ARRAY_BUFFER, g_vertex_buffer);
    g_gl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    g_gl.VertexAttribPointer(ATTR_P, 2, GL_FLOAT, GL_FALSE, 16, (const void *)0);
    g_gl.VertexAttribPointer(ATTR_C, 2, GL_FLOAT, GL_FALSE, 16, (const void *)8);
    g_gl.EnableVertexAttribArray(ATTR_P);
    g_gl.EnableVertexAttribArray(ATTR_C);
    g_gl.DrawArrays(GL_TRIANGLES, 0, 6);
}

static void logo_draw() {
    static const float OUTER_GLOW[4] = {1.0f, 0.62f, 0.2f, 0.32f};
    static const float INNER_GLOW[4] = {1.0f, 0.75f, 0.3f, 0.5f};
    static const float FACE[4] = {1.0f, 0.96f, 0.86f, 1.0f};
    program_use(g_prog_logo);
    canvas_scale_set(g_prog_logo);
    g_gl.Uniform1i(g_prog_logo.u_tex, 0);
    g_gl.BindTexture(GL_TEXTURE_2D, g_logo_paused ? g_tex_paused : g_tex_title);
    float cx = g_logo_rect[0], top = g_logo_rect[1], w = g_logo_rect[2];
    float h = g_logo_paused ? w * (float)PAUSED_IMAGE_H / (float)PAUSED_IMAGE_W
                            : w * (float)TITLE_LOGO_H / (float)TITLE_LOGO_W;
    float x0 = cx - w / 2.0f;
    g_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (const float *o : LOGO_GLOW_OFFSETS) logo_copy_draw(x0, top, w, h, o[0] * 1.4f, o[1] * 1.4f, OUTER_GLOW);
    for (int i = 0; i < 4; i++)
        logo_copy_draw(x0, top, w, h, LOGO_GLOW_OFFSETS[i][0] * 0.6f, LOGO_GLOW_OFFSETS[i][1] * 0.6f, INNER_GLOW);
    g_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    logo_copy_draw(x0, top, w, h, 0.0f, 0.0f, FACE);
    g_gl.DisableVertexAttribArray(ATTR_C);
    g_gl.BindTexture(GL_TEXTURE_2D, g_tex_overlay);
}

static void overlay_marks_draw() {
    DrawList &list = g_lists[LIST_OVERLAY_MARKS];
    if (g_overlay_dimmed) {
        for (int i = 0; i < list.count; i++) {
            FlatVertex &v = list.v[i];
            v.r = (uint8_t)((v.r * 26216) >> 16);
            v.g = (uint8_t)((v.g * 26216) >> 16);
            v.b = (uint8_t)((v.b * 26216) >> 16);
        }
    }
    flat_use();
    g_gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    flat_list_draw(list, GL_TRIANGLES);
    g_gl.DisableVertexAttribArray(ATTR_C);
}

// Draws the bound program's full-screen quad under a scissor per rectangle:
// inside them every pixel gets exactly the inputs of the full-screen draw.
static void screen_quad_draw_in(const int rect[][4], int n) {
    if (n == 0) return;
    g_gl.Enable(GL_SCISSOR_TEST);
    for (int i = 0; i < n; i++) {
        // Scissor rows count from the bottom.
        g_gl.Scissor(rect[i][0], g_screen_h - rect[i][3], rect[i][2] - rect[i][0], rect[i][3] - rect[i][1]);
        screen_quad_draw();
    }
    g_gl.Disable(GL_SCISSOR_TEST);
}

// The glow is zero wherever no tap reaches ink, and adding zero changes
// nothing, so only the rectangles near ink are drawn; the scissor keeps
// every drawn pixel's inputs exactly those of the full-screen quad.
static void neon_draw() {
    g_gl.BindTexture(GL_TEXTURE_2D, g_tex_overlay);
    texture_filter_set(GL_LINEAR);
    g_gl.BlendFunc(GL_ONE, GL_ONE);
    program_use(g_prog_neon);
    g_gl.Uniform1i(g_prog_neon.u_tex, 0);
    g_gl.Uniform2f(g_prog_neon.u_px, 1.0f / (float)g_canvas_w, 1.0f / (float)CANVAS_H);
    if (g_passes_general & GENERAL_NEON) {
        screen_quad_draw();
        return;
    }
    int rect[INK_RECTS_MAX][4];
    screen_quad_draw_in(rect, neon_rects(g_overlay, g_canvas_w, g_screen_w, g_screen_h, rect, INK_RECTS_MAX));
}

void frame_passes() {
    g_gl.Viewport(0, 0, g_screen_w, g_screen_h);
    g_gl.ClearColor((float)((g_fog_rgb >> 16) & 255) / 255.0f, (float)((g_fog_rgb >> 8) & 255) / 255.0f,
                    (float)(g_fog_rgb & 255) / 255.0f, 1.0f);
    g_gl.DepthMask(GL_TRUE);
    g_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    g_gl.ActiveTexture(GL_TEXTURE0);
    g_gl.Disable(GL_DEPTH_TEST);
    g_gl.Disable(GL_STENCIL_TEST);
    g_gl.Disable(GL_BLEND);
    pass_done(PASS_CLEAR);

    if (g_debug_flags < 0) {
        const char *v = getenv("VK_DBG");
        g_debug_flags = v ? (int32_t)strtol(v, nullptr, 10) : 0;
    }
    int dbg = g_debug_flags;

    if (g_sky_dirty == 1 && !(dbg & DBG_NO_SKY)) keyed_image_draw(g_tex_sky, g_sky_img, GL_LINEAR);
    pass_done(PASS_SKY);

    // Every opaque pixel gets stencil 1, so the light list lights only them.
    flat_use();
    g_gl.Disable(GL_BLEND);
    g_gl.DepthMask(GL_TRUE);
    g_gl.Enable(GL_DEPTH_TEST);
    g_gl.DepthFunc(GL_LESS);
    g_gl.Enable(GL_STENCIL_TEST);
    g_gl.StencilFunc(GL_ALWAYS, 1, 0xFF);
    g_gl.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    if (dbg & DBG_NO_STENCIL) g_gl.Disable(GL_STENCIL_TEST);

    if (!(dbg & DBG_NO_OPAQUE)) {
        flat_list_draw(g_lists[LIST_OPAQUE], GL_TRIANGLES);
        pass_done(PASS_OPAQUE);
        if (g_pattern_count > 0) pattern_list_draw();
        pass_done(PASS_PATTERN);
        if (g_photo_count > 0) photo_list_draw();
        pass_done(PASS_PHOTO);
    }

    for (const ListPass &pass : TRANSLUCENT_PASSES) list_pass_draw(pass, dbg);
    if (g_flash >= 1) flash_draw(dbg);
    pass_done(PASS_TRANSLUCENT);

    int realism = g_settings[SETTING_REALISM];
    if (realism != 0 && !(dbg & DBG_NO_OPAQUE)) realism_chain(realism);

    // Glass panels sit above the post-processed picture and under the
    // overlay; the overlay passes after them draw in the state they leave.
    list_pass_draw(PANELS_PASS, dbg);
    g_gl.DisableVertexAttribArray(ATTR_C);
    pass_done(PASS_PANELS);

    if (!(dbg & DBG_NO_OVERLAY)) overlay_draw();
    pass_done(PASS_OVERLAY);

    if (g_logo_show == 1) {
        g_logo_show = 0;
        logo_draw();
    }

    overlay_marks_draw();
    pass_done(PASS_LOGO_AND_MARKS);

    if (!(dbg & DBG_NO_OVERLAY) && g_settings[SETTING_NEON_TEXT]) neon_draw();
    pass_done(PASS_NEON);

    g_gl.Disable(GL_BLEND);
    // The draws not yet sent go to the renderer now rather than at the next
    // wait for them, in the next frame: a software renderer then draws them
    // while the next frame is computed.
    g_gl.Flush();
}
