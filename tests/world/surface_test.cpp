// Surface heights over hand-made chunks: a ramp, a flat-roofed building and a
// parking garage, plus roads, overpass decks and open water.
#include <cmath>

#include "game/game_state.h"
#include "models/parking_garage.h"
#include "models/ramps.h"
#include "world/chunk_test_env.h"
#include "world/crossing.h"
#include "world/overpass.h"
#include "world/road_lines.h"
#include "world/road_nearest.h"
#include "world/road_point.h"
#include "world/size_jitter.h"
#include "world/surface.h"
#include "world/terrain.h"
#include "world/terrain_cache.h"

// Finds a quiet chunk, puts one hand-made object at its centre and asks for the surface at a point
// and a car height. The answer should be the object's top when the car is near or above it, and
// the bare terrain otherwise. Roads, decks and water are checked on the generated world instead.
// Garage floor counts are global, so they are saved and restored around each test.
class SurfaceTest : public ChunkWorldTest {
protected:
    Chunk *chunk_ = nullptr;
    float cxw_ = 0.0f, czw_ = 0.0f;   // the chunk centre
    uint8_t saved_floors_[GARAGE_VARIANTS] = {};

    void SetUp() override {
        ChunkWorldTest::SetUp();
        // Saved before the search, because TearDown restores them even when SetUp fails.
        memcpy(saved_floors_, g_garage_floors, sizeof saved_floors_);
        // A dry chunk far from every road and deck, whose 3 × 3 neighbours
        // stay empty.
        for (int32_t k = 2; k < 400; k++) {
            int32_t cx = 5 * k, cz = 2 * k;
            // Chunks are 64 wide, so the centre is 32 in from the corner: k = 2 gives chunk (10,
            // 4) with its centre at (672, 288).
            float x = 64.0f * (float)cx + 32.0f, z = 64.0f * (float)cz + 32.0f;
            // A chunk's corners lie 45.3 from its centre, so a road more than 90 away stays well
            // clear of it. A deck height below -1e8 means there is no deck.
            if (terrain_height(x, z) > 2.0f && road_nearest(nullptr, 1, x, z) > 90.0f &&
                overpass_deck_height(x, z) < -1e8f) {
                chunk_ = &g_chunks[chunk_slot_index(cx, cz)];
                // The slot must carry the chunk's own coordinates as well as the ready flag, or
                // its objects are ignored.
                chunk_->cx = cx;
                chunk_->cz = cz;
                chunk_->ready = 1;
                chunk_->object_count = 0;
                cxw_ = x;
                czw_ = z;
                return;
            }
        }
        // Fatal, so no test body runs with chunk_ still null.
        FAIL() << "no quiet chunk";
    }
    void TearDown() override {
        memcpy(g_garage_floors, saved_floors_, sizeof saved_floors_);
        ChunkWorldTest::TearDown();
    }
    WorldObject &put(int kind, int variant, float x, float y, float z, float heading, float scale) {
        // Appends at the current count without checking for room; each test adds a single object.
        // The reference points into the chunk, so later changes through it are seen by the surface
        // lookup.
        WorldObject &o = chunk_->objects[chunk_->object_count];
        o = {};
        o.x = x;
        o.y = y;
        o.z = z;
        o.heading = heading;
        o.scale = scale;
        // The id is built from the object's index, so it must be taken before the count goes up.
        o.id = chunk_object_id(chunk_->cx, chunk_->cz, chunk_->object_count);
        o.kind = (uint8_t)kind;
        o.variant = (uint8_t)variant;
        o.present = 1;
        chunk_->object_count++;
        return o;
    }
    float ground(float x, float z) { return terrain_height_cached(x, z); }
};

TEST_F(SurfaceTest, DoubleRampIsSymmetricAboutItsMiddle) {
    float y0 = ground(cxw_, czw_);
    put(KIND_RAMP, 2, cxw_, y0, czw_, 0.0f, 1.0f);
    const RampShape &r = RAMP_SHAPES[2];
    // The flat top reaches 1 either way, so 0.5 lies on it and the other distances lie on the
    // slopes; 7.9 is just inside the end that 8.1 below is past.
    for (float d : {0.5f, 2.0f, 4.5f, 6.0f, 7.9f}) {
        float a = ramp_surface_height(cxw_, czw_ - d, y0 + 5.0f);
        float b = ramp_surface_height(cxw_, czw_ + d, y0 + 5.0f);
        EXPECT_NEAR(a, b, 1e-4f) << d;
    }
    // The flat top, 2 long, at full height.
    EXPECT_FLOAT_EQ(ramp_surface_height(cxw_, czw_, y0 + 5.0f), y0 + r.height);
    // Beyond both ends and beside it there is nothing.
    EXPECT_EQ(ramp_surface_height(cxw_, czw_ + 8.1f, y0 + 5.0f), NO_SURFACE);
    EXPECT_EQ(ramp_surface_height(cxw_, czw_ - 8.1f, y0 + 5.0f), NO_SURFACE);
    // The ramp counts up to 0.3 beyond its half width: 0.31 misses and 0.29 still hits.
    EXPECT_EQ(ramp_surface_height(cxw_ + r.width / 2.0f + 0.31f, czw_, y0 + 5.0f), NO_SURFACE);
    EXPECT_NE(ramp_surface_height(cxw_ + r.width / 2.0f + 0.29f, czw_, y0 + 5.0f), NO_SURFACE);
}

