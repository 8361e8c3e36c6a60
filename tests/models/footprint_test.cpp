#include "models/footprint.h"

#include <gtest/gtest.h>

TEST(Footprint, TheBoxAroundEveryPartTurnedOnTheGround) {
    ModelPart parts[2] = {};
    // A 2 x 4 box standing at (1, 2).
    const float straight[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // A 4 x 1 box turned a quarter about y: it lies 1 across and 4 along z.
    const float turned[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    for (int i = 0; i < 9; i++) {
        parts[0].rot[i] = straight[i];
        parts[1].rot[i] = turned[i];
    }
    parts[0].size[0] = 2.0f, parts[0].size[1] = 1.0f, parts[0].size[2] = 4.0f;
    parts[0].pos[0] = 1.0f, parts[0].pos[2] = 2.0f;
    parts[1].size[0] = 4.0f, parts[1].size[1] = 1.0f, parts[1].size[2] = 1.0f;
    parts[1].pos[1] = 5.0f;   // height plays no part
    Model m = {};
    m.parts = parts;
    m.part_count = 2;
    const Footprint f = model_footprint(&m);
    EXPECT_FLOAT_EQ(f.min_x, -0.5f);
    EXPECT_FLOAT_EQ(f.max_x, 2.0f);
    EXPECT_FLOAT_EQ(f.min_z, -2.0f);
    EXPECT_FLOAT_EQ(f.max_z, 4.0f);

    m.part_count = 0;
    const Footprint none = model_footprint(&m);
    EXPECT_EQ(none.min_x, 0.0f);
    EXPECT_EQ(none.max_z, 0.0f);
}
