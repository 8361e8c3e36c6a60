/*
 * Checks what things cost, what a store pays for them and which goods it offers. The price tests
 * pass hand-built entries and raw sums through the rounding, coin, buying and selling functions
 * and compare the results with worked numbers. Thing prices read the global model tables, so tests
 * that need known sizes put in their own models and hand the old pointer and count back at the
 * end. The StoreStock fixture cuts the stock off from traffic, the chunk ring and the real visit;
 * its tests fill globals or a local chunk by hand, call the stock functions, then read the globals
 * or the result.
 */
#include "persist/item_prices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "models/model.h"
#include "persist/coins.h"
#include "persist/collection_file.h"
#include "persist/store_stock.h"
#include "persist_fixture.h"
#include "world/traffic_car.h"

using namespace persist_test;

namespace {

// Vehicles share the kind byte with things by starting at 200, so type 5 is stored as 205. Zone
// and place stay zero; tests of the selling price must set them.
CollectionItem vehicle(int type, int variant) {
    CollectionItem e = {};
    e.kind = (uint8_t)(200 + type);
    e.variant = (uint8_t)variant;
    return e;
}

TEST(ItemPrices, VehiclePricesByTypeAndVariant) {
    // The cases below are multiples of the base prices, so two of those are pinned first.
    EXPECT_EQ(VEHICLE_PRICES[VEHICLE_SPORTS_CAR], 7500);
    EXPECT_EQ(VEHICLE_PRICES[VEHICLE_FIRE_ENGINE], 9000);
    struct Case {
        int type, variant;
        int32_t price;
    };
    // The variant mod 5 picks the factor: 7 acts as 2 and gives 1.0, 1 gives 0.95, 3 gives 1.05
    // and 4 gives 1.1. The product then goes through the same upward rounding as other prices.
    const Case cases[] = {
        {VEHICLE_SPORTS_CAR, 7, 7500},   // 1.0 × 7500
        {VEHICLE_BUBBLE_CAR, 4, 1650},   // 1.1 × 1500
        {VEHICLE_SEDAN, 0, 2000},        // 1980 rounded up to 50
        {VEHICLE_SEDAN, 5, 2000},        // variant mod 5
        {VEHICLE_FIRE_ENGINE, 3, 9450},  // 1.05 × 9000
        {VEHICLE_HATCHBACK, 1, 1750},    // 0.95 × 1800 = 1710, rounded up to 50
    };
    for (const Case &c : cases) {
        const CollectionItem e = vehicle(c.type, c.variant);
        EXPECT_EQ(item_price(&e), c.price) << c.type << " " << c.variant;
    }
}

TEST(ItemPrices, RoundingStepsAt100And1000) {
    struct Case {
        float p;
        int32_t price;
    };
    // Prices round up to a multiple of 5 below 100, of 10 from 100 and of 50 from 1000. A fraction
    // just above a boundary does not reach the next step: 100.5 stays 100, while 101 becomes 110.
    const Case cases[] = {{0.0f, 0},       {4.2f, 5},        {15.0f, 15},  {99.2f, 100},   {99.9f, 100},
                          {100.0f, 100},   {100.5f, 100},    {101.0f, 110}, {995.0f, 1000}, {999.9f, 1000},
                          {1000.0f, 1000}, {1000.5f, 1000},  {1001.0f, 1050}, {7499.0f, 7500}};
    for (const Case &c : cases) EXPECT_EQ(price_round(c.p), c.price) << c.p;
}

// Coin sums are worked in 64 bits and kept within 0..INT32_MAX; a raw price
// past that range rounds to the largest count rather than overflowing.
TEST(ItemPrices, CoinSumsStayInRange) {
    struct Case {
        int32_t coins;
        int64_t change;
        int32_t want;
    };
    // The last case is the hard one: 5 + INT64_MAX does not fit in 64 bits either, so a plain
    // 64-bit sum would overflow before it could be compared with the limit.
    const Case cases[] = {{0, 250, 250},           {100, -100, 0},          {100, -101, 0},
                          {INT32_MAX, 1000, INT32_MAX}, {INT32_MAX - 5, 5, INT32_MAX}, {INT32_MAX, -INT64_MAX, 0},
                          {5, INT64_MAX, INT32_MAX}};
    for (const Case &c : cases) EXPECT_EQ(coins_add(c.coins, c.change), c.want) << c.coins << " " << c.change;
    // Converting a float beyond the range of int32_t is undefined in C++, so the limit has to be
    // applied while the price is still a float.
    EXPECT_EQ(price_round(3.0e9f), INT32_MAX);
    EXPECT_EQ(price_round(1.0e30f), INT32_MAX);
    EXPECT_EQ(price_round(2147483648.0f), INT32_MAX);   // 2^31
    // Floats just below 2^31 lie 128 apart, which makes this the last one under the limit. Rounded
    // up to a multiple of 50 it gives 2147483550, 97 short of INT32_MAX.
    EXPECT_EQ(price_round(2147483520.0f), 2147483550);   // the float below it still fits
}

TEST(ItemPrices, ThingsOfValueZeroAndAverageSize) {
    // At size 1 the size factor is 0.45 + 0.55 = 1 and value 0 adds nothing, so the base amount of
    // the kind is left: 15, 120 or 700.
    EXPECT_EQ(price_round(thing_raw_price(KIND_MAILBOX, 1.0f, 0.0f)), 15);
    EXPECT_EQ(price_round(thing_raw_price(KIND_COW, 1.0f, 0.0f)), 120);
    EXPECT_EQ(price_round(thing_raw_price(KIND_BARN, 1.0f, 0.0f)), 700);
    EXPECT_EQ(price_round(thing_raw_price(KIND_PARKING_GARAGE, 1.0f, 0.0f)), 700);
    // (0.45 · 2² + 0.55) × (2 · 30 + 15) = 2.35 × 75 = 176.25
    EXPECT_FLOAT_EQ(thing_raw_price(KIND_MAILBOX, 2.0f, 2.0f), 176.25f);
    EXPECT_EQ(price_round(thing_raw_price(KIND_MAILBOX, 2.0f, 2.0f)), 180);
}

TEST(ItemPrices, ThingPriceFollowsTheVariantsSize) {
    // Size is radius plus height, measured against the mean over the variants: 1 + 2 = 3 and 0.5 +
    // 0.5 = 1 have a mean of 2, which gives 1.5 and 0.5.
    Model models[2] = {};
    models[0].radius = 1.0f;
    models[0].height = 2.0f;   // 3 against a mean of 2: d = 1.5
    models[1].radius = 0.5f;
    models[1].height = 0.5f;
    // The global table will point at a local array, so the old pointer must be back before the
    // test returns. EXPECT lets the test run on to that point; a failing ASSERT would leave early.
    Model *kept = g_model_variants[KIND_SILO];
    const uint16_t kept_count = g_model_variant_count[KIND_SILO];
    g_model_variants[KIND_SILO] = models;
    g_model_variant_count[KIND_SILO] = 2;
    CollectionItem e = {};
    e.kind = KIND_SILO;
    const float v = KIND_PROPERTIES[KIND_SILO].value;
    EXPECT_EQ(item_price(&e), price_round(thing_raw_price(KIND_SILO, 1.5f, v)));
    // With two variants, 3 wraps to index 1, the small model: 1 / 2 = 0.5.
    e.variant = 3;
    EXPECT_EQ(item_price(&e), price_round(thing_raw_price(KIND_SILO, 0.5f, v)));
    g_model_variant_count[KIND_SILO] = 0;   // no variants: average size
    EXPECT_EQ(item_price(&e), price_round(thing_raw_price(KIND_SILO, 1.0f, v)));
    g_model_variants[KIND_SILO] = kept;
    g_model_variant_count[KIND_SILO] = kept_count;
}

TEST(ItemPrices, SellPriceByDistanceAndZone) {
    StoreSite store = {};
    store.x = 100.0f;
    store.z = -200.0f;
    store.zone = 2;
    CollectionItem e = vehicle(VEHICLE_SPORTS_CAR, 7);   // 7500
    e.zone = 2;
    e.x = store.x;
    e.z = store.z;
    // The percentages in this test and the next fit 60 % plus 18 % a kilometre, times 1.5 in
    // another zone: 5 km gives 0.6 + 0.9 = 1.5, and the 10 km cap gives 2.4 × 1.5 = 3.6.
    EXPECT_EQ(item_sell_price(&e, &store), 4500);   // 60 % at home
    // Offsets of 3000 and 4000 make a straight-line distance of exactly 5000.
    e.x = store.x + 3000.0f;
    e.z = store.z + 4000.0f;   // 5 km, same zone: 1.5 ×
    EXPECT_EQ(item_sell_price(&e, &store), 11250);
    e.x = store.x - 12000.0f;
    e.z = store.z;
    e.zone = 5;   // 12 km, another zone: 3.6 ×
    EXPECT_EQ(item_sell_price(&e, &store), 27000);
    e.x = store.x + 30000.0f;   // capped at 10 km
    EXPECT_EQ(item_sell_price(&e, &store), 27000);
    // Rounded down to a multiple of 5: 60 % of 1650 is 990.
    CollectionItem bubble = vehicle(VEHICLE_BUBBLE_CAR, 4);
    bubble.zone = 2;
    bubble.x = store.x;
    bubble.z = store.z;
    // 990 is itself a multiple of 5, so a product a hair below it would drop to 985.
    EXPECT_EQ(item_sell_price(&bubble, &store), 990);
}

TEST(ItemPrices, FourKilometresAwayInAnotherZoneSellsFor198Percent) {
    StoreSite store = {};
    store.zone = 0;
    for (int t = 0; t < 21; t++)
        for (int v = 0; v < 5; v++) {
            CollectionItem e = vehicle(t, v);
            e.zone = 3;
            e.x = 4000.0f;
            const int32_t price = item_price(&e);
            // Integer steps from left to right give the expected price: for 1650, 326700 / 100 =
            // 3267, then 3267 / 5 * 5 = 3265.
            EXPECT_EQ(item_sell_price(&e, &store), price * 198 / 100 / 5 * 5) << t << " " << v;
        }
    // Things of several sizes, so of several prices.
    Model models[6] = {};
    for (int i = 0; i < 6; i++) {
        models[i].radius = 0.5f + 0.4f * (float)i;
        models[i].height = 1.0f + 0.7f * (float)i;
    }
    Model *kept = g_model_variants[KIND_HOUSE];
    const uint16_t kept_count = g_model_variant_count[KIND_HOUSE];
    g_model_variants[KIND_HOUSE] = models;
    g_model_variant_count[KIND_HOUSE] = 6;
    for (int v = 0; v < 6; v++) {
        CollectionItem e = {};
        e.kind = KIND_HOUSE;
        e.variant = (uint8_t)v;
        e.zone = 1;
        // The distance now lies along the other axis and is negative, which must not change the
        // price.
        e.z = -4000.0f;
        const int32_t price = item_price(&e);
        EXPECT_EQ(item_sell_price(&e, &store), price * 198 / 100 / 5 * 5) << price;
    }
    g_model_variants[KIND_HOUSE] = kept;
    g_model_variant_count[KIND_HOUSE] = kept_count;
}

// Keeps copies of the globals it replaces and puts them back in TearDown. Traffic is copied slot
// by slot, while the chunk ring is set aside by its pointer alone.
class StoreStock : public PersistTest {
protected:
    Chunk *chunks_kept = nullptr;
    StoreSite visit_kept = {};
    std::vector<TrafficCar> traffic_kept;
    void SetUp() override {
        PersistTest::SetUp();
        // No traffic on the road: the seen cars are the test's own.
        traffic_kept.assign(g_traffic, g_traffic + TRAFFIC_SLOTS);
        for (int i = 0; i < TRAFFIC_SLOTS; i++) g_traffic[i].active = 0;
        chunks_kept = g_chunks;
        // Without a ring store_stock_build adds cars alone; tests of things pass their own chunk
        // to store_stock_add_things.
        g_chunks = nullptr;
        visit_kept = g_store_visit;
        g_store_visit = {};
        g_store_visit.x = 1000.0f;
        g_store_visit.z = -2000.0f;
        g_store_visit.zone = 4;
        g_store_visit.valid = 1;
        store_stock_clear();
    }
    void TearDown() override {
        std::copy(traffic_kept.begin(), traffic_kept.end(), g_traffic);
        g_chunks = chunks_kept;
        g_store_visit = visit_kept;
        // seen_add appends at this count, so cars of one test must not be left for the next.
        g_seen_car_count = 0;
        PersistTest::TearDown();
    }
    // Entries land in call order, which the index checks rely on. The place given is that of the
    // store where the car was seen.
    static void seen_add(uint32_t id, int kind, int variant, float x, float z) {
        SeenCar &c = g_seen_cars[g_seen_car_count++];
        c.car_id = id;
        c.kind = (uint8_t)kind;
        c.variant = (uint8_t)variant;
        c.store_x = x;
        c.store_z = z;
    }
    static WorldObject object(int kind, int variant, float x, float z) {
        WorldObject o = {};
        o.kind = (uint8_t)kind;
        o.variant = (uint8_t)variant;
        o.x = x;
        o.z = z;
        o.present = 1;
        return o;
    }
};

TEST_F(StoreStock, CarsSeenNearThisStore) {
    const float x = g_store_visit.x, z = g_store_visit.z;
    seen_add(11, VEHICLE_SEDAN, 3, x, z);
    seen_add(12, VEHICLE_BUS, 9, x + 1.0f, z - 1.0f);   // within 1 on both axes
    seen_add(13, VEHICLE_VAN, 1, x + 1.5f, z);          // another store
    seen_add(14, VEHICLE_VAN, 1, x, z - 1.01f);
    store_stock_build();   // no chunk ring: cars only
    // An ASSERT, because the entries read below mean nothing if the count is wrong.
    ASSERT_EQ(g_store_stock_count, 2);
    const CollectionItem &a = g_store_stock[0];
    EXPECT_EQ(a.category, CATEGORY_CARS);
    EXPECT_EQ(a.kind, 200 + VEHICLE_SEDAN);
    EXPECT_EQ(a.variant, 3);
    EXPECT_EQ(a.zone, 4);
    EXPECT_EQ(a.x, x);
    EXPECT_EQ(a.z, z);
    EXPECT_EQ(a.seen_id, 11u);
    EXPECT_EQ(a.paint, 0);
    EXPECT_NE(std::string(a.name).find("Sedan"), std::string::npos);
    EXPECT_EQ(g_store_stock[1].seen_id, 12u);
    EXPECT_EQ(g_store_stock[1].x, x);   // the visited store's place, not the seen one
}

TEST_F(StoreStock, NamedThingsNearTheStoreOncePerKindAndVariant) {
    Chunk chunk = {};
    chunk.ready = 1;
    const float x = g_store_visit.x, z = g_store_visit.z;
    const WorldObject objects[] = {
        object(KIND_COW, 3, x + 10.0f, z),
        object(KIND_COW, 3, x + 20.0f, z),           // same kind and variant
        object(KIND_COW, 4, x + 30.0f, z),
        object(SAUCER, 0, x, z),                // no name
        object(PRIZE, 9, x, z),
        object(KIND_BARN, 1, x + 1400.0f, z),        // exactly 1400: in
        object(KIND_HOUSE, 1, x + 1400.1f, z),       // beyond
        object(KIND_MAILBOX, 2, x - 700.0f, z + 700.0f),
    };
    chunk.object_count = (uint8_t)(sizeof objects / sizeof objects[0]);
    memcpy(chunk.objects, objects, sizeof objects);
    chunk.objects[1].present = 0;   // smashed objects count too
    store_stock_add_things(&chunk);
    // Eight objects give four entries: the second cow of variant 3, the saucer, the prize and the
    // house drop out. The mailbox is in, as 700 on both axes is about 990 away.
    ASSERT_EQ(g_store_stock_count, 4);
    EXPECT_EQ(g_store_stock[0].kind, KIND_COW);
    EXPECT_EQ(g_store_stock[0].category, CATEGORY_ANIMALS);
    EXPECT_EQ(g_store_stock[1].variant, 4);
    EXPECT_EQ(g_store_stock[2].kind, KIND_BARN);
    EXPECT_EQ(g_store_stock[2].category, CATEGORY_BUILDINGS);
    EXPECT_EQ(g_store_stock[3].kind, KIND_MAILBOX);
    EXPECT_EQ(g_store_stock[3].category, CATEGORY_ASSORTED);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(g_store_stock[i].zone, 4);
        // Entries carry the store's place, not the object's. The selling price measures distance
        // from there.
        EXPECT_EQ(g_store_stock[i].x, x);
        EXPECT_EQ(g_store_stock[i].seen_id, 0u);
        EXPECT_NE(g_store_stock[i].name[0], 0);
    }
    // A second pass over the same chunk adds nothing.
    store_stock_add_things(&chunk);
    EXPECT_EQ(g_store_stock_count, 4);
}

