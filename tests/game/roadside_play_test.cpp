// Parked vehicles and other long things beside a road met through the whole
// frame: a car kept in its lane passes the boats and cars parked on the
// verge untouched, and a car steered into one is stopped where it meets it,
// all along its length.
#include <cmath>
#include <cstdio>

#include "game/angles.h"
#include "game/bird_flight.h"
#include "game/collisions.h"
#include "game/flying.h"
#include "game/play_fixture.h"
#include "models/footprint.h"
#include "world/surface.h"
#include "world/road_lines.h"
#include "world/overpass.h"
#include "world/road_point.h"
#include "world/rockets.h"

namespace {

constexpr float LANE = 1.8f;

class RoadsidePlay : public PlayTest {
protected:
    // No traffic comes by and no saucer comes for the car.
    static void quiet_world() {
        g_settings[SETTING_TRAFFIC] = 0;
        traffic_slots_clear();
        g_saucer_idle = 1e6f;
    }
    // A fresh start, as from the beginning of the test.
    void restart() {
        PlayTest::TearDown();
        PlayTest::SetUp();
    }
    // One frame of a driver who keeps to the lane right of road 0's centre
    // line going +z, steering for a point ahead on it and holding the gas
    // below `cruise`.
    void lane_frame(float dt, float cruise) {
        float c[3], dx, dz;
        road_point(ROAD_NS, 0, c, &dx, &dz, g_car_pos[2] + fmaxf(12.0f, 0.8f * g_car_speed));
        const float tx = c[0] + LANE * dz, tz = c[2] - LANE * dx;
        const float err = angle_wrap(atan2f(tx - g_car_pos[0], tz - g_car_pos[2]) - g_car_yaw[0]);
        key_hold(KEY_W, g_car_speed < cruise);
        key_hold(KEY_D, err > 0.02f);
        key_hold(KEY_A, err < -0.02f);
        frame(dt);
    }
    // The car's distance from the lane line.
    static float off_lane() {
        float c[3], dx, dz;
        road_point(ROAD_NS, 0, c, &dx, &dz, g_car_pos[2]);
        return (g_car_pos[0] - c[0]) * dz - (g_car_pos[2] - c[2]) * dx - LANE;
    }
    // The present objects of a kind in the streamed chunks that stand
    // within `reach` of road 0's centre line between z0 and z1.
    static int roadside_count(int kind, float reach, float z0, float z1) {
        int n = 0;
        for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
            const Chunk &ch = g_chunks[s];
            if (!ch.ready) continue;
            for (int i = 0; i < ch.object_count; i++) {
                const WorldObject &o = ch.objects[i];
                if (!o.present || o.kind != kind || o.z < z0 || o.z > z1) continue;
                n += fabsf(o.x - road_ns_x(0, o.z)) < reach;
            }
        }
        return n;
    }
    // The car's horizontal distance from an object's footprint box, and its
    // position in the object's frame (x right, z forward).
    static float box_distance(const WorldObject *o, float *lx = nullptr, float *lz = nullptr) {
        const Footprint f = model_footprint(&g_model_variants[o->kind][o->variant]);
        const float c = cosf(o->heading), s = sinf(o->heading);
        const float dx = g_car_pos[0] - o->x, dz = g_car_pos[2] - o->z;
        const float x = (c * dx - s * dz) / o->scale, z = (s * dx + c * dz) / o->scale;
        if (lx) *lx = x;
        if (lz) *lz = z;
        const float ox = fmaxf(fmaxf(f.min_x - x, x - f.max_x), 0.0f);
        const float oz = fmaxf(fmaxf(f.min_z - z, z - f.max_z), 0.0f);
        return sqrtf(ox * ox + oz * oz) * o->scale;
    }
    // The car at rest `gap` outside the object's box on one side (-1 or +1)
    // across one of its axes (0 its x, 1 its z), `along` on the other axis,
    // facing the object.
    static void car_facing(const WorldObject *o, int axis, float side, float along, float gap) {
        const Footprint f = model_footprint(&g_model_variants[o->kind][o->variant]);
        const float lo = axis == 0 ? f.min_x : f.min_z, hi = axis == 0 ? f.max_x : f.max_z;
        const float across = (side < 0.0f ? lo : hi) * o->scale + side * gap;
        const float lx = axis == 0 ? across : along * o->scale, lz = axis == 0 ? along * o->scale : across;
        const float c = cosf(o->heading), s = sinf(o->heading);
        const float x = o->x + c * lx + s * lz, z = o->z - s * lx + c * lz;
        const float dx = axis == 0 ? -side : 0.0f, dz = axis == 0 ? 0.0f : -side;
        car_pose(x, surface_height(x, z, o->y + 0.5f), z, atan2f(c * dx + s * dz, -s * dx + c * dz));
    }
    // Holds the gas toward the object until a quarter second after it first
    // comes within the margin, for 3 s at most. Gives the closest the
    // car's centre came to the object's box while the object stood (a smash
    // ends the drive where it happened), and whether the car ended on the
    // far side of it.
    float drive_into(const WorldObject *o, int axis, float side, float dt, bool *through) {
        float closest = box_distance(o);
        key_hold(KEY_W);
        int after = -1;
        for (int i = 0; i < (int)(3.0f / dt) && o->present && after < (int)(0.25f / dt); i++) {
            frame(dt);
            if (after >= 0 || box_distance(o) < OBJECT_MARGIN + 0.01f) after++;
            closest = fminf(closest, box_distance(o));
        }
        key_hold(KEY_W, false);
        float lx = 0.0f, lz = 0.0f;
        box_distance(o, &lx, &lz);
        const Footprint f = model_footprint(&g_model_variants[o->kind][o->variant]);
        const float l = axis == 0 ? lx : lz;
        *through = side < 0.0f ? l > (axis == 0 ? f.max_x : f.max_z) : l < (axis == 0 ? f.min_x : f.min_z);
        return closest;
    }
    // A level spot on road 0 behind the start, on the ground and in a streamed
    // chunk with room for one more object; what stands within 30 of it is
    // taken away. The road is the level, dry ground here: the sea lies on
    // both sides.
    static bool clear_spot(float *x, float *y, float *z) {
        for (float t = -150.0f; t > -350.0f; t -= 10.0f) {
            float c[3], dx, dz;
            road_point(ROAD_NS, 0, c, &dx, &dz, t);
            Chunk *chunk = chunk_lookup((int32_t)floorf(c[0] / 64.0f), (int32_t)floorf(c[2] / 64.0f));
            if (!chunk || chunk->object_count >= CHUNK_MAX_OBJECTS || !(c[1] > 0.6f)) continue;
            if (overpass_deck_height(c[0], c[2]) > -1e8f) continue;
            bool level = true;
            for (int k = 0; k < 9 && level; k++) {
                const float h = surface_height(c[0] + 6.0f * (float)(k % 3 - 1), c[2] + 14.0f * (float)(k / 3 - 1), c[1] + 1.0f);
                level = fabsf(h - c[1]) < 0.3f;
            }
            if (!level) continue;
            for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
                Chunk &ch = g_chunks[s];
                if (!ch.ready) continue;
                for (int i = 0; i < ch.object_count; i++) {
                    WorldObject &o = ch.objects[i];
                    if (hypotf(o.x - c[0], o.z - c[2]) < 30.0f + g_model_variants[o.kind][o.variant].radius)
                        o.present = 0;
                }
            }
            *x = c[0];
            *y = c[1];
            *z = c[2];
            return true;
        }
        return false;
    }
    // The first present boat in the streamed chunks within 10 of road 0.
    static WorldObject *roadside_boat() {
        for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
            Chunk &ch = g_chunks[s];
            if (!ch.ready) continue;
            for (int i = 0; i < ch.object_count; i++) {
                WorldObject &o = ch.objects[i];
                if (o.present && o.kind == KIND_BOAT && fabsf(o.x - road_ns_x(0, o.z)) < 10.0f) return &o;
            }
        }
        return nullptr;
    }
};

