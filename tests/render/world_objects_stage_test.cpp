// The world-object stage and the preview stage: culling by view distance,
// hit flash, lamp spots, window colours, traffic-light colours and photo
// panels; the gallery and the store preview.
#include <cmath>

#include "models/rng.h"
#include "models/vehicle.h"
#include "render/frame.h"
#include "render/lamp_spots.h"
#include "render/lowbias.h"
#include "render/model_draw.h"
#include "render/shape.h"
#include "render/sprites.h"
#include "world/traffic.h"
#include "render/preview_stage.h"
#include "render/render_fixture.h"
#include "render/scene_stages.h"
#include "render/world_objects_stage.h"
#include "world/chunks.h"

#include "world/fake_library.h"

// Most tests place objects in the chunk ring, run the world-object stage and read what it left
// behind: lowered hit_flash values, lamp spots, window colour and draw state. The others call the
// signal, photo-panel, gallery and preview code directly. An object starts with hit_flash at 1 and
// the stage lowers it on drawing, which is how culling is observed. The fixture empties the ring
// and the spot and photo counts before each test, because the stage and the panel code add to
// these shared globals.
class WorldObjectsStageTest : public RenderTest {
protected:
    int32_t saved_rings_ = 6;
    void SetUp() override {
        RenderTest::SetUp();
        // The ring has to be allocated before it is cleared. Clearing leaves every slot not ready,
        // so put() starts each chunk from scratch.
        chunk_ring_alloc();
        memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
        fake_library::install();
        g_settings[SETTING_DRAW_DISTANCE] = 1;   // factor 1
        g_settings[SETTING_AUTO_QUALITY] = 0;
        saved_rings_ = g_rings;
        g_rings = 6;
        g_spot_count = 0;
        g_photo_count = 0;
    }
    void TearDown() override {
        fake_library::remove();
        // Objects left in the ring would be found by whichever test runs the stage next, so the
        // slots are emptied again here.
        memset(g_chunks, 0, sizeof(Chunk) * CHUNK_RING_SLOTS);
        g_rings = saved_rings_;
        g_photo_count = 0;
        RenderTest::TearDown();
    }
    // An object straight ahead of the camera at the origin, in its chunk.
    WorldObject &put(int kind, float x, float z, float scale = 1.0f, int variant = 0) {
        // Rounding must go down, not towards zero: x = -30 gives -0.47 and belongs to chunk -1,
        // while truncation would put it in chunk 0.
        int32_t cx = (int32_t)floorf(x / 64.0f), cz = (int32_t)floorf(z / 64.0f);
        Chunk *c = &g_chunks[chunk_slot_index(cx, cz)];
        // A slot holding another chunk is wiped and taken over. References that put() returned
        // earlier for that slot then no longer describe their objects, so a test should not mix
        // chunks that share a slot.
        if (!c->ready || c->cx != cx || c->cz != cz) {
            memset(c, 0, sizeof *c);
            c->cx = cx;
            c->cz = cz;
            c->ready = 1;
        }
        WorldObject &o = c->objects[c->object_count];
        o = {};
        o.x = x;
        o.z = z;
        o.scale = scale;
        o.kind = (uint8_t)kind;
        o.variant = (uint8_t)variant;
        o.present = 1;
        o.hit_flash = 1.0f;
        // The id is built from the index before the count goes up, so it matches the object's
        // place in the array.
        o.id = chunk_object_id(cx, cz, c->object_count);
        c->object_count++;
        return o;
    }
    // The mark is never raised back to 1 between stage runs, so after several runs it means drawn
    // at least once. Only an object still at 1 can show a change.
    static bool drawn(const WorldObject &o) { return o.hit_flash < 1.0f; }
};

