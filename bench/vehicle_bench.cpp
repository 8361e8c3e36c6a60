// One traffic car's build: colour choice, parts and paint slots into a
// 34-part array.
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"

#include <benchmark/benchmark.h>

// Each pass reseeds and resets the output globals before building, so passes start from the same
// array state and differ only in the variant.
static void BM_VehicleBuild(benchmark::State &state) {
    ModelPart parts[34];
    uint32_t variant = 0;
    uint32_t kind = (uint32_t)state.range(0);
    for (auto _ : state) {
        // The mask cycles the variant through 0 to 255, so the timing averages over 256 seeds and
        // then repeats them.
        g_rng = vehicle_seed(kind, variant++ & 255u);
        g_part_out = parts;
        g_part_count = 0;
        // Must equal the length of the local array.
        g_part_cap = 34;
        VehicleDims dims;
        vehicle_model_build(kind, &dims);
        benchmark::DoNotOptimize(parts);
        benchmark::DoNotOptimize(dims);
    }
}
BENCHMARK(BM_VehicleBuild)->Arg(VEHICLE_SEDAN)->Arg(VEHICLE_PICKUP)->Arg(VEHICLE_FIRE_ENGINE);

static void BM_TrailerBuild(benchmark::State &state) {
    ModelPart parts[22];
    // Seeded once, outside the loop, unlike the vehicle benchmark above, which reseeds on every
    // pass.
    g_rng = 0x1234567u;
    for (auto _ : state) {
        g_part_out = parts;
        g_part_count = 0;
        g_part_cap = 22;
        VehicleDims dims;
        benchmark::DoNotOptimize(trailer_model_build(0, &dims));
    }
}
BENCHMARK(BM_TrailerBuild);
