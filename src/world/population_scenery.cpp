// Chunk population, last steps: the scattered scenery of the chunk's list,
// prizes on flat roofs and garage decks, a parked saucer and a small chest.
#include "world/population.h"

#include <cmath>

#include "models/model.h"
#include "models/parking_garage.h"
#include "persist/settings.h"
#include "world/biome.h"
#include "world/object_add.h"
#include "world/overpass.h"
#include "world/place_rng.h"
#include "world/road_clear.h"
#include "world/road_lines.h"
#include "world/road_point.h"
#include "world/size_jitter.h"
#include "world/terrain.h"

namespace {

// The shared seam between road direction and object heading is a quarter or half turn, so these
// are added to or subtracted from the atan2 of a road's direction.
constexpr float PI_F = 3.14159265f;
constexpr float HALF_PI_F = 1.57079633f;
constexpr float TWO_PI_DRAW = 6.28f;
// A scattered object keeps its reach this far clear of the nearest road.
constexpr float ROAD_CLEARANCE = 7.5f;
// Road-side rows are placed only this near a road.
constexpr float ROAD_SIDE_REACH = 40.0f;

// Kinds listed here give up their random heading and turn towards the nearest road when scattered
// away from the road side.
bool kind_faces_road(int kind) {
    return kind == KIND_BUILDING || kind == KIND_HOUSE || kind == KIND_BARN || kind == KIND_BEACH_SHACK ||
           kind == KIND_CABIN || kind == KIND_PARKING_GARAGE;
}

// The road's half width beyond the plain 4.4: wide roads 3.8, streets −0.8.
float road_side_extra(const RoadHit &hit) {
    if (hit.type == STREET_NS || hit.type == STREET_EW) return -STREET_EXTRA;
    if (hit.type == ROAD_NS && road_ns_is_wide(hit.index)) return WIDE_ROAD_EXTRA;
    return 0.0f;
}

// Walks the rows, taking each weight off r until r falls inside one. With weights 5, 3 and 2, r =
// 6 leaves 1 after the first row and so picks the second. A row of weight 0 ends the list, and r
// must be below the total weight or that end row is returned.
const PaletteEntry *palette_row_pick(const PaletteEntry *list, uint32_t r) {
    const PaletteEntry *row = list;
    while (row->weight != 0 && r >= row->weight) {
        r -= row->weight;
        row++;
    }
    return row;
}

// A variant outside the table counts as 0 floors, which puts a prize at the garage's own base
// height.
int garage_floors_of(int variant) {
    if (variant < 0 || variant >= GARAGE_VARIANTS) return 0;
    return g_garage_floors[variant];
}

// One try at one object: draw a point, find its nearest road, draw a palette row, then either keep
// the point or move it beside the road. A failed test drops the try without a retry. The order of
// draws is part of the result, so an added or moved draw changes what is placed after it.
void scatter_attempt(const PopulationContext &c, uint32_t total, int32_t district_base) {
    float ux = place_unit();
    float uz = place_unit();
    float x = c.x0 + 64.0f * ux, z = c.z0 + 64.0f * uz;
    RoadHit hit;
    float dist = road_nearest(&hit, ROAD_FLAG_STREETS, x, z);

    // The remainder keeps the pick below the total weight; the caller has already returned when
    // the total is 0, so the division is valid.
    const PaletteEntry *row = palette_row_pick(c.palette, place_next() % total);
    int kind = row->kind;
    float uh = place_unit();
    float scale = 1.0f;
    if (kind_is_plant(kind)) {
        float us = place_unit();
        scale = 0.75f + 0.6f * us;
    }

    float heading;
    // The east-west types are the odd ones, 1 and 3, and their road parameter is x; the even types
    // take z.
    float t = (hit.type & 1) ? x : z;
    if (!row->road_side) {
        if (!((float)row->min <= dist && dist <= (float)row->max)) return;
        // The object's scaled radius counts, not just its centre: a radius of 4 at scale 1 needs a
        // distance of at least 11.5.
        if (!(dist - scale * kind_model_radius(kind, 0) >= ROAD_CLEARANCE)) return;
        heading = TWO_PI_DRAW * uh;
        if (kind_faces_road(kind)) {
            float p[3], dx, dz;
            road_point(hit.type, hit.index, p, &dx, &dz, t);
            // On a straight north-south road the direction gives 0. An object at greater x has
            // side +1 and gets minus a quarter turn, so its local +z axis points to smaller x, at
            // the road.
            heading = atan2f(dx, dz) + (hit.side > 0.0f ? -HALF_PI_F : HALF_PI_F);
        }
    } else {
        if (!(dist <= ROAD_SIDE_REACH)) return;
        float p[3], dx, dz;
        road_point(hit.type, hit.index, p, &dx, &dz, t);
        float uo = place_unit();
        // The extra keeps the gap to the pavement edge equal on every width. With min 6 and uo 0
        // the offset is 6 on a plain road, 9.8 on a wide one and 5.2 on a street, each 1.6 beyond
        // the edge.
        float off = (float)row->min + 0.6f * uo + road_side_extra(hit);
        float side = hit.side;
        // (dz, −dx) is the road's direction turned a quarter, and side picks the bank. On a
        // straight east-west road side +1 therefore moves the piece to smaller z, matching the
        // sign road_nearest gives.
        x = p[0] + side * off * dz;
        z = p[2] - side * off * dx;
        float a;
        // Cars and boats lie along the road, reversed on the other bank; the other kinds turn to
        // face it.
        if (kind == PARKED_CAR || kind == KIND_BOAT)
            a = side > 0.0f ? 0.0f : PI_F;
        else
            a = side > 0.0f ? -HALF_PI_F : HALF_PI_F;
        // The quarter turn makes a fence run along the road: −90 + 90 gives 0 on one bank, 90 + 90
        // gives 180 on the other.
        if (kind == KIND_FENCE) a += HALF_PI_F;
        heading = atan2f(dx, dz) + a;
        // The move to the road side can carry the point over the chunk's border, so it has to be
        // tested again here.
        if (!population_inside(c, x, z)) return;
        if (overpass_embankment(x, z) > 0.5f || overpass_deck_height(x, z) > -1e8f) return;
    }

    float h = terrain_height(x, z);
    if (h < 0.4f) return;
    if (kind == KIND_BEACH_UMBRELLA && h > 5.0f) return;

    // The highest variant forced here is 48 | 15 = 63, hence the need for 64 variants. Both bases
    // have their low four bits clear, so the OR adds 0 to 15 to them.
    if (fabsf(c.district) > 0.25f && kind == KIND_BUILDING && g_model_variant_count[KIND_BUILDING] >= 64) {
        float u = place_unit();
        if (u < 0.7f) {
            uint32_t state = place_next();
            g_settings[SETTING_FORCED_VARIANT] = (int32_t)((state & 15u) | (uint32_t)district_base);
        }
    }
    // A road-side row is measured from the road nearest the attempt's
    // point; the piece is kept off every other road and deck as well.
    g_keep_off_roads = row->road_side;
    chunk_object_add(c.chunk, kind, x, z, heading, scale, 0.0f);
    // Lowered at once, or the objects added by later steps would be held to the road test too.
    g_keep_off_roads = 0;
}

}  // namespace

