#include "engine/text/script_runs.hpp"

#include "engine/text/utf8.hpp"

namespace engine {

bool IsScriptNeutral(uint32_t cp) {
    if (cp < 0x80) {
        const bool letter = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
        return !letter;
    }
    if (cp >= 0x80 && cp <= 0xBF) return true;      // Latin-1 controls, space, signs and punctuation
    if (cp == 0xD7 || cp == 0xF7) return true;      // multiplication and division signs
    if (cp == 0x0964 || cp == 0x0965) return true;  // danda and double danda serve both Indic scripts
    if (cp >= 0x2000 && cp <= 0x206F) return true;  // general punctuation, spaces, ZWJ and ZWNJ
    if (cp >= 0x20A0 && cp <= 0x20CF) return true;  // currency signs, the rupee among them
    if (cp == 0x2212 || cp == 0x25CC) return true;  // minus sign, dotted circle
    if (cp >= 0xFE00 && cp <= 0xFE0F) return true;  // variation selectors
    return cp == 0xFEFF;                            // byte order mark
}

Script StrongScriptOf(uint32_t cp) {
    if ((cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF) || (cp >= 0x1CD0 && cp <= 0x1CFF))
        return Script::Devanagari;
    if (cp >= 0x0980 && cp <= 0x09FF) return Script::Bengali;
    return Script::Latin;
}

const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin: return "Latn";
        case Script::Devanagari: return "Deva";
        case Script::Bengali: return "Beng";
    }
    return "Latn";
}

std::vector<TextRun> SplitScriptRuns(std::string_view utf8) {
    std::vector<TextRun> runs;
    std::string pending;  // neutral characters before the first strong one
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const uint32_t cp = DecodeUtf8(utf8, pos);
        const std::string_view bytes = utf8.substr(start, pos - start);
        if (IsScriptNeutral(cp)) {
            if (runs.empty())
                pending.append(bytes);
            else
                runs.back().utf8.append(bytes);
            continue;
        }
        const Script script = StrongScriptOf(cp);
        if (runs.empty()) {
            runs.push_back({std::move(pending), script});
        } else if (runs.back().script != script) {
            runs.push_back({std::string(), script});
        }
        runs.back().utf8.append(bytes);
    }
    if (runs.empty() && !pending.empty()) runs.push_back({std::move(pending), Script::Latin});
    return runs;
}

}  // namespace engine
