// Start-up and the main loop: the whole life of the process on its one thread.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/game_frame.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "game/treasure_chest.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "persist/collection_file.h"
#include "persist/data_files.h"
#include "persist/kv_store.h"
#include "persist/quit_save.h"
#include "persist/folder_lock.h"
#include "persist/save_pair.h"
#include "persist/saves_off.h"
#include "persist/settings.h"
#include "persist/settings_apply.h"
#include "persist/stale_tmp_files.h"
#include "persist/startup_reads.h"
#include "platform/frame_warm.h"
#include "platform/gl_api.h"
#include "platform/passes.h"
#include "platform/programs.h"
#include "platform/screenshot.h"
#include "platform/test_modes.h"
#include "platform/textures.h"
#include "render/canvas.h"
#include "render/chest_marker.h"
#include "render/frame_inputs.h"
#include "render/frame_meter.h"
#include "render/loop_rules.h"
#include "render/mesh.h"
#include "render/platform_state.h"
#include "render/scene.h"
#include "ui/input.h"
#include "ui/page_machine.h"
#include "ui/page_state.h"
#include "ui/pages.h"
#include "ui/text.h"
#include "world/chunks.h"
#include "world/debris_particles.h"
#include "world/roads.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"

static SDL_Window *g_window = nullptr;

static uint64_t g_perf_second = 0;
static uint64_t g_perf_frame = 0;
static double g_acc_game_ms = 0.0;
static double g_acc_gl_ms = 0.0;
static double g_acc_swap_ms = 0.0;
static int32_t g_second_frames = 0;
static int32_t g_second_count = 0;

static const float SUN_DIR_START[3] = {0.46600232f, 0.8284486f, 0.31066823f};

static void drawable_size_take() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(g_window, &w, &h);
    g_screen_w = w;
    g_screen_h = h;
    canvas_set_projection(w, h);
}

static void pad_open_first() {
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (!SDL_IsGameController(i)) continue;
        g_pad = SDL_GameControllerOpen(i);
        if (g_pad) return;
    }
}

// The pad's buttons and axes as the input actions read them.
static void pad_state_take() {
    g_pad_state.present = g_pad ? 1 : 0;
    if (!g_pad) return;
    for (int b = 0; b < 15; b++)
        g_pad_state.buttons[b] = SDL_GameControllerGetButton(g_pad, (SDL_GameControllerButton)b) ? 1 : 0;
    for (int a = 0; a < 6; a++) g_pad_state.axes[a] = SDL_GameControllerGetAxis(g_pad, (SDL_GameControllerAxis)a);
}

static bool window_create(bool multisample) {
    int w = 640, h = 480;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w >= 1) {
        w = mode.w;
        h = mode.h;
    }
    bool windowed = getenv("VK_WINDOW") != nullptr;
    if (windowed) {
        w = 640;
        h = 480;
        const char *size = getenv("VK_SIZE");
        int sw = 0, sh = 0;
        if (size && sscanf(size, "%dx%d", &sw, &sh) == 2) {
            w = sw;
            h = sh;
        }
    }
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (getenv("VK_HIDE")) flags |= SDL_WINDOW_HIDDEN;
    g_window = SDL_CreateWindow("Plenmorvik", 0, 0, w, h, flags);
    if (!g_window && multisample) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        g_window = SDL_CreateWindow("Plenmorvik", 0, 0, w, h, flags);
    }
    if (!g_window) {
        SDL_Log("window: %s", SDL_GetError());
        return false;
    }
    return true;
}

static void gl_limits_log() {
    GLfloat range[2] = {1.0f, 1.0f};
    g_gl.GetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
    float by_height = (float)g_screen_h / 240.0f;
    if (by_height < 1.0f) by_height = 1.0f;
    g_line_width = by_height < range[1] ? by_height : range[1];
    GLint depth = 0, stencil = 0, samples = 0;
    g_gl.GetIntegerv(GL_DEPTH_BITS, &depth);
    g_gl.GetIntegerv(GL_STENCIL_BITS, &stencil);
    g_gl.GetIntegerv(GL_SAMPLES, &samples);
    const char *version = (const char *)g_gl.GetString(GL_VERSION);
    const char *renderer = (const char *)g_gl.GetString(GL_RENDERER);
    SDL_Log("GL %s, %s, line width up to %.0f, depth %d bits, stencil %d, samples %d", version ? version : "",
            renderer ? renderer : "", (double)range[1], depth, stencil, samples);
}

// The test mode's fixed frame step (VK_DT), 0 when the frames take the
// measured time. With it the run reads no clock at all: neither for the frame
// step nor for the random state, so a scripted run repeats exactly.
static double test_fixed_dt() { return getenv("VK_SHOT") ? frame_dt_fixed(getenv("VK_DT")) : 0.0; }

