// Bird flocks, perches and the flee. Every choice draws from g_rng, so the
// birds differ from run to run.
#include <cmath>
#include <cstring>

#include "models/rng.h"
#include "world/biome.h"
#include "world/birds.h"
#include "world/chunks.h"
#include "world/object_add.h"
#include "world/size_jitter.h"
#include "world/terrain.h"

Bird g_birds[BIRD_SLOTS];
const float BIRD_SCALES[6] = {1.5f, 1.15f, 0.85f, 1.0f, 0.85f, 0.9f};

namespace {

constexpr int SPECIES_PAIR = 0;   // species 0 comes in ones and twos

// The species a draw u picks in terrain biome b; 0 stands for the pair case.
int species_pick(int b, float u) {
    // Successive thresholds split one draw: in the City 0.6 fails u < 0.55 but passes u < 0.8,
    // which gives species 1.
    switch (b) {
    case BIOME_CITY:
        return u < 0.55f ? 2 : (u < 0.8f ? 1 : 3);
    case BIOME_MOUNTAIN:
        return u < 0.5f ? SPECIES_PAIR : (u < 0.8f ? 5 : 4);
    case BIOME_BEACH:
        return u < 0.5f ? 2 : 1;
    case BIOME_FARM:
        return u < 0.4f ? 1 : (u < 0.7f ? 3 : (u < 0.85f ? 2 : SPECIES_PAIR));
    case BIOME_DESERT:
        return SPECIES_PAIR;
    default:   // Pine Forest
        return u < 0.45f ? 4 : (u < 0.7f ? 3 : SPECIES_PAIR);
    }
}

}  // namespace

// The draws settle the species, then the flock size, then where the flock starts, and only then
// are slots filled. When too few slots are free the rest of the flock is dropped; active birds are
// not overwritten.
void birds_spawn(float x, float z) {
    BiomeSample bs;
    biome_sample(&bs, x, z);
    int b = bs.dominant < 0 ? 0 : (bs.dominant > 5 ? 5 : bs.dominant);
    float u = rng_float();
    int species = species_pick(b, u);

    int count;
    bool in_air = false, perched = false;
    float perch[3] = {0.0f, 0.0f, 0.0f};
    if (species != SPECIES_PAIR) {
        u = rng_float();
        // For u from 0 up to but not including 1 this gives 3 to 8 birds; 0.5 gives 6.
        count = (int)floorf(6.0f * u) + 3;
        u = rng_float();
        // A failed search leaves perched false, so the flock starts on the ground instead.
        if (u < 0.35f) perched = perch_point_find(perch, x, z) != 0;
    } else {
        u = rng_float();
        count = (int)floorf(2.0f * u) + 1;
        u = rng_float();
        if (u < 0.5f) {
            in_air = true;
        } else {
            u = rng_float();
            if (u < 0.35f) perched = perch_point_find(perch, x, z) != 0;
        }
    }

    int placed = 0;
    for (int i = 0; i < BIRD_SLOTS && placed < count; i++) {
        Bird &bird = g_birds[i];
        if (bird.active) continue;
        float u1 = rng_float();
        float u2 = rng_float();
        float u3 = rng_float();
        // Clears what the slot's last bird left behind, so fields the branches below don't set,
        // such as velocity and target, start at zero.
        memset(&bird, 0, sizeof bird);
        bird.active = 1;
        bird.species = (uint8_t)species;
        bird.heading = 6.28f * u3;
        if (in_air) {
            bird.state = BIRD_FLOCK;
            float g = terrain_height(x, z);
            float u4 = rng_float();
            float a = g + 30.0f + 15.0f * u4;
            float u5 = rng_float();
            // Both birds of an airborne pair start 25 units along x from the same centre; their
            // own height and circle phase set them apart.
            bird.pos[0] = x + 25.0f;
            bird.pos[1] = a;
            bird.pos[2] = z;
            bird.centre[0] = x;
            bird.centre[1] = a;
            bird.centre[2] = z;
            bird.timer = 6.28f * u5;
        } else if (perched) {
            float u4 = rng_float();
            float u5 = rng_float();
            bird.pos[0] = perch[0] - 0.6f + 1.2f * u4;
            bird.pos[1] = perch[1];
            bird.pos[2] = perch[2] - 0.6f + 1.2f * u5;
            bird.state = BIRD_PERCHED;
        } else {
            bird.pos[0] = x - 4.0f + 8.0f * u1;
            bird.pos[2] = z - 4.0f + 8.0f * u2;
            bird.pos[1] = terrain_height(bird.pos[0], bird.pos[2]);
            float u4 = rng_float();
            bird.timer = 2.0f * u4;
            bird.state = BIRD_GROUND;
        }
        placed++;
    }
}

