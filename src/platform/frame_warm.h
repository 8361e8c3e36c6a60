// Start-up frames that meet every program in the GL state of its pass, so
// that the driver's per-state shader compiles happen before play and the
// first frames with a new pattern kind, rain or a title logo cost what the
// others do.
#pragma once

// Draws two frames into the back buffer (not shown: the first real frame
// clears it) and leaves every frame input as it found it.
void frame_warm();
