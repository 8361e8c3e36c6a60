// Chunk population, first half: seeding, the scenery list, the bridge span,
// stores, traffic lights, ramps and road obstacles; then the biome step and
// the scenery steps in their fixed order.
#include "world/population.h"

#include <cmath>

#include "models/model.h"
#include "models/ramps.h"
#include "persist/settings.h"
#include "world/biome.h"
#include "world/crossing.h"
#include "world/hash.h"
#include "world/hills.h"
#include "world/object_add.h"
#include "world/overpass.h"
#include "world/place_rng.h"
#include "world/road_clear.h"
#include "world/road_lines.h"
#include "world/road_point.h"
#include "world/store_sites.h"
#include "world/terrain.h"
#include "world/world_params.h"

namespace {

constexpr float PI_F = 3.14159265f;
constexpr float HALF_PI_F = 1.57079633f;
// Store sites within this of the chunk centre keep other objects away.
constexpr float CHUNK_SITE_RADIUS = 75.44f;

// Ramp variant by the remainder of a draw modulo 17: the plain ramps are the
// most common, the car transporter and the tall stunt ramp the rarest.
const uint8_t RAMP_VARIANT_BY_REMAINDER[17] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 4, 4, 5, 5, 6, 7};

// chunk_object_add takes no variant argument, so the steps leave the wanted one in this settings
// slot just before the call. chunk_generate puts the slot back to -1 before each chunk.
void forced_variant_set(int32_t v) { g_settings[SETTING_FORCED_VARIANT] = v; }

const PaletteEntry *palette_choose(int32_t b, int32_t s, float xc, float zc, float v) {
    // District noise splits the City: 0.3 gives the core palette, -0.3 the edge one and 0 the
    // ordinary one.
    if (b == BIOME_CITY) {
        if (v > 0.25f) return CITY_CORE_PALETTE;
        if (v < -0.25f) return CITY_EDGE_PALETTE;
        return SCENERY_PALETTES[BIOME_CITY];
    }
    if (b == BIOME_DESERT) {
        if (noise2((int32_t)((uint32_t)s + 67u), xc / 800.0f, zc / 800.0f) > 0.1f) return SAVANNA_PALETTE;
        return SCENERY_PALETTES[BIOME_DESERT];
    }
    if (b == BIOME_PINE_FOREST) {
        if (noise2((int32_t)((uint32_t)s + 61u), xc / 700.0f, zc / 700.0f) > 0.05f) return AUTUMN_WOODS_PALETTE;
        return SCENERY_PALETTES[BIOME_PINE_FOREST];
    }
    return SCENERY_PALETTES[b];
}

// Looks for an overpass at the crossing nearest the chunk centre. Neighbouring chunks may find the
// same one, but only the chunk containing its point adds the bridge. The variant draw comes after
// the tests, so a chunk without a bridge uses no draw here.
void bridge_step(const PopulationContext &c) {
    if (!(world_level(SETTING_BRIDGES) > 0.0f)) return;
    int32_t j = (int32_t)floorf(c.zc / ROAD_EW_SPACING + 0.5f);
    int32_t i = (int32_t)floorf(c.xc / ROAD_NS_SPACING + 0.5f);
    float xs = road_ns_x(i, road_ew_z(j, c.xc));
    float ox = 0.0f, oz = 0.0f;
    float rise = overpass_rise(j, &ox, &oz, xs);
    if (!(rise > 0.0f) || !population_inside(c, ox, oz)) return;
    uint32_t state = place_next();
    forced_variant_set((int32_t)(state & 1u));
    // Slope of the east-west road, as change in z per unit of x. A slope of 0 gives atan2(1, 0), a
    // quarter turn, which points along +x.
    float slope = 0.5f * (road_ew_z(j, ox + 1.0f) - road_ew_z(j, ox - 1.0f));
    float heading = atan2f(1.0f, slope);
    WorldObject *o = chunk_object_add(c.chunk, BRIDGE, ox, oz, heading, 1.0f, 0.0f);
    if (o) {
        BiomeSample s;
        biome_sample(&s, ox, oz);
        o->y = road_bed_height(&s, ox, oz);
    }
}

