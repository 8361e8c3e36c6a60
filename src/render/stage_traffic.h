// The traffic stage's trailer lean, shared with its tests.
#pragma once

// The lean of a trailer whose hitch is at hitch_y over the ground under it:
// asin of the rise over the trailer length (at least 0.5), the sine held to
// ±0.6.
float traffic_trailer_pitch(float hitch_y, float ground, float trailer_length);
