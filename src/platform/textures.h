// The vertex buffer and the textures of the frame passes.
#pragma once
#include "platform/gl_api.h"

extern GLuint g_vertex_buffer;
extern GLuint g_tex_sky;
extern GLuint g_tex_overlay;
extern GLuint g_tex_scene;
extern GLuint g_tex_glow;
extern GLuint g_tex_photos;
extern GLuint g_tex_title;
extern GLuint g_tex_paused;
extern int g_post_size[2];   // screen size the scene and glow textures last got storage for

// Creates the buffer and the seven textures and uploads the constant images;
// called once per GL context.
void textures_create();
// Sets the filtering of the bound texture.
void texture_filter_set(GLint filter);
