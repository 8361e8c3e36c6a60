#include "persist/collection_file.h"

#include <SDL_log.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/car_setup.h"
#include "game/game_state.h"
#include "models/kind_names.h"
#include "models/vehicle.h"
#include "persist/data_files.h"
#include "persist/dropped_lines.h"
#include "persist/kv_store.h"
#include "persist/save_pair.h"
#include "persist/saves_off.h"

char g_items_text[ITEMS_TEXT_SIZE];

int item_line_format(const CollectionItem *item, char *out, int size) {
    int n;
    if (item->kind >= 200)
        n = snprintf(out, (size_t)size, "%u %u %u %u %.0f %.0f ~%u,%u,%u,%u,%u~ %.27s\n", item->category, item->kind,
                     item->variant, item->zone, (double)item->x, (double)item->z, item->paint, item->wheels,
                     item->pattern, item->pattern_colour, item->lights, item->name);
    else
        n = snprintf(out, (size_t)size, "%u %u %u %u %.0f %.0f %.27s\n", item->category, item->kind, item->variant,
                     item->zone, (double)item->x, (double)item->z, item->name);
    return n < 0 || n >= size ? -1 : n;
}

size_t item_lines_append(char *buf, size_t size, size_t len, size_t limit) {
    // Coordinates of many digits can make a line longer than the room the
    // limit leaves; such a line is dropped with everything after it.
    char line[512];
    for (int i = 0; i < g_collection_count && len < limit; i++) {
        const int n = item_line_format(&g_collection[i], line, sizeof line);
        if (n < 0 || len + (size_t)n >= size) break;
        memcpy(buf + len, line, (size_t)n);
        len += (size_t)n;
    }
    buf[len] = 0;
    return len;
}

uint8_t g_items_unsaved = 0;

void collection_save() {
    item_lines_append(g_items_text, ITEMS_TEXT_SIZE, 0, ITEMS_TEXT_LIMIT);
    g_items_unsaved = items_file_write(g_items_text) ? 0 : 1;
}

bool collection_pair_save() {
    item_lines_append(g_items_text, ITEMS_TEXT_SIZE, 0, ITEMS_TEXT_LIMIT);
    if (!save_pair_write(g_items_text)) return false;
    g_items_unsaved = 0;
    return true;
}

void collection_flush() {
    if (g_items_unsaved && !g_items_locked) collection_save();
}

void collection_quit_flush() {
    collection_flush();
    if (g_items_unsaved)
        SDL_Log("the items file could not be written: the last changes to the %d collected items are not saved",
                g_collection_count);
}

// A decimal integer the way %d reads it, kept to its low 32 bits.
static bool int_read(const char **p, int32_t *out) {
    char *end;
    const long v = strtol(*p, &end, 10);
    if (end == *p) return false;
    *out = (int32_t)(uint32_t)(unsigned long)v;
    *p = end;
    return true;
}

static bool float_read(const char **p, float *out) {
    char *end;
    const float v = strtof(*p, &end);
    if (end == *p) return false;
    *out = v;
    *p = end;
    return true;
}

static const char *spaces_skip(const char *p) {
    while (*p && isspace((unsigned char)*p)) p++;
    return p;
}

// "~paint,wheels,pattern,colour,lights~" and the spaces after it; false, with
// nothing taken, when a number or the closing tilde is missing.
static bool look_read(const char **p, CollectionItem *item) {
    const char *q = *p + 1;
    int32_t v[5];
    for (int i = 0; i < 5; i++) {
        if (!int_read(&q, &v[i])) return false;
        if (i < 4) {
            if (*q != ',') return false;
            q++;
        }
    }
    if (*q != '~') return false;
    item->paint = (uint8_t)v[0];
    item->wheels = (uint8_t)v[1];
    item->pattern = (uint8_t)v[2];
    item->pattern_colour = (uint8_t)v[3];
    item->lights = (uint8_t)v[4];
    *p = spaces_skip(q + 1);
    return true;
}

