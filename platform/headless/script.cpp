// script.cpp — parsing the headless input script, all of it before the run.
#include "headless/script.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <sstream>

#include "kernel/utf8_latin1.h"

namespace plat {
namespace {

// Turns the script text into a list of checked commands before any of them runs. The text is cut
// into pieces with the escapes resolved, each piece is trimmed, and LineParser picks a handler by
// the first word, which checks the arguments and fills one ScriptCommand. A handler that refuses
// its arguments leaves a reason in the parser, and ParseScript puts the piece number before it.
// One bad piece fails the whole script, so a caller gets all the commands or none.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Trims both ends. In an all-blank string the first loop runs up to last, the second does nothing,
// and the result is empty. Counting '\r' as a blank lets files with CRLF line ends parse like the
// others.
std::string Trimmed(const std::string& s) {
    size_t first = 0, last = s.size();
    while (first < last && IsBlank(s[first])) ++first;
    while (last > first && IsBlank(s[last - 1])) --last;
    return s.substr(first, last - first);
}

// "\;" stands for a ';' that does not end the command, and "\\" for one
// backslash; any other backslash is itself.
std::vector<std::string> Pieces(const std::string& text) {
    // Starts with one piece, so the number of pieces is the number of separators plus one, and
    // empty pieces stay in the list to keep the numbering right.
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only ';' and '\' can be escaped, so a new line ends the command even after a backslash,
        // and a backslash at the very end of the text is kept as it is.
        const bool escape = c == '\\' && i + 1 < text.size() && (text[i + 1] == ';' || text[i + 1] == '\\');
        if (escape) {
            pieces.back().push_back(text[++i]);
        } else if (c == ';' || c == '\n') {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(c);
        }
    }
    return pieces;
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Decimal digits with an optional leading '-', within [min, max].
bool ParseInteger(const std::string& s, long min, long max, long* value) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    // Refuses an empty string and a lone "-". The limit of ten digits leaves out the sign but
    // counts leading zeros, and it is checked before any arithmetic.
    if (i == s.size() || s.size() - i > 10) return false;
    long v = 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
        v = v * 10 + (s[k] - '0');
    }
    if (i == 1) v = -v;
    if (v < min || v > max) return false;
    *value = v;
    return true;
}

// Parses one piece at a time against a fixed screen size. The same parser serves the whole script;
// only the reason of the last failure stays in it.
class LineParser {
public:
    LineParser(int width, int height) : width_(width), height_(height) {}

    // Fills *command from one trimmed, non-empty piece; false with Reason().
    bool Parse(const std::string& piece, ScriptCommand* command) {
        size_t split = 0;
        while (split < piece.size() && !IsBlank(piece[split])) ++split;
        std::string name = piece.substr(0, split);
        // Keeps the blanks inside the text. type, screenshot and await take this string, so a path
        // with spaces stays in one piece; the other commands take the separate words.
        std::string rest = Trimmed(piece.substr(split));
        std::vector<std::string> args = Words(rest);
        if (Is(name, "wait")) return Duration(args, "wait", kMaxScriptWaitMs, ScriptCommand::Kind::Wait, command);
        if (Is(name, "sleep")) return Duration(args, "sleep", kMaxScriptSleepMs, ScriptCommand::Kind::Sleep, command);
        if (Is(name, "move")) return Move(args, command);
        if (Is(name, "click")) return Click(args, command);
        if (Is(name, "key")) return Key(args, command);
        if (Is(name, "type")) return Type(rest, command);
        if (Is(name, "control")) return Control(args, command);
        if (Is(name, "deactivate")) return Deactivate(args, command);
        if (Is(name, "screenshot")) return Screenshot(rest, command);
        if (Is(name, "await")) return Await(rest, command);
        return Fail("unknown command \"" + name + "\"");
    }

    // Meaningful only after Parse has returned false, since a success does not clear an earlier
    // reason.
    const std::string& Reason() const { return reason_; }

private:
    static bool Is(const std::string& name, const char* command) { return strcasecmp(name.c_str(), command) == 0; }

    bool Fail(const std::string& reason) {
        reason_ = reason;
        return false;
    }

    std::string ScreenSize() const { return std::to_string(width_) + "x" + std::to_string(height_); }

    bool Position(const std::string& xs, const std::string& ys, ScriptCommand* command) {
        long x, y;
        // Both numbers are checked before either is stored. On a screen 640 wide, x may be 0 to
        // 639.
        if (!ParseInteger(xs, 0, width_ - 1, &x) || !ParseInteger(ys, 0, height_ - 1, &y)) return false;
        command->x = static_cast<int>(x);
        command->y = static_cast<int>(y);
        return true;
    }

