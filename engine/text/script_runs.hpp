#pragma once
// How code points belong to scripts when a string is split into runs (SplitScriptRuns in
// text_engine.hpp). Neutral characters (digits, spaces, punctuation, joiners, dandas) take the script of
// the run they stand in.
#include <cstdint>

#include "engine/text/text_engine.hpp"

namespace engine {

/// True for characters that belong to no script of their own.
bool IsScriptNeutral(uint32_t codePoint);
/// The script whose font draws this character; Latin for everything outside the Indic blocks.
Script StrongScriptOf(uint32_t codePoint);
/// ISO 15924 tag of a script: "Latn", "Deva", "Beng".
const char* ScriptTag(Script script);

}  // namespace engine
