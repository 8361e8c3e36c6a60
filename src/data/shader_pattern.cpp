// The pattern program's fragment shader: 57 procedural surface kinds, three
// animations and one combining rule, all computed per pixel. With
// PATTERN_FIRST and PATTERN_LAST defined (a range of kinds) only those kinds'
// branches are compiled, so a draw of those kinds pays for them only;
// without them the preprocessor keeps the whole chain of kinds as written.
// PATTERN_STILL leaves out the animations, for surfaces that have none.
#include "data/shader_pattern.h"

// v_t.z packs two numbers: the nearest integer is the kind, the tenths above it the animation, so
// 12.3 is kind 12 with a pulsing accent. Branches set only shading terms: pat scales brightness,
// acc mixes in v_a.rgb, hm mixes in hcol, shn scales the added highlight and spk adds sparkle. The
// closing rule applies them in a fixed order, with v_c.a weighting all but the highlight. Noise
// cells wrap at P0 so that it repeats without a seam. fd fades detail of frequency f out as f × px
// goes from 1/7 to 2/7, before it can shimmer. u_k.y drives motion; u_k.z must stay 0.
const char *const PATTERN_FRAGMENT_SHADER = R"GLSL(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_c;
varying vec4 v_a;
varying vec4 v_t;
varying float v_px;
uniform vec4 u_k;

float P0 = 64.0;
float px = 0.0;

float h(vec2 q) {
    vec3 a = fract(vec3(q.x, q.y, q.x) * 0.1031);
    a += dot(a, a.yzx + 33.33);
    return fract((a.x + a.y) * a.z);
}

