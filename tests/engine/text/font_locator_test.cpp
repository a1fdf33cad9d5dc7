/*
 * Looks up real installed fonts for each script and checks that an unknown family is refused with
 * a helpful message, so the results depend on the fonts present on the machine.
 */
#include "engine/backend/font_locator.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Script;

TEST(FontLocator, FindsRegularAndBoldFacesOfEveryScript) {
    engine::FontLocator locator;
    std::string error;
    const std::optional<engine::FontCatalog> fonts = locator.FindScriptFonts(&error);
    // Stops the test here on failure, since the loop below dereferences the optional.
    ASSERT_TRUE(fonts) << error;
    for (Script script : {Script::Latin, Script::Devanagari, Script::Bengali}) {
        for (bool bold : {false, true}) {
            const engine::FontFile& f = fonts->Of(script, bold);
            EXPECT_EQ(f.family, engine::FontLocator::FamilyFor(script));
            EXPECT_TRUE(std::filesystem::is_regular_file(f.path)) << f.path;
        }
        // Debian's fonts-noto-core ships real bold faces; the two must be different files then.
        if (fonts->Of(script, true).realBold) {
            EXPECT_NE(fonts->Of(script, true).path, fonts->Of(script, false).path);
        }
    }
}

// Fontconfig answers an unknown family with its closest match instead of failing, so a successful
// match alone proves nothing. The error has to name both the wanted family and the package to
// install.
TEST(FontLocator, RefusesFontconfigsFallbackForAMissingFamily) {
    engine::FontLocator locator;
    std::string error;
    EXPECT_FALSE(locator.Find("Noto Sans Imaginary Script", false, &error));
    EXPECT_NE(error.find("'Noto Sans Imaginary Script'"), std::string::npos) << error;
    EXPECT_NE(error.find("install the Debian package fonts-noto-core"), std::string::npos) << error;
}

}  // namespace
