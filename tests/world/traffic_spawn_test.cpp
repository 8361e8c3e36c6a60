// Traffic spawning: kind weights, the pool target, where new cars appear,
// trailers, lamps, cruise speeds, health and the untouched gameplay sequence.
#include <vector>

#include "world/biome.h"
#include "world/road_nearest.h"
#include "world/traffic_spawn_tables.h"
#include "traffic_test_env.h"

namespace {

// The next value rng_float would return from this state, without drawing.
float peek_unit(uint32_t s) { return rng_unit_of(xorshift32(s)); }

}  // namespace

// The walk in the next test divides by these totals to turn a weight into a roll, so adding or
// reweighting a kind moves both the totals and the rolls at which kinds change. This sum has to be
// updated together with the table.
TEST(TrafficKindWeights, ColumnSumsPerZone) {
    EXPECT_NEAR(traffic_kind_weight_total(true), 109.4f, 1e-4f);
    EXPECT_NEAR(traffic_kind_weight_total(false), 101.35f, 1e-4f);
}

TEST(TrafficKindWeights, WalkInKindOrder) {
    const float city = traffic_kind_weight_total(true);
    EXPECT_EQ(traffic_kind_pick(0.0f, true), VEHICLE_SEDAN);
    // Dividing by the total turns a place in the weight column into a roll. The city Sedan weighs
    // 14 of 109.4, so 13.99 / 109.4 = 0.1279 still lands on it and 14.01 / 109.4 = 0.1281 has just
    // passed into the next kind.
    EXPECT_EQ(traffic_kind_pick(13.99f / city, true), VEHICLE_SEDAN);
    EXPECT_EQ(traffic_kind_pick(14.01f / city, true), VEHICLE_HATCHBACK);
    // A roll just under 1 must still land inside the table, on the last kind of either column.
    EXPECT_EQ(traffic_kind_pick(0.9999999f, true), VEHICLE_RESCUE_TRUCK);
    EXPECT_EQ(traffic_kind_pick(0.9999999f, false), VEHICLE_RESCUE_TRUCK);
    // A remainder past the last weight takes the last kind.
    EXPECT_EQ(traffic_kind_pick(1.01f, true), VEHICLE_RESCUE_TRUCK);
    EXPECT_EQ(traffic_kind_pick(1.01f, false), VEHICLE_RESCUE_TRUCK);
}

TEST(TrafficKindWeights, ChancesFollowTheColumns) {
    const int N = 200000;
    for (int zone = 0; zone < 2; zone++) {
        bool city = zone == 0;
        const float *w = city ? TRAFFIC_KIND_WEIGHTS_CITY : TRAFFIC_KIND_WEIGHTS_OTHER;
        float total = traffic_kind_weight_total(city);
        int counts[VEHICLE_KIND_COUNT] = {};
        // The rolls are the midpoints of N equal steps, not random draws, so each count differs
        // from its share only by rounding at the edges. One step is 1 / 200000 = 0.000005, well
        // inside the 0.0001 tolerance. The city Bus, with 7 of 109.4, gets about 12797 hits.
        for (int i = 0; i < N; i++) counts[traffic_kind_pick(((float)i + 0.5f) / (float)N, city)]++;
        for (uint32_t k = 0; k < VEHICLE_KIND_COUNT; k++)
            EXPECT_NEAR((double)counts[k] / N, w[k] / total, 1e-4) << "kind " << k << " city " << city;
    }
    // The zones differ where the table says so.
    EXPECT_EQ(TRAFFIC_KIND_WEIGHTS_CITY[VEHICLE_BUS], 7.0f);
    EXPECT_EQ(TRAFFIC_KIND_WEIGHTS_OTHER[VEHICLE_BUS], 3.0f);
    EXPECT_EQ(TRAFFIC_KIND_WEIGHTS_OTHER[VEHICLE_FIRE_ENGINE], 0.35f);
}

TEST_F(TrafficTest, TargetCountByZoneAndLevel) {
    struct Case {
        int level;
        int city, other;
    } cases[] = {{0, 0, 0}, {1, 5, 3}, {2, 13, 8}, {3, 14, 11}, {4, 14, 14}};
    for (const Case &c : cases) {
        // set_row also clears the world caches, so each level is read against fresh world data.
        set_row(SETTING_TRAFFIC, c.level);
        EXPECT_EQ(traffic_target_count(true), c.city) << c.level;
        EXPECT_EQ(traffic_target_count(false), c.other) << c.level;
    }
}

