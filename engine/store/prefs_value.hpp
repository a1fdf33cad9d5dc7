#pragma once
// The value types the store keeps, shared by the store and its database file.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// One stored value: a 32-bit signed int, a 32-bit float or a UTF-8 string.
using PrefsValue = std::variant<int32_t, float, std::string>;
/// Every value by key; std::less<> lets reads look up a string_view without building a string.
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

}  // namespace engine
