// One guard over the model library for every test of the binary: before the
// first test the library is built as start-up builds it (the meshes, the
// pool, every kind, the chest's copy and marker), and after each test that
// changed any of it (a partial rebuild, a stand-in kind, a part of its own in
// a slot, a swapped pool or variant array, the writer or its random state)
// it is put back byte for byte. Every test therefore starts from the library
// the game plays with, whatever ran before it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "models/facade.h"
#include "models/library.h"
#include "models/model.h"
#include "models/parking_garage.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "render/chest_marker.h"
#include "render/mesh.h"

namespace {

struct Region {
    void *at;
    size_t size;
    std::vector<unsigned char> bytes;
};

class LibraryGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override {
        if (built_) return;
        built_ = true;
        meshes_build();
        part_pool_alloc();
        model_variants_alloc();
        model_library_build();
        chest_model_copy();
        chest_marker_build();
        keep();
    }
    void OnTestEnd(const ::testing::TestInfo &) override {
        for (Region &r : kept_)
            if (memcmp(r.at, r.bytes.data(), r.size) != 0) memcpy(r.at, r.bytes.data(), r.size);
    }

private:
    template <typename T>
    void keep_global(T &g) {
        keep_bytes(&g, sizeof g);
    }
    void keep_bytes(void *at, size_t size) {
        if (!at || size == 0) return;
        Region r{at, size, std::vector<unsigned char>(size)};
        memcpy(r.bytes.data(), at, size);
        kept_.push_back(std::move(r));
    }
    // The globals first (among them the pointers a test may swap), then the
    // memory they point at as it stands now.
    void keep() {
        keep_global(g_part_pool);
        keep_global(g_model_variants);
        keep_global(g_model_variant_count);
        keep_global(g_part_out);
        keep_global(g_part_count);
        keep_global(g_part_cap);
        keep_global(g_part_spill);
        keep_global(g_parts_used);
        keep_global(g_model_panel_count);
        keep_global(g_model_panels);
        keep_global(g_rng);
        keep_global(g_paint_family);
        keep_global(g_garage_paint_override);
        keep_global(g_vehicle_paint_forced);
        keep_global(g_vehicle_paint_colour);
        keep_global(g_vehicle_hub_choice);
        keep_global(g_garage_floors);
        keep_global(g_strut_yaw);
        keep_global(g_strut_origin);
        keep_global(g_chest_model);
        keep_global(g_chest_marker_parts);
        keep_global(g_chest_marker_lit);
        keep_bytes(g_part_pool, sizeof(ModelPart) * PART_POOL_SIZE);
        for (int k = 0; k < MODEL_KIND_COUNT; k++)
            keep_bytes(g_model_variants[k], sizeof(Model) * (size_t)model_variant_limit(k));
    }

    bool built_ = false;
    std::vector<Region> kept_;
};

[[maybe_unused]] const bool g_library_guard_added = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LibraryGuard);
    return true;
}();

}  // namespace
