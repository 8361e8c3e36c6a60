// The turning view of the garage and the Car page met through the whole
// frame with every vehicle the player can drive: the car is seen whole, from
// as far as its size asks, and on the Car page above the dimmed option rows.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/play_fixture.h"
#include "models/vehicle.h"
#include "persist/collection.h"
#include "render/camera_space.h"
#include "ui/settings_pages.h"
#include "ui/page_state.h"

namespace {

constexpr int CAR_PAGE_DIM_ROW = 92;
constexpr int CAR_TITLE_Y = 4;

struct Frame {
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    float nearest = 1e9f;   // the eye's distance from the body's box
    bool behind = false;    // a corner at or behind the eye
    float size = 0.0f;      // over a turn: the mean of the height and width on the canvas
    float orbit = 0.0f;     // the eye's level distance from the car
};

// The last canvas row the page title "Car" paints, its shadow included.
int car_title_last_row() {
    int last = -1;
    for (const char *c = "Car"; *c; c++) {
        const uint8_t *rows = glyph_get(g_font_medium, (uint32_t)*c);
        for (int r = 0; r < g_font_medium->cell_h; r++)
            for (int b = 0; b < g_font_medium->row_bytes; b++)
                if (rows[r * g_font_medium->row_bytes + b]) last = std::max(last, r);
    }
    return CAR_TITLE_Y + last + 1;
}

class OrbitFraming : public PlayTest {
protected:
    int32_t kept_count = 0, kept_driven = 0;
    CollectionItem kept_first = {};

