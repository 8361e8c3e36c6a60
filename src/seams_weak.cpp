// TEMPORARY: weak placeholders for functions whose real code lands on
// another branch, so every branch links while the parts are built side by
// side. A real definition overrides each one; this file is deleted once all
// of them exist.
#include "models/library.h"
#include "models/prizes/prizes.h"
#include "models/vehicle.h"
#include "render/mesh.h"

// A strong definition replaces a weak one at link time without a duplicate-symbol error. A linker
// does not pull a member out of a static library just to replace a weak symbol, so the real object
// must be linked in directly or be needed for another reason.
#define WEAK __attribute__((weak))

WEAK Mesh *g_mesh_box = nullptr;
WEAK Mesh *g_mesh_ball = nullptr;
WEAK Mesh *g_mesh_prism6 = nullptr;
WEAK Mesh *g_mesh_prism8 = nullptr;
WEAK Mesh *g_mesh_prism10 = nullptr;
WEAK Mesh *g_mesh_prism12 = nullptr;
WEAK Mesh *g_mesh_wheel = nullptr;
WEAK Mesh *g_mesh_cone6 = nullptr;
WEAK Mesh *g_mesh_wedge = nullptr;
WEAK Mesh *g_mesh_roof = nullptr;
WEAK Mesh *g_mesh_pyramid = nullptr;
// Empty braces make all 18 pointers null, and the placeholder meshes_build leaves every mesh
// pointer that way.
WEAK Mesh *g_profile_meshes[18] = {};
WEAK void meshes_build() {}

WEAK uint32_t g_paint_family = 0;
WEAK uint32_t g_garage_paint_override = 0;
WEAK uint8_t g_vehicle_paint_forced = 0;
WEAK uint32_t g_vehicle_paint_colour = 0;
// Starts at -1, unlike the zeros around it, so it is not a usable array index by itself.
WEAK int32_t g_vehicle_hub_choice = -1;
// Leaves the VehicleDims untouched, so the caller's struct keeps whatever it held before the call.
WEAK void vehicle_model_build(uint32_t, VehicleDims *) {}
// Every pair of arguments gives 1, so all vehicles share one seed while this stands in.
WEAK uint32_t vehicle_seed(uint32_t, uint32_t) { return 1; }
WEAK float trailer_model_build(int, VehicleDims *) { return 0.0f; }
WEAK void garage_car_model_build(const GarageCarStyle *) {}
WEAK void vehicle_lamps_add(float, float, float, float, float) {}

WEAK void model_library_build() {}
WEAK void saucer_models_build() {}
WEAK void parked_car_models_build() {}
WEAK void boat_models_build() {}
WEAK void farm_animal_models_build() {}
WEAK void animal_models_build() {}
WEAK void prize_models_build() {}
WEAK void bird_models_build() {}
WEAK void store_models_build() {}
WEAK void parking_garage_models_build() {}
WEAK void treasure_chest_model_build() {}
WEAK void ramp_models_build() {}
WEAK void bridge_models_build() {}

// Parameter types are part of a C++ function's linked name, so a real definition with a different
// signature does not override its placeholder.
WEAK void prize_model_dispatch(int) {}
WEAK void prizes_032_063_build(int) {}
WEAK void prizes_064_095_build(int) {}
WEAK void prizes_096_127_build(int) {}
WEAK void prizes_128_159_build(int) {}
WEAK void prizes_160_191_build(int) {}
WEAK void prizes_192_223_build(int) {}
WEAK void prizes_224_255_build(int) {}

#include "render/emit.h"
WEAK EmitState g_emit_state = {};
WEAK int32_t g_face_count = 0;
WEAK float depth_for(float, int) { return 0.0f; }
// Drops the face and leaves g_face_count as it was.
WEAK void tri_emit(uint16_t, uint16_t, uint8_t, int, const float *, const float *, const float *) {}

#include "render/scene_stages.h"
// Stages that do nothing, so the frame can call the whole sequence while some are absent. Those
// with a strong definition, such as treasure, traffic and world objects, take over when linked.
WEAK void scene_stage_player_car(int) {}
WEAK void scene_stage_birds() {}
WEAK void scene_stage_particles() {}
WEAK void scene_stage_rockets() {}
WEAK void scene_stage_treasure() {}
WEAK void scene_stage_preview() {}
WEAK void scene_stage_debris() {}
WEAK void scene_stage_traffic() {}
WEAK void scene_stage_saucer() {}
WEAK void scene_stage_world_objects() {}
WEAK void scene_stage_roads() {}
WEAK void scene_stage_terrain() {}
WEAK void scene_stage_horizon() {}
WEAK void scene_stage_ground_lights() {}
WEAK void sky_paint() {}
