/*
 * Sets up a test situation from environment variables. The start routine fixes the frame countdown
 * first, then takes the variables in a fixed order, changing global game state directly or through
 * the world helpers. The order matters, because a later step works from what earlier ones left,
 * such as the car's position. A search that finds nothing is logged and the remaining steps still
 * run. The census is separate and reports only when its own variable is set.
 */
#include "platform/test_modes.h"

#include <SDL_log.h>

#include <cstdio>
#include <cstdlib>

#include "game/game_state.h"
#include "game/player_car.h"
#include "persist/settings.h"
#include "render/platform_state.h"
#include "ui/input.h"
#include "ui/key_learning.h"
#include "ui/ui_services.h"
#include "world/living_test_modes.h"
#include "world/test_modes.h"
#include "world/traffic_test_modes.h"
#include "world/traffic.h"
#include "world/seen_cars.h"
#include "game/flying.h"
#include "game/chest.h"
#include "game/game_services.h"
#include "render/loop_rules.h"
#include "ui/page_state.h"
#include "ui/page_machine.h"
#include "persist/collection_drive.h"
#include "persist/item_names.h"
#include "persist/world_files.h"
#include <cstring>

constexpr int SHOT_FRAMES_DEFAULT = 60;

static void scene_apply(const char *v) {
    float time = 0.92f;
    int look = 0, weather = 0;
    // Reading stops at the first field that does not match and leaves the rest at their defaults:
    // "0.5" changes the time alone, with look and weather staying 0.
    sscanf(v, "%f,%d,%d", &time, &look, &weather);
    // Out-of-range rows would index past the sky and weather tables.
    if (look < 0 || look > 2) look = 0;
    if (weather < 0 || weather > 5) weather = 0;
    g_time_of_day = time;
    g_settings[SETTING_NIGHT_LOOK] = look;
    g_weather = weather;
    // Current and previous weather are set alike, so there is no second weather to blend with.
    g_weather_prev = weather;
    g_settings[SETTING_DAY_LENGTH] = 0;
    settings_set_weather_blend(1.0f);
    // A fixed weather row: no automatic changes.
    g_settings[SETTING_WEATHER] = weather;
}

static void log_line(const char *line) { SDL_Log("%s", line); }

// A set-up whose value finds nothing leaves the car where it was; the line
// says which one, so a shot of the start is not taken for the place asked for.
static void none_found(const char *name, const char *value) { SDL_Log("test: none found for %s=%s", name, value); }

// Flying on as the fly key starts it: a carrying saucer lets go first.
static void test_fly_start() {
    // Both VK_ROOF and VK_FLY can ask for flight; without this test the second request would
    // toggle it again.
    if (g_flying) return;
    if (saucer_holds_car()) {
        g_saucer_state = SAUCER_LEAVE;
        g_saucer_timer = 0.0f;
    }
    fly_toggle();
}

// A vehicle of the collection, driven: "kind,variant,paint,pattern,lights".
static void test_own(const char *v) {
    // The new item is written at index g_collection_count, so a full collection must be left as it
    // is.
    if (g_collection_count >= COLLECTION_MAX) return;
    int kind = 0, variant = 5, paint = 0, pattern = 0, lights = 1;
    sscanf(v, "%d,%d,%d,%d,%d", &kind, &variant, &paint, &pattern, &lights);
    CollectionItem item = {};
    item.category = CATEGORY_CARS;
    // The double remainder brings negative numbers into range too: -1 gives -1, then 20, and is
    // stored as 220. Kinds therefore end up in 200 to 220, and the pattern below wraps into 0 to
    // 18 the same way.
    item.kind = (uint8_t)(200 + ((kind % 21) + 21) % 21);
    item.variant = (uint8_t)variant;
    item.paint = (uint8_t)paint;
    item.pattern = (uint8_t)(((pattern % 19) + 19) % 19);
    item.lights = (uint8_t)(lights ? 1 : 0);
    item.pattern_colour = 4;
    collection_item_name(&item);
    g_collection[g_collection_count++] = item;
    collection_item_drive(g_collection_count - 1);
}

