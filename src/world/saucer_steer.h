// Geometric services for the flying saucer: steering toward a target, and
// the height of the tallest thing near a point.
#pragma once

// One step of g_saucer_pos and g_saucer_vel toward (tx, ty, tz), never
// below terrain + 8.
void saucer_steer(float tx, float ty, float tz, float top_speed, float acceleration, float dt);
// The terrain height at (x, z) raised to the tops of the objects near it
// (saucers left out).
float ground_top_height(float x, float z);