// Tries up to six random objects of one chunk. An object that can't carry a bird uses up an
// attempt, so 0 can come back although the chunk has a perch. The point is written only on
// success.
int perch_point_find(float out[3], float x, float z) {
    const Chunk *ch = chunk_lookup((int32_t)floorf(x / (float)CHUNK_SIZE), (int32_t)floorf(z / (float)CHUNK_SIZE));
    if (!ch) return 0;
    int n = ch->object_count > CHUNK_MAX_OBJECTS ? CHUNK_MAX_OBJECTS : ch->object_count;
    for (int attempt = 0; attempt < 6; attempt++) {
        if (n == 0) return 0;
        const WorldObject &o = ch->objects[rng_next() % (uint32_t)n];
        if (!o.present || o.kind >= MODEL_KIND_COUNT) continue;
        float w, hgt;
        object_size_jitter(&o, &w, &hgt);
        const Model *m = kind_model(o.kind, o.variant);
        float y;
        switch (o.kind) {
        case KIND_BARN:
        case KIND_SILO:
        case KIND_WATER_TOWER:
            if (!m) continue;
            // Roof heights follow the height jitter as well as the scale: model height 10, hgt 1.1
            // and scale 2 put the perch 22 above the base.
            y = o.y + hgt * m->height * o.scale;
            break;
        case KIND_BUILDING:
            if (!m || m->roof_top < 0.0f) continue;
            y = o.y + hgt * m->roof_top * o.scale;
            break;
        case KIND_FENCE:
        case KIND_FARM_FENCE:
            y = o.y + 1.3f;
            break;
        case KIND_POWER_POLE:
            y = o.y + 8.45f * o.scale;
            break;
        case KIND_STREET_LAMP:
            y = o.y + 7.0f * o.scale;
            break;
        default:
            continue;
        }
        float u1 = rng_float();
        float u2 = rng_float();
        out[0] = o.x - 0.4f + 0.8f * u1;
        out[1] = y;
        out[2] = o.z - 0.4f + 0.8f * u2;
        return 1;
    }
    return 0;
}

void bird_flee(Bird *bird, float x, float y, float z) {
    (void)y;
    // Birds already flying keep their course, so repeated disturbances don't restart the flight.
    if (bird->state == BIRD_FLY || bird->state == BIRD_SAUCER) return;
    float ax = bird->pos[0] - x, az = bird->pos[2] - z;
    float l = sqrtf(ax * ax + az * az);
    // A disturbance almost on top of the bird gives no usable direction and could divide by zero,
    // so +x is taken instead.
    if (l <= 0.1f) {
        ax = 1.0f;
        az = 0.0f;
    } else {
        ax /= l;
        az /= l;
    }
    float u1 = rng_float();
    // The angle is measured from +z towards +x, which is why sin gives x and cos gives z below.
    // The draw turns it by up to 0.6 radians either way.
    float theta = atan2f(ax, az) + 1.2f * u1 - 0.6f;
    float u2 = rng_float();
    float r = 60.0f + 50.0f * u2;
    float tx = bird->pos[0] + r * sinf(theta), tz = bird->pos[2] + r * cosf(theta);
    bird->target_is_perch = 0;
    float u = rng_float();
    float perch[3];
    // The perch is sought in the chunk holding the landing point, and only after a draw under
    // 0.45. Otherwise, or when none is found, the bird heads for the ground there.
    if (u < 0.45f && perch_point_find(perch, tx, tz)) {
        bird->target[0] = perch[0];
        bird->target[1] = perch[1];
        bird->target[2] = perch[2];
        bird->target_is_perch = 1;
    } else {
        bird->target[0] = tx;
        bird->target[1] = terrain_height(tx, tz);
        bird->target[2] = tz;
    }
    bird->state = BIRD_FLY;
    // The first push goes straight away from the disturbance, without the random turn given to the
    // target.
    bird->vel[0] = 3.0f * ax;
    bird->vel[1] = 4.5f;
    bird->vel[2] = 3.0f * az;
    bird->timer = 0.0f;
}
