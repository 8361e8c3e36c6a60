#include "platform/frame_warm.h"

#include <cstring>
#include <utility>

#include "data/shader_pattern.h"
#include "game/game_state.h"
#include "persist/settings.h"
#include "platform/passes.h"
#include "platform/programs.h"
#include "platform/textures.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame.h"
#include "render/frame_inputs.h"
#include "render/platform_state.h"
#include "render/scene.h"
#include "world/world_sim.h"

// The frame's lists, as pointers, counts and capacities.
struct ListsHeld {
    DrawList lists[LIST_COUNT];
    PatternVertex *pattern_verts;
    int32_t pattern_count, pattern_cap;
    PhotoVertex *photo_verts;
    int32_t photo_count, photo_cap;
};

// Exchanges the frame's lists with h's.
static void lists_swap(ListsHeld *h) {
    for (int i = 0; i < LIST_COUNT; i++) std::swap(h->lists[i], g_lists[i]);
    std::swap(h->pattern_verts, g_pattern_verts);
    std::swap(h->pattern_count, g_pattern_count);
    std::swap(h->pattern_cap, g_pattern_cap);
    std::swap(h->photo_verts, g_photo_verts);
    std::swap(h->photo_count, g_photo_count);
    std::swap(h->photo_cap, g_photo_cap);
}

// The textures a frame writes (uploads or copies into) and the Realism
// storage, as handles. A step writes into textures of its own: writing into
// one that the frame before still reads makes the driver wait until it is
// drawn, and that wait is the whole cost of a step once its programs are
// compiled.
struct TexturesHeld {
    GLuint sky, overlay, scene, glow, glow_b, glow_fbo;
    int post_size[2];
    int glow_fbo_ok;
};

// Exchanges the frame's textures and Realism storage with h's.
static void textures_swap(TexturesHeld *h) {
    std::swap(h->sky, g_tex_sky);
    std::swap(h->overlay, g_tex_overlay);
    std::swap(h->scene, g_tex_scene);
    std::swap(h->glow, g_tex_glow);
    std::swap(h->glow_b, g_tex_glow_b);
    std::swap(h->glow_fbo, g_glow_fbo);
    std::swap(h->post_size, g_post_size);
    std::swap(h->glow_fbo_ok, g_glow_fbo_ok);
}

// Every frame input a warming step sets, taken before the step draws and put
// back whole afterwards. The lists and the textures are not among them: the
// step swaps its own in and back out; of the overlay only the pointer is
// kept, the step draws into an image of its own.
struct WarmKept {
    int32_t settings[SETTING_COUNT];
    float weather[7];
    float game_time;
    int32_t screen_w, screen_h;
    uint16_t *overlay;
    uint8_t sky_dirty, overlay_dimmed, logo_show, logo_paused;
    int32_t flash;
    float logo_rect[3];
    int32_t pattern_batches;
};
static_assert(sizeof(WarmKept::weather) == sizeof g_weather_params, "the whole weather");

static void kept_take(WarmKept *k) {
    memcpy(k->settings, g_settings, sizeof k->settings);
    memcpy(k->weather, g_weather_params, sizeof k->weather);
    k->game_time = g_game_time;
    k->screen_w = g_screen_w;
    k->screen_h = g_screen_h;
    k->overlay = g_overlay;
    k->sky_dirty = g_sky_dirty;
    k->overlay_dimmed = g_overlay_dimmed;
    k->logo_show = g_logo_show;
    k->logo_paused = g_logo_paused;
    k->flash = g_flash;
    memcpy(k->logo_rect, g_logo_rect, sizeof k->logo_rect);
    k->pattern_batches = g_pattern_batches;
}

static void kept_put(const WarmKept &k) {
    memcpy(g_settings, k.settings, sizeof k.settings);
    memcpy(g_weather_params, k.weather, sizeof k.weather);
    g_game_time = k.game_time;
    g_screen_w = k.screen_w;
    g_screen_h = k.screen_h;
    g_overlay = k.overlay;
    g_sky_dirty = k.sky_dirty;
    g_overlay_dimmed = k.overlay_dimmed;
    g_logo_show = k.logo_show;
    g_logo_paused = k.logo_paused;
    g_flash = k.flash;
    memcpy(g_logo_rect, k.logo_rect, sizeof k.logo_rect);
    g_pattern_batches = k.pattern_batches;
}

