/*
 * Sorts a kind into its stock category by number, then by range, then by list; a kind that matches
 * nothing lands in Assorted.
 */
#include "models/model.h"
#include "persist/collection_file.h"

int item_category_of_kind(int kind) {
    if (kind >= 200) return CATEGORY_CARS;
    // A range test: any kind numbered between these two counts as an animal.
    if (kind >= KIND_COW && kind <= KIND_ELEPHANT) return CATEGORY_ANIMALS;
    switch (kind) {
    case KIND_BUILDING:
    case KIND_HOUSE:
    case KIND_BARN:
    case KIND_SILO:
    case KIND_FUEL_TANK:
    case KIND_WATER_TOWER:
    case KIND_LIFEGUARD_TOWER:
    case KIND_BEACH_SHACK:
    case KIND_CABIN:
    case KIND_OIL_DERRICK:
    case KIND_RANGER_TOWER:
    case KIND_BUS_STOP:
    case KIND_WINDMILL:
    case KIND_PARKING_GARAGE: return CATEGORY_BUILDINGS;
    default: return CATEGORY_ASSORTED;
    }
}
