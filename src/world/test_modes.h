// The world's share of the scripted test modes: the census of the streamed
// chunks and the set-ups that move the car to a prepared place or line
// objects up in front of it. Each takes the raw text of its environment
// variable (null when unset), range-checks it, and logs through `log`
// (which may be null). The platform calls them in its test-variable order.
#pragma once
#include <cstdint>

#include "world/store_site.h"

typedef void (*TestLogFn)(const char *line);

constexpr int TEST_SITES_MAX = 200;
// The store sites found by the store test.
extern StoreSite g_test_sites[TEST_SITES_MAX];
extern int32_t g_test_site_count;

// Census of every ready chunk: the "parts …, count: …" and "giants %d"
// lines (head), and the animal line (tail). The traffic lines go between.
void test_census_head(TestLogFn log);
void test_census_tail(TestLogFn log);

// VK_NEAR (a name of the table, or "giant") with VK_BACK (default 12).
// Returns false when nothing of the kind is loaded.
bool test_near(const char *name, const char *back, TestLogFn log);
// The kind a VK_NEAR word names: 0..70, 100 for "giant", −1 when unknown.
int test_near_kind(const char *name);
// VK_STORE (zone, −1 any) with VK_BACK (default 30). The picked site, or
// null when none of the zone is in range (VK_COINS and VK_INSTORE need one).
const StoreSite *test_store(const char *zone, const char *back, TestLogFn log);
// VK_BIOME (0..7), VK_DEEP set or not. False when no road point qualifies.
bool test_biome(const char *biome, bool deep);
// VK_STREETS: with a leading 2 the car goes to the nearest town first; false
// when it was asked to and there is no town cell within reach.
bool test_streets(const char *value, TestLogFn log);
// VK_GARAGE: the car at the ramp entry of the nearest parking garage.
bool test_garage(TestLogFn log);
// VK_ROOF: the car 6 above the flat roof of the nearest building. The caller
// starts flying when this returns true and the car is not wrecked.
bool test_roof(TestLogFn log);
// VK_BROW with VK_BTYPE (default 7) and VK_BDIST: four objects in a row
// across the view of the level camera.
void test_brow(const char *variant, const char *type, const char *distance);
// VK_PRIZES: a 4 × 4 grid of prizes ahead, from the given prize number.
void test_prizes(const char *first);
// VK_PVIEW: the prize gallery from the given prize number.
void test_pview(const char *first);
// VK_BRIDGE: the car the given distance south of the nearest overpass.
bool test_bridge(const char *distance);

// Reads a base-10 integer; `fallback` when absent, unreadable or outside
// lo..hi.
int32_t test_env_int(const char *v, int32_t lo, int32_t hi, int32_t fallback);
// Reads a finite float within ±limit; `fallback` otherwise.
float test_env_float(const char *v, float limit, float fallback);
