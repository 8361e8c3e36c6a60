// The treasure chest's model copy and the marker floating above it.
#pragma once
#include <cstdint>

#include "models/model.h"

constexpr int CHEST_MARKER_CAP = 6;
constexpr int CHEST_MARKER_PARTS = 4;

extern Model g_chest_model;                              // first treasure-chest variant
extern ModelPart g_chest_marker_parts[CHEST_MARKER_CAP];
extern uint8_t g_chest_marker_lit;                       // the marker is drawn only while set

// Copies the first treasure-chest variant; while the kind has no variant the
// copy stays empty (no parts).
void chest_model_copy();
// Builds the four glowing marker parts and sets g_chest_marker_lit.
void chest_marker_build();
