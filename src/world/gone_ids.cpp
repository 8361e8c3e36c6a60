/*
 * Stores the gone-id ring and answers lookups by a linear scan of the entries in use.
 */
#include "world/gone_ids.h"

uint32_t g_gone_ids[GONE_IDS_MAX];
int32_t g_gone_count = 0;
int32_t g_gone_next = 0;

bool gone_id_listed(uint32_t id) {
    // The clamp keeps the scan inside the array.
    int n = g_gone_count < 0 ? 0 : (g_gone_count > GONE_IDS_MAX ? GONE_IDS_MAX : g_gone_count);
    for (int i = 0; i < n; i++)
        if (g_gone_ids[i] == id) return true;
    return false;
}
