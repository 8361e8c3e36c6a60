// The parked saucers a saucer event can start from, and the car put beside
// one, for tests that play the event through the whole frame.
#pragma once
#include <vector>

#include "game/game_state.h"
#include "game/player_car.h"
#include "models/model.h"
#include "world/chunks.h"
#include "world/road_nearest.h"

// The parked saucers of the streamed ring that stand near a road, in ring
// order.
inline std::vector<const WorldObject *> parked_saucers() {
    std::vector<const WorldObject *> out;
    for (int s = 0; s < CHUNK_RING_SLOTS; s++) {
        const Chunk &c = g_chunks[s];
        if (!c.ready) continue;
        for (int i = 0; i < c.object_count && i < CHUNK_MAX_OBJECTS; i++) {
            const WorldObject &o = c.objects[i];
            if (!o.present || o.kind != SAUCER) continue;
            if (road_nearest(nullptr, ROAD_FLAG_STREETS, o.x, o.z) > 90.0f) continue;
            out.push_back(&o);
        }
    }
    return out;
}

// The car on the road nearest a parked saucer, with the world streamed
// around it.
inline void car_to_saucer(const WorldObject *parked) {
    car_place_on_road(parked->x, parked->z, 0.0f);
    car_rot_from_angles(g_car_rot);
    chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
}
