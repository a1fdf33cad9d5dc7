/*
 * Checks loading of the language index and text files, switching language, falling back to English
 * or to the key, and what is logged on the way. The fixture writes a small i18n folder into a
 * temporary directory and collects log lines above plain information, so tests can break a file,
 * load again and count the messages. The tests outside the fixture load the shipped assets from
 * GT_ASSET_DIR instead. In both kinds, Load has to come before a language is set or a text is
 * read.
 */
#include "engine/i18n/localization.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include <nlohmann/json.hpp>
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Localization;
using engine::Script;

// An assets folder of four languages: English and Hindi texts, Bangla's file broken, French's missing.
class LocalizationTest : public ::testing::Test {
protected:
    // The listener must be in place before a test calls Load, because broken files are reported
    // during loading. Lines are copied into strings, since the string_view need not stay valid
    // after the callback returns.
    void SetUp() override {
        engine::Log::SetListener([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) logged_.emplace_back(line);
        });
        std::filesystem::create_directories(I18n());
        // The order of the entries matters: Languages() is expected to list them in the same
        // order.
        Write("languages.json", R"([
            {"name": "English", "file": "en.json", "script": "Latin"},
            {"name": "Hindi", "file": "hi.json", "script": "Devanagari"},
            {"name": "Bangla", "file": "bn.json", "script": "Bengali"},
            {"name": "French", "file": "fr.json", "script": "Latin"}
        ])");
        // "Count" holds a number on purpose, so that a value that is not a string can be shown to
        // count as no text at all.
        Write("en.json", R"({"Play": "Play", "OnlyEnglish": "Only in English", "Count": 3})");
        Write("hi.json", R"({"Play": "खेलें"})");
        // Cut off after the comma, so the parser runs into the end of the input at byte 28.
        Write("bn.json", R"({"Play": "খেলুন",)");
    }
    // The listener captures this fixture, so it has to be taken out before the fixture is
    // destroyed; a later log call would otherwise reach a dead object.
    void TearDown() override { engine::Log::SetListener({}); }

    std::string I18n() const { return dir_.path() + "/i18n"; }
    void Write(const std::string& name, const std::string& content) {
        // The stream is a temporary, closed at the end of the statement, so the content is on disk
        // before the next line loads or resizes the file. An existing file is overwritten.
        std::ofstream(I18n() + "/" + name) << content;
    }
    // Counts lines, not occurrences: a line holding the part twice adds one. Tests compare the
    // exact count, so a message logged twice fails just as a missing one does.
    int LoggedLinesWith(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logged_) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    testsupport::TempDir dir_;
    std::vector<std::string> logged_;
};

TEST_F(LocalizationTest, ListsTheIndexedLanguagesAndStartsInEnglish) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(dir_.path()));
    ASSERT_EQ(l10n.Languages().size(), 4u);
    const std::vector<std::pair<std::string, Script>> want = {{"English", Script::Latin},
                                                              {"Hindi", Script::Devanagari},
                                                              {"Bangla", Script::Bengali},
                                                              {"French", Script::Latin}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(l10n.Languages()[i].name, want[i].first);
        EXPECT_EQ(l10n.Languages()[i].script, want[i].second);
    }
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_EQ(l10n.CurrentScript(), Script::Latin);
    EXPECT_EQ(l10n.GetText("Play"), "Play");
}

TEST_F(LocalizationTest, SwitchesLanguageAndScript) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(dir_.path()));
    // Selecting a language succeeds even if its file could not be read: Bangla below returns true
    // and reports its own name and script, although its texts come from English.
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    EXPECT_EQ(l10n.CurrentLanguage(), "Hindi");
    EXPECT_EQ(l10n.CurrentScript(), Script::Devanagari);
    EXPECT_EQ(l10n.GetText("Play"), "खेलें");
    ASSERT_TRUE(l10n.SetLanguage("bangla"));  // a stored name may differ in case
    EXPECT_EQ(l10n.CurrentLanguage(), "Bangla");
    EXPECT_EQ(l10n.CurrentScript(), Script::Bengali);
    ASSERT_TRUE(l10n.SetLanguage("English"));
    EXPECT_EQ(l10n.GetText("Play"), "Play");
}

