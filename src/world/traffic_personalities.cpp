#include "world/traffic_personalities.h"

const TrafficPersonalityRow TRAFFIC_PERSONALITIES[6] = {
    {1.0f, 22.0f, 2.2f},    // steady
    {1.2f, 12.0f, 3.4f},    // hurried
    {0.82f, 32.0f, 1.5f},   // cautious
    {0.95f, 20.0f, 2.0f},   // wandering
    {1.25f, 10.0f, 4.0f},   // racer
    {1.0f, 26.0f, 1.0f},    // heavy
};
