/*
 * Turns a parameter value into text by testing the variant for each type in turn; a double is
 * printed with the stream's default six significant digits.
 */
#include "game/services/analytics_sink.hpp"

#include <sstream>

namespace game {

AnalyticsSink::~AnalyticsSink() = default;

std::string AnalyticsValueText(const AnalyticsValue& value) {
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    std::ostringstream out;
    out << std::get<double>(value);
    return out.str();
}

}  // namespace game
