#include "persist/data_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char *data_folder() {
    const char *home = getenv("VK_HOME");
    return home && *home ? home : nullptr;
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

char *file_text_read(const char *path) {
    FILE *f = fopen(path, "rb");
    if (!f) return nullptr;
    // A folder opens too, but has no text (and no size worth allocating).
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        fclose(f);
        return nullptr;
    }
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0) size = ftell(f);
    if (size < 0 || fseek(f, 0, SEEK_SET) != 0) {
        fclose(f);
        return nullptr;
    }
    char *text = (char *)malloc((size_t)size + 1);
    if (!text) {
        fclose(f);
        return nullptr;
    }
    const size_t got = fread(text, 1, (size_t)size, f);
    fclose(f);
    text[got] = 0;
    return text;
}

char *data_file_read(const char *name) {
    char path[DATA_PATH_SIZE];
    if (!data_file_path(name, path)) return nullptr;
    return file_text_read(path);
}

bool file_replace(const char *path, const char *bytes, size_t len) {
    char tmp[DATA_PATH_SIZE + 8];
    const int n = snprintf(tmp, sizeof tmp, "%s.tmp", path);
    if (n < 0 || n >= (int)sizeof tmp) return false;
    FILE *f = fopen(tmp, "wb");
    if (!f) return false;
    bool ok = fwrite(bytes, 1, len, f) == len;
    if (fclose(f) != 0) ok = false;
    if (ok && rename(tmp, path) != 0) ok = false;
    if (!ok) remove(tmp);
    return ok;
}

int items_file_write(const char *text) {
    char path[DATA_PATH_SIZE];
    if (!data_file_path("items", path)) return 0;
    return file_replace(path, text, strlen(text)) ? 1 : 0;
}
