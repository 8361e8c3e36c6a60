// The GL frame, pass by pass, for a fixed driving scene (the first drive
// on road 0, three seconds in, default settings) at 640 x 480 and
// 1280 x 720 with 4x multisampling, in a real GL ES 2.0 context (SDL's
// offscreen driver). Each pass ends with glFinish, so its time is the
// renderer's work for it. In the same run one flat full-screen quad is
// timed the same way, and every pass is also given as a multiple of it:
// the machine is shared, the ratios are what compare across runs.
//
// Counters: <pass>_x = mean wall time / the median flat quad, <pass>_cpu =
// process CPU ms (all renderer threads), quad_ms, frame_ms, frame_x. Run with
// --benchmark_repetitions to see the spread on a busy machine. The second argument 1 draws with
// the general programs (every pattern kind in one program, the composite
// with its wet test, the neon glow over the whole screen, the glow drawn in
// a corner of the frame and copied out). BM_FrameFloor draws the same frame
// with every fragment program writing one constant colour: what the draws,
// states and copies cost with no shading at all.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "game/car_setup.h"
#include "game/car_state.h"
#include "game/game_frame.h"
#include "game/game_state.h"
#include "game/player_car.h"
#include "game/treasure_chest.h"
#include "models/library.h"
#include "models/model.h"
#include "models/rng.h"
#include "persist/settings.h"
#include "persist/settings_apply.h"
#include "persist/startup_reads.h"
#include "data/shaders.h"
#include "platform/frame_warm.h"
#include "platform/gl_api.h"
#include "platform/passes.h"
#include "platform/programs.h"
#include "platform/textures.h"
#include "render/canvas.h"
#include "render/chest_marker.h"
#include "render/draw_list.h"
#include "render/frame_inputs.h"
#include "render/ink_rects.h"
#include "render/mesh.h"
#include "render/pattern_batches.h"
#include "render/platform_state.h"
#include "render/scene.h"
#include "ui/text.h"
#include "world/chunks.h"
#include "world/debris_particles.h"
#include "world/roads.h"
#include "world/terrain_cache.h"
#include "world/traffic.h"
#include "world/world_sim.h"
#include "platform/pass_world.h"