TEST_F(TrafficTest, LevelZeroNeverSpawns) {
    set_row(SETTING_TRAFFIC, 0);
    // The player stands on a highway, where other tests get new cars from the same call. Empty
    // slots after 200 calls therefore come from the level and not from a lack of road nearby.
    player_at(road_ns_x(0, 0.0f), 0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 200; i++) traffic_spawn();
    for (int s = 0; s < TRAFFIC_SLOTS; s++) EXPECT_FALSE(g_traffic[s].active);
}

TEST_F(TrafficTest, SpawnStopsAtTheZoneTarget) {
    // One point of each zone beside a highway.
    float city_x = 0, city_z = 0, other_x = 0, other_z = 0;
    bool city_found = false, other_found = false;
    // Walks lines -6 to 6 in steps of 100 along z and keeps the first point of each zone. A sample
    // can fill only one of the two, and the outer loop ends once both are known.
    for (int i = -6; i <= 6 && !(city_found && other_found); i++) {
        for (float z = -8000.0f; z <= 8000.0f; z += 100.0f) {
            float x = road_ns_x(i, z);
            BiomeSample s;
            biome_sample(&s, x, z);
            if (s.dominant == BIOME_CITY && !city_found) {
                city_found = true;
                city_x = x;
                city_z = z;
            } else if (s.dominant != BIOME_CITY && !other_found) {
                other_found = true;
                other_x = x;
                other_z = z;
            }
        }
    }
    ASSERT_TRUE(city_found && other_found);
    struct Case {
        float x, z;
        int target;
    } cases[] = {{city_x, city_z, 13}, {other_x, other_z, 8}};
    for (const Case &c : cases) {
        // The slots are global and still hold the cars of the previous case, which would count
        // toward this target.
        traffic_slots_clear();
        player_at(c.x, 0.0f, c.z, 0.0f);
        // Cars far away fill the pool up to one below the target.
        for (int s = 0; s < c.target - 1; s++) {
            g_traffic[s].active = 1;
            // At 5000 away these cars count toward the target but cannot block a new one through
            // the 30 spacing, since new cars appear at most 380 from the player.
            g_traffic[s].pos[0] = c.x + 5000.0f;
        }
        // A single attempt may be rejected, so it is repeated until the slot fills. For a target
        // of 13, slots 0 to 11 are taken and the new car must appear in slot 12; the 400 further
        // attempts must then leave slot 13 empty.
        for (int i = 0; i < 400 && !g_traffic[c.target - 1].active; i++) traffic_spawn();
        EXPECT_TRUE(g_traffic[c.target - 1].active) << c.target;
        for (int i = 0; i < 400; i++) traffic_spawn();
        EXPECT_FALSE(g_traffic[c.target].active) << c.target;
    }
}