// "save:NAME" saves a world file; any other text lists them, and
// "load:NAME" loads the listed world of that name.
static void test_world_file(const char *v) {
    if (strncmp(v, "save:", 5) == 0) {
        world_save(v + 5);
    } else {
        // The list has to be filled before a name can be looked up in it.
        world_list();
        if (strncmp(v, "load:", 5) == 0) {
            int i = 0;
            while (i < g_world_count && strncmp(g_world_names[i], v + 5, sizeof g_world_names[i]) != 0) i++;
            if (i < g_world_count) {
                // Loading goes through the list's own key handling, which acts on the selected
                // row, so the selection is set first.
                g_world_sel = i;
                world_list_key(KEY_RETURN);
            } else {
                none_found("VK_WF", v);
            }
        }
    }
    SDL_Log("world file: %s, coins %d, collection %d, seed %u", g_world_msg, g_coins, g_collection_count,
            (unsigned)g_settings[SETTING_SEED]);
}

// Inside the picked store: traffic around it, the cars seen there, the store
// opened, then one key per letter.
static void test_instore(const StoreSite *site, const char *letters) {
    for (int i = 0; i < 80; i++) traffic_spawn();
    seen_cars_update();
    store_open(site);
    for (const char *p = letters; *p; p++) {
        // "DDE" moves down twice and then presses return. A letter without a case of its own
        // counts as escape.
        switch (*p) {
        case 'D': ui_key_action(KEY_DOWN); break;
        case 'E': ui_key_action(KEY_RETURN); break;
        case 'K': ui_key_action(KEY_BACKSPACE); break;
        case 'L': ui_key_action(KEY_LEFT); break;
        case 'U': ui_key_action(KEY_UP); break;
        case 'T': text_entry_insert("Bluebell"); break;
        default: ui_key_action(KEY_ESCAPE); break;
        }
    }
    SDL_Log("catalog %d things, collection %d, coins %d", g_store_stock_count, g_collection_count, g_coins);
}

