// Rain streaks, snowflakes and lightning bolts drawn straight into the
// overlay after the scene, with the wind that drives them, and the level of
// the hit flash for the frame passes.
#pragma once
#include <cstdint>

constexpr int SKY_FX_PARTICLES = 110;
constexpr int SKY_FX_WORDS = 444;
// Word indices after the four particle arrays (x, y, speed factor, size).
constexpr int SKY_FX_BOLT_SEED = 440;
constexpr int SKY_FX_LAST_FLASH = 441;
constexpr int SKY_FX_WIND_TIMER = 442;
constexpr int SKY_FX_RAIN_TIMER = 443;

extern float g_sky_fx[SKY_FX_WORDS];
extern uint8_t g_sky_fx_ready;
extern float g_sky_fx_yaw;
// Wind w0, rain-speed factor w1, and their targets.
extern float g_wind[4];

// A DDA line into the overlay; every point outside the image is skipped.
void overlay_line(float x0, float y0, float x1, float y1, uint16_t colour);
// The screen-space weather of this frame, after scene_build.
void screen_weather_draw(float dt);
// g_flash from the hit flash.
void hit_flash_level();
