// The model library: every instanced model, built once at start-up in one
// unbroken random sequence from a fixed state.
#include "models/library.h"

#include "models/library_steps.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/scenery_builders.h"
#include "models/vehicle.h"

void (*const LIBRARY_STEPS[LIBRARY_STEP_COUNT])() = {
    pine_tree_models_build,            // 1  Pine Tree
    birch_tree_models_build,           // 2  Birch Tree
    tree_models_build,                 // 3  Tree
    autumn_tree_models_build,          // 4  Autumn Tree
    palm_tree_models_build,            // 5  Palm Tree
    cactus_models_build,               // 6  Cactus
    yucca_models_build,                // 7  Yucca
    joshua_tree_models_build,          // 8  Joshua Tree
    rock_models_build,                 // 9  Rock
    boulder_models_build,              // 10 Boulder
    mesa_models_build,                 // 11 Mesa
    building_models_build,             // 12 Building
    house_models_build,                // 13 House
    hay_bale_models_build,             // 14 Hay Bale
    fence_models_build,                // 15 Fence
    road_sign_models_build,            // 16 Road Sign
    pole_lamp_billboard_models_build,  // 17 Power Pole, Street Lamp, Billboard
    gas_pump_fuel_tank_models_build,   // 18 Gas Pump, Fuel Tank
    beach_models_build,                // 19 Beach Umbrella, Lifeguard Tower, Beach Shack
    forest_oil_models_build,           // 20 Cabin, Log Pile, Oil Derrick
    street_furniture_models_build,     // 21 Mailbox, Fire Hydrant, Traffic Cone, Barrel
    ranger_tower_models_build,         // 22 Ranger Tower
    saucer_models_build,               // 23 saucers
    parked_car_models_build,           // 24 parked cars
    boat_models_build,                 // 25 Boat
    bus_stop_models_build,             // 26 Bus Stop
    farm_building_models_build,        // 27 Barn, Silo, Water Tower, Windmill
    farm_fence_models_build,           // 28 Farm Fence
    farm_animal_models_build,          // 29 Cow .. Rabbit
    animal_models_build,               // 30 Dog .. Elephant, Acacia Tree
    prize_models_build,                // 31 prizes
    bird_models_build,                 // 32 birds
    store_models_build,                // 33 stores
    town_square_models_build,          // 34 Traffic Light, Fountain, Planter, Dumpster
    parking_garage_models_build,       // 35 Parking Garage
    tumbleweed_models_build,           // 36 Tumbleweed
    treasure_chest_model_build,        // 37 treasure chest
    ramp_models_build,                 // 38 Ramp
    bridge_models_build,               // 39 bridges
};

void model_library_build() {
    part_pool_alloc();  // start-up has normally done this already
    model_variants_alloc();
    g_rng = RNG_LIBRARY_SEED;
    g_paint_family = 0;
    for (int i = 0; i < LIBRARY_STEP_COUNT; i++) LIBRARY_STEPS[i]();
}
