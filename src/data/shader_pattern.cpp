#include "data/shader_pattern.h"

// Plain stand-in: the surface keeps its vertex colour.
const char *const PATTERN_FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_c;
varying vec4 v_a;
varying vec4 v_t;
varying float v_px;
void main() {
    gl_FragColor = vec4(v_c.rgb, 1.0);
}
)";