// The warming's own lists, overlay image and textures, kept from step to
// step so that their storage is allocated once (the textures once per GL
// context: none until the first step after frame_warm_restart).
static ListsHeld s_warm_lists;
static uint16_t s_warm_overlay[CANVAS_W_MAX * CANVAS_H];
static TexturesHeld s_warm_textures;

static void warm_textures_create() {
    TexturesHeld &t = s_warm_textures;
    t.sky = texture_new();
    t.overlay = texture_new();
    t.scene = texture_new();
    t.glow = texture_new();
    t.glow_b = texture_new();
    t.glow_fbo = 0;
    g_gl.GenFramebuffers(1, &t.glow_fbo);
    t.post_size[0] = t.post_size[1] = 0;
    t.glow_fbo_ok = 0;
}

// What a step puts in its frame besides pattern triangles.
enum WarmInput : uint8_t {
    WARM_LISTS_LOW = 1,    // a triangle in flat lists 0..3 (a line in the line list)
    WARM_LISTS_HIGH = 2,   // a triangle in flat lists 4..7
    WARM_PHOTO = 4,        // a photo triangle
    WARM_OVERLAY = 8,      // ink and both keys in the overlay (the overlay and the neon glow), and the sky
    WARM_LOGO = 16,        // the flash and the title logo
    WARM_PAUSED = 32,      // the paused logo instead of the title
    WARM_WET = 64,         // rain 1 at time 0: a wet amount of 0.225, for the wet composite
    WARM_FLAT = WARM_LISTS_LOW | WARM_LISTS_HIGH,
    WARM_ALL = WARM_FLAT | WARM_PHOTO | WARM_OVERLAY | WARM_LOGO,
};
static_assert(LIST_COUNT == 8, "two halves of the flat lists");

// One warming step: its inputs, Realism on or off, and the group of pattern
// kinds whose triangles it draws, still and animated (-1 none).
struct WarmStep {
    uint8_t inputs, realism;
    int8_t group;
};

// The general programs, a few at a time: a step costs about the compiles it
// meets, and the largest (the wet composite) has one of its own. The last
// two meet everything under Realism, dry and wet, as play can.
static const WarmStep WARM_STEPS[] = {
    {WARM_LISTS_LOW, 0, -1},
    {WARM_LISTS_HIGH, 0, -1},
    {WARM_OVERLAY | WARM_LOGO, 0, -1},
    {WARM_LOGO | WARM_PAUSED, 0, -1},
    {WARM_PHOTO, 0, -1},
    {0, 0, 0},
    {0, 0, 1},
    {0, 0, 2},
    {0, 0, 3},
    {0, 0, 4},
    {0, 0, 5},
    {0, 0, 6},
    {0, 0, 7},
    {WARM_FLAT, 1, -1},
    {WARM_WET, 1, -1},
    {WARM_ALL, 1, -1},
    {WARM_ALL | WARM_PAUSED | WARM_WET, 1, -1},
};
constexpr int WARM_GENERAL_STEPS = (int)(sizeof WARM_STEPS / sizeof WARM_STEPS[0]);
static_assert(PATTERN_GROUPS == 8, "a step per group of kinds");

// The next step: the general ones, then kind 1..57 at WARM_GENERAL_STEPS + kind - 1.
static int s_next_step = 0;

// A small triangle in the top-left corner of the canvas.
static const float WARM_TRI[3][2] = {{1.0f, 1.0f}, {4.0f, 1.0f}, {1.0f, 4.0f}};

static void flat_tri_add(DrawListId id, int vertices) {
    DrawList &list = g_lists[id];
    if (!draw_list_reserve(&list, vertices)) return;
    for (int i = 0; i < vertices; i++)
        list.v[list.count++] = {WARM_TRI[i % 3][0], WARM_TRI[i % 3][1], 0.5f, 200, 200, 200, 128};
}

