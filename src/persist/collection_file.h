// The items file that holds the collection, one text line per item.
#pragma once
#include <cstddef>
#include <cstdint>

#include "persist/collection.h"

// The longest line the writer makes: four bytes of three digits, two
// coordinates of at most 40 characters ("%.0f" of -FLT_MAX), the look block
// of five bytes, a name of 27 characters, the spaces and the line feed.
constexpr int ITEM_LINE_MAX = 148;
// Room for a full collection of such lines and the terminator, so no entry
// is ever cut from the file.
constexpr int ITEMS_TEXT_SIZE = COLLECTION_MAX * ITEM_LINE_MAX + 1;
constexpr int ITEMS_TEXT_LIMIT = ITEMS_TEXT_SIZE - ITEM_LINE_MAX;   // a line starts only while the text is shorter

extern char g_items_text[ITEMS_TEXT_SIZE];

// Set while the collection has changes the items file does not hold (its
// last write failed); the settings flush tries again.
extern uint8_t g_items_unsaved;

// Replaces the collection from the items file and checks the driven entry.
// An items file that is there but cannot be read makes the run save
// nothing (saves_off, which sets g_items_locked).
void collection_load();
// Rewrites the items file from the whole collection; a failed write sets
// g_items_unsaved.
void collection_save();
// Writes the whole collection and the whole settings store as one change
// (save_pair_write): a purchase or a sale, whose coins and items must never
// part. False, with nothing changed on the disk, when they could not be
// saved; the caller then undoes the change.
bool collection_pair_save();
// Writes the collection again while g_items_unsaved is set: called with the
// settings flush, once a second.
void collection_flush();
// The last try at quitting, with a log line when the items stay unsaved.
void collection_quit_flush();

// The item's line, LF ended, into out; its length, or -1 when it does not fit.
int item_line_format(const CollectionItem *item, char *out, int size);
// Reads one line (no line feed) into out; false when the line is dropped.
bool item_line_parse(const char *line, CollectionItem *out);
// True when the item's line with this name reads back with the same name:
// a name of only spaces would drop the line, one that starts like a look
// block would be read as one, and leading spaces would be lost.
bool item_name_kept(const CollectionItem *item, const char *name);
// Appends the collection's lines to the text of length len in buf while the
// text is shorter than limit; a line that would not fit whole in buf ends
// the list. Returns the new length (the text stays zero-terminated).
size_t item_lines_append(char *buf, size_t size, size_t len, size_t limit);
// The category a kind is stocked under: Cars, Animals, Buildings or Assorted.
int item_category_of_kind(int kind);