TEST_F(TrafficTest, NewCarsOnTheRoadAtTheirDistances) {
    // On the wide highway (line 1) so both lane offsets appear.
    float px = road_ns_x(1, 0.0f);
    player_at(px, 0.0f, 0.0f, 0.0f);
    int spawned = 0, ahead = 0, wide = 0, narrow = 0;
    for (int attempt = 0; attempt < 4000; attempt++) {
        traffic_spawn();
        for (int s = 0; s < TRAFFIC_SLOTS; s++) {
            TrafficCar &c = g_traffic[s];
            if (!c.active) continue;
            spawned++;
            float p[3], dx, dz;
            road_point(c.road_type, c.road_index, p, &dx, &dz, c.road_t);
            // The distance limits apply to the point on the road's centre line, not to the car,
            // which stands 1.8 or 5.8 to the side and could fall slightly outside them.
            float ex = p[0] - g_car_pos[0], ey = p[1] - g_car_pos[1], ez = p[2] - g_car_pos[2];
            float d = sqrtf(ex * ex + ey * ey + ez * ez);
            EXPECT_GE(d, 110.0f);
            EXPECT_LE(d, 380.0f);
            float lane = road_is_wide(c.road_type, c.road_index) ? 5.8f : 1.8f;
            (lane > 2.0f ? wide : narrow)++;
            // dir picks both the lane and the facing. On a road straight along z (dx 0, dz 1), dir
            // 1 puts the car at +lane in x with heading 0, and dir -1 puts it at -lane, turned by
            // half a circle, so opposing traffic keeps to opposite sides.
            float dir = (float)c.dir;
            EXPECT_FLOAT_EQ(c.pos[0], p[0] + lane * dir * dz);
            EXPECT_FLOAT_EQ(c.pos[1], p[1]);
            EXPECT_FLOAT_EQ(c.pos[2], p[2] - lane * dir * dx);
            EXPECT_FLOAT_EQ(c.heading, atan2f(dx * dir, dz * dir));
            EXPECT_TRUE(c.road_type == ROAD_NS || c.road_type == ROAD_EW);
            // Facing north (heading 0), ahead is +z on a road along z and,
            // with a zero heading component, +x on a road along x.
            float start = road_runs_along_z(c.road_type) ? g_car_pos[2] : g_car_pos[0];
            if (c.road_t > start) ahead++;
            EXPECT_EQ(c.trait, 0.0f);
            EXPECT_EQ(c.state, TRAFFIC_CRUISE);
            EXPECT_NE(c.id, 0u);
            // Freeing the slot at once keeps the pool empty for the next attempt, so neither the
            // target nor the spacing to other cars skews the share that appears ahead.
            c.active = 0;
        }
    }
    // The share below needs many samples: with 1000 cars the standard error of 0.65 is about
    // 0.015, which leaves the 0.04 band enough room.
    ASSERT_GT(spawned, 1000);
    EXPECT_GT(wide, 0);
    EXPECT_GT(narrow, 0);
    EXPECT_NEAR((double)ahead / spawned, 0.65, 0.04);
}

TEST_F(TrafficTest, NoNewCarWithin30OfAnother) {
    player_at(road_ns_x(0, 0.0f), 0.0f, 0.0f, 0.0f);
    for (int attempt = 0; attempt < 600; attempt++) {
        int before[TRAFFIC_SLOTS];
        // Remembers which slots were taken, so that only the car added by this attempt is measured
        // against the others.
        for (int s = 0; s < TRAFFIC_SLOTS; s++) before[s] = g_traffic[s].active;
        traffic_spawn();
        for (int s = 0; s < TRAFFIC_SLOTS; s++) {
            if (before[s] || !g_traffic[s].active) continue;
            const TrafficCar &c = g_traffic[s];
            float p[3], dx, dz;
            // The gap runs from the new car's road point to the positions of the other cars, so
            // the lane offset of the new car plays no part in it.
            road_point(c.road_type, c.road_index, p, &dx, &dz, c.road_t);
            for (int o = 0; o < TRAFFIC_SLOTS; o++) {
                if (o == s || !g_traffic[o].active) continue;
                const float *q = g_traffic[o].pos;
                float d = sqrtf((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) +
                                (q[2] - p[2]) * (q[2] - p[2]));
                EXPECT_GE(d, 30.0f);
            }
        }
        // Keep room in the pool.
        if (attempt % 40 == 39) traffic_slots_clear();
    }
}

TEST_F(TrafficTest, RejectedPointKeepsItsDraws) {
    // Between the road lines every road point lies more than 380 away: each
    // attempt is rejected after the crossing choice and the two placement
    // draws, and nothing else changes.
    player_at(768.0f, 0.0f, 512.0f, 0.3f);
    for (int k = 0; k < 20; k++) {
        uint32_t e = g_rng;
        // xorshift32 advances its argument in place, so after three calls e holds the state that
        // three draws leave behind.
        xorshift32(e);
        xorshift32(e);
        xorshift32(e);
        traffic_spawn();
        // Comparing the whole state catches one draw too many or too few, which would shift all
        // later gameplay randomness even though no car appeared.
        EXPECT_EQ(g_rng, e);
    }
    for (int s = 0; s < TRAFFIC_SLOTS; s++) EXPECT_FALSE(g_traffic[s].active);
    EXPECT_FLOAT_EQ(g_car_pos[0], 768.0f);
}

