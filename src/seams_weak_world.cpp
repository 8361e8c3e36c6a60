// TEMPORARY: weak placeholders for what the populated world calls or reads
// of neighbours built on other branches, so this branch links on its own.
// A real definition overrides each one.
#include "game/player_car.h"
#include "game/treasure_chest.h"
#include "models/parking_garage.h"
#include "models/ramps.h"
#include "render/preview_stage.h"
#include "render/world_objects_stage.h"
#include "world/world_restart.h"

#define WEAK __attribute__((weak))

// Model library: the ramp table the surface queries share with the ramp
// models, and the garage floors the library fills as it builds them (none
// built yet, so no decks).
extern WEAK const RampShape RAMP_SHAPES[RAMP_VARIANTS] = {
    {3.4f, 6.5f, 0.9f, 0.0f, RAMP_STEEL},
    {2.8f, 4.5f, 0.9f, 0.0f, RAMP_WOODEN},
    {6.0f, 7.0f, 1.2f, 2.0f, RAMP_EARTH_KICKER},
    {3.0f, 5.0f, 1.6f, 9.0f, RAMP_CAR_TRANSPORTER},
    {4.5f, 7.0f, 1.8f, 0.0f, RAMP_STUNT},
    {3.4f, 3.2f, 1.4f, 0.0f, RAMP_STEEL},
    {4.5f, 4.0f, 2.8f, 0.0f, RAMP_STUNT},
    {2.8f, 1.9f, 1.3f, 0.0f, RAMP_WOODEN},
};
WEAK uint8_t g_garage_floors[GARAGE_VARIANTS] = {};

// Game frame and player car.
WEAK void car_place_on_road(float, float, float) {}
WEAK void car_rot_from_angles(float *) {}
WEAK void chest_place() {}

// World page flags.
WEAK uint8_t g_new_world = 0;
WEAK uint8_t g_world_changed = 0;

// World simulation: the pools a restart empties, and the animated pose (the
// stage starts from the object's plain position before asking for it).
WEAK void debris_pool_clear() {}
WEAK void traffic_slots_clear() {}
WEAK void object_pose(const WorldObject *, float *, float *) {}

// Traffic: emergency light bars; pages: the previewed item.
WEAK void light_bar_flash(ModelPart *, int, int, float) {}
WEAK const CollectionItem *g_preview_item = nullptr;
