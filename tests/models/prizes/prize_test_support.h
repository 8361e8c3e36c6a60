// Test support for the hand-made prize models: stand-in meshes that can be
// told apart, and a build into a local part array.
#pragma once
#include "models/model.h"
#include "models/prizes/prizes.h"
#include "render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace prize_test {

enum MeshId { M_BOX, M_BALL, M_PRISM6, M_PRISM8, M_PRISM12, M_CONE6, M_WEDGE, M_ROOF, M_PYRAMID,
              M_MESH_COUNT };

inline Mesh g_fake_meshes[M_MESH_COUNT];

inline Mesh **mesh_slot(int id) {
    switch (id) {
        case M_BOX: return &g_mesh_box;
        case M_BALL: return &g_mesh_ball;
        case M_PRISM6: return &g_mesh_prism6;
        case M_PRISM8: return &g_mesh_prism8;
        case M_PRISM12: return &g_mesh_prism12;
        case M_CONE6: return &g_mesh_cone6;
        case M_WEDGE: return &g_mesh_wedge;
        case M_ROOF: return &g_mesh_roof;
        default: return &g_mesh_pyramid;
    }
}

inline const Mesh *fake_mesh(int id) { return &g_fake_meshes[id]; }

// Which stand-in a part uses, or −1 for any other pointer.
inline int mesh_id_of(const ModelPart &p) {
    for (int i = 0; i < M_MESH_COUNT; i++)
        if (p.mesh == &g_fake_meshes[i]) return i;
    return -1;
}

// Points the mesh globals at distinguishable stand-ins for the test and puts
// the real ones back afterwards.
class PrizeModelTest : public ::testing::Test {
protected:
    Mesh *saved_[M_MESH_COUNT] = {};
    void SetUp() override {
        for (int i = 0; i < M_MESH_COUNT; i++) {
            saved_[i] = *mesh_slot(i);
            *mesh_slot(i) = &g_fake_meshes[i];
        }
    }
    void TearDown() override {
        for (int i = 0; i < M_MESH_COUNT; i++) *mesh_slot(i) = saved_[i];
    }
};

constexpr int PRIZE_TEST_CAP = 64;   // above the model limit, so an overlong model shows

// Builds prize `prize` through the dispatcher into `out` (zeroed first) and
// returns the part count.
inline int build_prize(int prize, ModelPart *out, int cap = PRIZE_TEST_CAP) {
    memset(out, 0, sizeof(ModelPart) * (size_t)cap);
    g_part_out = out;
    g_part_count = 0;
    g_part_cap = cap;
    prize_model_dispatch(prize - 32);
    return g_part_count;
}

// Tabled prize parts are checked to the tables' rounding.
constexpr float TOL = 0.006f;

// One row of a prize's part table.
struct Row {
    int mesh;
    uint32_t colour;
    float size[3];
    float pos[3];
    float yaw, pitch, roll;
    uint8_t flags;
};

// Builds the prize and checks every part against its row.
inline void expect_rows(int prize, const Row *rows, int n) {
    ModelPart parts[PRIZE_TEST_CAP];
    ASSERT_EQ(build_prize(prize, parts), n) << "prize " << prize;
    for (int i = 0; i < n; i++) {
        const Row &r = rows[i];
        const ModelPart &p = parts[i];
        SCOPED_TRACE(testing::Message() << "prize " << prize << " part " << i);
        EXPECT_EQ(mesh_id_of(p), r.mesh);
        EXPECT_EQ(p.colour, r.colour);
        EXPECT_EQ(p.colour2, r.colour);
        EXPECT_EQ(p.flags, r.flags);
        for (int k = 0; k < 3; k++) {
            EXPECT_NEAR(p.size[k], r.size[k], TOL);
            EXPECT_NEAR(p.pos[k], r.pos[k], TOL);
        }
        float rot[9];
        part_rotation(rot, r.yaw, r.pitch, r.roll);
        for (int k = 0; k < 9; k++) EXPECT_NEAR(p.rot[k], rot[k], TOL) << "rot " << k;
    }
}

// The registered model of prize `prize` in the library as built (the main
// part has been moved to the front), and the first of its parts with the
// given colour and size (nullptr when none).
inline const Model &built_prize(int prize) { return g_model_variants[PRIZE][prize]; }
inline const ModelPart *find_part(const Model &m, uint32_t colour, float sx, float sy, float sz,
                                  int skip = 0) {
    for (int i = 0; i < m.part_count; i++) {
        const ModelPart &p = m.parts[i];
        if (p.colour == colour && p.size[0] == sx && p.size[1] == sy && p.size[2] == sz && skip-- == 0) return &p;
    }
    return nullptr;
}

// The end of a part along its own axis `axis` (0 x, 1 y, 2 z) on the side
// `sign` (+1 or -1), in model space.
inline void part_end(const ModelPart &p, int axis, float sign, float out[3]) {
    for (int k = 0; k < 3; k++) out[k] = p.pos[k] + sign * p.rot[3 * k + axis] * p.size[axis] / 2.0f;
}

inline float distance3(const float a[3], const float b[3]) {
    float d0 = a[0] - b[0], d1 = a[1] - b[1], d2 = a[2] - b[2];
    return sqrtf(d0 * d0 + d1 * d1 + d2 * d2);
}

}  // namespace prize_test
