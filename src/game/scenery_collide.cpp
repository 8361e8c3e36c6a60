// The car against the objects of the nine chunks around it: pick-ups,
// animals, breakable and solid scenery, and bridge pillars. Tested as
// horizontal circles, or as the box a long thin object covers; heights only
// decide whether a test applies.
#include <cmath>

#include "game/car_state.h"
#include "game/collisions.h"
#include "game/game_random.h"
#include "game/game_services.h"
#include "game/game_state.h"
#include "game/object_shape.h"

// Pillar centres in the bridge's own x and z, turned into world space by the bridge's pose before
// testing.
static const float BRIDGE_PILLARS[4][2] = {{-3.4f, -7.5f}, {3.4f, -7.5f}, {-3.4f, 7.5f}, {3.4f, 7.5f}};
constexpr float BRIDGE_PILLAR_RADIUS = 2.05f;
constexpr float BRIDGE_DECK_CLEARANCE = 7.0f;   // the deck less the car's 1.5

static bool is_animal(int kind) { return kind >= KIND_COW && kind <= KIND_ELEPHANT; }

// Null when the kind or variant has no loaded model; scenery_object_collide then lets the car pass
// through the object.
static const Model *object_model(const WorldObject *obj) {
    const int kind = obj->kind;
    if (kind >= MODEL_KIND_COUNT || !g_model_variants[kind]) return nullptr;
    if (obj->variant >= g_model_variant_count[kind]) return nullptr;
    return &g_model_variants[kind][obj->variant];
}

// Removes the approaching part of the velocity 1.45 times; returns v·n.
static float car_bounce(float nx, float nz) {
    const float vn = g_car_vel[0] * nx + g_car_vel[2] * nz;
    // Only an approaching car is changed, so a car already leaving keeps its speed. With a normal
    // along +x and an x velocity of -10, the car leaves at +4.5.
    if (vn < 0.0f) {
        g_car_vel[0] -= RESTITUTION * vn * nx;
        g_car_vel[2] -= RESTITUTION * vn * nz;
    }
    // This is the speed from before the bounce; bridge_pillars_collide works out its damage from
    // it.
    return vn;
}

static void bridge_pillars_collide(const float rot[9], const float p[3]) {
    for (int i = 0; i < 4; i++) {
        const float lx = BRIDGE_PILLARS[i][0], lz = BRIDGE_PILLARS[i][1];
        // The pillar stands at local height 0, so only the x and z columns of the rotation count.
        const float cx = p[0] + rot[0] * lx + rot[2] * lz;
        const float cz = p[2] + rot[6] * lx + rot[8] * lz;
        const float dx = g_car_pos[0] - cx, dz = g_car_pos[2] - cz;
        const float d = sqrtf(dx * dx + dz * dz);
        if (!(d < BRIDGE_PILLAR_RADIUS)) continue;
        // The small addend keeps the division finite when the car is exactly on the pillar's
        // centre.
        const float nx = dx / (d + 0.0001f), nz = dz / (d + 0.0001f);
        const float vn = car_bounce(nx, nz);
        // Contacts up to 5 are free; hitting at 15 costs (15 - 5) x 1.5 = 15.
        if (vn < -5.0f) player_damage((-5.0f - vn) * 1.5f);
        g_car_pos[0] = cx + BRIDGE_PILLAR_RADIUS * nx;
        g_car_pos[2] = cz + BRIDGE_PILLAR_RADIUS * nz;
    }
}

static void car_scale_velocity(float k) {
    g_car_vel[0] *= k;
    g_car_vel[2] *= k;
}

