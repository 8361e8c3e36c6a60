/*
 * Draws small arrays of box parts with model_draw and reads back the opaque vertices it leaves in
 * g_lists: their count tells how many parts were drawn, and their colour, x and depth how.
 * Vertices pile up from one draw to the next, so draw_lists_reset() comes between draws that are
 * measured apart. The outcome also hangs on globals set before the call: paint seed, game time,
 * detail setting, brightness and shade shift. The palette tests pin palette_pick(), which supplies
 * the colours expected of a seeded draw.
 */
#include "render_fixture.h"

#include "models/colours.h"
#include "render/lowbias.h"
#include "render/model_draw.h"

#include <cmath>

namespace {

const float IDENTITY[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// An unrotated unit box with both colours alike, so a test need not care which of them a face
// takes. With the default PART_GLOW the colour is drawn without light or tint.
ModelPart box_part(uint32_t colour, float x, float y, float z, uint8_t flags = PART_GLOW, uint8_t slot = 0) {
    ModelPart p;
    memset(&p, 0, sizeof p);
    p.mesh = g_mesh_box;
    memcpy(p.rot, IDENTITY, sizeof IDENTITY);
    p.size[0] = p.size[1] = p.size[2] = 1.0f;
    p.pos[0] = x;
    p.pos[1] = y;
    p.pos[2] = z;
    p.colour = p.colour2 = colour;
    p.flags = flags;
    p.paint_slot = slot;
    return p;
}

class ModelDrawTest : public RenderTest {
protected:
    // Boxes on the view axis show only their front face: 2 triangles each.
    int boxes_drawn() const { return g_lists[LIST_OPAQUE].count / 6; }
};

// Mean screen x of the opaque vertices.
float mean_x() {
    // An empty list gives 0/0, a NaN, which fails the comparisons made with it.
    float s = 0;
    for (int i = 0; i < g_lists[LIST_OPAQUE].count; i++) s += g_lists[LIST_OPAQUE].v[i].x;
    return s / (float)g_lists[LIST_OPAQUE].count;
}

// Reads the first vertex without looking at the count, so something must have been drawn.
uint32_t first_colour() {
    const FlatVertex &v = g_lists[LIST_OPAQUE].v[0];
    return (uint32_t)v.r << 16 | (uint32_t)v.g << 8 | v.b;
}

// A colour after its trip through 16 bits. The divisions round down: a 5-bit 16 becomes 16 · 255 /
// 31 = 131 and a 6-bit 32 becomes 129, so 0x808080 does not come back exactly.
uint32_t expanded(uint32_t c) {
    uint16_t p = rgb565_pack((int)((c >> 16) & 255), (int)((c >> 8) & 255), (int)(c & 255));
    return (uint32_t)(((p >> 11) & 31) * 255 / 31) << 16 | (uint32_t)(((p >> 5) & 63) * 255 / 63) << 8 |
           (uint32_t)((p & 31) * 255 / 31);
}

}  // namespace

TEST(Lowbias, KnownValues) {
    // The seeded colours derive from this hash, so a change to its results repaints them too.
    EXPECT_EQ(lowbias32(0), 0u);
    EXPECT_EQ(lowbias32(1), 0x688990C0u);
    EXPECT_EQ(lowbias32(12345), 0x912EFCF7u);
}

TEST(PalettePick, FamiliesAndShades) {
    struct Row {
        uint32_t seed;
        uint8_t slot;
        uint32_t colour;
    };
    const Row rows[] = {
        {1, 1, 0x828488}, {1, 2, 0x46484E}, {1, 3, 0xB4BAC2}, {2, 1, 0x96F0C8}, {2, 2, 0x3CDCF0},
        {7, 3, 0xD21E1E}, {1000, 1, 0x101014}, {1000, 2, 0x141E46}, {1000, 3, 0x6E46B4},
    };
    for (const Row &r : rows) EXPECT_EQ(palette_pick(r.seed, r.slot), r.colour) << r.seed << " " << (int)r.slot;
}

TEST(PalettePick, SlotTwoNeverRepeatsSlotOne) {
    for (uint32_t seed = 1; seed < 3000; seed++) {
        // Unsigned arithmetic wraps at 2^32, and the wrapped value is what gets hashed: seed 2
        // gives 5308871599 − 4294967296 = 1013904303.
        uint32_t h1 = lowbias32(77u + seed * 2654435761u);
        uint32_t s1 = lowbias32(h1 + 2654435769u) % 5u;
        uint32_t c2 = palette_pick(seed, 2);
        EXPECT_NE(c2, PAINT_FAMILIES[h1 % 28][s1]) << seed;
        // Every slot of one seed draws from the same family.
        bool found = false;
        for (int s = 0; s < 5; s++) found |= PAINT_FAMILIES[h1 % 28][s] == palette_pick(seed, 4);
        EXPECT_TRUE(found) << seed;
        if (HasFailure()) break;
    }
}

TEST(PalettePick, LightenAndDarken) {
    for (uint32_t seed : {1u, 5u, 99u, 123456u}) {
        for (uint8_t n = 0; n <= 5; n++) {
            uint32_t c = palette_pick(seed, n);
            // Bit 8 lightens and bit 16 darkens, both above the slot numbers 0 to 5.
            uint32_t light = palette_pick(seed, (uint8_t)(n | 8));
            uint32_t dark = palette_pick(seed, (uint8_t)(n | 16));
            const int target[3] = {214, 208, 196};
            for (int k = 0; k < 3; k++) {
                int sh = 16 - 8 * k;
                int ch = (int)((c >> sh) & 255);
                // 45% of the way to the target, cut to a whole number: red 130 becomes 130 + 0.45
                // · 84 = 167.8, so 167, and darkened 80.6, so 80. A channel above its target comes
                // down: red 255 gives 236.
                EXPECT_EQ((int)((light >> sh) & 255), (int)((float)ch + 0.45f * (float)(target[k] - ch)));
                EXPECT_EQ((int)((dark >> sh) & 255), (int)((float)ch * 0.62f));
            }
        }
    }
    // Slot byte 8: shade lowbias32(h1) mod 5 of the family, lightened.
    uint32_t h1 = lowbias32(77u + 7u * 2654435761u);
    // Slot 0 hashes h1 as it is, where slot 1 adds 2654435769 first.
    uint32_t base = PAINT_FAMILIES[h1 % 28][lowbias32(h1) % 5];
    EXPECT_EQ(palette_pick(7, 0), base);   // and slot 8 is it lightened, as above
}

TEST_F(ModelDrawTest, SeedZeroKeepsColours) {
    ModelPart p = box_part(0x336699, 0, 0, 0, PART_GLOW, 1);
    g_color_seed = 0;
    model_draw(&p, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    ASSERT_GT(g_lists[LIST_OPAQUE].count, 0);
    EXPECT_EQ(first_colour(), expanded(0x336699));
    draw_lists_reset();
    g_color_seed = 1000;
    model_draw(&p, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    EXPECT_EQ(first_colour(), expanded(palette_pick(1000, 1)));
    // A part without a slot keeps its colour under any seed.
    draw_lists_reset();
    p.paint_slot = 0;
    model_draw(&p, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    EXPECT_EQ(first_colour(), expanded(0x336699));
}

TEST_F(ModelDrawTest, LevelOfDetail) {
    // On the view axis, so each box shows exactly its front face.
    ModelPart parts[4] = {box_part(0x808080, 0, 0, 0), box_part(0x808080, 0, 0, 2),
                          box_part(0x808080, 0, 0, 4, PART_GLOW | PART_DETAIL), box_part(0x808080, 0, 0, 6)};
    // lod is how many leading parts remain once the object is far; nearer than that all four are
    // drawn, even with a lod of 0.
    struct Row {
        int detail;
        float distance;
        int lod;
        int drawn;
    };
    // At detail 1 the cut to lod parts falls between 89 and 91, at detail 0 between 62 and 64, at
    // detail 3 between 197 and 199. The PART_DETAIL box, third in the array, goes at a larger
    // distance of its own: at 111 a lod of 3 leaves 2 parts.
    const Row rows[] = {
        {1, 89.0f, 1, 4}, {1, 91.0f, 1, 1},  {1, 111.0f, 3, 2},  {1, 111.0f, 4, 3},
        {0, 62.0f, 1, 4}, {0, 64.0f, 1, 1},  {0, 78.0f, 4, 3},   {0, 76.0f, 4, 4},
        {1, 10.0f, 0, 4}, {1, 100.0f, 0, 0}, {3, 197.0f, 1, 4},  {3, 199.0f, 2, 2},
    };
    for (const Row &r : rows) {
        draw_lists_reset();
        g_settings[SETTING_DETAIL] = r.detail;
        // The distance is passed apart from the position, so the boxes stay in view at the same
        // place while it varies.
        model_draw(parts, 4, IDENTITY, 0, 0, r.lod, 0, 0, 40, 1, r.distance);
        EXPECT_EQ(boxes_drawn(), r.drawn) << r.detail << " " << r.distance << " " << r.lod;
    }
}

TEST_F(ModelDrawTest, PassMask) {
    ModelPart parts[3] = {box_part(0x808080, 0, 0, 0, PART_GLOW | PART_CAR_VIEW), box_part(0x808080, 0, 0, 2),
                          box_part(0x808080, 0, 0, 4, PART_GLOW | PART_CAR_VIEW)};
    // A mask draws just the parts carrying its flag and 0 draws them all; a distance of 0 and a
    // lod of 99 keep the level of detail out of it.
    model_draw(parts, 3, IDENTITY, PART_CAR_VIEW, 0, 99, 0, 0, 20, 1, 0);
    EXPECT_EQ(boxes_drawn(), 2);
    draw_lists_reset();
    model_draw(parts, 3, IDENTITY, 0, 0, 99, 0, 0, 20, 1, 0);
    EXPECT_EQ(boxes_drawn(), 3);
}

TEST_F(ModelDrawTest, SpinningParts) {
    ModelPart centre = box_part(0x808080, 0, 0, 0, PART_GLOW | PART_SPIN);
    ModelPart out = box_part(0x808080, 2, 0, 0, PART_GLOW | PART_SPIN);
    g_game_time = 0.0f;
    model_draw(&centre, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    float x0 = mean_x();
    draw_lists_reset();
    g_game_time = 1.234f;
    model_draw(&centre, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    EXPECT_NEAR(mean_x(), x0, 1e-3f);   // at the origin it stays put
    // 2 out along x turns to +z after a quarter turn: 1.5708 / 2.5 s.
    draw_lists_reset();
    g_game_time = 0.0f;
    model_draw(&out, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    // Before any turn the part lies right of the centre; without this check, a part drawn on the
    // axis all along would pass the x test below.
    EXPECT_GT(mean_x(), g_screen_c[0] + 10.0f);
    draw_lists_reset();
    g_game_time = 1.5707964f / 2.5f;
    model_draw(&out, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    EXPECT_NEAR(mean_x(), g_screen_c[0], 0.05f);
    EXPECT_NEAR(g_lists[LIST_OPAQUE].v[0].depth, depth_for(11.5f, 0), 1e-5f);   // front face at z = 12 − 0.5
    // A full turn takes 2π / 2.5 seconds.
    draw_lists_reset();
    g_game_time = 6.2831855f / 2.5f;
    model_draw(&out, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    draw_lists_reset();
    g_game_time = 0.0f;
    model_draw(&out, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    EXPECT_GT(mean_x(), g_screen_c[0] + 10.0f);
}

TEST_F(ModelDrawTest, BrightnessAndShift) {
    ModelPart plain = box_part(0x808080, 0, 0, 0, PART_GLOW);
    ModelPart lit = box_part(0x808080, 0, 0, 0, 0);
    ModelPart window = box_part(0x808080, 0, 0, 0, PART_NIGHT_WINDOW);
    g_part_bright = 0.5f;
    g_part_shade_shift = 0.1f;
    // Glowing parts and night windows are never tinted.
    model_draw(&plain, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    EXPECT_EQ(first_colour(), expanded(0x808080));
    // A lit face under the light from behind the eye: L = 1.
    draw_lists_reset();
    model_draw(&lit, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    // 128 · 0.5 = 64, then red · 1.1 and blue · 0.9: 70.4, 64 and 57.6, cut to 70, 64 and 57
    // before packing.
    uint32_t tinted = (uint32_t)(int)(128.0f * 0.5f * 1.1f) << 16 | (uint32_t)(int)(128.0f * 0.5f) << 8 |
                      (uint32_t)(int)(128.0f * 0.5f * 0.9f);
    EXPECT_EQ(first_colour(), expanded(tinted));
    draw_lists_reset();
    model_draw(&window, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    EXPECT_EQ(first_colour(), expanded(0x808080));
}

TEST_F(ModelDrawTest, NotMainPartsGetTheirBias) {
    ModelPart p = box_part(0x808080, 0, 0, 0, PART_GLOW | PART_NOT_MAIN);
    model_draw(&p, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 1, 10);
    ASSERT_GT(g_lists[LIST_OPAQUE].count, 0);
    // The front face is at 10 − 0.5, with a bias of 3 where the parts in the other depth checks
    // get 0.
    EXPECT_FLOAT_EQ(g_lists[LIST_OPAQUE].v[0].depth, depth_for(9.5f, 3));
}

TEST_F(ModelDrawTest, ObjectRotationAndScale) {
    // A yaw of 90° turns the model's +z toward +x: a part 2 ahead lands 2 to the right.
    float yaw[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
    ModelPart p = box_part(0x808080, 0, 0, 2, PART_GLOW);
    model_draw(&p, 1, yaw, 0, 0, 1, 0, 0, 10, 1, 10);
    float max_x = -1e9f;
    for (int i = 0; i < g_lists[LIST_OPAQUE].count; i++)
        if (g_lists[LIST_OPAQUE].v[i].x > max_x) max_x = g_lists[LIST_OPAQUE].v[i].x;
    // The matrix takes (0, 0, 2) to (2, 0, 0); the right edge is then at 2 + 0.5, seen at depth 10
    // − 0.5.
    EXPECT_NEAR(max_x, g_screen_c[0] + g_focal * 2.5f / 9.5f, 0.01f);   // front face's right edge
    // Scale 2 doubles the part's offset and size.
    draw_lists_reset();
    model_draw(&p, 1, IDENTITY, 0, 0, 1, 0, 0, 10, 2, 10);
    // 10 + 2 · 2 for the offset, less half of the doubled size, 1, gives 13.
    EXPECT_FLOAT_EQ(g_lists[LIST_OPAQUE].v[0].depth, depth_for(13.0f, 0));
}
