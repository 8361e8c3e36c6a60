// The game's lettering: a bold, extended, slanted sans drawn with a round pen
// along stroke skeletons. Glyph coordinates: y = 0 at the cap line, 1 on the
// baseline (lower case rises to 0.45); x from 0 to the glyph's width, in the
// same units before the horizontal stretch.
#include <cmath>
#include <cstring>

#include "data/images.h"

enum StrokeKind : uint8_t { STROKE_LINE, STROKE_ARC, STROKE_DOT };

// LINE: (a, b) to (c, d). ARC: centre (a, b), radii (c, d), from angle e to f
// in degrees, counter-clockwise on the page for e < f. DOT: at (a, b).
struct Stroke {
    StrokeKind kind;
    // The meaning of the six numbers depends on the kind, and unused ones are written as zero.
    // Angle 90 points up the page because the drawing code subtracts the sine while y grows
    // downward.
    float a, b, c, d, e, f;
};

// One character's box width and its run of consecutive entries in STROKES. The width excludes the
// pen's thickness: P is 0.62 wide because its bowl is centred at 0.34 with a radius of 0.28.
struct GlyphShape {
    char ch;
    float width;
    int first;
    int count;
};

// Glyphs refer to this table by index, so inserting or removing a stroke shifts every later run,
// and the first and count values in GLYPHS must be changed with it.
static const Stroke STROKES[] = {
    // P (0..3)
    {STROKE_LINE, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0},
    {STROKE_LINE, 0.0f, 0.0f, 0.34f, 0.0f, 0, 0},
    {STROKE_ARC, 0.34f, 0.27f, 0.28f, 0.27f, 90.0f, -90.0f},
    {STROKE_LINE, 0.34f, 0.54f, 0.0f, 0.54f, 0, 0},
    // l (4)
    {STROKE_LINE, 0.1f, 0.0f, 0.1f, 1.0f, 0, 0},
    // e (5..6)
    {STROKE_LINE, 0.02f, 0.73f, 0.56f, 0.73f, 0, 0},
    {STROKE_ARC, 0.29f, 0.725f, 0.27f, 0.275f, 0.0f, 305.0f},
    // n (7..9)
    {STROKE_LINE, 0.0f, 0.45f, 0.0f, 1.0f, 0, 0},
    {STROKE_ARC, 0.27f, 0.71f, 0.27f, 0.26f, 180.0f, 0.0f},
    {STROKE_LINE, 0.54f, 0.71f, 0.54f, 1.0f, 0, 0},
    // m (10..14)
    {STROKE_LINE, 0.0f, 0.45f, 0.0f, 1.0f, 0, 0},
    {STROKE_ARC, 0.22f, 0.71f, 0.22f, 0.26f, 180.0f, 0.0f},
    {STROKE_LINE, 0.44f, 0.71f, 0.44f, 1.0f, 0, 0},
    {STROKE_ARC, 0.66f, 0.71f, 0.22f, 0.26f, 180.0f, 0.0f},
    {STROKE_LINE, 0.88f, 0.71f, 0.88f, 1.0f, 0, 0},
    // o (15)
    {STROKE_ARC, 0.3f, 0.725f, 0.3f, 0.275f, 0.0f, 360.0f},
    // r (16..17)
    {STROKE_LINE, 0.0f, 0.45f, 0.0f, 1.0f, 0, 0},
    {STROKE_ARC, 0.3f, 0.75f, 0.3f, 0.3f, 180.0f, 65.0f},
    // v (18..19)
    {STROKE_LINE, 0.0f, 0.45f, 0.3f, 1.0f, 0, 0},
    {STROKE_LINE, 0.3f, 1.0f, 0.6f, 0.45f, 0, 0},
    // i (20..21)
    {STROKE_LINE, 0.1f, 0.45f, 0.1f, 1.0f, 0, 0},
    {STROKE_DOT, 0.1f, 0.1f, 0, 0, 0, 0},
    // k (22..24)
    {STROKE_LINE, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0},
    {STROKE_LINE, 0.52f, 0.45f, 0.0f, 0.8f, 0, 0},
    {STROKE_LINE, 0.2f, 0.67f, 0.54f, 1.0f, 0, 0},
    // A (25..27)
    {STROKE_LINE, 0.0f, 1.0f, 0.36f, 0.0f, 0, 0},
    {STROKE_LINE, 0.36f, 0.0f, 0.72f, 1.0f, 0, 0},
    {STROKE_LINE, 0.15f, 0.64f, 0.57f, 0.64f, 0, 0},
    // U (28..30)
    {STROKE_LINE, 0.0f, 0.0f, 0.0f, 0.64f, 0, 0},
    {STROKE_ARC, 0.31f, 0.64f, 0.31f, 0.36f, 180.0f, 360.0f},
    {STROKE_LINE, 0.62f, 0.64f, 0.62f, 0.0f, 0, 0},
    // S (31..32)
    {STROKE_ARC, 0.3f, 0.25f, 0.29f, 0.25f, 25.0f, 270.0f},
    {STROKE_ARC, 0.3f, 0.75f, 0.3f, 0.25f, 90.0f, -155.0f},
    // E (33..36)
    {STROKE_LINE, 0.56f, 0.0f, 0.0f, 0.0f, 0, 0},
    {STROKE_LINE, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0},
    {STROKE_LINE, 0.0f, 1.0f, 0.56f, 1.0f, 0, 0},
    {STROKE_LINE, 0.0f, 0.5f, 0.46f, 0.5f, 0, 0},
    // D (37..40)
    {STROKE_LINE, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0},
    {STROKE_LINE, 0.0f, 0.0f, 0.28f, 0.0f, 0, 0},
    {STROKE_ARC, 0.28f, 0.5f, 0.36f, 0.5f, 90.0f, -90.0f},
    {STROKE_LINE, 0.28f, 1.0f, 0.0f, 1.0f, 0, 0},
};