    void SetUp() override {
        PlayTest::SetUp();
        kept_count = g_collection_count;
        kept_driven = g_driven_item;
        kept_first = g_collection[0];
    }
    void TearDown() override {
        g_collection[0] = kept_first;
        g_collection_count = kept_count;
        g_driven_item = kept_driven;
        car_rebuild();
        canvas_set_projection(640, 480);
        PlayTest::TearDown();
    }
    // The collected vehicle of this kind is the one driven; kind -1 is the
    // garage car.
    static void drive_vehicle(int kind) {
        CollectionItem &item = g_collection[0];
        memset(&item, 0, sizeof item);
        g_driven_item = -1;
        if (kind >= 0) {
            item.kind = (uint8_t)(200 + kind);
            item.category = 0;
            snprintf(item.name, sizeof item.name, "%s", VEHICLE_NAMES[kind]);
            g_collection_count = 1;
            g_driven_item = 0;
        }
        car_rebuild();
    }
    // Kinds -4..-1 are the garage car's four bodies, the others the
    // collection's vehicle kinds.
    static void drive_body_or_vehicle(int k) {
        const GarageCarStyle kept = g_car_look;
        if (k < 0) g_car_look.body = k + 4;
        drive_vehicle(k < 0 ? -1 : k);
        g_car_look = kept;
    }
    // Where the driven car's parts fall on the canvas in this frame's view,
    // and how near the eye is to the box around them.
    static Frame car_on_screen() {
        Frame f;
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (int i = 0; i < g_car_part_count; i++) {
            const ModelPart &p = g_car_parts[i];
            if (!p.mesh) continue;
            for (int c = 0; c < p.mesh->vertex_count; c++) {
                const float *v = p.mesh->vertices[c];
                float local[3];
                for (int a = 0; a < 3; a++) {
                    local[a] = p.pos[a];
                    for (int b = 0; b < 3; b++) local[a] += p.rot[3 * a + b] * p.size[b] * v[b];
                    lo[a] = fminf(lo[a], local[a]);
                    hi[a] = fmaxf(hi[a], local[a]);
                }
                float world[3], cam[3];
                for (int a = 0; a < 3; a++)
                    world[a] = g_car_pos[a] + g_car_rot[3 * a] * local[0] + g_car_rot[3 * a + 1] * local[1] +
                               g_car_rot[3 * a + 2] * local[2];
                camera_space(cam, world);
                if (!(cam[2] > 0.1f)) {
                    f.behind = true;
                    continue;
                }
                const float sx = g_screen_c[0] + g_focal * cam[0] / cam[2];
                const float sy = g_screen_c[1] - g_focal * cam[1] / cam[2];
                f.left = fminf(f.left, sx);
                f.right = fmaxf(f.right, sx);
                f.top = fminf(f.top, sy);
                f.bottom = fmaxf(f.bottom, sy);
            }
        }
        const float d[3] = {g_cam_pos[0] - g_car_pos[0], g_cam_pos[1] - g_car_pos[1], g_cam_pos[2] - g_car_pos[2]};
        float out2 = 0.0f;
        for (int a = 0; a < 3; a++) {
            const float l = g_car_rot[a] * d[0] + g_car_rot[3 + a] * d[1] + g_car_rot[6 + a] * d[2];
            const float o = fmaxf(fmaxf(lo[a] - l, l - hi[a]), 0.0f);
            out2 += o * o;
        }
        f.nearest = sqrtf(out2);
        return f;
    }
    // Frames over one full turn of the view on a page; the union of where
    // the car falls.
    Frame one_turn(int page) {
        g_page = page;
        Frame all;
        const float dt = 0.5f;
        const int frames = (int)(6.2831853f / 0.25f / dt) + 1;
        for (int i = 0; i < frames; i++) {
            frame(dt);
            const Frame f = car_on_screen();
            all.size += 0.5f * ((f.bottom - f.top) + (f.right - f.left)) / (float)frames;
            all.left = fminf(all.left, f.left);
            all.right = fmaxf(all.right, f.right);
            all.top = fminf(all.top, f.top);
            all.bottom = fmaxf(all.bottom, f.bottom);
            all.nearest = fminf(all.nearest, f.nearest);
            all.behind = all.behind || f.behind;
        }
        all.orbit = hypotf(g_cam_pos[0] - g_car_pos[0], g_cam_pos[2] - g_car_pos[2]);
        return all;
    }
};

// Every body of the garage car and every kind of the collection, at 4:3
// and at 16:9: in the garage whole and about as big as the garage car; on
// the Car page whole between the title's letters and the option rows.
TEST_F(OrbitFraming, EveryVehicleIsSeenWholeAndAboveTheCarPageRows) {
    const int title_last_row = car_title_last_row();
    // The title's letters end on row 15 and their shadow on row 16.
    EXPECT_EQ(title_last_row, 16);
    for (int w : {640, 854}) {
        canvas_set_projection(w, 480);
        drive_vehicle(-1);
        const float garage_car = one_turn(PAGE_GARAGE).size;
        for (int k = -4; k < (int)VEHICLE_KIND_COUNT; k++) {
            testing::Message what;
            what << "canvas " << g_canvas_w << ", ";
            if (k < 0) what << "garage body " << k + 4;
            else what << VEHICLE_NAMES[k];
            SCOPED_TRACE(what);
            drive_body_or_vehicle(k);
            const Frame garage = one_turn(PAGE_GARAGE);
            EXPECT_FALSE(garage.behind);
            EXPECT_GE(garage.left, 0.0f);
            EXPECT_LE(garage.right, (float)g_canvas_w);
            EXPECT_GE(garage.top, 0.0f);
            EXPECT_LE(garage.bottom, (float)CANVAS_H);
            // Never nearer the body than the garage car's longest body is.
            EXPECT_GT(garage.nearest, 4.4f);
            EXPECT_GE(garage.size, 0.8f * garage_car);
            EXPECT_LE(garage.size, 1.25f * garage_car);
            const Frame car_page = one_turn(PAGE_CAR);
            EXPECT_FALSE(car_page.behind);
            EXPECT_GE(car_page.top, (float)(title_last_row + 1));
            EXPECT_LE(car_page.bottom, (float)CAR_PAGE_DIM_ROW);
        }
    }
}

// The garage cars keep the view they had (The Fin backs away for its
// length); the big kinds back away, and a tall one farther on the Car page
// only, each seen from the garage car's angle.
TEST_F(OrbitFraming, TheOrbitFollowsTheVehiclesSize) {
    g_page = PAGE_GARAGE;
    auto orbit = [this]() {
        frame(0.05f);
        return hypotf(g_cam_pos[0] - g_car_pos[0], g_cam_pos[2] - g_car_pos[2]);
    };
    for (int body = 0; body < 4; body++) {
        drive_body_or_vehicle(body - 4);
        EXPECT_NEAR(orbit(), body < 3 ? 7.2f : 2.7f * 2.75f, 1e-3f) << "body " << body;
        EXPECT_NEAR(g_cam_pos[1] - g_car_pos[1], 2.0f, 1e-3f) << "body " << body;
    }
    drive_vehicle(VEHICLE_SEDAN);
    EXPECT_NEAR(orbit(), 7.2f, 1e-3f);
    float last = 0.0f;
    for (int k : {VEHICLE_VAN, VEHICLE_TOW_TRUCK, VEHICLE_BUS}) {
        drive_vehicle(k);
        const float d = orbit();
        EXPECT_GT(d, last + 1.0f) << VEHICLE_NAMES[k];
        EXPECT_NEAR((g_cam_pos[1] - g_car_pos[1]) / d, 2.0f / 7.2f, 1e-3f) << VEHICLE_NAMES[k];
        last = d;
    }
    drive_vehicle(VEHICLE_ICE_CREAM_TRUCK);
    const float garage = orbit();
    g_page = PAGE_CAR;
    const float car_page = orbit();
    EXPECT_GT(car_page, garage + 1.0f);
    EXPECT_NEAR((g_cam_pos[1] - g_car_pos[1]) / car_page, 2.0f / 7.2f, 1e-3f);
}

// Not a test: for each vehicle, the orbit in the garage and on the Car page,
// the closest the garage view comes to the body, the body's size on the
// canvas against the garage car's and where it falls, for a before-and-after
// comparison. Run with --gtest_also_run_disabled_tests
// --gtest_filter='*Figures*'.
TEST_F(OrbitFraming, DISABLED_FiguresOfTheOrbit) {
    for (int w : {640, 854}) {
        canvas_set_projection(w, 480);
        drive_vehicle(-1);
        const float garage_car = one_turn(PAGE_GARAGE).size;
        for (int k = -4; k < (int)VEHICLE_KIND_COUNT; k++) {
            drive_body_or_vehicle(k);
            const Frame garage = one_turn(PAGE_GARAGE);
            const Frame car_page = one_turn(PAGE_CAR);
            printf("canvas %d, %-15s: garage orbit %5.2f, closest %5.2f, size %4.2f of the garage car, columns "
                   "%4.0f..%4.0f rows %4.0f..%4.0f; Car page orbit %5.2f, rows %4.0f..%4.0f\n",
                   g_canvas_w, k < 0 ? CAR_BODY_NAMES[k + 4] : VEHICLE_NAMES[k], garage.orbit, garage.nearest,
                   garage.size / garage_car, garage.left, garage.right, garage.top, garage.bottom, car_page.orbit,
                   car_page.top, car_page.bottom);
        }
    }
}

}  // namespace
