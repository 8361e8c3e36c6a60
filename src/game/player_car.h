// The player's car: set-up, placing on a road and the saved spot.
#pragma once

void car_rebuild();
// The player drives a vehicle of the collection, not the garage car.
bool car_is_collected_vehicle();
void car_place_on_road(float x, float z, float heading);
void car_restore_saved();
// Row-major rotation of the car from its heading, pitch and roll.
void car_rot_from_angles(float out[9]);
