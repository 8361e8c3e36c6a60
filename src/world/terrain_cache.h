// The terrain caches.
#pragma once

// Allocates the two zeroed 128 × 128 terrain caches once (start-up).
void terrain_caches_alloc();