// The order matters: height tests throw out objects above or below the car before any shape is
// tested, and pick-ups and animals return before the code that bounces or moves the car.
void scenery_object_collide(WorldObject *obj) {
    if (!obj->present) return;
    const int kind = obj->kind;
    if (kind == KIND_RAMP || kind == KIND_PARKING_GARAGE) return;
    float rot[9], p[3];
    object_pose(obj, rot, p);
    const float y = g_car_pos[1];
    if (kind == BRIDGE) {
        if (y > p[1] + BRIDGE_DECK_CLEARANCE) return;
        bridge_pillars_collide(rot, p);
        return;
    }
    // The car may be up to 1.2 below the object's base and still touch it.
    if (y + 1.2f < p[1]) return;
    const Model *model = object_model(obj);
    if (!model) return;
    float wf = 1.0f, hf = 1.0f;
    object_size_jitter(obj, &wf, &hf);
    const float top = model->height * obj->scale * hf + obj->y;
    if (y > top) return;
    if (kind == KIND_BUILDING && model->roof_top >= 0.0f) {
        object_size_jitter(obj, &wf, &hf);
        const float roof = model->roof_top * obj->scale * hf + obj->y;
        if (roof > -1e8f && y > roof - 0.6f) return;   // on the roof
    }
    const KindProperties &props = KIND_PROPERTIES[kind];
    Contact contact;
    if (kind_collides_by_footprint(kind)) {
        if (!footprint_contact(model, rot, p, obj->scale, OBJECT_MARGIN, g_car_pos, &contact)) return;
    } else {
        // A kind without its own hit radius uses 85% of its model's radius.
        const float r = props.hit_radius > 0.0f ? props.hit_radius : 0.85f * model->radius;
        if (!circle_contact(p, r * obj->scale + OBJECT_MARGIN, g_car_pos, &contact)) return;
    }

    if (kind == PRIZE) {
        pickup_prize(obj);
        return;
    }
    if (kind == TREASURE_CHEST) {
        pickup_coins(obj);
        return;
    }
    if (is_animal(kind)) {
        object_hit(obj, p[0], p[1], p[2], 0.0f);
        return;
    }

    const float nx = contact.nx, nz = contact.nz;
    const float vn = g_car_vel[0] * nx + g_car_vel[2] * nz;
    if (props.break_mode == BREAK_ANY_SPEED) {
        // The hit point is set back along the car's velocity by 0.08 of it. The last value is 0.9
        // of the closing speed but at least 4: closing at 10 gives 9, a graze gives 4.
        object_hit(obj, p[0] - 0.08f * g_car_vel[0], p[1], p[2] - 0.08f * g_car_vel[2], fmaxf(-0.9f * vn, 4.0f));
        car_scale_velocity(0.97f);
        return;
    }
    // A slower hit on such an object falls through to the solid case below.
    if (props.break_mode == BREAK_FAST && vn < -12.0f) {
        object_hit(obj, p[0] - 0.08f * g_car_vel[0], p[1], p[2] - 0.08f * g_car_vel[2], fmaxf(-0.9f * vn, 4.0f));
        car_scale_velocity(0.82f);
        // Closing at 20 costs 2 + 1.6 = 3.6.
        player_damage(2.0f - 0.08f * vn);
        return;
    }
    // Solid: bounce off, and a hard hit dents it.
    if (vn < 0.0f) {
        // vn was taken before this bounce, so the tests below still see the impact speed.
        car_bounce(nx, nz);
        if (vn < -5.0f) {
            player_damage((-5.0f - vn) * 1.5f);
            obj->hit_flash = 0.15f;
            // vn is negative here, so this subtracts: closing at 10 takes 40 off the object.
            obj->hp += 4.0f * vn;
            for (int i = 0; i < 6; i++) {
                float d[3];
                random_direction(d);
                game_particle(PARTICLE_SPARK, g_car_pos[0] - nx, y, g_car_pos[2] - nz, 6.0f * d[0],
                              6.0f * d[1] + 3.0f, 6.0f * d[2], 0.6f, 0.2f);
            }
        }
        if (obj->hp <= 0.0f) object_hit(obj, p[0] - nx, p[1], p[2] - nz, 4.0f);
    }
    // Done even when the car is moving away, so an overlap never outlasts the contact.
    g_car_pos[0] = contact.rest_x;
    g_car_pos[2] = contact.rest_z;
}

void scenery_collide() {
    if (!g_chunks) return;
    // floorf, not a plain cast, so that x just below 0 falls in chunk -1 and not in chunk 0.
    const int32_t ccx = (int32_t)floorf(g_car_pos[0] / (float)CHUNK_SIZE);
    const int32_t ccz = (int32_t)floorf(g_car_pos[2] / (float)CHUNK_SIZE);
    for (int32_t dz = -1; dz <= 1; dz++) {
        for (int32_t dx = -1; dx <= 1; dx++) {
            const int32_t cx = ccx + dx, cz = ccz + dz;
            Chunk *chunk = &g_chunks[chunk_slot_index(cx, cz)];
            // The slot must be ready and hold exactly the chunk asked for; otherwise objects from
            // another place would be tested.
            if (!chunk->ready || chunk->cx != cx || chunk->cz != cz) continue;
            const int n = chunk->object_count < CHUNK_MAX_OBJECTS ? chunk->object_count : CHUNK_MAX_OBJECTS;
            for (int i = 0; i < n; i++) scenery_object_collide(&chunk->objects[i]);
        }
    }
}
