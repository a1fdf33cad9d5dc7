/*
 * Checks how mixed text is cut into runs of one script each and how UTF-8 is decoded and encoded
 * beneath that. Both parts also get malformed bytes: the splitter must pass them through
 * unchanged, while the decoder turns them into replacement characters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/script_runs.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/text/utf8.hpp"

namespace {

using engine::Script;
using engine::TextRun;

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<TextRun> runs;
};

// Compares just the text and script of each run; the size check comes first so that b[i] stays in
// range.
bool SameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].utf8 != b[i].utf8 || a[i].script != b[i].script) return false;
    return true;
}

std::string Describe(const std::vector<TextRun>& runs) {
    std::string s;
    for (const TextRun& r : runs) s += "[" + std::string(engine::ScriptTag(r.script)) + " '" + r.utf8 + "']";
    return s;
}

TEST(SplitScriptRuns, SplitsMixedTextIntoRunsOfOneScript) {
    // Spaces, digits and punctuation have no script of their own: they stay with the run before
    // them, so "OK " keeps its space. At the start they join the first run that has a script, and
    // text made of nothing else counts as Latin. The danda is encoded in the Devanagari block but
    // also used in Bangla, so it must not start a new run there.
    const std::vector<SplitCase> cases = {
        {"empty", "", {}},
        {"Latin only", "Level 12, done!", {{"Level 12, done!", Script::Latin}}},
        {"Hindi with Latin digits", "स्तर 12 पूरा", {{"स्तर 12 पूरा", Script::Devanagari}}},
        {"Bangla label with an English name",
         "খেলোয়াড় John",
         {{"খেলোয়াড় ", Script::Bengali}, {"John", Script::Latin}}},
        {"English name then Bangla", "John: স্তর ৩", {{"John: ", Script::Latin}, {"স্তর ৩", Script::Bengali}}},
        {"leading punctuation joins the first strong run",
         "\"(१) नमस्ते",
         {{"\"(१) नमस्ते", Script::Devanagari}}},
        {"only neutral characters", " 42 - ", {{" 42 - ", Script::Latin}}},
        {"danda stays with Bangla", "আমি।", {{"আমি।", Script::Bengali}}},
        {"double danda stays with Hindi after Latin",
         "OK हाँ॥",
         {{"OK ", Script::Latin}, {"हाँ॥", Script::Devanagari}}},
        {"joiners stay inside the cluster",
         "र\u200D\u094Dय \u0915\u094D\u200C\u0937",
         {{"र\u200D\u094Dय \u0915\u094D\u200C\u0937", Script::Devanagari}}},
        {"Vedic extensions are Devanagari",
         "a\u1CD0",
         {{"a", Script::Latin}, {"\u1CD0", Script::Devanagari}}},
        {"three scripts in a row",
         "Hi हिन्दी বাংলা!",
         {{"Hi ", Script::Latin}, {"हिन्दी ", Script::Devanagari}, {"বাংলা!", Script::Bengali}}},
    };
    for (const SplitCase& c : cases) {
        const std::vector<TextRun> got = engine::SplitScriptRuns(c.text);
        EXPECT_TRUE(SameRuns(got, c.runs))
            << c.name << ": got " << Describe(got) << ", want " << Describe(c.runs);
    }
}

TEST(SplitScriptRuns, KeepsEveryByteEvenWhenMalformed) {
    // Bad bytes must neither be lost nor swallow their neighbours.
    const std::string text = std::string("ab\xFF") + "क" + "\xE0\xA4" + "z";
    // Runs have to carry the original bytes. A replacement character put in for the lone 0xFF or
    // the cut-off 0xE0 0xA4 would make the joined text differ.
    std::string joined;
    for (const TextRun& r : engine::SplitScriptRuns(text)) joined += r.utf8;
    EXPECT_EQ(joined, text);
}

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
    struct Case {
        std::string bytes;
        std::vector<uint32_t> codePoints;
    };
    // Each undecodable byte gives one replacement character: 0xE0 0xA4 before "A" gives two, and
    // the "A" survives. That literal is written in two pieces because A is a hex digit and would
    // otherwise be read as part of the escape.
    const std::vector<Case> cases = {
        {"A", {0x41}},
        {"\u00E9\u0915\U0001F47B", {0xE9, 0x915, 0x1F47B}},
        {"\xC3", {engine::REPLACEMENT_CHARACTER}},                          // cut off
        {"\xC0\xAF", {engine::REPLACEMENT_CHARACTER, engine::REPLACEMENT_CHARACTER}},  // overlong
        {"\xED\xA0\x80", {engine::REPLACEMENT_CHARACTER, engine::REPLACEMENT_CHARACTER,
                          engine::REPLACEMENT_CHARACTER}},                   // surrogate
        {"\xE0\xA4" "A", {engine::REPLACEMENT_CHARACTER, engine::REPLACEMENT_CHARACTER, 0x41}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        // DecodeUtf8 moves pos forward itself; it must advance on bad input too, or this loop
        // would not end.
        for (size_t pos = 0; pos < c.bytes.size();) got.push_back(engine::DecodeUtf8(c.bytes, pos));
        EXPECT_EQ(got, c.codePoints) << "bytes of length " << c.bytes.size();
        std::string back;
        for (uint32_t cp : got) engine::AppendUtf8(back, cp);
        // Only well-formed input can come back unchanged: the single byte 0xC3 decodes to a
        // replacement character, which encodes as three bytes.
        if (std::find(got.begin(), got.end(), engine::REPLACEMENT_CHARACTER) == got.end()) {
            EXPECT_EQ(back, c.bytes);
        }
    }
}

}  // namespace
