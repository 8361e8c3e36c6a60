/*
 * Prints generated world data for inspection by eye; the tests assert nothing. Environment
 * variables pick the seed and, in two of the tests, the place. Each test stores the seed in the
 * shared settings and then clears the world caches before its first query, so results cached under
 * an earlier seed are not reused.
 */
#include "world/lane_census.h"
#include "world/living_fixture.h"
#include "world/road_nearest.h"
class ZzDebug : public LivingTest {};
TEST_F(ZzDebug, Dump) {
    const char *env = getenv("ZZ_SEED");
    int32_t seed = env ? atoi(env) : 777;
    g_settings[SETTING_SEED] = seed; world_caches_clear();
    float cx = getenv("ZZ_X") ? atof(getenv("ZZ_X")) : 0.0f, cz = getenv("ZZ_Z") ? atof(getenv("ZZ_Z")) : 0.0f;
    float half = getenv("ZZ_H") ? atof(getenv("ZZ_H")) : 3000.0f;
    auto hits = lane_census(cx, cz, half);
    static Chunk c;
    for (auto &h : hits) {
        // A hit is located by chunk coordinates plus an index into that chunk's objects, so the
        // chunk is regenerated before the index is used.
        chunk_generate(&c, h.cx, h.cz);
        const WorldObject &o = c.objects[h.index];
        RoadHit rh; float d = road_nearest(&rh, 1, o.x, o.z);
        // Samples the middle of the chunk, not the object's position: h.cx of 2 gives 2*64+32 =
        // 160.
        BiomeSample bs; biome_sample(&bs, h.cx*64.0f+32, h.cz*64.0f+32);
        printf("kind %2d v%d at (%.1f, %.1f) y %.2f hd %.2f sc %.2f shape %.2f | nearest type %d idx %d d %.2f side %.0f | deck %.1f emb %.2f town %d biome %d chunk %d %d #%d\n",
               o.kind, o.variant, o.x, o.z, o.y, o.heading, o.scale, h.distance, rh.type, rh.index, d, rh.side,
               overpass_deck_height(o.x, o.z), overpass_embankment(o.x,o.z), (int)town_at(o.x,o.z), bs.dominant, h.cx, h.cz, h.index);
    }
}
#include "world/crossing.h"
#include "world/place_rng.h"
TEST_F(ZzDebug, Lights) {
    g_settings[SETTING_SEED] = getenv("ZZ_SEED") ? atoi(getenv("ZZ_SEED")) : 90210; world_caches_clear();
    for (int i = -2; i <= 2; i++) for (int j = -3; j <= 3; j++) {
        float x, z; int l = road_crossing(i, j, &x, &z);
        // Zero means no crossing for this pair, so x and z are not read.
        if (!l) continue;
        // The four distances probe one point per corner; a wide road moves each 3.8 further out in
        // x, such as 6.0 to 9.8.
        printf("crossing %d %d at %.1f %.1f; ns x(z-7.2)=%.1f x(z+7.2)=%.1f ew z(x-6)=%.1f z(x+6)=%.1f wide %d lightdist %.2f %.2f %.2f %.2f\n", i, j, x, z,
               road_ns_x(i, z - 7.2f), road_ns_x(i, z + 7.2f), road_ew_z(j, x - 6.0f), road_ew_z(j, x + 6.0f), (int)road_ns_is_wide(i), road_distance(x+(road_ns_is_wide(i)?9.8f:6.0f), z-7.2f), road_distance(x-(road_ns_is_wide(i)?9.8f:6.0f), z+7.2f), road_distance(x-(road_ns_is_wide(i)?10.4f:6.6f), z-6.6f), road_distance(x+(road_ns_is_wide(i)?10.4f:6.6f), z+6.6f));
    }
}
TEST_F(ZzDebug, ChunkDump) {
    const char *env = getenv("ZZ_SEED");
    g_settings[SETTING_SEED] = env ? atoi(env) : 777; world_caches_clear();
    static Chunk c;
    // Unlike the seed, these have no fallback, so both variables must be set.
    int cx = atoi(getenv("ZZ_CX")), cz = atoi(getenv("ZZ_CZ"));
    chunk_generate(&c, cx, cz);
    for (int i = 0; i < c.object_count; i++) { const WorldObject &o = c.objects[i];
        printf("obj %d kind %d v %d %.4f %.4f %.4f hd %.4f sc %.4f id %08x\n", i, o.kind, o.variant, o.x, o.y, o.z, o.heading, o.scale, o.id); }
    // Read after generation, so differing generator state shows even when two dumps list identical
    // objects.
    printf("rng %08x\n", g_place_rng);
}
