#include "engine/text/line_breaker.hpp"

namespace engine {
namespace {

void WrapParagraph(std::string_view para, float maxWidth, const LineWidthFn& measureWidth,
                   std::vector<std::string>& lines) {
    if (maxWidth <= 0 || para.empty() || measureWidth(para) <= maxWidth) {
        lines.emplace_back(para);
        return;
    }
    size_t lineStart = 0;
    while (lineStart < para.size()) {
        // The longest run of whole words from lineStart that fits; at least one word.
        size_t fitEnd = std::string_view::npos;  // end of the last fitting word
        size_t scan = lineStart;
        while (scan < para.size()) {
            size_t wordEnd = para.find(' ', scan);
            if (wordEnd == std::string_view::npos) wordEnd = para.size();
            if (wordEnd == scan) {  // a space: the word is further on
                ++scan;
                continue;
            }
            const bool fits = measureWidth(para.substr(lineStart, wordEnd - lineStart)) <= maxWidth;
            if (!fits && fitEnd != std::string_view::npos) break;
            fitEnd = wordEnd;
            scan = wordEnd;
            if (!fits) break;  // a single word wider than the limit
        }
        if (fitEnd == std::string_view::npos) {  // a paragraph of nothing but spaces
            lines.emplace_back();
            break;
        }
        lines.emplace_back(para.substr(lineStart, fitEnd - lineStart));
        lineStart = fitEnd;
        while (lineStart < para.size() && para[lineStart] == ' ') ++lineStart;
    }
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view utf8, float maxWidth, const LineWidthFn& measureWidth) {
    std::vector<std::string> lines;
    if (utf8.empty()) return lines;
    size_t start = 0;
    while (true) {
        const size_t nl = utf8.find('\n', start);
        const std::string_view para = utf8.substr(start, nl == std::string_view::npos ? nl : nl - start);
        WrapParagraph(para, maxWidth, measureWidth, lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine
