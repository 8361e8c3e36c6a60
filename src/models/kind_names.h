// Display names of the model kinds, indexed by ModelKind.
#pragma once
#include "models/model.h"

// nullptr for the kinds that have no name (saucer, parked car, treasure
// chest, bridge, prize, bird and store).
extern const char *const KIND_NAMES[MODEL_KIND_COUNT];
