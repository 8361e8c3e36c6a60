/*
 * Holds the GLSL text that the shader programs are built from, vertex stages first and then
 * fragment stages. A vertex and a fragment stage fit together when their varyings agree in name
 * and type, so the stages that read a vec2 v_t can't be linked with the pattern vertex stage,
 * whose v_t is a vec4. Three of the fragment stages handle the finished frame: one keeps its
 * bright parts, one softens a glow image, and the composite adds the glow to the frame before
 * toning it.
 */
#include "data/shaders.h"

// Canvas y runs downwards and clip y upwards, hence 1.0 - y. With u_sc.x = 1/320, x = 0 gives -1,
// 320 gives 0 and 640 gives 1. As w is 1, a_p.z goes through as the depth unchanged.
const char *const CANVAS_VERTEX_SHADER = R"(
attribute vec3 a_p;
attribute vec4 a_c;
uniform vec2 u_sc;
varying vec4 v_c;
void main() {
    v_c = a_c;
    gl_Position = vec4(a_p.x * u_sc.x - 1.0, 1.0 - a_p.y * u_sc.y, a_p.z, 1.0);
}
)";

const char *const PERSPECTIVE_VERTEX_SHADER = R"(
attribute vec4 a_p;
attribute vec4 a_c;
attribute vec4 a_t;
uniform vec2 u_sc;
varying vec4 v_c;
varying vec2 v_t;
void main() {
    v_c = a_c;
    v_t = a_t.xy;
    float w = a_p.w;
    gl_Position = vec4((a_p.x * u_sc.x - 1.0) * w, (1.0 - a_p.y * u_sc.y) * w, a_p.z * w, w);
}
)";

// Uses the same w scaling as the perspective stage. v_px is proportional to the eye depth, so it
// doubles at twice the distance. u_k is also a uniform of the fragment stage, and its declarations
// must agree in both or the program won't link.
const char *const PATTERN_VERTEX_SHADER = R"(
attribute vec4 a_p;
attribute vec4 a_c;
attribute vec4 a_a;
attribute vec4 a_t;
uniform vec2 u_sc;
uniform vec4 u_k;
varying vec4 v_c;
varying vec4 v_a;
varying vec4 v_t;
varying float v_px;
void main() {
    v_c = a_c;
    v_a = a_a;
    v_t = a_t;
    float w = a_p.w;
    v_px = w * u_k.x;
    gl_Position = vec4((a_p.x * u_sc.x - 1.0) * w, (1.0 - a_p.y * u_sc.y) * w, a_p.z * w, w);
}
)";

// The texture coordinates arrive in the colour attribute a_c, so the vertex data must carry them
// there. The z and w of a_p are ignored.
const char *const LOGO_VERTEX_SHADER = R"(
attribute vec4 a_p;
attribute vec4 a_c;
uniform vec2 u_sc;
varying vec2 v_t;
void main() {
    v_t = a_c.xy;
    gl_Position = vec4(a_p.x * u_sc.x - 1.0, 1.0 - a_p.y * u_sc.y, 0.0, 1.0);
}
)";

// The images are stored top row first.
const char *const FULLSCREEN_VERTEX_SHADER = R"(
attribute vec4 a_p;
varying vec2 v_t;
void main() {
    v_t = vec2(a_p.x * 0.5 + 0.5, 0.5 - a_p.y * 0.5);
    gl_Position = vec4(a_p.x, a_p.y, 0.0, 1.0);
}
)";

// GLSL ES gives fragment floats no default precision, so the GL_ES block is needed there; desktop
// GL skips it.
const char *const FLAT_FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_c;
void main() {
    gl_FragColor = v_c;
}
)";

// 0x0020 (green 1/63) is transparent, 0x0040 (green 2/63) is black at 60 %.
const char *const OVERLAY_FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
varying vec2 v_t;
void main() {
    vec4 c = texture2D(u_tex, v_t);
    if (c.r < 0.004 && c.b < 0.004) {
        if (abs(c.g - 0.0159) < 0.006) discard;
        if (abs(c.g - 0.0317) < 0.006) {
            gl_FragColor = vec4(0.0, 0.0, 0.0, 0.6);
            return;
        }
    }
    gl_FragColor = vec4(c.rgb, 1.0);
}
)";

// White and grey text glows cyan, coloured text in its own colour; the keys
// and black give nothing.
const char *const NEON_FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
uniform vec2 u_px;
varying vec2 v_t;
vec3 tap(vec2 o, float w) {
    vec3 c = texture2D(u_tex, v_t + o * u_px).rgb;
    if (c.r < 0.004 && c.b < 0.004 && c.g < 0.04) return vec3(0.0);
    float l = max(max(c.r, c.g), c.b);
    float m = min(min(c.r, c.g), c.b);
    vec3 col = (l - m < 0.15) ? vec3(0.45, 0.85, 1.0) * l : c;
    return col * (l * l * w);
}
void main() {
    vec3 s = tap(vec2(1.5, 0.0), 0.5) + tap(vec2(-1.5, 0.0), 0.5)
           + tap(vec2(0.0, 1.5), 0.5) + tap(vec2(0.0, -1.5), 0.5)
           + tap(vec2(1.8, 1.8), 0.8) + tap(vec2(-1.8, 1.8), 0.8)
           + tap(vec2(1.8, -1.8), 0.8) + tap(vec2(-1.8, -1.8), 0.8)
           + tap(vec2(3.2, 0.0), 0.6) + tap(vec2(-3.2, 0.0), 0.6)
           + tap(vec2(0.0, 3.2), 0.6) + tap(vec2(0.0, -3.2), 0.6)
           + tap(vec2(4.0, 3.0), 0.35) + tap(vec2(-4.0, 3.0), 0.35)
           + tap(vec2(4.0, -3.0), 0.35) + tap(vec2(-4.0, -3.0), 0.35);
    float g = 0.333 * (s.r + s.g + s.b);
    s = vec3(g) + 1.7 * (s - vec3(g));
    gl_FragColor = vec4(max(s, vec3(0.0)) * 0.24, 1.0);
}
)";

