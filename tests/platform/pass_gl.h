// The real GL ES 2.0 context a frame-pass test draws into: SDL's offscreen
// driver, Mesa held to ES 2.0, a hidden window and the game's entry points
// loaded from it.
#pragma once
#include <SDL.h>

#include <cstdlib>

#include "platform/gl_api.h"

struct PassGl {
    SDL_Window *window = nullptr;
    SDL_GLContext context = nullptr;
};

// Opens SDL video, a w × h window asking for `samples` multisamples (0: none)
// and its context, and loads the GL entry points; false when any step fails
// (SDL_GetError says why). With multisampling the attributes ask for none
// again once the window stands, before the context is made.
inline bool pass_gl_open(PassGl *gl, const char *title, int w, int h, int samples) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    SDL_SetHint("SDL_OPENGL_ES_DRIVER", "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    gl_context_attributes(samples);
    gl->window = SDL_CreateWindow(title, 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (samples > 0) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    }
    if (!gl->window) return false;
    gl->context = SDL_GL_CreateContext(gl->window);
    return gl->context && gl_load() == 0;
}

// Deletes the context and the window and quits SDL.
inline void pass_gl_close(PassGl *gl) {
    if (gl->context) SDL_GL_DeleteContext(gl->context);
    if (gl->window) SDL_DestroyWindow(gl->window);
    gl->context = nullptr;
    gl->window = nullptr;
    SDL_Quit();
}
