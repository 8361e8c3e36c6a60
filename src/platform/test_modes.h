// Test modes: a prepared situation, a fixed number of frames, a screenshot.
#pragma once

// Applies the test variables once before the main loop (only with VK_SHOT).
void test_modes_start();
