// The shader programs and their uniform locations: the nine general ones and
// their specialised variants (the dry composite, a pattern program per group
// of kinds).
#pragma once
#include <cstdint>

#include "data/shader_pattern.h"
#include "platform/gl_api.h"

// Attribute locations bound before linking in every program.
enum AttribLocation : int { ATTR_P = 0, ATTR_C = 1, ATTR_A = 2, ATTR_T = 3 };

// A program handle with the locations of the uniforms it may have (-1 when
// it has no such uniform).
struct GlProgram {
    GLuint id;
    GLint u_sc, u_tex, u_col, u_fog, u_k, u_p, u_q, u_glow, u_px;
};

extern GlProgram g_prog_flat;
extern GlProgram g_prog_overlay;
extern GlProgram g_prog_neon;
extern GlProgram g_prog_pattern;
extern GlProgram g_prog_logo;
extern GlProgram g_prog_grade;
extern GlProgram g_prog_photo;
extern GlProgram g_prog_bright;
extern GlProgram g_prog_blur;
// The composite without the wet look, for a dry street.
extern GlProgram g_prog_grade_dry;
// The pattern program for one group of kinds only.
extern GlProgram g_prog_pattern_group[PATTERN_GROUPS];
// The pattern program for one kind only, without the animations (kind k at
// k - 1), for the kinds built so far: 1 to g_pattern_kinds_built (0 in a
// context that has built none).
extern GlProgram g_prog_pattern_kind[PATTERN_KINDS];
extern int g_pattern_kinds_built;

// Builds one program; compile and link errors are logged, and the handle is
// returned whatever the status.
GLuint program_build(const char *vertex_source, const char *fragment_source);
// Looks up the uniform locations of prog->id.
void program_uniforms_find(GlProgram *prog);
// Builds the nine in order, then the variants, and looks up their uniforms.
void programs_build();
// Builds the programs of the pattern kinds after those built so far, up to
// kind last. A software renderer runs all the code a program holds on every
// pixel it draws, every kind and the animations, so a still surface is
// cheapest in its kind's own program without them; with 57 of them to link,
// they are built a few at a time once the first frame is up, and the group
// programs draw the kinds not built yet. Animated surfaces, a few, keep their
// group's program.
void programs_build_kinds(int last);
