// The debris pool: spawning, shattering parts into pieces, and the per-frame
// tumble, bounce, split, rest and sink.
#include "world/debris.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/game_state.h"
#include "models/rng.h"
#include "render/frame.h"
#include "render/model_draw.h"
#include "world/game_time.h"
#include "world/overpass.h"
#include "world/particles.h"
#include "world/terrain_cache.h"

// Keeps smashed parts moving in a fixed pool until they sink out of sight. part_shatter cuts a
// model part into pieces and gives each to debris_spawn, which fills a slot; debris_step then
// ages, moves and lands each active piece, and debris_split replaces one that lands hard with
// smaller ones through debris_spawn again. The burning flag is a hidden argument to debris_spawn,
// so callers set it just before the call and reset it right after. A full pool overwrites live
// pieces, so a DebrisPiece pointer may come to describe another piece after any later spawn.
DebrisPiece *g_debris = nullptr;
int32_t g_debris_next = 0;
uint8_t g_debris_burning = 0;

void debris_pool_alloc() {
    if (!g_debris) g_debris = (DebrisPiece *)calloc(DEBRIS_MAX, sizeof(DebrisPiece));
}

void debris_pool_clear() {
    if (g_debris) memset(g_debris, 0, DEBRIS_MAX * sizeof(DebrisPiece));
    g_debris_next = 0;
}

