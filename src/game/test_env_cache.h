// Environment values the test modes read once, kept by slot; -1 until read.
#pragma once
#include <cstdint>

enum TestEnvSlot : int {
    TEST_ENV_GAS = 0,           // the frames of VK_GAS left
    TEST_ENV_HAND = 1,          // 1 when VK_HAND is set
    TEST_ENV_FIRE = 2,          // 1 when VK_FIRE is set
    TEST_ENV_ROCKET_SIDE = 3,   // the rocket launch side: starts at 1, negated before every launch
    TEST_ENV_SLOTS = 4,
};

extern int32_t g_test_env_cache[TEST_ENV_SLOTS];