TEST_F(RoadsidePlay, KeepingToTheLanePastTheBeachVergeCostsNothing) {
    for (int fps : {20, 60, 144}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        restart();
        // The verge is all the car meets: no traffic, no saucer.
        quiet_world();
        // Boats and cars are parked along this stretch of the road, on both
        // sides.
        ASSERT_GE(roadside_count(KIND_BOAT, 8.0f, 0.0f, 500.0f), 3);
        ASSERT_GE(roadside_count(PARKED_CAR, 8.0f, 0.0f, 500.0f), 4);
        const float dt = 1.0f / (float)fps;
        int hits = 0;
        float lost = 0.0f, worst_off = 0.0f;
        for (int i = 0; i < (int)(26.0f * (float)fps + 0.5f); i++) {
            const float before = g_car_health;
            lane_frame(dt, 22.0f);
            if (g_car_health < before) {
                hits++;
                lost += before - g_car_health;
            }
            worst_off = fmaxf(worst_off, fabsf(off_lane()));
        }
        EXPECT_GT(g_car_pos[2], 480.0f);
        EXPECT_LT(worst_off, 2.0f);
        EXPECT_EQ(hits, 0);
        EXPECT_FLOAT_EQ(lost, 0.0f);
        EXPECT_EQ(g_gone_count, 0);   // nothing beside the lane was smashed
    }
}

