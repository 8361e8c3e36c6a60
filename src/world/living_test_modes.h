// The living world's test mode: a prepared scene for a scripted screenshot.
// The platform's test-mode start calls it when its variable is set.
#pragma once

// VK_BIRDS: three bird flocks at 14, 20 and 26 ahead of the car, turned by
// −0.4, 0 and +0.4 from its heading.
void test_mode_birds();
