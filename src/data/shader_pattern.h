// The fragment shader of the pattern program (GLSL ES 1.00). It reads the
// varyings v_c, v_a, v_t (vec4) and v_px (float) and the uniform u_k (vec4).
// Compiled once as is (every kind) and once per kind with
// "#define PATTERN_KIND n" put before it.
#pragma once

extern const char *const PATTERN_FRAGMENT_SHADER;

constexpr int PATTERN_KINDS = 57;
