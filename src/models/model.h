// Models: placed unit primitives, registered variants per kind, and the
// part writer state every builder appends through.
#pragma once
#include <cstdint>

struct Mesh {
    uint16_t vertex_count;
    uint16_t triangle_count;
    float (*vertices)[3];
    uint16_t (*triangles)[3];
    uint8_t *flags;      // face group << 4 | crease bits
    uint8_t is_box;
};

enum PartFlags : uint8_t {
    PART_DETAIL = 0x01,
    PART_CAR_VIEW = 0x02,
    PART_GLOW = 0x04,
    PART_NOT_MAIN = 0x08,
    PART_SPIN = 0x10,
    PART_NIGHT_WINDOW = 0x20,
    PART_NIGHT_GLOW = 0x40,
};

struct ModelPart {
    const Mesh *mesh;
    float rot[9];
    float size[3];
    float pos[3];
    uint32_t colour;
    uint32_t colour2;
    uint8_t flags;
    uint8_t paint_slot;
};

struct ModelPanel {
    float centre[3];
    float half_width;
    float half_height;
    float yaw;
};

struct Model {
    ModelPart *parts;
    uint8_t part_count;
    uint8_t panel_count;
    float radius;
    float height;
    float roof_top;
    float roof_half[2];
    float roof_centre[2];
    ModelPanel panels[2];
};

// The 71 object kinds. Kinds without a display name carry the upper-case
// names the code uses for them.
enum ModelKind : int {
    KIND_PINE_TREE = 0,
    KIND_TREE = 1,
    KIND_PALM_TREE = 2,
    KIND_CACTUS = 3,
    KIND_ROCK = 4,
    KIND_BOULDER = 5,
    KIND_MESA = 6,
    KIND_BUILDING = 7,
    KIND_HOUSE = 8,
    KIND_BARN = 9,
    KIND_SILO = 10,
    KIND_HAY_BALE = 11,
    KIND_FENCE = 12,
    KIND_ROAD_SIGN = 13,
    KIND_POWER_POLE = 14,
    KIND_STREET_LAMP = 15,
    KIND_BILLBOARD = 16,
    KIND_GAS_PUMP = 17,
    KIND_FUEL_TANK = 18,
    KIND_WATER_TOWER = 19,
    KIND_BEACH_UMBRELLA = 20,
    KIND_LIFEGUARD_TOWER = 21,
    KIND_BEACH_SHACK = 22,
    KIND_CABIN = 23,
    KIND_LOG_PILE = 24,
    KIND_OIL_DERRICK = 25,
    KIND_MAILBOX = 26,
    KIND_FIRE_HYDRANT = 27,
    KIND_TRAFFIC_CONE = 28,
    KIND_BARREL = 29,
    KIND_RANGER_TOWER = 30,
    SAUCER = 31,
    PARKED_CAR = 32,
    KIND_BOAT = 33,
    KIND_BUS_STOP = 34,
    KIND_WINDMILL = 35,
    KIND_TUMBLEWEED = 36,
    TREASURE_CHEST = 37,
    KIND_RAMP = 38,
    BRIDGE = 39,
    KIND_BIRCH_TREE = 40,
    KIND_AUTUMN_TREE = 41,
    KIND_YUCCA = 42,
    KIND_JOSHUA_TREE = 43,
    KIND_PARKING_GARAGE = 44,
    KIND_COW = 45,          // 45..61 are the animals
    KIND_SHEEP = 46,
    KIND_HORSE = 47,
    KIND_GOAT = 48,
    KIND_PIG = 49,
    KIND_DEER = 50,
    KIND_RABBIT = 51,
    KIND_DOG = 52,
    KIND_CAT = 53,
    KIND_LIZARD = 54,
    KIND_OSTRICH = 55,
    KIND_CAMEL = 56,
    KIND_LLAMA = 57,
    KIND_BEAR = 58,
    KIND_ZEBRA = 59,
    KIND_GIRAFFE = 60,
    KIND_ELEPHANT = 61,
    KIND_FARM_FENCE = 62,
    PRIZE = 63,
    BIRD = 64,
    KIND_ACACIA_TREE = 65,
    STORE = 66,
    KIND_TRAFFIC_LIGHT = 67,
    KIND_FOUNTAIN = 68,
    KIND_PLANTER = 69,
    KIND_DUMPSTER = 70,
};

constexpr int MODEL_KIND_COUNT = 71;
constexpr int PART_POOL_SIZE = 44000;
constexpr int MAX_PARTS_PER_MODEL = 48;
constexpr int MODEL_VARIANTS_MAX = 32;

// Variant slots a kind can hold: 256 prizes, 64 buildings, 32 otherwise.
int model_variant_limit(int kind);

// Writer state.
extern ModelPart *g_part_out;
extern int32_t g_part_count;
extern int32_t g_part_cap;
extern ModelPart g_part_spill;
extern ModelPart *g_part_pool;
extern int32_t g_parts_used;
extern int32_t g_model_panel_count;
extern ModelPanel g_model_panels[2];
extern Model *g_model_variants[MODEL_KIND_COUNT];
extern uint16_t g_model_variant_count[MODEL_KIND_COUNT];

// Allocates the zeroed part pool once (start-up).
void part_pool_alloc();
// Allocates each kind's zeroed variant array where none exists yet.
void model_variants_alloc();

void model_begin();
ModelPart *part_add(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                    float px, float py, float pz);
ModelPart *part_add_rotated(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                            float px, float py, float pz, float yaw, float pitch, float roll);
ModelPart *part_add_detail(const Mesh *mesh, uint32_t colour, float sx, float sy, float sz,
                           float px, float py, float pz);
void part_add_wheels(float half_track, float half_wheelbase, float radius);
// Rotation Ry(yaw)·Rx(−pitch)·Rz(−roll), row-major.
void part_rotation(float out[9], float yaw, float pitch, float roll);
// Adds a photo panel to the model under construction; a third is dropped.
void model_panel_add(float cx, float cy, float cz, float half_width, float half_height, float yaw);
void model_finish(int kind);
