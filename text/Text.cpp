/*
 * Fills %1 to %9 in text templates with their values and compares texts by context, template and
 * values; the Texts overload joins each text's filled template in order.
 */
#include "Text.h"

#include <cstring>

namespace doppelstern {

bool operator==(const Text& a, const Text& b) {
    return std::strcmp(a.context, b.context) == 0 && std::strcmp(a.source, b.source) == 0 &&
           a.args == b.args;
}

std::string Filled(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char c = pattern[k];
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        if (c == '%' && next >= '1' && next <= '9') {
            const std::size_t index = std::size_t(next - '1');
            // A digit past the values, as %4 with three values, falls through and is copied as
            // written; a filled-in value is never scanned again.
            if (index < args.size()) {
                out += args[index];
                ++k;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string Filled(const Text& text) {
    return Filled(text.source, text.args);
}

std::string Filled(const Texts& texts) {
    std::string out;
    for (const Text& text : texts) {
        out += Filled(text);
    }
    return out;
}

} // namespace doppelstern
