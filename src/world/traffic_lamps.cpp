// The lamps of traffic cars: brake lamps, turn signals and the emergency
// light bar, recoloured in the car's own copy of its parts.
#include <cmath>

#include "world/game_time.h"
#include "world/traffic.h"

// Recolours lamp parts in place. Brake lamps and light bars are found by their present colour, so
// lit and dim shades must stay distinct from other parts, while turn signals are found by position
// from signal_first. brake_lit and signal_state remember what is shown, so those lamps are
// rewritten only on a change.
void brake_lamps_set(TrafficCar *car, int lit) {
    uint8_t want = lit ? 1 : 0;
    if (want == car->brake_lit) return;
    car->brake_lit = want;
    uint32_t from = want ? BRAKE_LAMP_DIM : BRAKE_LAMP_LIT;
    uint32_t to = want ? BRAKE_LAMP_LIT : BRAKE_LAMP_DIM;
    for (int i = 0; i < car->part_count; i++) {
        ModelPart &p = car->parts[i];
        if ((p.flags & PART_GLOW) && p.colour == from) p.colour = to;
    }
}

static void signal_lamp_set(ModelPart &p, bool lit) {
    if (lit) {
        p.colour = SIGNAL_LAMP_LIT;
        p.flags = (uint8_t)(p.flags | PART_GLOW);
    } else {
        p.colour = SIGNAL_LAMP_DIM;
        p.flags = (uint8_t)(p.flags & ~PART_GLOW);
    }
}

void turn_signal_update(TrafficCar *car, int side, int index) {
    float t = fmodf(0.37f * (float)index + g_game_time, 0.72f);
    bool blink_on = t < 0.36f;
    uint8_t want = 0;
    // Bit 1 is the −x pair and bit 2 the +x pair; a side other than −1, 0 or 1, such as the 2
    // passed for a knocked car, blinks both.
    if (side != 0 && blink_on) want = side == -1 ? 1 : (side == 1 ? 2 : 3);
    // A signal_first of 0 means the car has no signal lamps.
    if (want == car->signal_state || car->signal_first == 0) return;
    car->signal_state = want;
    int f = car->signal_first;
    if (f + 3 >= car->part_count) return;
    signal_lamp_set(car->parts[f], want & 1);
    signal_lamp_set(car->parts[f + 2], want & 1);
    signal_lamp_set(car->parts[f + 1], want & 2);
    signal_lamp_set(car->parts[f + 3], want & 2);
}

void light_bar_flash(ModelPart *parts, int count, int on, float time) {
    // At time 1.1, x is 0.2, so a is true and b false: red and amber light up while blue and white
    // stay dim.
    float x = fmodf(time, 0.9f);
    bool a = x < 0.09f || (0.18f < x && x < 0.27f);
    bool b = (0.45f < x && x < 0.54f) || (0.63f < x && x < 0.72f);
    for (int i = 0; i < count; i++) {
        uint32_t &c = parts[i].colour;
        if (c == BAR_RED_LIT || c == BAR_RED_DIM)
            c = (a && on) ? BAR_RED_LIT : BAR_RED_DIM;
        else if (c == BAR_AMBER_LIT || c == BAR_AMBER_DIM)
            c = ((a || b) && on) ? BAR_AMBER_LIT : BAR_AMBER_DIM;
        else if (c == BAR_BLUE_LIT || c == BAR_BLUE_DIM)
            c = (b && on) ? BAR_BLUE_LIT : BAR_BLUE_DIM;
        else if (c == BAR_WHITE_LIT || c == BAR_WHITE_DIM)
            c = (b && on) ? BAR_WHITE_LIT : BAR_WHITE_DIM;
    }
}
