// The pools a new run starts without: debris, particles, rockets and the
// queued blasts (the game frame's drive start).
#pragma once

void run_pools_clear();
