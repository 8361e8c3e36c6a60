// The ground a model covers: the horizontal box around all of its parts,
// in model space (x right, z forward), for shapes that a circle fits badly.
#pragma once

#include "models/model.h"

struct Footprint {
    float min_x, max_x;
    float min_z, max_z;
};

// An empty model gives the box of its origin.
Footprint model_footprint(const Model *m);
