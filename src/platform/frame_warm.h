// Start-up frames that meet every program in the GL state of its pass, so
// that the driver's per-state shader compiles happen once, right after the
// first frame is shown, and no later frame (a new pattern kind, rain, the
// title logo) waits for one.
#pragma once

// Draws two frames into the back buffer (not shown: the first real frame
// clears it), a dry one and a wet one, with one small triangle in every list
// and of every pattern kind, still and animated, and leaves every frame
// input as it found it.
void frame_warm();
// Builds the programs of the next group of pattern kinds (the first group
// whose kinds are not built yet) and draws one such frame with them; true
// once every kind has its program. Called once a frame after frame_warm, it
// spreads the driver's compiles over the first frames of play: with an empty
// shader cache they take seconds.
bool frame_warm_kinds();