TEST_F(LocalizationTest, MissingTextsFallBackToEnglishThenToTheKey) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(dir_.path()));
    struct Case {
        const char* language;
        const char* key;
        const char* shown;
    };
    // The fallback goes from the language's own text to the English text and then to the key. For
    // Hindi, "OnlyEnglish" stops at the second stage and "Nowhere" at the third.
    const std::vector<Case> cases = {
        {"Hindi", "OnlyEnglish", "Only in English"},
        {"Hindi", "Nowhere", "Nowhere"},
        {"Bangla", "Play", "Play"},  // its file is broken
        {"French", "Play", "Play"},  // its file is missing
        {"English", "Nowhere", "Nowhere"},
        {"English", "Count", "Count"},  // not a string in the file
    };
    for (const Case& c : cases) {
        // Hindi comes twice in a row, as does English, so choosing the language already in use
        // must return true as well.
        ASSERT_TRUE(l10n.SetLanguage(c.language));
        EXPECT_EQ(l10n.GetText(c.key), c.shown) << c.language << " " << c.key;
    }
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    // FindText takes the same way through English but ends in nullopt where GetText would give
    // back the key, so a caller can tell a missing text from a shown one.
    EXPECT_EQ(l10n.FindText("OnlyEnglish"), std::optional<std::string>("Only in English"));
    EXPECT_EQ(l10n.FindText("Nowhere"), std::nullopt);
}

TEST_F(LocalizationTest, LogsAMissingTextOncePerLanguage) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(dir_.path()));
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    for (int i = 0; i < 3; ++i) l10n.GetText("OnlyEnglish");
    // Load has already logged one line naming this text as missing from hi.json, so a count of 1
    // means that the three reads added none.
    EXPECT_EQ(LoggedLinesWith("'OnlyEnglish'"), 1);
    ASSERT_TRUE(l10n.SetLanguage("French"));
    l10n.GetText("OnlyEnglish");
    l10n.GetText("OnlyEnglish");
    // The file for French does not exist, so loading named no single text for it. The first read
    // adds one line and the second read none, which makes 2.
    EXPECT_EQ(LoggedLinesWith("'OnlyEnglish'"), 2);
    l10n.GetText("Nowhere");
    l10n.FindText("Nowhere2");  // the quiet form logs nothing
    // The closing quote is part of the search, so a line about 'Nowhere2' would not be counted
    // here.
    EXPECT_EQ(LoggedLinesWith("'Nowhere'"), 1);
    EXPECT_EQ(LoggedLinesWith("'Nowhere2'"), 0);
}

TEST_F(LocalizationTest, RefusesAnUnknownLanguage) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(dir_.path()));
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    int changes = 0;
    l10n.LanguageChanged.Subscribe([&] { ++changes; });
    // Names are matched whole: "Hindi2" is longer than a known name and "Englis" shorter, and both
    // are refused, like the empty name. A refusal leaves language and script as they were and
    // raises no event.
    for (const char* name : {"Klingon", "", "Hindi2", "Englis"}) {
        EXPECT_FALSE(l10n.SetLanguage(name)) << name;
        EXPECT_EQ(l10n.CurrentLanguage(), "Hindi");
        EXPECT_EQ(l10n.CurrentScript(), Script::Devanagari);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(LoggedLinesWith("'Klingon'"), 1);
}

TEST_F(LocalizationTest, RaisesLanguageChangedOncePerRealChange) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(dir_.path()));
    std::vector<std::string> seen;  // what a label reads when it refreshes
    // The handler reads the language and a text during the raise, so both must already be switched
    // when the event goes out. Raising first and switching afterwards would record the old values.
    l10n.LanguageChanged.Subscribe(
        [&] { seen.push_back(l10n.CurrentLanguage() + ":" + l10n.GetText("Play")); });
    l10n.SetLanguage("Hindi");
    l10n.SetLanguage("Hindi");
    l10n.SetLanguage("HINDI");
    l10n.SetLanguage("Nope");
    l10n.SetLanguage("English");
    l10n.SetLanguage("Bangla");
    // Six calls give three entries: the repeated "Hindi", "HINDI" in other case and the unknown
    // "Nope" change nothing. Bangla shows "Play" because its file is broken.
    EXPECT_EQ(seen, (std::vector<std::string>{"Hindi:खेलें", "English:Play", "Bangla:Play"}));
}