TEST_F(TrafficTest, TrailerChoiceChancesAndDraws) {
    struct Case {
        uint32_t kind;
        double boat, caravan, cargo;
    } cases[] = {
        {VEHICLE_PICKUP, 0.25, 0.175, 0.075},
        {VEHICLE_SEDAN, 0.0, 0.0, 0.12},
        {VEHICLE_WAGON, 0.0, 0.0, 0.12},
        {VEHICLE_VAN, 0.0, 0.0, 0.12},
        {VEHICLE_RV, 0.3, 0.0, 0.0},
        {VEHICLE_BUS, 0.0, 0.0, 0.0},
        {VEHICLE_SUV, 0.0, 0.0, 0.0},
    };
    const int N = 100000;
    for (const Case &c : cases) {
        // The fixed seed makes the counts repeatable. For a chance of 0.25 over 100000 draws the
        // standard deviation is about 0.0014, so 0.006 is more than four of them.
        g_rng = 0xACE1u;
        int n[4] = {};
        for (int i = 0; i < N; i++) n[traffic_trailer_choose(c.kind)]++;
        EXPECT_NEAR((double)n[TRAILER_BOAT] / N, c.boat, 0.006) << c.kind;
        EXPECT_NEAR((double)n[TRAILER_CARAVAN] / N, c.caravan, 0.006) << c.kind;
        EXPECT_NEAR((double)n[TRAILER_CARGO] / N, c.cargo, 0.006) << c.kind;
    }
    // Draws: a Pickup one or two, a Sedan one, a Bus none.
    g_rng = 0x777u;
    uint32_t s = g_rng;
    traffic_trailer_choose(VEHICLE_BUS);
    EXPECT_EQ(g_rng, s);
    traffic_trailer_choose(VEHICLE_SEDAN);
    // The Bus drew nothing, so s is still the state that the Sedan started from, and one step of
    // it must match whether or not a trailer came out.
    EXPECT_EQ(g_rng, xorshift32(s));
    for (int i = 0; i < 50; i++) {
        uint32_t before = g_rng;
        // peek_unit works on a copy, so it tells whether the coming first draw falls in the half
        // that needs a second one without using that draw up.
        bool two = peek_unit(before) < 0.5f;
        traffic_trailer_choose(VEHICLE_PICKUP);
        uint32_t e = before;
        xorshift32(e);
        if (two) xorshift32(e);
        EXPECT_EQ(g_rng, e);
    }
}

TEST_F(TrafficTest, BuildLeavesTheGameplaySequenceAlone) {
    for (uint32_t kind = 0; kind < VEHICLE_KIND_COUNT; kind++) {
        TrafficCar a, b;
        // Both cars start zeroed, padding included, because their parts are compared byte for byte
        // further down.
        memset(&a, 0, sizeof a);
        memset(&b, 0, sizeof b);
        g_rng = 0xBEEF00u + kind;
        uint32_t before = g_rng;
        // The trailer choice alone draws from the gameplay state.
        uint32_t check = g_rng;
        // The choice runs alone first and the state is then rewound, so the full build meets the
        // same draws and must arrive at the same trailer.
        uint8_t trailer = traffic_trailer_choose(kind);
        uint32_t after_choice = g_rng;
        g_rng = check;
        traffic_car_build(&a, kind, 42);
        EXPECT_EQ(a.trailer, trailer);
        if (trailer == TRAILER_NONE) {
            EXPECT_EQ(g_rng, after_choice) << kind;
        }
        // The same kind and look give the same body from any gameplay state.
        g_rng = before ^ 0x5555u;
        traffic_car_build(&b, kind, 42);
        ASSERT_EQ(a.part_count, b.part_count);
        // Only the parts before the lamps are compared, since signal_first is the index of the
        // first lamp and so the length of the body.
        EXPECT_EQ(memcmp(a.parts, b.parts, sizeof(ModelPart) * a.signal_first), 0) << kind;
        EXPECT_EQ(a.dims.half_length, b.dims.half_length);
        // Each build takes the next id, even for an identical kind and look.
        EXPECT_EQ(b.id, a.id + 1);
    }
}

