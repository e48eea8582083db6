// dialog_template.cpp — the grammar of dialog templates.
#include "user/dialog_template.h"

#include <strings.h>

#include "user/dialog_template_lexer.h"
#include "user/dialog_template_names.h"
#include "win16/user.h"

namespace plat {
namespace {

using Kind = TemplateToken::Kind;

// Both control forms start from these two bits; a template can still clear them, for instance with
// NOT WS_VISIBLE.
constexpr DWORD kControlBase = WS_CHILD | WS_VISIBLE;
// A dialog without a STYLE line, as resource compilers make it.
constexpr DWORD kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;

// The control statements: their class, whether a text comes first, and the
// styles they imply.
struct ControlStatement {
    const char* keyword;
    const char* className;
    bool hasText;
    // Joined with kControlBase before the line's own style expression is applied, so that
    // expression can clear them.
    DWORD defaults;
};

constexpr ControlStatement kStatements[] = {
    {"LTEXT", "STATIC", true, SS_LEFT | WS_GROUP},
    {"EDITTEXT", "EDIT", false, ES_LEFT | WS_BORDER | WS_TABSTOP},
    {"PUSHBUTTON", "BUTTON", true, BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", "BUTTON", true, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"GROUPBOX", "BUTTON", true, BS_GROUPBOX},
    {"LISTBOX", "LISTBOX", false, LBS_NOTIFY | WS_BORDER},
};

// Recursive descent over the token vector with one token of lookahead: Peek decides, Take
// consumes. The parts return false at the first error, and the && chains pass that up without
// trying anything further, so the message stored first is the one the caller gets. Line breaks are
// not tokens, so a statement may run over several lines; commas and keywords alone mark where it
// ends.
class Parser {
public:
    Parser(const std::vector<TemplateToken>& tokens, DialogTemplate* out, std::string* error)
        : tokens_(tokens), out_(out), error_(error) {}

    bool Parse() {
        *out_ = DialogTemplate{};
        // Stands only if no STYLE line follows, since Options clears it before reading one.
        out_->style = kDefaultDialogStyle;
        return Header() && Options() && Controls() && Expect(Kind::End, "text after END");
    }

private:
    const TemplateToken& Peek() const { return tokens_[pos_]; }
    // The closing End token is never stepped past, so Peek stays valid after any number of calls.
    // This relies on the vector holding at least that token, which TokenizeTemplate adds whenever
    // it succeeds.
    const TemplateToken& Take() {
        const TemplateToken& token = tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_];
        lastLine_ = token.line;
        return token;
    }

    bool FailAt(int line, const std::string& message) {
        *error_ = "line " + std::to_string(line) + ": " + message;
        return false;
    }
    // At the token about to be read, or at the value just read.
    bool Fail(const std::string& message) { return FailAt(Peek().line, message); }
    // For values that were read but turn out unacceptable: Peek is already at the following token,
    // which may be on a later line.
    bool FailLast(const std::string& message) { return FailAt(lastLine_, message); }

    // Statement words match in either case, unlike constant names, and a quoted "BEGIN" is no
    // keyword.
    bool IsKeyword(const char* keyword) const {
        return Peek().kind == Kind::Name && strcasecmp(Peek().text.c_str(), keyword) == 0;
    }

    bool Expect(Kind kind, const char* what) {
        if (Peek().kind != kind) return Fail(std::string("expected ") + what);
        Take();
        return true;
    }

    bool Comma() { return Expect(Kind::Comma, "','"); }

    bool String(std::string* value) {
        if (Peek().kind != Kind::String) return Fail("expected a quoted text");
        *value = Take().text;
        return true;
    }

    // A number or a known name, with an optional minus sign.
    bool Value(LONG* value) {
        bool negative = Peek().kind == Kind::Minus;
        if (negative) Take();
        if (Peek().kind == Kind::Number) {
            *value = static_cast<LONG>(static_cast<DWORD>(Take().number));
        } else if (Peek().kind == Kind::Name) {
            if (!LookUpTemplateName(Peek().text, value)) return Fail("unknown name '" + Peek().text + "'");
            Take();
        } else {
            return Fail("expected a number");
        }
        if (negative) *value = -*value;
        return true;
    }

    bool Short(int16_t* value, const char* what) {
        LONG v = 0;
        if (!Value(&v)) return false;
        // The check is made on the wide value, before narrowing: 40000 is refused instead of
        // turning into -25536.
        if (v < INT16_MIN || v > INT16_MAX) return FailLast(std::string(what) + " out of range");
        *value = static_cast<int16_t>(v);
        return true;
    }

    bool Rect(int16_t* x, int16_t* y, int16_t* cx, int16_t* cy) {
        if (!(Short(x, "x") && Comma() && Short(y, "y") && Comma() && Short(cx, "width") && Comma() &&
              Short(cy, "height")))
            return false;
        // Zero is allowed. The line reported is the height's, even when the width is the negative
        // one.
        if (*cx < 0 || *cy < 0) return FailLast("negative size");
        return true;
    }

    // name | name | NOT name ..., applied to the styles already there.
    bool Style(DWORD* style) {
        // Terms act from left to right, so WS_BORDER | NOT WS_BORDER ends without the bit and NOT
        // WS_BORDER | WS_BORDER ends with it. NOT covers just the term after it.
        for (;;) {
            bool remove = IsKeyword("NOT");
            if (remove) Take();
            LONG term = 0;
            if (!Value(&term)) return false;
            if (remove) {
                *style &= ~static_cast<DWORD>(term);
            } else {
                *style |= static_cast<DWORD>(term);
            }
            if (Peek().kind != Kind::Pipe) return true;
            Take();
        }
    }

    bool Header() {
        if (Peek().kind != Kind::Name) return Fail("expected the dialog's name");
        out_->name = Take().text;
        if (!IsKeyword("DIALOG")) return Fail("expected DIALOG after the name");
        Take();
        return Rect(&out_->x, &out_->y, &out_->cx, &out_->cy);
    }

    bool Options() {
        for (;;) {
            if (IsKeyword("STYLE")) {
                Take();
                // An explicit STYLE replaces the default or an earlier STYLE line instead of
                // adding to it.
                out_->style = 0;
                if (!Style(&out_->style)) return false;
            } else if (IsKeyword("CAPTION")) {
                Take();
                if (!String(&out_->caption)) return false;
                // Kept apart from out_->style, because a STYLE line further down would wipe it.
                implied_ |= WS_CAPTION;
            } else if (IsKeyword("FONT")) {
                Take();
                if (!(Short(&out_->pointSize, "point size") && Comma() && String(&out_->faceName))) return false;
                if (out_->pointSize <= 0) return FailLast("point size must be positive");
                out_->hasFont = true;
                implied_ |= DS_SETFONT;
            } else if (IsKeyword("BEGIN")) {
                Take();
                out_->style |= implied_;  // whatever order STYLE came in
                return true;
            } else {
                return Fail(Peek().kind == Kind::Name ? "unknown statement '" + Peek().text + "'"
                                                      : std::string("expected BEGIN"));
            }
        }
    }

    bool Controls() {
        while (!IsKeyword("END")) {
            // Input that stops early gets its own message here; StatementControl would only say
            // that a control statement was expected.
            if (Peek().kind == Kind::End) return Fail("END missing");
            ControlTemplate control;
            if (!(IsKeyword("CONTROL") ? GenericControl(&control) : StatementControl(&control))) return false;
            out_->controls.push_back(std::move(control));
        }
        Take();
        return true;
    }

    bool StatementControl(ControlTemplate* control) {
        const ControlStatement* statement = nullptr;
        for (const ControlStatement& s : kStatements) {
            if (IsKeyword(s.keyword)) statement = &s;
        }
        if (!statement) {
            return Fail(Peek().kind == Kind::Name ? "unknown control statement '" + Peek().text + "'"
                                                  : std::string("expected a control statement"));
        }
        Take();
        control->className = statement->className;
        control->style = kControlBase | statement->defaults;
        if (statement->hasText && !(String(&control->text) && Comma())) return false;
        if (!(Short(&control->id, "id") && Comma() && Rect(&control->x, &control->y, &control->cx, &control->cy)))
            return false;
        // Without a comma here the statement is over and the next token belongs to the following
        // one. With it, the style expression works on top of the defaults: an EDITTEXT line ending
        // in NOT WS_TABSTOP keeps its WS_BORDER.
        if (Peek().kind != Kind::Comma) return true;
        Take();
        return Style(&control->style);
    }

    // CONTROL "text", id, class, style, x, y, cx, cy
    bool GenericControl(ControlTemplate* control) {
        Take();
        control->style = kControlBase;
        if (!(String(&control->text) && Comma() && Short(&control->id, "id") && Comma())) return false;
        // Quoted and bare class names are both taken as written; whether such a class exists is
        // not checked here.
        if (Peek().kind != Kind::String && Peek().kind != Kind::Name) return Fail("expected a window class");
        control->className = Take().text;
        return Comma() && Style(&control->style) && Comma() &&
               Rect(&control->x, &control->y, &control->cx, &control->cy);
    }

    const std::vector<TemplateToken>& tokens_;
    DialogTemplate* out_;
    std::string* error_;
    size_t pos_ = 0;
    int lastLine_ = 1;
    DWORD implied_ = 0;  // styles that CAPTION and FONT imply
};

}  // namespace

// Two passes: the whole text is split first, so a stray character near the end is reported ahead
// of a grammar mistake near the top. Texts are copied out of the tokens, so *out holds nothing
// that refers to text or to the local vector.
bool ParseDialogTemplate(std::string_view text, DialogTemplate* out, std::string* error) {
    std::vector<TemplateToken> tokens;
    if (!TokenizeTemplate(text, &tokens, error)) return false;
    return Parser(tokens, out, error).Parse();
}

}  // namespace plat
