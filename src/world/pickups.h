// Objects that move in place (prizes spin and bob, saucers turn and float,
// animals sway), the pickups of scattered chests and prizes, and the record
// of every object that is gone for good.
#pragma once

#include "world/chunks.h"

// The rotation R (row-major) and position P of the object's model this frame.
void object_pose(const WorldObject *obj, float R[9], float P[3]);
// Marks the object absent and remembers its id, so its chunk leaves it out
// when it is built again.
void gone_id_record(WorldObject *obj);
// A scattered treasure chest: 250 coins.
void pickup_coins(WorldObject *obj);
// A prize: 500 coins and its found bit.
void pickup_prize(WorldObject *obj);