TEST_F(WorldObjectsStageTest, ViewDistanceGrowsOnlyForLargeObjects) {
    // Rock: view distance 150. Scale 1.5 keeps 1 × it, scale 3 takes 1.8 ×.
    WorldObject &a = put(KIND_ROCK, 0.5f, 148.0f, 1.5f);
    WorldObject &b = put(KIND_ROCK, 0.5f, 153.0f, 1.5f);
    WorldObject &c = put(KIND_ROCK, 0.5f, 266.0f, 3.0f);
    WorldObject &d = put(KIND_ROCK, 0.5f, 275.0f, 3.0f);
    // The limits are 150 for scale 1.5 and 150 × 1.8 = 270 for scale 3. Each pair straddles its
    // limit inside one chunk, 128 to 192 and 256 to 320, so the object's own distance decides and
    // not the reach of the chunk rings.
    scene_stage_world_objects();
    EXPECT_TRUE(drawn(a));
    EXPECT_FALSE(drawn(b));
    EXPECT_TRUE(drawn(c));
    EXPECT_FALSE(drawn(d));
    EXPECT_FLOAT_EQ(a.hit_flash, 0.97f);
    EXPECT_EQ(g_lod_scale, 1.0f);
    // Draw Distance 3 (factor 2.4) stretches every view distance.
    g_settings[SETTING_DRAW_DISTANCE] = 3;
    scene_stage_world_objects();
    EXPECT_EQ(g_lod_scale, 2.4f);
    // 150 × 2.4 = 360, so the rock at 153 now falls inside. It was untouched by the first run,
    // which makes this check meaningful.
    EXPECT_TRUE(drawn(b));
    // A short factor never shrinks it below 1.
    g_settings[SETTING_DRAW_DISTANCE] = 0;
    scene_stage_world_objects();
    EXPECT_EQ(g_lod_scale, 1.0f);
    g_settings[SETTING_DRAW_DISTANCE] = 99;   // out of range reads as the last row
    scene_stage_world_objects();
    EXPECT_EQ(g_lod_scale, 2.4f);
}

TEST_F(WorldObjectsStageTest, BehindTheCameraAndAbsentObjectsAreSkipped) {
    // At 40 units this rock is well within its view distance of 150, so only its direction can
    // exclude it.
    WorldObject &behind = put(KIND_ROCK, 0.5f, -40.0f);
    WorldObject &gone = put(KIND_ROCK, 0.5f, 40.0f);
    gone.present = 0;
    // This one is about 201 units away, so it is beyond the view distance as well as far to the
    // side.
    WorldObject &aside = put(KIND_ROCK, 200.0f, 20.0f);
    scene_stage_world_objects();
    EXPECT_FALSE(drawn(behind));
    EXPECT_FALSE(drawn(gone));
    EXPECT_FALSE(drawn(aside));
}

TEST_F(WorldObjectsStageTest, TwentyFifthLampGetsNoSpot) {
    // The x positions run from -30 to 30. The first 12 lamps fall in chunk -1 and the other 13,
    // from x = 0 on, in chunk 0.
    for (int i = 0; i < 25; i++) put(KIND_STREET_LAMP, -30.0f + 2.5f * (float)i, 60.0f);
    scene_stage_world_objects();
    EXPECT_EQ(g_spot_count, LAMP_SPOTS_MAX);
    // The camera's own chunk comes first.
    const Chunk *c = chunk_lookup(0, 0);
    ASSERT_NE(c, nullptr);
    // This is the lamp at x = 0, the thirteenth one placed. It owns spot 0 because spots follow
    // the order in which chunks are visited, not the order of insertion.
    const WorldObject &o = c->objects[0];
    EXPECT_EQ(g_spots[0].flag, o.id & 1u);
    EXPECT_FLOAT_EQ(g_spots[0].pos[0], o.x);
    EXPECT_FLOAT_EQ(g_spots[0].pos[1], o.y + 0.3f);
    EXPECT_FLOAT_EQ(g_spots[0].pos[2], o.z + 1.6f);
    int drawn_count = 0;
    for (int cx = -1; cx <= 0; cx++)
        for (int i = 0; i < chunk_lookup(cx, 0)->object_count; i++) drawn_count += drawn(chunk_lookup(cx, 0)->objects[i]);
    // The cap limits the spots only: the lamp that gets none is still drawn.
    EXPECT_EQ(drawn_count, 25);
}

