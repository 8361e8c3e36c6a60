// Test support for the hand-made prize models: stand-in meshes that can be
// told apart, and a build into a local part array.
#pragma once
#include "models/model.h"
#include "models/prizes/prizes.h"
#include "render/mesh.h"

#include <gtest/gtest.h>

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

}  // namespace prize_test
