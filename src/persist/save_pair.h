// Changes that must reach the settings file and the items file together: a
// purchase, a sale and a world load move coins, collection and seed as one.
//
// Two renames cannot be made one, so the pair is first written whole into
// the pending file "plenmorvik_pending.txt" (through a temporary file and a
// rename, like every data file). Once that file is on the disk the change
// has happened: the items file and the settings file are then replaced from
// it and the pending file is removed. A start that finds the pending file
// finishes the change before reading either file. A write that fails on the
// way undoes what was written and removes the pending file, so the change
// did not happen at all.
#pragma once
#include <cstddef>

// Called after each step that changes the disk (1: pending file written,
// 2: items file replaced, 3: settings file replaced, 4: pending file
// removed); null in the game. Tests stop a process there.
extern void (*g_save_pair_step)(int step);

// Writes the whole settings store and items_text as one change. False when
// the change is not on the disk (nothing of it is): the files may not be
// written this run, or a write failed and was undone. On success the
// store is no longer marked changed.
bool save_pair_write(const char *items_text);
// At start-up, before the settings and the items are read: finishes a
// change a stop cut short. When the files cannot be written now, the store
// is filled from the pending file, both files are left alone this run and
// collection_load takes the pending items (save_pair_items_take). When the
// pending file cannot be removed after the change is finished, or cannot be
// read at all, the settings file is read here as it is and neither file is
// written this run (saves_off).
void save_pair_recover();
// The items text a start-up left pending (heap text the caller frees, its
// length in len), once; null otherwise.
char *save_pair_items_take(size_t *len);