TEST_F(WorldObjectsStageTest, LampsBeyond150MakeNoSpot) {
    put(KIND_STREET_LAMP, 0.5f, 155.0f);
    // The factor 2.4 stretches view distances, but the 150 limit for spots stays fixed, so a lamp
    // at 155 makes none.
    g_settings[SETTING_DRAW_DISTANCE] = 3;
    scene_stage_world_objects();
    EXPECT_EQ(g_spot_count, 0);
}

TEST_F(WorldObjectsStageTest, WindowColourFollowsDarknessAndId) {
    WorldObject &o = put(KIND_HOUSE, 0.5f, 30.0f);
    g_window_colour = 0x123456;
    // Darkness of exactly 0.5 must leave the window colour alone; the change shows at 0.6.
    g_darkness = 0.5f;
    scene_stage_world_objects();
    EXPECT_EQ(g_window_colour, 0x123456u);
    g_darkness = 0.6f;
    g_night = 0.0f;
    scene_stage_world_objects();
    EXPECT_EQ(g_window_colour, (o.id & 3u) == 0 ? 0xD2E2FFu : 0xFFD682u);
    g_night = 0.8f;
    scene_stage_world_objects();
    // Late at night bits 1 and 2 of the id choose among four colours. An id of 6 would take entry
    // 3 here, but the second evening colour above, since 6 & 3 is 2.
    EXPECT_EQ(g_window_colour, NIGHT_WINDOW_COLOURS[(o.id >> 1) & 3u]);
    // The draw state is back to its defaults after the object.
    EXPECT_EQ(g_color_seed, 0u);
    EXPECT_EQ(g_part_bright, 1.0f);
    EXPECT_EQ(g_part_shade_shift, 0.0f);
    EXPECT_EQ(g_draw_material, MATERIAL_NONE);
    EXPECT_EQ(g_unlit, 0);
    // Unlike the rest of the draw state, the seed is not reset and keeps the id of the last object
    // drawn.
    EXPECT_EQ(g_draw_seed, (int32_t)o.id);
}

TEST_F(WorldObjectsStageTest, TrafficLightColoursByPhaseAndVariant) {
    struct Case {
        float phase;
        uint32_t even, odd;
    };
    // The odd variant shows what the even one showed 12 earlier: 20.5 matches 8.5 (green) and 22
    // matches 10 (amber). At 12 the two swap together, so they are never green at once in these
    // cases.
    const Case cases[] = {
        {0.0f, 0x28FF6E, 0xFF281E}, {8.9f, 0x28FF6E, 0xFF281E}, {9.0f, 0xFFBE14, 0xFF281E},
        {11.9f, 0xFFBE14, 0xFF281E}, {12.0f, 0xFF281E, 0x28FF6E}, {20.5f, 0xFF281E, 0x28FF6E},
        {22.0f, 0xFF281E, 0xFFBE14},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(signal_lamp_colour(c.phase, 0), c.even) << c.phase;
        EXPECT_EQ(signal_lamp_colour(c.phase, 1), c.odd) << c.phase;
    }
}

TEST_F(WorldObjectsStageTest, SignalCopyDimsTheUnlitLamps) {
    ModelPart parts[20] = {};
    const uint32_t colours[5] = {0x28FF6E, 0xFFBE14, 0xFF281E, 0x404040, 0x28FF6E};
    for (int i = 0; i < 20; i++) {
        parts[i].colour = colours[i % 5];
        parts[i].flags = PART_GLOW | PART_DETAIL;
    }
    // Twenty parts are offered so that the copy has to stop at its capacity.
    int n = signal_parts_build(parts, 20, 0xFFBE14);
    EXPECT_EQ(n, SIGNAL_PARTS_MAX);
    for (int i = 0; i < n; i++) {
        uint32_t c = colours[i % 5];
        // Amber is the lit lamp and 0x404040 is not a lamp colour, so both pass through unchanged.
        // Green and red are darkened and lose only the glow flag.
        if (c == 0xFFBE14 || c == 0x404040) {
            EXPECT_EQ(g_signal_parts[i].colour, c);
            EXPECT_EQ(g_signal_parts[i].flags, PART_GLOW | PART_DETAIL);
        } else {
            EXPECT_EQ(g_signal_parts[i].colour, 0x282824u);
            EXPECT_EQ(g_signal_parts[i].flags, PART_DETAIL);
        }
    }
    EXPECT_EQ(signal_parts_build(parts, 3, 0x28FF6E), 3);
    // The model itself is untouched.
    EXPECT_EQ(parts[0].colour, 0x28FF6Eu);
}

