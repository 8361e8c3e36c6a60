// Part writers and model registration.
#include "models/model.h"
#include "render/mesh.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Models are assembled one at a time in a shared pool of parts. The pool and the variant tables
// are allocated first; then model_begin points the writers at the first unused part, the writers
// append, and model_finish records the model and claims its parts by advancing g_parts_used. Until
// that last step the parts are provisional, so a model that is never registered is overwritten by
// the next one. When space runs out, writers hand back a common spill part instead of null, so
// callers can go on setting fields.
ModelPart *g_part_out = nullptr;
int32_t g_part_count = 0;
int32_t g_part_cap = 0;
ModelPart g_part_spill;
ModelPart *g_part_pool = nullptr;
int32_t g_parts_used = 0;
int32_t g_model_panel_count = 0;
ModelPanel g_model_panels[2];
Model *g_model_variants[MODEL_KIND_COUNT];
uint16_t g_model_variant_count[MODEL_KIND_COUNT];

// Used both to size each kind's table and to stop model_finish at its end, so the two cannot
// disagree.
int model_variant_limit(int kind) {
    if (kind == PRIZE) return 256;
    if (kind == KIND_BUILDING) return 64;
    return MODEL_VARIANTS_MAX;
}

void part_pool_alloc() {
    if (!g_part_pool) g_part_pool = (ModelPart *)calloc(PART_POOL_SIZE, sizeof(ModelPart));
}

// A table whose allocation fails stays null; model_finish then ignores that kind, and a later call
// here tries again.
void model_variants_alloc() {
    for (int k = 0; k < MODEL_KIND_COUNT; k++)
        if (!g_model_variants[k])
            g_model_variants[k] = (Model *)calloc((size_t)model_variant_limit(k), sizeof(Model));
}

void model_begin() {
    g_part_count = 0;
    g_model_panel_count = 0;
    if (!g_part_pool) {
        // No pool (its allocation failed): every part goes to the spill part.
        g_part_out = nullptr;
        g_part_cap = 0;
        return;
    }
    g_part_out = g_part_pool + g_parts_used;
    int room = PART_POOL_SIZE - g_parts_used;
    // The cap is the smaller of the per-model limit and what is left in the pool, so a nearly full
    // pool shortens the model.
    g_part_cap = room < MAX_PARTS_PER_MODEL ? room : MAX_PARTS_PER_MODEL;
}

// Fills a row-major matrix that applies roll about z, then pitch about x, then yaw about y. A roll
// of 1.5708 alone makes r[1] about 1 and r[3] about -1, so a part's y size comes to lie along x.
void part_rotation(float r[9], float yaw, float pitch, float roll) {
    float ca = cosf(yaw), sa = sinf(yaw);
    float cb = cosf(pitch), sb = sinf(pitch);
    float cc = cosf(roll), sc = sinf(roll);
    r[0] = ca * cc + sa * sb * sc;
    r[1] = ca * sc - sa * sb * cc;
    r[2] = sa * cb;
    r[3] = -cb * sc;
    r[4] = cb * cc;
    r[5] = sb;
    r[6] = ca * sb * sc - sa * cc;
    r[7] = -ca * sb * cc - sa * sc;
    r[8] = ca * cb;
}

static ModelPart *part_next() {
    if (g_part_count >= g_part_cap) return &g_part_spill;
    return &g_part_out[g_part_count++];
}