TEST_F(LocalizationTest, NamesTheBrokenFileAndKeepsWorking) {
    Localization l10n;
    // A broken or missing language file does not make Load fail; the broken index further down
    // does.
    EXPECT_TRUE(l10n.Load(dir_.path()));
    // The column counts bytes: 10 up to and including the opening quote, 15 for five Bengali
    // characters of 3 bytes each, then the quote and the comma make 27, so the input ends at
    // column 28.
    EXPECT_EQ(LoggedLinesWith("bn.json: not JSON (line 1, column 28: "), 1);
    EXPECT_EQ(LoggedLinesWith("fr.json: it does not exist; French shows the English texts"), 1);
    // The same single line satisfies this check and the next one: the first shows that nothing
    // else was said about hi.json, the second what was said.
    EXPECT_EQ(LoggedLinesWith("hi.json"), 1);
    EXPECT_EQ(LoggedLinesWith("hi.json: 1 text is missing: 'OnlyEnglish'; Hindi shows it in English"), 1);

    // A broken index: English alone, from its usual file, so that the game still speaks.
    Write("languages.json", "[{\"name\": \"English\", ");
    // The same object is loaded a second time, so the lines of the first load have to go before
    // counting again.
    logged_.clear();
    // False reports the broken index, yet the object stays usable: the old list is replaced by
    // English alone, and its texts are read.
    EXPECT_FALSE(l10n.Load(dir_.path()));
    EXPECT_EQ(LoggedLinesWith("languages.json: not JSON (line 1, column 22: "), 1);
    EXPECT_EQ(LoggedLinesWith("only English (en.json) is offered"), 1);
    ASSERT_EQ(l10n.Languages().size(), 1u);
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_FALSE(l10n.SetLanguage("Hindi"));
    EXPECT_EQ(l10n.GetText("OnlyEnglish"), "Only in English");

    // Entries that make no sense are skipped one by one.
    Write("languages.json", R"([{"name": "English", "file": "en.json"}, {"name": 5}, "Hindi",
                               {"name": "english", "file": "en.json"}, {"name": "Hindi", "file": "hi.json",
                               "script": "Tengwar"}])");
    logged_.clear();
    EXPECT_TRUE(l10n.Load(dir_.path()));
    // Of five entries two remain. The number as a name and the bare string are skipped, and
    // "english" repeats the first entry in other case. An unknown script does not cost Hindi its
    // place: it is logged once and becomes Latin.
    ASSERT_EQ(l10n.Languages().size(), 2u);
    EXPECT_EQ(l10n.Languages()[1].script, Script::Latin);
    EXPECT_EQ(LoggedLinesWith("'Tengwar'"), 1);
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    EXPECT_EQ(l10n.GetText("Play"), "खेलें");
}

