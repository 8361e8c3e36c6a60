// The model library: every instanced model, built once in a fixed random order.
#pragma once

void model_library_build();

// Steps of the sequence whose builders live beside their kinds' other code.
void saucer_models_build();          // kind 31
void parked_car_models_build();      // kind 32
void boat_models_build();            // kind 33
void farm_animal_models_build();     // kinds 45..51
void animal_models_build();          // kinds 52..61 and 65
void prize_models_build();           // kind 63
void bird_models_build();            // kind 64
void store_models_build();           // kind 66
void parking_garage_models_build();  // kind 44
void treasure_chest_model_build();   // kind 37
void ramp_models_build();            // kind 38
void bridge_models_build();          // kind 39