void stores_step(const PopulationContext &c) {
    // The radius exceeds the 45.25 units from chunk centre to corner, so sites in neighbouring
    // chunks are listed too. Only sites inside this chunk become objects, but the whole list stays
    // for the later steps.
    g_chunk_site_count = store_sites_near(g_chunk_sites, CHUNK_SITES_MAX, c.xc, c.zc, CHUNK_SITE_RADIUS);
    for (int i = 0; i < g_chunk_site_count; i++) {
        const StoreSite &site = g_chunk_sites[i];
        if (!population_inside(c, site.x, site.z)) continue;
        forced_variant_set((int32_t)site.zone * 4 + (int32_t)site.variant);
        chunk_object_add(c.chunk, STORE, site.x, site.z, site.facing, 1.0f, 0.0f);
    }
}

// Two lights face the north-south road (variant 0) and two the east-west
// road (variant 1), each pair across the crossing from the other.
struct SignalPlace {
    float side;      // +1: x + off + extra; −1: x − (off + extra)
    float extra;
    float dz;
    float heading;
    int32_t variant;
};

// Where the north-south road isn't wide, off is 6 and the third row stands at x - 6.6, z - 6.6;
// where it is wide, off is 9.8 and that light moves to x - 10.4.
const SignalPlace SIGNAL_PLACES[4] = {
    {1.0f, 0.0f, -7.2f, 0.0f, 0},
    {-1.0f, 0.0f, 7.2f, PI_F, 0},
    {-1.0f, 0.6f, -6.6f, HALF_PI_F, 1},
    {1.0f, 0.6f, 6.6f, -HALF_PI_F, 1},
};

void traffic_lights_step(const PopulationContext &c) {
    int32_t i0 = (int32_t)floorf(c.x0 / ROAD_NS_SPACING + 0.5f);
    int32_t j0 = (int32_t)floorf(c.z0 / ROAD_EW_SPACING + 0.5f);
    for (int32_t i = i0 - 1; i <= i0 + 1; i++) {
        for (int32_t j = j0 - 1; j <= j0 + 1; j++) {
            float x = 0.0f, z = 0.0f;
            // The crossing, not the light, is tested against the chunk, so one chunk handles all
            // four lights even when some stand across its border.
            if (!road_crossing(i, j, &x, &z) || !population_inside(c, x, z)) continue;
            float off = road_ns_is_wide(i) ? 9.8f : 6.0f;
            for (const SignalPlace &sp : SIGNAL_PLACES) {
                float lx = sp.side > 0.0f ? x + off + sp.extra : x - (off + sp.extra);
                float lz = z + sp.dz;
                // The offsets are square to the axes; where a road crosses
                // at a slant they can put a light into its lanes.
                g_no_spacing = 1;
                g_keep_off_roads = 1;
                forced_variant_set(sp.variant);
                WorldObject *o = chunk_object_add(c.chunk, KIND_TRAFFIC_LIGHT, lx, lz, sp.heading, 1.0f, 0.0f);
                // Both flags are global; left set, they would carry over to the objects of later
                // steps.
                g_no_spacing = 0;
                g_keep_off_roads = 0;
                if (o) o->y = terrain_height(lx, lz);
            }
        }
    }
}

float road_half_width_of(const RoadHit &hit) { return road_half_width(hit.type, hit.index); }

// The coordinate along the hit's road at the chunk's corner: x for the
// east-west types, z for the north-south ones.
float along_corner(const PopulationContext &c) { return (c.hit.type & 1) ? c.x0 : c.z0; }

int32_t ramp_variant_draw() {
    uint32_t r = place_next() % 17u;
    return RAMP_VARIANT_BY_REMAINDER[r];
}

