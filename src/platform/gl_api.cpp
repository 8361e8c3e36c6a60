#include "platform/gl_api.h"

#include <SDL.h>
#include <cstddef>
#include <cstring>

GlApi g_gl;

const char *const GL_ENTRY_NAMES[GL_ENTRY_COUNT] = {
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

// GlApi holds exactly one function pointer per name, in the same order.
static_assert(sizeof(GlApi) == GL_ENTRY_COUNT * sizeof(void (*)()), "one slot per entry point");

int gl_load() {
    int missing = 0;
    unsigned char *slots = reinterpret_cast<unsigned char *>(&g_gl);
    for (int i = 0; i < GL_ENTRY_COUNT; i++) {
        void *p = SDL_GL_GetProcAddress(GL_ENTRY_NAMES[i]);
        if (!p) {
            SDL_Log("missing %s", GL_ENTRY_NAMES[i]);
            missing++;
        }
        memcpy(slots + (size_t)i * sizeof(void (*)()), &p, sizeof p);
    }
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
