/*
 * Checks the table of display names by kind number: which kinds have no name, and the exact text
 * of a sample of the others.
 */
#include "models/kind_names.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(KindNames, UnnamedKindsAndSomeNames) {
    const int unnamed[] = {SAUCER, PARKED_CAR, TREASURE_CHEST, BRIDGE, PRIZE, BIRD, STORE};
    int nulls = 0;
    for (int k = 0; k < MODEL_KIND_COUNT; k++) nulls += KIND_NAMES[k] == nullptr;
    // The count and the loop below work together: seven nulls in all, and each listed kind null,
    // leave no room for another unnamed kind.
    EXPECT_EQ(nulls, 7);
    for (int k : unnamed) EXPECT_EQ(KIND_NAMES[k], nullptr) << "kind " << k;
    struct Name { int kind; const char *name; };
    const Name names[] = {{KIND_PINE_TREE, "Pine Tree"}, {KIND_BUILDING, "Building"}, {KIND_RANGER_TOWER, "Ranger Tower"},
                          {KIND_BOAT, "Boat"},           {KIND_RAMP, "Ramp"},         {KIND_PARKING_GARAGE, "Parking Garage"},
                          {KIND_COW, "Cow"},             {51, "Rabbit"},              {KIND_DOG, "Dog"},
                          {KIND_ELEPHANT, "Elephant"},   {KIND_FARM_FENCE, "Farm Fence"}, {KIND_ACACIA_TREE, "Acacia Tree"},
                          {KIND_DUMPSTER, "Dumpster"}};
    for (const Name &n : names) {
        // Stops the test before a null name reaches the string comparison.
        ASSERT_NE(KIND_NAMES[n.kind], nullptr);
        EXPECT_STREQ(KIND_NAMES[n.kind], n.name);
    }
}