void test_modes_start() {
    const char *v = getenv("VK_FRAMES");
    int frames = v ? (int)strtol(v, nullptr, 10) : SHOT_FRAMES_DEFAULT;
    // A count below 1 still shoots, after the first frame.
    g_shot_frames = frames < 1 ? 1 : frames;

    if (getenv("VK_DRIVE")) drive_start();
    if ((v = getenv("VK_SCENE"))) scene_apply(v);
    if (getenv("VK_NOHUD")) {
        g_settings[SETTING_HUD] = 0;
        g_settings[SETTING_FRAME_METER] = 0;
    }
    if (getenv("VK_UFO")) {
        g_saucer_state = SAUCER_APPROACH;
        g_saucer_variant = 0;
        // Placed from the car's position at this point, before the place variables further down
        // are handled.
        g_saucer_pos[0] = g_car_pos[0] + 30.0f;
        g_saucer_pos[1] = g_car_pos[1] + 15.0f;
        g_saucer_pos[2] = g_car_pos[2];
        g_saucer_timer = 0.0f;
    }
    // The search runs only when the variable is set, and the message follows only when the search
    // fails. The other place variables below use the same chain.
    if ((v = getenv("VK_BIOME")) && !test_biome(v, getenv("VK_DEEP") != nullptr)) none_found("VK_BIOME", v);
    if ((v = getenv("VK_PAGE"))) {
        long page = strtol(v, nullptr, 10);
        // Only the pages that exist; anything else leaves the start page.
        if (page >= 0 && page < PAGE_COUNT) {
            g_return_page = PAGE_GARAGE;
            g_page = (int32_t)page;
            // The page is set directly here, so the map's stores are refreshed explicitly.
            if (page == PAGE_MAP) map_stores_refresh();
        } else {
            none_found("VK_PAGE", v);
        }
    }
    if (getenv("VK_WIZ")) {
        for (int j = 0; j < ACTION_COUNT; j++) {
            // The backup has two halves, pad buttons first and keys from ACTION_COUNT on. It is
            // filled before learning is switched on, so it holds the bindings as they were.
            g_binding_backup[j] = g_pad_buttons[j];
            g_binding_backup[ACTION_COUNT + j] = g_action_keys[j];
        }
        g_learning = 1;
        g_controls_msg_time = 0.0f;
        g_learn_slot = 2;
    }
    if (getenv("VK_CARRY")) {
        g_saucer_state = SAUCER_CARRY;
        g_saucer_pos[0] = g_car_pos[0];
        g_saucer_pos[1] = g_car_pos[1] + 25.0f;
        g_saucer_pos[2] = g_car_pos[2];
        // The saucer's height was taken before this lift, so it ends up 5 above the car: a car at
        // height 10 rises to 30 under a saucer at 35. The destination is copied after the lift and
        // equals the car's raised position.
        g_car_pos[1] += 20.0f;
        for (int k = 0; k < 3; k++) g_saucer_dest[k] = g_car_pos[k];
        g_saucer_timer = 0.0f;
    }
    if ((v = getenv("VK_BRIDGE")) && !test_bridge(v)) none_found("VK_BRIDGE", v);
    if (getenv("VK_GARAGE")) test_garage(log_line);
    // Flight starts only if a roof was found and bit 0 of g_car_wrecked is clear.
    if (getenv("VK_ROOF") && test_roof(log_line) && !(g_car_wrecked & 1)) test_fly_start();
    if ((v = getenv("VK_LINEUP")) && !test_mode_lineup(test_env_int(v, 0, 20, 21))) none_found("VK_LINEUP", v);
    if (getenv("VK_FACECHEST")) {
        g_face_chest = 1;
        chest_face();
    }
    if ((v = getenv("VK_TL")) && !test_mode_tl(v)) none_found("VK_TL", v);
    if ((v = getenv("VK_STREETS")) && !test_streets(v, log_line)) none_found("VK_STREETS", v);
    if ((v = getenv("VK_TONE")) && !test_mode_tone(v)) none_found("VK_TONE", v);
    if (getenv("VK_HWY")) test_mode_hwy();
    if ((v = getenv("VK_OWN"))) test_own(v);
    if ((v = getenv("VK_WF"))) test_world_file(v);
    if ((v = getenv("VK_STORE"))) {
        const StoreSite *site = test_store(v, getenv("VK_BACK"), log_line);
        if (!site) none_found("VK_STORE", v);
        // v is reused from here on, so the message with the store's value has to come first. Coins
        // are set before the letters are played, so that the key presses in the store act with
        // that amount.
        if (site && (v = getenv("VK_COINS"))) g_coins = test_env_int(v, 0, 2000000000, g_coins);
        if (site && (v = getenv("VK_INSTORE"))) test_instore(site, v);
    }
    if ((v = getenv("VK_NEAR")) && !test_near(v, getenv("VK_BACK"), log_line)) none_found("VK_NEAR", v);
    if ((v = getenv("VK_PVIEW"))) test_pview(v);
    if ((v = getenv("VK_BROW"))) test_brow(v, getenv("VK_BTYPE"), getenv("VK_BDIST"));
    if ((v = getenv("VK_PRIZES"))) test_prizes(v);
    if (getenv("VK_BIRDS")) test_mode_birds();
    if (getenv("VK_FLY") && !(g_car_wrecked & 1)) test_fly_start();
    // Handled last, so no step above can replace the heading asked for.
    if ((v = getenv("VK_FACE"))) {
        g_car_yaw[0] = (float)(strtod(v, nullptr) - 1.1341692209243774 - 1.0);
        // The rotation matrix is stored apart from the angles and must be rebuilt after the yaw
        // changes.
        car_rot_from_angles(g_car_rot);
    }
}

void test_census_log() {
    // Being set is enough, even to an empty value. The traffic census is logged between the head
    // and the tail.
    if (!getenv("VK_COUNT")) return;
    test_census_head(log_line);
    traffic_census_log();
    test_census_tail(log_line);
}
