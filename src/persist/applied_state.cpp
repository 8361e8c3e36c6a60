// The applied state as it stands before the settings store is first applied.
#include "persist/applied_state.h"

uint8_t g_start_anywhere = 1;
int32_t g_smooth_edges_active = 0;
uint8_t g_view_chase = 0;
uint8_t g_view_hood = 1;
int32_t g_view_zoom = 1;
uint8_t g_outlines = 1;
int32_t g_own_pattern = 0;
int32_t g_own_pattern_colour = 0;
GarageCarStyle g_car_look = {0, 2, 0, 0, 0};
// The World page's marks: a row or the seed changed, a new world is pending.
uint8_t g_world_changed = 0;
uint8_t g_new_world = 0;