TEST_F(WorldObjectsStageTest, PhotoPanelsFacingTheEye) {
    Model m = {};
    m.panel_count = 2;
    m.panels[0] = {{0.0f, 2.0f, 0.0f}, 1.0f, 0.75f, 3.14159265f};
    m.panels[1] = {{0.5f, 3.0f, 0.0f}, 0.5f, 0.5f, 3.14159265f};
    const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float P[3] = {0.0f, 0.0f, 20.0f};
    const uint32_t id = 0x00ABCDEFu;
    photo_panels_add(&m, I, P, 1.0f, id);
    ASSERT_EQ(g_photo_count, 12);
    // The product wraps at 32 bits, and the low six bits of q pick a cell in an 8 × 8 grid. For
    // this id they are 25, so column 1, row 3; adding 29 for the second panel gives 54, column 6,
    // row 6.
    uint32_t q = (id * 14769u) >> 8;
    for (int i = 0; i < 2; i++) {
        uint32_t qi = q + 29u * (uint32_t)i;
        const PhotoVertex &a = g_photo_verts[6 * i];
        // The small inset, added here and subtracted at the opposite corner, keeps the coordinates
        // inside the chosen cell.
        EXPECT_FLOAT_EQ(a.u, (float)(qi & 7u) / 8.0f + 1.0f / 1024.0f);
        EXPECT_FLOAT_EQ(a.v, (float)((qi >> 3) & 7u) / 8.0f + 1.0f / 768.0f);
        const PhotoVertex &c = g_photo_verts[6 * i + 2];
        EXPECT_FLOAT_EQ(c.u, (float)(qi & 7u) / 8.0f + 1.0f / 8.0f - 1.0f / 1024.0f);
        EXPECT_FLOAT_EQ(c.v, (float)((qi >> 3) & 7u) / 8.0f + 1.0f / 8.0f - 1.0f / 768.0f);
    }
    const PhotoVertex &v = g_photo_verts[0];
    EXPECT_FLOAT_EQ(v.w, 20.0f);
    EXPECT_FLOAT_EQ(v.z, 1.0f - 2.0f * (0.12f * PHOTO_DEPTH_SCALE / 20.0f));
    // Corner A is +half width along (cos a, 0, −sin a): left on screen here.
    EXPECT_FLOAT_EQ(v.x, g_screen_c[0] + g_focal * -1.0f / 20.0f);
    EXPECT_FLOAT_EQ(v.y, g_screen_c[1] - g_focal * 2.75f / 20.0f);
    // Normal (0, 0, −1) away from the sun: shade 0.62, quantised as RGB565.
    int k = (int)(0.62f * 255.0f);
    float lit = -g_sun_dir[2];
    // The expected shade follows whatever sun direction is set. With the sun behind the panel k is
    // 158, which packs to 19 and expands to 156 for red, and to 39 and 157 for green.
    if (lit > 0.0f) k = (int)((0.62f + 0.38f * lit) * 255.0f);
    EXPECT_EQ(v.r, (k >> 3) * 255 / 31);
    EXPECT_EQ(v.g, (k >> 2) * 255 / 63);
    EXPECT_EQ(v.b, (k >> 3) * 255 / 31);
    EXPECT_EQ(v.fog, 0);
    // Triangles (A, B, Cc) and (A, Cc, D).
    EXPECT_EQ(g_photo_verts[3].x, g_photo_verts[0].x);
    EXPECT_EQ(g_photo_verts[4].x, g_photo_verts[2].x);
}

