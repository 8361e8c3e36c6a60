#include "persist/data_files.h"

#include <SDL_log.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "persist/saves_off.h"

uint8_t g_items_locked = 0;

const char *data_folder() {
    const char *home = getenv("VK_HOME");
    return home && *home ? home : nullptr;
}

static bool is_folder(const char *path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool data_folder_make() {
    const char *home = data_folder();
    if (!home || is_folder(home)) return true;
    char path[DATA_PATH_SIZE];
    const int n = snprintf(path, sizeof path, "%s", home);
    bool ok = n > 0 && n < (int)sizeof path;
    // Each missing folder on the way, then the folder itself.
    for (int i = 1; ok && i <= n; i++) {
        if (path[i] != '/' && path[i] != 0) continue;
        const char kept = path[i];
        path[i] = 0;
        if (mkdir(path, 0755) != 0 && errno != EEXIST) ok = false;
        path[i] = kept;
    }
    if (ok && is_folder(home)) return true;
    SDL_Log("VK_HOME %s is not a folder and could not be made: nothing will be saved", home);
    saves_off(SAVES_OFF_FOLDER);
    return false;
}

bool data_file_path(const char *name, char out[DATA_PATH_SIZE]) {
    const char *home = data_folder();
    const int n = home ? snprintf(out, DATA_PATH_SIZE, "%s/plenmorvik_%s.txt", home, name)
                       : snprintf(out, DATA_PATH_SIZE, "plenmorvik_%s.txt", name);
    if (n < 0 || n >= DATA_PATH_SIZE) {
        out[0] = 0;
        return false;
    }
    return true;
}

static char *text_load_fail(FILE *f, FileRead *status, FileRead why) {
    if (f) fclose(f);
    if (status) *status = why;
    return nullptr;
}

int file_open_regular(const char *path, FileRead *status) {
    // Without O_NONBLOCK the open of a FIFO waits for a writer that never
    // comes; with it the open returns at once and fstat refuses the FIFO.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (status) *status = errno == ENOENT ? FILE_READ_MISSING : FILE_READ_FAILED;
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        if (status) *status = FILE_READ_FAILED;
        errno = EINVAL;
        return -1;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) (void)fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (status) *status = FILE_READ_OK;
    return fd;
}

bool file_name_taken(const char *path) {
    struct stat st;
    return lstat(path, &st) == 0;
}

char *file_text_load(const char *path, size_t *len, FileRead *status) {
    if (len) *len = 0;
    FileRead opened = FILE_READ_MISSING;
    const int fd = file_open_regular(path, &opened);
    if (fd < 0) return text_load_fail(nullptr, status, opened);
    FILE *f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        return text_load_fail(nullptr, status, FILE_READ_FAILED);
    }
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
    if (size < 0 || fseek(f, 0, SEEK_SET) != 0) return text_load_fail(f, status, FILE_READ_FAILED);
    if (size > FILE_READ_CAP) {
        SDL_Log("%s is %ld bytes, more than the %ld a file may have: not read", path, size, FILE_READ_CAP);
        errno = EFBIG;
        return text_load_fail(f, status, FILE_READ_FAILED);
    }
    char *text = (char *)malloc((size_t)size + 1);
    if (!text) return text_load_fail(f, status, FILE_READ_FAILED);
    const size_t got = fread(text, 1, (size_t)size, f);
    // Reading on to the end shows an I/O error even where the size said 0.
    if (got == (size_t)size) (void)fgetc(f);
    if (ferror(f)) {
        const int err = errno;
        free(text);
        text_load_fail(f, status, FILE_READ_FAILED);
        errno = err;
        return nullptr;
    }
    fclose(f);
    text[got] = 0;
    if (len) *len = got;
    if (status) *status = FILE_READ_OK;
    return text;
}

char *file_text_read(const char *path) { return file_text_load(path, nullptr, nullptr); }

char *data_file_load(const char *name, size_t *len, FileRead *status) {
    char path[DATA_PATH_SIZE];
    if (!data_file_path(name, path)) {
        if (len) *len = 0;
        if (status) *status = FILE_READ_MISSING;
        return nullptr;
    }
    return file_text_load(path, len, status);
}

char *data_file_read(const char *name) { return data_file_load(name, nullptr, nullptr); }

// Flushes the folder that holds path, so the rename itself is on the disk.
static void folder_sync(const char *path) {
    char folder[DATA_PATH_SIZE + 8];
    snprintf(folder, sizeof folder, "%s", path);
    char *slash = strrchr(folder, '/');
    if (!slash) snprintf(folder, sizeof folder, ".");
    else if (slash == folder) slash[1] = 0;
    else *slash = 0;
    const int fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)fsync(fd);
    close(fd);
}

int tmp_file_create(const char *tmp) {
    // Whatever stands at the name is stale: the rest of a cut write, or a
    // link or a FIFO put there by hand. A folder is not removed (unlink
    // refuses it), and the exclusive create then fails on it.
    (void)unlink(tmp);
    // O_EXCL with O_CREAT never follows a link and never opens an existing
    // file: the bytes go into a new file of our own, not through a link to
    // a file outside the data folder, and no FIFO's open can wait here.
    return open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

static bool fd_write_all(int fd, const char *bytes, size_t len) {
    while (len > 0) {
        const ssize_t n = write(fd, bytes, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        len -= (size_t)n;
    }
    return true;
}

bool file_replace(const char *path, const char *bytes, size_t len) {
    char tmp[DATA_PATH_SIZE + 8];
    const int n = snprintf(tmp, sizeof tmp, "%s.tmp", path);
    if (n < 0 || n >= (int)sizeof tmp) return false;
    const int fd = tmp_file_create(tmp);
    if (fd < 0) return false;
    bool ok = fd_write_all(fd, bytes, len);
    if (ok && fsync(fd) != 0) ok = false;
    if (close(fd) != 0) ok = false;
    if (ok && rename(tmp, path) != 0) ok = false;
    if (!ok) {
        // Only the file made above: the name is ours until the rename.
        unlink(tmp);
        return false;
    }
    folder_sync(path);
    return true;
}

bool file_remove(const char *path) {
    if (unlink(path) != 0 && errno != ENOENT) return false;
    folder_sync(path);
    return true;
}

int items_file_write(const char *text) {
    if (g_items_locked) return 0;
    char path[DATA_PATH_SIZE];
    if (!data_file_path("items", path)) return 0;
    return file_replace(path, text, strlen(text)) ? 1 : 0;
}
