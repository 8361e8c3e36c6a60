/*
 * Computes the ground height from hills and biome relief, pressed down to a road bed near roads.
 * terrain_height samples the biome and hands it to terrain_eval, which callers with a sample can
 * use directly.
 */
#include "world/terrain.h"

#include <cmath>

#include "world/hash.h"
#include "world/hills.h"
#include "world/overpass.h"
#include "world/road_nearest.h"
#include "world/world_params.h"

float terrain_eval(const BiomeSample *sample, float x, float z) {
    float hills = world_hills();
    float h = hill_height(sample, x, z);
    float d = road_nearest(nullptr, ROAD_FLAG_STREETS, x, z);
    float e = overpass_embankment(x, z);
    // The blend is 0 within 7 of a road and 1 from 7 + road_blend on, so the relief below never
    // roughens the bed.
    float o = smoothstep01((d - 7.0f) / sample->road_blend);
    // The ground under a road lies 0.9 below its bed, rising to it between
    // 4.7 and 7.3 from the road.
    float bed = h > ROAD_BED_MIN ? h : ROAD_BED_MIN;
    // At 6 from the road the rise is half done, so the ground lies 0.45 below the bed.
    float r = e + bed - 0.9f * (1.0f - smoothstep01((d - 4.4f - 0.3f) / 2.6f));
    if (o <= 0.0f) return r;

    float u = 0.0f;
    if (sample->hill > 0.05f) {
        float px = x / 105.0f, pz = z / 105.0f;
        float a = noise2(world_seed_plus(21), px, pz);
        float b = noise2(world_seed_plus(152), px * 2.03f, pz * 2.03f);
        u = hills * sample->hill * (a + 0.5f * b) / 1.5f;
    }
    if (sample->ridge > 0.5f) {
        float p = x / 300.0f, q = z / 300.0f;
        // Ridges crest where the noise crosses zero, as 1 - |n| peaks there.
        float a = 1.0f - fabsf(noise2(world_seed_plus(31), p, q));
        float b = 1.0f - fabsf(noise2(world_seed_plus(32), 2.1f * p, 2.1f * q));
        float c = 1.0f - fabsf(noise2(world_seed_plus(33), 2.1f * 2.1f * p, 2.1f * 2.1f * q));
        u += hills * sample->ridge * ((a * a + 0.5f * b * b + 0.25f * c * c) / 1.75f - 0.2f);
    }
    if (sample->dune > 0.3f) {
        float n = noise2(world_seed_plus(41), x / 160.0f, z / 160.0f);
        u += hills * sample->dune * (0.5f * sinf(4.0f * n + 0.05f * x + 0.018f * z) + 0.5f);
    }
    return r + (h + u - r) * o;
}

float terrain_height(float x, float z) {
    BiomeSample s;
    biome_sample(&s, x, z);
    return terrain_eval(&s, x, z);
}