TEST_F(WorldObjectsStageTest, PhotoPanelsFromBehindOrTooNearAddNothing) {
    Model m = {};
    m.panel_count = 1;
    m.panels[0] = {{0.0f, 2.0f, 0.0f}, 1.0f, 0.75f, 0.0f};   // faces +z, away from the eye
    const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float P[3] = {0.0f, 0.0f, 20.0f};
    photo_panels_add(&m, I, P, 1.0f, 5u);
    EXPECT_EQ(g_photo_count, 0);
    // Facing the eye but tilted so one corner comes within 0.12.
    m.panels[0].yaw = 3.14159265f - 1.4f;
    const float Q[3] = {0.0f, 0.0f, 0.6f};
    photo_panels_add(&m, I, Q, 1.0f, 5u);
    EXPECT_EQ(g_photo_count, 0);
}

TEST_F(WorldObjectsStageTest, DarkNightRaisesPhotoTint) {
    Model m = {};
    m.panel_count = 1;
    m.panels[0] = {{0.0f, 2.0f, 0.0f}, 1.0f, 0.75f, 3.14159265f};
    const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float P[3] = {0.0f, 0.0f, 300.0f};
    g_darkness = 0.9f;
    g_light_rgb[0] = g_light_rgb[1] = g_light_rgb[2] = 0.2f;
    photo_panels_add(&m, I, P, 1.0f, 5u);
    ASSERT_EQ(g_photo_count, 6);
    // The tint comes from the darkness, 235 × 0.9 cut to 211, and not from the dim light of 0.2.
    // The fog is 160 / 330 × 255, cut to 123.
    EXPECT_EQ(g_photo_verts[0].r, (uint8_t)(int)(235.0f * 0.9f));
    EXPECT_EQ(g_photo_verts[0].fog, (uint8_t)(int)((300.0f - 140.0f) / 330.0f * 255.0f));
}

TEST(PrizeGallery, CellsFromTheStart) {
    // The result is what remains from the start, 256 - 250 = 6, held to 16 cells. A start at the
    // end or below zero, or an empty collection, gives 0.
    EXPECT_EQ(prize_gallery_cell_count(250, 256), 6);
    EXPECT_EQ(prize_gallery_cell_count(0, 256), 16);
    EXPECT_EQ(prize_gallery_cell_count(255, 256), 1);
    EXPECT_EQ(prize_gallery_cell_count(256, 256), 0);
    EXPECT_EQ(prize_gallery_cell_count(-1, 256), 0);
    EXPECT_EQ(prize_gallery_cell_count(3, 0), 0);
}

TEST_F(WorldObjectsStageTest, StorePreviewLeavesTheGameplaySequenceAlone) {
    CollectionItem item = {};
    item.kind = 200 + 3;
    item.variant = 9;
    item.paint = 4;
    item.wheels = 2;
    // A recognisable state is planted because any draw from the shared generator that is not
    // undone would alter it, and with it the gameplay that follows.
    g_rng = 0xCAFEBABEu;
    g_paint_family = 5;
    ModelPart *out = g_part_out;
    int32_t count = g_part_count, cap = g_part_cap;
    const CollectionItem *saved_item = g_preview_item;
    int32_t saved_page = g_page;
    g_preview_item = &item;
    g_page = PAGE_STORE;
    scene_stage_preview();
    EXPECT_EQ(g_rng, 0xCAFEBABEu);
    EXPECT_EQ(g_paint_family, 5u);
    EXPECT_EQ(g_part_out, out);
    EXPECT_EQ(g_part_count, count);
    EXPECT_EQ(g_part_cap, cap);
    EXPECT_EQ(g_vehicle_paint_forced, 0);
    EXPECT_EQ(g_vehicle_paint_colour, 0u);
    EXPECT_EQ(g_vehicle_hub_choice, -1);
    // A model item of a kind with variants, and one of a kind beyond them.
    item.kind = KIND_COW;
    // The last two runs have no expectations: they only need to return with a large variant number
    // and with a kind that has no variants.
    item.variant = 200;
    scene_stage_preview();
    item.kind = 120;
    scene_stage_preview();
    // The item lives on this test's stack, so the global pointer has to be put back before the
    // function ends.
    g_preview_item = saved_item;
    g_page = saved_page;
}
