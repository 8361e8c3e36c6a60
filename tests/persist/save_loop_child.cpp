// The child of the save-kill test: writes generation after generation of the
// settings file, the items file and a world file into VK_HOME, until it is
// killed. Usage: save_loop_child FIRST_GENERATION. It writes "r" to standard
// output as its loop starts and "g" after each generation, and ends by itself
// after a minute in case nobody kills it.
#include <unistd.h>

#include <cstdlib>

#include "persist/data_files.h"
#include "save_generations.h"

int main(int argc, char **argv) {
    if (argc < 2 || !data_folder() || !kv_path_set(data_folder())) return 2;
    int32_t gen = (int32_t)strtol(argv[1], nullptr, 10);
    alarm(60);
    if (write(1, "r", 1) != 1) return 3;
    for (;; gen++) {
        save_generations::generation_save(gen);
        if (write(1, "g", 1) != 1) return 3;
    }
}