// Sets a ramp beside the road nearest the chunk centre. The draws come from one sequence per
// chunk, so adding, dropping or moving one shifts the later draws and with them the layout of
// existing worlds.
void road_ramp_step(const PopulationContext &c, bool near) {
    float u = place_unit();
    if (!(u < world_level(SETTING_RAMPS)) || near) return;
    float ut = place_unit();
    float t = along_corner(c) + 64.0f * ut;
    float p[3], dx, dz;
    road_point(c.hit.type, c.hit.index, p, &dx, &dz, t);
    // A deck height under -1e8 means no deck here. Ramps keep off both decks and embankments.
    if (!(overpass_deck_height(p[0], p[2]) < -1e8f) || overpass_embankment(p[0], p[2]) > 0.0f) return;
    float u1 = place_unit();
    float u2 = place_unit();
    int32_t k = ramp_variant_draw();
    float u3 = place_unit();
    float f = u1 >= 0.5f ? -1.0f : 1.0f;
    float scale = 0.75f + 0.4f * u3;
    const RampShape &shape = RAMP_SHAPES[k];
    float hw = road_half_width_of(c.hit);
    float W = scale * shape.width;
    // Distance from the road's centreline: half the road, half the ramp and a 0.7 gap. With hw 5
    // and W 3 that is 7.2; the sign picks the side.
    float o = hw + W / 2.0f + 0.7f;
    if (u2 >= 0.5f) o = -o;
    // Half the ramp's length. Variant 2 counts its rise twice: rise 6 and top 2 at scale 1 give 7
    // instead of 4.
    float L = scale * (shape.rise + shape.top + (k == 2 ? shape.rise : 0.0f)) / 2.0f;
    float x = p[0] + o * dz;
    float z = p[2] - o * dx;
    float h1 = terrain_height(x, z);
    float h2 = terrain_height(x - L * f * dx, z - L * f * dz);
    float clear = W / 2.0f + 4.4f;
    // Both ends are checked as well, since a ramp that is clear at its middle can still reach into
    // a bend or another street.
    if (road_distance(x, z) < clear || road_distance(x + L * dx, z + L * dz) < clear ||
        road_distance(x - L * dx, z - L * dz) < clear)
        return;
    forced_variant_set(k);
    float heading = atan2f(f * dx, f * dz);
    WorldObject *obj = chunk_object_add(c.chunk, KIND_RAMP, x, z, heading, scale, 0.0f);
    if (obj) {
        // Takes the lowest of the ground at the middle, the ground at the end behind the heading
        // and the road, so that end doesn't hang over falling ground.
        float y = h1 < h2 ? h1 : h2;
        if (p[1] < y) y = p[1];
        obj->y = y - 0.03f;
    }
}

void free_ramp_step(const PopulationContext &c, bool near) {
    float u = place_unit();
    if (c.biome == BIOME_CITY || !(u < world_level(SETTING_RAMPS)) || near) return;
    float ux = place_unit();
    float uz = place_unit();
    float x = c.x0 + 64.0f * ux, z = c.z0 + 64.0f * uz;
    float d = road_distance(x, z);
    // A point that fails is given up without a second try, so fewer ramps appear than the
    // setting's chance alone suggests.
    if (!(d > 12.0f && d < 50.0f) || !(terrain_height(x, z) > 0.6f)) return;
    int32_t k = ramp_variant_draw();
    float u1 = place_unit();
    float u2 = place_unit();
    forced_variant_set(k);
    chunk_object_add(c.chunk, KIND_RAMP, x, z, 6.28f * u1, 0.75f + 0.4f * u2, 0.0f);
}