TEST_F(TrafficTest, SignalLampsOnlyBelow31Parts) {
    int with = 0, without = 0;
    for (uint32_t kind = 0; kind < VEHICLE_KIND_COUNT; kind++) {
        for (int variant = 0; variant < 256; variant += 5) {
            TrafficCar c;
            memset(&c, 0, sizeof c);
            // The body alone, to know its part count.
            ModelPart scratch[TRAFFIC_VEHICLE_PARTS];
            VehicleDims dims;
            uint32_t keep = g_rng;
            // The seed depends only on kind and variant, so this body matches the one
            // traffic_car_build makes below and the two part counts can be compared.
            g_rng = vehicle_seed(kind, (uint32_t)variant);
            // The model builder writes through global output pointers. They are aimed at scratch
            // for one build and put back, together with g_rng, before the real build runs.
            ModelPart *out = g_part_out;
            int32_t cnt = g_part_count, cap = g_part_cap;
            g_part_out = scratch;
            g_part_cap = TRAFFIC_VEHICLE_PARTS;
            g_part_count = 0;
            vehicle_model_build(kind, &dims);
            int body = g_part_count;
            g_part_out = out;
            g_part_count = cnt;
            g_part_cap = cap;
            g_rng = keep;

            traffic_car_build(&c, kind, (uint8_t)variant);
            // A body of 30 parts gets its four lamps at indices 30 to 33. One of 31 gets none, and
            // signal_first stays 0 to say so.
            if (body < 31) {
                with++;
                ASSERT_EQ(c.signal_first, body);
                ASSERT_EQ(c.part_count, body + 4);
                // Lamps sit 0.08 in from the sides and at half the height, but no higher than
                // 0.75: a body 1.4 high puts them at 0.7, one 3 high at 0.75. They stand 0.01
                // beyond each end so that they are not buried in the body.
                float x = dims.half_width - 0.08f, y = fminf(dims.height / 2.0f, 0.75f);
                float z = dims.half_length + 0.01f;
                // The order is part of the contract: the front pair comes before the rear pair,
                // and the -x side first within each.
                const float want[4][3] = {{-x, y, z}, {x, y, z}, {-x, y, -z}, {x, y, -z}};
                for (int k = 0; k < 4; k++) {
                    const ModelPart &p = c.parts[body + k];
                    EXPECT_EQ(p.mesh, g_mesh_box);
                    EXPECT_EQ(p.colour, 0x825018u);
                    EXPECT_EQ(p.colour2, 0x825018u);
                    EXPECT_EQ(p.flags, 0);
                    EXPECT_EQ(p.paint_slot, 0);
                    EXPECT_FLOAT_EQ(p.size[0], 0.18f);
                    EXPECT_FLOAT_EQ(p.size[1], 0.1f);
                    EXPECT_FLOAT_EQ(p.size[2], 0.05f);
                    for (int a = 0; a < 3; a++) EXPECT_FLOAT_EQ(p.pos[a], want[k][a]);
                }
            } else {
                without++;
                EXPECT_EQ(c.signal_first, 0);
                EXPECT_EQ(c.part_count, body);
            }
            if (kind == VEHICLE_SEDAN) {
                // Zero means no lamps, so this requires each sampled Sedan look to stay below the
                // limit.
                EXPECT_NE(c.signal_first, 0);
            }
        }
    }
    EXPECT_GT(with, 0);
    EXPECT_GT(without, 0);   // the big Fire Engines
}

