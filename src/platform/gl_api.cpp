#include "platform/gl_api.h"

#include <SDL.h>
#include <cstring>

GlApi g_gl;

const char *const GL_ENTRY_NAMES[GL_ENTRY_COUNT] = {
#define GL_ENTRY_NAME(type, name) "gl" #name,
    GL_ENTRIES(GL_ENTRY_NAME)
#undef GL_ENTRY_NAME
};

// A looked-up address is stored through memcpy: every slot is a function
// pointer of the size of the void * SDL returns.
#define GL_ENTRY_SIZE(type, name) static_assert(sizeof(type) == sizeof(void *), "gl" #name);
GL_ENTRIES(GL_ENTRY_SIZE)
#undef GL_ENTRY_SIZE

// One slot per entry point, in the list's order, nothing between them.
static_assert(sizeof(GlApi) == GL_ENTRY_COUNT * sizeof(void *), "one slot per entry point");

static int entry_load(void *slot, const char *name) {
    void *p = SDL_GL_GetProcAddress(name);
    memcpy(slot, &p, sizeof p);
    if (p) return 0;
    SDL_Log("missing %s", name);
    return 1;
}

int gl_load() {
    int missing = 0;
#define GL_ENTRY_LOAD(type, name) missing += entry_load(&g_gl.name, "gl" #name);
    GL_ENTRIES(GL_ENTRY_LOAD)
#undef GL_ENTRY_LOAD
    return missing;
}

void gl_context_attributes(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}
