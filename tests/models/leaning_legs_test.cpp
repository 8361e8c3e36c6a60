// The four-legged towers, as the library builds them: every leg's top leans
// in toward the vertical axis, by the same amount across x and along z, so a
// tower narrows upward seen from the front and from the side alike.
#include "models/library_support.h"
#include "models/model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct LegCase {
    const char *name;
    int kind;
    int step;         // build steps up to and including the kind
    int variant_mod;  // variants v with v % variant_mod == 0 have legs
    uint32_t colour;
    float width;      // leg cross-section, to tell legs from other parts
    float corner;     // legs stand at (±corner, ±corner)
    float lean;
};

const LegCase LEG_CASES[] = {
    {"Water Tower", KIND_WATER_TOWER, 27, 3, 0x96969C, 0.3f, 2.2f, 0.08f},
    {"wind pump", KIND_WINDMILL, 27, 3, 0x96969A, 0.15f, 0.8f, 0.06f},
    {"Oil Derrick", KIND_OIL_DERRICK, 22, 1, 0x46464A, 0.25f, 1.4f, 0.1f},
    {"Ranger Tower", KIND_RANGER_TOWER, 22, 1, 0x785638, 0.3f, 1.6f, 0.06f},
};

// The ends of a part's own y axis in model space.
void leg_ends(const ModelPart &p, float top[3], float foot[3]) {
    const float half = p.size[1] / 2.0f;
    const float axis[3] = {p.rot[1], p.rot[4], p.rot[7]};
    for (int k = 0; k < 3; k++) {
        top[k] = p.pos[k] + axis[k] * half;
        foot[k] = p.pos[k] - axis[k] * half;
    }
}

}  // namespace

TEST(LeaningLegs, EveryTopLeansInEquallyAcrossXAndAlongZ) {
    for (const LegCase &c : LEG_CASES) {
        library_build_steps(c.step);
        int towers = 0;
        for (int v = 0; v < g_model_variant_count[c.kind]; v += c.variant_mod) {
            const Model &m = g_model_variants[c.kind][v];
            int legs = 0;
            bool corners[2][2] = {};
            for (int i = 0; i < m.part_count; i++) {
                const ModelPart &p = m.parts[i];
                if (p.colour != c.colour || p.size[0] != c.width || p.size[2] != c.width) continue;
                SCOPED_TRACE(testing::Message() << c.name << " variant " << v << " part " << i);
                legs++;
                ASSERT_FLOAT_EQ(fabsf(p.pos[0]), c.corner);
                ASSERT_FLOAT_EQ(fabsf(p.pos[2]), c.corner);
                corners[p.pos[0] > 0.0f][p.pos[2] > 0.0f] = true;
                float top[3], foot[3];
                leg_ends(p, top, foot);
                EXPECT_GT(top[1], foot[1]);
                // Inward movement of the top against the foot, on each axis.
                float in_x = fabsf(foot[0]) - fabsf(top[0]);
                float in_z = fabsf(foot[2]) - fabsf(top[2]);
                EXPECT_NEAR(in_x, p.size[1] * sinf(c.lean), 1e-4f);
                EXPECT_GT(in_z, 0.0f);
                // Equal up to the cosine of the lean that the roll, applied
                // first, leaves to the pitch: under half a percent here.
                EXPECT_NEAR(in_z, in_x, in_x * (1.0f - cosf(c.lean)) + 1e-4f);
                // The top lies nearer the axis than the foot.
                EXPECT_LT(top[0] * top[0] + top[2] * top[2], foot[0] * foot[0] + foot[2] * foot[2]);
            }
            EXPECT_EQ(legs, 4) << c.name << " variant " << v;
            for (int sx = 0; sx < 2; sx++)
                for (int sz = 0; sz < 2; sz++) EXPECT_TRUE(corners[sx][sz]) << c.name << " variant " << v;
            towers++;
        }
        EXPECT_GT(towers, 0) << c.name;
    }
}
