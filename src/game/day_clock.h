// The time of day, which runs while the world runs, and the moon phase,
// drawn anew each evening.
#pragma once

// Seconds of a full day by the Day Length row; 0: the clock stands.
extern const float DAY_LENGTH_SECONDS[5];

// Advances g_time_of_day by dt of running world; passing 18:00 draws a new
// moon phase from the weather random state.
void day_clock_step(float dt);
