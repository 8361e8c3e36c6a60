// Every cache of the world keyed by coordinates alone: the two terrain rows
// and the crossing cache. Their answers depend on the seed and the world
// rows, so the world restart empties them all.
#pragma once

void world_caches_clear();
