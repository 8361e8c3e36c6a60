// Names the settings pages show, and two value texts they compute.
#pragma once

extern const char *const WEATHER_NAMES[6];
extern const char *const CAR_ROW_LABELS[8];
extern const char *const CAR_BODY_NAMES[4];
extern const char *const PAINT_NAMES[24];
extern const char *const WHEEL_NAMES[6];
extern const char *const WING_NAMES[3];
extern const char *const STRIPE_NAMES[6];
extern const char *const PATTERN_NAMES[19];
extern char g_key_names[12][24];

void settings_page_draw();
// "%d:%02d %s" of a day fraction.
void time_of_day_text(char *out, int size, float time_of_day);
// Garage options still locked in treasure chests.
int locked_garage_options();
