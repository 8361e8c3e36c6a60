/*
 * Builds an item's display name from its kind and variant. Kinds from 200 up are vehicles, built
 * into a scratch list to learn their colour; the rest are things, named after a pet if they are
 * animals, else after the paint nearest their model's colour. The name goes straight into the
 * item, cut to the field's size if too long.
 */
#include "persist/item_names.h"

#include <cstdio>

#include "models/colours.h"
#include "models/kind_names.h"
#include "models/model.h"
#include "models/rng.h"
#include "models/vehicle.h"
#include "persist/item_size.h"
#include "ui/settings_pages.h"

const char *const PET_NAMES[48] = {
    "Mabel",   "Edna",    "Hazel",    "Clara",     "Opal",     "Pearl",   "Ruth",    "Irma",
    "Agnes",   "Bessie",  "Dottie",   "Florence",  "Ida",      "Lottie",  "Myrtle",  "Nellie",
    "Olive",   "Winnie",  "Wilbur",   "Archie",    "Barnaby",  "Chester", "Clarence", "Elmer",
    "Ernest",  "Felix",   "Homer",    "Horace",    "Jasper",   "Leopold", "Milton",  "Otis",
    "Percy",   "Rupert",  "Stanley",  "Walter",    "Mortimer", "Cornelius", "Theodore", "Augustus",
    "Bertram", "Cyril",   "Edmund",   "Gilbert",   "Herbert",  "Ambrose", "Violet",  "Mildred",
};

// Each bound belongs to the word above it: 0.8 is Little and 1.08 is Big. From 0.93 up to 1.08 the
// size is ordinary and gets no word, so callers must handle null.
const char *size_word(float ratio) {
    if (ratio < 0.8f) return "Tiny";
    if (ratio < 0.93f) return "Little";
    if (ratio < 1.08f) return nullptr;
    if (ratio < 1.22f) return "Big";
    return "Giant";
}

// Compares by squared distance over red, green and blue: differences of 10, 0 and -5 give 125. On
// a tie the lower index wins, since only a smaller distance replaces the best.
int paint_nearest(uint32_t colour) {
    const int r = (int)(colour >> 16 & 0xFF), g = (int)(colour >> 8 & 0xFF), b = (int)(colour & 0xFF);
    int best = 0;
    int best_d = -1;
    for (int i = 0; i < 24; i++) {
        const int dr = r - (int)(PAINT_COLOURS[i] >> 16 & 0xFF);
        const int dg = g - (int)(PAINT_COLOURS[i] >> 8 & 0xFF);
        const int db = b - (int)(PAINT_COLOURS[i] & 0xFF);
        const int d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

// The colour of a thing's model: its first part with a paint slot, else its
// first part; 0 without parts.
static uint32_t thing_colour(int kind, int variant) {
    const int n = g_model_variant_count[kind];
    const Model *models = g_model_variants[kind];
    if (n <= 0 || !models) return 0;
    const Model &m = models[variant % n];
    if (m.part_count == 0 || !m.parts) return 0;
    for (int i = 0; i < m.part_count; i++)
        if (m.parts[i].paint_slot & 7) return m.parts[i].colour;
    return m.parts[0].colour;
}

static void thing_name(CollectionItem *item) {
    const int kind = item->kind;
    const char *kind_name = kind < MODEL_KIND_COUNT && KIND_NAMES[kind] ? KIND_NAMES[kind] : "";
    float ratio = 1.0f;
    const char *size = kind_size_ratio(kind, item->variant, &ratio) ? size_word(ratio) : nullptr;
    // The gap goes with the size word, so a name without one has no doubled or leading space.
    const char *gap = size ? " " : "";
    if (!size) size = "";
    if (kind >= KIND_COW && kind <= KIND_ELEPHANT) {
        // 7 shares no factor with 48, so 48 variants in a row of one kind get 48 different pets.
        // Each step moves seven names on, as from Mabel (0) to Irma (7).
        const char *pet = PET_NAMES[(item->variant * 7 + ((kind * 3) % 256)) % 48];
        snprintf(item->name, sizeof item->name, "%s the %s%s%s", pet, size, gap, kind_name);
        return;
    }
    const char *colour = PAINT_NAMES[paint_nearest(thing_colour(kind, item->variant))];
    snprintf(item->name, sizeof item->name, "%s%s%s %s", size, gap, colour, kind_name);
}

// The vehicle is built as the driven car would be, from the seed of its
// type and variant, into a scratch list; every writer and random state is
// put back afterwards.
static void vehicle_name(CollectionItem *item) {
    const uint32_t type = (uint32_t)item->kind - 200u;
    static ModelPart scratch[PREVIEW_PARTS];
    ModelPart *out_kept = g_part_out;
    const int32_t count_kept = g_part_count;
    const int32_t cap_kept = g_part_cap;
    const uint32_t rng_kept = g_rng;
    const uint32_t family_kept = g_paint_family;
    g_part_out = scratch;
    g_part_count = 0;
    g_part_cap = PREVIEW_PARTS;
    // Seeding from type and variant alone gives the same vehicle the same colour name every time,
    // whatever ran before.
    g_rng = vehicle_seed(type, item->variant);
    VehicleDims dims = {0.0f, 0.0f, 0.0f};
    vehicle_model_build(type, &dims);
    // Read before the globals are put back, while g_part_count still counts the scratch parts.
    const uint32_t colour = g_part_count > 0 ? scratch[0].colour : 0u;
    g_part_out = out_kept;
    g_part_count = count_kept;
    g_part_cap = cap_kept;
    g_rng = rng_kept;
    g_paint_family = family_kept;
    snprintf(item->name, sizeof item->name, "%s %s", PAINT_NAMES[paint_nearest(colour)],
             VEHICLE_NAMES[type % VEHICLE_KIND_COUNT]);
}

void collection_item_name(CollectionItem *item) {
    if (item->kind >= 200) vehicle_name(item);
    else thing_name(item);
}