namespace {

const char *const PASS_NAMES[PASS_COUNT] = {
    "clear", "sky", "opaque", "pattern", "photo", "translucent", "copy", "bright", "blur", "composite",
    "panels", "overlay", "logo_marks", "neon",
};

using Clock = std::chrono::steady_clock;

struct GlWindow {
    SDL_Window *window = nullptr;
    SDL_GLContext context = nullptr;
};

PFNGLFINISHPROC s_finish = nullptr;
Clock::time_point s_mark;
double s_mark_cpu = 0.0;
double s_wall[PASS_COUNT];
double s_cpu[PASS_COUNT];
double s_build_ms = 0.0;

double cpu_ms() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

void mark() {
    s_mark = Clock::now();
    s_mark_cpu = cpu_ms();
}

void on_pass_done(int pass) {
    s_finish();
    Clock::time_point now = Clock::now();
    double c = cpu_ms();
    s_wall[pass] += std::chrono::duration<double, std::milli>(now - s_mark).count();
    s_cpu[pass] += c - s_mark_cpu;
    s_mark = now;
    s_mark_cpu = c;
}

bool gl_window_open(GlWindow *g, int w, int h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    SDL_SetHint("SDL_OPENGL_ES_DRIVER", "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    gl_context_attributes(4);
    g->window = SDL_CreateWindow("passes", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!g->window) return false;
    g->context = SDL_GL_CreateContext(g->window);
    if (!g->context || gl_load() != 0) return false;
    s_finish = (PFNGLFINISHPROC)SDL_GL_GetProcAddress("glFinish");
    if (!s_finish) return false;
    SDL_GL_SetSwapInterval(0);
    uint64_t t0 = SDL_GetPerformanceCounter();
    programs_build();
    textures_create();
    s_build_ms = (double)(SDL_GetPerformanceCounter() - t0) * 1000.0 / (double)SDL_GetPerformanceFrequency();
    return true;
}

void gl_window_close(GlWindow *g) {
    if (g->context) SDL_GL_DeleteContext(g->context);
    if (g->window) SDL_DestroyWindow(g->window);
    SDL_Quit();
}

// The game's start-up without its files, once.
void world_start_once() {
    static bool done = false;
    if (done) return;
    done = true;
    pass_world_alloc();
    canvas_images_alloc();
    fonts_pick();
    g_font_small = font_get(0, 1);
    g_font_medium = font_get(1, 1);
    g_font_large = font_get(3, 1);
    settings_apply();
    g_settings[SETTING_SEED] = 2026;   // the same world every run
}

// Three seconds of the first drive at full gas, frame by frame as play.
void driving_scene_build(int w, int h) {
    world_start_once();
    g_screen_w = w;
    g_screen_h = h;
    canvas_set_projection(w, h);
    float by_height = (float)h / 240.0f;
    g_line_width = by_height < 1.0f ? 1.0f : by_height;
    g_driving = 0;
    g_saved_valid = 0;
    g_test_env_cache[TEST_ENV_HAND] = 0;
    pass_first_drive();
    // Late morning, clear weather, no clock or weather changes.
    g_time_of_day = 0.92f;
    g_settings[SETTING_NIGHT_LOOK] = 0;
    g_weather = 0;
    g_weather_prev = 0;
    g_settings[SETTING_DAY_LENGTH] = 0;
    settings_set_weather_blend(1.0f);
    g_settings[SETTING_WEATHER] = 0;
    g_game_time = 0.0f;
    for (int i = 0; i < 90; i++) {
        frame_inputs_reset();
        frame_update(1.0f / 30.0f);
    }
}

// The frame inputs of a scene, kept so that every run of a size draws the
// very same lists.
struct SceneInputs {
    bool made = false;
    std::vector<FlatVertex> lists[LIST_COUNT];
    std::vector<PatternVertex> pattern;
    std::vector<PhotoVertex> photo;
    std::vector<uint16_t> overlay, sky;
    uint8_t sky_dirty = 0;
    uint32_t fog = 0;
    float time = 0.0f, rain = 0.0f;
};

void scene_keep(SceneInputs *k) {
    for (int l = 0; l < LIST_COUNT; l++) k->lists[l].assign(g_lists[l].v, g_lists[l].v + g_lists[l].count);
    k->pattern.assign(g_pattern_verts, g_pattern_verts + g_pattern_count);
    k->photo.assign(g_photo_verts, g_photo_verts + g_photo_count);
    k->overlay.assign(g_overlay, g_overlay + g_canvas_w * CANVAS_H);
    k->sky.assign(g_sky_img, g_sky_img + g_canvas_w * CANVAS_H);
    k->sky_dirty = g_sky_dirty;
    k->fog = g_fog_rgb;
    k->time = g_game_time;
    k->rain = g_weather_params[4];
    k->made = true;
}

bool scene_restore(const SceneInputs &k) {
    draw_lists_reset();
    for (int l = 0; l < LIST_COUNT; l++) {
        if (!draw_list_reserve(&g_lists[l], (int32_t)k.lists[l].size())) return false;
        if (!k.lists[l].empty()) memcpy(g_lists[l].v, k.lists[l].data(), k.lists[l].size() * sizeof(FlatVertex));
        g_lists[l].count = (int32_t)k.lists[l].size();
    }
    if (!pattern_list_reserve((int32_t)k.pattern.size()) || !photo_list_reserve((int32_t)k.photo.size()))
        return false;
    if (!k.pattern.empty()) memcpy(g_pattern_verts, k.pattern.data(), k.pattern.size() * sizeof(PatternVertex));
    g_pattern_count = (int32_t)k.pattern.size();
    if (!k.photo.empty()) memcpy(g_photo_verts, k.photo.data(), k.photo.size() * sizeof(PhotoVertex));
    g_photo_count = (int32_t)k.photo.size();
    memcpy(g_overlay, k.overlay.data(), k.overlay.size() * sizeof(uint16_t));
    memcpy(g_sky_img, k.sky.data(), k.sky.size() * sizeof(uint16_t));
    g_sky_dirty = k.sky_dirty;
    g_fog_rgb = k.fog;
    g_game_time = k.time;
    g_weather_params[4] = k.rain;
    g_flash = 0;
    g_logo_show = 0;
    g_overlay_dimmed = 0;
    return true;
}

// The scene of a size, built on first use and the same afterwards.
bool driving_scene(int w, int h) {
    static SceneInputs kept[2];
    SceneInputs &k = kept[w > 640 ? 1 : 0];
    g_screen_w = w;
    g_screen_h = h;
    canvas_set_projection(w, h);
    float by_height = (float)h / 240.0f;
    g_line_width = by_height < 1.0f ? 1.0f : by_height;
    if (!k.made) {
        driving_scene_build(w, h);
        scene_keep(&k);
    }
    return scene_restore(k);
}

// One flat quad over the whole canvas, no blending, no depth test.
double flat_quad_ms() {
    float cw = (float)g_canvas_w, ch = (float)CANVAS_H;
    const FlatVertex quad[6] = {
        {0, 0, 0, 90, 120, 150, 255},   {cw, 0, 0, 90, 120, 150, 255}, {cw, ch, 0, 90, 120, 150, 255},
        {0, 0, 0, 90, 120, 150, 255},   {cw, ch, 0, 90, 120, 150, 255}, {0, ch, 0, 90, 120, 150, 255},
    };
    g_gl.Viewport(0, 0, g_screen_w, g_screen_h);
    g_gl.Disable(GL_DEPTH_TEST);
    g_gl.Disable(GL_STENCIL_TEST);
    g_gl.Disable(GL_BLEND);
    g_gl.UseProgram(g_prog_flat.id);
    g_gl.Uniform2f(g_prog_flat.u_sc, 2.0f / (float)g_canvas_w, 1.0f / 120.0f);
    s_finish();
    Clock::time_point t0 = Clock::now();
    g_gl.BindBuffer(GL_ARRAY_BUFFER, g_vertex_buffer);
    g_gl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    g_gl.VertexAttribPointer(ATTR_P, 3, GL_FLOAT, GL_FALSE, 16, (const void *)0);
    g_gl.VertexAttribPointer(ATTR_C, 4, GL_UNSIGNED_BYTE, GL_TRUE, 16, (const void *)12);
    g_gl.EnableVertexAttribArray(ATTR_P);
    g_gl.EnableVertexAttribArray(ATTR_C);
    g_gl.DrawArrays(GL_TRIANGLES, 0, 6);
    s_finish();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    g_gl.DisableVertexAttribArray(ATTR_C);
    return ms;
}

// The frame alters two of its inputs: the logo request and, when dimmed,
// the overlay marks. Neither is set while driving.
void frame_timed() {
    s_finish();
    mark();
    frame_passes();
}

// Every program rebuilt from its own vertex shader and a fragment shader
// that writes one colour; the next context builds the real ones again.
void programs_make_constant() {
    static const char *const CONSTANT_FS =
        "precision mediump float;\nvoid main() { gl_FragColor = vec4(0.5, 0.5, 0.5, 1.0); }\n";
    struct Rebuild {
        GlProgram *prog;
        const char *vs;
    };
    std::vector<Rebuild> all = {
        {&g_prog_flat, CANVAS_VERTEX_SHADER},        {&g_prog_overlay, FULLSCREEN_VERTEX_SHADER},
        {&g_prog_neon, FULLSCREEN_VERTEX_SHADER},    {&g_prog_pattern, PATTERN_VERTEX_SHADER},
        {&g_prog_logo, LOGO_VERTEX_SHADER},          {&g_prog_grade, FULLSCREEN_VERTEX_SHADER},
        {&g_prog_photo, PERSPECTIVE_VERTEX_SHADER},  {&g_prog_bright, FULLSCREEN_VERTEX_SHADER},
        {&g_prog_blur, FULLSCREEN_VERTEX_SHADER},    {&g_prog_grade_dry, FULLSCREEN_VERTEX_SHADER},
    };
    for (GlProgram &p : g_prog_pattern_group) all.push_back({&p, PATTERN_VERTEX_SHADER});
    for (GlProgram &p : g_prog_pattern_kind) all.push_back({&p, PATTERN_VERTEX_SHADER});
    for (const Rebuild &r : all) {
        r.prog->id = program_build(r.vs, CONSTANT_FS);
        program_uniforms_find(r.prog);
    }
}

// The fixed scene's frame at SIZES[size], pass by pass, against the flat quad.
void frame_passes_measure(benchmark::State &state, int size, int general, bool constant) {
    static const int SIZES[2][2] = {{640, 480}, {1280, 720}};
    int w = SIZES[size][0], h = SIZES[size][1];
    GlWindow g;
    if (!gl_window_open(&g, w, h)) {
        state.SkipWithError("no GL ES 2.0 context");
        gl_window_close(&g);
        return;
    }
    if (!driving_scene(w, h)) {
        state.SkipWithError("no memory for the scene");
        gl_window_close(&g);
        return;
    }
    programs_build_kinds(PATTERN_KINDS);   // as play draws from its second frame on
    if (constant) programs_make_constant();
    g_passes_general = general ? GENERAL_ALL : 0;
    g_pass_done = on_pass_done;
    // Every program the frame uses meets its state once before timing.
    for (int i = 0; i < 3; i++) {
        frame_timed();
        flat_quad_ms();
    }
    memset(s_wall, 0, sizeof s_wall);
    memset(s_cpu, 0, sizeof s_cpu);
    std::vector<double> quads;
    for (auto _ : state) {
        quads.push_back(flat_quad_ms());
        frame_timed();
    }
    // The quad is one short draw: its median is the steadier reference.
    std::sort(quads.begin(), quads.end());
    g_pass_done = nullptr;
    g_passes_general = 0;
    double n = (double)state.iterations();
    double q = quads.empty() ? 1.0 : quads[quads.size() / 2];
    double frame = 0.0;
    state.counters["quad_ms"] = q;
    for (int p = 0; p < PASS_COUNT; p++) {
        double ms = s_wall[p] / n;
        frame += ms;
        state.counters[std::string(PASS_NAMES[p]) + "_x"] = ms / q;
        state.counters[std::string(PASS_NAMES[p]) + "_cpu"] = s_cpu[p] / n;
    }
    state.counters["frame_ms"] = frame;
    state.counters["frame_x"] = frame / q;
    int rect[INK_RECTS_MAX][4];
    int rects = neon_rects(g_overlay, g_canvas_w, w, h, rect, INK_RECTS_MAX);
    long area = 0;
    for (int i = 0; i < rects; i++) area += (long)(rect[i][2] - rect[i][0]) * (rect[i][3] - rect[i][1]);
    char label[160];
    snprintf(label, sizeof label, "%dx%d 4xMSAA %s, %d pattern vertices in %d draws, wet %.3f, neon %d rects, %.1f %% of the screen",
             w, h, constant ? "constant colour" : general ? "general programs" : "specialised", g_pattern_count,
             g_pattern_batches,
             (double)realism_wet_amount(), rects, 100.0 * (double)area / ((double)w * h));
    state.SetLabel(label);
    gl_window_close(&g);
}

}  // namespace

static void BM_FramePasses(benchmark::State &state) {
    frame_passes_measure(state, (int)state.range(0), (int)state.range(1), false);
}
BENCHMARK(BM_FramePasses)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"size", "general"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

static void BM_FrameFloor(benchmark::State &state) { frame_passes_measure(state, (int)state.range(0), 0, true); }
BENCHMARK(BM_FrameFloor)->Arg(0)->Arg(1)->ArgName("size")->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The first frames after start-up against the steady ones, with and without
// the warming (argument 1; the game warms right after its first frame): a
// frame that meets a program in a new state makes the driver compile it
// there. Counters: build_ms (the
// programs), warm_ms, first_x (the first frame / the steady mean), worst_x
// (the slowest of the first 10 / the steady mean), steady_ms; with the
// warming, kinds_ms (the kind programs built and met, the steps of a group
// of kinds after each of the first frames, in all) and kinds_worst_ms (the
// slowest of those).
static void BM_FirstFrames(benchmark::State &state) {
    const int w = 1280, h = 720;
    double warm_ms = 0.0, build_ms = 0.0, first = 0.0, worst = 0.0, steady = 0.0, kinds_ms = 0.0, kinds_worst = 0.0;
    int runs = 0;
    for (auto _ : state) {
        GlWindow g;
        if (!gl_window_open(&g, w, h)) {
            state.SkipWithError("no GL ES 2.0 context");
            gl_window_close(&g);
            return;
        }
        build_ms += s_build_ms;
        if (!driving_scene(w, h)) {
            state.SkipWithError("no memory for the scene");
            gl_window_close(&g);
            return;
        }
        if (state.range(0)) {
            Clock::time_point t0 = Clock::now();
            // The steps before the kind programs', all at once.
            frame_warm_restart();
            for (int i = PATTERN_KINDS; i < frame_warm_step_count(); i++) frame_warm_step();
            s_finish();
            warm_ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
        double ms[30];
        bool kinds_done = !state.range(0);
        for (int f = 0; f < 30; f++) {
            // As the game does after each frame once warmed: the next group
            // of kind programs, timed apart from the frames.
            if (f > 0 && !kinds_done) {
                Clock::time_point k0 = Clock::now();
                int last = PATTERN_GROUP_KINDS[pattern_group_of(g_pattern_kinds_built + 1)][1];
                while (!kinds_done && g_pattern_kinds_built < last) kinds_done = frame_warm_step();
                s_finish();
                double k = std::chrono::duration<double, std::milli>(Clock::now() - k0).count();
                kinds_ms += k;
                kinds_worst = std::max(kinds_worst, k);
            }
            // The warming and the frames change some inputs.
            driving_scene(w, h);
            s_finish();
            Clock::time_point t0 = Clock::now();
            bool detail = getenv("PLENMORVIK_BENCH_FRAMES") && (f == 0 || f == 20);
            if (detail) {
                memset(s_wall, 0, sizeof s_wall);
                memset(s_cpu, 0, sizeof s_cpu);
                g_pass_done = on_pass_done;
                mark();
            }
            frame_passes();
            s_finish();
            ms[f] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (detail) {
                g_pass_done = nullptr;
                printf("frame %d:", f);
                for (int p = 0; p < PASS_COUNT; p++) printf(" %s %.1f", PASS_NAMES[p], s_wall[p]);
                printf("\n");
            }
        }
        if (getenv("PLENMORVIK_BENCH_FRAMES")) {   // the 30 frame times, for a closer look
            for (int f = 0; f < 30; f++) printf("%.0f ", ms[f]);
            printf("\n");
        }
        double mean = 0.0, top = 0.0;
        for (int f = 10; f < 30; f++) mean += ms[f] / 20.0;
        for (int f = 0; f < 10; f++) top = ms[f] > top ? ms[f] : top;
        first += ms[0] / mean;
        worst += top / mean;
        steady += mean;
        runs++;
        gl_window_close(&g);
    }
    state.counters["build_ms"] = build_ms / runs;
    state.counters["warm_ms"] = warm_ms / runs;
    state.counters["kinds_ms"] = kinds_ms / runs;
    state.counters["kinds_worst_ms"] = kinds_worst;
    state.counters["first_x"] = first / runs;
    state.counters["worst_x"] = worst / runs;
    state.counters["steady_ms"] = steady / runs;
    state.SetLabel(state.range(0) ? "1280x720, warmed first" : "1280x720, not warmed");
}
BENCHMARK(BM_FirstFrames)->Arg(0)->Arg(1)->ArgName("warm")->Unit(benchmark::kMillisecond)->Iterations(3);

// What each pattern kind of the fixed driving scene costs: the pattern pass
// of the scene's frame with only that kind's triangles kept (list order),
// through the specialised path, as a ratio to the flat quad (best of 5);
// none_x is the pass with no triangles, what every row holds besides its kind.
static void BM_PatternKinds(benchmark::State &state) {
    int w = 1280, h = 720;
    GlWindow g;
    if (!gl_window_open(&g, w, h) || !driving_scene(w, h)) {
        state.SkipWithError("no GL ES 2.0 context or scene");
        gl_window_close(&g);
        return;
    }
    programs_build_kinds(PATTERN_KINDS);
    std::vector<PatternVertex> all(g_pattern_verts, g_pattern_verts + g_pattern_count);
    g_pass_done = on_pass_done;
    // The pattern pass of the frame for these triangles, best of 5, in quads.
    auto pass_x = [](const std::vector<PatternVertex> &tris, double quad) {
        double best = 1e9;
        for (int rep = 0; rep < 5; rep++) {
            if (!tris.empty()) memcpy(g_pattern_verts, tris.data(), tris.size() * sizeof(PatternVertex));
            g_pattern_count = (int32_t)tris.size();
            memset(s_wall, 0, sizeof s_wall);
            frame_timed();
            best = std::min(best, s_wall[PASS_PATTERN]);
        }
        return best / quad;
    };
    double q = 0.0;
    for (auto _ : state) {
        std::vector<double> quads;
        for (int i = 0; i < 9; i++) quads.push_back(flat_quad_ms());
        std::sort(quads.begin(), quads.end());
        q = quads[4];
        state.counters["none_x"] = pass_x({}, q);
        for (int kind = 1; kind <= PATTERN_KINDS; kind++) {
            std::vector<PatternVertex> one;
            for (size_t t = 0; t + 2 < all.size(); t += 3)
                if (pattern_vertex_kind(all[t]) == kind) one.insert(one.end(), &all[t], &all[t] + 3);
            if (!one.empty()) state.counters["k" + std::to_string(kind) + "_x"] = pass_x(one, q);
        }
    }
    memcpy(g_pattern_verts, all.data(), all.size() * sizeof(PatternVertex));
    g_pattern_count = (int32_t)all.size();
    g_pass_done = nullptr;
    state.counters["quad_ms"] = q;
    gl_window_close(&g);
}
BENCHMARK(BM_PatternKinds)->Unit(benchmark::kMillisecond)->Iterations(1);
