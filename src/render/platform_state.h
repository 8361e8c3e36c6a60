// Main-loop state that the rest of the game reads: the drawable size, the
// pad, the frame figures and the test-shot countdown.
#pragma once
#include <SDL_gamecontroller.h>
#include <cstdint>

extern int32_t g_screen_w;          // drawable size in pixels
extern int32_t g_screen_h;
extern SDL_GameController *g_pad;   // the open game pad, or null
extern float g_fps;                 // over the last second
extern float g_frame_ms;            // game milliseconds per frame over the last second
extern int32_t g_debug_flags;       // VK_DBG bits; -1 until read on the first frame
extern int32_t g_shot_frames;       // frames left before the test screenshot; -1 = none
extern float g_line_width;          // GL line width of the outline pass
