#include "engine/i18n/localization.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Localization;
using engine::Script;

// An assets folder of four languages: English and Hindi texts, Bangla's file broken, French's missing.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetListener([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) logged_.emplace_back(line);
        });
        std::filesystem::create_directories(I18n());
        Write("languages.json", R"([
            {"name": "English", "file": "en.json", "script": "Latin"},
            {"name": "Hindi", "file": "hi.json", "script": "Devanagari"},
            {"name": "Bangla", "file": "bn.json", "script": "Bengali"},
            {"name": "French", "file": "fr.json", "script": "Latin"}
        ])");
        Write("en.json", R"({"Play": "Play", "OnlyEnglish": "Only in English", "Count": 3})");
        Write("hi.json", R"({"Play": "खेलें"})");
        Write("bn.json", R"({"Play": "খেলুন",)");
    }
    void TearDown() override { engine::Log::SetListener({}); }

    std::string I18n() const { return dir_.path() + "/i18n"; }
    void Write(const std::string& name, const std::string& content) {
        std::ofstream(I18n() + "/" + name) << content;
    }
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
    const std::vector<Case> cases = {
        {"Hindi", "OnlyEnglish", "Only in English"},
        {"Hindi", "Nowhere", "Nowhere"},
        {"Bangla", "Play", "Play"},  // its file is broken
        {"French", "Play", "Play"},  // its file is missing
        {"English", "Nowhere", "Nowhere"},
        {"English", "Count", "Count"},  // not a string in the file
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(l10n.SetLanguage(c.language));
        EXPECT_EQ(l10n.GetText(c.key), c.shown) << c.language << " " << c.key;
    }
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    EXPECT_EQ(l10n.FindText("OnlyEnglish"), std::optional<std::string>("Only in English"));
    EXPECT_EQ(l10n.FindText("Nowhere"), std::nullopt);
}

TEST_F(LocalizationTest, LogsAMissingTextOncePerLanguage) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(dir_.path()));
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    for (int i = 0; i < 3; ++i) l10n.GetText("OnlyEnglish");
    EXPECT_EQ(LoggedLinesWith("'OnlyEnglish'"), 1);
    ASSERT_TRUE(l10n.SetLanguage("French"));
    l10n.GetText("OnlyEnglish");
    l10n.GetText("OnlyEnglish");
    EXPECT_EQ(LoggedLinesWith("'OnlyEnglish'"), 2);
    l10n.GetText("Nowhere");
    l10n.FindText("Nowhere2");  // the quiet form logs nothing
    EXPECT_EQ(LoggedLinesWith("'Nowhere'"), 1);
    EXPECT_EQ(LoggedLinesWith("'Nowhere2'"), 0);
}

TEST_F(LocalizationTest, RefusesAnUnknownLanguage) {
    Localization l10n;
    ASSERT_TRUE(l10n.Load(dir_.path()));
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    int changes = 0;
    l10n.LanguageChanged.Subscribe([&] { ++changes; });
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
    l10n.LanguageChanged.Subscribe(
        [&] { seen.push_back(l10n.CurrentLanguage() + ":" + l10n.GetText("Play")); });
    l10n.SetLanguage("Hindi");
    l10n.SetLanguage("Hindi");
    l10n.SetLanguage("HINDI");
    l10n.SetLanguage("Nope");
    l10n.SetLanguage("English");
    l10n.SetLanguage("Bangla");
    EXPECT_EQ(seen, (std::vector<std::string>{"Hindi:खेलें", "English:Play", "Bangla:Play"}));
}

TEST_F(LocalizationTest, NamesTheBrokenFileAndKeepsWorking) {
    Localization l10n;
    EXPECT_TRUE(l10n.Load(dir_.path()));
    EXPECT_EQ(LoggedLinesWith("bn.json"), 1);
    EXPECT_EQ(LoggedLinesWith("fr.json"), 1);
    EXPECT_EQ(LoggedLinesWith("hi.json"), 0);

    // A broken index: nothing to offer, but every call still answers.
    Write("languages.json", "[{\"name\": \"English\", ");
    logged_.clear();
    EXPECT_FALSE(l10n.Load(dir_.path()));
    EXPECT_EQ(LoggedLinesWith("languages.json"), 1);
    EXPECT_TRUE(l10n.Languages().empty());
    EXPECT_FALSE(l10n.SetLanguage("English"));
    EXPECT_EQ(l10n.GetText("Play"), "Play");

    // Entries that make no sense are skipped one by one.
    Write("languages.json", R"([{"name": "English", "file": "en.json"}, {"name": 5}, "Hindi",
                               {"name": "english", "file": "en.json"}, {"name": "Hindi", "file": "hi.json",
                               "script": "Tengwar"}])");
    logged_.clear();
    EXPECT_TRUE(l10n.Load(dir_.path()));
    ASSERT_EQ(l10n.Languages().size(), 2u);
    EXPECT_EQ(l10n.Languages()[1].script, Script::Latin);
    EXPECT_EQ(LoggedLinesWith("'Tengwar'"), 1);
    ASSERT_TRUE(l10n.SetLanguage("Hindi"));
    EXPECT_EQ(l10n.GetText("Play"), "खेलें");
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
    Localization* previous = &Localization::Instance();
    Localization::SetInstance(nullptr);
    EXPECT_TRUE(Localization::Instance().Languages().empty());
    {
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