TEST_F(RoadsidePlay, ACarSteeredIntoAParkedBoatStopsWhereItMeetsIt) {
    // Only the car meets the boat: no traffic, no saucer.
    quiet_world();
    WorldObject *boat = roadside_boat();
    ASSERT_NE(boat, nullptr);
    const Footprint f = model_footprint(&g_model_variants[KIND_BOAT][boat->variant]);
    // The pickup's cab, the trailer's middle and the boat's stern, from the
    // road side (-x) and from the beach side.
    const float along[3] = {0.5f, 0.5f * (f.min_z + f.max_z) - 1.0f, f.min_z + 1.0f};
    for (int fps : {20, 60, 144}) {
        const float dt = 1.0f / (float)fps;
        for (float z : along) {
            for (float side : {-1.0f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << fps << " fps, at " << z << ", side " << side);
                // A whole boat each time: two hard knocks would smash it.
                boat->hp = KIND_PROPERTIES[KIND_BOAT].hp;
                car_facing(boat, 0, side, z, 4.0f);
                bool through = false;
                const float closest = drive_into(boat, 0, side, dt, &through);
                ASSERT_TRUE(boat->present);
                EXPECT_FALSE(through);
                // Held at the margin outside the box, not short of it.
                EXPECT_NEAR(closest, OBJECT_MARGIN, 0.1f);
            }
        }
    }
}

// Flying low along the verge: the car is bumped off a parked boat where it
// meets it, not from across the lane.
TEST_F(RoadsidePlay, AFlyingCarIsBumpedOffAParkedBoatOnlyWhereItMeetsIt) {
    quiet_world();
    WorldObject *boat = roadside_boat();
    ASSERT_NE(boat, nullptr);
    const Footprint f = model_footprint(&g_model_variants[KIND_BOAT][boat->variant]);
    const float mid = 0.5f * (f.min_z + f.max_z);
    for (float gap : {2.5f, 0.6f}) {
        SCOPED_TRACE(testing::Message() << "gap " << gap);
        car_facing(boat, 0, -1.0f, mid, gap);
        g_car_pos[1] = boat->y + 1.0f;   // below the boat's top
        fly_toggle();
        ASSERT_EQ(g_flying, 1);
        frame(1.0f / 60.0f);
        // Out at the margin when it was nearer; left alone when it was not.
        EXPECT_NEAR(box_distance(boat), fmaxf(gap, OBJECT_MARGIN), 0.05f);
        g_flying = 0;
    }
}

// Rockets fired down the lane fly past the boats parked on the verge.
TEST_F(RoadsidePlay, RocketsFiredAlongTheLaneFlyPastAParkedBoat) {
    quiet_world();
    WorldObject *boat = roadside_boat();
    ASSERT_NE(boat, nullptr);
    for (int fps : {20, 60, 144}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        const float dt = 1.0f / (float)fps;
        memset(g_rockets, 0, sizeof g_rockets);
        g_rocket_cooldown = 0.0f;
        // In the lane 15 behind the boat's stern, pointing along the boat.
        const Footprint f = model_footprint(&g_model_variants[KIND_BOAT][boat->variant]);
        car_facing(boat, 1, -1.0f, f.min_x - 4.4f, 15.0f);
        g_car_yaw[0] = boat->heading;
        car_rot_from_angles(g_car_rot);
        key_hold(KEY_SPACE);
        frame(dt);
        key_hold(KEY_SPACE, false);
        int fired = -1;
        for (int i = 0; i < ROCKETS_MAX; i++)
            if (g_rockets[i].active == 1) fired = i;
        ASSERT_GE(fired, 0);
        const Rocket &r = g_rockets[fired];
        // Until it is 10 past the pickup's nose.
        const float fx = sinf(boat->heading), fz = cosf(boat->heading);
        auto along = [&]() { return (r.pos[0] - boat->x) * fx + (r.pos[2] - boat->z) * fz; };
        while (r.active == 1 && along() < f.max_z + 10.0f) frame(dt);
        EXPECT_EQ(r.active, 1) << "burst " << along() << " along the boat";
        EXPECT_TRUE(boat->present);
        memset(g_rockets, 0, sizeof g_rockets);
    }
}