void road_obstacles_step(const PopulationContext &c, bool near) {
    float u = place_unit();
    if (!(u < world_level(SETTING_ROAD_OBSTACLES)) || near) return;
    float ut = place_unit();
    float t = along_corner(c) + 64.0f * ut;
    float p[3], dx, dz;
    road_point(c.hit.type, c.hit.index, p, &dx, &dz, t);
    if (overpass_deck_height(p[0], p[2]) > -1e8f) return;
    int kind;
    if (c.biome == BIOME_MOUNTAIN) {
        kind = KIND_ROCK;
    } else if (c.biome == BIOME_FARM) {
        kind = KIND_HAY_BALE;
    } else if (c.biome == BIOME_DESERT) {
        kind = KIND_TUMBLEWEED;
    } else {
        float uk = place_unit();
        kind = uk < 0.5f ? KIND_TRAFFIC_CONE : KIND_BARREL;
    }
    float us = place_unit();
    float side = us < 0.5f ? -1.8f : 1.8f;
    int pieces = kind == KIND_ROCK ? 2 : 5;
    float scale = kind == KIND_ROCK ? 0.6f : 1.0f;
    for (int n = 0; n < pieces; n++) {
        float u1 = place_unit();
        float u2 = place_unit();
        float u3 = place_unit();
        float along = 2.2f * (float)n;
        // (dz, -dx) points across the road and (dx, dz) along it. Pieces stray up to 1 from the
        // 1.8 side offset and follow each other at 2.2, so five of them span 8.8.
        float x = p[0] + (side + 2.0f * (u1 - 0.5f)) * dz + along * dx;
        float z = p[2] - (side + 2.0f * (u2 - 0.5f)) * dx + along * dz;
        chunk_object_add(c.chunk, kind, x, z, 6.28f * u3, scale, 0.0f);
    }
}

}  // namespace

float road_distance(float x, float z) { return road_nearest(nullptr, ROAD_FLAG_STREETS, x, z); }

// Half-open on both axes, so a point on a shared edge belongs to one chunk: x = 64 is in chunk 1,
// not chunk 0.
bool population_inside(const PopulationContext &c, float x, float z) {
    return x >= c.x0 && x < c.x0 + CHUNK_SIZE_F && z >= c.z0 && z < c.z0 + CHUNK_SIZE_F;
}

void chunk_generate(Chunk *slot, int32_t cx, int32_t cz) {
    slot->cx = cx;
    slot->cz = cz;
    slot->object_count = 0;
    slot->ready = 1;
    int32_t s = world_seed();
    // Seeding from the chunk coordinates and the world seed keeps the draws independent of the
    // order in which chunks are generated.
    g_place_rng = place_rng_seed_for(cx, cz, s);
    g_settings[SETTING_FORCED_VARIANT] = -1;
    g_no_spacing = 0;
    g_chunk_site_count = 0;

    PopulationContext c = {};
    c.chunk = slot;
    c.cx = cx;
    c.cz = cz;
    c.x0 = CHUNK_SIZE_F * (float)cx;
    c.z0 = CHUNK_SIZE_F * (float)cz;
    c.xc = c.x0 + 32.0f;
    c.zc = c.z0 + 32.0f;
    c.seed = s;
    BiomeSample bs;
    biome_sample(&bs, c.xc, c.zc);
    // The biome at the centre stands for the whole chunk, even where a biome border crosses it.
    c.biome = bs.dominant < 0 || bs.dominant >= TERRAIN_BIOME_COUNT ? BIOME_CITY : bs.dominant;
    c.district = c.biome == BIOME_CITY
                     ? noise2((int32_t)((uint32_t)s * 5u + 77u), c.xc / 650.0f, c.zc / 650.0f)
                     : 0.0f;
    c.palette = palette_choose(c.biome, s, c.xc, c.zc, c.district);

    // The order matters: stores_step fills the site list the later steps rely on, and each step's
    // draws move those of the steps after it.
    bridge_step(c);
    stores_step(c);
    traffic_lights_step(c);

    // Fills c.hit, which the road ramp and obstacle steps read, so it has to come before them.
    c.road_d = road_nearest(&c.hit, ROAD_FLAG_STREETS, c.xc, c.zc);
    // True for the 5 × 5 chunks numbered -2 to 2, x and z from -128 to 192, which get nothing from
    // the three steps below.
    bool near = cx > -3 && cx < 3 && cz > -3 && cz < 3;
    if (c.road_d < 30.0f) road_ramp_step(c, near);
    if (c.road_d < 60.0f) free_ramp_step(c, near);
    if (c.road_d < 30.0f) road_obstacles_step(c, near);

    population_biome_step(c);
    population_scenery_step(c);
    population_roof_prizes_step(c);
    population_saucer_step(c);
    population_chest_step(c);

    // Empties the site list so this chunk's stores don't affect anything placed after generation.
    g_chunk_site_count = 0;
}
