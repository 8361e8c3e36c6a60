// Chunk population, the biome's own step: farm fences, farmsteads and herds,
// mountain and forest wildlife, the roadside pet of towns and beaches, the
// desert and savanna wildlife, and the rare giant animal.
//
// Placement rule of this step: every object of it, structures and animals
// alike, goes through object_place_on_land, so it stands on dry ground
// inside this chunk and off bridge decks; a point that fails is dropped
// without a draw. Barns, silos, houses, hay bales and paddock fences take
// scale 1 like the field fences; every animal takes the scale its rule
// draws.
#include "world/population.h"

#include <cmath>
#include <cstdlib>

#include "models/model.h"
#include "world/biome.h"
#include "world/hash.h"
#include "world/object_add.h"
#include "world/place_rng.h"
#include "world/road_clear.h"
#include "world/road_lines.h"
#include "world/road_point.h"

float g_giant_chance = -1.0f;

// The order matters: giant_try_place takes indices 0 to 5 for set 0 and 6 to 10 for set 1, so a
// new kind means changing those numbers too.
const uint8_t GIANT_KINDS[11] = {
    KIND_COW, KIND_HORSE, KIND_SHEEP, KIND_CAT, KIND_DOG, KIND_RABBIT,   // set 0: farms
    KIND_ELEPHANT, KIND_GIRAFFE, KIND_ZEBRA, KIND_OSTRICH, KIND_CAT,     // set 1: savanna
};

const uint8_t PADDOCK_ANIMALS[4] = {KIND_PIG, KIND_GOAT, KIND_SHEEP, KIND_HORSE};

