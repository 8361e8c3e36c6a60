// The player's damage rule and the wreck.
#include <cmath>
#include <cstdio>

#include "game/car.h"
#include "game/game_state.h"
#include "persist/kv_store.h"
#include "world/debris.h"
#include "world/explosions.h"
#include "world/particles.h"

namespace {

constexpr int TUNING_TOUGHNESS = 7;

// The vehicle body rotation of heading h, pitch p and roll r (row-major).
void body_rotation(float M[9], float h, float p, float r) {
    float ch = cosf(h), sh = sinf(h), cp = cosf(p), sp = sinf(p), cr = cosf(r), sr = sinf(r);
    M[0] = ch * cr + sh * sp * sr;
    M[1] = ch * sr - sh * sp * cr;
    M[2] = sh * cp;
    M[3] = -cp * sr;
    M[4] = cp * cr;
    M[5] = sp;
    M[6] = ch * sp * sr - sh * cr;
    M[7] = -ch * sp * cr - sh * sr;
    M[8] = ch * cp;
}

void car_wreck() {
    g_car_health = 0.0f;
    float R[9];
    body_rotation(R, g_car_yaw[0], g_car_yaw[1], g_car_yaw[2]);
    float base_vel[3] = {0.7f * g_car_vel[0], 0.7f * g_car_vel[1], 0.7f * g_car_vel[2]};
    float impact[3] = {g_car_pos[0], g_car_pos[1] - 1.0f, g_car_pos[2]};
    // The part count is clamped to 0..CAR_PARTS_MAX so the loop stays inside the parts table.
    int n = g_car_part_count < 0 ? 0 : (g_car_part_count > CAR_PARTS_MAX ? CAR_PARTS_MAX : g_car_part_count);
    for (int i = 0; i < n; i++) {
        // The first three parts shatter whatever their flags say; later ones are skipped when
        // marked PART_NOT_MAIN.
        if (i >= 3 && (g_car_parts[i].flags & PART_NOT_MAIN)) continue;
        part_shatter(&g_car_parts[i], R, SHATTER_BURST, g_car_pos, 1.0f, base_vel, impact, 10.0f);
    }
    explosion_particles_spawn(g_car_pos[0], g_car_pos[1] + 1.0f, g_car_pos[2], 1.8f);
    g_hit_flash = 1.0f;
    g_shake = 1.0f;
    snprintf(g_toast, sizeof g_toast, "Wrecked");
    g_toast_time = 2.4f;
    g_wreck_time = 0.0f;
    // Bit 0 marks the wreck and the other bits are kept. player_damage tests this bit, so later
    // hits cannot start a second wreck.
    g_car_wrecked |= 1;
    if (g_score > g_best_score) {
        g_best_score = g_score;
        kv_set("vk_best", g_best_score);
    }
}

}  // namespace

void player_damage(float amount) {
    // Written as a negated comparison so that a NaN amount is turned away along with zero and
    // negative ones.
    if (!(amount > 0.0f) || (g_car_wrecked & 1)) return;
    // The tuning row comes from the settings file: keep it inside the table.
    int row = g_car_tuning[TUNING_TOUGHNESS];
    row = row < 0 ? 0 : (row > 4 ? 4 : row);
    float damage = amount * TOUGHNESS_DAMAGE[row];
    if (!(damage > 0.0f)) return;
    g_car_hit_time = 0.0f;
    g_car_health -= damage;
    // The shake adds up over hits but stops at 1.2: from 0.9, a damage of 20 adds 0.6 and is cut
    // from 1.5 to 1.2.
    float s = g_shake + 0.03f * damage;
    g_shake = s < 1.2f ? s : 1.2f;
    // This comes last because car_wreck overwrites the health with 0 and the shake with 1.
    if (g_car_health <= 0.0f) car_wreck();
}
