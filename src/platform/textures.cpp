/*
 * Creates the textures, the vertex buffer and the glow framebuffer of a GL context. The photo,
 * title and paused images are uploaded at once, while the other textures start as bare names. The
 * scene and glow textures get their storage later, in post_storage_ensure, which compares the
 * screen with g_post_size and does nothing while the size stays the same.
 */
#include "platform/textures.h"

#include "data/images.h"

#include <cstdlib>

GLuint g_vertex_buffer;
GLuint g_tex_sky;
GLuint g_tex_overlay;
GLuint g_tex_scene;
GLuint g_tex_glow;
GLuint g_tex_glow_b;
GLuint g_tex_photos;
GLuint g_tex_title;
GLuint g_tex_paused;
int g_post_size[2] = {0, 0};
GLuint g_glow_fbo;
int g_glow_fbo_ok = 0;

void texture_filter_set(GLint filter) {
    g_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    g_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

GLuint texture_new() {
    GLuint t = 0;
    g_gl.GenTextures(1, &t);
    g_gl.BindTexture(GL_TEXTURE_2D, t);
    g_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    g_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Only level 0 is ever uploaded. GL's default minifying filter expects mipmaps and would leave
    // the texture incomplete, so a filter without them must be set.
    texture_filter_set(GL_LINEAR);
    return t;
}

void textures_create() {
    g_gl.GenBuffers(1, &g_vertex_buffer);
    g_gl.BindBuffer(GL_ARRAY_BUFFER, g_vertex_buffer);
    constant_images_build();

    g_tex_sky = texture_new();
    g_tex_overlay = texture_new();
    // Linear filtering would mix the transparent key colour with its neighbours, and the mixed
    // texels would no longer match the key.
    texture_filter_set(GL_NEAREST);
    g_tex_scene = texture_new();
    g_tex_glow = texture_new();
    g_tex_glow_b = texture_new();
    g_glow_fbo = 0;
    g_gl.GenFramebuffers(1, &g_glow_fbo);
    g_glow_fbo_ok = 0;
    // New textures have no storage yet, whatever a context before this one
    // gave its own: the Realism copy must allocate again.
    g_post_size[0] = g_post_size[1] = 0;

    g_tex_photos = texture_new();
    // Texels are 2 bytes, so rows need not be multiples of 4. Under GL's default alignment of 4 an
    // odd width would be read with skewed rows.
    g_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 2);
    g_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, PHOTO_ATLAS_W, PHOTO_ATLAS_H, 0, GL_RGB,
                    GL_UNSIGNED_SHORT_5_6_5, PHOTO_ATLAS);

    // One byte per texel: rows of any width are packed without padding.
    g_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    g_tex_title = texture_new();
    g_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, TITLE_LOGO_W, TITLE_LOGO_H, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                    TITLE_LOGO);
    g_tex_paused = texture_new();
    g_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, PAUSED_IMAGE_W, PAUSED_IMAGE_H, 0, GL_ALPHA,
                    GL_UNSIGNED_BYTE, PAUSED_IMAGE);
    // The 16-bit images that follow.
    g_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 2);
    g_gl.BindTexture(GL_TEXTURE_2D, g_tex_overlay);
}

// The glow textures start black: the blur's outer taps and the composite's
// filter reach a texel or two past the quarter-size corner the passes draw.
static void glow_storage(GLuint tex, int w, int h, const void *zeros) {
    g_gl.BindTexture(GL_TEXTURE_2D, tex);
    g_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, zeros);
    texture_filter_set(GL_LINEAR);
}

static bool glow_fbo_complete(GLuint tex) {
    g_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    return g_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void post_storage_ensure(int w, int h) {
    if (g_post_size[0] != w || g_post_size[1] != h) {
        g_post_size[0] = w;
        g_post_size[1] = h;
        g_gl.BindTexture(GL_TEXTURE_2D, g_tex_scene);
        g_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        texture_filter_set(GL_LINEAR);
        // Rows padded to 4 bytes hold any unpack alignment.
        void *zeros = calloc((size_t)((w * 3 + 3) & ~3) * (size_t)h, 1);
        glow_storage(g_tex_glow, w, h, zeros);
        glow_storage(g_tex_glow_b, w, h, zeros);
        free(zeros);
        g_gl.BindFramebuffer(GL_FRAMEBUFFER, g_glow_fbo);
        // The second glow texture is tested first, so when both pass, g_tex_glow is the one left
        // attached.
        g_glow_fbo_ok = glow_fbo_complete(g_tex_glow_b) && glow_fbo_complete(g_tex_glow) ? 1 : 0;
        // Framebuffer 0 is the window's; without this, later drawing would land in the glow
        // texture.
        g_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}
