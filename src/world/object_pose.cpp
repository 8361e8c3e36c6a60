// The animated pose of a world object: spinning and bobbing prizes, turning
// and floating saucers, swaying animals.
#include <cmath>

#include "models/model.h"
#include "world/game_time.h"
#include "world/pickups.h"

// Depends only on the game time and the object, which it leaves unchanged, so calls at the same
// time agree. Low id bits shift the phase to keep neighbours out of step.
void object_pose(const WorldObject *obj, float R[9], float P[3]) {
    float t = g_game_time;
    float a = 0.0f, b = 0.0f;
    if (obj->kind == PRIZE) {
        a = 0.9f * t;
        // Bobs between 0.05 and 0.55 above the stored height.
        b = 0.3f + 0.25f * sinf(2.5f * t + (float)(obj->id & 15u));
    } else if (obj->kind == SAUCER) {
        a = 0.7f * t;
        b = 0.6f * sinf(1.3f * t + (float)(obj->id & 15u));
    } else if (obj->kind >= KIND_COW && obj->kind <= KIND_ELEPHANT) {
        // Sways up to 0.35 radians either side of the heading.
        a = 0.35f * sinf(0.13f * t + (float)(obj->id & 63u));
    }
    float th = obj->heading + a;
    float c = cosf(th), s = sinf(th);
    R[0] = c;
    R[1] = 0.0f;
    R[2] = s;
    R[3] = 0.0f;
    R[4] = 1.0f;
    R[5] = 0.0f;
    R[6] = -s;
    R[7] = 0.0f;
    R[8] = c;
    P[0] = obj->x;
    P[1] = obj->y + b;
    P[2] = obj->z;
}