void population_scenery_step(const PopulationContext &c) {
    uint32_t total = palette_total_weight(c.palette);
    if (total == 0) return;
    // Adding 0.5 before the cut rounds to the nearest count: 13.2 gives 13 tries and 13.6 gives
    // 14.
    int32_t attempts = (int32_t)((float)SCATTER_ATTEMPTS[c.biome] * world_level(SETTING_SCENERY) + 0.5f);
    int32_t district_base = c.district > 0.0f ? 32 : 48;
    for (int32_t i = 0; i < attempts; i++) {
        if (c.chunk->object_count >= CHUNK_MAX_OBJECTS) break;
        scatter_attempt(c, total, district_base);
    }
}

void population_roof_prizes_step(const PopulationContext &c) {
    int count = c.chunk->object_count;
    // The count is taken before the loop, so prizes appended by it are not themselves examined.
    for (int i = 0; i < count; i++) {
        // Copied: a prize added below may not move the roof it stands on.
        WorldObject o = c.chunk->objects[i];
        float a, b, y;
        if (o.kind == KIND_BUILDING) {
            const Model *M = kind_model(KIND_BUILDING, o.variant);
            if (!M || !(M->roof_top > 0.0f)) continue;
            float u = place_unit();
            if (!(u < 0.12f)) continue;
            float w, hgt;
            object_size_jitter(&o, &w, &hgt);
            float S = o.scale;
            // The roof centre is in model units and takes the same scale and width factor as the
            // building; the roof top takes the height factor instead.
            a = M->roof_centre[0] * S * w;
            b = M->roof_centre[1] * S * w;
            y = o.y + hgt * M->roof_top * S;
        } else if (o.kind == KIND_PARKING_GARAGE) {
            float u = place_unit();
            if (!(u <= 0.75f)) continue;
            float u1 = place_unit();
            float u2 = place_unit();
            // The spot lies within 8 of the middle along one local axis and from −0.5 to 5.5 along
            // the other. A garage of 3 floors puts it 10.2 above the base.
            a = 16.0f * (u1 - 0.5f);
            b = 6.0f * (u2 - 0.5f) + 2.5f;
            y = o.y + (float)garage_floors_of(o.variant) * 3.4f;
        } else {
            continue;
        }
        uint32_t prize = place_next() & 255u;
        float uh = place_unit();
        float ct = cosf(o.heading), st = sinf(o.heading);
        // Turns the local spot by the object's heading. At a quarter turn, a = 2 and b = 0 land at
        // z − 2 with x unchanged.
        float x = o.x + a * ct + b * st;
        float z = o.z - a * st + b * ct;
        // A roof near the border may put its prize outside the chunk; a spot at x0 + 64.5 is
        // pulled back to x0 + 63.9.
        x = x < c.x0 + 0.1f ? c.x0 + 0.1f : (x > c.x0 + 63.9f ? c.x0 + 63.9f : x);
        z = z < c.z0 + 0.1f ? c.z0 + 0.1f : (z > c.z0 + 63.9f ? c.z0 + 63.9f : z);
        g_no_spacing = 1;
        g_settings[SETTING_FORCED_VARIANT] = (int32_t)prize;
        WorldObject *p = chunk_object_add(c.chunk, PRIZE, x, z, TWO_PI_DRAW * uh, 1.0f, 0.0f);
        g_no_spacing = 0;
        // The add can return null, and the roof height replaces the object's y only once there is
        // an object.
        if (p) p->y = y;
    }
}

// The saucer level serves as the chance per chunk, and the last argument ranges from 14 to 36.
void population_saucer_step(const PopulationContext &c) {
    if (c.biome == BIOME_CITY) return;
    float u = place_unit();
    if (!(u < world_level(SETTING_SAUCERS))) return;
    float u1 = place_unit();
    float u2 = place_unit();
    float u3 = place_unit();
    chunk_object_add(c.chunk, SAUCER, c.x0 + 64.0f * u1, c.z0 + 64.0f * u2, 0.0f, 1.0f, 14.0f + 22.0f * u3);
}

// The 3.5 percent chance is drawn before the spot, and a spot too near a road or too low is given
// up, so fewer chunks than that get a chest.
void population_chest_step(const PopulationContext &c) {
    float u = place_unit();
    if (!(u < 0.035f)) return;
    float u1 = place_unit();
    float u2 = place_unit();
    float x = c.x0 + 64.0f * u1, z = c.z0 + 64.0f * u2;
    if (!(road_distance(x, z) > 25.0f) || !(terrain_height(x, z) > 0.5f)) return;
    float uh = place_unit();
    chunk_object_add(c.chunk, TREASURE_CHEST, x, z, TWO_PI_DRAW * uh, 1.0f, 0.0f);
}
