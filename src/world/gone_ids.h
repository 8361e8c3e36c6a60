// The gone-id ring: the ids of objects collected or smashed, so that a
// rebuilt chunk brings them back absent. Shared by every world and seed
// (ids do not carry the seed) and never saved.
#pragma once
#include <cstdint>

constexpr int GONE_IDS_MAX = 1024;

extern uint32_t g_gone_ids[GONE_IDS_MAX];
extern int32_t g_gone_count;   // entries in use, 0..1024
extern int32_t g_gone_next;    // the next index to write

// True when id is among the ids in use.
bool gone_id_listed(uint32_t id);
