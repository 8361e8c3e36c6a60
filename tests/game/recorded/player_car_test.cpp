/*
 * Checks how the player's car is put together and placed: its rotation matrix, tuning rows, stats,
 * collected vehicles, position on the road and the start of a drive. Tests write the look, the
 * tuning or the driven item into globals, call the function under test and read the outcome from
 * other globals such as g_car_stats. Changed inputs count only after that call: car_rebuild for
 * the vehicle, which also refreshes the Stock tuning rows, or car_tuning_apply for the tuning
 * alone.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/recorded/game_fixture.h"
#include "models/colours.h"
#include "models/vehicle.h"

namespace {

struct PlayerCar : GameTest {};

// car_rot_from_angles takes its input from g_car_yaw, so the angles go there first, in the order
// heading, pitch, roll. They stay set after the call.
void rotation_of(float heading, float pitch, float roll, float out[9]) {
    g_car_yaw[0] = heading;
    g_car_yaw[1] = pitch;
    g_car_yaw[2] = roll;
    car_rot_from_angles(out);
}

// A collected vehicle of kind k (0..20) with look bytes, driven.
void drive_collected(uint8_t kind, uint8_t variant, uint8_t paint, uint8_t pattern) {
    // Overwrites slot 0 and cuts the collection down to this one entry. Nothing is built yet: the
    // caller still has to call car_rebuild.
    CollectionItem &item = g_collection[0];
    item = CollectionItem{};
    item.category = CATEGORY_CARS;
    // Vehicles are stored with 200 added to their kind, which is why a bare 7 in this field is not
    // a vehicle.
    item.kind = (uint8_t)(200 + kind);
    item.variant = variant;
    item.paint = paint;
    item.pattern = pattern;
    item.pattern_colour = 4;
    g_collection_count = 1;
    g_driven_item = 0;
}

}  // namespace

TEST_F(PlayerCar, RotationAtQuarterTurnAndRollSign) {
    float m[9];
    rotation_of(1.5707964f, 0.0f, 0.0f, m);
    // Row by row. At a quarter turn the nose, the third column, points along +x as (1, 0, 0), and
    // the right side, the first column, along -z as (0, 0, -1).
    const float rows[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    for (int i = 0; i < 9; i++) EXPECT_NEAR(m[i], rows[i], 1e-6f) << "element " << i;

    // Positive roll lowers the right side: the right (first column) points down.
    rotation_of(0.0f, 0.0f, 0.2f, m);
    EXPECT_LT(m[3], 0.0f);
    EXPECT_NEAR(m[3], -sinf(0.2f), 1e-6f);
    // Positive pitch raises the nose (third column).
    rotation_of(0.0f, 0.3f, 0.0f, m);
    EXPECT_NEAR(m[5], sinf(0.3f), 1e-6f);
    // Heading h points along (sin h, 0, cos h).
    rotation_of(0.7f, 0.0f, 0.0f, m);
    EXPECT_NEAR(m[2], sinf(0.7f), 1e-6f);
    EXPECT_NEAR(m[8], cosf(0.7f), 1e-6f);
}

TEST_F(PlayerCar, StockOnTheSteelWedge) {
    // Stock picks the step nearest to the body's own stat. The base top speed of 55 goes to the
    // step of 130 / 2.237, about 58.1, and the base acceleration of 9.0 goes to 9.5.
    EXPECT_EQ(g_car_tuning[TUNING_TOP_SPEED], 2);
    EXPECT_EQ(g_car_tuning[TUNING_ACCELERATION], 3);
    EXPECT_EQ(g_car_tuning[TUNING_GRIP], 3);   // 7.5 ties 7 and 8: the lower step
    const int32_t fixed[10] = {2, 3, 1, 3, 3, 2, 1, 1, 1, 1};
    for (int r = 0; r < TUNING_ROW_COUNT; r++) EXPECT_EQ(g_car_tuning[r], fixed[r]) << "row " << r;
    EXPECT_NEAR(g_car_stats.top_speed, 58.1f, 0.05f);
    EXPECT_FLOAT_EQ(g_car_stats.top_speed, 130.0f / 2.237f);
    EXPECT_FLOAT_EQ(g_car_stats.acceleration, 9.5f);
    EXPECT_FLOAT_EQ(g_car_stats.grip, 7.0f);
    // The untuned stats stay as the body's row.
    EXPECT_FLOAT_EQ(g_car_base_stats[6], 55.0f);
    EXPECT_FLOAT_EQ(g_car_base_stats[7], 9.0f);
    EXPECT_FLOAT_EQ(g_car_base_stats[8], 7.5f);
    EXPECT_FLOAT_EQ(g_car_stats.half_length, 2.10f);
    EXPECT_FLOAT_EQ(g_car_stats.eye_side, -0.36f);
    EXPECT_EQ(g_car_stats.body_colour, PAINT_COLOURS[2]);
}

TEST_F(PlayerCar, NearestStepTiesTakeTheLowerStep) {
    const float table[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    // 2.5 lies midway between step 1 (2.0) and step 2 (3.0) and takes the lower, while 2.51 is
    // already nearer to 3.0. Values beyond either end take the first or the last step.
    EXPECT_EQ(tuning_nearest_step(table, 4, 2.5f), 1);
    EXPECT_EQ(tuning_nearest_step(table, 4, 2.51f), 2);
    EXPECT_EQ(tuning_nearest_step(table, 4, -10.0f), 0);
    EXPECT_EQ(tuning_nearest_step(table, 4, 99.0f), 3);
}

TEST_F(PlayerCar, PresetsAndCustom) {
    g_tuning_preset = PRESET_MONSTER_TRUCK;
    // The preset is only a selector until this call turns it into rows and the rows into stats.
    car_tuning_apply();
    EXPECT_FLOAT_EQ(STEERING_STEPS[g_car_tuning[TUNING_STEERING]], 0.6f);
    EXPECT_FLOAT_EQ(TOUGHNESS_DAMAGE[g_car_tuning[TUNING_TOUGHNESS]], 0.3f);
    EXPECT_FLOAT_EQ(g_car_stats.top_speed, 110.0f / 2.237f);

    // Stock, then Custom: the rows Stock produced stay.
    g_tuning_preset = PRESET_STOCK;
    car_tuning_apply();
    int32_t stock[10];
    memcpy(stock, g_car_tuning, sizeof stock);
    // Custom leaves the rows as they are, so a player who switches to it goes on from the preset
    // chosen before.
    g_tuning_preset = PRESET_CUSTOM;
    car_tuning_apply();
    for (int r = 0; r < TUNING_ROW_COUNT; r++) EXPECT_EQ(g_car_tuning[r], stock[r]);
}

TEST_F(PlayerCar, RowsOutOfRangeNeverIndexPastATable) {
    // Custom is needed here, since Stock would replace the bad rows before they were read.
    g_tuning_preset = PRESET_CUSTOM;
    g_car_tuning[TUNING_TOP_SPEED] = -1;
    g_car_tuning[TUNING_ACCELERATION] = 23;
    g_car_tuning[TUNING_GRIP] = 1000000;
    car_tuning_apply();
    // A negative row wraps to the far end instead of stopping at 0, so -1 reads as step 8. A plain
    // C++ remainder of -1 stays -1 and would index before the table.
    EXPECT_EQ(tuning_step(TUNING_TOP_SPEED), 8);
    EXPECT_EQ(tuning_step(TUNING_ACCELERATION), 3);
    EXPECT_FLOAT_EQ(g_car_stats.top_speed, 250.0f / 2.237f);
    EXPECT_FLOAT_EQ(g_car_stats.acceleration, 9.5f);
    EXPECT_FLOAT_EQ(g_car_stats.grip, GRIP_STEPS[0]);
}

TEST_F(PlayerCar, GarageLookIndicesComeIntoRange) {
    // Look indices wrap as well. For colours, -25 + 48 = 23 and 49 - 48 = 1; for the pattern, -5 +
    // 19 = 14.
    g_car_look = GarageCarStyle{-1, -25, 7, -4, 13};
    g_own_pattern = -5;
    g_own_pattern_colour = 49;
    car_rebuild();
    EXPECT_FLOAT_EQ(g_car_base_stats[0], GARAGE_CAR_HANDLING[3][0]);   // body -1 is The Fin
    EXPECT_EQ(g_car_stats.body_colour, PAINT_COLOURS[23]);
    EXPECT_EQ(g_car_stats.pattern, VEHICLE_PATTERN_KINDS[14]);
    EXPECT_EQ(g_car_stats.pattern_colour, PAINT_COLOURS[1]);
}

TEST_F(PlayerCar, LeopardPatternIsTheSameForBothCars) {
    g_own_pattern = 14;
    car_rebuild();
    // Pattern index 14 must give kind 49 whether it comes from the garage look or from the
    // collected item. The pattern colour then comes from the item, where the helper always stores
    // 4.
    EXPECT_EQ(g_car_stats.pattern, 49);
    drive_collected(VEHICLE_SEDAN, 3, 0, 14);
    car_rebuild();
    EXPECT_EQ(g_car_stats.pattern, 49);
    EXPECT_EQ(g_car_stats.pattern_colour, PAINT_COLOURS[4]);
}

TEST_F(PlayerCar, DrivenItemPastTheCollectionOrNotAVehicleIsTheGarageCar) {
    drive_collected(VEHICLE_BUS, 1, 0, 0);
    // The base top speed tells which vehicle was built: 55 for the garage car, 34 for the bus. An
    // index past the count, a kind that is no vehicle and a negative index must each fall back to
    // the garage car.
    g_driven_item = 5;   // past the one entry
    car_rebuild();
    EXPECT_FLOAT_EQ(g_car_base_stats[6], 55.0f);
    g_driven_item = 0;
    g_collection[0].kind = 7;   // a building
    car_rebuild();
    EXPECT_FLOAT_EQ(g_car_base_stats[6], 55.0f);
    g_driven_item = -3;
    car_rebuild();
    EXPECT_FLOAT_EQ(g_car_base_stats[6], 55.0f);
}

TEST_F(PlayerCar, StockOnABus) {
    drive_collected(VEHICLE_BUS, 2, 0, 0);
    car_rebuild();
    EXPECT_FLOAT_EQ(g_car_base_stats[6], 34.0f);
    EXPECT_EQ(g_car_tuning[TUNING_TOP_SPEED], 0);
    EXPECT_EQ(g_car_tuning[TUNING_ACCELERATION], 0);
    EXPECT_EQ(g_car_tuning[TUNING_GRIP], 2);
    EXPECT_EQ(g_car_emergency, 0);
}

TEST_F(PlayerCar, EyePointOfLongAndShortVehicles) {
    drive_collected(VEHICLE_BUS, 2, 0, 0);
    car_rebuild();
    const float hl = g_car_stats.half_length;
    ASSERT_GT(hl, 0.0f);
    // The eye moves far forward once the half length passes 2.3 * 1.6 = 3.68. The test follows the
    // length actually built, so it holds for a bus on either side of that limit.
    if (hl / 2.3f > 1.6f) EXPECT_FLOAT_EQ(g_car_stats.eye_forward, hl * 0.55f);
    else EXPECT_FLOAT_EQ(g_car_stats.eye_forward, hl * 0.1f);
    EXPECT_FLOAT_EQ(g_car_stats.eye_side, -0.42f * g_car_stats.half_width);
    // The cap of 2.6 takes over for vehicles higher than about 3.33, as 0.78 * 3.33 is 2.6.
    EXPECT_FLOAT_EQ(g_car_stats.eye_height, fminf(0.78f * g_car_stats.height, 2.6f));

    drive_collected(VEHICLE_SEDAN, 2, 0, 0);
    car_rebuild();
    // The sedan must be on the short side of the limit, or the fixed factor 0.1 in the next check
    // would not apply.
    EXPECT_LE(g_car_stats.half_length, 3.68f);
    EXPECT_FLOAT_EQ(g_car_stats.eye_forward, g_car_stats.half_length * 0.1f);
}

TEST_F(PlayerCar, SameVehicleTwiceLeavesTheRandomStateAlone) {
    drive_collected(VEHICLE_PICKUP, 9, 0, 0);
    // Arbitrary values that are easy to recognise: both globals must read the same after the
    // rebuild, so building a car does not disturb other users of them.
    g_rng = 777u;
    g_paint_family = 5;
    car_rebuild();
    EXPECT_EQ(g_rng, 777u);
    EXPECT_EQ(g_paint_family, 5u);
    const int n = g_car_part_count;
    ASSERT_GT(n, 0);
    // Copied, because the next rebuild writes into the same g_car_parts array.
    std::vector<ModelPart> first(g_car_parts, g_car_parts + n);
    // A different random state must still give the same parts byte for byte, so the vehicle's look
    // depends on the item alone.
    g_rng = 4242u;
    car_rebuild();
    EXPECT_EQ(g_rng, 4242u);
    ASSERT_EQ(g_car_part_count, n);
    EXPECT_EQ(memcmp(first.data(), g_car_parts, sizeof(ModelPart) * (size_t)n), 0);
    EXPECT_EQ(g_vehicle_paint_forced, 0);
    EXPECT_EQ(g_vehicle_hub_choice, -1);
}

TEST_F(PlayerCar, RepaintedPoliceCarTakesTheSecondPartsColour) {
    // A repaint gives body and second paint the same colour.
    drive_collected(VEHICLE_POLICE_CAR, 4, 3, 0);
    car_rebuild();
    // The body colour is compared with part 1, so at least two parts must exist.
    ASSERT_GT(g_car_part_count, 1);
    EXPECT_EQ(g_car_emergency, 1);
    EXPECT_EQ(g_car_stats.body_colour, g_car_parts[1].colour);

    drive_collected(VEHICLE_SEDAN, 4, 3, 0);
    car_rebuild();
    EXPECT_EQ(g_car_emergency, 0);
    // Paint byte 3 selects PAINT_COLOURS[2], so the stored byte is one above the table index.
    EXPECT_EQ(g_car_stats.body_colour, PAINT_COLOURS[2]);
    EXPECT_EQ(g_car_stats.second_colour, PAINT_COLOURS[2]);
}

TEST_F(PlayerCar, PlacedOneLaneRightFacingTheNearerWay) {
    // Two headings half a turn apart on the same spot, so the car must face one way along the road
    // and then the other.
    for (float heading : {0.3f, 0.3f + 3.14159265f}) {
        car_place_on_road(40.0f, 70.0f, heading);
        RoadHit hit = {};
        road_nearest(&hit, ROAD_FLAG_STREETS, 40.0f, 70.0f);
        const bool ew = hit.type == ROAD_EW || hit.type == STREET_EW;
        float c[3], dx, dz;
        // A road running east-west is measured along x and the others along z, so the matching
        // coordinate, 40 or 70, is passed.
        road_point(hit.type, hit.index, c, &dx, &dz, ew ? 40.0f : 70.0f);
        const float a = atan2f(dx, dz);
        // remainderf folds the difference into half a turn either way, so headings a full turn
        // apart count as equal.
        const float diff = fabsf(remainderf(a - heading, 6.2831853f));
        const float sign = diff > 1.5707964f ? -1.0f : 1.0f;   // facing the other way
        // The right of direction (dx, dz) is (dz, -dx): a road along +z, (0, 1), puts the car 1.8
        // towards +x. Facing the other way flips the sign, which moves it to the other side of the
        // road.
        EXPECT_NEAR(g_car_pos[0], c[0] + 1.8f * dz * sign, 1e-3f);
        EXPECT_NEAR(g_car_pos[2], c[2] - 1.8f * dx * sign, 1e-3f);
        // Sine and cosine are compared instead of the angle, so a full turn of difference does not
        // matter.
        EXPECT_NEAR(sinf(g_car_yaw[0]), sign * dx, 1e-4f);
        EXPECT_NEAR(cosf(g_car_yaw[0]), sign * dz, 1e-4f);
        EXPECT_EQ(g_car_yaw[1], 0.0f);
        EXPECT_EQ(g_car_airborne, 0);
    }
}

TEST_F(PlayerCar, PlacingStopsTheCarButKeepsItsHealth) {
    g_car_vel[0] = 12.0f;
    g_car_speed = 12.0f;
    g_cruise_on = 1;
    g_flying = 1;
    g_car_airborne = 1;
    g_car_water_time = 2.0f;
    g_car_health = 40.0f;
    g_cruise_speed = 20.0f;
    // Everything that describes motion is cleared by this call. Health and the chosen cruise speed
    // must survive it.
    car_place_on_road(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(g_car_vel[0], 0.0f);
    EXPECT_EQ(g_car_speed, 0.0f);
    EXPECT_EQ(g_cruise_on, 0);
    EXPECT_EQ(g_flying, 0);
    EXPECT_EQ(g_car_airborne, 0);
    EXPECT_EQ(g_car_water_time, 0.0f);
    EXPECT_EQ(g_car_health, 40.0f);
    EXPECT_EQ(g_cruise_speed, 20.0f);
}

TEST_F(PlayerCar, FirstDriveClearsTheRunAndLaterOnesHeal) {
    g_score = 900;
    g_page = PAGE_GARAGE;
    drive_start();
    EXPECT_EQ(g_page, PAGE_DRIVING);
    EXPECT_EQ(g_driving, 1);
    EXPECT_EQ(g_score, 0);
    EXPECT_EQ(g_current_biome, -1);

    // The run has begun, so the second drive_start must keep the score. It still repairs the wreck
    // and restores full health.
    g_score = 300;
    g_car_wrecked = 1;
    g_car_health = 0.0f;
    g_page = PAGE_GARAGE;
    drive_start();
    EXPECT_EQ(g_page, PAGE_DRIVING);
    EXPECT_EQ(g_score, 300);
    EXPECT_EQ(g_car_wrecked, 0);
    EXPECT_EQ(g_car_health, 100.0f);
}

TEST_F(PlayerCar, FirstDriveUsesTheSavedPositionOnce) {
    g_saved_valid = 1;
    g_saved_score = 1234;
    g_saved_pos[0] = 50.0f;
    g_saved_pos[1] = 0.0f;
    g_saved_pos[2] = -80.0f;
    g_saved_yaw = 1.0f;
    drive_start();
    EXPECT_EQ(g_score, 1234);
    // The saved position is used up by the first drive, so a later one does not jump back to it.
    EXPECT_EQ(g_saved_valid, 0);
    EXPECT_GE(g_calls.chunks_ensure, 2);
    // These globals outlive the test, so x and z are set to zero again; y was 0 throughout.
    g_saved_pos[0] = g_saved_pos[2] = 0.0f;
}
