/*
 * Prices an item and works out what a store pays for it. Vehicles, kinds from 200 up, take a table
 * price shifted by variant; other things take a base and a value term scaled by size. Both pass
 * through price_round, and the sell price starts from that rounded figure.
 */
#include "persist/item_prices.h"

#include <cmath>

#include "models/model.h"
#include "persist/coins.h"
#include "persist/collection_file.h"
#include "persist/item_size.h"
#include "world/chunk.h"

const uint16_t VEHICLE_PRICES[21] = {
    2200, 1800, 2400, 2800, 3000, 4200, 5200, 6000, 7500, 3200, 4200,
    3400, 1500, 6500, 4800, 4400, 5800, 5600, 6400, 9000, 5800,
};

int32_t price_round(float p) {
    // Worked in 64 bits from a whole part that fits them, and kept within
    // what the coins can hold.
    const float top = 4.0e18f;
    const int64_t whole = (int64_t)(p < top ? (p > -top ? p : -top) : top);
    const int64_t step = p < 100.0f ? 5 : p < 1000.0f ? 10 : 50;
    const int64_t rounded = (whole + step - 1) / step * step;
    return rounded < INT32_MIN ? INT32_MIN : (int32_t)(rounded > COINS_MAX ? COINS_MAX : rounded);
}

// A ratio of 1 gives a factor of 1; a ratio of 2 gives 0.45 * 4 + 0.55 = 2.35.
float thing_raw_price(int kind, float size_ratio, float value) {
    float f = 15.0f, g = 30.0f;
    const int category = item_category_of_kind(kind);
    if (category == CATEGORY_ANIMALS) {
        f = 120.0f;
        g = 140.0f;
    } else if (category == CATEGORY_BUILDINGS) {
        f = 700.0f;
        g = 160.0f;
    }
    return (0.45f * size_ratio * size_ratio + 0.55f) * (value * g + f);
}

int32_t item_price(const CollectionItem *item) {
    if (item->kind >= 200) {
        const uint32_t type = ((uint32_t)item->kind - 200u) % 21u;
        const float p = (0.9f + 0.05f * (float)(item->variant % 5)) * (float)VEHICLE_PRICES[type];
        return price_round(p);
    }
    const int kind = item->kind;
    // Stays 1, an average size, when kind_size_ratio returns false.
    float d = 1.0f;
    kind_size_ratio(kind, item->variant, &d);
    const float value = kind < MODEL_KIND_COUNT ? KIND_PROPERTIES[kind].value : 0.0f;
    return price_round(thing_raw_price(kind, d, value));
}

int32_t item_sell_price(const CollectionItem *item, const StoreSite *store) {
    const float dx = item->x - store->x, dz = item->z - store->z;
    const float dist = sqrtf(dx * dx + dz * dz);
    float k = (fminf(dist / 1000.0f * 0.3f, 3.0f) + 1.0f) * 0.6f;
    if (item->zone != store->zone) k *= 1.5f;
    const int32_t m = coins_clamp((int64_t)(k * (float)item_price(item)));
    // Integer division cuts down: 66 becomes 65.
    return m / 5 * 5;
}
