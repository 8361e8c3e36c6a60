#include "data/shader_pattern.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

namespace {

// The source as the preprocessor leaves it for one program: kinds first..last
// (0: none defined, the program for every kind), without the animations when
// still. The source may use only the conditionals below; any other
// directive, an #else or #endif without its #if, or an #if left open fails.
struct Preprocessed {
    std::string text;
    std::string error;
};

Preprocessed preprocess(const std::string &source, int first, int last, bool still) {
    struct Open {
        bool outer, taken;
    };
    std::vector<Open> stack;
    Preprocessed out;
    auto defined = [&](const std::string &name) {
        if (name == "PATTERN_FIRST" || name == "PATTERN_LAST") return first > 0;
        if (name == "PATTERN_STILL") return still;
        return false;   // the driver's own (GL_FRAGMENT_PRECISION_HIGH): either way serves
    };
    auto active = [&] { return stack.empty() || (stack.back().outer && stack.back().taken); };
    const std::regex kind_if(R"(#if !defined\(PATTERN_FIRST\) \|\| \(PATTERN_FIRST <= (\d+) && (\d+) <= PATTERN_LAST\))");
    std::istringstream in(source);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        number++;
        size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos || line[at] != '#') {
            if (active()) out.text += line + "\n";
            continue;
        }
        std::string d = line.substr(at);
        std::smatch m;
        bool outer = active();
        if (d.rfind("#ifdef ", 0) == 0) {
            stack.push_back({outer, defined(d.substr(7))});
        } else if (d.rfind("#ifndef ", 0) == 0) {
            stack.push_back({outer, !defined(d.substr(8))});
        } else if (std::regex_match(d, m, kind_if)) {
            int k = std::stoi(m[1]);
            if (std::stoi(m[2]) != k) {
                out.error = "line " + std::to_string(number) + ": two kinds in one condition";
                return out;
            }
            stack.push_back({outer, first == 0 || (first <= k && k <= last)});
        } else if (d == "#else" && !stack.empty()) {
            stack.back().taken = !stack.back().taken;
        } else if (d == "#endif" && !stack.empty()) {
            stack.pop_back();
        } else {
            out.error = "line " + std::to_string(number) + ": " + d;
            return out;
        }
    }
    if (!stack.empty()) out.error = "an #if left open";
    return out;
}

// The branches of the chain of kinds in the preprocessed text, as the kinds
// they test for ("kk < 12.5" is kind 12; the bare block at the end is 57),
// and whether every else leads on to the next branch.
struct Chain {
    std::vector<int> kinds;
    bool ends_well = true;
    int depth_left = 0;
};

Chain chain_of(const std::string &text) {
    Chain c;
    size_t from = text.find("float kk = ");
    size_t to = text.find("gl_FragColor");
    if (from == std::string::npos || to == std::string::npos) {
        c.ends_well = false;
        return c;
    }
    std::string body = text.substr(from, to - from);
    // A branch after the first that does not follow an else would run as
    // well, over the kind before it.
    auto follows_else = [&](size_t at) {
        size_t end = body.find_last_not_of(" \n", at - 1);
        return end != std::string::npos && end >= 3 && body.compare(end - 3, 4, "else") == 0;
    };
    const std::regex branch(R"(if \(kk < (\d+)\.5\) \{)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), branch); it != std::sregex_iterator(); ++it) {
        if (!c.kinds.empty() && !follows_else((size_t)it->position())) c.ends_well = false;
        c.kinds.push_back(std::stoi((*it)[1]));
    }
    size_t last = body.find("float shaft");
    if (last != std::string::npos) {
        if (!c.kinds.empty() && !follows_else(body.rfind('{', last))) c.ends_well = false;
        c.kinds.push_back(PATTERN_KINDS);
    }
    // Each "} else" is followed by the next branch or by the last block.
    const std::regex after_else(R"(\} else\s*(\S+))");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), after_else); it != std::sregex_iterator(); ++it) {
        std::string next = (*it)[1];
        if (next != "if" && next != "{") c.ends_well = false;
    }
    for (char ch : body) c.depth_left += ch == '{' ? 1 : ch == '}' ? -1 : 0;
    return c;
}

}  // namespace

// Every program compiled from the source (for every kind, per group, per
// kind without the animations) holds exactly its kinds' branches, in order,
// as one well-formed chain, and keeps the rounding guard of the range
// programs: the conditions around the kinds must agree with the branches
// they hold.
TEST(PatternShader, EveryProgramHoldsExactlyItsKinds) {
    const std::string source = PATTERN_FRAGMENT_SHADER;
    struct Build {
        int first, last;
        bool still;
    };
    std::vector<Build> builds = {{0, 0, false}};
    for (int g = 0; g < PATTERN_GROUPS; g++) builds.push_back({PATTERN_GROUP_KINDS[g][0], PATTERN_GROUP_KINDS[g][1], false});
    for (int k = 1; k <= PATTERN_KINDS; k++) builds.push_back({k, k, true});
    for (const Build &b : builds) {
        std::string what = b.first == 0 ? std::string("every kind")
                                        : "kinds " + std::to_string(b.first) + " to " + std::to_string(b.last) +
                                              (b.still ? ", still" : "");
        Preprocessed p = preprocess(source, b.first, b.last, b.still);
        ASSERT_EQ(p.error, "") << what;
        Chain c = chain_of(p.text);
        std::vector<int> expected;
        for (int k = b.first == 0 ? 1 : b.first; k <= (b.first == 0 ? PATTERN_KINDS : b.last); k++) expected.push_back(k);
        EXPECT_EQ(c.kinds, expected) << what;
        EXPECT_TRUE(c.ends_well) << what << ": a branch not joined to the one before by its else";
        EXPECT_EQ(c.depth_left, 0) << what << ": unbalanced braces";
        // The range programs keep the combining rule's inputs unfolded, as in
        // the program for every kind; the still ones the position too.
        bool guarded = p.text.find("pat += u_k.z;") != std::string::npos &&
                       p.text.find("acc += u_k.z;") != std::string::npos &&
                       p.text.find("hcol += vec3(u_k.z);") != std::string::npos;
        EXPECT_EQ(guarded, b.first != 0) << what;
        EXPECT_EQ(p.text.find("p += u_k.zz;") != std::string::npos, b.still) << what;
        EXPECT_EQ(p.text.find("if (an >= 1.0)") != std::string::npos, !b.still) << what << ": the animations";
        if (b.first != 0) {
            EXPECT_NE(p.text.find("float kk = clamp(k, float(PATTERN_FIRST), float(PATTERN_LAST));"), std::string::npos)
                << what;
        }
    }
}