namespace {

inline float largest3(const float v[3]) {
    float m = v[0] > v[1] ? v[0] : v[1];
    return m > v[2] ? m : v[2];
}

// out = A·B, row-major 3 × 3.
void mat_mul(float out[9], const float A[9], const float B[9]) {
    // The product is built in a temporary because debris_step passes d.rot as both input and
    // output; writing straight to out would spoil values still to be read.
    float t[9];
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            t[3 * r + c] = A[3 * r] * B[c] + A[3 * r + 1] * B[3 + c] + A[3 * r + 2] * B[6 + c];
    memcpy(out, t, sizeof t);
}

inline void mat_apply(float out[3], const float M[9], const float v[3]) {
    float x = M[0] * v[0] + M[1] * v[1] + M[2] * v[2];
    float y = M[3] * v[0] + M[4] * v[1] + M[5] * v[2];
    float z = M[6] * v[0] + M[7] * v[1] + M[8] * v[2];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// Rotation by angle a about the unit axis k (Rodrigues), row-major.
void axis_rotation(float out[9], const float k[3], float a) {
    float c = cosf(a), s = sinf(a), t = 1.0f - c;
    out[0] = t * k[0] * k[0] + c;
    out[1] = t * k[0] * k[1] - s * k[2];
    out[2] = t * k[0] * k[2] + s * k[1];
    out[3] = t * k[0] * k[1] + s * k[2];
    out[4] = t * k[1] * k[1] + c;
    out[5] = t * k[1] * k[2] - s * k[0];
    out[6] = t * k[0] * k[2] - s * k[1];
    out[7] = t * k[1] * k[2] + s * k[0];
    out[8] = t * k[2] * k[2] + c;
}

// Columns: the first normalised, the second made orthogonal to it and
// normalised, the third their cross product.
void orthonormalise(float m[9]) {
    float a[3] = {m[0], m[3], m[6]};
    float b[3] = {m[1], m[4], m[7]};
    float la = sqrtf(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    // A column too short to normalise leaves the whole matrix as it was, since m is written only
    // at the end.
    if (la < 1e-12f) return;
    for (float &v : a) v /= la;
    float d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    for (int i = 0; i < 3; i++) b[i] -= d * a[i];
    float lb = sqrtf(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    if (lb < 1e-12f) return;
    for (float &v : b) v /= lb;
    float c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int r = 0; r < 3; r++) {
        m[3 * r] = a[r];
        m[3 * r + 1] = b[r];
        m[3 * r + 2] = c[r];
    }
}

// Ground under a piece: the cached terrain, or a bridge deck it is above.
float debris_ground(const DebrisPiece &d) {
    float g = terrain_height_cached(d.pos[0], d.pos[2]);
    // A deck is looked up only for pieces more than 3 above the terrain. The 1 unit of slack
    // catches a piece that dipped below the deck during a step: with terrain 0 and deck 6, a piece
    // at 5.2 gets 6 and is lifted back, while one at 4.5 counts as under the bridge and gets 0.
    if (d.pos[1] > g + 3.0f) {
        float deck = overpass_deck_height(d.pos[0], d.pos[2]);
        if (deck - 1.0f < d.pos[1] && deck > g) g = deck;
    }
    return g;
}

// A hard landing: the piece halves along its largest axis (and quarters
// when it is long), the children bounce up, the piece itself goes.
void debris_split(DebrisPiece *piece, float ground) {
    // Works from a copy, because with a full pool debris_spawn can overwrite the parent's slot
    // while later children still need its values.
    const DebrisPiece old = *piece;
    int a = 0;
    if (old.size[1] > old.size[a]) a = 1;
    if (old.size[2] > old.size[a]) a = 2;
    float largest = old.size[a];
    int axes[2] = {a, -1};
    int halves = 1;
    // Above 1.6 the longer of the other two axes is halved as well. A 2 × 1 × 0.6 piece becomes
    // four of 1 × 0.5 × 0.6; a 1.2 × 1 × 0.6 piece becomes two of 0.6 × 1 × 0.6.
    if (largest > 1.6f) {
        int b = (a + 1) % 3, c = (a + 2) % 3;
        axes[1] = old.size[c] > old.size[b] ? c : b;
        halves = 2;
    }
    float size[3] = {old.size[0], old.size[1], old.size[2]};
    for (int h = 0; h < halves; h++) size[axes[h]] *= 0.5f;

    int children = halves == 2 ? 4 : 2;
    bool parent_reused = false;
    for (int k = 0; k < children; k++) {
        float off[3] = {0.0f, 0.0f, 0.0f};
        int s0 = halves == 2 ? k >> 1 : k;   // −, + along the first axis
        // Half-size children sit a quarter of the old extent either side of the centre, so they
        // fill the parent's volume without overlap: an extent of 2 puts them at −0.5 and +0.5.
        off[axes[0]] = (s0 ? 0.25f : -0.25f) * old.size[axes[0]];
        if (halves == 2) off[axes[1]] = ((k & 1) ? 0.25f : -0.25f) * old.size[axes[1]];
        float w[3];
        mat_apply(w, old.rot, off);
        float pos[3] = {old.pos[0] + w[0], old.pos[1] + w[1], old.pos[2] + w[2]};
        float u = rng_float();
        float vx = 5.0f * u - 2.5f + 0.5f * old.vel[0];
        u = rng_float();
        // The landing speed is negative, so the minus sign sends children upwards: landing at −10
        // with u = 0.5 gives 2.75.
        float vy = (0.15f + 0.25f * u) * -old.vel[1];
        u = rng_float();
        float vz = 5.0f * u - 2.5f + 0.5f * old.vel[2];
        float vel[3] = {vx, vy, vz};
        g_debris_burning = old.burning;
        DebrisPiece *c = debris_spawn(old.mesh, old.rot, size, old.colour, old.colour2, old.glow,
                                      (uint8_t)(old.generation + 1), pos, vel);
        g_debris_burning = 0;
        if (c == piece) parent_reused = true;
        if (c && old.burning) {
            // Children go on with the parent's clock; otherwise each split would restart the burn
            // with the fresh life from debris_spawn.
            c->age = old.age;
            c->life = old.life;
        }
    }
    // With the pool full a child may have taken the parent's own slot.
    if (!parent_reused) piece->active = 0;
    if (largest > 1.2f) dust_particles_spawn(3, old.pos[0], ground, old.pos[2], 0.5f * largest);
}

}  // namespace

DebrisPiece *debris_spawn(const Mesh *mesh, const float rot[9], const float size[3], uint32_t colour,
                          uint32_t colour2, uint8_t flags, uint8_t generation, const float pos[3],
                          const float vel[3]) {
    if (!g_debris) return nullptr;
    int32_t start = g_debris_next;
    if (start < 0 || start >= DEBRIS_MAX) start = 0;
    int32_t slot = -1;
    for (int k = 0; k < DEBRIS_MAX; k++) {
        int32_t i = (start + k) % DEBRIS_MAX;
        if (!g_debris[i].active) {
            slot = i;
            break;
        }
    }
    // With every slot in use, the one at the cursor is replaced. The cursor then moves past it, so
    // repeated spawns work round the pool instead of hitting one slot again and again.
    if (slot < 0) slot = start;
    g_debris_next = (slot + 1) % DEBRIS_MAX;

    DebrisPiece &d = g_debris[slot];
    // Clears what the slot's last piece left behind, above all age, resting and burning, which are
    // not all set below.
    memset(&d, 0, sizeof d);
    d.mesh = mesh;
    memcpy(d.rot, rot, sizeof d.rot);
    memcpy(d.size, size, sizeof d.size);
    memcpy(d.pos, pos, sizeof d.pos);
    memcpy(d.vel, vel, sizeof d.vel);
    d.colour = colour;
    d.colour2 = colour2;
    d.generation = generation;
    d.glow = flags & PART_GLOW;
    d.active = 1;

    float e[3];
    rng_unit_vector(e);
    float u = rng_float();
    float spin = 1.5f + 5.5f * u;
    d.angvel[0] = e[0] * spin;
    d.angvel[1] = e[1] * spin;
    d.angvel[2] = e[2] * spin;

    u = rng_float();
    // With u = 0.5 a piece lives 10 s, or 14 s if its largest side is over 3. Burning replaces
    // that sum altogether, giving 2.1 s whatever the size.
    d.life = 8.0f + 4.0f * u;
    if (largest3(size) > 3.0f) d.life += 4.0f;
    if (g_debris_burning) {
        d.burning = 1;
        u = rng_float();
        d.life = 1.8f + 0.6f * u;
    }
    return &d;
}

void part_shatter(const ModelPart *part, const float R[9], int mode, const float origin[3], float scale,
                  const float base_vel[3], const float impact[3], float force) {
    float W[9];
    // W turns the part's own axes into world axes and Q is the part's centre in the world. Every
    // piece starts with rotation W, so together they look like the unbroken part until they move.
    mat_mul(W, R, part->rot);
    float S[3] = {part->size[0] * scale, part->size[1] * scale, part->size[2] * scale};
    float sp[3] = {scale * part->pos[0], scale * part->pos[1], scale * part->pos[2]};
    float Q[3];
    mat_apply(Q, R, sp);
    Q[0] += origin[0];
    Q[1] += origin[1];
    Q[2] += origin[2];

    int n[3] = {1, 1, 1};
    if (part->mesh && part->mesh->is_box && largest3(S) > 4.5f) {
        // The cell is the side of a cube holding 1/22 of the volume, but at least 3.5, and each
        // axis gets 1 to 5 cells. A 22 × 8 × 8 box has cell 4; the long axis would round to 6 and
        // is held at 5, giving 5 × 2 × 2 = 20 pieces of 4.4 × 4 × 4.
        float cell = cbrtf(S[0] * S[1] * S[2] / 22.0f);
        if (cell < 3.5f) cell = 3.5f;
        for (int a = 0; a < 3; a++) {
            int k = (int)(S[a] / cell + 0.5f);
            n[a] = k < 1 ? 1 : (k > 5 ? 5 : k);
        }
    }
    float piece[3] = {S[0] / (float)n[0], S[1] / (float)n[1], S[2] / (float)n[2]};
    // Starting at 1 uses up one of the three splits debris_step permits, which limits how many
    // pieces a large box can end in.
    uint8_t generation = n[0] * n[1] * n[2] > 1 ? 1 : 0;

    uint32_t colour = part->colour, colour2 = part->colour2;
    if (g_color_seed != 0 && part->paint_slot != 0) {
        uint32_t c = palette_pick(g_color_seed, part->paint_slot);
        // The second colour follows the repaint only if it matched the first, so this comparison
        // must come before colour is overwritten.
        if (colour2 == colour) colour2 = c;
        colour = c;
    }

    for (int ix = 0; ix < n[0]; ix++) {
        for (int iy = 0; iy < n[1]; iy++) {
            for (int iz = 0; iz < n[2]; iz++) {
                int idx[3] = {ix, iy, iz};
                float off[3];
                // Centre of the cell measured from the part's centre: a side of 8 in two cells of
                // 4 gives −2 and +2.
                for (int a = 0; a < 3; a++) off[a] = -S[a] / 2.0f + ((float)idx[a] + 0.5f) * piece[a];
                float w[3];
                mat_apply(w, W, off);
                float p[3] = {Q[0] + w[0], Q[1] + w[1], Q[2] + w[2]};
                // The extra 0.5 tilts the direction upwards, so a piece level with the impact
                // still lifts a little.
                float d[3] = {p[0] - impact[0], p[1] - impact[1] + 0.5f, p[2] - impact[2]};
                float len = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                // A piece right at the impact has no direction of its own and goes straight up,
                // which also avoids dividing by zero.
                if (len <= 1e-9f) {
                    d[0] = 0.0f;
                    d[1] = 1.0f;
                    d[2] = 0.0f;
                } else {
                    d[0] /= len;
                    d[1] /= len;
                    d[2] /= len;
                }
                float v[3];
                if (mode == SHATTER_BURST) {
                    float u = rng_float();
                    float f = force * (0.5f + 0.6f * u);
                    float k = force > 1.0f ? 1.0f : 0.4f;
                    // Each random draw has its own statement, since C++ may evaluate two calls
                    // within one sum in either order, and that would change which draw feeds which
                    // term.
                    u = rng_float();
                    v[0] = d[0] * f + 4.0f * u - 2.0f;
                    u = rng_float();
                    v[1] = d[1] * f + k * (3.0f + 6.0f * u);
                    u = rng_float();
                    v[2] = d[2] * f + 4.0f * u - 2.0f;
                } else {
                    float u = rng_float();
                    // Crumbling pieces take a quarter of the force sideways and none of it
                    // vertically, so the impact direction cannot throw them upwards.
                    v[0] = 5.0f * u - 2.5f + 0.25f * force * d[0];
                    u = rng_float();
                    v[1] = 2.5f * u;
                    u = rng_float();
                    v[2] = 5.0f * u - 2.5f + 0.25f * force * d[2];
                }
                v[0] += base_vel[0];
                v[1] += base_vel[1];
                v[2] += base_vel[2];
                g_debris_burning = mode == SHATTER_CRUMBLE ? 1 : 0;
                debris_spawn(part->mesh, W, piece, colour, colour2, part->flags, generation, p, v);
                g_debris_burning = 0;
            }
        }
    }
}

// Each active piece takes one path per step, tested in this order: expire, sink, rest, or fly and
// land. Sinking comes before resting so that a piece lying still also leaves at the end of its
// life.
void debris_step(float dt) {
    if (!g_debris) return;
    for (int i = 0; i < DEBRIS_MAX; i++) {
        DebrisPiece &d = g_debris[i];
        if (!d.active) continue;
        d.age += dt;
        if (d.age > d.life) {
            d.active = 0;
            continue;
        }
        float margin = 1.5f;
        if (d.burning) {
            // The exponential makes shrinking independent of the frame rate: after one second
            // about 45 % of each side is left.
            float k = expf(-0.8f * dt);
            d.size[0] *= k;
            d.size[1] *= k;
            d.size[2] *= k;
            margin = 1.0f;
        }
        // Half the height of the turned box, from the world-y row of the rotation. An unrotated
        // piece gives half of size[1]; one tipped so that its x axis is vertical gives half of
        // size[0].
        float hh = 0.5f * (fabsf(d.rot[3]) * d.size[0] + fabsf(d.rot[4]) * d.size[1] + fabsf(d.rot[5]) * d.size[2]);

        if (d.age > d.life - margin) {
            // Sinking ignores the ground and the velocity. With hh = 0.5 the piece drops 1.35 over
            // the last 1.5 s, more than its full height of 1.
            float rate = (hh + 0.4f) * dt;
            if (d.burning) rate *= 2.2f;
            d.pos[1] -= rate;
            continue;
        }

        if (d.resting) {
            float dx = d.pos[0] - g_car_pos[0], dz = d.pos[2] - g_car_pos[2];
            float speed = sqrtf(g_car_vel[0] * g_car_vel[0] + g_car_vel[1] * g_car_vel[1] + g_car_vel[2] * g_car_vel[2]);
            // A resting piece skips gravity and collision until the moving car comes near on x and
            // z and knocks it loose; blast_debris can wake it too.
            if (!(g_car_wrecked & 1) && fabsf(dx) < 2.2f && fabsf(dz) < 2.2f && speed > 4.0f) {
                d.resting = 0;
                float u = rng_float();
                float f = 0.6f + 0.5f * u;
                u = rng_float();
                d.vel[0] = g_car_vel[0] * f + 4.0f * u - 2.0f;
                u = rng_float();
                d.vel[1] = g_car_vel[1] * f + 3.0f + 3.0f * u;
                u = rng_float();
                d.vel[2] = g_car_vel[2] * f + 4.0f * u - 2.0f;
                float e[3];
                rng_unit_vector(e);
                u = rng_float();
                float spin = 4.0f + 6.0f * u;
                d.angvel[0] = e[0] * spin;
                d.angvel[1] = e[1] * spin;
                d.angvel[2] = e[2] * spin;
            }
            continue;
        }

        d.vel[1] -= 15.0f * dt;
        d.pos[0] += d.vel[0] * dt;
        d.pos[1] += d.vel[1] * dt;
        d.pos[2] += d.vel[2] * dt;
        float w2 = d.angvel[0] * d.angvel[0] + d.angvel[1] * d.angvel[1] + d.angvel[2] * d.angvel[2];
        float w = sqrtf(w2);
        // angvel is axis times rate, so its length is the rate; near zero the division for the
        // axis is skipped.
        if (w > 0.01f) {
            float axis[3] = {d.angvel[0] / w, d.angvel[1] / w, d.angvel[2] / w};
            float T[9];
            axis_rotation(T, axis, w * dt);
            mat_mul(d.rot, T, d.rot);
            // Repeated products let rounding skew the matrix. Adding i to the 30-per-second tick
            // spreads the repair, so about one slot in sixteen qualifies at a time.
            if (((int)(g_game_time * 30.0f) + i) % 16 == 0) orthonormalise(d.rot);
        }

        float g = debris_ground(d);
        if (d.pos[1] - hh >= g) continue;
        // Lifts the piece out of the ground before it splits or bounces, so the children also
        // start from the corrected height.
        d.pos[1] = g + hh;
        bool hard = d.burning ? d.vel[1] < -1.0f : d.vel[1] < -5.5f;
        if (hard && d.mesh && d.mesh->is_box && d.generation < 3 && largest3(d.size) > 0.7f) {
            // Afterwards this slot is either inactive or holds a new child, so the bounce below
            // must not be applied to it.
            debris_split(&d, g);
            continue;
        }
        float old_vy = d.vel[1];
        d.vel[0] *= 0.62f;
        d.vel[2] *= 0.62f;
        // About a third of the landing speed comes back: −5 becomes 1.6.
        d.vel[1] = -0.32f * old_vy;
        float e[3];
        rng_unit_vector(e);
        float kick = -0.2f * old_vy;
        for (int a = 0; a < 3; a++) d.angvel[a] = 0.55f * d.angvel[a] + e[a] * kick;
        float hs2 = d.vel[0] * d.vel[0] + d.vel[2] * d.vel[2];
        // Rest needs a landing slower than 2 and a sideways speed under about 1.2. Without this
        // cut-off the ever smaller bounces would go on until the piece sinks.
        if (old_vy > -2.0f && hs2 < 1.5f) {
            memset(d.vel, 0, sizeof d.vel);
            memset(d.angvel, 0, sizeof d.angvel);
            d.resting = 1;
        }
    }
}