ModelPart *part_add(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                    float px, float py, float pz) {
    ModelPart *p = part_next();
    if (p == &g_part_spill) return p;
    p->mesh = mesh;
    static const float ID[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Every field is assigned, since the slot may hold leftovers from a model that was not
    // registered.
    memcpy(p->rot, ID, sizeof ID);
    p->size[0] = sx; p->size[1] = sy; p->size[2] = sz;
    p->pos[0] = px; p->pos[1] = py; p->pos[2] = pz;
    p->colour = colour;
    p->colour2 = colour;
    p->flags = 0;
    p->paint_slot = 0;
    return p;
}

ModelPart *part_add_rotated(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                            float px, float py, float pz, float yaw, float pitch, float roll) {
    ModelPart *p = part_add(mesh, colour, sx, sy, sz, px, py, pz);
    if (p == &g_part_spill) return p;
    part_rotation(p->rot, yaw, pitch, roll);
    return p;
}

ModelPart *part_add_detail(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                           float px, float py, float pz) {
    ModelPart *p = part_add(mesh, colour, sx, sy, sz, px, py, pz);
    p->flags |= PART_DETAIL;
    return p;
}

// The quarter roll turns the prism's 0.18 thickness along x as the axle. Centring at height r
// rests the wheel on y = 0: r = 0.35 gives a wheel 0.70 across.
void part_add_wheels(float a, float b, float r) {
    const float xs[4] = {-a, -a, a, a};
    const float zs[4] = {-b, b, -b, b};
    for (int i = 0; i < 4; i++) {
        if (g_part_count >= g_part_cap) return;
        ModelPart *p = part_add_rotated(g_mesh_prism12, 0x1E1E22, 2.0f * r, 0.18f, 2.0f * r,
                                        xs[i], r, zs[i], 0.0f, 0.0f, 1.5708f);
        (void)p;
    }
}

void model_panel_add(float cx, float cy, float cz, float hw, float hh, float yaw) {
    if (g_model_panel_count >= 2) return;
    ModelPanel &m = g_model_panels[g_model_panel_count++];
    m.centre[0] = cx; m.centre[1] = cy; m.centre[2] = cz;
    m.half_width = hw; m.half_height = hh; m.yaw = yaw;
}

// The variant number is simply the order of registration within a kind. An early return leaves
// g_parts_used alone, so those parts are reused.
void model_finish(int kind) {
    if (kind < 0 || kind >= MODEL_KIND_COUNT || !g_model_variants[kind]) return;
    if ((int)g_model_variant_count[kind] >= model_variant_limit(kind)) return;
    Model *m = &g_model_variants[kind][g_model_variant_count[kind]++];
    m->parts = g_part_out;
    m->part_count = (uint8_t)g_part_count;
    m->panel_count = (uint8_t)g_model_panel_count;
    // Both panels are copied whatever the count, so readers must go by panel_count; the rest may
    // be left from an earlier model.
    m->panels[0] = g_model_panels[0];
    m->panels[1] = g_model_panels[1];
    g_model_panel_count = 0;
    m->radius = 0.0f;
    m->height = 0.0f;
    // A roof_top of -1 means that no part was broad enough to be a roof.
    m->roof_top = -1.0f;
    m->roof_half[0] = m->roof_half[1] = 0.0f;
    m->roof_centre[0] = m->roof_centre[1] = 0.0f;
    int n = g_part_count;
    if (n > 0) {
        for (int i = 0; i < n; i++) {
            const ModelPart &p = g_part_out[i];
            float sx = p.size[0], sy = p.size[1], sz = p.size[2];
            const float *r = p.rot;
            float ex, ez, top;
            // Prizes get extents from the rotated box. Other kinds ignore rotation and use the
            // larger horizontal side both ways, so a deck 32 by 15 adds 16 to x and to z.
            if (kind == PRIZE) {
                ex = fabsf(p.pos[0]) + (fabsf(r[0]) * sx + fabsf(r[1]) * sy + fabsf(r[2]) * sz) / 2.0f;
                ez = fabsf(p.pos[2]) + (fabsf(r[6]) * sx + fabsf(r[7]) * sy + fabsf(r[8]) * sz) / 2.0f;
                top = p.pos[1] + (fabsf(r[3]) * sx + fabsf(r[4]) * sy + fabsf(r[5]) * sz) / 2.0f;
            } else {
                float w = sx > sz ? sx : sz;
                ex = fabsf(p.pos[0]) + w / 2.0f;
                ez = fabsf(p.pos[2]) + w / 2.0f;
                top = p.pos[1] + (sy > w ? sy : w) / 2.0f;
            }
            float reach = 0.85f * sqrtf(ex * ex + ez * ez);
            if (reach > m->radius) m->radius = reach;
            if (top > m->height) m->height = top;
        }
        for (int i = 0; i < n; i++) {
            const ModelPart &p = g_part_out[i];
            const float *r = p.rot;
            float hx = (fabsf(r[0]) * p.size[0] + fabsf(r[2]) * p.size[2]) / 2.0f;
            float hz = (fabsf(r[6]) * p.size[0] + fabsf(r[8]) * p.size[2]) / 2.0f;
            float top = p.pos[1] + p.size[1] / 2.0f;
            // A roof must span at least 5 units both ways; at equal heights the earlier part
            // stays.
            if (hx >= 2.5f && hz >= 2.5f && top > m->roof_top) {
                m->roof_top = top;
                m->roof_half[0] = hx; m->roof_half[1] = hz;
                m->roof_centre[0] = p.pos[0]; m->roof_centre[1] = p.pos[2];
            }
        }
        // The bulkiest part not marked PART_NOT_MAIN is swapped into slot 0. Pointers returned by
        // the writers may therefore refer to a different part after this.
        int best = 0;
        float best_volume = 0.0f;
        for (int i = 0; i < n; i++) {
            const ModelPart &p = g_part_out[i];
            if (p.flags & PART_NOT_MAIN) continue;
            float v = p.size[0] * p.size[1] * p.size[2];
            if (v > best_volume) { best_volume = v; best = i; }
        }
        if (best != 0) {
            ModelPart t = g_part_out[0];
            g_part_out[0] = g_part_out[best];
            g_part_out[best] = t;
        }
    }
    g_parts_used += n;
}