// One language's file broken in the ways a packager's or a player's machine meets: the message names
// the file and what is wrong, that language shows English where it must, and the others are untouched.
TEST_F(LocalizationTest, EachBrokenLanguageFileIsNamedWithWhatIsWrong) {
    Write("languages.json", R"([{"name": "English", "file": "en.json"}, {"name": "Hindi", "file": "hi.json"},
                               {"name": "German", "file": "de.json"}])");
    // English sets the standard the German file is measured against: which keys must exist and
    // which {0} marks each text must carry.
    Write("en.json",
          R"({"Play": "Play", "Level": "Level {0}", "Ghosts": "{0} ghosts", "Ghosts.one": "{0} ghost"})");
    const std::string de = I18n() + "/de.json";
    // A missing "Ghosts.one" is not reported: "texts missing" lacks three keys, but the message
    // counts two. What a count of 1 shows then depends on "Ghosts": if German has it, its plural
    // "{0} Geister" is used, otherwise the English singular "{0} ghost". A singular may also leave
    // out the {0}, as "ein Geist" does.
    const struct {
        const char* label;
        std::string text;  // empty: made below
        std::string says;
        const char* play;   // German's "Play" afterwards
        const char* level;  // and its "Level"
        const char* one;    // and its "Ghosts.one"
    } cases[] = {
        {"whole",
         R"({"Play": "Spielen", "Level": "Level {0}", "Ghosts": "{0} Geister", "Ghosts.one": "{0} Geist"})",
         "", "Spielen", "Level {0}", "{0} Geist"},
        {"cut short", "{\n  \"Play\": \"Spielen\",\n  \"Level\": \"Lev", de + ": not JSON (line 3, column",
         "Play", "Level {0}", "{0} ghost"},
        {"not an object", R"(["Spielen"])", de + ": expected an object of \"key\": \"text\" pairs, not array",
         "Play", "Level {0}", "{0} ghost"},
        {"bad bytes", "{\"Play\": \"Spi\xff\"}", de + ": not JSON (line 1, column", "Play", "Level {0}",
         "{0} ghost"},
        {"texts missing", R"({"Play": "Spielen"})",
         de + ": 2 texts are missing: 'Ghosts', 'Level'; German shows them in English", "Spielen",
         "Level {0}", "{0} ghost"},
        {"a mark lost", R"({"Play": "Spielen", "Level": "Level", "Ghosts": "{0} Geister"})",
         de + ": the text of 'Level' does not use the same {0}-style marks as in English; German shows it in "
              "English",
         "Spielen", "Level {0}", "{0} Geister"},
        {"a mark too many", R"({"Play": "Spielen {1}", "Level": "Level {0}", "Ghosts": "{0} Geister"})",
         de + ": the text of 'Play' does not use", "Play", "Level {0}", "{0} Geister"},
        {"a singular without its number",
         R"({"Play": "Spielen", "Level": "Level {0}", "Ghosts": "{0} Geister", "Ghosts.one": "ein Geist"})",
         "", "Spielen", "Level {0}", "ein Geist"},
        {"a folder", "", "cannot read " + de + ": it is a folder, not a file; German shows the English texts",
         "Play", "Level {0}", "{0} ghost"},
        {"huge", "", "cannot read " + de + ": it is 64 MB, more than the 4 MB allowed", "Play", "Level {0}",
         "{0} ghost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears whatever the previous case left, be it a file or a folder; a folder of that name
        // would keep the next file from being written.
        std::filesystem::remove_all(de);
        if (std::string(c.label) == "a folder") {
            std::filesystem::create_directory(de);
        } else {
            Write("de.json", c.label == std::string("huge") ? std::string("{}") : c.text);
            // Growing the file by its size alone gives 64 << 20 bytes, 64 MB, without writing that
            // much text. The two bytes written before would be valid JSON, so the size is what
            // gets it refused.
            if (c.label == std::string("huge")) std::filesystem::resize_file(de, std::uintmax_t(64) << 20);
        }
        logged_.clear();
        Localization l10n;
        ASSERT_TRUE(l10n.Load(dir_.path()));
        // An empty says means that the file is in order, and then no line may name it at all.
        if (c.says.empty()) {
            EXPECT_EQ(LoggedLinesWith("de.json"), 0) << (logged_.empty() ? "" : logged_.front());
        } else {
            EXPECT_EQ(LoggedLinesWith(c.says), 1) << (logged_.empty() ? "(nothing logged)" : logged_.front());
        }
        ASSERT_TRUE(l10n.SetLanguage("German"));
        EXPECT_EQ(l10n.GetText("Play"), c.play);
        EXPECT_EQ(l10n.GetText("Level"), c.level);
        EXPECT_EQ(l10n.GetPluralText("Ghosts", 1), c.one);
        ASSERT_TRUE(l10n.SetLanguage("Hindi"));
        EXPECT_EQ(l10n.GetText("Play"), "खेलें") << "another language is untouched";
    }
}

TEST(LocalizationAssets, ShipsTheEightLanguagesOfTheGame) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(GT_ASSET_DIR));
    const std::vector<std::pair<std::string, Script>> want = {
        {"English", Script::Latin},    {"Hindi", Script::Devanagari}, {"French", Script::Latin},
        {"German", Script::Latin},     {"Portuguese", Script::Latin}, {"Bangla", Script::Bengali},
        {"Italian", Script::Latin},    {"Spanish", Script::Latin}};
    ASSERT_EQ(l10n.Languages().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(l10n.Languages()[i].name, want[i].first);
        EXPECT_EQ(l10n.Languages()[i].script, want[i].second);
    }
    EXPECT_TRUE(l10n.FindText("Play")) << "the English texts must load";
}

