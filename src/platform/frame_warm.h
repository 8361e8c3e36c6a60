// Start-up frames that meet every program in the GL state of its pass, so
// that the driver's per-state shader compiles happen once, right after the
// first frame is shown, and no later frame (a new pattern kind, rain, the
// title logo) waits for one.
#pragma once

// Builds the program of every pattern kind, when they are not built yet, and
// draws two frames into the back buffer (not shown: the first real frame
// clears it), a dry one and a wet one, with one small triangle in every list
// and of every pattern kind, and leaves every frame input as it found it.
void frame_warm();
