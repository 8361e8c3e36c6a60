// Builders of the scenery kinds of the model library: plants, rocks,
// buildings, farm buildings and the roadside, town, beach and forest props.
// Each `*_model_build(v)` opens, writes and finishes variant v of its kind;
// each `*_models_build()` is one step of the library sequence and builds all
// variants of its kinds in order.
#pragma once
#include "models/model.h"

#include <cmath>

constexpr float SCENERY_PI = 3.14159265f;

// d(a, l): the unit direction tilted l away from +y towards (cos a, 0, −sin a);
// a part rotated (yaw a, pitch 0, roll l) has its local +y along it.
inline void tilt_direction(float a, float l, float out[3]) {
    float sl = sinf(l);
    out[0] = cosf(a) * sl;
    out[1] = cosf(l);
    out[2] = -sinf(a) * sl;
}

// Four corner legs at (±e, y, ±e) in the order (−,−), (+,−), (−,+), (+,+),
// each leaning in towards the centre: pitch −lean on the −z side (a positive
// pitch tips a leg's top toward −z), roll +lean on the −x side (a positive
// roll tips it toward +x).
void model_add_leaning_legs(uint32_t colour, float sx, float sy, float sz, float e, float y,
                            float lean);

// Trees.
void pine_tree_model_build(int v);
void birch_tree_model_build(int v);
void leafy_tree_model_build(int kind, int v);  // KIND_TREE or KIND_AUTUMN_TREE
void palm_tree_model_build(int v);
void pine_tree_models_build();
void birch_tree_models_build();
void tree_models_build();
void autumn_tree_models_build();  // continues the Tree loop
void palm_tree_models_build();

// Desert plants.
void cactus_model_build(int v);
void yucca_model_build(int v);
void joshua_tree_model_build(int v);
void cactus_models_build();
void yucca_models_build();
void joshua_tree_models_build();

// Rocks and mesas.
void rock_model_build(int kind, int v);  // KIND_ROCK or KIND_BOULDER
void mesa_model_build(int v);
void rock_models_build();
void boulder_models_build();
void mesa_models_build();

// Buildings: towers 0..31, landmarks 32..47, low-rise blocks 48..63.
void building_tower_model_build(int v);
void building_landmark_model_build(int v);
void building_block_model_build(int v);
void building_models_build();

// Farm buildings.
void house_model_build(int v);
void hay_bale_model_build(int v);
void barn_model_build(int v);
void silo_model_build(int v);
void water_tower_model_build(int v);
void windmill_model_build(int v);
void farm_fence_model_build(int v);
void house_models_build();
void hay_bale_models_build();
void farm_building_models_build();  // Barn, Silo, Water Tower, Windmill
void farm_fence_models_build();

// Roadside and town props.
void fence_models_build();
void road_sign_models_build();
void pole_lamp_billboard_models_build();  // Power Pole, Street Lamp, Billboard
void gas_pump_fuel_tank_models_build();
void street_furniture_models_build();     // Mailbox, Fire Hydrant, Traffic Cone, Barrel
void bus_stop_models_build();
void town_square_models_build();          // Traffic Light, Fountain, Planter, Dumpster

// Beach, forest and oil-field props.
void beach_models_build();                // Beach Umbrella, Lifeguard Tower, Beach Shack
void forest_oil_models_build();           // Cabin, Log Pile, Oil Derrick
void ranger_tower_models_build();
void tumbleweed_models_build();
