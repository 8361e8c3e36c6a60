#include "persist/folder_lock.h"

#include <SDL_log.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "persist/data_files.h"
#include "persist/saves_off.h"

static int s_lock_fd = -1;

bool folder_lock_path(char out[DATA_PATH_SIZE]) {
    const char *home = data_folder();
    const int n = home ? snprintf(out, DATA_PATH_SIZE, "%s/plenmorvik.lock", home)
                       : snprintf(out, DATA_PATH_SIZE, "plenmorvik.lock");
    if (n < 0 || n >= DATA_PATH_SIZE) {
        out[0] = 0;
        return false;
    }
    return true;
}

// The lock file's descriptor, or -1 with errno set.
static int lock_file_open(const char *path) {
    struct stat st;
    // A lock is only ever held on a plain file; whatever else stands at the
    // name was put there by hand. A folder is not removed: the open below
    // then fails on it.
    if (lstat(path, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) (void)unlink(path);
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = open(path, O_RDWR | O_CREAT | flags, 0644);
    // A lock on a file opened for reading is as good: a folder or a file
    // the game may not write still locks when the file is already there.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = open(path, O_RDONLY | flags);
    if (fd < 0) return -1;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

FolderLock folder_lock_take() {
    if (s_lock_fd >= 0) return FOLDER_LOCK_OURS;
    char path[DATA_PATH_SIZE];
    const int fd = folder_lock_path(path) ? lock_file_open(path) : -1;
    if (fd < 0) {
        const int err = path[0] ? errno : ENAMETOOLONG;
        SDL_Log("%s could not be made or opened (%s): this run saves nothing", path[0] ? path : "the lock file",
                strerror(err));
        saves_off(SAVES_OFF_NO_LOCK);
        return FOLDER_LOCK_FAILED;
    }
    int rc;
    do rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        s_lock_fd = fd;
        return FOLDER_LOCK_OURS;
    }
    const int err = errno;
    close(fd);
    if (err == EWOULDBLOCK) {
        SDL_Log("another copy of the game is using %s: this run saves nothing", path);
        saves_off(SAVES_OFF_OTHER_COPY);
        return FOLDER_LOCK_TAKEN;
    }
    SDL_Log("%s could not be locked (%s): this run saves nothing", path, strerror(err));
    saves_off(SAVES_OFF_NO_LOCK);
    return FOLDER_LOCK_FAILED;
}

void folder_lock_drop() {
    if (s_lock_fd < 0) return;
    close(s_lock_fd);
    s_lock_fd = -1;
}
