// The per-frame world simulation.
#pragma once

// Seconds of running world: the clock of all world animation.
extern float g_game_time;
