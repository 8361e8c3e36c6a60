// TEMPORARY: what the traffic calls and reads of neighbours that are being
// built on other branches (particles,
// debris and blasts, the store stock and the store page state, the spawn
// clock of the world step). Weak placeholders are in seams_weak_traffic.cpp;
// once the owners' headers land, this file gives way to them.
#pragma once
#include <cstdint>

#include "models/model.h"
#include "persist/collection.h"
#include "world/store_site.h"
#include "world/store_sites.h"
#include "world/surface.h"

// Particles and debris.
enum ParticleKind : uint8_t {
    PARTICLE_FIRE = 0,
    PARTICLE_SMOKE = 1,
    PARTICLE_SPARK = 2,
    PARTICLE_DUST = 3,
    PARTICLE_SPLASH = 4,
    PARTICLE_SPARKLE = 5,
    PARTICLE_TRAIL = 6,
    PARTICLE_EXHAUST = 7,
    PARTICLE_PUFF = 8,
    PARTICLE_BEAM = 9,
};
void particle_emit(int kind, const float pos[3], const float vel[3], float life, float size);
void explosion_particles_spawn(float x, float y, float z, float power);
void part_shatter(const ModelPart *part, const float R[9], int mode, const float origin[3], float scale,
                  const float base_vel[3], const float impact[3], float force);

// Blasts and the screen flash.
void explosion_schedule(float x, float y, float z, float power, float delay);
extern float g_hit_flash;

// The world step's countdown to the next spawn attempt.
extern float g_tick_timer;

// The store stock and the store page.
void store_stock_build();
extern CollectionItem g_store_stock[200];
extern int32_t g_store_stock_count;
extern int32_t g_store_page;
extern int32_t g_store_cursor[4];
extern const CollectionItem *g_preview_item;
