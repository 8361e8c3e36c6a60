// Store sites: places beside the road lines that follow from the seed
// alone, judged once each and remembered in a direct-mapped cache.
#pragma once
#include <cstdint>

#include "world/store_site.h"

constexpr int STORE_SITE_CACHE_SIZE = 512;
constexpr float STORE_SITE_SPACING = 1300.0f;

// Every candidate judged, good (valid 1) or rejected (valid 0). Keys are
// odd, so a zero entry never matches. Emptied by the next query after the
// seed, a world row or the Start Area changes.
extern StoreSite g_site_cache[STORE_SITE_CACHE_SIZE];

// The store sites within radius of (x, z), at most max of them: the
// north-south lines by line and along each line, then the east-west lines.
int32_t store_sites_near(StoreSite *out, int32_t max, float x, float z, float radius);

// The candidate's key before and after the OR 1, and its value word.
uint32_t store_candidate_key_raw(int32_t line, int32_t k, int32_t t);
uint32_t store_candidate_value(int32_t line, int32_t k, int32_t t);
// Judges candidate k of line `line` of direction t (0 north-south, 1
// east-west) afresh, without the cache.
StoreSite store_candidate_judge(int32_t line, int32_t k, int32_t t);
