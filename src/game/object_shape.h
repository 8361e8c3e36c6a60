// The shape the car meets an object by: a circle around it, or, for the
// long thin kinds that stand by a road, the box their parts cover.
#pragma once

#include "models/model.h"

// Where the car touches an object: the outward direction n and the point
// the car is put back to when the object holds it.
struct Contact {
    float nx, nz;
    float rest_x, rest_z;
};

// The point within `reach` of the centre p.
bool circle_contact(const float p[3], float reach, const float point[3], Contact *c);
// The point within `margin` of the model's footprint box, scaled, turned by
// the row-major rotation rot and placed at p. A point inside the box leaves
// by the nearest side.
bool footprint_contact(const Model *model, const float rot[9], const float p[3], float scale, float margin,
                       const float point[3], Contact *c);
