/*
 * Gives the shared main-loop variables the values they hold at start.
 */
#include "render/platform_state.h"

int32_t g_screen_w = 640;
int32_t g_screen_h = 480;
SDL_GameController *g_pad = nullptr;
float g_fps = 0.0f;
float g_frame_ms = 0.0f;
int32_t g_debug_flags = -1;
int32_t g_shot_frames = -1;
float g_line_width = 1.0f;