    // "wait MS" on the virtual clock, "sleep MS" in real time.
    bool Duration(const std::vector<std::string>& args, const char* name, uint32_t max, ScriptCommand::Kind kind,
                  ScriptCommand* command) {
        long ms;
        if (args.size() != 1 || !ParseInteger(args[0], 0, max, &ms))
            return Fail(std::string(name) + " needs a number of milliseconds from 0 to " + std::to_string(max));
        command->kind = kind;
        command->ms = static_cast<uint32_t>(ms);
        return true;
    }

    bool Move(const std::vector<std::string>& args, ScriptCommand* command) {
        if (args.size() != 2 || !Position(args[0], args[1], command))
            return Fail("move needs a position X Y on the " + ScreenSize() + " screen");
        command->kind = ScriptCommand::Kind::Move;
        return true;
    }

    bool Click(const std::vector<std::string>& args, ScriptCommand* command) {
        static const char* const kButtons[] = {"left", "right", "middle"};
        bool ok = (args.size() == 2 || args.size() == 3) && Position(args[0], args[1], command);
        // With two words the button is already 0, left. With three it starts at -1 and a name must
        // match; the loop reads args[2] only in that case, so the word exists.
        int button = args.size() == 3 ? -1 : 0;
        for (int b = 0; ok && button < 0 && b < 3; ++b) {
            if (Is(args[2], kButtons[b])) button = b;
        }
        if (!ok || button < 0)
            return Fail("click needs a position X Y on the " + ScreenSize() + " screen and then left, right or middle");
        command->kind = ScriptCommand::Kind::Click;
        command->button = static_cast<uint8_t>(button);
        return true;
    }

    bool Key(const std::vector<std::string>& args, ScriptCommand* command) {
        if (args.size() != 1) return Fail("key needs one key name");
        std::optional<KeyStroke> key = KeyStrokeForName(args[0]);
        if (!key) return Fail("unknown key \"" + args[0] + "\"");
        command->kind = ScriptCommand::Kind::Keys;
        command->keys.push_back(*key);
        return true;
    }

    // The text arrives trimmed, so blanks at its ends are not typed; "key Space" gives those. A
    // failure halfway leaves some keys in the command, which ParseScript then drops.
    bool Type(const std::string& text, ScriptCommand* command) {
        if (text.empty()) return Fail("type needs text");
        std::string latin1, error;
        if (!Utf8ToLatin1(text, &latin1, &error)) return Fail(error);
        command->kind = ScriptCommand::Kind::Keys;
        for (char c : latin1) {
            // The cast matters where char is signed: 0xE9 would otherwise be a negative number.
            std::optional<KeyStroke> key = KeyStrokeForCharacter(static_cast<uint8_t>(c));
            if (!key) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "the control character 0x%02X cannot be typed", static_cast<uint8_t>(c));
                return Fail(buf);
            }
            command->keys.push_back(*key);
        }
        return true;
    }

    bool Control(const std::vector<std::string>& args, ScriptCommand* command) {
        long id;
        if (args.size() != 1 || !ParseInteger(args[0], INT16_MIN, UINT16_MAX, &id))
            return Fail("control needs one control id from -32768 to 65535");
        command->kind = ScriptCommand::Kind::Control;
        // Ids above 32767 wrap to the negative number with the same 16 bits: 65535 becomes -1 and
        // 40000 becomes -25536.
        command->controlId = static_cast<int16_t>(id);
        return true;
    }

    bool Deactivate(const std::vector<std::string>& args, ScriptCommand* command) {
        if (!args.empty()) return Fail("deactivate takes nothing after it");
        command->kind = ScriptCommand::Kind::Deactivate;
        return true;
    }

    bool Screenshot(const std::string& path, ScriptCommand* command) {
        if (path.empty()) return Fail("screenshot needs a file path");
        command->kind = ScriptCommand::Kind::Screenshot;
        command->path = path;
        return true;
    }

    bool Await(const std::string& path, ScriptCommand* command) {
        if (path.empty()) return Fail("await needs a file path");
        command->kind = ScriptCommand::Kind::Await;
        command->path = path;
        return true;
    }

    int width_, height_;
    std::string reason_;
};

}  // namespace

bool ParseScript(const std::string& text, int screenWidth, int screenHeight, std::vector<ScriptCommand>* commands,
                 std::string* error) {
    commands->clear();
    LineParser parser(screenWidth, screenHeight);
    std::vector<std::string> pieces = Pieces(text);
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string piece = Trimmed(pieces[i]);
        if (piece.empty() || piece[0] == '#') continue;
        // A new command for each piece, because the key handlers append to keys and would
        // otherwise add to those of the piece before.
        ScriptCommand command;
        command.line = static_cast<int>(i + 1);
        if (!parser.Parse(piece, &command)) {
            *error = "script line " + std::to_string(command.line) + ": " + parser.Reason();
            commands->clear();
            return false;
        }
        commands->push_back(std::move(command));
    }
    return true;
}

}  // namespace plat
