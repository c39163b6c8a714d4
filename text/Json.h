#pragma once

#include <string>
#include <string_view>

// JSON for the browser page's data: the design table, the panel, the test scripts' expectations.
namespace doppelstern {

// A JSON string literal of UTF-8 text: quotes and backslashes escaped, control characters as
// \u00XX, everything else as it is.
std::string JsonString(std::string_view text);

} // namespace doppelstern