// The world, the model library and the game state, in start-up order.
static void game_start() {
    meshes_build();
    part_pool_alloc();
    model_variants_alloc();
    model_library_build();
    chest_model_copy();
    collection_load();
    // Both files are read: what a stop inside a write left at their
    // temporary names can go, unless this run saves nothing.
    stale_tmp_files_remove();
    chest_marker_build();

    chunk_ring_alloc();
    terrain_caches_alloc();
    debris_pool_alloc();
    particle_pool_alloc();
    traffic_slots_alloc();
    canvas_set_projection(g_screen_w, g_screen_h);
    for (int i = 0; i < 3; i++) g_sun_dir[i] = SUN_DIR_START[i];

    g_clock_free = test_fixed_dt() > 0.0 ? 1 : 0;
    settings_apply();
    g_rng ^= clock_mix();
    if (g_rng == 0) g_rng = 1;
    car_rebuild();

    saved_position_read();

    g_car_pos[0] = road_ns_x(0, 0.0f);
    g_car_pos[1] = 0.0f;
    g_car_pos[2] = 0.0f;
    g_car_yaw[0] = 0.0f;
    car_place_on_road(g_car_pos[0], 0.0f, 0.0f);
    if (g_saved_valid) {
        chunks_ensure(1000, g_saved_pos[0], g_saved_pos[2]);
        car_restore_saved();
    }
    car_rot_from_angles(g_car_rot);
    chunks_ensure(1000, g_car_pos[0], g_car_pos[2]);
    chest_place();
    g_page = PAGE_GARAGE;

    bindings_load();
}

static void key_down(const SDL_KeyboardEvent &key) {
    int sc = (int)key.keysym.scancode;
    if (sc == SDL_SCANCODE_F4 && (key.keysym.mod & KMOD_ALT)) {
        quit_with_save();
        return;
    }
    if (sc > 511) return;
    if (g_page == PAGE_DRIVING) {
        // A learned key acts as its action's default key.
        int action = key_action_lookup(sc);
        if (action >= 0) sc = DEFAULT_KEYS[action];
        ui_key_action(sc);
        return;
    }
    if (g_page == PAGE_CONTROLS && key.repeat) return;
    ui_key_action(sc);
}

static void events_drain() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quit_with_save();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                drawable_size_take();
                g_map_row = 0;
            }
            break;
        case SDL_KEYDOWN:
            key_down(e.key);
            break;
        case SDL_TEXTINPUT:
            if (g_page == PAGE_TEXT_ENTRY) text_entry_insert(e.text.text);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
                if (trigger_crossed(&g_trigger_left_down, e.caxis.value)) pad_button_down(PAD_LEFT_TRIGGER);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                if (trigger_crossed(&g_trigger_right_down, e.caxis.value)) pad_button_down(PAD_RIGHT_TRIGGER);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            pad_state_take();
            pad_poll();
            pad_button_down(e.cbutton.button);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (!g_pad) g_pad = SDL_GameControllerOpen(e.cdevice.which);
            break;
        default:
            break;
        }
    }
}

static double ms_between(uint64_t a, uint64_t b, uint64_t freq) {
    return (double)(b - a) * 1000.0 / (double)freq;
}

static void second_work(uint64_t now, uint64_t freq, bool log_every_second) {
    double elapsed = (double)(now - g_perf_second) / (double)freq;
    int frames = g_second_frames > 0 ? g_second_frames : 1;
    g_fps = (float)((double)g_second_frames / elapsed);
    g_frame_ms = (float)(g_acc_game_ms / frames);
    float gl_ms = (float)(g_acc_gl_ms / frames);
    float swap_ms = (float)(g_acc_swap_ms / frames);
    if (stats_line_due(g_second_count, log_every_second))
        SDL_Log("fps %.1f, game %.1f ms, GL calls %.1f ms, swap %.1f ms a frame, %d faces", (double)g_fps,
                (double)g_frame_ms, (double)gl_ms, (double)swap_ms, g_face_total);
    g_second_count++;
    if (g_settings[SETTING_AUTO_QUALITY] && g_page == PAGE_DRIVING)
        g_detail_scale = auto_quality_step(g_detail_scale, g_fps, g_frame_ms, gl_ms);
    g_acc_game_ms = g_acc_gl_ms = g_acc_swap_ms = 0.0;
    g_second_frames = 0;
    g_perf_second = now;
    kv_save();
    collection_flush();
}

