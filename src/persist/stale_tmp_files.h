// The temporary files a stop inside a write leaves behind.
#pragma once

// Removes "<name>.tmp" of the settings file, the items file, the pending
// file and every world file the game can write ("<clean name>.txt.tmp" in
// the worlds folder), the way a writer removes what stands at its
// temporary name: a file, a link (never followed) or a FIFO (never opened)
// goes, a folder stays. Only in a run that may save both files: where
// another run may be writing, or this one may not, nothing is touched.
// Called at start-up, once the files are read.
void stale_tmp_files_remove();
