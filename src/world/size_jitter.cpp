/*
 * Turns an object's id into repeatable width and height factors, with no stored state: the same id
 * and kind always give the same stretch.
 */
#include "world/size_jitter.h"

#include "models/model.h"

bool kind_is_plant(int kind) {
    switch (kind) {
    case KIND_PINE_TREE:
    case KIND_TREE:
    case KIND_PALM_TREE:
    case KIND_CACTUS:
    case KIND_BIRCH_TREE:
    case KIND_AUTUMN_TREE:
    case KIND_YUCCA:
    case KIND_JOSHUA_TREE:
    case KIND_ACACIA_TREE:
        return true;
    default:
        return false;
    }
}

void object_size_jitter(const WorldObject *obj, float *w, float *h) {
    // The product wraps at 32 bits and its two low bytes serve as fractions from 0 to 1: id 1
    // gives 177/255 and 121/255, so a plant is 1.003 wide and 1.112 high.
    uint32_t m = obj->id * 2654435761u;
    float b0 = (float)(m & 255u) / 255.0f;
    float b1 = (float)((m >> 8) & 255u) / 255.0f;
    int k = obj->kind;
    if (kind_is_plant(k)) {
        *w = 0.88f + 0.26f * b1;
        *h = 0.8f + 0.45f * b0;
    } else if (k == KIND_ROCK || k == KIND_BOULDER || k == KIND_HOUSE || k == KIND_BARN) {
        *w = 0.88f + 0.26f * b1;
        *h = 0.9f + 0.2f * b0;
    } else if (k == KIND_BUILDING) {
        *w = 0.88f + 0.26f * b1;
        *h = 0.85f + 0.5f * b0;
    } else if (k >= KIND_COW && k <= KIND_ELEPHANT) {
        *w = 0.9f + 0.2f * b0;
        *h = 0.92f + 0.16f * b1;
    } else {
        *w = 1.0f;
        *h = 1.0f;
    }
}