bool item_line_parse(const char *line, CollectionItem *out) {
    CollectionItem item;
    memset(&item, 0, sizeof item);
    const char *p = line;
    int32_t n[4];
    for (int i = 0; i < 4; i++)
        if (!int_read(&p, &n[i])) return false;
    if (!float_read(&p, &item.x) || !float_read(&p, &item.z)) return false;
    p = spaces_skip(p);
    if (!*p) return false;
    item.category = (uint8_t)n[0];
    item.kind = (uint8_t)n[1];
    item.variant = (uint8_t)n[2];
    // The pages and the sell price read zones 0..7 and categories 0..3; the
    // floor remainder and the kind's own category keep them there.
    item.zone = (uint8_t)index_mod(n[3], 8);
    if (item.category > CATEGORY_ASSORTED) item.category = (uint8_t)item_category_of_kind(item.kind);
    if (*p == '~') {
        // A look block with nothing after it is the name itself: taking it as
        // a look would leave a nameless line that the next load drops.
        const char *name_start = p;
        const CollectionItem plain = item;
        if (look_read(&p, &item) && (!*p || (*p == '\r' && !p[1]))) {
            item = plain;
            p = name_start;
        }
    }
    // A thing's line is written without a look block, so a block at the
    // start of its name would be read as its look at the next load: such
    // blocks go now, but one that is the whole name.
    if (item.kind < 200) {
        CollectionItem scratch = item;
        const char *q = p;
        while (*q == '~' && look_read(&q, &scratch) && *q) p = q;
    }
    // A line of a CR LF file ends in the CR, which is no part of the name.
    // Every CR at the end of the name goes, after the name is cut to its
    // length: a name that kept one would lose it at the next load, when the
    // written line ends in it.
    size_t n_name = strlen(p);
    if (n_name > sizeof item.name - 1) n_name = sizeof item.name - 1;
    while (n_name > 0 && p[n_name - 1] == '\r') n_name--;
    memcpy(item.name, p, n_name);
    item.name[n_name] = 0;
    const bool named = (item.kind >= 200 && item.kind < 200 + VEHICLE_KIND_COUNT) ||
                       (item.kind < MODEL_KIND_COUNT && KIND_NAMES[item.kind] != nullptr);
    if (!named) return false;
    *out = item;
    return true;
}

bool item_name_kept(const CollectionItem *item, const char *name) {
    CollectionItem named = *item;
    snprintf(named.name, sizeof named.name, "%s", name);
    char line[512];
    const int n = item_line_format(&named, line, sizeof line);
    if (n <= 0) return false;
    line[n - 1] = 0;   // the line feed
    CollectionItem back;
    return item_line_parse(line, &back) && strcmp(back.name, named.name) == 0;
}

// A line of nothing but white space (a blank line of a CR LF file is a
// lone CR) holds no item and is no loss.
static bool item_line_blank(const char *line, size_t len) {
    for (size_t i = 0; i < len; i++)
        if (!isspace((unsigned char)line[i])) return false;
    return true;
}

static const char *const ITEM_DROP_WHY[DROP_REASONS_MAX] = {
    "not item lines",
    "past the 400 items a collection holds",
    nullptr,
};

void collection_load() {
    g_collection_count = 0;
    g_items_unsaved = 0;
    size_t len = 0;
    FileRead status = FILE_READ_MISSING;
    // A start that could not finish a pending change reads its items.
    char *text = save_pair_items_take(&len);
    if (!text) text = data_file_load("items", &len, &status);
    if (!text) {
        // The file is there but gave no text: writing the collection now
        // would replace all the player's items with none.
        if (status == FILE_READ_FAILED) {
            char path[DATA_PATH_SIZE];
            data_file_path("items", path);
            SDL_Log("%s could not be read: the collection is not saved this run, the file stays as it is", path);
            saves_off(SAVES_OFF_ITEMS);
        }
        return;
    }
    // Lines are taken over the whole length: a line holding a zero byte is
    // dropped alone, the lines after it still count.
    DroppedLines dropped;
    dropped_lines_clear(&dropped);
    char *p = text;
    char *const text_end = text + len;
    while (p < text_end) {
        char *end = (char *)memchr(p, '\n', (size_t)(text_end - p));
        if (!end) end = text_end;
        *end = 0;
        const size_t n = (size_t)(end - p);
        if (!item_line_blank(p, n)) {
            CollectionItem item;
            if (memchr(p, 0, n) != nullptr || !item_line_parse(p, &item)) dropped_line_note(&dropped, 0, p, n);
            else if (g_collection_count >= COLLECTION_MAX) dropped_line_note(&dropped, 1, p, n);
            else g_collection[g_collection_count++] = item;
        }
        p = end + 1;
    }
    free(text);
    char path[DATA_PATH_SIZE];
    data_file_path("items", path);
    dropped_lines_log(&dropped, path, ITEM_DROP_WHY);

    // Any value that does not name a collected vehicle means the garage car.
    const int32_t a = kv_get("vk_drive", 0);
    if (a < 1 || a > g_collection_count || g_collection[a - 1].kind < 200) g_driven_item = -1;
    else g_driven_item = a - 1;
}
