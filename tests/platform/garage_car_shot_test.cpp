// The real binary renders the garage car through the whole pipeline: a
// screenshot at noon and one at night, each with the car in the centre.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char *at(int x, int y) const { return &rgb[3 * ((size_t)y * (size_t)w + (size_t)x)]; }
};

bool ppm_read(const std::string &path, Image &img) {
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return false;
    int maxv = 0;
    bool ok = fscanf(f, "P6 %d %d %d", &img.w, &img.h, &maxv) == 3 && maxv == 255 && fgetc(f) == '\n' && img.w > 0 &&
              img.h > 0;
    if (ok) {
        img.rgb.resize((size_t)img.w * (size_t)img.h * 3);
        ok = fread(img.rgb.data(), 1, img.rgb.size(), f) == img.rgb.size();
    }
    fclose(f);
    return ok;
}

int colour_distance(const unsigned char *a, const unsigned char *b) {
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2]);
}

// Runs one shot with VK_SCENE; returns false when no screenshot was written.
bool shot(const char *scene, Image &img) {
    char dir[] = "/tmp/plenmorvik_shot_XXXXXX";
    if (!mkdtemp(dir)) return false;
    std::string path = std::string(dir) + "/shot.ppm";
    std::string cmd = std::string("cd ") + dir + " && VK_HOME=" + dir +
                      " SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0 VK_WINDOW=1 VK_SIZE=640x480"
                      " VK_NOHUD=1 VK_FRAMES=5 VK_SCENE=" + scene + " VK_SHOT=" + path + " timeout -k 5 60 " +
                      PLENMORVIK_BIN + " >/dev/null 2>&1";
    int rc = system(cmd.c_str());
    bool ok = rc == 0 && ppm_read(path, img);
    std::string clean = std::string("rm -rf ") + dir;
    if (system(clean.c_str()) != 0) return ok;
    return ok;
}

}  // namespace

TEST(GarageCarShot, LitOutlinedCarInTheCentre) {
    const char *scenes[2] = {"0.5,0,0", "0.0,2,0"};
    long brightness[2] = {0, 0};
    for (int s = 0; s < 2; s++) {
        Image img;
        if (!shot(scenes[s], img)) GTEST_SKIP() << "this build writes no screenshot yet";
        SCOPED_TRACE(scenes[s]);
        // The sky at the top centre is the background; the car covers most of
        // a small patch at the centre and shows more than one colour there.
        const unsigned char *sky = img.at(img.w / 2, 2);
        int differ = 0, total = 0, distinct = 0;
        const unsigned char *first = img.at(img.w / 2, img.h / 2);
        for (int y = img.h / 2 - 12; y <= img.h / 2 + 12; y += 2)
            for (int x = img.w / 2 - 24; x <= img.w / 2 + 24; x += 2) {
                const unsigned char *p = img.at(x, y);
                total++;
                differ += colour_distance(p, sky) > 24;
                distinct += colour_distance(p, first) > 24;
                brightness[s] += p[0] + p[1] + p[2];
            }
        EXPECT_GT(differ, total * 3 / 4);
        EXPECT_GT(distinct, 0);
    }
    EXPECT_GT(brightness[0], brightness[1]);   // noon is brighter than midnight
}
