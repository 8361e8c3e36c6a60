// GLSL ES 1.00 sources of the shader programs (the pattern fragment shader
// lives in shader_pattern.h).
#pragma once

extern const char *const CANVAS_VERTEX_SHADER;        // canvas pixels to clip space
extern const char *const PERSPECTIVE_VERTEX_SHADER;   // with the eye depth as w
extern const char *const PATTERN_VERTEX_SHADER;       // perspective, with pattern values
extern const char *const LOGO_VERTEX_SHADER;
extern const char *const FULLSCREEN_VERTEX_SHADER;

extern const char *const FLAT_FRAGMENT_SHADER;
extern const char *const OVERLAY_FRAGMENT_SHADER;     // the two colour keys
extern const char *const NEON_FRAGMENT_SHADER;
extern const char *const LOGO_FRAGMENT_SHADER;
extern const char *const COMPOSITE_FRAGMENT_SHADER;
// Put before the composite source: the same program without the wet look.
extern const char *const COMPOSITE_DRY_DEFINE;
extern const char *const PHOTO_FRAGMENT_SHADER;
extern const char *const BRIGHT_FRAGMENT_SHADER;
extern const char *const BLUR_FRAGMENT_SHADER;
