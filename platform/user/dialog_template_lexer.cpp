// dialog_template_lexer.cpp — splitting template text into tokens.
#include "user/dialog_template_lexer.h"

#include <cctype>

namespace plat {
namespace {

// Turns template text into a flat token list in one forward pass. Run alternates between skipping
// blanks or comments and reading one token, whose first character picks the reader. The readers
// share a position and a line counter, which Advance keeps in step, so each token carries the line
// it starts on. An error stores a message, sets failed_ and ends the pass; success appends one End
// token, which the parser depends on.
class Lexer {
public:
    Lexer(std::string_view text, std::vector<TemplateToken>* tokens, std::string* error)
        : text_(text), tokens_(tokens), error_(error) {}

    bool Run() {
        while (SkipBlanksAndComments()) {
            if (!NextToken()) return false;
        }
        // The loop ends both at the end of the text and on an unclosed block comment; only failed_
        // tells the two apart.
        if (failed_) return false;
        Emit(TemplateToken::Kind::End);
        return true;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Gives '\0' past the end, so two-character lookahead needs no length check.
    char Peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }

    // Must not be called at the end of the text: it reads text_[pos_] without a check.
    void Advance() {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }

    bool Fail(int line, const std::string& message) {
        *error_ = "line " + std::to_string(line) + ": " + message;
        failed_ = true;
        return false;
    }

    // True while there is more text to read; false at the end or after an error.
    bool SkipBlanksAndComments() {
        while (!AtEnd()) {
            if (std::isspace(static_cast<unsigned char>(Peek()))) {
                Advance();
            } else if (Peek() == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n') Advance();
            } else if (Peek() == '/' && Peek(1) == '*') {
                if (!SkipBlockComment()) return false;
            } else {
                return true;
            }
        }
        return false;
    }

    bool SkipBlockComment() {
        int start = line_;
        Advance();
        Advance();
        while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) Advance();
        if (AtEnd()) return Fail(start, "comment not closed");
        Advance();
        Advance();
        return true;
    }

    void Emit(TemplateToken::Kind kind, std::string text = {}, int64_t number = 0) {
        tokens_->push_back(TemplateToken{kind, std::move(text), number, line_});
    }

    bool NextToken() {
        char c = Peek();
        if (c == '"') return ReadString();
        if (std::isdigit(static_cast<unsigned char>(c))) return ReadNumber();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return ReadName();
        if (c == ',' || c == '|' || c == '-') {
            Emit(c == ',' ? TemplateToken::Kind::Comma
                          : c == '|' ? TemplateToken::Kind::Pipe : TemplateToken::Kind::Minus);
            Advance();
            return true;
        }
        return Fail(line_, std::string("unexpected character '") + c + "'");
    }

    bool ReadString() {
        int start = line_;
        std::string value;
        Advance();
        for (;;) {
            if (AtEnd() || Peek() == '\n') return Fail(start, "string not closed");
            if (Peek() == '"') {
                Advance();
                // A quote followed by another quote is text: from "a""b" the first of the pair is
                // passed over, the second appended, and the value is a"b.
                if (Peek() != '"') break;
            }
            value += Peek();
            Advance();
        }
        tokens_->push_back(TemplateToken{TemplateToken::Kind::String, std::move(value), 0, start});
        return true;
    }

    bool ReadNumber() {
        int base = 10;
        if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
            base = 16;
            Advance();
            Advance();
        }
        int64_t value = 0;
        size_t digits = 0;
        while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(Peek()))) {
            int d = std::isdigit(static_cast<unsigned char>(Peek())) ? Peek() - '0'
                                                                      : std::tolower(Peek()) - 'a' + 10;
            // A digit too big for the base ends the number: 12ab stops before a, which the check
            // after the loop then rejects as malformed.
            if (d >= base) break;
            // Checked before each multiplication, so value cannot overflow int64_t. The last digit
            // is covered after the loop: 4294967296 grows from 429496729 in its final step and is
            // caught there.
            if (value > 0xFFFFFFFFLL) return Fail(line_, "number too large");
            value = value * base + d;
            ++digits;
            Advance();
        }
        if (Peek() == 'L' || Peek() == 'l') Advance();
        if (digits == 0 || std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_')
            return Fail(line_, "malformed number");
        if (value > 0xFFFFFFFFLL) return Fail(line_, "number too large");
        Emit(TemplateToken::Kind::Number, {}, value);
        return true;
    }

    bool ReadName() {
        std::string name;
        while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_')) {
            name += Peek();
            Advance();
        }
        Emit(TemplateToken::Kind::Name, std::move(name));
        return true;
    }

    std::string_view text_;
    std::vector<TemplateToken>* tokens_;
    std::string* error_;
    size_t pos_ = 0;
    int line_ = 1;
    bool failed_ = false;
};

}  // namespace

bool TokenizeTemplate(std::string_view text, std::vector<TemplateToken>* tokens, std::string* error) {
    tokens->clear();
    return Lexer(text, tokens, error).Run();
}

}  // namespace plat
