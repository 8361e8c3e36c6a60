// The debris and particle rings.
#pragma once

// Allocate the zeroed debris ring (300) and particle ring (900) once.
void debris_pool_alloc();
void particle_pool_alloc();