float vn(vec2 q, float f) {
    vec2 g = q * f;
    vec2 i = floor(g);
    vec2 u = fract(g);
    u = u * u * (3.0 - 2.0 * u);
    float P = P0 * f;
    vec2 c0 = mod(i, P);
    vec2 c1 = mod(i + 1.0, P);
    float a = h(c0);
    float b = h(vec2(c1.x, c0.y));
    float c = h(vec2(c0.x, c1.y));
    float d = h(c1);
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

float hc(vec2 q, float f) { return h(mod(floor(q * f), P0 * f)); }

vec3 hue(float x) { return clamp(abs(mod(6.0 * x + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0); }

vec2 vor(vec2 q, float f) {
    vec2 g = q * f;
    vec2 i = floor(g);
    vec2 u = fract(g);
    float P = P0 * f;
    float d1 = 9.0;
    float d2 = 9.0;
    for (int y = -1; y <= 1; y++) {
        for (int x = -1; x <= 1; x++) {
            vec2 o = vec2(float(x), float(y));
            vec2 n = mod(i + o, P);
            vec2 r = o + vec2(h(n), h(n + 7.7)) * 0.8 + 0.1 - u;
            float l = length(r);
            if (l < d1) {
                d2 = d1;
                d1 = l;
            } else if (l < d2) {
                d2 = l;
            }
        }
    }
    return vec2(d1, d2);
}

float fd(float f) { return clamp(2.0 - 7.0 * f * px, 0.0, 1.0); }

float sq(float x, float d, float f) {
    float e = min(2.0 * f * px, 0.5);
    float t = 2.0 * abs(fract(x) - 0.5);
    return smoothstep(d - e, d + e, t);
}

// g.x moved half a cell on odd rows of floor(g.y).
vec2 brick_rows(vec2 g) { return vec2(g.x + 0.5 * mod(floor(g.y), 2.0), g.y); }

void main() {
    vec2 p = v_t.xy * v_t.w;
    px = v_px * v_t.w;
    P0 = 64.0 * v_t.w;
    float z = v_t.z;
    float k = floor(z + 0.5);
    float an = floor((z - k) * 10.0 + 0.5);
    float t = u_k.y;
    float fx = gl_FragCoord.x;
    float fy = gl_FragCoord.y;

#ifdef PATTERN_STILL
    // u_k.z is 0: p stays as it is, but is no longer a plain product the
    // compiler may fold into what follows, just as after the animations.
    p += u_k.zz;
#else
    if (an >= 1.0) {
        float ph = h(floor(31.0 * v_c.rg + 17.0 * v_a.gb)) * 6.2832;
        vec2 c = floor(p) + 0.5;
        vec2 dp = p - c;
        if (an < 1.5) {
            p = c + dp * (1.0 + 0.16 * sin(1.1 * t + ph));
        } else if (an < 2.5) {
            p = p + normalize(dp + 0.0001) * 0.07 * sin(14.0 * length(dp) - 2.2 * t + ph);
        }
    }
#endif

    float pat = 0.0;
    float acc = 0.0;
    float shn = 1.0;
    float spk = 0.0;
    float hm = 0.0;
    vec3 hcol = vec3(0.0);
#ifdef PATTERN_FIRST
    float kk = clamp(k, float(PATTERN_FIRST), float(PATTERN_LAST));
#else
    float kk = clamp(k, 1.0, 57.0);
#endif

#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 1 && 1 <= PATTERN_LAST)
    if (kk < 1.5) {
        float a = sq(2.0 * p.x, 0.45, 2.0);
        float b = sq(2.0 * p.y, 0.45, 2.0);
        float l = max(1.0 - sq(4.0 * p.x, 0.1, 4.0), 1.0 - sq(4.0 * p.y, 0.1, 4.0));
        pat = 0.22 * (a + b) - 0.22;
        acc = 0.75 * a * b + 0.5 * l * fd(4.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 2 && 2 <= PATTERN_LAST)
    if (kk < 2.5) {
        float s = sq(6.0 * (p.x + p.y), 0.5, 6.0);
        pat = (0.35 * (s - 0.5) + 0.2 * (vn(p, 8.0) - 0.5)) * fd(6.0);
        acc = 0.25 * (1.0 - s) * fd(6.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 3 && 3 <= PATTERN_LAST)
    if (kk < 3.5) {
        vec2 g = brick_rows(3.0 * p);
        vec2 q = fract(g) - 0.5;
        float e = min(6.0 * px, 0.3);
        float m = 1.0 - smoothstep(0.2 - e, 0.2 + e, length(q));
        acc = m * fd(3.0);
        pat = -0.06 * m;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 4 && 4 <= PATTERN_LAST)
    if (kk < 4.5) {
        float y = 2.0 * p.y + abs(fract(2.0 * p.x) - 0.5);
        float s = sq(y, 0.5, 2.0);
        acc = 0.85 * s;
        pat = 0.1 * (s - 0.5);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 5 && 5 <= PATTERN_LAST)
    if (kk < 5.5) {
        float r = abs(sin(6.2832 * 4.0 * p.x));
        pat = 0.5 * (sqrt(r) - 0.65) * fd(4.0);
        shn = 1.5;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 6 && 6 <= PATTERN_LAST)
    if (kk < 6.5) {
        vec2 g = 2.0 * p;
        float c = mod(floor(g.x) + floor(g.y), 2.0);
        vec2 f = fract(g);
        float m = abs(c - step(1.0, f.x + f.y) * step(abs(f.x - f.y), 0.35));
        acc = 0.9 * m * fd(3.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 7 && 7 <= PATTERN_LAST)
    if (kk < 7.5) {
        float a = fract(p.x + p.y);
        float b = fract(p.x - p.y);
        float pf = sin(3.1416 * a) * sin(3.1416 * b);
        pat = 0.5 * (pf - 0.6);
        float edge = min(min(a, 1.0 - a), min(b, 1.0 - b));
        acc = (1.0 - smoothstep(0.0, 0.04 + 2.0 * px, edge)) * step(0.5, fract(8.0 * p.x)) * fd(8.0);
        shn = 0.5 + pf;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 8 && 8 <= PATTERN_LAST)
    if (kk < 8.5) {
        float y = 3.0 * p.y + 2.0 * abs(fract(1.5 * p.x) - 0.5) + 0.5 * (vn(p, 4.0) - 0.5);
        float bd = mod(floor(y), 3.0);
        acc = abs(bd - 1.0) < 0.5 ? 1.0 : 0.0;
        pat = abs(bd - 2.0) < 0.5 ? -0.22 : 0.08;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 9 && 9 <= PATTERN_LAST)
    if (kk < 9.5) {
        pat = 0.1 * sin(6.2832 * 0.5 * p.x + 0.03 * fy);
        shn = 2.6;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 10 && 10 <= PATTERN_LAST)
    if (kk < 10.5) {
        vec2 q = fract(8.0 * p) - 0.5;
        float r = hc(p, 8.0);
        float d = 1.0 - smoothstep(0.36, 0.46, length(q));
        pat = 0.5 * d * (r - 0.5) * fd(8.0);
        acc = 0.35 * d * fd(8.0);
        spk = 1.2 * d * step(0.94, fract(13.0 * r + 0.8 * t)) * fd(8.0);
        shn = 2.0;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 11 && 11 <= PATTERN_LAST)
    if (kk < 11.5) {
        pat = 0.35 * (vn(p, 6.0) - 0.5) * fd(6.0) - 0.05;
        shn = 0.4;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 12 && 12 <= PATTERN_LAST)
    if (kk < 12.5) {
        vec2 g = 2.0 * p;
        float c = mod(floor(g.x) + floor(g.y), 2.0);
        vec2 f = fract(g);
        float x = mix(f.x, f.y, c);
        pat = 0.35 * (sq(4.0 * x, 0.5, 8.0) - 0.5) * fd(8.0) + 0.08 * (c - 0.5);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 13 && 13 <= PATTERN_LAST)
    if (kk < 13.5) {
        vec2 g = 5.0 * p;
        vec2 ci = mod(floor(g), 5.0 * P0);
        float r = h(ci);
        vec2 o = vec2(h(ci + 3.1), h(ci + 7.7));
        vec2 q = fract(g) - 0.5 - 0.45 * (o - 0.5);
        float ch = (1.0 - smoothstep(0.13 + 0.1 * r, 0.16 + 0.1 * r + 5.0 * px, length(q))) * fd(5.0);
        acc = ch * step(0.5, r);
        pat = -0.45 * ch * step(r, 0.5) + 0.9 * ch * step(r, 0.2);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 14 && 14 <= PATTERN_LAST)
    if (kk < 14.5) {
        float s = sq(2.0 * p.x, 0.5, 2.0);
        acc = 0.9 * s;
        pat = -0.3 * (1.0 - sq(2.0 * p.x + 0.5, 0.06, 2.0)) * fd(4.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 15 && 15 <= PATTERN_LAST)
    if (kk < 15.5) {
        pat = 0.6 * (0.6 * vn(p, 3.0) + 0.4 * vn(p, 12.0) * fd(12.0) - 0.5);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 16 && 16 <= PATTERN_LAST)
    if (kk < 16.5) {
        float a = p.x + 0.5 * p.y;
        float b = p.x - 0.5 * p.y;
        acc = 0.85 * mod(floor(a) + floor(b), 2.0) * fd(2.0);
        pat = 0.35 * max(1.0 - sq(2.0 * a, 0.06, 2.0), 1.0 - sq(2.0 * b, 0.06, 2.0)) * fd(4.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 17 && 17 <= PATTERN_LAST)
    if (kk < 17.5) {
        pat = 0.25 * (sq(16.0 * (p.x + p.y), 0.5, 16.0) - 0.5) * fd(16.0) + 0.2 * (vn(p, 6.0) - 0.5);
        shn = 3.0;
        spk = 0.8 * step(0.97, h(mod(floor(24.0 * p), 24.0 * P0) + floor(3.0 * t))) * fd(24.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 18 && 18 <= PATTERN_LAST)
    if (kk < 18.5) {
        pat = 0.08 * (vn(p, 2.0) - 0.5);
        shn = 3.5;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 19 && 19 <= PATTERN_LAST)
    if (kk < 19.5) {
        float a = sin(6.2832 * (2.0 * p.x + 0.25 * sin(6.2832 * 2.0 * p.y)));
        float b = sin(6.2832 * (2.0 * p.y + 0.25 * sin(6.2832 * 2.0 * p.x)));
        float m = smoothstep(0.3, 0.6, a * b);
        acc = 0.8 * m * fd(2.0);
        pat = 0.08 * a * b;
        shn = 1.0 + m;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 20 && 20 <= PATTERN_LAST)
    if (kk < 20.5) {
        float n = 0.5 * vn(p, 2.0) + 0.3 * vn(p, 8.0) * fd(8.0) + 0.6 * (hc(p, 32.0) - 0.5) * fd(32.0);
        pat = 0.4 * (n - 0.4);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 21 && 21 <= PATTERN_LAST)
    if (kk < 21.5) {
        float n = 0.5 * vn(p, 0.5) + 0.3 * vn(p, 2.0) + 0.2 * vn(p, 8.0) * fd(8.0);
        pat = 0.55 * (n - 0.5);
        acc = 0.55 * smoothstep(0.55, 0.85, vn(p, 0.25));
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 22 && 22 <= PATTERN_LAST)
    if (kk < 22.5) {
        float n = 0.5 * vn(p, 1.0) + 0.5 * (hc(p, 32.0) - 0.5) * fd(32.0);
        pat = 0.25 * (n - 0.25) + 0.06 * sin(6.2832 * (p.x + 0.8 * vn(p, 0.5)));
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 23 && 23 <= PATTERN_LAST)
    if (kk < 23.5) {
        vec2 g = brick_rows(vec2(2.0 * p.x, 6.0 * p.y));
        vec2 f = fract(g);
        float e = min(0.33 * min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y));
        float mo = 1.0 - smoothstep(0.0, 0.07 + 6.0 * px, e);
        acc = mo * fd(6.0);
        pat = (0.3 * (h(mod(floor(g), 6.0 * P0)) - 0.5) + 0.2 * (vn(p, 8.0) - 0.5)) * fd(6.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 24 && 24 <= PATTERN_LAST)
    if (kk < 24.5) {
        vec2 f = fract(0.5 * p);
        float e = min(min(f.x, 1.0 - f.x), min(f.y, 1.0 - f.y));
        float sm = 1.0 - smoothstep(0.0, 0.015 + px, e);
        pat = 0.2 * (vn(p, 1.0) - 0.5) + 0.15 * (vn(p, 8.0) - 0.5) * fd(8.0) - 0.35 * sm;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 25 && 25 <= PATTERN_LAST)
    if (kk < 25.5) {
        pat = 0.6 * (vn(vec2(p.x, 0.12 * p.y), 8.0) - 0.5) * fd(8.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 26 && 26 <= PATTERN_LAST)
    if (kk < 26.5) {
        pat = 0.0;
        shn = 2.2;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 27 && 27 <= PATTERN_LAST)
    if (kk < 27.5) {
        float n = vn(p, 3.0);
        pat = 0.5 * (smoothstep(0.3, 0.7, n) - 0.5) + 0.3 * (vn(p, 10.0) - 0.5) * fd(10.0);
        acc = 0.5 * smoothstep(0.6, 0.9, vn(p, 1.0));
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 28 && 28 <= PATTERN_LAST)
    if (kk < 28.5) {
        vec2 g = brick_rows(4.0 * p);
        vec2 f = fract(g);
        pat = (-0.45 * (1.0 - smoothstep(0.0, 0.18, f.y))
               - 0.3 * (1.0 - smoothstep(0.0, 0.05 + 8.0 * px, min(f.x, 1.0 - f.x)))
               + 0.25 * (h(mod(floor(g), 4.0 * P0)) - 0.5)) * fd(4.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 29 && 29 <= PATTERN_LAST)
    if (kk < 29.5) {
        float s = fract(0.004 * (0.6 * fx + fy) + 0.05 * (p.x + p.y));
        float st = smoothstep(0.0, 0.03, s) * (1.0 - smoothstep(0.06, 0.12, s))
                 + 0.6 * smoothstep(0.2, 0.22, s) * (1.0 - smoothstep(0.24, 0.27, s));
        pat = 0.6 * st - 0.05;
        shn = 2.5;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 30 && 30 <= PATTERN_LAST)
    if (kk < 30.5) {
        pat = 0.18 * (vn(vec2(p.x, 0.03 * p.y), 32.0) - 0.5) * fd(32.0);
        shn = 2.2;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 31 && 31 <= PATTERN_LAST)
    if (kk < 31.5) {
        float w = sin(6.2832 * (0.5 * p.x + 0.15 * t) + 5.0 * vn(p, 0.5))
                * sin(6.2832 * (0.5 * p.y - 0.1 * t) + 4.0 * vn(p, 0.5));
        pat = 0.12 * w;
        shn = 3.0;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 32 && 32 <= PATTERN_LAST)
    if (kk < 32.5) {
        float n = 0.55 * vn(p, 1.0) + 0.3 * vn(p, 4.0) + 0.15 * vn(p, 16.0) * fd(16.0);
        pat = 0.7 * (n - 0.5);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 33 && 33 <= PATTERN_LAST)
    if (kk < 33.5) {
        pat = 0.12 * (vn(p, 1.0) - 0.5);
        spk = 0.9 * step(0.985, hc(p, 16.0)) * fd(16.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 34 && 34 <= PATTERN_LAST)
    if (kk < 34.5) {
        float g = 4.0 * p.y;
        float sm = 1.0 - smoothstep(0.0, 0.06 + 8.0 * px, min(fract(g), 1.0 - fract(g)));
        pat = (0.3 * (vn(vec2(0.06 * p.x, p.y), 32.0) - 0.5) * fd(16.0)
               + 0.25 * (h(vec2(mod(floor(g), 4.0 * P0), 0.0)) - 0.5) - 0.4 * sm) * fd(4.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 35 && 35 <= PATTERN_LAST)
    if (kk < 35.5) {
        pat = 0.2 * (vn(p, 16.0) - 0.5) * fd(16.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 36 && 36 <= PATTERN_LAST)
    if (kk < 36.5) {
        float dir = 2.0 * mod(floor(2.0 * p.x), 2.0) - 1.0;
        float s = sq(5.0 * (p.y + dir * p.x), 0.5, 5.0);
        pat = 0.3 * (s - 0.5) * fd(5.0);
        acc = 0.3 * (1.0 - s) * fd(5.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 37 && 37 <= PATTERN_LAST)
    if (kk < 37.5) {
        vec2 r = vec2(1.732, 1.0);
        vec2 g = 2.0 * p;
        vec2 a = mod(g, r) - r / 2.0;
        vec2 b = mod(g - r / 2.0, r) - r / 2.0;
        vec2 q = dot(a, a) < dot(b, b) ? a : b;
        float d = max(0.866 * abs(q.x) + 0.5 * abs(q.y), abs(q.y));
        float e = 1.0 - smoothstep(0.42 - 3.0 * px, 0.47, d);
        acc = 0.8 * (1.0 - e) * fd(3.0);
        pat = 0.1 * (e - 0.5) - 0.2 * d;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 38 && 38 <= PATTERN_LAST)
    if (kk < 38.5) {
        vec2 g = brick_rows(3.0 * p);
        vec2 q = fract(g) - vec2(0.5, 0.0);
        float d = length(q);
        float rim = smoothstep(0.42, 0.5, d) * (1.0 - smoothstep(0.5, 0.56, d));
        acc = 0.8 * rim * fd(3.0);
        pat = 0.4 * (0.5 - d) * fd(3.0);
        shn = 1.4;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 39 && 39 <= PATTERN_LAST)
    if (kk < 39.5) {
        float a = 0.6 * sq(p.x, 0.62, 1.0) + 0.4 * sq(4.0 * p.x, 0.8, 4.0);
        float b = 0.6 * sq(p.y, 0.62, 1.0) + 0.4 * sq(4.0 * p.y, 0.8, 4.0);
        float l = max(1.0 - sq(2.0 * p.x + 0.5, 0.05, 2.0), 1.0 - sq(2.0 * p.y + 0.5, 0.05, 2.0));
        pat = 0.2 * (a + b) - 0.2;
        acc = 0.6 * a * b + 0.7 * l * fd(4.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 40 && 40 <= PATTERN_LAST)
    if (kk < 40.5) {
        float a = p.x + 1.5 * p.y;
        float b = p.x - 1.5 * p.y;
        float c = mod(floor(a) + 2.0 * floor(b), 3.0);
        acc = 0.9 * step(1.5, c) * fd(2.0);
        pat = 0.25 * (step(0.5, c) - 0.5) * fd(2.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 41 && 41 <= PATTERN_LAST)
    if (kk < 41.5) {
        float y = 3.0 * p.y + 0.3 * sin(6.2832 * 1.5 * p.x);
        float s = sq(y, 0.5, 3.0);
        acc = 0.85 * s;
        pat = 0.08 * (s - 0.5);
        shn = 1.3;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 42 && 42 <= PATTERN_LAST)
    if (kk < 42.5) {
        vec2 g = 2.5 * p;
        vec2 ci = mod(floor(g), 2.5 * P0);
        vec2 o = vec2(h(ci + 1.3), h(ci + 5.1)) - 0.5;
        vec2 q = fract(g) - 0.5 - 0.35 * o;
        float rr = 0.24 + 0.12 * (vn(p, 6.0) - 0.5);
        float d = length(q);
        float ring = smoothstep(rr - 0.08, rr - 0.02, d) * (1.0 - smoothstep(rr + 0.02, rr + 0.08, d));
        acc = 0.95 * ring * fd(3.0);
        pat = 0.25 * (1.0 - smoothstep(rr - 0.1, rr - 0.05, d)) * fd(3.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 43 && 43 <= PATTERN_LAST)
    if (kk < 43.5) {
        float d = length(fract(p) - 0.5);
        float r = sq(6.0 * d, 0.5, 6.0);
        acc = 0.8 * r * fd(6.0);
        pat = 0.2 * (0.5 - d);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 44 && 44 <= PATTERN_LAST)
    if (kk < 44.5) {
        float l1 = 1.0 - sq(4.0 * (p.x + p.y), 0.12, 4.0);
        float l2 = 1.0 - sq(4.0 * (p.x - p.y), 0.12, 4.0);
        float pf = sin(3.1416 * fract(2.828 * (p.x + p.y))) * sin(3.1416 * fract(2.828 * (p.x - p.y)));
        pat = 0.3 * (pf - 0.5) * fd(4.0);
        acc = 0.6 * max(l1, l2) * fd(4.0);
        shn = 0.6 + pf;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 45 && 45 <= PATTERN_LAST)
    if (kk < 45.5) {
        vec2 g = brick_rows(2.0 * p);
        vec2 q = fract(g) - 0.5;
        float a = atan(q.y, q.x) + 1.5708;
        float cs = abs(cos(2.5 * a));
        float rs = 0.13 + 0.15 * cs * cs * cs;
        float m = 1.0 - smoothstep(rs - 4.0 * px, rs + 4.0 * px, length(q));
        acc = m * fd(2.0);
        pat = 0.12 * m;
        shn = 1.0 + m;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 46 && 46 <= PATTERN_LAST)
    if (kk < 46.5) {
        vec2 g = brick_rows(2.0 * p);
        vec2 q = 3.6 * (fract(g) - 0.5);
        q.y = 0.25 - q.y;
        q.x = abs(q.x);
        float w = dot(q, q) - 1.0;
        float f = w * w * w - q.x * q.x * q.y * q.y * q.y;
        float m = 1.0 - smoothstep(-0.02, 0.02, f);
        acc = m * fd(2.0);
        pat = 0.1 * m;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 47 && 47 <= PATTERN_LAST)
    if (kk < 47.5) {
        hm = 0.55 * fd(1.0);
        hcol = hue(fract(0.5 * p.x + 0.25 * p.y));
        pat = 0.15 * (sq(4.0 * p.x, 0.9, 4.0) - 0.5) * fd(4.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 48 && 48 <= PATTERN_LAST)
    if (kk < 48.5) {
        vec2 q = fract(0.25 * p) - 0.5;
        float r = length(q);
        float a = atan(q.y, q.x);
        float x = 5.0 * r + 0.3183 * a + 0.4 * sin(3.0 * a + 9.0 * r);
        hm = 0.6 * fd(1.0);
        hcol = hue(fract(x));
        pat = 0.08 * sin(18.85 * x);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 49 && 49 <= PATTERN_LAST)
    if (kk < 49.5) {
        vec2 v = vor(p, 2.0);
        float ring = smoothstep(0.18, 0.24, v.x) * (1.0 - smoothstep(0.3, 0.38, v.x)) * step(0.35, vn(p, 9.0));
        acc = 0.95 * ring * fd(3.0);
        pat = 0.12 * (1.0 - smoothstep(0.1, 0.2, v.x)) * fd(3.0);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 50 && 50 <= PATTERN_LAST)
    if (kk < 50.5) {
        vec2 v = vor(p, 1.5);
        float e = smoothstep(0.04, 0.1, v.y - v.x);
        acc = 0.9 * e * fd(2.0);
        pat = 0.15 * (1.0 - e);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 51 && 51 <= PATTERN_LAST)
    if (kk < 51.5) {
        float n = 0.65 * vn(p, 0.6) + 0.35 * vn(p, 1.7);
        acc = 0.95 * smoothstep(0.56, 0.6, n);
        pat = 0.06 * (n - 0.5);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 52 && 52 <= PATTERN_LAST)
    if (kk < 52.5) {
        float w = 2.2 * vn(p, 0.8) + 0.3 * vn(p, 3.0);
        float s = 1.0 - sq(1.6 * p.x + w, 0.62, 1.6);
        acc = 0.9 * s * fd(2.0);
        pat = 0.05 * (0.5 - s);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 53 && 53 <= PATTERN_LAST)
    if (kk < 53.5) {
        vec2 g = 2.0 * p;
        vec2 f = fract(g) - vec2(0.5, 0.0);
        float a = atan(f.x, f.y);
        float r = length(f);
        float ray = 1.0 - sq(4.0 * a, 0.15, 6.0);
        float edge = smoothstep(0.85, 0.95, r);
        acc = (0.6 * ray + 0.5 * edge) * step(r, 1.0) * fd(4.0);
        pat = 0.25 * (0.5 - r) * fd(2.0);
        shn = 1.2 + r;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 54 && 54 <= PATTERN_LAST)
    if (kk < 54.5) {
        vec2 g = 1.5 * p;
        vec2 f = fract(g) - 0.5;
        float al = h(mod(floor(g), 1.5 * P0)) * 6.2832;
        float ca = cos(al);
        float sa = sin(al);
        f = vec2(ca * f.x + sa * f.y, -sa * f.x + ca * f.y);
        float lf = max(length(f - vec2(0.18, 0.0)), length(f + vec2(0.18, 0.0)));
        float m = 1.0 - smoothstep(0.36 - 4.0 * px, 0.36 + 4.0 * px, lf);
        float rib = (1.0 - smoothstep(0.0, 0.02 + 2.0 * px, abs(f.x))) * m;
        acc = 0.9 * m * fd(2.0) - 0.4 * rib;
        pat = 0.1 * m - 0.15 * rib;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 55 && 55 <= PATTERN_LAST)
    if (kk < 55.5) {
        vec2 g = 1.8 * vec2(p.x + p.y, p.x - p.y);
        vec2 f = abs(fract(g) - 0.5);
        float d = max(f.x, f.y);
        acc = 0.85 * smoothstep(0.38, 0.46, d) * fd(3.0);
        pat = 0.4 * (0.42 - d) * fd(3.0);
        shn = 1.4 - d;
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 56 && 56 <= PATTERN_LAST)
    if (kk < 56.5) {
        float n = vn(p, 1.3) + 0.5 * vn(p, 2.7);
        float s = sq(3.5 * n, 0.5, 3.0);
        acc = 0.85 * s * fd(2.0);
        pat = 0.08 * (s - 0.5);
    } else
#endif
#if !defined(PATTERN_FIRST) || (PATTERN_FIRST <= 57 && 57 <= PATTERN_LAST)
    {
        vec2 g = vec2(2.0 * p.x, p.y);
        vec2 f = vec2(fract(g.x) - 0.5, g.y);
        float shaft = 1.0 - smoothstep(0.02, 0.05 + 2.0 * px, abs(f.x));
        float barb = 1.0 - sq(6.0 * f.y - 4.0 * abs(f.x), 0.3, 6.0);
        acc = (0.5 * barb + 0.6 * shaft) * fd(3.0);
        pat = 0.15 * (0.5 - abs(f.x));
        shn = 1.2;
    }
#else
    {
    }
#endif

#ifdef PATTERN_FIRST
    // u_k.z is 0: the sums leave every value as it is, but keep the combining
    // rule below compiled as in the program for every kind, where none of
    // these is a constant, so that both round alike.
    pat += u_k.z;
    acc += u_k.z;
    shn += u_k.z;
    spk += u_k.z;
    hm += u_k.z;
    hcol += vec3(u_k.z);
#endif
#ifndef PATTERN_STILL
    if (an > 2.5) acc *= 0.55 + 0.45 * sin(0.8 * t + h(floor(31.0 * v_c.rg)) * 6.2832);
#endif

    float s = v_c.a;
    vec3 base = v_c.rgb;
    vec3 c = mix(base, v_a.rgb, clamp(acc, 0.0, 1.0) * s);
    c = mix(c, hcol * (0.35 + 0.75 * max(base.r, max(base.g, base.b))), hm * s);
    c = c * (1.0 + pat * s);
    c = c + v_a.a * shn + spk * s;
    gl_FragColor = vec4(c, 1.0);
}
)GLSL";

// Both ends are inclusive, the same form as PATTERN_FIRST and PATTERN_LAST in the shader, so a row
// can describe one compiled range. The rows must stay in ascending order without gaps and cover 1
// to 57, because pattern_group_of compares upper ends only and never looks at the lower ones. Were
// a kind left out between two rows, it would be sent to the later group, whose clamp would then
// draw it as that group's first kind. Seven rows hold 7 kinds and the last holds 8. A new kind
// needs its shader branch, the upper clamp and this table changed together.
const int PATTERN_GROUP_KINDS[PATTERN_GROUPS][2] = {
    {1, 7}, {8, 14}, {15, 21}, {22, 28}, {29, 35}, {36, 42}, {43, 49}, {50, 57},
};

// Finds the row whose range holds a kind by walking up while the kind lies beyond the current
// upper end: 14 passes 7 and stops at 14, giving group 1, while 15 goes one further to group 2.
// Kinds outside the table still get a valid index: zero or less gives group 0 and anything above
// 57 the last group. That agrees with the shader, whose clamp draws such kinds as 1 and 57. The
// argument is the whole kind number, without the animation tenths that the shader separates for
// itself.
int pattern_group_of(int kind) {
    // The search stops at the last row without comparing its upper end, and the index test comes
    // first in the condition, so the table is not read past its end however large the kind is.
    int g = 0;
    while (g < PATTERN_GROUPS - 1 && kind > PATTERN_GROUP_KINDS[g][1]) g++;
    // Always between 0 and PATTERN_GROUPS − 1, so a caller can index PATTERN_GROUP_KINDS with it
    // directly.
    return g;
}
