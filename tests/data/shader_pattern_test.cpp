#include "data/shader_pattern.h"

#include <gtest/gtest.h>

#include <string>

// The shader itself is compiled by the GL driver at start-up; here only what
// the program around it relies on.
TEST(PatternShader, Interface) {
    std::string s = PATTERN_FRAGMENT_SHADER;
    for (const char *name : {"varying vec4 v_c;", "varying vec4 v_a;", "varying vec4 v_t;", "varying float v_px;",
                             "uniform vec4 u_k;", "gl_FragColor"})
        EXPECT_NE(s.find(name), std::string::npos) << name;
    // High precision where the driver offers it.
    EXPECT_NE(s.find("#ifdef GL_FRAGMENT_PRECISION_HIGH"), std::string::npos);
    // pow() of a negative base is undefined in GLSL ES: the heart's cube is
    // written out, and no kind uses pow at all.
    EXPECT_EQ(s.find("pow("), std::string::npos);
    EXPECT_NE(s.find("w * w * w"), std::string::npos);
    // One branch per kind 1..56 and the last for 57 and above.
    size_t branches = 0;
    for (size_t at = s.find("kk < "); at != std::string::npos; at = s.find("kk < ", at + 1)) branches++;
    EXPECT_EQ(branches, 56u);
}