TEST_F(SurfaceTest, RampRisesAlongItsHeadingAndEndsInADrop) {
    float y0 = ground(cxw_, czw_);
    const float heading = 0.6f, scale = 1.25f;
    put(KIND_RAMP, 3, cxw_, y0, czw_, heading, scale);
    const RampShape &r = RAMP_SHAPES[3];
    float half = (r.rise + r.top) / 2.0f;
    float fx = sinf(heading), fz = cosf(heading);
    // Takes a distance from the foot of the ramp in unscaled units. The object's origin is the
    // middle of its length, so half is subtracted before scaling and turning along the heading.
    auto at = [&](float along) {
        float t = (along - half) * scale;
        return surface_height(cxw_ + t * fx, czw_ + t * fz, y0 + 3.0f);
    };
    // With a height of 1.6 and a scale of 1.25, halfway up the rise is 1.0 above the base and the
    // top is 2.0.
    EXPECT_NEAR(at(r.rise / 2.0f), y0 + scale * r.height / 2.0f, 1e-3f);
    EXPECT_NEAR(at(r.rise + 4.0f), y0 + scale * r.height, 1e-4f);
    EXPECT_NEAR(at(r.rise + r.top - 0.1f), y0 + scale * r.height, 1e-4f);
    // Past the 9-unit top the car drops 1.6 × scale to the ground.
    float after = at(r.rise + r.top + 0.1f);
    float t = (r.rise + r.top + 0.1f - half) * scale;
    EXPECT_FLOAT_EQ(after, ground(cxw_ + t * fx, czw_ + t * fz));
}

TEST_F(SurfaceTest, DrivingUnderARampSetsTheFlagAndStaysDown) {
    float y0 = ground(cxw_, czw_) + 6.0f;   // a raised ramp, as on a deck
    put(KIND_RAMP, 0, cxw_, y0, czw_, 0.0f, 1.0f);
    const RampShape &r = RAMP_SHAPES[0];
    float top = y0 + r.height * 0.5f;       // halfway up the rise
    // The two halves cancel, leaving the object's centre.
    float z = czw_ - r.rise / 2.0f + r.rise / 2.0f;
    float surface = ramp_surface_height(cxw_, z, top + 1.0f);
    EXPECT_NEAR(surface, top, 1e-4f);
    // The flag is cleared by hand before each query, so each check sees only what that call did.
    g_under_ramp = 0;
    // Exactly 1.0 below the surface already counts as underneath; at 0.99 below, further down, the
    // car is lifted and the flag stays clear.
    EXPECT_EQ(ramp_surface_height(cxw_, z, surface - 1.0f), NO_SURFACE);
    EXPECT_EQ(g_under_ramp, 1);
    g_under_ramp = 0;
    EXPECT_EQ(surface_height(cxw_, z, surface - 1.0f), ground(cxw_, z));
    EXPECT_EQ(g_under_ramp, 1);
    g_under_ramp = 0;
    EXPECT_NEAR(surface_height(cxw_, z, surface - 0.99f), surface, 1e-4f);
    EXPECT_EQ(g_under_ramp, 0);
}

