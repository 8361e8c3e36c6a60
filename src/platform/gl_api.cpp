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
    "glUniform3f", "glScissor",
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
