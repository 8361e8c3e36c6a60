// The traffic test modes: prepared scenes for scripted screenshots (a lit
// crossing, a highway, a line-up of every vehicle kind, a City street of
// one ground tone) and the per-car census lines. The platform's test-mode
// start calls these with the variables' values.
#pragma once
#include <cstddef>
#include <cstdint>

// The crossing with traffic lights nearest the world origin among
// north-south lines −8..8 and east-west lines −12..12; false when none.
bool test_tl_crossing_find(int32_t *i, int32_t *j, float *x, float *z);
// VK_TL: the car on that crossing's north-south road, 22 south of it when the
// value starts with 2, else 50, heading north; chunks streamed; 60 spawn
// attempts; logs "lights at %.0f %.0f". False when there is no such crossing.
bool test_mode_tl(const char *value);

// VK_HWY: the car on north-south road line 1 at z = 300, then 60 spawn attempts.
void test_mode_hwy();

// VK_LINEUP: slots 0..2 hold standing vehicles of kinds n, n + 1, n + 2
// (up to kind 20) ahead of the car; spawning is held off. Kinds of 21 or more
// (or below 0) do nothing and return false.
bool test_mode_lineup(int kind);

// The City-dominant point (weight above 0.85) within 30 of a road or street
// nearest the origin on a 121 × 121 grid 64 apart, where the ground-tone
// noise is below −0.4 (above 0.4 for a value starting with u); false when
// none.
bool test_tone_spot_find(const char *value, float *x, float *z);
// VK_TONE: the car to that point, then 20 spawn attempts; false when there
// is none.
bool test_mode_tone(const char *value);

// The census line of one traffic slot (it need not be active); returns the
// length snprintf reports.
int traffic_census_line(int slot, char *buf, size_t size);
// Logs one census line per active traffic car.
void traffic_census_log();