TEST_F(SurfaceTest, FlatRoofLiftsOnlyACarNearItsHeight) {
    // A reference into the shared model table, so the building put below gets this roof.
    Model &m = g_model_variants[KIND_BUILDING][0];
    m.roof_top = 20.0f;
    m.roof_half[0] = 6.0f;
    m.roof_half[1] = 4.0f;
    m.roof_centre[0] = 1.0f;
    m.roof_centre[1] = -0.5f;
    float y0 = ground(cxw_, czw_);
    const float h = 0.7f, t = 1.2f;
    WorldObject &b = put(KIND_BUILDING, 0, cxw_, y0, czw_, h, t);
    float wf, hf;
    // The size variation depends on the object, so it can only be asked for once the building is
    // in place.
    object_size_jitter(&b, &wf, &hf);
    float roof = y0 + m.roof_top * t * hf;
    // Local roof point near the +x edge, inside the 0.95 margin.
    auto world = [&](float lx, float lz, float *x, float *z) {
        *x = cxw_ + lx * cosf(h) + lz * sinf(h);
        *z = czw_ - lx * sinf(h) + lz * cosf(h);
    };
    float x, z;
    // With scale 1.2 this is 1.2 × (1 + 0.9 × 6) = 7.68 times wf. The 0.95 margin ends at 8.04 and
    // the outer point below stands at 8.11.
    float lx_in = wf * t * m.roof_centre[0] + 0.9f * m.roof_half[0] * t * wf;
    world(lx_in, wf * t * m.roof_centre[1], &x, &z);
    EXPECT_FLOAT_EQ(surface_height(x, z, roof - 0.9f), roof);
    EXPECT_FLOAT_EQ(surface_height(x, z, roof - 1.2f), ground(x, z));
    // Just past the margin the roof does not count.
    float lx_out = wf * t * m.roof_centre[0] + 0.96f * m.roof_half[0] * t * wf;
    world(lx_out, wf * t * m.roof_centre[1], &x, &z);
    // The car is above roof height here, so only its position outside the margin can explain the
    // ground answer.
    EXPECT_FLOAT_EQ(surface_height(x, z, roof + 0.5f), ground(x, z));
    // A building without a flat roof, and an absent one, are not surfaces.
    world(lx_in, wf * t * m.roof_centre[1], &x, &z);
    b.present = 0;
    EXPECT_FLOAT_EQ(surface_height(x, z, roof + 0.5f), ground(x, z));
    // Brought back so that the missing flat roof is the only reason for the last answer.
    b.present = 1;
    m.roof_top = -1.0f;
    EXPECT_FLOAT_EQ(surface_height(x, z, roof + 0.5f), ground(x, z));
}

TEST_F(SurfaceTest, GarageDecksAndTheirRampLane) {
    // Four floors put decks at 3.4, 6.8, 10.2 and 13.6 above the base.
    g_garage_floors[3] = 4;
    float y0 = ground(cxw_, czw_);
    put(KIND_PARKING_GARAGE, 3, cxw_, y0, czw_, 0.0f, 1.0f);
    // Away from the ramp lane, the highest deck within reach.
    float x = cxw_ + 2.0f, z = czw_ + 3.0f;
    EXPECT_FLOAT_EQ(surface_height(x, z, y0 + 7.3f), y0 + 6.8f);
    // A deck counts from 0.9 below it: 5.91 is 0.89 under the second deck and reaches it, while
    // 5.89 is 0.91 under and falls back to the first.
    EXPECT_FLOAT_EQ(surface_height(x, z, y0 + 5.91f), y0 + 6.8f);
    EXPECT_FLOAT_EQ(surface_height(x, z, y0 + 5.89f), y0 + 3.4f);
    EXPECT_FLOAT_EQ(surface_height(x, z, y0 + 40.0f), y0 + 13.6f);
    // In the ramp lane (local z < −5) deck k climbs from 3.4 (k − 1) at
    // x = 16 to 3.4 k at x = −16.
    float lane_z = czw_ - 7.5f;
    // A quarter of the way from x = 16 to x = -16 the ramp has climbed 3.4 / 4 = 0.85. The next
    // deck's ramp is at 4.25 here, out of reach from 0.5 but within reach from 4.0.
    EXPECT_NEAR(surface_height(cxw_ + 8.0f, lane_z, y0 + 0.5f), y0 + 0.85f, 1e-4f);
    EXPECT_NEAR(surface_height(cxw_ + 8.0f, lane_z, y0 + 4.0f), y0 + 3.4f + 0.85f, 1e-4f);
    EXPECT_NEAR(surface_height(cxw_ - 16.0f, lane_z, y0 + 3.0f), y0 + 3.4f, 1e-4f);
    // Outside the footprint, nothing.
    EXPECT_FLOAT_EQ(surface_height(cxw_ + 16.5f, czw_, y0 + 7.3f), ground(cxw_ + 16.5f, czw_));
    EXPECT_FLOAT_EQ(surface_height(cxw_, czw_ + 10.5f, y0 + 7.3f), ground(cxw_, czw_ + 10.5f));
}

