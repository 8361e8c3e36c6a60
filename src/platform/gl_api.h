// The GL ES 2.0 entry points, looked up by name at start-up. Every GL call of
// the program goes through g_gl.
#pragma once
#define SDL_USE_BUILTIN_OPENGL_DEFINITIONS 1
#define GL_GLES_PROTOTYPES 0
#include <SDL_opengles2.h>

// Every entry point once, in lookup order: X(pointer type, name without the
// "gl" prefix). The members of GlApi and GL_ENTRY_NAMES are both made from
// this one list, so a name cannot drift from the slot it fills.
#define GL_ENTRIES(X) \
    X(PFNGLCREATESHADERPROC, CreateShader) \
    X(PFNGLSHADERSOURCEPROC, ShaderSource) \
    X(PFNGLCOMPILESHADERPROC, CompileShader) \
    X(PFNGLGETSHADERIVPROC, GetShaderiv) \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog) \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram) \
    X(PFNGLATTACHSHADERPROC, AttachShader) \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation) \
    X(PFNGLLINKPROGRAMPROC, LinkProgram) \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv) \
    X(PFNGLUSEPROGRAMPROC, UseProgram) \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation) \
    X(PFNGLUNIFORM2FPROC, Uniform2f) \
    X(PFNGLUNIFORM4FPROC, Uniform4f) \
    X(PFNGLUNIFORM1IPROC, Uniform1i) \
    X(PFNGLGENBUFFERSPROC, GenBuffers) \
    X(PFNGLBINDBUFFERPROC, BindBuffer) \
    X(PFNGLBUFFERDATAPROC, BufferData) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer) \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray) \
    X(PFNGLDRAWARRAYSPROC, DrawArrays) \
    X(PFNGLGENTEXTURESPROC, GenTextures) \
    X(PFNGLBINDTEXTUREPROC, BindTexture) \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D) \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri) \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture) \
    X(PFNGLVIEWPORTPROC, Viewport) \
    X(PFNGLCLEARCOLORPROC, ClearColor) \
    X(PFNGLCLEARPROC, Clear) \
    X(PFNGLENABLEPROC, Enable) \
    X(PFNGLDISABLEPROC, Disable) \
    X(PFNGLDEPTHFUNCPROC, DepthFunc) \
    X(PFNGLDEPTHMASKPROC, DepthMask) \
    X(PFNGLBLENDFUNCPROC, BlendFunc) \
    X(PFNGLSTENCILFUNCPROC, StencilFunc) \
    X(PFNGLSTENCILOPPROC, StencilOp) \
    X(PFNGLLINEWIDTHPROC, LineWidth) \
    X(PFNGLPIXELSTOREIPROC, PixelStorei) \
    X(PFNGLGETSTRINGPROC, GetString) \
    X(PFNGLREADPIXELSPROC, ReadPixels) \
    X(PFNGLGETINTEGERVPROC, GetIntegerv) \
    X(PFNGLGETFLOATVPROC, GetFloatv) \
    X(PFNGLCOPYTEXSUBIMAGE2DPROC, CopyTexSubImage2D) \
    X(PFNGLUNIFORM1FPROC, Uniform1f) \
    X(PFNGLUNIFORM3FPROC, Uniform3f) \
    X(PFNGLSCISSORPROC, Scissor) \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers) \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer) \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D) \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus) \
    X(PFNGLFLUSHPROC, Flush)

struct GlApi {
#define GL_ENTRY_MEMBER(type, name) type name;
    GL_ENTRIES(GL_ENTRY_MEMBER)
#undef GL_ENTRY_MEMBER
};

#define GL_ENTRY_ONE(type, name) +1
constexpr int GL_ENTRY_COUNT = 0 GL_ENTRIES(GL_ENTRY_ONE);
#undef GL_ENTRY_ONE

extern GlApi g_gl;
// The entry points' names ("glCreateShader" …), in the list's order.
extern const char *const GL_ENTRY_NAMES[GL_ENTRY_COUNT];

// Looks every entry point up through SDL's GL loader, in table order,
// logging "missing %s" for each one that is not there; returns how many were
// missing.
int gl_load();

// The context every frame pass is written for, asked of SDL before the window
// is made: GL ES 2.0, 24-bit depth, 8-bit stencil, double-buffered, and
// `samples` samples a pixel (0 for none).
void gl_context_attributes(int samples);
