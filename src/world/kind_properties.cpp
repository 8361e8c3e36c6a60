#include "world/kind_properties.h"

// hit radius, value, hp, break mode, blast power, points, view distance
const KindProperties KIND_PROPERTIES[MODEL_KIND_COUNT] = {
    {0.5f, 9.0f, 40, 1, 0, 60, 240},   // 0 PINE_TREE
    {0.5f, 8.0f, 40, 1, 0, 60, 240},   // 1 TREE
    {0.4f, 8.0f, 30, 1, 0, 60, 240},   // 2 PALM_TREE
    {0.5f, 4.0f, 10, 0, 0, 40, 170},   // 3 CACTUS
    {0.0f, 1.6f, 50, 1, 0, 50, 150},   // 4 ROCK
    {0.0f, 5.0f, 180, 2, 0, 250, 380},   // 5 BOULDER
    {0.0f, 30.0f, 700, 2, 0, 2500, 700},   // 6 MESA
    {0.0f, 20.0f, 500, 2, 0, 1500, 560},   // 7 BUILDING
    {0.0f, 6.0f, 220, 2, 0, 600, 420},   // 8 HOUSE
    {0.0f, 8.0f, 260, 2, 0, 800, 460},   // 9 BARN
    {0.0f, 14.0f, 220, 2, 1, 700, 460},   // 10 SILO
    {0.0f, 1.4f, 6, 0, 0, 30, 150},   // 11 HAY_BALE
    {0.0f, 1.2f, 4, 0, 0, 20, 120},   // 12 FENCE
    {0.3f, 3.0f, 4, 0, 0, 30, 130},   // 13 ROAD_SIGN
    {0.3f, 9.0f, 25, 1, 0, 80, 200},   // 14 POWER_POLE
    {0.25f, 7.0f, 12, 1, 0, 60, 160},   // 15 STREET_LAMP
    {0.0f, 9.0f, 60, 1, 0, 300, 380},   // 16 BILLBOARD
    {0.0f, 2.0f, 8, 0, 2, 500, 170},   // 17 GAS_PUMP
    {0.0f, 3.5f, 30, 1, 3, 900, 320},   // 18 FUEL_TANK
    {0.0f, 16.0f, 180, 2, 1, 900, 480},   // 19 WATER_TOWER
    {0.3f, 2.4f, 3, 0, 0, 25, 120},   // 20 BEACH_UMBRELLA
    {0.0f, 4.0f, 30, 1, 0, 200, 260},   // 21 LIFEGUARD_TOWER
    {0.0f, 3.5f, 70, 1, 0, 300, 320},   // 22 BEACH_SHACK
    {0.0f, 5.0f, 140, 2, 0, 500, 380},   // 23 CABIN
    {0.0f, 1.2f, 30, 1, 0, 80, 150},   // 24 LOG_PILE
    {0.0f, 14.0f, 120, 2, 2, 1200, 480},   // 25 OIL_DERRICK
    {0.25f, 1.2f, 2, 0, 0, 15, 90},   // 26 MAILBOX
    {0.25f, 0.8f, 2, 0, 0, 20, 90},   // 27 FIRE_HYDRANT
    {0.3f, 0.7f, 1, 0, 0, 10, 100},   // 28 TRAFFIC_CONE
    {0.4f, 1.0f, 4, 0, 1, 150, 120},   // 29 BARREL
    {0.0f, 12.0f, 120, 2, 0, 700, 440},   // 30 RANGER_TOWER
    {0.0f, 2.5f, 60, 1, 3, 3000, 650},   // 31 SAUCER
    {0.0f, 1.5f, 40, 1, 1, 250, 200},   // 32 PARKED_CAR
    {0.0f, 2.0f, 50, 1, 1, 400, 280},   // 33 BOAT
    {0.0f, 2.6f, 18, 1, 0, 120, 150},   // 34 BUS_STOP
    {0.0f, 12.0f, 60, 1, 0, 500, 420},   // 35 WINDMILL
    {0.4f, 0.8f, 1, 0, 0, 10, 100},   // 36 TUMBLEWEED
    {0.9f, 1.0f, 1, 0, 0, 0, 200},   // 37 TREASURE_CHEST
    {0.0f, 2.0f, 60, 3, 0, 300, 420},   // 38 RAMP
    {0.0f, 10.0f, 30000, 4, 0, 0, 900},   // 39 BRIDGE
    {0.35f, 9.0f, 30, 1, 0, 60, 240},   // 40 BIRCH_TREE
    {0.5f, 8.0f, 40, 1, 0, 60, 240},   // 41 AUTUMN_TREE
    {0.4f, 2.0f, 10, 0, 0, 30, 170},   // 42 YUCCA
    {0.5f, 6.0f, 30, 1, 0, 50, 220},   // 43 JOSHUA_TREE
    {0.0f, 14.0f, 30000, 3, 0, 0, 620},   // 44 PARKING_GARAGE
    {0.9f, 1.8f, 1, 0, 0, 0, 170},   // 45 COW
    {0.6f, 1.1f, 1, 0, 0, 0, 150},   // 46 SHEEP
    {0.8f, 2.4f, 1, 0, 0, 0, 170},   // 47 HORSE
    {0.5f, 1.2f, 1, 0, 0, 0, 140},   // 48 GOAT
    {0.6f, 0.9f, 1, 0, 0, 0, 140},   // 49 PIG
    {0.6f, 2.0f, 1, 0, 0, 0, 170},   // 50 DEER
    {0.3f, 0.5f, 1, 0, 0, 0, 90},   // 51 RABBIT
    {0.4f, 0.8f, 1, 0, 0, 0, 120},   // 52 DOG
    {0.4f, 0.7f, 1, 0, 0, 0, 120},   // 53 CAT
    {0.5f, 0.5f, 1, 0, 0, 0, 120},   // 54 LIZARD
    {0.5f, 2.4f, 1, 0, 0, 0, 180},   // 55 OSTRICH
    {0.8f, 2.3f, 1, 0, 0, 0, 200},   // 56 CAMEL
    {0.5f, 1.9f, 1, 0, 0, 0, 170},   // 57 LLAMA
    {0.7f, 1.4f, 1, 0, 0, 0, 170},   // 58 BEAR
    {0.7f, 2.0f, 1, 0, 0, 0, 180},   // 59 ZEBRA
    {0.8f, 5.2f, 1, 0, 0, 0, 260},   // 60 GIRAFFE
    {1.4f, 3.2f, 1, 0, 0, 0, 260},   // 61 ELEPHANT
    {0.0f, 1.3f, 4, 0, 0, 20, 130},   // 62 FARM_FENCE
    {1.0f, 2.0f, 1, 0, 0, 0, 260},   // 63 PRIZE
    {0.0f, 0.3f, 1, 0, 0, 0, 0},   // 64 BIRD
    {0.5f, 7.0f, 40, 1, 0, 60, 260},   // 65 ACACIA_TREE
    {0.0f, 9.0f, 30000, 2, 0, 0, 900},   // 66 STORE
    {0.25f, 6.0f, 12, 1, 0, 60, 300},   // 67 TRAFFIC_LIGHT
    {2.6f, 3.0f, 40, 1, 0, 200, 260},   // 68 FOUNTAIN
    {0.8f, 1.1f, 3, 0, 0, 20, 130},   // 69 PLANTER
    {1.1f, 1.6f, 8, 0, 0, 60, 170},   // 70 DUMPSTER
};

static const int FOOTPRINT_KINDS[] = {KIND_FENCE, KIND_BILLBOARD, PARKED_CAR, KIND_BOAT,
                                      KIND_BUS_STOP, KIND_FARM_FENCE, STORE};

bool kind_collides_by_footprint(int kind) {
    if (KIND_PROPERTIES[kind].hit_radius != 0.0f) return false;
    for (int k : FOOTPRINT_KINDS)
        if (k == kind) return true;
    return false;
}