namespace {

constexpr float HALF_PI_F = 1.57079633f;
constexpr float TWO_PI_DRAW = 6.28f;

// Farm fields: rows 56 deep, posts 7.6 apart.
constexpr float FIELD_ROW_DEPTH = 56.0f;
constexpr float POST_SPACING = 7.6f;
constexpr float POST_OFFSET = 3.8f;

// The sum is done unsigned so that a large seed wraps around instead of overflowing a signed
// integer.
uint32_t seed_plus(int32_t s, uint32_t k) { return (uint32_t)s + k; }

// A fence post needs farm land around it and room from the road.
bool fence_post_ground_ok(float x, float z) {
    BiomeSample bs;
    biome_sample(&bs, x, z);
    // Farm must be dominant and also weigh at least 0.7, which holds the fences back from the
    // blended border with another biome.
    if (bs.dominant != BIOME_FARM || !(bs.weight[BIOME_FARM] >= 0.7f)) return false;
    return road_distance(x, z) >= 8.4f;
}

// The layout comes from hashes of world-wide row, field and post numbers, not from place_unit.
// Neighbouring chunks therefore agree on a field that crosses their border, and each places the
// posts that fall inside it.
void field_fences(const PopulationContext &c) {
    int32_t s = c.seed;
    // The first row may begin before the chunk, because its side fences can reach in. With z0 = 64
    // the loop starts at row 1 (z = 56), takes row 2 (z = 112) and stops at row 3 (z = 168).
    for (int32_t R = (int32_t)floorf(c.z0 / FIELD_ROW_DEPTH); FIELD_ROW_DEPTH * (float)R < c.z0 + CHUNK_SIZE_F; R++) {
        float row_z = FIELD_ROW_DEPTH * (float)R;
        // Each row gets one field width out of 36, 50, 64, 78 and 92.
        int32_t wi = (int32_t)(lattice_hash(R, (int32_t)seed_plus(s, 5u)) % 5u) * 14 + 36;
        float w = (float)wi;
        // Each row is shifted 23 further than the one before, which moves its field borders along
        // x.
        float shift = 23.0f * (float)R;

        // A front line that lies before z0 is left to the chunk that contains it, otherwise it
        // would be placed twice.
        if (row_z >= c.z0) {
            // Posts are numbered from the world origin, so the spacing runs on across chunk
            // borders. With x0 = 64 the first k is 8, which puts the post at x = 64.6.
            for (int32_t k = (int32_t)ceilf((c.x0 - POST_OFFSET) / POST_SPACING);; k++) {
                float x = POST_SPACING * (float)k + POST_OFFSET;
                if (!(x < c.x0 + CHUNK_SIZE_F)) break;
                int32_t F = (int32_t)floorf((x + shift) / w);
                uint32_t G = lattice_hash_seeded(F, R, (int32_t)seed_plus(s, 71u));
                uint32_t P = lattice_hash_seeded(k, R, (int32_t)seed_plus(s, 77u));
                // G is shared by a whole field and drops its entire front about one time in three;
                // P belongs to one post and leaves a gap about one time in nine. Higher bits of G
                // pick the variant, so a front looks the same along its length.
                if (G % 3u == 0 || P % 9u == 0) continue;
                if (!fence_post_ground_ok(x, row_z)) continue;
                object_place_on_land(c.chunk, KIND_FARM_FENCE, (int32_t)((G >> 8) % 5u), x, row_z, 0.0f, 1.0f);
            }
        }

        for (int32_t F = (int32_t)floorf((c.x0 + shift) / w);; F++) {
            float x = w * (float)F - shift;
            if (!(x < c.x0 + CHUNK_SIZE_F)) break;
            // Rounding down can give a border left of the chunk. With x0 = 64, row 1 and w = 50, F
            // starts at 1 (x = 27, skipped) and goes on to 2 (x = 77).
            if (x < c.x0) continue;
            uint32_t B = lattice_hash_seeded(F, R, (int32_t)seed_plus(s, 73u));
            if (B % 3u == 0) continue;
            // Seven posts cover 3.8 to 49.4 behind the front line, which leaves 6.6 before the
            // next row.
            for (int32_t k = 0; k <= 6; k++) {
                float z = row_z + POST_OFFSET + POST_SPACING * (float)k;
                if (z < c.z0 || z >= c.z0 + CHUNK_SIZE_F) continue;
                uint32_t Q = lattice_hash_seeded(F, k, R);
                if (Q % 9u == 0) continue;
                if (!fence_post_ground_ok(x, z)) continue;
                // Side fences run along z, hence the quarter turn against the front ones.
                object_place_on_land(c.chunk, KIND_FARM_FENCE, (int32_t)((B >> 8) % 5u), x, z, HALF_PI_F, 1.0f);
            }
        }
    }
}

// The farmstead beside the road: barn, silos, house, hay bales, a fenced
// paddock with animals, dogs and a cat. It is measured from the one road
// nearest the chunk centre, so every piece is kept off the others.
void farmstead_pieces(const PopulationContext &c) {
    RoadHit hit;
    float dist = road_nearest(&hit, ROAD_FLAG_STREETS, c.xc, c.zc);
    if (!(dist <= 50.0f)) return;
    // Each draw gets its own statement throughout, because C++ does not fix the order in which the
    // operands of one expression are evaluated.
    float u = place_unit();
    // The low bit of the type chooses whether the road is followed by x or by z. The farmstead's
    // anchor lies up to 15 either way from the chunk centre along it.
    float t = ((hit.type & 1) ? c.xc : c.zc) + 30.0f * (u - 0.5f);
    float p[3], dx, dz;
    road_point(hit.type, hit.index, p, &dx, &dz, t);
    float sg = hit.side;
    // (nx, nz) is the road direction turned a quarter, with sg choosing the side. The pieces below
    // are set out from p as a distance along (dx, dz) and a distance out along (nx, nz).
    float nx = sg * dz, nz = -sg * dx;
    // This is the angle of the direction opposite to (nx, nz), from the buildings back to the
    // road.
    float theta = atan2f(-sg * dz, sg * dx);
    Chunk *ch = c.chunk;

    object_place_on_land(ch, KIND_BARN, -1, p[0] + 26.0f * nx, p[2] + 26.0f * nz, theta, 1.0f);

    float us = place_unit();
    // One to three silos, standing 13, 21 and 29 along the road from the anchor.
    int silos = (int)floorf(3.0f * us) + 1;
    for (int k = 0; k < silos; k++) {
        float a = 13.0f + 8.0f * (float)k;
        float u1 = place_unit();
        float u2 = place_unit();
        float x = p[0] + a * dx + (28.0f + 3.0f * u1) * nx;
        float z = p[2] + a * dz + (28.0f + 3.0f * u2) * nz;
        object_place_on_land(ch, KIND_SILO, -1, x, z, theta, 1.0f);
    }

    float uh = place_unit();
    if (uh < 0.6f)
        object_place_on_land(ch, KIND_HOUSE, -1, p[0] - 20.0f * dx + 20.0f * nx, p[2] - 20.0f * dz + 20.0f * nz, theta,
                             1.0f);

    for (int b = 0; b < 3; b++) {
        float u1 = place_unit();
        float u2 = place_unit();
        float u3 = place_unit();
        float u4 = place_unit();
        float u5 = place_unit();
        float x = p[0] + (6.0f * u1 - 8.0f) * dx + (6.0f * u2 + 16.0f) * nx;
        float z = p[2] + (6.0f * u3 - 8.0f) * dz + (6.0f * u4 + 16.0f) * nz;
        object_place_on_land(ch, KIND_HAY_BALE, -1, x, z, TWO_PI_DRAW * u5, 1.0f);
    }

    // The paddock: a square pen 15.2 wide centred 50 from the road.
    float uc = place_unit();
    // Slides the whole pen up to 5 either way along the road; fences and animals both use it, so
    // they move together.
    float pc = 10.0f * (uc - 0.5f);
    float uv = place_unit();
    int32_t V = (int32_t)floorf(3.0f * uv);
    float phi = atan2f(dx, dz);
    // Pairs of distance along and distance out. The first four are the near and far sides, at 50
    // minus and plus 7.6; the last four are the two ends and get the quarter turn in the loop.
    const float PEN[8][2] = {
        {-3.8f, 42.4f}, {3.8f, 42.4f}, {-3.8f, 57.6f}, {3.8f, 57.6f},
        {-7.6f, 46.2f}, {-7.6f, 53.8f}, {7.6f, 46.2f}, {7.6f, 53.8f},
    };
    for (int i = 0; i < 8; i++) {
        float a = pc + PEN[i][0], e = PEN[i][1];
        float x = p[0] + a * dx + e * nx;
        float z = p[2] + a * dz + e * nz;
        object_place_on_land(ch, KIND_FARM_FENCE, V, x, z, i < 4 ? phi : phi + HALF_PI_F, 1.0f);
    }

    float uk = place_unit();
    int kind = PADDOCK_ANIMALS[(int)floorf(4.0f * uk)];
    float un = place_unit();
    int count = (int)floorf(4.0f * un) + 3;
    for (int i = 0; i < count; i++) {
        float u1 = place_unit();
        float u2 = place_unit();
        float u3 = place_unit();
        float u4 = place_unit();
        float u5 = place_unit();
        float u6 = place_unit();
        // On a road that follows an axis the animals stay within 5.5 of the pen's centre, which
        // leaves 2.1 to the fence lines at 7.6.
        float x = p[0] + (pc + 11.0f * (u1 - 0.5f)) * dx + (11.0f * (u2 - 0.5f) + 50.0f) * nx;
        float z = p[2] + (pc + 11.0f * (u3 - 0.5f)) * dz + (11.0f * (u4 - 0.5f) + 50.0f) * nz;
        float scale = kind == KIND_HORSE ? 0.85f + 0.3f * u6 : 0.7f + 0.5f * u6;
        object_place_on_land(ch, kind, -1, x, z, TWO_PI_DRAW * u5, scale);
    }

    float ud = place_unit();
    if (ud < 0.6f) {
        float uq = place_unit();
        int dogs = (int)floorf(2.0f * uq) + 1;
        for (int i = 0; i < dogs; i++) {
            float u1 = place_unit();
            float u2 = place_unit();
            float u3 = place_unit();
            float u4 = place_unit();
            float u5 = place_unit();
            float u6 = place_unit();
            float x = p[0] + (10.0f * u1 - 6.0f) * dx + (6.0f * u2 + 12.0f) * nx;
            float z = p[2] + (10.0f * u3 - 6.0f) * dz + (6.0f * u4 + 12.0f) * nz;
            object_place_on_land(ch, KIND_DOG, -1, x, z, TWO_PI_DRAW * u5, 0.85f + 0.35f * u6);
        }
    }

    float ut = place_unit();
    if (ut < 0.5f) {
        float u1 = place_unit();
        float u2 = place_unit();
        float u3 = place_unit();
        float u4 = place_unit();
        float u5 = place_unit();
        float u6 = place_unit();
        float x = p[0] + (4.0f * u1 - 14.0f) * dx + (4.0f * u2 + 18.0f) * nx;
        float z = p[2] + (4.0f * u3 - 14.0f) * dz + (4.0f * u4 + 18.0f) * nz;
        object_place_on_land(ch, KIND_CAT, -1, x, z, TWO_PI_DRAW * u5, 1.6f + 0.8f * u6);
    }
}

// The flag is set and cleared here, outside the function that does the work, because
// farmstead_pieces can return early and would otherwise leave it on for later placements.
void farmstead(const PopulationContext &c) {
    g_keep_off_roads = 1;
    farmstead_pieces(c);
    g_keep_off_roads = 0;
}

void farm_herd(const PopulationContext &c) {
    float u = place_unit();
    if (!(u < 0.55f)) return;
    float u1 = place_unit();
    float u2 = place_unit();
    // The herd centre stays 8 or more from the chunk edges, though a radius of up to 11 can still
    // carry single animals over the border, where the placement rule drops them.
    float x = c.x0 + 8.0f + 48.0f * u1, z = c.z0 + 8.0f + 48.0f * u2;
    if (!(road_distance(x, z) > 14.0f)) return;
    float uk = place_unit();
    int kind;
    if (uk < 0.05f) {
        kind = KIND_LLAMA;
    } else {
        // This second draw divides the remaining 95 percent: 45 percent cows, 30 sheep, 15 horses
        // and 10 goats.
        float uw = place_unit();
        kind = uw < 0.45f ? KIND_COW : (uw < 0.75f ? KIND_SHEEP : (uw < 0.9f ? KIND_HORSE : KIND_GOAT));
    }
    float uc = place_unit();
    float ur = place_unit();
    herd_scatter(c.chunk, kind, (int32_t)floorf(7.0f * uc) + 3, x, z, 5.0f + 6.0f * ur);
}

// Three draws: a point in the chunk and a herd size.
void rabbits(const PopulationContext &c, float count_span, float radius) {
    float u1 = place_unit();
    float u2 = place_unit();
    float u3 = place_unit();
    herd_scatter(c.chunk, KIND_RABBIT, (int32_t)floorf(count_span * u3) + 1, c.x0 + 64.0f * u1, c.z0 + 64.0f * u2,
                 radius);
}

void farm_step(const PopulationContext &c) {
    field_fences(c);
    bool stead = false;
    // The draw is taken only near a road. A chunk gets either a farmstead or a chance of a herd,
    // not both.
    if (c.road_d < 45.0f) {
        float u = place_unit();
        stead = u < 0.22f;
    }
    if (stead)
        farmstead(c);
    else
        farm_herd(c);
    float ur = place_unit();
    // A span of 3 gives one to three rabbits, since the size is the rounded-down product plus one.
    if (ur < 0.2f) rabbits(c, 3.0f, 4.0f);
    giant_try_place(c.chunk, 0, c.x0, c.z0);
}

// Mountain and Pine Forest: deer, rabbits in autumn woods, a bear, and
// llamas in the mountains.
void wild_step(const PopulationContext &c) {
    bool mountain = c.biome == BIOME_MOUNTAIN;
    float u = place_unit();
    if (u < 0.25f) {
        float u1 = place_unit();
        float u2 = place_unit();
        float x = c.x0 + 64.0f * u1, z = c.z0 + 64.0f * u2;
        // A point too near the road ends the deer step without another try, so chunks with roads
        // hold fewer deer.
        if (road_distance(x, z) > 10.0f) {
            float un = place_unit();
            int count = (int)floorf(4.0f * un) + 1;
            for (int i = 0; i < count; i++) {
                int32_t variant;
                // In the mountains about three deer in ten take variants 0 to 3 and the rest 4 to
                // 31. In the forest the choice is not drawn and they all take 4 to 31.
                if (mountain) {
                    float ua = place_unit();
                    float uv = place_unit();
                    variant = ua < 0.3f ? (int32_t)floorf(4.0f * uv) : (int32_t)floorf(28.0f * uv) + 4;
                } else {
                    float uv = place_unit();
                    variant = (int32_t)floorf(28.0f * uv) + 4;
                }
                float v1 = place_unit();
                float v2 = place_unit();
                float v3 = place_unit();
                float v4 = place_unit();
                object_place_on_land(c.chunk, KIND_DEER, variant, x + 10.0f * (v1 - 0.5f), z + 10.0f * (v2 - 0.5f),
                                     TWO_PI_DRAW * v3, 0.8f + 0.35f * v4);
            }
        }
    }

    // The palette is recognised by its address, so a copy of the same table would not count as
    // autumn woods.
    if (c.palette == AUTUMN_WOODS_PALETTE) {
        float ur = place_unit();
        if (ur < 0.2f) rabbits(c, 2.0f, 3.0f);
    }

    float ub = place_unit();
    if (ub < (mountain ? 0.06f : 0.08f)) {
        float u1 = place_unit();
        float u2 = place_unit();
        float x = c.x0 + 64.0f * u1, z = c.z0 + 64.0f * u2;
        if (road_distance(x, z) > 16.0f) {
            float h = place_unit();
            float sc = place_unit();
            object_place_on_land(c.chunk, KIND_BEAR, -1, x, z, TWO_PI_DRAW * h, 0.8f + 0.4f * sc);
        }
    }

    if (mountain) {
        float ul = place_unit();
        if (ul < 0.12f) {
            float u1 = place_unit();
            float u2 = place_unit();
            float x = c.x0 + 64.0f * u1, z = c.z0 + 64.0f * u2;
            // The road test sits between the draws for the place and the size, so a rejected point
            // spends no draw on a herd of two to six.
            if (road_distance(x, z) > 12.0f) {
                float un = place_unit();
                herd_scatter(c.chunk, KIND_LLAMA, (int32_t)floorf(5.0f * un) + 2, x, z, 6.0f);
            }
        }
    }
}

// City and Beach: a dog or cat beside the road.
void pet_step(const PopulationContext &c) {
    bool city = c.biome == BIOME_CITY;
    float u = place_unit();
    if (!(u < (city ? 0.3f : 0.15f))) return;
    RoadHit hit;
    float dist = road_nearest(&hit, ROAD_FLAG_STREETS, c.xc, c.zc);
    if (!(dist < 40.0f)) return;
    float ut = place_unit();
    // The pet stands up to 25 either way along the road from the chunk centre.
    float t = ((hit.type & 1) ? c.xc : c.zc) + 50.0f * (ut - 0.5f);
    float p[3], dx, dz;
    road_point(hit.type, hit.index, p, &dx, &dz, t);
    // The distance from the road's centre line to where a pet may stand, chosen by road type so
    // that it starts clear of the wider roads.
    float w;
    if (hit.type == STREET_NS || hit.type == STREET_EW)
        w = 6.6f;
    else if (hit.type == ROAD_NS && road_ns_is_wide(hit.index))
        w = 11.2f;
    else
        w = 7.4f;
    float u1 = place_unit();
    float u2 = place_unit();
    // u2 picks the side and u1 adds up to 6 beyond w. With w = 7.4 and u1 = 0.5 the offset is 10.4
    // or -10.4.
    float o = u2 >= 0.5f ? w + 6.0f * u1 : -(6.0f * u1) - w;
    int kind = KIND_DOG;
    if (city) {
        float uk = place_unit();
        kind = uk < 0.45f ? KIND_CAT : KIND_DOG;
    }
    float uh = place_unit();
    float us = place_unit();
    float scale = kind == KIND_CAT ? 1.6f + 0.8f * us : 0.8f + 0.45f * us;
    object_place_on_land(c.chunk, kind, -1, p[0] + o * dz, p[2] - o * dx, TWO_PI_DRAW * uh, scale);
}

// Two draws: heading and scale of one lizard at (x, z).
void lizard_place(const PopulationContext &c, float x, float z) {
    float u1 = place_unit();
    float u2 = place_unit();
    object_place_on_land(c.chunk, KIND_LIZARD, -1, x, z, TWO_PI_DRAW * u1, 0.8f + 0.6f * u2);
}

// One draw for the herd size, then the herd.
void herd_of(const PopulationContext &c, int kind, float count_span, float x, float z, float radius) {
    float u = place_unit();
    herd_scatter(c.chunk, kind, (int32_t)floorf(count_span * u) + 1, x, z, radius);
}

// Desert and its Savanna zone.
void desert_step(const PopulationContext &c) {
    // Dividing by 800 makes the noise change slowly, so a zone spreads over many chunks. It is
    // sampled once at the centre, which makes the whole chunk either desert or savanna.
    float g = noise2((int32_t)seed_plus(c.seed, 67u), c.xc / 800.0f, c.zc / 800.0f);
    float u1 = place_unit();
    float u2 = place_unit();
    float x = c.x0 + 8.0f + 48.0f * u1, z = c.z0 + 8.0f + 48.0f * u2;
    float r = road_distance(x, z);
    float u = place_unit();
    if (!(g > 0.1f)) {
        // A single draw is shared by all branches, and a failed road test falls through to the
        // next. Far from roads that means 12 percent camels, 18 lizards and 6 ostriches; at r = 10
        // a draw of 0.05 misses the camels and gives a lizard.
        if (r > 14.0f && u < 0.12f)
            herd_of(c, KIND_CAMEL, 5.0f, x, z, 8.0f);
        else if (r > 8.0f && u < 0.3f)
            lizard_place(c, x, z);
        else if (r > 12.0f && u < 0.36f)
            herd_of(c, KIND_OSTRICH, 3.0f, x, z, 6.0f);
    } else {
        // The same ladder with savanna animals: far from roads 30 percent zebras, 18 giraffes, 14
        // elephants and 12 ostriches. At r = 13 a draw of 0.1 passes over the first three and
        // gives ostriches.
        if (r > 14.0f && u < 0.3f) {
            float uc = place_unit();
            float ur = place_unit();
            herd_scatter(c.chunk, KIND_ZEBRA, (int32_t)floorf(8.0f * uc) + 3, x, z, 8.0f + 6.0f * ur);
        } else if (r > 16.0f && u < 0.48f) {
            herd_of(c, KIND_GIRAFFE, 4.0f, x, z, 10.0f);
        } else if (r > 20.0f && u < 0.62f) {
            herd_of(c, KIND_ELEPHANT, 5.0f, x, z, 10.0f);
        } else if (r > 12.0f && u < 0.74f) {
            herd_of(c, KIND_OSTRICH, 5.0f, x, z, 8.0f);
        }
        giant_try_place(c.chunk, 1, c.x0, c.z0);
    }
    // This lizard is drawn apart from the ladder above, so a chunk can hold it beside a herd.
    float ul = place_unit();
    if (ul < 0.12f) {
        float v1 = place_unit();
        float v2 = place_unit();
        float lx = c.x0 + 64.0f * v1, lz = c.z0 + 64.0f * v2;
        if (road_distance(lx, lz) > 7.0f) lizard_place(c, lx, lz);
    }
}

}  // namespace

