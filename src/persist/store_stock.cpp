/*
 * Fills g_store_stock for the store in g_store_visit, which must be set before a build. Cars seen
 * near the store go in first, then one of each kind and variant of named thing from the loaded
 * chunks that belong to it. Both stages stop at STORE_STOCK_MAX, so cars take precedence when
 * space runs short. seen_car_remove works on the seen list and the traffic, and leaves the stock
 * as it is.
 */
#include "persist/store_stock.h"

#include <cmath>
#include <cstring>

#include "models/kind_names.h"
#include "persist/collection_file.h"
#include "persist/item_names.h"
#include "persist/persist_services.h"
#include "world/traffic_car.h"

CollectionItem g_store_stock[STORE_STOCK_MAX];
int32_t g_store_stock_count = 0;

// Kinds and variants already stocked, one bit each, for the things of one
// build.
static uint32_t s_stocked[MODEL_KIND_COUNT][8];

// Does not check for room: callers must make sure the count is below STORE_STOCK_MAX. Zeroing the
// entry clears what an earlier build left in the slot.
static CollectionItem *stock_entry_add(int category, int kind, int variant) {
    CollectionItem *e = &g_store_stock[g_store_stock_count++];
    memset(e, 0, sizeof *e);
    e->category = (uint8_t)category;
    e->kind = (uint8_t)kind;
    e->variant = (uint8_t)variant;
    e->zone = g_store_visit.zone;
    e->x = g_store_visit.x;
    e->z = g_store_visit.z;
    return e;
}

static void stock_cars_add() {
    for (int i = 0; i < g_seen_car_count && i < SEEN_CARS_MAX && g_store_stock_count < STORE_STOCK_MAX; i++) {
        const SeenCar &c = g_seen_cars[i];
        // Cars are matched to the store by position, within one unit on each axis. Written as a
        // negated test, it also skips a car whose position is not a number.
        if (!(fabsf(c.store_x - g_store_visit.x) <= 1.0f && fabsf(c.store_z - g_store_visit.z) <= 1.0f)) continue;
        CollectionItem *e = stock_entry_add(CATEGORY_CARS, 200 + c.kind, c.variant);
        e->seen_id = c.car_id;
        collection_item_name(e);
    }
}

int store_site_nearest(const StoreSite *sites, int count, float x, float z) {
    int best = -1;
    float best_d = 0.0f;
    for (int i = 0; i < count; i++) {
        const float dx = sites[i].x - x, dz = sites[i].z - z;
        const float d = dx * dx + dz * dz;
        if (best < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

void store_stock_add_things(const Chunk *chunk) {
    const int n = chunk->object_count < CHUNK_MAX_OBJECTS ? chunk->object_count : CHUNK_MAX_OBJECTS;
    for (int j = 0; j < n && g_store_stock_count < STORE_STOCK_MAX; j++) {
        // Smashed and collected objects keep their place and are stocked too.
        const WorldObject &o = chunk->objects[j];
        if (o.kind >= MODEL_KIND_COUNT || !KIND_NAMES[o.kind]) continue;
        const float dx = o.x - g_store_visit.x, dz = o.z - g_store_visit.z;
        if (dx * dx + dz * dz > STORE_THING_RADIUS_SQ) continue;
        // Eight words of 32 bits cover variants 0 to 255: variant 37 is bit 5 of word 1.
        uint32_t &bits = s_stocked[o.kind][o.variant >> 5];
        const uint32_t bit = 1u << (o.variant & 31);
        if (bits & bit) continue;
        // Marked only after the distance test, so a thing too far away does not block a nearer one
        // of the same kind and variant.
        bits |= bit;
        CollectionItem *e = stock_entry_add(item_category_of_kind(o.kind), o.kind, o.variant);
        collection_item_name(e);
    }
}

// A chunk belongs to the store nearest to its centre.
static bool chunk_belongs_to_visit(const Chunk *chunk) {
    const float cx = ((float)chunk->cx + 0.5f) * (float)CHUNK_SIZE;
    const float cz = ((float)chunk->cz + 0.5f) * (float)CHUNK_SIZE;
    StoreSite sites[STORE_SITES_ASKED];
    int n = store_sites_near(sites, STORE_SITES_ASKED, cx, cz, STORE_CHUNK_RADIUS);
    if (n > STORE_SITES_ASKED) n = STORE_SITES_ASKED;
    // Giving each chunk to one store keeps its things out of a neighbour's stock, even where the
    // 1400-unit circles of two stores overlap.
    const int best = store_site_nearest(sites, n, cx, cz);
    if (best < 0) return false;
    return fabsf(sites[best].x - g_store_visit.x) < 1.0f && fabsf(sites[best].z - g_store_visit.z) < 1.0f;
}

void store_stock_clear() {
    g_store_stock_count = 0;
    memset(s_stocked, 0, sizeof s_stocked);
}

void store_stock_build() {
    store_stock_clear();
    seen_cars_update();
    stock_cars_add();
    // Without chunks the stock holds just the cars.
    if (!g_chunks) return;
    for (int slot = 0; slot < CHUNK_RING_SLOTS && g_store_stock_count < STORE_STOCK_MAX; slot++) {
        const Chunk *chunk = &g_chunks[slot];
        if (!chunk->ready || chunk->object_count == 0) continue;
        if (chunk_belongs_to_visit(chunk)) store_stock_add_things(chunk);
    }
}

void seen_car_remove(uint32_t id) {
    const int n = g_seen_car_count < SEEN_CARS_MAX ? g_seen_car_count : SEEN_CARS_MAX;
    for (int i = 0; i < n; i++) {
        if (g_seen_cars[i].car_id != id) continue;
        // Closes the gap and keeps the order: with n = 5 and i = 1, three entries move down. For
        // the last entry the size is 0.
        memmove(&g_seen_cars[i], &g_seen_cars[i + 1], sizeof(SeenCar) * (size_t)(n - i - 1));
        g_seen_car_count = n - 1;
        break;
    }
    // The car may also be driving in a traffic slot, so that is switched off even when the seen
    // list had no such id.
    if (!g_traffic) return;
    for (int i = 0; i < TRAFFIC_SLOTS; i++)
        if (g_traffic[i].active && g_traffic[i].id == id) g_traffic[i].active = 0;
}
