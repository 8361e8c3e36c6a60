// The stages scene_build runs after the frame set-up, in drawing order.
#pragma once

void scene_stage_player_car(int mode);
void scene_stage_birds();
void scene_stage_particles();
void scene_stage_rockets();
void scene_stage_treasure();
void scene_stage_preview();        // store preview, or the prize gallery
void scene_stage_debris();
void scene_stage_traffic();
void scene_stage_saucer();
void scene_stage_world_objects();  // chunk rings, lamp spots, traffic-light colours, photo panels
void scene_stage_roads();
void scene_stage_terrain();        // near ring, neon grid, far ring
void scene_stage_horizon();
void scene_stage_ground_lights();  // lamp light spots and headlight pools

// Paints the software sky into the overlay, copies it to the sky image and
// clears the overlay to the transparent key.
void sky_paint();
