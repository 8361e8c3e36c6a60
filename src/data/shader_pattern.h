// The fragment shader of the pattern program (GLSL ES 1.00). It reads the
// varyings v_c, v_a, v_t (vec4) and v_px (float) and the uniform u_k (vec4).
// Compiled once as is (every kind), once per group of kinds with
// "#define PATTERN_FIRST a" and "#define PATTERN_LAST b" put before it, and
// once per kind without the animations (first = last, "#define
// PATTERN_STILL").
#pragma once

extern const char *const PATTERN_FRAGMENT_SHADER;

constexpr int PATTERN_KINDS = 57;

// The groups of kinds that share a specialised program, first and last kind:
// few enough that building and first drawing them stays cheap (the driver's
// cost per program is large), small enough that a pixel pays for few kinds.
constexpr int PATTERN_GROUPS = 8;
extern const int PATTERN_GROUP_KINDS[PATTERN_GROUPS][2];
// The group that holds kind 1..57.
int pattern_group_of(int kind);