// Lookup is case-sensitive: 'E' and 'e' are separate shapes. Each first value is the previous
// first plus the previous count, for example 'e' at 5 with 2 strokes puts 'n' at 7.
static const GlyphShape GLYPHS[] = {
    {'P', 0.62f, 0, 4},  {'l', 0.2f, 4, 1},   {'e', 0.58f, 5, 2},  {'n', 0.54f, 7, 3},
    {'m', 0.88f, 10, 5}, {'o', 0.6f, 15, 1},  {'r', 0.44f, 16, 2}, {'v', 0.6f, 18, 2},
    {'i', 0.2f, 20, 2},  {'k', 0.56f, 22, 3}, {'A', 0.72f, 25, 3}, {'U', 0.62f, 28, 3},
    {'S', 0.6f, 31, 2},  {'E', 0.56f, 33, 4}, {'D', 0.64f, 37, 4},
};

// Measured between stroke centre lines, so the pen eats into it. In a 101-pixel-high image the gap
// is 0.18 × 138.75, about 25 pixels, of which 16 are covered by the two facing pen radii.
constexpr float LETTER_GAP = 0.18f;     // between glyph boxes, in glyph units
constexpr float PEN_RADIUS = 8.0f;      // pixels
// Applied vertically only; the space left and right comes from centring the text.
constexpr float MARGIN = 5.0f;          // pixels above and below the ink
constexpr float STRETCH = 1.85f;        // horizontal units per vertical unit
constexpr float SLANT = 0.18f;          // rightward lean per unit of height
constexpr float DEG = 3.14159265f / 180.0f;

// Returns null for a character without a shape; both loops in lettering_draw then use the same
// fallback width.
static const GlyphShape *glyph_shape(char c) {
    for (const GlyphShape &g : GLYPHS)
        if (g.ch == c) return &g;
    return nullptr;
}

// The target image together with the mapping from glyph units to pixels. x0 and top locate the
// pen's centre line, not the edge of the ink, so both already include one pen radius.
struct PenCanvas {
    uint8_t *out;
    int w, h;
    float x0, top, sx, sy;
};

// Scales a glyph point and leans it: the baseline stays put and the cap line moves right by the
// full slant. With sy = 75 the shift is 13.5 pixels at y = 0, 6.75 at y = 0.5 and none at y = 1.
static void to_pixels(const PenCanvas &pc, float gx, float x, float y, float *px, float *py) {
    *px = pc.x0 + (gx + x) * pc.sx + (1.0f - y) * SLANT * pc.sy;
    *py = pc.top + y * pc.sy;
}

// Round-pen segment from p to q, anti-aliased over one pixel; ink keeps the
// strongest coverage.
static void pen_segment(const PenCanvas &pc, float px, float py, float qx, float qy) {
    float r = PEN_RADIUS;
    // The box reaches one pixel beyond the pen radius, which covers the soft edge that ends half a
    // pixel outside it.
    int xa = (int)floorf(fminf(px, qx) - r - 1.0f), xb = (int)ceilf(fmaxf(px, qx) + r + 1.0f);
    int ya = (int)floorf(fminf(py, qy) - r - 1.0f), yb = (int)ceilf(fmaxf(py, qy) + r + 1.0f);
    // Clipping to the image keeps the writes below in bounds; a segment wholly outside leaves an
    // empty range and draws nothing.
    if (xa < 0) xa = 0;
    if (ya < 0) ya = 0;
    if (xb > pc.w - 1) xb = pc.w - 1;
    if (yb > pc.h - 1) yb = pc.h - 1;
    float dx = qx - px, dy = qy - py;
    float len2 = dx * dx + dy * dy;
    for (int y = ya; y <= yb; y++) {
        for (int x = xa; x <= xb; x++) {
            float cx = (float)x + 0.5f - px, cy = (float)y + 0.5f - py;
            // Projects the pixel centre onto the segment, as a fraction of its length. A dot has
            // zero length, so t is set to 0 to avoid dividing by zero, and the distance is then
            // taken to the single point.
            float t = len2 > 0.0f ? (cx * dx + cy * dy) / len2 : 0.0f;
            // Clamping to the ends is what gives strokes their round caps and makes consecutive
            // arc pieces join without notches.
            t = fminf(fmaxf(t, 0.0f), 1.0f);
            float ex = cx - t * dx, ey = cy - t * dy;
            float d = sqrtf(ex * ex + ey * ey);
            // Coverage falls from 1 to 0 across one pixel centred on the pen's edge: with a radius
            // of 8 it is full up to a distance of 7.5, half at 8 and zero from 8.5.
            float a = fminf(fmaxf(r + 0.5f - d, 0.0f), 1.0f);
            uint8_t v = (uint8_t)lrintf(a * 255.0f);
            uint8_t &dst = pc.out[y * pc.w + x];
            // Taking the maximum instead of adding keeps overlapping strokes and arc joints from
            // building up a darker or harder edge. It also means the image has to start at zero.
            if (v > dst) dst = v;
        }
    }
}

