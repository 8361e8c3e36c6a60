// The clock of the running world: every animation, traffic lights, blinking.
#pragma once

extern float g_game_time;
