/*
 * Compiles and links the programs the frame passes draw with and stores each one's uniform
 * locations beside its handle. The general programs and the group variants are built in one go by
 * programs_build. The single-kind pattern programs follow in batches through programs_build_kinds,
 * with g_pattern_kinds_built marking how far they have come. A variant uses the same source as its
 * general program and differs only in the defines put ahead of it.
 */
#include "platform/programs.h"

#include <SDL_log.h>

#include <cstdio>

#include "data/shader_pattern.h"
#include "data/shaders.h"

GlProgram g_prog_flat;
GlProgram g_prog_overlay;
GlProgram g_prog_neon;
GlProgram g_prog_pattern;
GlProgram g_prog_logo;
GlProgram g_prog_grade;
GlProgram g_prog_photo;
GlProgram g_prog_bright;
GlProgram g_prog_blur;
GlProgram g_prog_grade_dry;
GlProgram g_prog_pattern_group[PATTERN_GROUPS];
GlProgram g_prog_pattern_kind[PATTERN_KINDS];
int g_pattern_kinds_built = 0;

// prefix (may be null) is a line of defines compiled ahead of the source.
static void shader_attach(GLuint program, GLenum type, const char *prefix, const char *source) {
    GLuint s = g_gl.CreateShader(type);
    // GL joins the two strings into one source, so a missing prefix has to be an empty string, not
    // null. A source that gets a prefix cannot carry a #version line, which must come before any
    // define.
    const char *parts[2] = {prefix ? prefix : "", source};
    g_gl.ShaderSource(s, 2, parts, nullptr);
    g_gl.CompileShader(s);
    GLint ok = 0;
    g_gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512];
        GLsizei n = 0;
        // An empty string to start with, so the log call below has valid text even if GL writes
        // nothing.
        log[0] = 0;
        g_gl.GetShaderInfoLog(s, (GLsizei)sizeof log, &n, log);
        log[sizeof log - 1] = 0;
        SDL_Log("shader: %s", log);
    }
    g_gl.AttachShader(program, s);
}

static GLuint program_build_with(const char *vertex_source, const char *fragment_prefix,
                                 const char *fragment_source) {
    GLuint p = g_gl.CreateProgram();
    shader_attach(p, GL_VERTEX_SHADER, nullptr, vertex_source);
    shader_attach(p, GL_FRAGMENT_SHADER, fragment_prefix, fragment_source);
    // Locations bound here take effect at the next link, so these calls must stay ahead of
    // LinkProgram. A name the shader does not use is simply ignored, which lets one list serve
    // every program.
    g_gl.BindAttribLocation(p, ATTR_P, "a_p");
    g_gl.BindAttribLocation(p, ATTR_C, "a_c");
    g_gl.BindAttribLocation(p, ATTR_A, "a_a");
    g_gl.BindAttribLocation(p, ATTR_T, "a_t");
    g_gl.LinkProgram(p);
    GLint ok = 0;
    g_gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) SDL_Log("program link failed");
    return p;
}

GLuint program_build(const char *vertex_source, const char *fragment_source) {
    return program_build_with(vertex_source, nullptr, fragment_source);
}

void program_uniforms_find(GlProgram *prog) {
    // GL ignores a uniform set at location -1, so a pass may set one its program lacks. Locations
    // belong to one link of the program: look them up again after relinking.
    GLuint p = prog->id;
    prog->u_sc = g_gl.GetUniformLocation(p, "u_sc");
    prog->u_tex = g_gl.GetUniformLocation(p, "u_tex");
    prog->u_col = g_gl.GetUniformLocation(p, "u_col");
    prog->u_fog = g_gl.GetUniformLocation(p, "u_fog");
    prog->u_k = g_gl.GetUniformLocation(p, "u_k");
    prog->u_p = g_gl.GetUniformLocation(p, "u_p");
    prog->u_q = g_gl.GetUniformLocation(p, "u_q");
    prog->u_glow = g_gl.GetUniformLocation(p, "u_glow");
    prog->u_px = g_gl.GetUniformLocation(p, "u_px");
}

static void program_make(GlProgram *prog, const char *vs, const char *fs, const char *fs_prefix = nullptr) {
    prog->id = program_build_with(vs, fs_prefix, fs);
    program_uniforms_find(prog);
}

// The pattern program compiled for kinds first..last only, and without the
// animations when still.
static void pattern_range_make(GlProgram *prog, int first, int last, bool still) {
    // With two-digit kinds and the still line the text is 73 characters, which leaves room for 26
    // more before snprintf cuts it short.
    char define[100];
    snprintf(define, sizeof define, "#define PATTERN_FIRST %d\n#define PATTERN_LAST %d\n%s", first, last,
             still ? "#define PATTERN_STILL 1\n" : "");
    program_make(prog, PATTERN_VERTEX_SHADER, PATTERN_FRAGMENT_SHADER, define);
}

void programs_build() {
    program_make(&g_prog_flat, CANVAS_VERTEX_SHADER, FLAT_FRAGMENT_SHADER);
    program_make(&g_prog_overlay, FULLSCREEN_VERTEX_SHADER, OVERLAY_FRAGMENT_SHADER);
    program_make(&g_prog_neon, FULLSCREEN_VERTEX_SHADER, NEON_FRAGMENT_SHADER);
    program_make(&g_prog_pattern, PATTERN_VERTEX_SHADER, PATTERN_FRAGMENT_SHADER);
    program_make(&g_prog_logo, LOGO_VERTEX_SHADER, LOGO_FRAGMENT_SHADER);
    program_make(&g_prog_grade, FULLSCREEN_VERTEX_SHADER, COMPOSITE_FRAGMENT_SHADER);
    program_make(&g_prog_photo, PERSPECTIVE_VERTEX_SHADER, PHOTO_FRAGMENT_SHADER);
    program_make(&g_prog_bright, FULLSCREEN_VERTEX_SHADER, BRIGHT_FRAGMENT_SHADER);
    program_make(&g_prog_blur, FULLSCREEN_VERTEX_SHADER, BLUR_FRAGMENT_SHADER);
    program_make(&g_prog_grade_dry, FULLSCREEN_VERTEX_SHADER, COMPOSITE_FRAGMENT_SHADER, COMPOSITE_DRY_DEFINE);
    for (int g = 0; g < PATTERN_GROUPS; g++)
        pattern_range_make(&g_prog_pattern_group[g], PATTERN_GROUP_KINDS[g][0], PATTERN_GROUP_KINDS[g][1], false);
    // A new context has none of the kind programs of an earlier one.
    g_pattern_kinds_built = 0;
}

void programs_build_kinds(int last) {
    if (last > PATTERN_KINDS) last = PATTERN_KINDS;
    // Resumes after the last kind built: with 5 built and last at 8, kinds 6, 7 and 8 go into
    // slots 5, 6 and 7. A last at or below the count builds nothing, so repeated calls cost no
    // compiling.
    for (int k = g_pattern_kinds_built + 1; k <= last; k++) {
        pattern_range_make(&g_prog_pattern_kind[k - 1], k, k, true);
        g_pattern_kinds_built = k;
    }
}
