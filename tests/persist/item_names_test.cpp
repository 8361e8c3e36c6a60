#include "persist/item_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/car.h"
#include "game/player_car.h"
#include "models/colours.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "persist_fixture.h"
#include "ui/settings_pages.h"

using namespace persist_test;

namespace {

// Stand-in models of one kind: (radius + height) per variant and the colour
// parts of the first model, put back afterwards.
class FakeKind {
public:
    FakeKind(int kind, const std::vector<float> &sizes, const std::vector<ModelPart> &parts = {})
        : kind_(kind), models_(sizes.size()), parts_(parts) {
        // The old table entries are read before they are replaced, since the destructor has
        // nothing else to restore them from.
        kept_models_ = g_model_variants[kind];
        kept_count_ = g_model_variant_count[kind];
        for (size_t i = 0; i < sizes.size(); i++) {
            models_[i] = {};
            // The two shares add up to the given size, so a test can state radius + height as one
            // number.
            models_[i].radius = sizes[i] * 0.25f;
            models_[i].height = sizes[i] * 0.75f;
            models_[i].parts = parts_.empty() ? nullptr : parts_.data();
            models_[i].part_count = (uint8_t)parts_.size();
        }
        // The global table points into this object's own vector, so the object must live as long
        // as names are asked for.
        g_model_variants[kind] = models_.data();
        g_model_variant_count[kind] = (uint16_t)sizes.size();
    }
    ~FakeKind() {
        g_model_variants[kind_] = kept_models_;
        g_model_variant_count[kind_] = kept_count_;
    }

private:
    int kind_;
    std::vector<Model> models_;
    std::vector<ModelPart> parts_;
    Model *kept_models_;
    uint16_t kept_count_;
};

ModelPart colour_part(uint32_t colour, uint8_t slot) {
    ModelPart p = {};
    p.colour = colour;
    p.colour2 = colour;
    // Slot 0 stands for no paint slot, as the barn and mailbox cases rely on.
    p.paint_slot = slot;
    return p;
}

std::string name_of(int kind, int variant) {
    CollectionItem e = {};
    e.kind = (uint8_t)kind;
    e.variant = (uint8_t)variant;
    collection_item_name(&e);
    return e.name;
}

TEST(ItemNames, SizeWordsByRatio) {
    struct Case {
        float ratio;
        const char *word;
    };
    // The values sit on both sides of each limit: a limit belongs to the word above it, so 0.8 is
    // Little while 0.79 is still Tiny, and a null word means an ordinary size.
    const Case cases[] = {{0.5f, "Tiny"},    {0.79f, "Tiny"},  {0.8f, "Little"}, {0.929f, "Little"},
                          {0.93f, nullptr},  {1.0f, nullptr},  {1.079f, nullptr}, {1.08f, "Big"},
                          {1.219f, "Big"},   {1.22f, "Giant"}, {3.0f, "Giant"}};
    for (const Case &c : cases) {
        const char *w = size_word(c.ratio);
        if (!c.word) EXPECT_EQ(w, nullptr) << c.ratio;
        else EXPECT_STREQ(w, c.word) << c.ratio;
    }
}

TEST(ItemNames, NearestPaintName) {
    // Each palette colour must find its own index, which would fail if two entries had the same
    // colour.
    for (int i = 0; i < 24; i++) EXPECT_EQ(paint_nearest(PAINT_COLOURS[i]), i);
    EXPECT_STREQ(PAINT_NAMES[paint_nearest(0x000000)], "Black");
    EXPECT_STREQ(PAINT_NAMES[paint_nearest(0xB2B2B8)], "Steel");
    EXPECT_STREQ(PAINT_NAMES[paint_nearest(0xFFFFFF)], "White");
}

TEST(ItemNames, AnimalsGetAPetNameBySizeKindAndVariant) {
    std::vector<float> cows(30, 1.0f);
    cows[29] = 1.1f;   // 1.1 / (30.1 / 30) ≈ 1.096: Big
    FakeKind cow(KIND_COW, cows);
    EXPECT_EQ(name_of(KIND_COW, 29), "Hazel the Big Cow");
    // 135 % 48 is 39, so the index wraps round inside the name table.
    EXPECT_EQ(name_of(KIND_COW, 0), std::string(PET_NAMES[(0 + 135) % 48]) + " the Cow");
    // Equal sizes give a ratio of 1 whatever the size is, hence no size word.
    FakeKind deer(KIND_DEER, std::vector<float>(32, 2.0f));
    EXPECT_EQ(name_of(KIND_DEER, 31), "Otis the Deer");
    EXPECT_EQ(name_of(KIND_DEER, 31), name_of(KIND_DEER, 31));
}

TEST(ItemNames, ThingsGetSizeColourAndKind) {
    // The first part with a paint slot gives the colour.
    FakeKind barn(KIND_BARN, {3.0f, 1.0f}, {colour_part(0xC81E1E, 0), colour_part(0x2850BE, 1)});
    // The mean size is (3 + 1) / 2 = 2, so the ratios are 1.5 and 0.5.
    EXPECT_EQ(name_of(KIND_BARN, 0), "Giant Blue Barn");
    EXPECT_EQ(name_of(KIND_BARN, 1), "Tiny Blue Barn");
    EXPECT_EQ(name_of(KIND_BARN, 2), "Giant Blue Barn");   // variant mod the count
    // Without a paint slot, the first part.
    FakeKind mailbox(KIND_MAILBOX, {1.0f}, {colour_part(0xB2B2B8, 0), colour_part(0xC81E1E, 0)});
    // A single model is its own mean, so no size word appears.
    EXPECT_EQ(name_of(KIND_MAILBOX, 0), "Steel Mailbox");
}

TEST(ItemNames, AKindWithoutModelsHasNoSizeWordAndColourZero) {
    // With a count of 0 the variant cannot be taken modulo the count, which would divide by zero.
    FakeKind none(KIND_BARREL, {});
    EXPECT_EQ(name_of(KIND_BARREL, 5), "Black Barrel");
}

TEST(ItemNames, VehiclesAreNamedByTheColourTheyAreBuiltWith) {
    ModelPart out_kept[4];
    g_part_out = out_kept;
    g_part_count = 2;
    g_part_cap = 4;
    g_rng = 12345u;
    g_paint_family = 7;
    CollectionItem e = {};
    e.kind = 200 + VEHICLE_BOX_TRUCK;
    e.variant = 17;
    e.paint = 4;   // the item's own paint does not enter the name
    collection_item_name(&e);
    EXPECT_EQ(g_part_out, out_kept);
    EXPECT_EQ(g_part_count, 2);
    EXPECT_EQ(g_part_cap, 4);
    EXPECT_EQ(g_rng, 12345u);
    EXPECT_EQ(g_paint_family, 7u);
    const std::string name = e.name;
    // The ending is 10 characters long; a longer name proves a colour word stands before it and
    // keeps the substr below in range.
    ASSERT_GT(name.size(), strlen(" Box Truck"));
    EXPECT_EQ(name.substr(name.size() - 10), " Box Truck");

    // The colour word is the one the same vehicle shows when it is driven.
    const int32_t count_kept = g_collection_count;
    const int32_t driven_kept = g_driven_item;
    e.paint = 0;
    g_collection[0] = e;
    g_collection_count = 1;
    g_driven_item = 0;
    car_rebuild();
    EXPECT_EQ(name, std::string(PAINT_NAMES[paint_nearest(g_car_parts[0].colour)]) + " Box Truck");
    // The count and driven item go back before the last rebuild, so the car is built from the
    // restored state.
    g_collection_count = count_kept;
    g_driven_item = driven_kept;
    car_rebuild();
}

TEST(ItemNames, EveryVehicleNameFits) {
    for (int t = 0; t < 21; t++)
        for (int v = 0; v < 256; v += 51) {
            CollectionItem e = {};
            e.kind = (uint8_t)(200 + t);
            e.variant = (uint8_t)v;
            collection_item_name(&e);
            EXPECT_LE(strlen(e.name), 27u);
            // Finding the whole vehicle name shows that the length limit was not met by cutting
            // it.
            EXPECT_NE(std::string(e.name).find(VEHICLE_NAMES[t]), std::string::npos) << e.name;
        }
}

}  // namespace
