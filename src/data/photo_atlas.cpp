// The photo atlas: 64 little snapshots of cats and dogs for the billboards
// and photo panels, painted from simple shapes with 2 × 2 supersampling.
// Each photo draws from its own xorshift state, so the atlas never touches
// the gameplay or library random states.
#include <cmath>
#include <cstring>

#include "data/images.h"

namespace {

// Channels run from 0 to 255 as floats, so repeated blending and shading lose nothing to rounding
// until rgb565_of packs the result.
struct Rgb {
    float r, g, b;
};

// One cell's working picture and the random state that decides its content. Passing both together
// keeps every random choice tied to the photo being painted.
struct Photo {
    Rgb px[PHOTO_CELL_H][PHOTO_CELL_W];
    uint32_t rng;
};

Rgb rgb_of(uint32_t c) {
    return {(float)((c >> 16) & 255), (float)((c >> 8) & 255), (float)(c & 255)};
}

Rgb rgb_mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Only the upper end is limited here. A negative factor gives negative channels, which stay in the
// picture until rgb565_of raises them to zero.
Rgb rgb_scale(Rgb a, float k) {
    return {fminf(a.r * k, 255.0f), fminf(a.g * k, 255.0f), fminf(a.b * k, 255.0f)};
}

// Advances the xorshift state and uses its low 24 bits, which a float holds exactly, so the result
// is at least 0 and always below 1. The state must not be zero, since xorshift would then stay at
// zero.
float draw_unit(Photo &p) {
    p.rng ^= p.rng << 13;
    p.rng ^= p.rng >> 17;
    p.rng ^= p.rng << 5;
    return (float)(p.rng & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

// The second argument is a width, not an upper end: (30, 8) yields values from 30 to 38.
float draw_span(Photo &p, float a, float span) {
    float u = draw_unit(p);
    return a + u * span;
}

// Picks an index from 0 to n − 1: a draw of 0.6 with n = 7 gives 4.2 and so 4. n must be at least
// 1, because n − 1 wraps around at zero.
uint32_t draw_choice(Photo &p, uint32_t n) {
    float u = draw_unit(p);
    uint32_t k = (uint32_t)(u * (float)n);
    return k < n ? k : n - 1;
}

// A shape is painted by coverage: the share of the four sub-samples inside.
struct Ellipse {
    float cx, cy, rx, ry, angle;
};

// Moves the point into the ellipse's own axes by undoing the rotation, then divides by the radii
// so that the test becomes one against the unit circle. Both radii must be non-zero. As y grows
// downward, a positive angle turns the shape clockwise on the page.
bool ellipse_inside(const Ellipse &e, float x, float y) {
    float dx = x - e.cx, dy = y - e.cy;
    float c = cosf(e.angle), s = sinf(e.angle);
    float u = (dx * c + dy * s) / e.rx, v = (-dx * s + dy * c) / e.ry;
    return u * u + v * v <= 1.0f;
}

struct Triangle {
    float x[3], y[3];
};

// Finds on which side of each edge the point lies and rejects it only if the signs disagree.
// Either winding therefore works, which the mirrored ears rely on, and points exactly on an edge
// count as inside.
bool triangle_inside(const Triangle &t, float x, float y) {
    float d0 = (t.x[1] - t.x[0]) * (y - t.y[0]) - (t.y[1] - t.y[0]) * (x - t.x[0]);
    float d1 = (t.x[2] - t.x[1]) * (y - t.y[1]) - (t.y[2] - t.y[1]) * (x - t.x[1]);
    float d2 = (t.x[0] - t.x[2]) * (y - t.y[2]) - (t.y[0] - t.y[2]) * (x - t.x[2]);
    bool neg = d0 < 0.0f || d1 < 0.0f || d2 < 0.0f;
    bool pos = d0 > 0.0f || d1 > 0.0f || d2 > 0.0f;
    return !(neg && pos);
}

// The centres of the pixel's four quarters, each standing for a quarter of its area.
const float SUB[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

// Blends a colour over the picture wherever the given test accepts sub-samples. The caller
// supplies a box that must enclose the whole shape, as anything outside it is cut off. Later
// shapes cover earlier ones, so the order of calls is the depth order.
template <typename Inside>
void paint(Photo &p, Rgb colour, float opacity, float x0, float y0, float x1, float y1, Inside inside) {
    int xa = (int)floorf(x0), xb = (int)ceilf(x1), ya = (int)floorf(y0), yb = (int)ceilf(y1);
    // Shapes may run past the cell, as bodies and ears do; clipping here is what keeps the pixel
    // writes inside the array.
    if (xa < 0) xa = 0;
    if (ya < 0) ya = 0;
    if (xb > PHOTO_CELL_W - 1) xb = PHOTO_CELL_W - 1;
    if (yb > PHOTO_CELL_H - 1) yb = PHOTO_CELL_H - 1;
    for (int y = ya; y <= yb; y++)
        for (int x = xa; x <= xb; x++) {
            int n = 0;
            for (const float *s : SUB) n += inside((float)x + s[0], (float)y + s[1]) ? 1 : 0;
            // The blend weight is opacity times the covered share: two of four samples at opacity
            // 0.9 give 0.45. Untouched pixels are skipped.
            if (n) p.px[y][x] = rgb_mix(p.px[y][x], colour, opacity * (float)n * 0.25f);
        }
}

void paint_ellipse(Photo &p, const Ellipse &e, Rgb colour, float opacity = 1.0f) {
    // The larger radius in both directions encloses the ellipse at any angle, at the cost of
    // testing some extra pixels.
    float r = fmaxf(e.rx, e.ry);
    paint(p, colour, opacity, e.cx - r, e.cy - r, e.cx + r, e.cy + r,
          [&](float x, float y) { return ellipse_inside(e, x, y); });
}

void paint_triangle(Photo &p, const Triangle &t, Rgb colour) {
    float x0 = fminf(fminf(t.x[0], t.x[1]), t.x[2]), x1 = fmaxf(fmaxf(t.x[0], t.x[1]), t.x[2]);
    float y0 = fminf(fminf(t.y[0], t.y[1]), t.y[2]), y1 = fmaxf(fmaxf(t.y[0], t.y[1]), t.y[2]);
    paint(p, colour, 1.0f, x0, y0, x1, y1, [&](float x, float y) { return triangle_inside(t, x, y); });
}

// The face is laid out around the head centre and turned by the head tilt.
struct Face {
    // Centre and radii are in pixels, the tilt in radians. Features are placed in units of the
    // radii: (0, 0) is the middle of the head, v = −1 its top, v = 1 its chin and u = ±1 its
    // sides.
    float cx, cy, rx, ry, tilt;
};

// Scales by the radii first and rotates afterwards, so features keep their place on the head when
// it tilts. With rx = 10, ry = 8.6 and no tilt, (0.4, −0.08) lies 4 pixels right of the centre and
// about 0.7 above it.
void face_point(const Face &f, float u, float v, float *x, float *y) {
    float dx = u * f.rx, dy = v * f.ry;
    float c = cosf(f.tilt), s = sinf(f.tilt);
    *x = f.cx + dx * c - dy * s;
    *y = f.cy + dx * s + dy * c;
}

// Position and size both follow the head's radii, and the tilt is added to the feature's own
// angle; without that, eyes and stripes would stay level on a tilted head.
Ellipse face_ellipse(const Face &f, float u, float v, float ru, float rv, float angle = 0.0f) {
    Ellipse e;
    face_point(f, u, v, &e.cx, &e.cy);
    e.rx = ru * f.rx;
    e.ry = rv * f.ry;
    e.angle = angle + f.tilt;
    return e;
}

Triangle face_triangle(const Face &f, float u0, float v0, float u1, float v1, float u2, float v2) {
    Triangle t;
    face_point(f, u0, v0, &t.x[0], &t.y[0]);
    face_point(f, u1, v1, &t.x[1], &t.y[1]);
    face_point(f, u2, v2, &t.x[2], &t.y[2]);
    return t;
}

// Palettes hold 0xRRGGBB values. Their lengths are repeated as literal counts in the draw_choice
// calls, so a new entry is not picked until the count is raised, and removing one without lowering
// the count would read past the end.
const uint32_t WALL_COLOURS[] = {0xE8DCC8, 0xC8D8E0, 0xE0C8C0, 0xD0E0C4, 0xF0E4B0, 0xC8C0D8};
const uint32_t FLOOR_COLOURS[] = {0xA07850, 0x8C6440, 0xB89870, 0x706860};
const uint32_t SKY_TOPS[] = {0x5A9AE0, 0x78B0E8, 0x8AA8D0};
const uint32_t GRASS_COLOURS[] = {0x5C9A3C, 0x74A848, 0x4E8A40};
const uint32_t BACKDROP_COLOURS[] = {0x6C8AB0, 0xB07C8A, 0x7CA890, 0xC0A070, 0x8878A8, 0x505860};
const uint32_t CUSHION_COLOURS[] = {0x8A3C3C, 0x3C5A8A, 0x6A8A48, 0xB08A3C, 0x704A78};

const uint32_t CAT_FUR[] = {0xE08A3C, 0x8C8C94, 0x2E2C30, 0xEEEAE2, 0xE6CFA4, 0x9A6A42, 0xB8B8C0};
const uint32_t DOG_FUR[] = {0xD8A460, 0x8A5A32, 0x2A2826, 0xF0ECE4, 0xC89A6A, 0x9A9AA0, 0xB0603A};
const uint32_t CAT_EYES[] = {0x7CC040, 0xE0B030, 0x68A8E0, 0xC8D040};

// Chooses one of four settings with equal chance. Each branch writes every pixel before painting
// anything over it, which matters because the picture still holds the previous photo.
void background_paint(Photo &p) {
    uint32_t kind = draw_choice(p, 4);
    if (kind == 0) {  // a room: wall and floorboards
        Rgb wall = rgb_of(WALL_COLOURS[draw_choice(p, 6)]);
        Rgb floor = rgb_of(FLOOR_COLOURS[draw_choice(p, 4)]);
        float horizon = draw_span(p, 30.0f, 8.0f);
        for (int y = 0; y < PHOTO_CELL_H; y++)
            for (int x = 0; x < PHOTO_CELL_W; x++) {
                bool board = (float)y >= horizon;
                Rgb c = board ? floor : rgb_scale(wall, 1.0f - 0.004f * (float)y);
                // Darkens one pixel in 16 along a row and moves the seam 3 pixels left with each
                // row down, giving slanted board joints: x = 0, 16, 32 on the first floor row,
                // then 13, 29, 45. Since y is at or below the horizon here, the remainder's
                // operand is never negative.
                if (board && ((x + (y - (int)horizon) * 3) % 16) == 0) c = rgb_scale(c, 0.8f);
                p.px[y][x] = c;
            }
    } else if (kind == 1) {  // outdoors: sky over a lawn
        Rgb sky = rgb_of(SKY_TOPS[draw_choice(p, 3)]);
        Rgb grass = rgb_of(GRASS_COLOURS[draw_choice(p, 3)]);
        float horizon = draw_span(p, 22.0f, 10.0f);
        for (int y = 0; y < PHOTO_CELL_H; y++)
            for (int x = 0; x < PHOTO_CELL_W; x++) {
                // The horizon is at least 22, so the division is sound. The sky pales toward it,
                // while the lawn takes one of five brightness steps from 0.85 to 1.0 by a fixed
                // pixel formula that uses no random draw.
                if ((float)y < horizon)
                    p.px[y][x] = rgb_mix(sky, rgb_of(0xE4EEF4), (float)y / horizon);
                else
                    p.px[y][x] = rgb_scale(grass, 0.85f + 0.15f * (float)((x * 7 + y * 13) % 5) / 4.0f);
            }
        if (draw_unit(p) < 0.6f) {  // a cloud
            float cx = draw_span(p, 8.0f, 48.0f);
            // Three overlapping puffs 5 pixels apart; the odd index lifts the middle one by 2
            // pixels.
            for (int k = 0; k < 3; k++)
                paint_ellipse(p, {cx + (float)k * 5.0f - 5.0f, 7.0f + (float)(k & 1) * -2.0f, 5.0f, 3.0f, 0.0f},
                              rgb_of(0xFAFAFA), 0.9f);
        }
    } else if (kind == 2) {  // a studio backdrop with a soft light
        Rgb back = rgb_of(BACKDROP_COLOURS[draw_choice(p, 6)]);
        float lx = draw_span(p, 16.0f, 32.0f);
        for (int y = 0; y < PHOTO_CELL_H; y++)
            for (int x = 0; x < PHOTO_CELL_W; x++) {
                float dx = ((float)x - lx) / 40.0f, dy = ((float)y - 18.0f) / 30.0f;
                // Brightest at the light, then falling with squared distance. Far corners can go
                // below zero: with lx = 16, pixel (62, 46) gets a factor of about −0.07, which
                // ends as black when packed.
                p.px[y][x] = rgb_scale(back, 1.25f - 0.6f * (dx * dx + dy * dy));
            }
    } else {  // on a sofa
        Rgb wall = rgb_of(WALL_COLOURS[draw_choice(p, 6)]);
        Rgb cushion = rgb_of(CUSHION_COLOURS[draw_choice(p, 5)]);
        for (int y = 0; y < PHOTO_CELL_H; y++)
            for (int x = 0; x < PHOTO_CELL_W; x++) p.px[y][x] = wall;
        // The darker backrest goes first so that the two seat cushions overlap its lower part.
        paint_ellipse(p, {32.0f, 30.0f, 40.0f, 16.0f, 0.0f}, rgb_scale(cushion, 0.85f));
        paint_ellipse(p, {14.0f, 46.0f, 20.0f, 12.0f, 0.0f}, cushion);
        paint_ellipse(p, {50.0f, 46.0f, 20.0f, 12.0f, 0.0f}, cushion);
    }
}

// Paints from back to front: ears, head, markings, eyes, nose and mouth. The head ellipse hides
// the lower edges of the ears, so it must come after them, and markings must precede the eyes.
void cat_paint(Photo &p, const Face &f, Rgb fur) {
    Rgb dark = rgb_scale(fur, 0.72f);
    Rgb inner = rgb_of(0xE8A0A8);
    // Ears stand on the head's upper edge.
    paint_triangle(p, face_triangle(f, -0.92f, -0.35f, -0.2f, -0.82f, -0.78f, -1.5f), fur);
    // The same triangle with u negated, which reverses its winding.
    paint_triangle(p, face_triangle(f, 0.92f, -0.35f, 0.2f, -0.82f, 0.78f, -1.5f), fur);
    paint_triangle(p, face_triangle(f, -0.76f, -0.5f, -0.36f, -0.8f, -0.72f, -1.22f), inner);
    paint_triangle(p, face_triangle(f, 0.76f, -0.5f, 0.36f, -0.8f, 0.72f, -1.22f), inner);
    paint_ellipse(p, face_ellipse(f, 0.0f, 0.0f, 1.0f, 1.0f), fur);
    if (draw_unit(p) < 0.5f) {  // tabby stripes on the forehead
        // Offset and angle share the sign of k, so the outer stripes lean away from the upright
        // middle one and fan out toward the top.
        for (int k = -1; k <= 1; k++)
            paint_ellipse(p, face_ellipse(f, 0.22f * (float)k, -0.62f, 0.06f, 0.26f, 0.25f * (float)k), dark);
    }
    if (draw_unit(p) < 0.45f)  // a white muzzle
        paint_ellipse(p, face_ellipse(f, 0.0f, 0.42f, 0.55f, 0.42f), rgb_of(0xF4F0EA));
    Rgb iris = rgb_of(CAT_EYES[draw_choice(p, 4)]);
    // Drawn once, before the loop, so that both eyes open equally wide.
    float squint = draw_span(p, 0.16f, 0.08f);
    for (int side = -1; side <= 1; side += 2) {
        float u = 0.4f * (float)side;
        // A slightly larger dark ellipse beneath the iris leaves a thin outline around it.
        paint_ellipse(p, face_ellipse(f, u, -0.08f, 0.2f, squint + 0.02f), rgb_of(0x202020));
        paint_ellipse(p, face_ellipse(f, u, -0.08f, 0.17f, squint), iris);
        // As tall as the iris but only 0.05 wide, which makes the pupil a vertical slit.
        paint_ellipse(p, face_ellipse(f, u, -0.08f, 0.05f, squint), rgb_of(0x101010));
        // Shifted the same way for both eyes instead of mirrored, as if lit from one side.
        paint_ellipse(p, face_ellipse(f, u + 0.06f, -0.14f, 0.045f, 0.045f), rgb_of(0xFFFFFF));
    }
    paint_triangle(p, face_triangle(f, -0.13f, 0.22f, 0.13f, 0.22f, 0.0f, 0.36f), rgb_of(0xE07888));
    // The two short strokes overlap in the middle, and their opposite angles raise the outer ends
    // into a smile.
    paint_ellipse(p, face_ellipse(f, -0.1f, 0.48f, 0.12f, 0.05f, 0.4f), rgb_scale(fur, 0.45f));
    paint_ellipse(p, face_ellipse(f, 0.1f, 0.48f, 0.12f, 0.05f, -0.4f), rgb_scale(fur, 0.45f));
}

// Works like cat_paint, but the kind of ear decides when it is painted: pointed ears go before the
// head, which covers their bases, and floppy ones after it, so they hang over its sides.
void dog_paint(Photo &p, const Face &f, Rgb fur) {
    // Between 0.55 and 0.85 of the fur's brightness, so ears are always darker than the head.
    Rgb ear = rgb_scale(fur, draw_span(p, 0.55f, 0.3f));
    bool pointy = draw_unit(p) < 0.35f;
    if (pointy) {
        paint_triangle(p, face_triangle(f, -0.95f, -0.2f, -0.3f, -0.8f, -0.95f, -1.55f), ear);
        paint_triangle(p, face_triangle(f, 0.95f, -0.2f, 0.3f, -0.8f, 0.95f, -1.55f), ear);
    }
    paint_ellipse(p, face_ellipse(f, 0.0f, 0.0f, 1.0f, 1.0f), fur);
    if (!pointy) {  // floppy ears hang beside the face
        // The angles are opposite so that the lower ends of both ears swing outward.
        paint_ellipse(p, face_ellipse(f, -0.98f, 0.12f, 0.34f, 0.78f, 0.3f), ear);
        paint_ellipse(p, face_ellipse(f, 0.98f, 0.12f, 0.34f, 0.78f, -0.3f), ear);
    }
    // The patch lies on one side only and comes before the eyes, which would otherwise be covered.
    if (draw_unit(p) < 0.35f)  // a patch around one eye
        paint_ellipse(p, face_ellipse(f, 0.38f, -0.1f, 0.3f, 0.3f), rgb_scale(fur, 0.5f));
    // Either near white or the fur moved 45 percent toward cream, so dark dogs can have a muzzle
    // that still suits their coat.
    Rgb muzzle = draw_unit(p) < 0.5f ? rgb_of(0xF2EEE6) : rgb_mix(fur, rgb_of(0xF2E6D0), 0.45f);
    paint_ellipse(p, face_ellipse(f, 0.0f, 0.45f, 0.52f, 0.42f), muzzle);
    for (int side = -1; side <= 1; side += 2) {
        float u = 0.38f * (float)side;
        paint_ellipse(p, face_ellipse(f, u, -0.12f, 0.15f, 0.16f), rgb_of(0x2A1A10));
        paint_ellipse(p, face_ellipse(f, u + 0.05f, -0.17f, 0.05f, 0.05f), rgb_of(0xFFFFFF));
    }
    // The nose sits on the muzzle's upper half and has to follow it.
    paint_ellipse(p, face_ellipse(f, 0.0f, 0.3f, 0.2f, 0.13f), rgb_of(0x141414));
    if (draw_unit(p) < 0.5f)  // tongue out
        paint_ellipse(p, face_ellipse(f, 0.04f, 0.74f, 0.14f, 0.16f), rgb_of(0xE06070));
    else
        paint_ellipse(p, face_ellipse(f, 0.0f, 0.6f, 0.2f, 0.04f), rgb_of(0x3A2A24));
}

// Composes one photo: setting, body, head, then the finishing of the print. Every random draw
// moves the state on, so adding or removing one changes all later choices in the same photo but
// not in others, which are seeded separately.
void photo_paint(Photo &p, int index) {
    background_paint(p);
    // Parity alone would give whole columns of one animal, as a row has eight photos. The
    // remainder test flips the parity for some indices: the first row comes out as cat, dog, dog,
    // cat, cat, dog, dog, dog.
    bool cat = ((index * 5 + 3) % 7) < 4 ? (index & 1) == 0 : (index & 1) == 1;
    Rgb fur = rgb_of(cat ? CAT_FUR[draw_choice(p, 7)] : DOG_FUR[draw_choice(p, 7)]);
    Face f;
    f.rx = draw_span(p, 10.0f, 5.0f);
    // The height follows from the width, so cats get a flatter head and dogs a nearly round one.
    f.ry = f.rx * (cat ? 0.86f : 0.94f);
    // The ranges keep the head's centre well inside the 64 × 48 cell; ears that still reach beyond
    // it are clipped.
    f.cx = draw_span(p, 22.0f, 20.0f);
    f.cy = draw_span(p, 20.0f, 6.0f);
    f.tilt = draw_span(p, -0.3f, 0.6f);
    // Shoulders and chest below the head, running out of the frame.
    Rgb body = rgb_scale(fur, 0.9f);
    // The body's top edge lies 0.6 head radii below the head's centre, so the head painted later
    // overlaps it and no neck is needed.
    paint_ellipse(p, {f.cx + draw_span(p, -4.0f, 8.0f), f.cy + f.ry * 1.9f, f.rx * 1.45f, f.ry * 1.3f, 0.0f}, body);
    if (draw_unit(p) < 0.4f)  // a white chest
        paint_ellipse(p, {f.cx, f.cy + f.ry * 1.5f, f.rx * 0.5f, f.ry * 0.6f, 0.0f}, rgb_of(0xF0ECE6));
    if (cat)
        cat_paint(p, f, fur);
    else
        dog_paint(p, f, fur);
    // Soft vignette, then a thin print border.
    for (int y = 0; y < PHOTO_CELL_H; y++)
        for (int x = 0; x < PHOTO_CELL_W; x++) {
            // Distances are measured from the cell's middle and are close to 1 at its edges.
            // Brightness falls to about 0.73 at the middle of a side and to half at (62, 46),
            // beside the corner.
            float dx = ((float)x - 31.5f) / 32.0f, dy = ((float)y - 23.5f) / 24.0f;
            p.px[y][x] = rgb_scale(p.px[y][x], 1.0f - 0.28f * (dx * dx + dy * dy));
            // Set after the darkening, so the border keeps its full brightness.
            if (x == 0 || y == 0 || x == PHOTO_CELL_W - 1 || y == PHOTO_CELL_H - 1) p.px[y][x] = rgb_of(0xF4F2EC);
        }
}

// Limits each channel at both ends before the bit shifts, since shading can leave values below
// zero. The low bits are dropped, not rounded: the border colour (244, 242, 236) becomes 30, 60,
// 29, packed as 0xF79D.
uint16_t rgb565_of(Rgb c) {
    int r = (int)fminf(fmaxf(c.r, 0.0f), 255.0f);
    int g = (int)fminf(fmaxf(c.g, 0.0f), 255.0f);
    int b = (int)fminf(fmaxf(c.b, 0.0f), 255.0f);
    return (uint16_t)(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace

// Paints each photo in a shared working picture and copies it into its cell of the atlas. The seed
// depends only on the index, so every run produces the same atlas.
void photo_atlas_build(uint16_t *out) {
    // Static because the picture takes about 36 KB, too much to put on the stack lightly. It is
    // not cleared between photos, and overlapping calls would share it.
    static Photo p;
    for (int i = 0; i < PHOTO_COLUMNS * PHOTO_ROWS; i++) {
        // A fixed, well-mixed state per photo.
        uint32_t h = (uint32_t)i * 0x9E3779B9u + 0x7F4A7C15u;
        // The shifts and the multiplication spread the index over all bits, so neighbouring photos
        // do not begin with similar draws.
        h ^= h >> 16;
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        // Setting the lowest bit rules out a zero state, from which draw_unit would never leave.
        p.rng = h | 1u;
        photo_paint(p, i);
        // Photos fill the atlas row by row: index 10 is column 2 of row 1, so its top left pixel
        // is (128, 48).
        int ox = (i % PHOTO_COLUMNS) * PHOTO_CELL_W, oy = (i / PHOTO_COLUMNS) * PHOTO_CELL_H;
        for (int y = 0; y < PHOTO_CELL_H; y++)
            for (int x = 0; x < PHOTO_CELL_W; x++)
                out[(oy + y) * PHOTO_ATLAS_W + ox + x] = rgb565_of(p.px[y][x]);
    }
}