TEST(LocalizationInstance, IsTheAppsServiceWhileItLives) {
    // The instance is shared by the whole test program, so the current one is kept here and put
    // back at the end. With none set, Instance() still returns a usable object that has no
    // languages.
    Localization* previous = &Localization::Instance();
    Localization::SetInstance(nullptr);
    EXPECT_TRUE(Localization::Instance().Languages().empty());
    {
        // l10n is destroyed while it is the instance; its destructor has to withdraw it, or the
        // check after the block would go through a dangling pointer.
        Localization l10n;
        ASSERT_TRUE(l10n.Load(GT_ASSET_DIR));
        Localization::SetInstance(&l10n);
        EXPECT_EQ(&Localization::Instance(), &l10n);
    }
    EXPECT_TRUE(Localization::Instance().Languages().empty())
        << "a destroyed service must not stay the instance";
    Localization::SetInstance(previous);
}

}  // namespace

TEST(LocalizationAssets, CountsPickTheSingularTheLanguageUses) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(GT_ASSET_DIR));
    struct Case {
        const char* language;
        long long n;
        bool singular;
    };
    // French, Hindi and Bangla say "0 fantôme"; the others use the singular for one alone.
    const Case cases[] = {{"French", 0, true},   {"French", 1, true},   {"French", 2, false},
                          {"Hindi", 0, true},    {"Bangla", 1, true},   {"German", 1, true},
                          {"German", 0, false},  {"Spanish", 1, true},  {"Italian", 2, false},
                          {"English", 1, true},  {"English", 0, false}, {"Portuguese", 1, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(l10n.SetLanguage(c.language) || l10n.CurrentLanguage() == c.language);
        EXPECT_EQ(l10n.IsSingular(c.n), c.singular) << c.language << " " << c.n;
        // The expected text is looked up by the table's own answer, so the test does not depend on
        // the wording. The dereference needs the ".one" key to be found in the language or in
        // English.
        const std::string expected = c.singular ? *l10n.FindText("GhostConfirmQuestion.one") : l10n.GetText("GhostConfirmQuestion");
        EXPECT_EQ(l10n.GetPluralText("GhostConfirmQuestion", c.n), expected) << c.language << " " << c.n;
    }
    l10n.SetLanguage("French");
    // GetPluralText chooses the form but leaves the {0} in place; putting the number in is up to
    // the caller.
    EXPECT_EQ(l10n.GetPluralText("HintsGot", 1), "Vous avez reçu {0} indice");
    EXPECT_EQ(l10n.GetPluralText("HintsGot", 3), "Vous avez reçu {0} indices");
    // A text with no singular form is the same for every count.
    EXPECT_EQ(l10n.GetPluralText("Play", 1), l10n.GetText("Play"));
}

TEST(LocalizationAssets, TextsUseLatinDigitsAndFrenchMarksNeverWrapAlone) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(GT_ASSET_DIR));
    for (const auto& language : l10n.Languages()) {
        // The files are read directly rather than through GetText, whose fallback could show an
        // English text in place of the one to be checked.
        std::ifstream in(std::string(GT_ASSET_DIR) + "/i18n/" + language.file);
        ASSERT_TRUE(in) << language.file;
        const nlohmann::json texts = nlohmann::json::parse(in);
        for (const auto& [key, value] : texts.items()) {
            // get throws if the value is not a string, so a number or an object among the shipped
            // texts also fails the test.
            const std::string text = value.get<std::string>();
            // Devanagari digits are U+0966..U+096F (E0 A5 A6..AF), Bengali U+09E6..U+09EF (E0 A7 A6..AF).
            for (size_t i = 0; i + 2 < text.size(); ++i) {
                // The casts matter where char is signed: 0xE0 would be read as -32 and never equal
                // 0xE0.
                const auto b0 = uint8_t(text[i]), b1 = uint8_t(text[i + 1]), b2 = uint8_t(text[i + 2]);
                EXPECT_FALSE(b0 == 0xE0 && (b1 == 0xA5 || b1 == 0xA7) && b2 >= 0xA6 && b2 <= 0xAF)
                    << language.file << " " << key << " uses a native digit";
            }
            if (language.name != "French") continue;
            // Finds the plain space only. A no-break space in UTF-8 ends in the byte A0, not 20,
            // so a text using one passes.
            for (const char* mark : {" !", " ?", " :", " ;"})
                EXPECT_EQ(text.find(mark), std::string::npos) << key << ": a plain space before '" << mark[1] << "' may wrap";
        }
    }
}