// Returns false when a test screenshot could not be written.
static bool main_loop() {
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const bool log_every_second = getenv("VK_LOG") != nullptr;
    const char *shot_path = getenv("VK_SHOT");
    bool shot_ok = true;
    bool warmed = false, first_shown = false;
    uint64_t warm_mark = 0;    // the counter when the warming's credit was last given
    double warm_credit = 0.0;
    const double fixed_dt = test_fixed_dt();
    g_perf_frame = g_perf_second = SDL_GetPerformanceCounter();
    while (g_quit != 1) {
        events_drain();
        pad_state_take();
        pad_poll();
        if (g_learn_waiting > 0) g_learn_waiting--;

        uint64_t now = SDL_GetPerformanceCounter();
        float dt = (float)(fixed_dt > 0.0 ? fixed_dt : frame_dt(now, g_perf_frame, freq));
        g_perf_frame = now;
        if (g_controls_msg_time > 0.0f) g_controls_msg_time -= dt;

        frame_inputs_reset();
        frame_update(dt);
        frame_meter_draw();
        g_acc_game_ms += ms_between(now, SDL_GetPerformanceCounter(), freq);
        // Once the first frame is up, warming steps run before each frame's
        // passes, within a share of the time since: each meets a few programs
        // in their pass state, or builds a kind program and meets it, so that
        // no later frame waits for the driver to compile one, and an empty
        // shader cache costs the first seconds a share of their frames, not
        // seconds. A step puts back every frame input it sets, this frame's
        // lists and overlay among them. Here, the wait for the last frame's
        // drawing that a step may meet is one the passes would meet anyway.
        if (first_shown && !warmed && g_quit != 1) {
            uint64_t t = SDL_GetPerformanceCounter();
            if (warm_mark == 0) warm_mark = t;
            warm_credit = warm_credit_after(warm_credit, (double)(t - warm_mark) / (double)freq);
            warm_mark = t;
            while (!warmed && warm_credit > 0.0) {
                warmed = frame_warm_step();
                uint64_t e = SDL_GetPerformanceCounter();
                warm_credit -= (double)(e - t) / (double)freq;
                t = e;
            }
        }
        uint64_t passes_start = SDL_GetPerformanceCounter();

        frame_passes();
        if (g_shot_frames == 1) screenshot_capture();
        uint64_t swap_start = SDL_GetPerformanceCounter();
        SDL_GL_SwapWindow(g_window);
        uint64_t swap_end = SDL_GetPerformanceCounter();
        g_acc_gl_ms += ms_between(passes_start, swap_start, freq);
        g_acc_swap_ms += ms_between(swap_start, swap_end, freq);
        g_second_frames++;
        first_shown = true;

        if ((double)(now - g_perf_second) >= (double)freq) second_work(now, freq, log_every_second);

        if (g_shot_frames >= 1 && --g_shot_frames == 0) {
            test_census_log();
            if (!screenshot_write(shot_path)) shot_ok = false;
            g_quit = 1;
        }
    }
    return shot_ok;
}

int main(int, char **) {
    SDL_SetHint("SDL_OPENGL_ES_DRIVER", "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        SDL_Log("SDL_Init: %s", SDL_GetError());
        return 1;
    }
    data_folder_make();
    kv_path_set(getenv("VK_HOME"));
    // One copy of the game per data folder. A second copy reads the files as
    // they stand and writes nothing, not even a change the first copy is in
    // the middle of.
    folder_lock_take();
    // A purchase, a sale or a world load that a stop cut short is finished
    // before either file is read.
    if (!saves_are_off()) save_pair_recover();
    kv_load();

    bool multisample = kv_get("vk_g3", 1) != 0;
    gl_context_attributes(multisample ? 4 : 0);
    if (!window_create(multisample)) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(g_window);
    if (!context) {
        SDL_Log("GL context: %s", SDL_GetError());
        return 1;
    }
    if (gl_load() > 0) return 1;

    const char *vsync = getenv("VK_VSYNC");
    SDL_GL_SetSwapInterval(vsync ? (int)strtol(vsync, nullptr, 10) : 1);
    drawable_size_take();
    SDL_ShowCursor(SDL_DISABLE);

    programs_build();
    textures_create();
    gl_limits_log();

    pad_open_first();
    // SDL's keyboard state has one byte per scancode, 512 of them, for the
    // life of the process.
    g_key_state = SDL_GetKeyboardState(nullptr);
    canvas_images_alloc();
    g_font_small = font_get(0, 1);
    g_font_medium = font_get(1, 1);
    g_font_large = font_get(3, 1);

    game_start();
    g_saves_notice = g_saves_off;
    if (g_saves_notice) SDL_Log("on screen: %s, %s", saves_off_words(g_saves_notice), SAVES_NOTICE);

    const char *pad_name = g_pad ? SDL_GameControllerName(g_pad) : nullptr;
    SDL_Log("screen %dx%d, canvas %dx%d, %s", g_screen_w, g_screen_h, g_canvas_w, CANVAS_H,
            g_pad ? (pad_name ? pad_name : "") : "no game pad");

    if (getenv("VK_SHOT")) test_modes_start();

    bool shot_ok = main_loop();
    kv_save();
    collection_quit_flush();
    SDL_Quit();
    return shot_ok ? 0 : 1;
}
