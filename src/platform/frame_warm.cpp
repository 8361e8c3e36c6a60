#include "platform/frame_warm.h"

#include <cstring>

#include "data/shader_pattern.h"
#include "game/game_state.h"
#include "persist/settings.h"
#include "platform/passes.h"
#include "platform/programs.h"
#include "render/canvas.h"
#include "render/draw_list.h"
#include "render/frame.h"
#include "render/platform_state.h"
#include "render/scene.h"
#include "world/world_sim.h"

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
static void warm_inputs_set(int first, int last, bool animated_too) {
    draw_lists_reset();
    for (int id = 0; id < LIST_COUNT; id++) flat_tri_add((DrawListId)id, id == LIST_LINES ? 2 : 3);
    if (pattern_list_reserve(6 * PATTERN_KINDS)) {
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
    if (photo_list_reserve(3)) {
        for (int i = 0; i < 3; i++) {
            PhotoVertex &v = g_photo_verts[g_photo_count++];
            memset(&v, 0, sizeof v);
            v.x = WARM_TRI[i][0];
            v.y = WARM_TRI[i][1];
            v.z = 0.5f;
            v.w = 1.0f;
        }
    }
    // Ink and both keys in the overlay, so that every overlay branch and the
    // neon glow run.
    for (int i = 0; i < g_canvas_w * CANVAS_H; i++) g_overlay[i] = OVERLAY_CLEAR;
    g_overlay[0] = 0xFFFF;
    g_overlay[1] = 0x0040;
    g_overlay[2] = 0x0000;
    g_sky_dirty = 1;
    g_flash = 1;
    g_logo_show = 1;
}

// Warm frames with triangles of kinds first..last: frames 2 draws a dry one
// and a wet one with Realism on; 1 a dry one with Realism off, which is all
// the pattern list needs and leaves the Realism storage at the screen's size.
static void warm_frames(int first, int last, bool animated_too, int frames) {
    int32_t settings[SETTING_COUNT];
    memcpy(settings, g_settings, sizeof settings);
    float rain = g_weather_params[4], time = g_game_time;
    uint8_t paused = g_logo_paused;
    int screen_w = g_screen_w, screen_h = g_screen_h;
    g_settings[SETTING_REALISM] = frames > 1 ? 1 : 0;
    g_settings[SETTING_NEON_TEXT] = 1;
    // A small viewport keeps the full-screen steps cheap. Neither side is a
    // power of two, like the screens: the driver compiles texture reads of
    // power-of-two textures apart. The canvas images keep their size.
    g_screen_w = 61;
    g_screen_h = 47;
    // A dry frame and a wet one (rain 1 at time 0 gives a wet amount of
    // 0.225): the composite has a program for each.
    for (int wet = 0; wet < frames; wet++) {
        warm_inputs_set(first, last, animated_too);
        g_weather_params[4] = wet ? 1.0f : 0.0f;
        g_game_time = 0.0f;
        g_logo_paused = (uint8_t)wet;
        // Unscissored, as in play: the driver compiles another pipeline for
        // a draw under a scissor.
        frame_passes();
    }
    g_screen_w = screen_w;
    g_screen_h = screen_h;
    memcpy(g_settings, settings, sizeof settings);
    g_weather_params[4] = rain;
    g_game_time = time;
    g_logo_paused = paused;
    g_logo_show = 0;
    g_flash = 0;
    g_sky_dirty = 0;
    draw_lists_reset();
    for (int i = 0; i < g_canvas_w * CANVAS_H; i++) g_overlay[i] = OVERLAY_CLEAR;
}

void frame_warm() { warm_frames(1, PATTERN_KINDS, true, 2); }

bool frame_warm_kinds() {
    int first = g_pattern_kinds_built + 1;
    if (first > PATTERN_KINDS) return true;
    int last = PATTERN_GROUP_KINDS[pattern_group_of(first)][1];
    programs_build_kinds(last);
    warm_frames(first, last, false, 1);
    return g_pattern_kinds_built >= PATTERN_KINDS;
}
