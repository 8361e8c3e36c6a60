/*
 * Answers terrain lookups from two tables of grid cells, so the biome, height and colour sampling
 * runs just when a slot does not hold the wanted cell. A lookup allocates the tables on demand,
 * compares the indices stored in the slot, refills it on a mismatch and returns a pointer into it.
 * Smooth heights blend four corners of the fine row.
 */
#include "world/terrain_cache.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "world/ground_colour.h"
#include "world/terrain.h"

const float TERRAIN_CELL_SIZES[2] = {8.0f, 24.0f};

TerrainCell *g_terrain_cache[2] = {nullptr, nullptr};

bool terrain_caches_alloc() {
    for (int row = 0; row < 2; row++) {
        if (!g_terrain_cache[row])
            g_terrain_cache[row] = (TerrainCell *)calloc(TERRAIN_CACHE_CELLS, sizeof(TerrainCell));
        if (!g_terrain_cache[row]) return false;
    }
    return true;
}

void terrain_caches_clear() {
    for (int row = 0; row < 2; row++) {
        TerrainCell *cells = g_terrain_cache[row];
        if (!cells) continue;
        for (int k = 0; k < TERRAIN_CACHE_CELLS; k++) cells[k].valid = 0;
    }
}

// Filled when the caches could not be allocated, so a lookup still answers.
static TerrainCell s_uncached_cell;

static void terrain_cell_fill(TerrainCell *cell, int row, int32_t cx, int32_t cz) {
    float size = TERRAIN_CELL_SIZES[row];
    float x = (float)cx * size, z = (float)cz * size;
    BiomeSample s;
    biome_sample(&s, x, z);
    cell->cx = cx;
    cell->cz = cz;
    cell->height = terrain_eval(&s, x, z);
    cell->colour = ground_colour(&s, cx, cz, size);
    cell->valid = 1;
}

const TerrainCell *terrain_cell_get(int row, int32_t cx, int32_t cz) {
    TerrainCell *cells = g_terrain_cache[row];
    if (!cells) {
        if (!terrain_caches_alloc()) {
            // One cell serves both rows here, so the next uncached lookup overwrites what this
            // pointer shows.
            terrain_cell_fill(&s_uncached_cell, row, cx, cz);
            return &s_uncached_cell;
        }
        cells = g_terrain_cache[row];
    }
    // Negative indices map through the low seven bits of their bit pattern.
    uint32_t slot = (((uint32_t)cz & 127u) << 7) | ((uint32_t)cx & 127u);
    TerrainCell *cell = &cells[slot];
    // Cells 128 apart share a slot: cx 130 and cx 2 both map to column 2, so the full indices must
    // match.
    if (cell->valid && cell->cx == cx && cell->cz == cz) return cell;
    terrain_cell_fill(cell, row, cx, cz);
    return cell;
}

static float height_at_least_0(int32_t cx, int32_t cz) {
    float h = terrain_cell_get(0, cx, cz)->height;
    return h > 0.0f ? h : 0.0f;
}

float terrain_height_cached(float x, float z) {
    float u = x / 8.0f, v = z / 8.0f;
    // Rounding down keeps the fractions in 0..1 for negative positions: x = −4 gives u = −0.5, i =
    // −1 and fu = 0.5.
    float fi = floorf(u), fk = floorf(v);
    int32_t i = (int32_t)fi, k = (int32_t)fk;
    float fu = u - fi, fv = v - fk;
    float h00 = height_at_least_0(i, k);
    float h10 = height_at_least_0(i + 1, k);
    float h01 = height_at_least_0(i, k + 1);
    float h11 = height_at_least_0(i + 1, k + 1);
    // The quad is split along its diagonal from (i, k) to (i + 1, k + 1).
    if (fv >= fu) return h00 + (h11 - h01) * fu + (h01 - h00) * fv;
    // On the diagonal both formulas reduce to h00 + (h11 − h00) × fu, so the two triangles meet
    // without a step.
    return h00 + (h10 - h00) * fu + (h11 - h10) * fv;
}
