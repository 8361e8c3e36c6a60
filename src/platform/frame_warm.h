// Start-up frames that meet every program in the GL state of its pass, so
// that the driver's per-state shader compiles happen before play and the
// first frames with a new pattern kind, rain or a title logo cost what the
// others do.
#pragma once

// Draws two frames into the back buffer (not shown: the first real frame
// clears it), a dry one and a wet one, with one small triangle in every list
// and of every pattern kind, and leaves every frame input as it found it.
void frame_warm();