// Converts the stroke's points to pixels before drawing, so the pen stays a true circle while the
// skeleton is stretched and slanted.
static void stroke_draw(const PenCanvas &pc, float gx, const Stroke &s) {
    float px, py, qx, qy;
    switch (s.kind) {
    case STROKE_LINE:
        to_pixels(pc, gx, s.a, s.b, &px, &py);
        to_pixels(pc, gx, s.c, s.d, &qx, &qy);
        pen_segment(pc, px, py, qx, qy);
        break;
    case STROKE_DOT:
        to_pixels(pc, gx, s.a, s.b, &px, &py);
        // Both ends are the same point, which pen_segment turns into a disc of the pen's radius.
        pen_segment(pc, px, py, px, py);
        break;
    case STROKE_ARC: {
        // Arcs become chords of at most 7.5 degrees: the half-turn bowl of P takes 24 pieces and
        // the full ring of o takes 48. The absolute value lets an arc run in either direction.
        int steps = (int)ceilf(fabsf(s.f - s.e) / 7.5f);
        if (steps < 1) steps = 1;
        for (int i = 0; i < steps; i++) {
            // Both angles are computed from the index rather than accumulated, so one piece ends
            // where the next begins and the last one lands on the end angle.
            float t0 = (s.e + (s.f - s.e) * (float)i / (float)steps) * DEG;
            float t1 = (s.e + (s.f - s.e) * (float)(i + 1) / (float)steps) * DEG;
            to_pixels(pc, gx, s.a + s.c * cosf(t0), s.b - s.d * sinf(t0), &px, &py);
            to_pixels(pc, gx, s.a + s.c * cosf(t1), s.b - s.d * sinf(t1), &qx, &qy);
            pen_segment(pc, px, py, qx, qy);
        }
        break;
    }
    }
}

// Works in two passes: the first adds up the text's width so that the image can be centred, the
// second draws glyph by glyph at a running offset. An empty text leaves the image fully
// transparent.
void lettering_draw(const char *text, uint8_t *out, int w, int h) {
    memset(out, 0, (size_t)w * (size_t)h);
    int n = (int)strlen(text);
    float units = 0.0f;
    for (int i = 0; i < n; i++) {
        const GlyphShape *g = glyph_shape(text[i]);
        // An unknown character, such as a space, occupies half a unit. The drawing loop must
        // advance by the same amount, or the text would no longer be centred.
        units += g ? g->width : 0.5f;
        if (i > 0) units += LETTER_GAP;
    }
    PenCanvas pc;
    pc.out = out;
    pc.w = w;
    pc.h = h;
    // The height left for the skeleton once margin and pen are taken off both sides: 101 − 2 × 13
    // = 75, so the centre lines run from row 13 to row 88 and the ink from 5 to 96.
    pc.sy = (float)h - 2.0f * (MARGIN + PEN_RADIUS);
    pc.sx = pc.sy * STRETCH;
    pc.top = MARGIN + PEN_RADIUS;
    // Adds the lean of the cap line and one pen radius at each side to the skeleton's width.
    // PAUSED measures 4.66 units with its five gaps, so at h = 101 the ink is 646.6 + 13.5 + 16,
    // about 676 pixels wide.
    float ink_w = units * pc.sx + SLANT * pc.sy + 2.0f * PEN_RADIUS;
    // Half the spare width, then one pen radius to get from the ink's edge to the centre line. For
    // PAUSED in 686 pixels that is about 5 + 8 = 13. Text wider than the image gives a negative
    // margin and is clipped at both sides.
    pc.x0 = ((float)w - ink_w) * 0.5f + PEN_RADIUS;
    float gx = 0.0f;
    for (int i = 0; i < n; i++) {
        const GlyphShape *g = glyph_shape(text[i]);
        if (g)
            for (int k = 0; k < g->count; k++) stroke_draw(pc, gx, STROKES[g->first + k]);
        // A gap is added after the last character too, which has no effect because nothing is
        // drawn beyond it.
        gx += (g ? g->width : 0.5f) + LETTER_GAP;
    }
}
