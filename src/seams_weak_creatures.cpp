// TEMPORARY: weak placeholders for functions another branch builds, so this
// branch links on its own. The real definitions override them.
#include "models/facade.h"

#define WEAK __attribute__((weak))

WEAK float g_strut_yaw = 0.0f;
WEAK float g_strut_origin[3] = {0.0f, 0.0f, 0.0f};
WEAK void model_add_strut(uint32_t, float, float, float, float, float) {}
