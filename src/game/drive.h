// Driving the car over the world's surface for one frame: pedals, steering,
// cruise control, the engine's power curves, brakes and reversing, rolling
// drag, the handbrake slide, side grip, heading, slopes, water, jumps,
// landings and the tilt on uneven ground.
#pragma once
#include <cstdint>

constexpr float GRAVITY = 15.0f;

struct DriveInput {
    float gas;          // 0 or 1
    float brake;        // 0 or 1
    float steer;        // -1 left, 0, +1 right
    uint8_t handbrake;
};

// The pedals and the steering of this driving-page frame. Counts one frame
// of VK_GAS's automatic gas.
void drive_input_read(DriveInput *in);

// Force factor of a power curve (TUNING_POWER_CURVE row) at speed ratio r.
float power_curve_factor(int curve, float r);

// The ground rules on the forward speed v, in the drive step's order.
float drive_engine(float v, float gas, uint8_t on_road, float dt);
float drive_brake(float v, float brake, float dt);   // counts g_car_reverse_time
float drive_drag(float v, float gas, float brake, uint8_t on_road, float dt);
float drive_handbrake(float v, uint8_t handbrake, float dt);
// Moves g_car_steer toward the input and sets g_car_steer_angle for speed v.
void drive_steering(float steer_input, float v, float dt);
// Moves g_car_yaw_rate toward its target and turns the heading (on the ground).
void drive_heading(float v, float gas, float brake, uint8_t handbrake, float dt);
// Height after the move: the airborne arc and the landing, or following the
// ground with the take-off test. ground and behind are surface heights at the
// car and 1.5 behind it.
void drive_vertical(float ground, float behind, float v, float dt);

// The whole drive step. Returns false when the splash recovery ended it early
// (no chest step and no rotation rebuild in that frame).
bool drive_step(float dt, const DriveInput *in);
