/*
 * Builds a quoted JSON string literal from UTF-8 text, escaping quotes, backslashes and bytes
 * below 0x20.
 */
#include "Json.h"

#include <cstdio>

namespace doppelstern {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Unsigned, so UTF-8 bytes from 0x80 up pass unchanged rather than counting as negative.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch; // UTF-8 passes as it is
        }
    }
    return out + "\"";
}

} // namespace doppelstern
