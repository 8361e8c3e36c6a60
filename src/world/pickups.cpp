// Picking up scattered chests and prizes, and the gone-id ring's writer.
#include <cstdio>

#include "game/game_state.h"
#include "models/prize_names.h"
#include "models/rng.h"
#include "persist/coins.h"
#include "persist/kv_store.h"
#include "world/gone_ids.h"
#include "world/particles.h"
#include "world/pickups.h"

namespace {

constexpr float PICKUP_TOAST_TIME = 2.4f;

// Speeds run from 2 to 2 + speed_span and lives from 0.6 to 0.6 + life_span. The up value is added
// after scaling, so it lifts the whole burst equally.
void sparkles_emit(const WorldObject *obj, int n, float speed_span, float up, float life_span) {
    float pos[3] = {obj->x, obj->y + 1.0f, obj->z};
    for (int k = 0; k < n; k++) {
        float e[3];
        rng_unit_vector(e);
        float u = rng_float();
        float speed = 2.0f + speed_span * u;
        float vel[3] = {e[0] * speed, e[1] * speed + up, e[2] * speed};
        u = rng_float();
        particle_emit(PARTICLE_SPARKLE, pos, vel, 0.6f + life_span * u, 0.3f);
    }
}

void found_bits_save() {
    // Word 0 is stored under the bare key and words 1 to 7 under numbered ones. The cast to signed
    // keeps the bit pattern.
    kv_set("vk_found", (int32_t)g_found_bits[0]);
    char key[16];
    for (int w = 1; w < 8; w++) {
        snprintf(key, sizeof key, "vk_found%d", w);
        kv_set(key, (int32_t)g_found_bits[w]);
    }
}

bool all_prizes_found() {
    for (uint32_t w : g_found_bits)
        if (w != 0xFFFFFFFFu) return false;
    return true;
}

}  // namespace

void gone_id_record(WorldObject *obj) {
    obj->present = 0;
    // Once the ring is full the count stays at GONE_IDS_MAX and the new id replaces the oldest
    // one.
    int32_t i = g_gone_next;
    if (i < 0 || i >= GONE_IDS_MAX) i = 0;
    g_gone_ids[i] = obj->id;
    g_gone_next = (i + 1) % GONE_IDS_MAX;
    if (g_gone_count < GONE_IDS_MAX) g_gone_count++;
}

void pickup_coins(WorldObject *obj) {
    gone_id_record(obj);
    g_coins = coins_add(g_coins, 250);
    kv_set("vk_coins", g_coins);
    sparkles_emit(obj, 24, 4.0f, 5.0f, 0.8f);
    snprintf(g_toast, sizeof g_toast, "Coins +250");
    g_toast_time = PICKUP_TOAST_TIME;
}

void pickup_prize(WorldObject *obj) {
    gone_id_record(obj);
    g_coins = coins_add(g_coins, 500);
    kv_set("vk_coins", g_coins);

    int n = obj->variant;   // a byte: always a prize number 0..255
    // The low five bits pick the bit and the rest pick the word: prize 77 is bit 13 of word 2.
    uint32_t bit = 1u << (n & 31);
    // This must be read before the bit is set on the next line, or every prize would look already
    // found.
    bool known = (g_found_bits[n >> 5] & bit) != 0;
    g_found_bits[n >> 5] |= bit;
    found_bits_save();

    sparkles_emit(obj, 30, 5.0f, 6.0f, 1.0f);

    const char *name = PRIZE_NAMES[n] ? PRIZE_NAMES[n] : "";
    // A repeat is tested first, so the message for the full set appears only when a new prize
    // completes it.
    if (known)
        snprintf(g_toast, sizeof g_toast, "Found %s, Coins +500", name);
    else if (all_prizes_found())
        snprintf(g_toast, sizeof g_toast, "All %d Prizes Found", PRIZE_COUNT);
    else
        snprintf(g_toast, sizeof g_toast, "Found %s, New on the List", name);
    g_toast_time = PICKUP_TOAST_TIME;
}