TEST_F(StoreStock, AFullStockIgnoresTheRest) {
    Chunk chunk = {};
    chunk.ready = 1;
    chunk.object_count = CHUNK_MAX_OBJECTS;
    // Five chunks of 48 different rocks: 240 things for 200 places.
    for (int round = 0; round < 5; round++) {
        // Variants run from 0 to 239, which fits the byte, so no rock is dropped as a duplicate
        // and the limit alone stops the list.
        for (int j = 0; j < CHUNK_MAX_OBJECTS; j++)
            chunk.objects[j] = object(KIND_ROCK, round * CHUNK_MAX_OBJECTS + j, g_store_visit.x, g_store_visit.z);
        store_stock_add_things(&chunk);
    }
    EXPECT_EQ(g_store_stock_count, STORE_STOCK_MAX);
}

TEST_F(StoreStock, NearestSiteByDistanceFirstOnATie) {
    StoreSite sites[3] = {};
    sites[0].x = 10.0f;
    sites[1].x = -10.0f;
    sites[2].x = 3.0f;
    sites[2].z = 4.0f;
    // The distances are 10, 10 and 5, so the third site wins. With two sites the tie goes to the
    // lower index, and with none the result is -1, which cannot be used as an index.
    EXPECT_EQ(store_site_nearest(sites, 3, 0.0f, 0.0f), 2);
    EXPECT_EQ(store_site_nearest(sites, 2, 0.0f, 0.0f), 0);
    EXPECT_EQ(store_site_nearest(sites, 0, 0.0f, 0.0f), -1);
}

