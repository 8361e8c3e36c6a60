// Quitting with the position, score, coins and car look saved.
#pragma once

void quit_with_save();