// Only the texture's alpha shapes the logo, its colours are ignored. Half alpha in both u_col and
// the texel gives 0.25. A texture format without alpha reads as 1 and would fill the whole quad.
const char *const LOGO_FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
uniform vec4 u_col;
varying vec2 v_t;
void main() {
    gl_FragColor = vec4(u_col.rgb, u_col.a * texture2D(u_tex, v_t).a);
}
)";

// The frame copy is stored bottom row first, hence 1 - v_t.y. Built a second
// time with COMPOSITE_DRY defined for streets that are not wet: a branch that
// no pixel takes still costs every pixel on a software renderer.
const char *const COMPOSITE_FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
uniform sampler2D u_glow;
uniform vec4 u_p;
uniform vec4 u_q;
varying vec2 v_t;
vec3 bright(vec3 t) {
    return t * smoothstep(0.5, 1.0, max(max(t.r, t.g), t.b));
}
void main() {
    float lv = u_q.x;
    float wet = u_q.y;
    vec2 px = u_p.xy;
    vec2 t = vec2(v_t.x, 1.0 - v_t.y);
    vec3 c = texture2D(u_tex, t).rgb;
    c += texture2D(u_glow, t * u_p.zw).rgb * (0.5 + 0.3 * lv);
#ifndef COMPOSITE_DRY
    if (wet > 0.01) {
        vec3 g = vec3(0.0);
        vec3 s = vec3(0.0);
        for (int i = 0; i < 8; i++) {
            float fi = float(i);
            float a = 0.39 + fi * 0.7854;
            vec3 ti = texture2D(u_tex, t + vec2(cos(a), sin(a)) * 5.0 * px).rgb;
            g += bright(ti);
            s += ti;
            float b = fi * 0.7854;
            vec3 to = texture2D(u_tex, t + vec2(cos(b), sin(b)) * 15.0 * px).rgb;
            g += 0.6 * bright(to);
        }
        c = mix(c, max(c, s / 8.0), 0.25 * wet);
        c += 0.1 * wet * g;
    }
#endif
    vec3 x = 1.2 * c;
    vec3 f = x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14);
    c = mix(c, f, 0.3 + 0.12 * lv);
    float y = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    c = vec3(y) + (1.06 + 0.03 * lv) * (c - vec3(y));
    c += lv * (vec3(0.02, 0.01, -0.01) * y - vec3(0.0, 0.004, -0.012) * (1.0 - y));
    vec2 d = v_t - vec2(0.5);
    c *= 1.0 - (0.14 + 0.05 * lv) * dot(d, d) * 2.2;
    gl_FragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// The vertex alpha carries the fog amount.
const char *const PHOTO_FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
uniform vec3 u_fog;
varying vec4 v_c;
varying vec2 v_t;
void main() {
    vec3 c = texture2D(u_tex, v_t).rgb * v_c.rgb;
    gl_FragColor = vec4(mix(c, u_fog, v_c.a), 1.0);
}
)";

// Each of the four reads is thresholded before averaging, so small lights survive: one white texel
// among three black ones gives 0.25, while averaging first would leave 0.25, below the 0.62 limit,
// and so nothing. The largest channel decides, which lets a pure red or blue light through as
// well.
const char *const BRIGHT_FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
uniform vec4 u_p;
varying vec2 v_t;
vec3 tap(vec2 d) {
    vec3 c = texture2D(u_tex, vec2(v_t.x, 1.0 - v_t.y) + d * u_p.xy).rgb;
    return c * smoothstep(0.62, 1.0, max(max(c.r, c.g), c.b));
}
void main() {
    vec3 s = tap(vec2(1.0, 1.0)) + tap(vec2(-1.0, 1.0)) + tap(vec2(1.0, -1.0)) + tap(vec2(-1.0, -1.0));
    gl_FragColor = vec4(s * 0.25, 1.0);
}
)";

// u_p.zw keeps every read inside the glow's quarter-size corner.
const char *const BLUR_FRAGMENT_SHADER = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_tex;
uniform vec4 u_p;
varying vec2 v_t;
vec3 tap(vec2 o) {
    return texture2D(u_tex, vec2(v_t.x, 1.0 - v_t.y) * u_p.zw + o * u_p.xy).rgb;
}
void main() {
    vec3 c = tap(vec2(0.0)) * 0.25
           + (tap(vec2(1.5, 0.0)) + tap(vec2(-1.5, 0.0)) + tap(vec2(0.0, 1.5)) + tap(vec2(0.0, -1.5))) * 0.125
           + (tap(vec2(1.5, 1.5)) + tap(vec2(-1.5, 1.5)) + tap(vec2(1.5, -1.5)) + tap(vec2(-1.5, -1.5))) * 0.0625;
    gl_FragColor = vec4(c, 1.0);
}
)";

// Removes the wet loop and its 16 texture reads per pixel before compilation. u_q stays in use
// through lv, so both builds take the same uniforms.
const char *const COMPOSITE_DRY_DEFINE = "#define COMPOSITE_DRY 1\n";
