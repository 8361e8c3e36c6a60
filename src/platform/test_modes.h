// Test modes: a prepared situation, a fixed number of frames, a screenshot.
#pragma once

// Applies the test variables once before the main loop (only with VK_SHOT).
void test_modes_start();
// The census of the VK_COUNT test, logged at the screenshot.
void test_census_log();