// One small triangle of each kind first..last, still, and animated too when
// asked (a still kind has a program of its own once built, an animated one
// draws with its group's).
static void pattern_tris_add(int first, int last, bool animated_too) {
    if (!pattern_list_reserve(6 * (last - first + 1))) return;
    for (int k = first; k <= last; k++) {
        for (int animated = 0; animated < (animated_too ? 2 : 1); animated++) {
            for (int i = 0; i < 3; i++) {
                PatternVertex &v = g_pattern_verts[g_pattern_count++];
                memset(&v, 0, sizeof v);
                v.x = WARM_TRI[i][0];
                v.y = WARM_TRI[i][1];
                v.depth = 0.5f;
                v.w = 1.0f;
                v.pattern = (float)k + (animated ? 0.1f : 0.0f);
                v.scale = 1.0f;
            }
        }
    }
}

// The step's inputs, from a frame's empty start (as the main loop makes it).
static void warm_inputs_set(int inputs) {
    frame_inputs_reset();
    for (int id = 0; id < LIST_COUNT; id++)
        if (inputs & (id < LIST_COUNT / 2 ? WARM_LISTS_LOW : WARM_LISTS_HIGH))
            flat_tri_add((DrawListId)id, id == LIST_LINES ? 2 : 3);
    if ((inputs & WARM_PHOTO) && photo_list_reserve(3)) {
        for (int i = 0; i < 3; i++) {
            PhotoVertex &v = g_photo_verts[g_photo_count++];
            memset(&v, 0, sizeof v);
            v.x = WARM_TRI[i][0];
            v.y = WARM_TRI[i][1];
            v.z = 0.5f;
            v.w = 1.0f;
        }
    }
    if (inputs & WARM_OVERLAY) {
        g_overlay[0] = 0xFFFF;
        g_overlay[1] = OVERLAY_SHADE;
        g_overlay[2] = 0x0000;
        g_sky_dirty = 1;
    }
    if (inputs & WARM_LOGO) g_flash = 1;
    g_logo_show = (inputs & WARM_LOGO) ? 1 : 0;
    g_logo_paused = (inputs & WARM_PAUSED) ? 1 : 0;
    g_weather_params[4] = (inputs & WARM_WET) ? 1.0f : 0.0f;
    g_game_time = 0.0f;
}

// One warm frame with the step's inputs and pattern kinds first..last (none
// when first > last), from the warming's own lists and overlay image.
static void warm_frame(int inputs, int realism, int first, int last, bool animated_too) {
    WarmKept kept;
    kept_take(&kept);
    if (s_warm_textures.sky == 0) warm_textures_create();
    lists_swap(&s_warm_lists);
    textures_swap(&s_warm_textures);
    g_overlay = s_warm_overlay;
    g_settings[SETTING_REALISM] = realism;
    g_settings[SETTING_NEON_TEXT] = 1;
    // A small viewport keeps the full-screen steps cheap. Neither side is a
    // power of two, like the screens: the driver compiles texture reads of
    // power-of-two textures apart. The canvas images keep their size.
    g_screen_w = 61;
    g_screen_h = 47;
    warm_inputs_set(inputs);
    if (first <= last) pattern_tris_add(first, last, animated_too);
    // Unscissored, as in play: the driver compiles another pipeline for a
    // draw under a scissor.
    frame_passes();
    lists_swap(&s_warm_lists);
    textures_swap(&s_warm_textures);
    kept_put(kept);
}

int frame_warm_step_count() { return WARM_GENERAL_STEPS + PATTERN_KINDS; }

void frame_warm_restart() {
    s_next_step = 0;
    s_warm_textures = TexturesHeld{};
}

bool frame_warm_step() {
    int step = s_next_step;
    if (step >= frame_warm_step_count()) return true;
    s_next_step = step + 1;
    if (step < WARM_GENERAL_STEPS) {
        const WarmStep &s = WARM_STEPS[step];
        int first = 1, last = 0;
        if (s.group >= 0) {
            first = PATTERN_GROUP_KINDS[s.group][0];
            last = PATTERN_GROUP_KINDS[s.group][1];
        }
        warm_frame(s.inputs, s.realism, first, last, true);
    } else {
        int kind = step - WARM_GENERAL_STEPS + 1;
        programs_build_kinds(kind);
        warm_frame(0, 0, kind, kind, false);
    }
    return s_next_step >= frame_warm_step_count();
}
