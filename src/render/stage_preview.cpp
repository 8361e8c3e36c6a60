// The preview stage: on the store and collection pages a turning model of
// the item under the cursor beside the view; in the prize gallery a 4 × 4
// grid of prize models in front of the lifted camera.
#include "render/preview_stage.h"

#include <cmath>

#include "game/game_state.h"
#include "models/colours.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "persist/settings.h"
#include "render/frame.h"
#include "render/model_draw.h"
#include "render/scene_stages.h"
#include "world/game_time.h"
#include "world/object_add.h"

// Places preview models relative to the eye, so they hold their place on screen wherever the
// camera is. A non-negative SETTING_PREVIEW_START selects the prize gallery; otherwise the store
// and collection pages show the chosen item. Ordinary items use ready-made models, but vehicles
// are rebuilt on each draw into this shared buffer, which holds only the latest one.
ModelPart g_preview_parts[PREVIEW_PARTS_MAX];

// Equal to yaw_rotation at 0.6 rad times a tilt of 0.25 rad about the x axis, so every prize shows
// its front, side and top at one fixed angle.
const float GALLERY_ROTATION[9] = {
    0.8253356f, -0.1396948f, 0.5470891f,
    0.0f, 0.9689124f, 0.2474040f,
    -0.5646425f, -0.2041913f, 0.7996779f,
};

namespace {

constexpr int VEHICLE_KIND_BASE = 200;
constexpr int GALLERY_CELLS = 16;

void yaw_rotation(float M[9], float a) {
    float c = cosf(a), s = sinf(a);
    M[0] = c;
    M[1] = 0.0f;
    M[2] = s;
    M[3] = 0.0f;
    M[4] = 1.0f;
    M[5] = 0.0f;
    M[6] = -s;
    M[7] = 0.0f;
    M[8] = c;
}

// eye + f·forward + a·right + b·up
void eye_offset(float out[3], float f, float a, float b) {
    // The rows of g_cam_rot are the right, up and forward axes in world space.
    for (int i = 0; i < 3; i++) out[i] = g_cam_pos[i] + f * g_cam_rot[6 + i] + a * g_cam_rot[i] + b * g_cam_rot[3 + i];
}

// Builds the previewed vehicle into g_preview_parts with its own look,
// leaving the gameplay random state, the paint family and the part writer
// as they were. Returns the part count.
int preview_vehicle_build(const CollectionItem &item) {
    uint32_t kind = (uint32_t)(item.kind - VEHICLE_KIND_BASE);
    // The vehicle builder works through globals, so whatever it shares with the game is saved here
    // and put back below.
    uint32_t saved_rng = g_rng;
    uint32_t saved_family = g_paint_family;
    ModelPart *saved_out = g_part_out;
    int32_t saved_count = g_part_count, saved_cap = g_part_cap;

    g_vehicle_paint_forced = 1;
    // Paint and wheels count from 1, with 0 for no choice: paint 25 wraps to colour 0, and wheels
    // 0 becomes hub −1.
    g_vehicle_paint_colour = item.paint ? PAINT_COLOURS[(item.paint - 1) % 24] : 0;
    g_vehicle_hub_choice = item.wheels ? (int32_t)((item.wheels - 1) % 6) : -1;
    g_paint_family = item.variant % 28u;
    // Seeding from kind and variant gives an item the same look on every rebuild, wherever the
    // game's random sequence stands.
    g_rng = vehicle_seed(kind, item.variant);
    g_part_out = g_preview_parts;
    g_part_count = 0;
    g_part_cap = PREVIEW_PARTS_MAX;
    VehicleDims dims = {};
    vehicle_model_build(kind, &dims);
    int count = g_part_count < 0 ? 0 : (g_part_count > PREVIEW_PARTS_MAX ? PREVIEW_PARTS_MAX : g_part_count);

    g_part_out = saved_out;
    g_part_count = saved_count;
    g_part_cap = saved_cap;
    g_rng = saved_rng;
    g_paint_family = saved_family;
    // The forced look is reset to neutral values rather than restored, so that later vehicles do
    // not take on the previewed paint and hubs.
    g_vehicle_paint_forced = 0;
    g_vehicle_paint_colour = 0;
    g_vehicle_hub_choice = -1;
    // Police Car, Ambulance, Fire Engine and Rescue Truck flash their bars.
    if (kind >= 17 && kind <= 20) light_bar_flash(g_preview_parts, count, 1, g_game_time);
    return count;
}

void store_preview_draw() {
    const CollectionItem &item = *g_preview_item;
    const ModelPart *parts;
    int count;
    float radius, height;
    if (item.kind < VEHICLE_KIND_BASE) {
        int n = item.kind < MODEL_KIND_COUNT ? (int)g_model_variant_count[item.kind] : 0;
        // A kind out of range or without variants has n = 0, and the divisor of 1 avoids a modulo
        // by zero.
        const Model *m = kind_model(item.kind, item.variant % (n > 1 ? n : 1));
        if (!m) return;
        parts = m->parts;
        count = m->part_count;
        radius = m->radius;
        height = m->height;
    } else {
        count = preview_vehicle_build(item);
        parts = g_preview_parts;
        radius = 3.0f;
        height = 2.0f;
    }
    float size = radius > 0.62f * height ? radius : 0.62f * height;
    // Scales the item to a common size: a vehicle's radius of 3 gives k = 0.667. The floor of 0.3
    // limits the enlargement of tiny models.
    float k = 2.0f / (size > 0.3f ? size : 0.3f);
    float M[9];
    yaw_rotation(M, 0.8f * g_game_time);
    float pos[3];
    // Half the scaled height is taken off so that tall and short items are centred on the same
    // level.
    eye_offset(pos, 10.0f, 3.9f, -0.4f - 0.5f * height * k);
    model_draw(parts, count, M, 0, 0, count, pos[0], pos[1], pos[2], k, 9.0f);
}

void prize_gallery_draw(int32_t first) {
    int cells = prize_gallery_cell_count(first, g_model_variant_count[PRIZE]);
    for (int32_t m = 0; m < cells; m++) {
        const Model *model = kind_model(PRIZE, first + m);
        if (!model) break;
        float size = model->radius > 0.55f * model->height ? model->radius : 0.55f * model->height;
        float k = 1.1f / (size > 0.3f ? size : 0.3f);
        // The low two bits of m are the column and the rest the row: cell 6 is column 2, row 1, so
        // a = 1.8.
        float a = ((float)(m & 3) - 1.5f) * 3.6f;
        float b = (1.5f - (float)(m >> 2)) * 2.6f + 0.2f - 0.5f * model->height * k;
        float pos[3];
        eye_offset(pos, 14.0f, a, b);
        model_draw(model->parts, model->part_count, GALLERY_ROTATION, 0, 0, model->part_count, pos[0], pos[1],
                   pos[2], k, 9.0f);
    }
}

}  // namespace

// With 50 prizes, a first of 40 leaves 10 cells; a start outside the list gives 0.
int prize_gallery_cell_count(int32_t first, int32_t total) {
    if (first < 0 || first >= total) return 0;
    int32_t left = total - first;
    return left < GALLERY_CELLS ? (int)left : GALLERY_CELLS;
}

void scene_stage_preview() {
    int32_t first = g_settings[SETTING_PREVIEW_START];
    if (first >= 0) {
        prize_gallery_draw(first);
        return;
    }
    if (g_preview_item && (g_page == PAGE_STORE || g_page == PAGE_COLLECTION)) store_preview_draw();
}
