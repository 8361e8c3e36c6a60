// The child of the save-kill test: writes generation after generation of the
// settings file, the items file and a world file into VK_HOME, until it is
// killed. Usage: save_loop_child FIRST_GENERATION. It writes "r" to standard
// output as its loop starts and "g" after each generation, and ends with the
// test that started it in case nobody kills it.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>

#include "persist/data_files.h"
#include "save_generations.h"

int main(int argc, char **argv) {
    if (argc < 2 || !data_folder() || !kv_path_set(data_folder())) return 2;
    int32_t gen = (int32_t)strtol(argv[1], nullptr, 10);
    // Killed when the test goes, and gone at once when it went before this.
    const pid_t parent = getppid();
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) return 4;
    if (write(1, "r", 1) != 1) return 3;
    for (;; gen++) {
        save_generations::generation_save(gen);
        if (write(1, "g", 1) != 1) return 3;
    }
}
