// Blasts: radius, the player's damage and push, objects, traffic, debris,
// the delayed-blast queue and the chains it carries.
#include "world/living_fixture.h"

namespace {

// Tests may call SetUp again in mid-body to start the next case from a fresh state: full health, a
// still car, and no objects or debris from the case before.
class Explosions : public LivingTest {
protected:
    // Moves the car without touching its velocity, health or tuning, so those keep what SetUp or
    // the test gave them.
    void car_at(float x, float y, float z) {
        g_car_pos[0] = x;
        g_car_pos[1] = y;
        g_car_pos[2] = z;
    }
};

TEST_F(Explosions, RadiusGrowsWithPowerAndReachesObjectsUpToIt) {
    // A fence (break mode 0) on the ground; the blast centre is level with
    // its base, so the measured distance is the horizontal gap.
    const Model &m = model(KIND_FENCE, 0);
    // Reach is measured to the object's edge, not its middle. At power 1, R is 10 and the first
    // fence's near edge sits 0.01 inside it, the second's 0.05 outside; at power 2, R is 15.
    for (float power : {1.0f, 2.0f}) {
        float R = 5.0f + 5.0f * power;
        WorldObject *inside = object_put(KIND_FENCE, 0, 100.0f + R + m.radius - 0.01f, 0.0f, 100.0f);
        WorldObject *outside = object_put(KIND_FENCE, 0, 100.0f - R - m.radius - 0.05f, 0.0f, 100.0f);
        explosion_blast(100.0f, 0.0f, 100.0f, power);
        EXPECT_EQ(inside->present, 0) << "power " << power;
        EXPECT_EQ(outside->present, 1) << "power " << power;
        // An object out of reach is not marked as hit either, so it was skipped rather than hit
        // too weakly to break.
        EXPECT_EQ(outside->hit_flash, 0.0f);
    }
}

TEST_F(Explosions, PlayerDamageFallsLinearlyWithDistance) {
    struct Case {
        float power, d;
    } cases[] = {{1.0f, 0.0f}, {1.0f, 4.0f}, {1.0f, 9.0f}, {2.0f, 7.5f}, {0.5f, 3.0f}};
    // At power 2, R is 15, so a car 7.5 away takes 14 × 2 × 0.5 = 14 and ends at 86. Each case
    // needs its own SetUp, or the losses would add up.
    for (const Case &c : cases) {
        SetUp();
        car_at(c.d, 0.0f, 0.0f);
        explosion_blast(0.0f, 0.0f, 0.0f, c.power);
        float R = 5.0f + 5.0f * c.power;
        EXPECT_NEAR(g_car_health, 100.0f - 14.0f * c.power * (1.0f - c.d / R), 1e-4f) << c.power << " at " << c.d;
        EXPECT_EQ(g_car_hit_time, 0.0f);
    }
    // Beyond the radius: shaken, not hurt.
    SetUp();
    // The damage radius is 10 here, but shake reaches out to 120, so the car still gets (1 −
    // 0.0875) × 0.6 = 0.5475.
    car_at(10.5f, 0.0f, 0.0f);
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(g_car_health, 100.0f);
    EXPECT_NEAR(g_shake, (1.0f - 10.5f / 120.0f) * 0.6f, 1e-6f);
}

TEST_F(Explosions, ToughnessScalesDamageAndUnbreakableStillGetsPushed) {
    const float expected[5] = {1.6f, 1.0f, 0.6f, 0.3f, 0.0f};
    // Rows outside the table are clamped to its ends: −3 uses factor 1.6 and leaves 84 health, 7
    // uses factor 0 and leaves 100.
    for (int row = -3; row <= 7; row++) {
        SetUp();
        g_car_tuning[7] = row;
        player_damage(10.0f);
        int r = row < 0 ? 0 : (row > 4 ? 4 : row);
        EXPECT_NEAR(g_car_health, 100.0f - 10.0f * expected[r], 1e-5f) << "row " << row;
    }
    SetUp();
    // Row 4 cancels the damage, and with it the shake that damage would add. The push does not
    // depend on health lost, so it must still act.
    g_car_tuning[7] = 4;
    car_at(3.0f, 0.0f, 0.0f);
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(g_car_health, 100.0f);
    EXPECT_NEAR(g_shake, (1.0f - 3.0f / 120.0f) * 0.6f, 1e-6f) << "only the blast's own shake";
    EXPECT_GT(g_car_vel[0], 0.0f);
    EXPECT_EQ(g_car_airborne, 1);
}

TEST_F(Explosions, DamageShakeIsCapped) {
    // 20 points give 0.6, or 0.03 a point. At that rate 30 more would bring the shake to 1.5, but
    // damage stops it at 1.2.
    player_damage(20.0f);
    EXPECT_NEAR(g_shake, 0.6f, 1e-6f);
    player_damage(30.0f);
    EXPECT_EQ(g_shake, 1.2f);
    // Starts above the damage cap to test the blast's own higher limit of 1.4. The car still has
    // 50 health, so the blast's 14 cannot wreck it and bring in the wreck's shake.
    g_shake = 1.35f;
    car_at(0.0f, 0.0f, 0.0f);
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_LE(g_shake, 1.4f);
}

TEST_F(Explosions, PushAwayFromTheCentreAndUpwardCappedAtSeven) {
    car_at(3.0f, 0.0f, 4.0f);   // 5 away, R = 10 at power 1
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    // The push fades out over 14, further than the damage radius. Here k is 9/14, about 0.643, so
    // the sideways push of 3.21 splits into 1.93 and 2.57, and the lift is 2.57.
    float k = 1.0f - 5.0f / 14.0f;
    EXPECT_NEAR(g_car_vel[0], 3.0f / 5.0f * k * 5.0f, 1e-5f);
    EXPECT_NEAR(g_car_vel[2], 4.0f / 5.0f * k * 5.0f, 1e-5f);
    EXPECT_NEAR(g_car_vspeed, k * 4.0f, 1e-5f);
    EXPECT_EQ(g_car_airborne, 1);

    SetUp();
    g_car_tuning[7] = 4;   // no wreck from a big blast
    car_at(0.05f, 0.0f, 0.0f);
    // The car is already rising at 5, so the blast's lift has to be clamped to end on exactly 7.
    g_car_vspeed = 5.0f;
    explosion_blast(0.0f, 0.0f, 0.0f, 3.0f);
    EXPECT_EQ(g_car_vspeed, 7.0f);
    EXPECT_EQ(g_car_vel[0], 0.0f) << "no sideways push straight below the car";

    SetUp();
    // At power 0.5 the car is still pushed sideways; the lift needs a blast stronger than that,
    // and power 1 is enough.
    car_at(2.0f, 0.0f, 0.0f);
    explosion_blast(0.0f, 0.0f, 0.0f, 0.5f);
    EXPECT_GT(g_car_vel[0], 0.0f);
    EXPECT_EQ(g_car_airborne, 0) << "weak blasts do not lift the car";
}

TEST_F(Explosions, WreckShattersTheCarAndStoresTheBestScoreOnlyWhenBeaten) {
    // The meshes must exist before the parts below can point at one.
    meshes_build();
    for (int i = 0; i < 6; i++) {
        ModelPart &p = g_car_parts[i];
        memset(&p, 0, sizeof p);
        p.mesh = g_mesh_box;
        p.rot[0] = p.rot[4] = p.rot[8] = 1.0f;
        p.size[0] = p.size[1] = p.size[2] = 1.0f;
        // Marks parts 1, 3 and 5. A wreck throws the first three parts whatever their flag, then
        // only main ones, so 0, 1, 2 and 4 fly off.
        p.flags = (i == 1 || (i >= 3 && (i & 1))) ? PART_NOT_MAIN : 0;
    }
    g_car_part_count = 6;
    g_score = 40;
    g_best_score = 90;
    // More damage than the car has health: the result stops at 0 instead of going negative.
    player_damage(150.0f);
    EXPECT_EQ(g_car_health, 0.0f);
    EXPECT_EQ(g_car_wrecked & 1, 1);
    EXPECT_STREQ(g_toast, "Wrecked");
    EXPECT_FLOAT_EQ(g_toast_time, 2.4f);
    EXPECT_EQ(g_hit_flash, 1.0f);
    EXPECT_EQ(g_shake, 1.0f);
    EXPECT_EQ(debris_active(), 4) << "not-main parts 3 and 5 stay; not-main part 1 is among the first three";
    EXPECT_EQ(particles_of(PARTICLE_FIRE), 46);
    // A score of 40 does not beat 90, so the key is not even created in the store.
    EXPECT_EQ(kv_find("vk_best"), -1);
    EXPECT_EQ(g_best_score, 90);

    // Wrecked: further damage is ignored.
    player_damage(10.0f);
    EXPECT_EQ(g_car_health, 0.0f);

    // Clears the wrecked state too; without that the next damage would be ignored.
    SetUp();
    g_score = 120;
    g_best_score = 90;
    // Exactly the health left, which is already enough for a wreck.
    player_damage(100.0f);
    EXPECT_EQ(g_best_score, 120);
    EXPECT_EQ(kv_get("vk_best", -1), 120);
}

TEST_F(Explosions, TrafficLossesKnockTheBigCarAndSetOffTheSmallOne) {
    // Power 1: radius 10; 4 away with half length 2 loses 0.7 × 120 + 20.
    TrafficCar *car = traffic_put(0, 4.0f, 0.0f, 0.0f, 2.0f, 1.0f, 1.5f, 100.0f);
    // Same loss of 104 as the car, so 160 − 104 = 56 remains and the bus is knocked instead of set
    // off. The 0.7 fits 1 − 3/10, with half of the half length taken off the distance; for the far
    // car that gives 11.5, beyond the radius.
    TrafficCar *bus = traffic_put(1, 0.0f, 0.0f, 4.0f, 2.0f, 1.3f, 3.0f, 160.0f);
    TrafficCar *far = traffic_put(2, 12.5f, 0.0f, 0.0f, 2.0f, 1.0f, 1.5f, 100.0f);
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(car->health, -4.0f, 1e-4f);
    EXPECT_GE(car->explode_timer, 0.05f);
    EXPECT_LE(car->explode_timer, 0.25f);
    // A car with no health left gets a running timer in place of the damaged state.
    EXPECT_EQ(car->damaged, 0);
    EXPECT_NEAR(bus->health, 56.0f, 1e-4f);
    EXPECT_EQ(bus->damaged, 1);
    EXPECT_EQ(bus->knocked, 1);
    EXPECT_EQ(bus->explode_timer, 0.0f);
    EXPECT_EQ(far->health, 100.0f);

    // A running timer is not restarted by a second blast.
    float timer = car->explode_timer;
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(car->explode_timer, timer);
}

TEST_F(Explosions, TreasureChestsAndBridgesAreNeverHurt) {
    WorldObject *chest = object_put(TREASURE_CHEST, 0, 1.0f, 0.0f, 0.0f);
    WorldObject *bridge = object_put(BRIDGE, 0, -1.0f, 0.0f, 0.0f);
    explosion_blast(0.0f, 0.0f, 0.0f, 3.0f);
    EXPECT_EQ(chest->present, 1);
    EXPECT_EQ(chest->hit_flash, 0.0f);
    // The chest is not opened by the blast either, so it pays no coins.
    EXPECT_EQ(g_coins, 0);
    EXPECT_EQ(bridge->present, 1);
    EXPECT_EQ(bridge->hp, (float)KIND_PROPERTIES[BRIDGE].hp);
}

TEST_F(Explosions, HitPointsDecideForToughObjectsAndBreakModeZeroAlwaysBreaks) {
    // A boulder (break mode 2, 180 hp) right at the centre loses 170 and stays.
    WorldObject *boulder = object_put(KIND_BOULDER, 0, 0.0f, 0.0f, 0.0f);
    // A cactus with huge hit points still goes: break mode 0.
    WorldObject *cactus = object_put(KIND_CACTUS, 0, 3.0f, 0.0f, 0.0f);
    cactus->hp = 1e6f;
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(boulder->present, 1);
    EXPECT_NEAR(boulder->hp, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(boulder->hit_flash, 0.15f);
    EXPECT_EQ(cactus->present, 0);
    // The boulder has only 10 left, so this blast finishes it. The cactus is already gone and must
    // not score again.
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(boulder->present, 0);
    EXPECT_EQ(g_score, KIND_PROPERTIES[KIND_CACTUS].points + KIND_PROPERTIES[KIND_BOULDER].points);
    EXPECT_EQ(g_gone_count, 2);
}

TEST_F(Explosions, BuildingsCrumbleIntoBurningPiecesAndBouldersBurst) {
    WorldObject *b = object_put(KIND_BUILDING, 0, 0.0f, 0.0f, 0.0f);
    // Hits the building directly, without a blast, so every piece and particle counted below comes
    // from its collapse.
    object_hit(b, 0.0f, 1.0f, 0.0f, 13.0f);
    int burning = 0, cold = 0;
    for (int i = 0; i < DEBRIS_MAX; i++) {
        if (!g_debris[i].active) continue;
        (g_debris[i].burning ? burning : cold)++;
    }
    EXPECT_GT(burning, 0);
    EXPECT_EQ(cold, 0);
    EXPECT_EQ(particles_of(PARTICLE_DUST), 22);
    EXPECT_EQ(particles_of(PARTICLE_SPARK), 0);
    EXPECT_EQ(g_score, 1500);
    EXPECT_STREQ(g_toast_corner, "+1500");
    EXPECT_FLOAT_EQ(g_toast_corner_time, 1.2f);

    // Clears the building's debris and particles, which would otherwise be counted with the
    // boulder's.
    SetUp();
    WorldObject *r = object_put(KIND_BOULDER, 0, 0.0f, 0.0f, 0.0f);
    object_hit(r, 0.0f, 1.0f, 0.0f, 13.0f);
    int n = debris_active();
    EXPECT_EQ(n, model(KIND_BOULDER, 0).part_count);
    for (int i = 0; i < DEBRIS_MAX; i++) EXPECT_EQ(g_debris[i].burning, 0);
    EXPECT_EQ(particles_of(PARTICLE_SPARK), 6);
    EXPECT_EQ(particles_of(PARTICLE_DUST), 0);
}

TEST_F(Explosions, AnimalsVanishInDustAndScoreNothing) {
    WorldObject *cow = object_put(KIND_COW, 0, 0.0f, 0.0f, 0.0f);
    object_hit(cow, 0.0f, 0.0f, 0.0f, 6.0f);
    EXPECT_EQ(cow->present, 0);
    EXPECT_EQ(particles_of(PARTICLE_DUST), 10);
    EXPECT_EQ(debris_active(), 0);
    EXPECT_EQ(g_score, 0);
    EXPECT_EQ(g_gone_ids[0], cow->id);
    // A second hit on a gone object does nothing.
    object_hit(cow, 0.0f, 0.0f, 0.0f, 6.0f);
    EXPECT_EQ(g_gone_count, 1);
}

TEST_F(Explosions, GasPumpChainsAPowerTwoBlastIntoTheQueue) {
    // A gas pump is break mode 0: any blast that reaches it sets it off.
    WorldObject *pump = object_put(KIND_GAS_PUMP, 0, 4.0f, 0.0f, 0.0f);
    pump->hp = 1e6f;
    // The fence is 16 from the first blast (radius 10) but 12 from the pump (radius 15), so only
    // the chained blast can break it.
    WorldObject *next = object_put(KIND_FENCE, 0, 16.0f, 0.0f, 0.0f);   // beyond the first blast
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    ASSERT_EQ(pump->present, 0);
    const PendingBlast &q = g_pending_blasts[0];
    EXPECT_EQ(q.power, 2.0f);
    EXPECT_EQ(q.x, 4.0f);
    EXPECT_NEAR(q.y, 0.4f * model(KIND_GAS_PUMP, 0).height, 1e-5f);
    EXPECT_GE(q.delay, 0.08f);
    EXPECT_LE(q.delay, 0.30f);
    EXPECT_EQ(g_pending_blasts[1].power, 0.0f);
    EXPECT_EQ(next->present, 1);

    // The chained blast (radius 15) goes off once its delay has run out.
    float delay = q.delay;
    pending_blasts_step(delay * 0.5f);
    EXPECT_EQ(next->present, 1);
    pending_blasts_step(delay);
    // A power of 0 marks the slot as free again.
    EXPECT_EQ(g_pending_blasts[0].power, 0.0f);
    EXPECT_EQ(next->present, 0);
    EXPECT_EQ(g_last_blast.pos[0], 4.0f);
    EXPECT_EQ(g_last_blast.timer, 0.5f);
}

TEST_F(Explosions, QueueHoldsTwentyFourAndDropsTheNext) {
    // Delays run from 0.10 to 0.34 in steps of 0.01, so the blasts fall due in slot order.
    for (int i = 0; i < 25; i++) explosion_schedule((float)i, 0.0f, 0.0f, 1.0f, 0.1f + 0.01f * (float)i);
    for (int i = 0; i < PENDING_BLASTS_MAX; i++) EXPECT_EQ(g_pending_blasts[i].x, (float)i);
    // The 25th was dropped: once one slot frees, a new blast takes it.
    pending_blasts_step(0.105f);
    EXPECT_EQ(g_pending_blasts[0].power, 0.0f);
    EXPECT_EQ(g_last_blast.pos[0], 0.0f);
    explosion_schedule(99.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(g_pending_blasts[0].x, 99.0f);
    // Counts the empty slots, starting afresh after each step; the loop ends once all 24 are
    // empty. The blast at x = 99 waits 1 second, so it outlasts the others.
    int due = 0;
    for (int i = 0; i < 200 && due < 24; i++) {
        pending_blasts_step(0.01f);
        due = 0;
        for (const PendingBlast &b : g_pending_blasts) due += !(b.power > 0.0f);
    }
    EXPECT_NE(g_last_blast.pos[0], 24.0f) << "the dropped blast never explodes";
}

TEST_F(Explosions, DebrisIsThrownAndWoken) {
    meshes_build();
    const float rot[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, size[3] = {1, 1, 1}, zero[3] = {0, 0, 0};
    const float near_pos[3] = {3.0f, 0.0f, 4.0f}, far_pos[3] = {0.0f, 0.0f, 16.0f};
    DebrisPiece *a = debris_spawn(g_mesh_box, rot, size, 0, 0, 0, 0, near_pos, zero);
    DebrisPiece *b = debris_spawn(g_mesh_box, rot, size, 0, 0, 0, 0, far_pos, zero);
    // Put to rest by hand, since a resting piece has to be woken for its new velocity to move it.
    a->resting = 1;
    explosion_blast(0.0f, 0.0f, 0.0f, 1.0f);
    // Debris is reached out to 15, or 1.5 × R. At distance 5 the throw is 14 × 2/3 = 9.33;
    // dividing by 5 lets s scale the raw offsets, giving 5.6 along x and 7.47 along z.
    float s = 14.0f * (1.0f - 5.0f / 15.0f) / 5.0f;
    EXPECT_NEAR(a->vel[0], 3.0f * s, 1e-5f);
    EXPECT_NEAR(a->vel[1], 6.0f, 1e-5f);
    EXPECT_NEAR(a->vel[2], 4.0f * s, 1e-5f);
    EXPECT_EQ(a->resting, 0);
    EXPECT_EQ(b->vel[1], 0.0f) << "beyond 1.5 × the radius";
}

}  // namespace
