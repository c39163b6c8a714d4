/*
 * Low-level helpers every lesson table is read with. Split, Trimmed and Unquoted return views into
 * the caller's text, so that text must outlive their results. TableLines is where readers start:
 * it checks the size limits before splitting the text into lines. SeparatorOf and Normalised look
 * only at the header.
 */
#include "CsvFields.h"

#include "Csv.h"

namespace doppelstern::csv {

// "a,,b" gives "a", "", "b", and an empty line gives one empty piece, so the result is never
// empty.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        // When no separator is found, substr is given npos and takes the rest of the line.
        fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Normalised(std::string_view name) {
    std::string plain;
    for (const char c : name) {
        // Spaces inside the name are dropped too, so "Time Days" becomes "timedays"; only ASCII
        // capitals are lowered.
        if (c == ' ' || c == '\t' || c == '"' || c == '\'' || c == '\r') {
            continue;
        }
        plain += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return plain;
}

std::string_view Unquoted(std::string_view field) {
    field = Trimmed(field);
    // Quotes are stripped only when both ends carry the same quote character, so a lone quote
    // character is returned as it is.
    if (field.size() >= 2 && (field.front() == '"' || field.front() == '\'') &&
        field.back() == field.front()) {
        field = Trimmed(field.substr(1, field.size() - 2));
    }
    return field;
}

char SeparatorOf(std::string_view headerLine) {
    // A semicolon wins even when commas are present, since a decimal-comma file has commas inside
    // its numbers.
    if (headerLine.find(';') != std::string_view::npos) {
        return ';';
    }
    const bool tabs = headerLine.find('\t') != std::string_view::npos;
    return tabs && headerLine.find(',') == std::string_view::npos ? '\t' : ',';
}

std::vector<std::string_view> TableLines(std::string_view text, std::size_t headerLines) {
    CheckTableSize(text.size());
    std::vector<std::string_view> lines = Split(text, '\n');
    const std::size_t most = headerLines + MaxTableRows;
    // A text ending in '\n' splits into one extra empty piece. With one header line, the limit is
    // 100'001 lines, and 100'002 pieces pass only when the last one is blank.
    if (lines.size() > most + 1 || (lines.size() == most + 1 && !Trimmed(lines.back()).empty())) {
        RefuseTableSize();
    }
    return lines;
}

} // namespace doppelstern::csv