void herd_scatter(Chunk *chunk, int kind, int32_t count, float x, float z, float radius) {
    float uh = place_unit();
    // One heading for the herd; each animal turns at most 0.8 radians away from it, so they face
    // roughly the same way.
    float H = TWO_PI_DRAW * uh;
    for (int32_t i = 0; i < count; i++) {
        float u1 = place_unit();
        float u2 = place_unit();
        float u3 = place_unit();
        float u4 = place_unit();
        float u5 = place_unit();
        float a = TWO_PI_DRAW * u1;
        // The square root spreads the animals evenly over the disc; using u2 directly would crowd
        // them at the centre.
        float r = radius * sqrtf(u2);
        // About 15 percent are small, at scale 0.55 to 0.7, against 0.8 to 1.2 for the others.
        bool small = u3 < 0.15f;
        float scale = small ? 0.55f + 0.15f * u4 : 0.8f + 0.4f * u4;
        float heading = H + 1.6f * (u5 - 0.5f);
        object_place_on_land(chunk, kind, -1, x + r * sinf(a), z + r * cosf(a), heading, scale);
    }
}

void giant_try_place(Chunk *chunk, int set, float x0, float z0) {
    // The environment is read on the first call and the result kept. Only the presence of the
    // variable counts, so setting it to 0 also raises the chance.
    if (g_giant_chance < 0.0f) g_giant_chance = getenv("VK_GIANTS") ? 0.3f : 0.012f;
    float u = place_unit();
    if (u > g_giant_chance) return;
    float u1 = place_unit();
    float u2 = place_unit();
    float x = x0 + 10.0f + 44.0f * u1, z = z0 + 10.0f + 44.0f * u2;
    // A giant needs 70 clear of any road, so most of the draws that pass the chance test near
    // roads still place nothing.
    if (road_distance(x, z) < 70.0f) return;
    float uk = place_unit();
    // Set 0 maps to indices 0 to 5 and set 1 to 6 to 10, matching the order of GIANT_KINDS.
    int kind = set == 0 ? GIANT_KINDS[(int)floorf(6.0f * uk)] : GIANT_KINDS[6 + (int)floorf(5.0f * uk)];
    float base;
    if (kind == KIND_GIRAFFE || kind == KIND_ELEPHANT)
        base = 5.0f;
    else if (kind == KIND_CAT || kind == KIND_DOG)
        base = 15.0f;
    else if (kind == KIND_RABBIT)
        base = 20.0f;
    else
        base = 11.0f;
    float v1 = place_unit();
    float v2 = place_unit();
    // The base varies by 15 percent either way: a rabbit ends at 17 to 23, a giraffe at 4.25 to
    // 5.75.
    float scale = base * (0.85f + 0.3f * v1);
    // The flag covers just this one placement and must be cleared again, or it would stay set for
    // the objects placed after it.
    g_no_spacing = 1;
    object_place_on_land(chunk, kind, -1, x, z, TWO_PI_DRAW * v2, scale);
    g_no_spacing = 0;
}

void population_biome_step(const PopulationContext &c) {
    switch (c.biome) {
    case BIOME_FARM:
        farm_step(c);
        break;
    case BIOME_MOUNTAIN:
    case BIOME_PINE_FOREST:
        wild_step(c);
        break;
    case BIOME_CITY:
    case BIOME_BEACH:
        pet_step(c);
        break;
    case BIOME_DESERT:
        desert_step(c);
        break;
    // Other biomes place nothing here and take no draw, so their later steps go on from the same
    // random state.
    default:
        break;
    }
}
