// The small clamps shared by the world, the scene builder, the game step and
// the frame passes. Each is a fixed pair of compares, so every caller gets the
// same result bit for bit.
#pragma once

// lo when v < lo, hi when v > hi, else v (a NaN stays NaN).
inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// 0..1 for weights and fractions that end up in colour bytes: a NaN (and −0)
// gives 0.
inline float clamp01(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A colour channel into 0..255.
inline int clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
