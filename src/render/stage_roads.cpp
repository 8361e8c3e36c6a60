// Roads and town streets in the scene: the road lines within reach of the
// eye, and the streets of the towns whose box comes within reach.
#include <cmath>

#include "render/frame.h"
#include "render/road_draw.h"
#include "render/scene_stages.h"
#include "render/stage_ground.h"
#include "world/biome.h"
#include "world/road_lines.h"
#include "world/world_params.h"

// Collects the roads and streets near the eye into a fixed list, then draws them one by one with
// the clip range passed through g_road_clip. Once the list is full, further entries are dropped;
// roads are added before streets, so streets are the first to go.
static bool road_ref_add(RoadRef *out, int *n, int max, int32_t type, int32_t index, float lo, float hi) {
    if (*n >= max) return false;
    out[*n].type = type;
    out[*n].index = index;
    out[*n].clip[0] = lo;
    out[*n].clip[1] = hi;
    (*n)++;
    return true;
}

int scene_roads_collect(RoadRef *out, int max, float ex, float ez) {
    int n = 0;
    // A fog distance of 300 still gives a reach of 520, while 600 gives 680.
    float reach = fmaxf(g_fog_far + 80.0f, 520.0f);
    // A road can stray from its evenly spaced line, so the index range is widened by 300 units and
    // the road's real position beside the eye decides.
    int32_t first = (int32_t)floorf((ex - reach - 300.0f) / ROAD_NS_SPACING + 0.5f);
    int32_t last = (int32_t)floorf((ex + reach + 300.0f) / ROAD_NS_SPACING + 0.5f);
    for (int32_t m = first; m <= last; m++)
        if (fabsf(road_ns_x(m, ez) - ex) < reach) road_ref_add(out, &n, max, ROAD_NS, m, -ROAD_CLIP_OPEN, ROAD_CLIP_OPEN);
    first = (int32_t)floorf((ez - reach - 300.0f) / ROAD_EW_SPACING + 0.5f);
    last = (int32_t)floorf((ez + reach + 300.0f) / ROAD_EW_SPACING + 0.5f);
    for (int32_t m = first; m <= last; m++)
        if (fabsf(road_ew_z(m, ex) - ez) < reach) road_ref_add(out, &n, max, ROAD_EW, m, -ROAD_CLIP_OPEN, ROAD_CLIP_OPEN);

    float a = world_area_size();
    float rt = fminf(reach, 700.0f);
    // The lattice point nearest the eye and its eight neighbours are the only towns considered.
    int32_t pc = (int32_t)floorf(ex / a + 0.5f), qc = (int32_t)floorf(ez / a + 0.5f);
    for (int32_t p = pc - 1; p <= pc + 1; p++) {
        for (int32_t q = qc - 1; q <= qc + 1; q++) {
            if (lattice_biome(p, q) != BIOME_CITY) continue;
            float bx0 = ((float)p - TOWN_EXTENT) * a, bx1 = ((float)p + TOWN_EXTENT) * a;
            float bz0 = ((float)q - TOWN_EXTENT) * a, bz1 = ((float)q + TOWN_EXTENT) * a;
            // The overlap of the town box and the square around the eye only chooses which street
            // lines are near; the clip stored with each street is the full town box.
            float x0 = fmaxf(bx0, ex - rt), x1 = fminf(bx1, ex + rt);
            float z0 = fmaxf(bz0, ez - rt), z1 = fminf(bz1, ez + rt);
            if (x0 > x1 || z0 > z1) continue;
            // Street lines on road lines are the roads themselves.
            for (int32_t i = (int32_t)ceilf(x0 / STREET_NS_SPACING); (float)i * STREET_NS_SPACING <= x1; i++)
                if (i % STREET_NS_PER_ROAD != 0) road_ref_add(out, &n, max, STREET_NS, i, bz0, bz1);
            // Rounding up starts at the first line on or inside the near edge.
            for (int32_t j = (int32_t)ceilf(z0 / STREET_EW_SPACING); (float)j * STREET_EW_SPACING <= z1; j++)
                if (j % STREET_EW_PER_ROAD != 0) road_ref_add(out, &n, max, STREET_EW, j, bx0, bx1);
        }
    }
    return n;
}

void scene_stage_roads() {
    RoadRef refs[ROAD_REFS_MAX];
    int n = scene_roads_collect(refs, ROAD_REFS_MAX, g_cam_pos[0], g_cam_pos[2]);
    for (int k = 0; k < n; k++) {
        g_road_clip[0] = refs[k].clip[0];
        g_road_clip[1] = refs[k].clip[1];
        road_draw(refs[k].type, refs[k].index);
    }
    // Back to the open range, or the last street's clip would still cut whatever road is drawn
    // next.
    g_road_clip[0] = -ROAD_CLIP_OPEN;
    g_road_clip[1] = ROAD_CLIP_OPEN;
}
