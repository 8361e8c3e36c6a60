// The driving HUD.
#pragma once
#include <cstdint>

struct HudLayout {
    int speed_end;       // K: end of the digits and "MPH" letters
    int tag_x[3], tag_y[3], tag_count;
    int top_edge;        // right edge of the top panel
    int second_edge;     // right edge of the second panel, 0 when nothing wrapped
    const char *tag_text[3];
    uint16_t tag_colour[3];
    char speed[16];
    char tags[3][24];
};

// Lays out the speed line and its tags for the current state.
void hud_layout(HudLayout *out);
int hud_mph(float speed);
// "%d m" below 1000 units, else "%d.%d km".
void hud_distance_text(char *out, int size, float distance);
int hud_health_bar_length(float health);
uint16_t hud_health_colour(float health);
void hud_draw();
