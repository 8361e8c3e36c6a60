// State of the world-object stage that other stages and tests read.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "world/chunks.h"

constexpr int SIGNAL_PARTS_MAX = 16;
constexpr float PHOTO_RANGE = 260.0f;
constexpr float PHOTO_DEPTH_SCALE = 1.0009766f;   // 1 + 1/1024

extern const uint32_t NIGHT_WINDOW_COLOURS[4];
// The level-of-detail distance scale of the frame.
extern float g_lod_scale;
// The recoloured copy of one traffic-light model.
extern ModelPart g_signal_parts[SIGNAL_PARTS_MAX];

// The animated pose of a world object this frame (rotation row-major, and
// position): spin and bob of prizes and saucers, sway of animals.
void object_pose(const WorldObject *obj, float R[9], float P[3]);

// Lamp colour of a traffic light of the given variant at signal phase
// `phase` of its crossing: green, amber or red.
uint32_t signal_lamp_colour(float phase, int variant);
// Recolours a traffic-light model into g_signal_parts for the lit colour;
// returns the number of parts copied (at most 16).
int signal_parts_build(const ModelPart *parts, int count, uint32_t lit);
// Appends the photo panels of a model drawn with rotation M (columns already
// stretched) at P and scale s; id picks the photos.
void photo_panels_add(const Model *model, const float M[9], const float P[3], float s, uint32_t id);