TEST_F(TrafficTest, CruiseSpeedsHealthAndBigCars) {
    player_at(road_ns_x(1, 0.0f), 0.0f, 0.0f, 0.0f);
    std::vector<TrafficCar> seen;
    for (int attempt = 0; attempt < 6000; attempt++) {
        traffic_spawn();
        for (int s = 0; s < TRAFFIC_SLOTS; s++) {
            if (!g_traffic[s].active) continue;
            // The car is copied out before its slot is freed, so the pool never fills and the
            // checks can run on the whole sample afterwards.
            seen.push_back(g_traffic[s]);
            g_traffic[s].active = 0;
        }
    }
    ASSERT_GT(seen.size(), 2000u);
    int sirens = 0, lights = 0;
    for (const TrafficCar &c : seen) {
        // Wide roads raise the whole speed range by a quarter: an ordinary car's 20 to 27 becomes
        // 25 to 33.75.
        float k = road_is_wide(c.road_type, c.road_index) ? 1.25f : 1.0f;
        float lo, span;
        bool big = false;
        switch (c.kind) {
        case VEHICLE_BOX_TRUCK:
        case VEHICLE_RV:
        case VEHICLE_BUS:
            lo = 16.0f, span = 6.0f, big = true;
            break;
        case VEHICLE_POLICE_CAR:
        case VEHICLE_AMBULANCE:
        case VEHICLE_FIRE_ENGINE:
        case VEHICLE_RESCUE_TRUCK:
            lights++;
            sirens += c.siren;
            // The siren decides the range before the kind does. Without it these kinds cruise at
            // 18 to 24; with it a Fire Engine does 22 to 26 and the others 27 to 33.
            if (!c.siren)
                lo = 18.0f, span = 6.0f;
            else if (c.kind == VEHICLE_FIRE_ENGINE)
                lo = 22.0f, span = 4.0f;
            else
                lo = 27.0f, span = 6.0f;
            break;
        default:
            // A trailer is tested before the kind, so a towing Pickup drops from 20 to 27 down to
            // 16 to 22 and gets 160 health. An Ice Cream Truck without one is as slow but keeps
            // 100.
            if (c.trailer != TRAILER_NONE || c.kind == VEHICLE_ICE_CREAM_TRUCK || c.kind == VEHICLE_TOW_TRUCK) {
                lo = 16.0f, span = 6.0f;
                big = c.trailer != TRAILER_NONE;
            } else if (c.kind == VEHICLE_CLASSIC || c.kind == VEHICLE_BUBBLE_CAR) {
                lo = 17.0f, span = 6.0f;
            } else if (c.kind == VEHICLE_SPORTS_CAR) {
                lo = 26.0f, span = 8.0f;
            } else {
                lo = 20.0f, span = 7.0f;
            }
        }
        // The small factors here and below only absorb float rounding at the ends of the range.
        EXPECT_GE(c.cruise_speed, lo * k * 0.9999f) << (int)c.kind;
        EXPECT_LE(c.cruise_speed, (lo + span) * k * 1.0001f) << (int)c.kind;
        EXPECT_EQ(c.health, big ? 160.0f : 100.0f) << (int)c.kind;
        if (c.kind != VEHICLE_POLICE_CAR && c.kind != VEHICLE_AMBULANCE && c.kind != VEHICLE_FIRE_ENGINE &&
            c.kind != VEHICLE_RESCUE_TRUCK) {
            EXPECT_EQ(c.siren, 0);
        }
        if (c.trailer != TRAILER_NONE) {
            EXPECT_GT(c.trailer_part_count, 0);
            EXPECT_FLOAT_EQ(c.trailer_heading, c.heading);
            // The trailer lies straight behind the car along its heading. With heading 0,
            // half_length 2.5 and trailer_length 3, it sits 5.5 lower in z at the same x.
            float back = c.dims.half_length + c.trailer_length;
            EXPECT_FLOAT_EQ(c.trailer_pos[0], c.pos[0] - sinf(c.heading) * back);
            EXPECT_FLOAT_EQ(c.trailer_pos[2], c.pos[2] - cosf(c.heading) * back);
            EXPECT_EQ(c.trailer_pos[1], c.pos[1]);
        }
    }
    ASSERT_GT(lights, 10);
    EXPECT_GT(sirens, 0);
    // Some emergency cars must have the siren on and some off, or one of the speed ranges above
    // would go unchecked.
    EXPECT_LT(sirens, lights);
}

TEST(TrafficSlots, StorageIsThereFromTheStart) {
    // This test uses no fixture and allocates nothing beforehand, so the pointer must already be
    // valid here.
    TrafficCar *own = g_traffic;
    ASSERT_NE(own, nullptr);
    // The mark in slot 3 shows later that the storage was zeroed and not merely handed back.
    own[3].active = 1;
    // A test that pointed the slots elsewhere and cleared the pointer gets
    // the pool's own storage back, zeroed.
    g_traffic = nullptr;
    traffic_slots_alloc();
    EXPECT_EQ(g_traffic, own);
    EXPECT_EQ(g_traffic[3].active, 0);
}