TEST_F(StoreStock, BoughtCarLeavesTheListAndTheRoad) {
    for (uint32_t id = 1; id <= 4; id++) seen_add(id, (int)id, 0, 0.0f, 0.0f);
    seen_add(3, 9, 0, 5.0f, 5.0f);   // a second entry with the same id stays
    std::vector<TrafficCar> cars(TRAFFIC_SLOTS);
    memset(cars.data(), 0, sizeof(TrafficCar) * TRAFFIC_SLOTS);
    cars[2].active = 1;
    cars[2].id = 3;
    cars[5].active = 1;
    cars[5].id = 4;
    TrafficCar *slots_kept = g_traffic;
    g_traffic = cars.data();
    seen_car_remove(3);
    // The pointer goes back before the vector dies; TearDown also copies the kept slots through
    // it.
    g_traffic = slots_kept;
    // The first entry with id 3 goes and the later ones move down one place in order, so the
    // second entry with that id ends up last. On the road the slot with id 3 is switched off and
    // the one with id 4 stays.
    ASSERT_EQ(g_seen_car_count, 4);
    EXPECT_EQ(g_seen_cars[0].car_id, 1u);
    EXPECT_EQ(g_seen_cars[1].car_id, 2u);
    EXPECT_EQ(g_seen_cars[2].car_id, 4u);
    EXPECT_EQ(g_seen_cars[3].car_id, 3u);
    EXPECT_EQ(cars[2].active, 0);
    EXPECT_EQ(cars[5].active, 1);
    seen_car_remove(99);   // unknown id: nothing, also without traffic slots
    EXPECT_EQ(g_seen_car_count, 4);
}

}  // namespace
