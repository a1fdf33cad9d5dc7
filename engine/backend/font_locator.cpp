/*
 * Finds the regular and bold font files for the supported scripts. The build picks one of two Find
 * versions: the browser one derives a fixed path from the family name, the other asks fontconfig
 * and then checks that the answer really is the font requested. FindScriptFonts runs on either,
 * asking for each script's two faces and filling a catalog indexed by script.
 */
#include "engine/backend/font_locator.hpp"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <strings.h>

#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {

const char* FontLocator::FamilyFor(Script script) {
    switch (script) {
        case Script::Latin: return "Noto Sans";
        case Script::Devanagari: return "Noto Sans Devanagari";
        case Script::Bengali: return "Noto Sans Bengali";
    }
    // Reached only by a value outside the enum's names.
    return "Noto Sans";
}

#ifdef __EMSCRIPTEN__
// The browser build has no font configuration: the page packs the faces under /fonts by file name.
struct FontLocator::Config {};

FontLocator::FontLocator() : config_(std::make_unique<Config>()) {}
FontLocator::~FontLocator() = default;

// "Noto Sans Bengali" in bold becomes /fonts/NotoSansBengali-Bold.ttf. The error_code form of the
// check makes a file system error count as a missing file instead of throwing.
std::optional<FontFile> FontLocator::Find(const std::string& family, bool bold, std::string* error) {
    std::string file;
    for (const char c : family)
        if (c != ' ') file += c;
    file = "/fonts/" + file + (bold ? "-Bold.ttf" : "-Regular.ttf");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = "font '" + family + "'" + (bold ? " (bold)" : "") + " is not packed at " + file;
        return std::nullopt;
    }
    FontFile found;
    found.family = family;
    found.path = file;
    found.realBold = bold;
    return found;
}
#else
// Owns the fontconfig configuration, which stays null when loading failed.
struct FontLocator::Config {
    FcConfig* config = nullptr;
    ~Config() {
        if (config) FcConfigDestroy(config);
    }
};

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// offered is the family fontconfig proposed instead; an empty one leaves that part out of the
// message.
std::string MissingMessage(const std::string& family, bool bold, const std::string& offered) {
    std::string msg = "font '" + family + "'" + (bold ? " (bold)" : "") + " not found";
    if (!offered.empty()) msg += " (fontconfig offered '" + offered + "')";
    msg += "; install the Debian package ";
    msg += FontLocator::FONT_PACKAGE;
    return msg;
}

}  // namespace

FontLocator::FontLocator() : config_(std::make_unique<Config>()) {
    // A failed load does not stop construction; it is logged here, and each later Find then
    // returns its error.
    config_->config = FcInitLoadConfigAndFonts();
    if (!config_->config) Log::Error("fontconfig could not load its configuration");
}

// Defined here, where Config is complete, because unique_ptr needs the full type to delete it.
FontLocator::~FontLocator() = default;

std::optional<FontFile> FontLocator::Find(const std::string& family, bool bold, std::string* error) {
    const auto fail = [&](const std::string& offered) -> std::optional<FontFile> {
        if (error) *error = MissingMessage(family, bold, offered);
        return std::nullopt;
    };
    if (!config_->config) return fail("");
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to come before the match: they apply the configuration's rules and
    // fill in the properties the pattern leaves open.
    FcConfigSubstitute(config_->config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Fontconfig answers with the closest font it has, which may be of quite another family, so a
    // match alone proves nothing and the checks below decide.
    PatternPtr match(FcFontMatch(config_->config, pattern.get(), &result));
    if (!match || result != FcResultMatch) return fail("");

    // A face may list its family under several names (localised ones); any may be the one asked for.
    bool familyMatches = false;
    std::string offered;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const char* text = reinterpret_cast<const char*>(name);
        // The strings belong to match, so whatever outlives it is copied.
        if (i == 0) offered = text;
        if (strcasecmp(text, family.c_str()) == 0) familyMatches = true;
    }
    if (!familyMatches) return fail(offered);

    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    // The closest match to a bold request can be a regular face of the right family. Demibold is
    // accepted as bold; anything lighter is refused so that the caller can fall back.
    if (bold && weight < FC_WEIGHT_DEMIBOLD) return fail("");

    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return fail("");
    FontFile found;
    found.family = family;
    found.path = reinterpret_cast<const char*>(file);
    // Tells which face to use in a file that holds several; when the property is absent, the
    // default index stays.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
    found.realBold = weight >= FC_WEIGHT_DEMIBOLD;
    return found;
}

#endif

// A missing regular face for any one script fails the whole catalog, with Find's message in error.
// A missing bold face does not.
std::optional<FontCatalog> FontLocator::FindScriptFonts(std::string* error) {
    FontCatalog catalog;
    for (Script script : {Script::Latin, Script::Devanagari, Script::Bengali}) {
        const std::string family = FamilyFor(script);
        std::optional<FontFile> regular = Find(family, false, error);
        if (!regular) return std::nullopt;
        // Kept apart from error so that a successful call does not leave a message about the bold
        // face there.
        std::string boldError;
        std::optional<FontFile> bold = Find(family, true, &boldError);
        if (!bold) {
            Log::Info("no bold face of '" + family + "': bold text is emboldened from the regular face");
            // Copies the regular face, so this has to happen before that face is moved into the
            // catalog. Clearing realBold marks the entry as one without true bold outlines, even
            // if the regular match was itself heavy.
            bold = regular;
            bold->realBold = false;
        }
        catalog.regular[size_t(script)] = std::move(*regular);
        catalog.bold[size_t(script)] = std::move(*bold);
    }
    return catalog;
}

}  // namespace engine
