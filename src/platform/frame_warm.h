// Start-up frames that meet every program in the GL state of its pass, so
// that the driver's per-state shader compiles happen right after the first
// frame is shown, and no later frame (a new pattern kind, rain, the title
// logo) waits for one.
//
// The warming is cut into steps, each a small frame drawn into the back
// buffer (not shown: the next real frame clears it) with one small triangle
// in a few of the lists: the general programs first, a few at a time, then
// the kind programs, each built and met in a step of its own. With an empty
// shader cache a step takes tens of milliseconds and the whole warming
// seconds; the main loop runs steps between frames within a share of the
// time since the first frame (warm_credit_after), so that play never stalls.
#pragma once

// The number of warming steps: general ones, then one per pattern kind.
int frame_warm_step_count();
// Starts the warming over at its first step (a new GL context; the kind
// programs built so far stay built).
void frame_warm_restart();
// Runs the next warming step and returns true once every step has run (and
// does nothing from then on). A step leaves every frame input exactly as it
// found it: the settings, the weather, the game time, the screen size, the
// lists, the overlay image and the logo, flash and sky flags.
bool frame_warm_step();
