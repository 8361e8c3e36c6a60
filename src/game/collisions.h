// What the drive step does when the car meets something: the smoke and
// self-repair of a damaged car, high overpass rails, surface steps too high
// to climb, deep water, scenery and bridge pillars, traffic cars and their
// trailers; and the wreck with its recovery on the nearest road.
#pragma once
#include <cstdint>

#include "world/chunk.h"
#include "world/traffic_car.h"

constexpr float WRECK_TIME = 4.0f;
constexpr float SMOKE_HEALTH = 50.0f;
constexpr float REPAIR_DELAY = 6.0f;
constexpr float DEEP_WATER = 0.4f;
constexpr float SPLASH_TIME = 2.5f;
constexpr float WATER_LEVEL = 0.0f;   // the height of every lake and sea surface
constexpr float STEP_HEIGHT = 0.9f;
// The longest piece of a frame's travel that the step height is measured
// over: about a frame's travel at 144 fps and full speed.
constexpr float STEP_PROBE = 0.25f;
constexpr float RAIL_OFFSET = 5.0f;
constexpr float RESTITUTION = 1.45f;
constexpr float OBJECT_MARGIN = 1.2f;   // added to an object's radius or footprint
constexpr float TRAFFIC_MARGIN = 1.05f;

// The hit timer, the smoke of a damaged car and the repair.
void car_damage_bookkeeping(float dt);
// The frame's wrecked case: the wreck stands 4 s, then goes back on a road.
void car_wreck_step(float dt);
// Full health, rebuilt vehicle, on the nearest road facing the nearer way.
void car_recover_on_road();

// The overpass rail after the move, from the position before it.
void overpass_rail_step(float old_x, float old_z);
// The rail once the deck is known: centre z of the road and deck height;
// old_z is the z before the move, measured against the same centre line.
void overpass_rail_apply(float z_road, float deck, float old_z);
// A rise above 0.9 (over a piece of the frame's travel) or the ramp
// underside puts the car back; returns the ground to use and scales the
// forward speed *v.
float step_block_apply(float ground, float old_x, float old_z, float *v);
// Water time and the splash recovery at water depth w; true when the
// recovery ran and the drive step ends.
bool water_step(float w, float v, float dt);

// One object of the nine chunks around the car.
void scenery_object_collide(WorldObject *obj);
void scenery_collide();
// One traffic slot; the body first, then the trailer.
void traffic_car_collide(TrafficCar *car);
void traffic_collide();
