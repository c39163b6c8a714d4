#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A text the user reads, as the core hands it to a front end: a German template that names a
// translation (German is the program's source language), and the values to put in for %1, %2, ...
// The core formats numbers itself, so that every front end shows the same digits; each front
// end translates the template once, at its edge, and then puts the values in.
namespace doppelstern {

// Marks a template for the translation tools; it is the template itself.
#define DOPPELSTERN_TEXT(context, source) source

struct Text {
    const char* context = "";
    const char* source = "";
    std::vector<std::string> args;

    bool IsEmpty() const { return source[0] == '\0'; }
    friend bool operator==(const Text& a, const Text& b);
};

// A line made of texts one after the other, each translated on its own.
using Texts = std::vector<Text>;

// A template with its values put in, %1 to %9 in any order; any other % stays as it is.
std::string Filled(const std::string& pattern, const std::vector<std::string>& args);
// The German text.
std::string Filled(const Text& text);
std::string Filled(const Texts& texts);

// What the core throws when an operation is refused: the reason as a text for the user.
class TextError : public std::runtime_error {
public:
    explicit TextError(Text text) : std::runtime_error(Filled(text)), text_(std::move(text)) {}
    const Text& GetText() const { return text_; }

private:
    Text text_;
};

} // namespace doppelstern
