/*
 * Checks line breaking against a made-up measure of ten pixels per code point, so no font is
 * needed and each expected break can be worked out by counting characters. One test lists exact
 * results, the other checks general properties over several widths.
 */
#include "engine/text/line_breaker.hpp"

#include <gtest/gtest.h>

#include "engine/text/utf8.hpp"

namespace {

// Ten pixels a code point: widths are easy to reason about.
float TenPerCharacter(std::string_view line) { return 10.f * float(engine::CountCodePoints(line)); }

TEST(BreakLines, SplitsAtNewlinesAndWrapsAtSpaces) {
    struct Case {
        const char* name;
        std::string text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    // A maxWidth of 0 means no limit. At 90 pixels nine characters fit: "one two" takes 70, adding
    // "three" would make 130, and "three four" needs 100, so each of those words gets its own
    // line. "abcd efgh" is exactly 90 and stays whole.
    const std::vector<Case> cases = {
        {"empty", "", 100, {}},
        {"fits", "one two", 100, {"one two"}},
        {"no limit never wraps", "one two three four five", 0, {"one two three four five"}},
        {"wraps greedily", "one two three four", 90, {"one two", "three", "four"}},
        {"exact fit stays on the line", "abcd efgh", 90, {"abcd efgh"}},
        {"newlines always break", "a\nb c", 0, {"a", "b c"}},
        {"empty lines are kept", "a\n\nb", 100, {"a", "", "b"}},
        {"trailing newline gives an empty last line", "a\n", 100, {"a", ""}},
        {"a long word stands alone, never split", "hi extraordinary ok", 50, {"hi", "extraordinary", "ok"}},
        {"spaces at the break are dropped", "aaa    bbb", 50, {"aaa", "bbb"}},
        {"wrapping inside each paragraph", "aa bb cc\ndd ee", 50, {"aa bb", "cc", "dd ee"}},
        // Devanagari code points are counted one by one here, so the break falls between words only.
        {"Indic words are kept whole", "क्षत्रिय हिन्दी", 90, {"क्षत्रिय", "हिन्दी"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::BreakLines(c.text, c.maxWidth, TenPerCharacter), c.lines) << c.name;
    }
}

TEST(BreakLines, EveryWrappedLineFitsUnlessItIsOneWord) {
    const std::string text = "the ball rolls along the track and catches every ghost on its way to the goal";
    // At 40 no two neighbouring words fit together, so each line is one word and may exceed the
    // width; 333 leaves room for 33 characters.
    for (float width : {40.f, 75.f, 120.f, 333.f}) {
        std::string rejoined;
        for (const std::string& line : engine::BreakLines(text, width, TenPerCharacter)) {
            if (line.find(' ') != std::string::npos) {
                EXPECT_LE(TenPerCharacter(line), width) << line;
            }
            // Joining with one space restores the text because it has single spaces throughout; a
            // lost, repeated or reordered word would show up.
            rejoined += (rejoined.empty() ? "" : " ") + line;
        }
        EXPECT_EQ(rejoined, text) << "width " << width;
    }
}

}  // namespace
