/*
 * Puts objects into a chunk's fixed array. The checks that can refuse an object run before a
 * record is taken; the record is then filled, set on the ground and marked present or absent. The
 * land wrapper filters the position first and passes its variant through the one-shot setting that
 * the add consumes.
 */
#include "world/object_add.h"

#include "persist/settings.h"
#include "world/gone_ids.h"
#include "world/kind_properties.h"
#include "world/overpass.h"
#include "world/place_rng.h"
#include "world/road_clear.h"
#include "world/size_jitter.h"
#include "world/terrain.h"

uint8_t g_no_spacing = 0;
StoreSite g_chunk_sites[CHUNK_SITES_MAX];
int32_t g_chunk_site_count = 0;

const Model *kind_model(int kind, int v) {
    if (kind < 0 || kind >= MODEL_KIND_COUNT || !g_model_variants[kind]) return nullptr;
    if (v < 0 || v >= (int)g_model_variant_count[kind]) return nullptr;
    return &g_model_variants[kind][v];
}

float kind_model_radius(int kind, int v) {
    const Model *m = kind_model(kind, v);
    return m ? m->radius : 0.0f;
}

static float min4(float g, float a, float b, float c, float d) {
    if (a < g) g = a;
    if (b < g) g = b;
    if (c < g) g = c;
    if (d < g) g = d;
    return g;
}

// Corners at ±e around (x, z): (−, −), (+, −), (−, +), (+, +).
static float ground_min_corners(float g, float x, float z, float e) {
    float a = terrain_height(x - e, z - e);
    float b = terrain_height(x + e, z - e);
    float c = terrain_height(x - e, z + e);
    float d = terrain_height(x + e, z + e);
    return min4(g, a, b, c, d);
}

WorldObject *chunk_object_add(Chunk *chunk, int kind, float x, float z, float heading, float s, float y_offset) {
    int32_t f = g_settings[SETTING_FORCED_VARIANT];
    // Cleared before any return, so a refused add can't pass its forced variant on to the next
    // object.
    g_settings[SETTING_FORCED_VARIANT] = -1;
    if (!chunk || chunk->object_count >= CHUNK_MAX_OBJECTS) return nullptr;
    if (kind < 0 || kind >= MODEL_KIND_COUNT || !g_model_variants[kind]) return nullptr;
    int32_t n = g_model_variant_count[kind];
    if (n == 0) return nullptr;

    int32_t v;
    if (f >= 0 && f < n) {
        v = f;
    } else {
        // Drawn before the spacing tests, so an object refused by them has still advanced the
        // placement generator. Moving the draw would change everything placed after it.
        uint32_t state = place_next();
        // Random buildings use the first 32 variants only; higher ones need a forced variant.
        uint32_t m = (kind == KIND_BUILDING && n > 32) ? 32u : (uint32_t)n;
        v = (int32_t)(state % m);
    }
    const Model *M = &g_model_variants[kind][v];
    float h = s * M->radius;

    if (kind != STORE) {
        for (int i = 0; i < g_chunk_site_count && i < CHUNK_SITES_MAX; i++) {
            float ex = g_chunk_sites[i].x - x, ez = g_chunk_sites[i].z - z;
            float r = h + 15.0f;
            if (ex * ex + ez * ez < r * r) return nullptr;
        }
    }
    if (chunk->object_count > 0 && !g_no_spacing) {
        for (int i = 0; i < chunk->object_count; i++) {
            const WorldObject &o = chunk->objects[i];
            float l = h + o.scale * kind_model_radius(o.kind, o.variant);
            float ex = o.x - x, ez = o.z - z;
            // Circles may overlap somewhat: reaches 2 and 3 give l = 5, and 0.6 × 25 = 15 refuses
            // centres closer than about 3.87.
            if (ex * ex + ez * ez < 0.6f * l * l) return nullptr;
        }
    }

    int i = chunk->object_count++;
    WorldObject *o = &chunk->objects[i];
    o->x = x;
    o->z = z;
    o->heading = heading;
    o->scale = s;
    o->hit_flash = 0.0f;
    o->kind = (uint8_t)kind;
    o->variant = (uint8_t)v;
    // The id comes from the chunk and the index, so a rebuilt chunk must add its objects in the
    // same order for gone ids to match.
    o->id = chunk_object_id(chunk->cx, chunk->cz, i);

    float hp = (float)KIND_PROPERTIES[kind].hp;
    // Taller buildings take more: a height of 20 keeps the table's hp, 60 doubles it.
    if (kind == KIND_BUILDING) hp *= M->height / 40.0f + 0.5f;
    o->hp = hp;

    float g = terrain_height(x, z);
    if (kind_is_plant(kind)) {
        // Taking the lowest of the centre and four corners keeps the downhill side from floating
        // on a slope; plants sink 0.1 more. Other objects with a reach of 4 or less use the centre
        // height alone.
        g = ground_min_corners(g, x, z, 0.8f * s) - 0.1f;
    } else if (h > 4.0f) {
        g = ground_min_corners(g, x, z, 0.6f * h);
    }
    o->y = y_offset + g;
    // A piece that would stand in a road's traffic is kept as an absent
    // record, like a smashed one: it is neither drawn nor met, and the
    // chunk's other objects keep their indices, ids, spacing and room.
    const bool off_road = g_keep_off_roads && object_reaches_road(kind, M, x, z, heading, s);
    o->present = off_road || gone_id_listed(o->id) ? 0 : 1;
    return o;
}

void object_place_on_land(Chunk *chunk, int kind, int32_t variant, float x, float z, float heading, float s) {
    if (!chunk) return;
    float x0 = CHUNK_SIZE_F * (float)chunk->cx, z0 = CHUNK_SIZE_F * (float)chunk->cz;
    // The upper edges are excluded, so a point on a shared border belongs to one chunk only.
    if (x < x0 || x >= x0 + CHUNK_SIZE_F || z < z0 || z >= z0 + CHUNK_SIZE_F) return;
    if (terrain_height(x, z) < 0.6f) return;
    // The threshold lies far above NO_SURFACE and far below real deck heights, so passing it means
    // a deck is here.
    if (overpass_deck_height(x, z) > -1e8f) return;
    g_settings[SETTING_FORCED_VARIANT] = variant;
    chunk_object_add(chunk, kind, x, z, heading, s, 0.0f);
    g_settings[SETTING_FORCED_VARIANT] = -1;
}
