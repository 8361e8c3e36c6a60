// The traffic slots, the car ids and the questions about a vehicle kind that
// every traffic step asks.
#include <cstring>

#include "world/traffic.h"

// Holds the traffic cars in a fixed array that the rest of the traffic code reaches through
// g_traffic. A slot is in use while its active flag is set, so zeroing the array empties the road.
static TrafficCar s_traffic_slots[TRAFFIC_SLOTS];
TrafficCar *g_traffic = s_traffic_slots;
uint32_t g_next_car_id = 1;

// Wipes every car but leaves g_next_car_id alone, so ids keep counting across a clear.
void traffic_slots_alloc() {
    if (!g_traffic) g_traffic = s_traffic_slots;
    memset(g_traffic, 0, sizeof(TrafficCar) * TRAFFIC_SLOTS);
}

void traffic_slots_clear() { traffic_slots_alloc(); }

bool traffic_kind_is_heavy(uint32_t kind) {
    switch (kind) {
    case VEHICLE_VAN:
    case VEHICLE_BOX_TRUCK:
    case VEHICLE_RV:
    case VEHICLE_BUS:
    case VEHICLE_ICE_CREAM_TRUCK:
    case VEHICLE_TOW_TRUCK:
        return true;
    default:
        return false;
    }
}

bool traffic_kind_has_light_bar(uint32_t kind) {
    return kind == VEHICLE_POLICE_CAR || kind == VEHICLE_AMBULANCE || kind == VEHICLE_FIRE_ENGINE ||
           kind == VEHICLE_RESCUE_TRUCK;
}

// Fills at most max entries, packed without gaps, and returns how many; damaged cars are left out.
int traffic_lit_cars(float pos[][3], float heading[], int max) {
    int n = 0;
    for (int i = 0; i < TRAFFIC_SLOTS && n < max; i++) {
        const TrafficCar &c = g_traffic[i];
        if (!c.active || c.damaged) continue;
        pos[n][0] = c.pos[0];
        pos[n][1] = c.pos[1];
        pos[n][2] = c.pos[2];
        heading[n] = c.heading;
        n++;
    }
    return n;
}