TEST_F(SurfaceTest, GarageVariantBeyondTheFloorTableHasNoDecks) {
    float y0 = ground(cxw_, czw_);
    // Variant 17 has no entry in the floor table, so the lookup must give no decks instead of
    // reading past its end.
    put(KIND_PARKING_GARAGE, 17, cxw_, y0, czw_, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(surface_height(cxw_, czw_, y0 + 7.3f), ground(cxw_, czw_));
}

TEST_F(SurfaceTest, ObjectsOfUnloadedChunksDoNotCount) {
    g_garage_floors[0] = 2;
    float y0 = ground(cxw_, czw_);
    put(KIND_PARKING_GARAGE, 0, cxw_, y0, czw_, 0.0f, 1.0f);
    // Shows that the deck counts while the chunk matches, so the change below is what removes it.
    EXPECT_FLOAT_EQ(surface_height(cxw_, czw_, y0 + 4.0f), y0 + 3.4f);
    // The ready flag stays set, so only the coordinate comparison can reject the slot.
    chunk_->cx += 64;   // the slot now claims another chunk
    EXPECT_FLOAT_EQ(surface_height(cxw_, czw_, y0 + 4.0f), ground(cxw_, czw_));
}

TEST_F(SurfaceTest, RoadCrownAndShoulder) {
    // North-south road 0 (a narrow line) halfway between two east-west lines.
    float p[3], dx, dz;
    road_point(ROAD_NS, 0, p, &dx, &dz, 500.0f);
    RoadHit hit;
    road_nearest(&hit, 1, p[0], p[2]);
    // The heights below belong to this road, so it must be the nearest one at the point.
    ASSERT_EQ(hit.type, ROAD_NS);
    ASSERT_EQ(hit.index, 0);
    EXPECT_FLOAT_EQ(road_surface_height(p[0], p[2], p[1]), p[1] + 0.3f);
    float a = 4.4f + 2.5f;
    // Steps sideways by a along (dz, -dx), at right angles to the road's direction. The edge is
    // 4.4 out: 2.5 past it the shoulder has fallen 1.05 from the crown, and 2.7 past it there is
    // no surface.
    float x = p[0] + a * dz, z = p[2] - a * dx;
    EXPECT_NEAR(road_surface_height(x, z, p[1]), p[1] + 0.3f - 1.05f, 0.02f);
    a = 4.4f + 2.7f;
    x = p[0] + a * dz;
    z = p[2] - a * dx;
    EXPECT_EQ(road_surface_height(x, z, p[1]), NO_SURFACE);
    // A car more than 1.5 below the crown passes under it.
    EXPECT_EQ(road_surface_height(p[0], p[2], p[1] + 0.3f - 1.5f), NO_SURFACE);
    EXPECT_FLOAT_EQ(road_surface_height(p[0], p[2], p[1] + 0.3f - 1.49f), p[1] + 0.3f);
}

TEST_F(SurfaceTest, OverpassDeckLiftsOnlyFromNearIt) {
    set_world_row(SETTING_BRIDGES, 4);
    bool found = false;
    for (int32_t j = -6; j <= 6 && !found; j++) {
        for (int32_t i = -6; i <= 6 && !found; i++) {
            if (!overpass_bridge_at(i, j)) continue;
            float xc, zc;
            road_crossing(i, j, &xc, &zc);
            // Beside the road below, before the embankment rises.
            float x = xc + (road_ns_is_wide(i) ? 16.0f : 12.0f);
            float z = road_ew_z(j, x);
            float d = overpass_deck_height(x, z);
            float g = ground(x, z);
            // The deck must be over 3 above the ground, so that a car 2 below it is still above
            // the terrain.
            if (!(d > g + 3.0f) || town_at(x, z)) continue;
            found = true;
            EXPECT_FLOAT_EQ(surface_height(x, z, d - 2.0f), g);
            EXPECT_GE(surface_height(x, z, d - 1.5f), d);
            // The road surface on the deck may add up to 0.3 to the bare deck height.
            EXPECT_LE(surface_height(x, z, d - 1.5f), d + 0.3f);
        }
    }
    // Without this the test would pass when no crossing qualified.
    EXPECT_TRUE(found);
}

TEST_F(SurfaceTest, OpenWaterIsSeaLevel) {
    for (int32_t k = 0; k < 20000; k++) {
        // Walks a grid of 300 columns, 37 apart in x, with rows 41 apart in z, until one point is
        // open water.
        float x = -6000.0f + 37.0f * (float)(k % 300), z = -6000.0f + 41.0f * (float)(k / 300);
        if (terrain_height(x, z) < -1.0f && road_nearest(nullptr, 1, x, z) > 30.0f) {
            // The answer is exactly 0, not the sea bed more than 1 below.
            EXPECT_EQ(surface_height(x, z, 5.0f), 0.0f);
            return;
        }
    }
    ADD_FAILURE() << "no open water found";
}
