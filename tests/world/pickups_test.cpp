// Pickups of scattered chests and prizes, the saved counters, the gone-id
// ring across a chunk rebuild, and the animated object poses.
#include "world/living_fixture.h"

#include "models/prize_names.h"
#include "world/pickups.h"
#include "world/population.h"

namespace {

// Collects chests and prizes and follows the effects through coins, found bits, stored keys, the
// message, the sparkles and the ring of gone ids. The simpler tests place an object by hand and
// call its pickup directly; others go through object_hit, or generate real chunks, because only a
// rebuild shows that a recorded id keeps an object away. The exact totals depend on the fixture,
// which starts each test with no coins, bits or stored keys. The last test compares object poses
// at chosen times with their formulas.
class Pickups : public LivingTest {};

TEST_F(Pickups, ScatteredChestPaysTwoHundredFifty) {
    WorldObject *c = object_put(TREASURE_CHEST, 0, 10.0f, 2.0f, 10.0f);
    // Starting above zero tells adding from overwriting.
    g_coins = 100;
    pickup_coins(c);
    EXPECT_EQ(g_coins, 350);
    // The default of -1 tells a key that was never stored from one that holds 0.
    EXPECT_EQ(kv_get("vk_coins", -1), 350);
    EXPECT_EQ(c->present, 0);
    EXPECT_EQ(g_gone_count, 1);
    EXPECT_EQ(g_gone_ids[0], c->id);
    EXPECT_STREQ(g_toast, "Coins +250");
    EXPECT_FLOAT_EQ(g_toast_time, 2.4f);
    EXPECT_EQ(particles_of(PARTICLE_SPARKLE), 24);
    // Sparkles start 1 above the object, which stands at y = 2.
    EXPECT_EQ(g_particles[0].pos[1], 3.0f);
}

TEST_F(Pickups, PrizePaysFiveHundredAndSetsItsFoundBit) {
    WorldObject *p = object_put(PRIZE, 70, 10.0f, 0.0f, 10.0f);
    pickup_prize(p);
    EXPECT_EQ(g_coins, 500);
    EXPECT_EQ(kv_get("vk_coins", -1), 500);
    // Each word holds 32 prizes: 70 = 2 × 32 + 6, so this is word 2, bit 6.
    EXPECT_EQ(g_found_bits[2], 1u << 6);
    EXPECT_EQ(kv_get("vk_found2", -1), 1 << 6);
    // All eight words are stored, word 0 under its own key.
    EXPECT_EQ(kv_get("vk_found", -1), 0);
    for (int w = 1; w < 8; w++) {
        char key[16];
        snprintf(key, sizeof key, "vk_found%d", w);
        EXPECT_NE(kv_find(key), -1) << key;
    }
    EXPECT_EQ(std::string(g_toast), std::string("Found ") + PRIZE_NAMES[70] + ", New on the List");
    EXPECT_EQ(particles_of(PARTICLE_SPARKLE), 30);

    // The same prize again: still 500 coins, the other message.
    WorldObject *again = object_put(PRIZE, 70, 20.0f, 0.0f, 10.0f);
    pickup_prize(again);
    EXPECT_EQ(g_coins, 1000);
    EXPECT_EQ(std::string(g_toast), std::string("Found ") + PRIZE_NAMES[70] + ", Coins +500");
}

TEST_F(Pickups, HighWordsAreStoredAsTheirBitPattern) {
    WorldObject *p = object_put(PRIZE, 255, 10.0f, 0.0f, 10.0f);
    pickup_prize(p);
    // Prize 255 is word 7, bit 31, the sign bit of the stored integer. It reads back negative,
    // hence the cast.
    EXPECT_EQ((uint32_t)kv_get("vk_found7", 0), 0x80000000u);
}

TEST_F(Pickups, TheLastMissingPrizeCompletesTheList) {
    for (uint32_t &w : g_found_bits) w = 0xFFFFFFFFu;
    // 137 = 4 × 32 + 9.
    g_found_bits[4] &= ~(1u << 9);   // prize 137 missing
    WorldObject *p = object_put(PRIZE, 137, 10.0f, 0.0f, 10.0f);
    pickup_prize(p);
    EXPECT_STREQ(g_toast, "All 256 Prizes Found");
    EXPECT_EQ((uint32_t)kv_get("vk_found4", 0), 0xFFFFFFFFu);
    // The list is already full, so this pickup sets no new bit and the ordinary message returns.
    WorldObject *q = object_put(PRIZE, 137, 20.0f, 0.0f, 10.0f);
    pickup_prize(q);
    EXPECT_EQ(std::string(g_toast), std::string("Found ") + PRIZE_NAMES[137] + ", Coins +500");
}

TEST_F(Pickups, BlastsAndCarsForwardPrizesAndChestsToThePickups) {
    WorldObject *p = object_put(PRIZE, 3, 0.0f, 0.0f, 0.0f);
    WorldObject *c = object_put(TREASURE_CHEST, 0, 2.0f, 0.0f, 0.0f);
    object_hit(p, 0.0f, 0.0f, 0.0f, 4.0f);
    object_hit(c, 0.0f, 0.0f, 0.0f, 4.0f);
    // 500 for the prize and 250 for the chest. Neither is broken like other objects, so there is
    // no debris and no score.
    EXPECT_EQ(g_coins, 750);
    EXPECT_EQ(debris_active(), 0);
    EXPECT_EQ(g_score, 0);
}

TEST_F(Pickups, GoneIdsKeepACollectedObjectAwayWhenItsChunkIsRebuilt) {
    // Find a scattered chest or a prize in the chunks around the origin.
    Chunk *slot = nullptr;
    // Also stops both outer loops, since the break leaves only the innermost. Stopping at the
    // first find means no later chunk can take over its ring slot.
    int index = -1;
    for (int cz = -12; cz <= 12 && index < 0; cz++) {
        for (int cx = -12; cx <= 12 && index < 0; cx++) {
            Chunk *c = &g_chunks[chunk_slot_index(cx, cz)];
            chunk_generate(c, cx, cz);
            for (int i = 0; i < c->object_count; i++) {
                if (c->objects[i].present && (c->objects[i].kind == TREASURE_CHEST || c->objects[i].kind == PRIZE)) {
                    slot = c;
                    index = i;
                    break;
                }
            }
        }
    }
    ASSERT_GE(index, 0) << "no chest or prize near the origin";
    int32_t cx = slot->cx, cz = slot->cz;
    WorldObject *o = &slot->objects[index];
    // Copied now, because the rebuild writes over the slot that o points into.
    uint32_t id = o->id;
    if (o->kind == PRIZE)
        pickup_prize(o);
    else
        pickup_coins(o);

    chunk_generate(slot, cx, cz);
    // The same seed gives the same object at the same index; only its presence may differ.
    ASSERT_EQ(slot->objects[index].id, id);
    EXPECT_EQ(slot->objects[index].present, 0);

    // 1024 later gone objects push its id out: it is back.
    WorldObject other = {};
    // The collected id sits in entry 0. The first 1023 new ids fill entries 1 to 1023 and the last
    // one overwrites entry 0, so the count stays at its maximum and the next write goes to entry
    // 1.
    for (int k = 0; k < GONE_IDS_MAX; k++) {
        other.id = 0x5000000u + (uint32_t)k;
        other.present = 1;
        gone_id_record(&other);
    }
    EXPECT_EQ(g_gone_count, GONE_IDS_MAX);
    EXPECT_EQ(g_gone_next, 1);
    chunk_generate(slot, cx, cz);
    EXPECT_EQ(slot->objects[index].present, 1);
}

TEST_F(Pickups, PrizesSpinAndBobSaucersFloatAnimalsSway) {
    WorldObject *p = object_put(PRIZE, 0, 1.0f, 2.0f, 3.0f);
    p->heading = 0.5f;
    p->id = 0x1234u;   // id & 15 = 4
    g_game_time = 2.0f;
    float R[9], P[3];
    object_pose(p, R, P);
    // The prize turns by 0.9 rad per second on top of its heading: 0.5 + 1.8 = 2.3.
    float th = 0.5f + 0.9f * 2.0f;
    EXPECT_FLOAT_EQ(R[0], cosf(th));
    EXPECT_FLOAT_EQ(R[2], sinf(th));
    EXPECT_FLOAT_EQ(R[6], -sinf(th));
    EXPECT_EQ(R[4], 1.0f);
    // The prize floats 0.3 above its base and bobs by 0.25 around that. The 4 is the phase from
    // the low four bits of its id.
    EXPECT_FLOAT_EQ(P[1], 2.0f + 0.3f + 0.25f * sinf(5.0f + 4.0f));
    EXPECT_EQ(P[0], 1.0f);

    WorldObject *s = object_put(SAUCER, 0, 0.0f, 0.0f, 0.0f);
    s->id = 0x21u;
    object_pose(s, R, P);
    EXPECT_FLOAT_EQ(R[0], cosf(1.4f));
    // The phase is 0x21 & 15 = 1. A saucer swings about its own height, with no fixed lift.
    EXPECT_FLOAT_EQ(P[1], 0.6f * sinf(2.6f + 1.0f));

    // A barn is the still case: at the same game time it keeps its heading and height.
    WorldObject *b = object_put(KIND_BARN, 0, 0.0f, 0.0f, 0.0f);
    b->heading = 1.0f;
    object_pose(b, R, P);
    EXPECT_FLOAT_EQ(R[0], cosf(1.0f));
    EXPECT_EQ(P[1], 0.0f);

    // Animals sway by at most 0.35 rad, each with its own phase.
    WorldObject *cow = object_put(KIND_COW, 0, 0.0f, 0.0f, 0.0f);
    float most = 0.0f;
    for (int k = 0; k < 400; k++) {
        g_game_time = 0.5f * (float)k;
        object_pose(cow, R, P);
        // R[0] is the cosine and R[2] the sine of the turn. The cow's heading is 0, so the whole
        // angle is sway.
        float a = atan2f(R[2], R[0]);
        most = fmaxf(most, fabsf(a));
        EXPECT_LE(fabsf(a), 0.35f + 1e-5f);
    }
    // A cow that never moved would pass the upper bound, so the sway must also come near its
    // limit.
    EXPECT_GT(most, 0.3f);
    g_game_time = 0.0f;
    cow->id = 0;
    object_pose(cow, R, P);
    EXPECT_NEAR(R[2], 0.0f, 1e-6f);
    cow->id = 64;   // the same phase as 0
    object_pose(cow, R, P);
    EXPECT_NEAR(R[2], 0.0f, 1e-6f);
    cow->id = 5;
    object_pose(cow, R, P);
    // At time 0 only the phase is left, and for id 5 it is 5 rad.
    EXPECT_FLOAT_EQ(atan2f(R[2], R[0]), 0.35f * sinf(5.0f));
}

}  // namespace