// The other long things that stand by a road, each placed by hand beside
// the drive's start and met square on the middle of a long face.
TEST_F(RoadsidePlay, LongThingsBesideTheRoadAreMetAtTheirSides) {
    struct Case {
        int kind;
        int axis;     // the local axis the long faces look along
        float side;
    } cases[] = {
        {PARKED_CAR, 0, -1.0f}, {PARKED_CAR, 0, 1.0f}, {KIND_BUS_STOP, 1, -1.0f}, {KIND_BUS_STOP, 1, 1.0f},
        {KIND_BILLBOARD, 1, -1.0f}, {KIND_BILLBOARD, 1, 1.0f}, {KIND_FENCE, 1, -1.0f},
        {KIND_FARM_FENCE, 1, 1.0f}, {STORE, 1, 1.0f},
    };
    const float dt = 1.0f / 60.0f;
    quiet_world();
    float x0 = 0.0f, y0 = 0.0f, z0 = 0.0f;
    ASSERT_TRUE(clear_spot(&x0, &y0, &z0));
    Chunk *chunk = chunk_lookup((int32_t)floorf(x0 / 64.0f), (int32_t)floorf(z0 / 64.0f));
    for (const Case &c : cases) {
        for (int v = 0; v < (int)g_model_variant_count[c.kind]; v++) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " variant " << v << " side " << c.side);
            WorldObject *o = object_put(c.kind, v, x0, y0, z0);
            // Turned so that the car meets it driving along the road.
            o->heading = c.axis == 0 ? 1.5707964f : 0.0f;
            car_facing(o, c.axis, c.side, 0.0f, 4.0f);
            bool through = false;
            const float closest = drive_into(o, c.axis, c.side, dt, &through);
            // Held, or smashed, where it meets the car, not before.
            if (KIND_PROPERTIES[c.kind].break_mode == BREAK_ANY_SPEED) {
                EXPECT_FALSE(o->present);
                EXPECT_LT(closest, OBJECT_MARGIN);
                EXPECT_GT(closest, OBJECT_MARGIN - 0.3f);
            } else {
                EXPECT_NEAR(closest, OBJECT_MARGIN, 0.1f);
                if (o->present) {
                    EXPECT_FALSE(through);
                }
            }
            chunk->object_count--;
        }
    }
}

// Not a test: the figures of a drive along road 0 from a fresh start, for a
// before-and-after comparison, with the traffic as the player meets it. Run
// with --gtest_also_run_disabled_tests --gtest_filter='*Figures*'.
TEST_F(RoadsidePlay, DISABLED_FiguresOfTheBeachRoadDrive) {
    for (float cruise : {22.0f, 1000.0f}) {
        for (int fps : {20, 60, 144}) {
            restart();
            const float dt = 1.0f / (float)fps;
            int hits = 0, smashes = 0, near_traffic = 0;
            float lost = 0.0f, worst_off = 0.0f;
            for (int i = 0; i < (int)(26.0f * (float)fps + 0.5f); i++) {
                const float before = g_car_health;
                const int32_t gone = g_gone_count;
                lane_frame(dt, cruise);
                worst_off = fmaxf(worst_off, fabsf(off_lane()));
                if (!(g_car_health < before)) continue;
                // The kind of the object smashed last, if the hit smashed any.
                const uint32_t last = g_gone_ids[(g_gone_next + GONE_IDS_MAX - 1) % GONE_IDS_MAX];
                int kind = -1;
                for (int c = 0; c < CHUNK_RING_SLOTS && g_gone_count > gone; c++)
                    for (int o = 0; o < g_chunks[c].object_count; o++)
                        if (g_chunks[c].ready && g_chunks[c].objects[o].id == last) kind = g_chunks[c].objects[o].kind;
                printf("   hit at %.2f s: %.1f lost at speed %.0f, %.1f off the lane line, smashed kind %d, airborne %d\n",
                       (float)i * dt, before - g_car_health, g_car_speed, off_lane(), kind, g_car_airborne);
                hits++;
                lost += before - g_car_health;
                smashes += g_gone_count > gone;
                bool traffic = false;
                for (int t = 0; t < TRAFFIC_SLOTS; t++)
                    traffic = traffic || (g_traffic[t].active && hypotf(g_traffic[t].pos[0] - g_car_pos[0],
                                                                        g_traffic[t].pos[2] - g_car_pos[2]) < 8.0f);
                near_traffic += traffic;
            }
            printf("%s, %3d fps: %2d hits, %5.1f health lost; %d hits smashed an object, %d came with a traffic car "
                   "within 8; %d objects smashed in all; at most %.1f off the lane line\n",
                   cruise < 100.0f ? "held below 22" : "full gas", fps, hits, lost, smashes, near_traffic,
                   g_gone_count, worst_off);
        }
    }
}

}  // namespace
