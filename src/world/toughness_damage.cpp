// Damage multiplier of the player's car by its Toughness row: Fragile,
// Normal, Tough, Tank, Unbreakable.
#include "world/explosions.h"

const float TOUGHNESS_DAMAGE[5] = {1.6f, 1.0f, 0.6f, 0.3f, 0.0f};
