// The Car page rows: which car is driven, and its look.
#include <cstdio>

#include "game/car_setup.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "persist/applied_state.h"
#include "persist/collection.h"
#include "persist/collection_file.h"
#include "persist/garage_unlocks.h"
#include "persist/kv_store.h"
#include "persist/settings_savers.h"
#include "persist/settings_steppers.h"
#include "ui/page_state.h"

enum CarPageRow : int {
    CAR_ROW_CAR = 0,
    CAR_ROW_PAINT = 1,
    CAR_ROW_WHEELS = 2,
    CAR_ROW_WING = 3,
    CAR_ROW_STRIPE = 4,
    CAR_ROW_PATTERN = 5,
    CAR_ROW_PATTERN_COLOUR = 6,
    CAR_ROW_LIGHTS = 7,
};

constexpr int CAR_CHOICES_MAX = 64;

static bool driving_collected_vehicle() {
    return g_driven_item >= 0 && g_driven_item < g_collection_count && g_collection[g_driven_item].kind >= 200;
}

// The four garage bodies (as -1 - body) and then every collected vehicle.
static void car_row_step(int dir) {
    int32_t choices[CAR_CHOICES_MAX];
    int n = 0;
    for (int b = 0; b < 4; b++) choices[n++] = -1 - b;
    for (int i = 0; i < g_collection_count && n < CAR_CHOICES_MAX; i++)
        if (g_collection[i].kind >= 200) choices[n++] = i;
    const int32_t current = driving_collected_vehicle() ? g_driven_item : -1 - index_mod(g_car_look.body, 4);
    int at = 0;
    for (int i = 0; i < n; i++)
        if (choices[i] == current) {
            at = i;
            break;
        }
    const int32_t next = choices[index_mod(at + dir, n)];
    if (next < 0) {
        g_car_look.body = -1 - next;
        car_look_save();
        g_driven_item = -1;
        kv_set("vk_drive", 0);
    } else {
        g_driven_item = next;
        kv_set("vk_drive", next + 1);
    }
    car_rebuild();
}

// Steps value modulo count, at most count times, until it is free or
// unlocked; after a full turn it is back where it started.
static int32_t garage_option_step(int kind, int32_t value, int dir) {
    const int32_t count = GARAGE_OPTION_COUNTS[kind];
    int32_t v = value;
    for (int i = 0; i < count; i++) {
        v = index_mod(v + dir, count);
        if (garage_option_unlocked(kind, v)) break;
    }
    return v;
}

// A collected vehicle's paint or wheels byte: 0 is its own look, v is option
// v - 1 of the garage kind.
static uint8_t vehicle_option_step(int kind, uint8_t value, int dir) {
    const int32_t count = GARAGE_OPTION_COUNTS[kind] + 1;
    int32_t v = value;
    for (int i = 0; i < count; i++) {
        v = index_mod(v + dir, count);
        if (v == 0 || garage_option_unlocked(kind, v - 1)) break;
    }
    return (uint8_t)v;
}

static void vehicle_row_step(CollectionItem *item, int row, int dir) {
    switch (row) {
    case CAR_ROW_PAINT: item->paint = vehicle_option_step(GARAGE_PAINT, item->paint, dir); break;
    case CAR_ROW_WHEELS: item->wheels = vehicle_option_step(GARAGE_WHEELS, item->wheels, dir); break;
    case CAR_ROW_PATTERN: item->pattern = (uint8_t)index_mod(item->pattern + dir, 19); break;
    case CAR_ROW_PATTERN_COLOUR: item->pattern_colour = (uint8_t)index_mod(item->pattern_colour + dir, 24); break;
    case CAR_ROW_LIGHTS:
        // Only emergency vehicles carry a light bar.
        if (g_car_emergency != 1) return;
        item->lights = item->lights ? 0 : 1;
        break;
    default: return;   // collected vehicles have no wing or stripe
    }
    collection_save();
    car_rebuild();
}

static void garage_row_step(int row, int dir) {
    switch (row) {
    case CAR_ROW_PAINT: g_car_look.paint = garage_option_step(GARAGE_PAINT, g_car_look.paint, dir); break;
    case CAR_ROW_WHEELS: g_car_look.hub = garage_option_step(GARAGE_WHEELS, g_car_look.hub, dir); break;
    case CAR_ROW_WING: g_car_look.wing = garage_option_step(GARAGE_WING, g_car_look.wing, dir); break;
    case CAR_ROW_STRIPE: g_car_look.stripe = garage_option_step(GARAGE_STRIPE, g_car_look.stripe, dir); break;
    case CAR_ROW_PATTERN:
        g_own_pattern = index_mod(g_own_pattern + dir, 19);
        kv_set("vk_pat", g_own_pattern);
        car_rebuild();
        return;
    case CAR_ROW_PATTERN_COLOUR:
        g_own_pattern_colour = index_mod(g_own_pattern_colour + dir, 24);
        kv_set("vk_patc", g_own_pattern_colour);
        car_rebuild();
        return;
    default: return;   // the garage car has no light bar
    }
    car_look_save();
    car_rebuild();
}

void car_page_step(int dir) {
    const int row = g_car_cursor;
    if (row == CAR_ROW_CAR) car_row_step(dir);
    else if (row < CAR_ROW_PAINT || row > CAR_ROW_LIGHTS) return;
    else if (driving_collected_vehicle()) vehicle_row_step(&g_collection[g_driven_item], row, dir);
    else garage_row_step(row, dir);
}
