// The vertex buffer and the textures of the frame passes.
#pragma once
#include "platform/gl_api.h"

extern GLuint g_vertex_buffer;
extern GLuint g_tex_sky;
extern GLuint g_tex_overlay;
extern GLuint g_tex_scene;
extern GLuint g_tex_glow;
extern GLuint g_tex_glow_b;   // the glow's second texture: the blur reads one and draws into the other
extern GLuint g_tex_photos;
extern GLuint g_tex_title;
extern GLuint g_tex_paused;
extern int g_post_size[2];   // screen size the scene and glow textures last got storage for
extern GLuint g_glow_fbo;     // a framebuffer for drawing into either glow texture
extern int g_glow_fbo_ok;     // 1 when it is complete with either of them attached

// Creates the buffer, the eight textures and the glow framebuffer and uploads
// the constant images; called once per GL context.
void textures_create();
// Gives the scene and glow textures storage for a screen of w x h, when
// they do not have it yet, and checks the glow framebuffer with it. The
// texture it leaves bound is not to be relied on.
void post_storage_ensure(int w, int h);
// Sets the filtering of the bound texture.
void texture_filter_set(GLint filter);
// A new texture, left bound, clamped at its edges and filtered linearly.
GLuint texture_new();
