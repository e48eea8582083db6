// dialog_template_lexer.h — the tokens of a dialog template: names, numbers,
// strings ("" stands for a quote inside), commas and the operators of style
// expressions. Comments (// and /* */) are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct TemplateToken {
    enum class Kind : uint8_t { Name, Number, String, Comma, Pipe, Minus, End };
    Kind kind = Kind::End;
    std::string text;    // names and strings
    int64_t number = 0;  // numbers
    int line = 1;
};

// Splits the text into tokens ending with one Kind::End. False with a message
// naming the line for text that is no token (an unclosed string, a stray
// character, an unclosed comment).
[[nodiscard]] bool TokenizeTemplate(std::string_view text, std::vector<TemplateToken>* tokens, std::string* error);

}  // namespace plat
