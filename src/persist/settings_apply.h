// Turns the settings store into game state.
#pragma once

void settings_apply();
