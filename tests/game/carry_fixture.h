// A fixture for saucer carries played through the whole frame: a parked
// saucer near a road takes off, beams the car up and carries it; the test
// can pick where the carry goes first by choosing the gameplay random state
// (as the clock would at start-up), and watches how close the hanging car
// comes to the objects under it.
#pragma once
#include <cmath>
#include <cstring>
#include <vector>

#include "game/parked_saucers.h"
#include "game/play_fixture.h"
#include "game/saucer_events.h"
#include "models/rng.h"
#include "world/object_add.h"
#include "world/road_nearest.h"
#include "world/size_jitter.h"
#include "world/terrain.h"

class CarryPlay : public PlayTest {
protected:
    float dt = 1.0f / 60.0f;
    float t = 0.0f;   // driving seconds since the test began

    void step() {
        frame(dt);
        t += dt;
    }

    // One frame first: the scene sets how far around the car the world
    // streams, as the garage's frames have before a drive, whatever a test
    // before this one left.
    void SetUp() override {
        PlayTest::SetUp();
        frame(dt);
        chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
    }

    // The take-off is due: the saucer comes, beams the car up and takes it
    // over to the carry. True once the carry has begun.
    bool play_to_carry() {
        g_saucer_idle = 1.0f;
        const float start = t;
        while (g_saucer_state != SAUCER_CARRY && g_saucer_state != SAUCER_LEAVE && t < start + 45.0f) step();
        return g_saucer_state == SAUCER_CARRY;
    }
    // Chooses the gameplay random state so that the carry's next destination
    // lies in the direction of (x, z) from the saucer, more than `beyond`
    // past it. Call it in the frame the carry begins: the next frame's first
    // draws pick the destination.
    static bool aim_next_destination(float x, float z, float beyond) {
        const float dx = x - g_saucer_pos[0], dz = z - g_saucer_pos[2];
        float want = atan2f(dx, dz);
        if (want < 0.0f) want += 6.2831853f;
        const float d = sqrtf(dx * dx + dz * dz);
        uint32_t s = 0x2545F491u;
        for (int i = 0; i < 4000000; i++) {
            const uint32_t start = xorshift32(s);
            uint32_t r = start;
            const float a = 6.28f * rng_unit_of(xorshift32(r));
            const float dist = 300.0f + 500.0f * rng_unit_of(xorshift32(r));
            if (fabsf(a - want) < 0.004f && dist > d + beyond) {
                g_rng = start;
                return true;
            }
        }
        return false;
    }

    // The top of an object as it is drawn, and the reach of its footprint
    // from its centre.
    static float object_top(const WorldObject &o, float *footprint) {
        const Model *m = kind_model(o.kind, o.variant);
        float w = 1.0f, h = 1.0f;
        object_size_jitter(&o, &w, &h);
        *footprint = m ? m->radius * o.scale * w : 0.0f;
        return m ? o.y + m->height * o.scale * h : o.y;
    }
    // How far the car's floor stands above the top of the highest object
    // whose footprint it is over (1e9 when it is over none); `kind` gets
    // that object's kind.
    static float clearance_over_objects(int *kind) {
        const float cx = g_car_pos[0], cz = g_car_pos[2];
        const int32_t X = (int32_t)floorf(cx / 64.0f), Z = (int32_t)floorf(cz / 64.0f);
        float least = 1e9f;
        for (int32_t oz = -1; oz <= 1; oz++) {
            for (int32_t ox = -1; ox <= 1; ox++) {
                const Chunk *ch = chunk_lookup(X + ox, Z + oz);
                if (!ch) continue;
                for (int i = 0; i < ch->object_count && i < CHUNK_MAX_OBJECTS; i++) {
                    const WorldObject &o = ch->objects[i];
                    if (!o.present || o.kind == SAUCER || o.kind >= MODEL_KIND_COUNT) continue;
                    float reach = 0.0f;
                    const float top = object_top(o, &reach);
                    // The car's half width beyond the footprint.
                    reach += 1.0f;
                    const float dx = o.x - cx, dz = o.z - cz;
                    if (!(dx * dx + dz * dz < reach * reach)) continue;
                    const float c = g_car_pos[1] - top;
                    if (c < least) {
                        least = c;
                        if (kind) *kind = o.kind;
                    }
                }
            }
        }
        return least;
    }
};
