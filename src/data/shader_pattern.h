// Fragment shader of the pattern program.
#pragma once

extern const char *const PATTERN_FRAGMENT_SHADER;
