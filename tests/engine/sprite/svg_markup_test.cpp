// Damaged pictures: the markup check that runs before an SVG is handed to the loader, and the sprite
// library refusing a damaged or unreadable file with its path and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/svg_rasterizer.hpp"
#include "engine/core/log.hpp"
#include "engine/sprite/sprite.hpp"
#include "tests/support/temp_dir.hpp"

namespace {
using engine::SpriteLibrary;
using engine::SvgRasterizer;

TEST(SvgMarkupTest, FindsWhereADocumentIsBroken) {
    const struct {
        const char* label;
        std::string svg;
        const char* says;  // empty: the markup holds
    } cases[] = {
        {"plain", R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)", ""},
        {"prolog, doctype, comment, CDATA",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [ <!ENTITY a \"b\"> ]>\n<!-- made by hand -->\n"
         "<svg viewBox=\"0 0 4 4\"><style><![CDATA[ rect > g { } ]]></style><g><rect/></g></svg>\n",
         ""},
        {"a '>' inside a quoted value", R"(<svg width="4" height="4"><text title="a > b">x</text></svg>)",
         ""},
        {"single quotes", "<svg width='4' height='4'><path d='M0 0'/></svg>", ""},
        {"cut short in an element", "<svg width=\"4\" height=\"4\">\n<g>\n<rect/>\n",
         "line 4: the file ends inside <g> (opened on line 2)"},
        {"cut short in a value", "<svg width=\"4\" height=\"4\">\n<rect width=\"4",
         "line 2: a quoted value in <rect> is never closed"},
        {"cut short in a tag", "<svg width=\"4\" height=\"4\">\n<rect width=\"4\" hei",
         "line 2: the tag <rect is not closed"},
        {"wrong end tag", "<svg>\n<g>\n</svg>", "line 3: </svg> closes <g> (opened on line 2)"},
        {"stray end tag", "<svg></svg>\n</g>", "line 2: </g> closes no open element"},
        {"two roots", "<svg></svg><svg></svg>", "line 1: <svg> after the end of the root element"},
        {"comment never closed", "<svg>\n<!-- note", "line 2: a comment is never closed"},
        {"not markup", "hello", "line 1: no element"},
        {"empty", "", "line 1: no element"},
        {"a bare '<'", "<svg><text>1 < 2</text></svg>", "line 1: a '<' that starts no tag"},
    };
    for (const auto& c : cases) {
        std::string error;
        const bool ok = SvgRasterizer::CheckMarkup(c.svg, &error);
        EXPECT_EQ(ok, std::string(c.says).empty()) << c.label << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.label << ": " << error;
    }
}

TEST(SvgMarkupTest, EveryShippedPictureHoldsTogether) {
    int checked = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(GT_ASSET_DIR) + "/sprites")) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        EXPECT_TRUE(SvgRasterizer::CheckMarkup(text, &error)) << entry.path() << ": " << error;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the shipped pictures were found";
}

class DamagedSpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteLibrary::SetRoot(dir.path());
        SpriteLibrary::Clear();
        engine::Log::SetListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetListener({});
        SpriteLibrary::SetRoot(std::string(GT_ASSET_DIR) + "/sprites");
        SpriteLibrary::Clear();
    }
    testsupport::TempDir dir;
    std::vector<std::string> errors;
};

TEST_F(DamagedSpriteTest, IsRefusedWithItsPathAndWhatIsWrong) {
    const std::string good =
        "<svg width=\"10\" height=\"10\">\n<g>\n<rect width=\"10\" height=\"10\"/>\n</g>\n</svg>\n";
    std::ofstream(dir.path() + "/cut.svg") << good.substr(0, good.size() / 2);
    std::ofstream(dir.path() + "/mixed.svg") << "<svg width=\"10\" height=\"10\">\n<g>\n</svg>\n";
    std::filesystem::create_directory(dir.path() + "/folder.svg");
    std::ofstream(dir.path() + "/vast.svg") << good;
    std::filesystem::resize_file(dir.path() + "/vast.svg", std::uintmax_t(64) << 20);  // sparse: no disk used
    const struct {
        const char* name;
        std::string says;
    } cases[] = {
        {"cut", dir.path() + "/cut.svg is damaged (line 3: the tag <rect is not closed)"},
        {"mixed", dir.path() + "/mixed.svg is damaged (line 3: </svg> closes <g> (opened on line 2))"},
        {"folder", "cannot read " + dir.path() + "/folder.svg: it is a folder, not a file"},
        {"vast", "cannot read " + dir.path() + "/vast.svg: it is 64 MB, more than the 4 MB allowed"},
    };
    for (const auto& c : cases) {
        errors.clear();
        EXPECT_EQ(SpriteLibrary::Get(c.name), nullptr) << c.name;
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
}

}  // namespace
