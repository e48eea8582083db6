// options.cpp — reading and checking the command line.
#include "options.h"

#include <cctype>

#include "start/start_settings.h"

namespace render {

const int kMinSide = plat::kMinScreenSide;
const int kMaxSide = plat::kMaxScreenSide;
const int kMaxJobs = 1024;

namespace {

constexpr int kTiles = 7;

// Decimal digits only, within [min, max].
bool ParseNumber(const std::string& text, long min, long max, long* value) {
    if (text.empty() || text.size() > 9) return false;
    long v = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + (c - '0');
    }
    if (v < min || v > max) return false;
    *value = v;
    return true;
}

bool Refuse(std::string* error, const std::string& reason) {
    *error = reason;
    return false;
}

bool ParseSize(const std::string& text, RenderOptions* o, std::string* error) {
    size_t x = text.find_first_of("xX");
    long w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), kMinSide, kMaxSide, &w) ||
        !ParseNumber(text.substr(x + 1), kMinSide, kMaxSide, &h)) {
        return Refuse(error, "--size must be WIDTHxHEIGHT with sides from " + std::to_string(kMinSide) + " to " +
                                 std::to_string(kMaxSide) + ", not \"" + text + "\"");
    }
    o->width = static_cast<int>(w);
    o->height = static_cast<int>(h);
    return true;
}

bool ParseBackground(const std::string& text, RenderOptions* o, std::string* error) {
    if (text == "default") o->background = Background::Default;
    else if (text == "random") o->background = Background::Random;
    else if (text == "pattern") o->background = Background::Pattern;
    else return Refuse(error, "--background must be random, pattern or default, not \"" + text + "\"");
    return true;
}

bool ParseValued(const std::string& name, const std::string& value, RenderOptions* o, std::string* error) {
    long v = 0;
    if (name == "--background") return ParseBackground(value, o, error);
    if (name == "--size") return ParseSize(value, o, error);
    if (name == "--tile") {
        if (!ParseNumber(value, 1, kTiles, &v)) return Refuse(error, "--tile must be 1 to 7, not \"" + value + "\"");
        o->tile = static_cast<int>(v);
        return true;
    }
    if (name == "--jobs") {
        if (!ParseNumber(value, 1, kMaxJobs, &v))
            return Refuse(error, "--jobs must be 1 to " + std::to_string(kMaxJobs) + ", not \"" + value + "\"");
        o->jobs = static_cast<int>(v);
        return true;
    }
    if (name == "--colors") {
        if (value != "256" && value != "16") return Refuse(error, "--colors must be 256 or 16, not \"" + value + "\"");
        o->colours = value == "16" ? 16 : 256;
        return true;
    }
    if (!ParseNumber(value, 0, UINT16_MAX, &v)) return Refuse(error, "--seed must be 0 to 65535, not \"" + value + "\"");
    o->seed = static_cast<uint16_t>(v);
    return true;
}

bool IsValued(const std::string& name) {
    return name == "--background" || name == "--size" || name == "--tile" || name == "--colors" || name == "--seed" ||
           name == "--jobs";
}

bool SetFlag(const std::string& name, RenderOptions* o) {
    if (name == "--reverse") o->reverse = true;
    else if (name == "--magnify") o->magnify = true;
    else if (name == "--aspect") o->aspect = true;
    else if (name == "--help") o->help = true;
    else if (name == "--version") o->version = true;
    else return false;
    return true;
}

bool CheckWhole(RenderOptions* o, const std::vector<std::string>& files, std::string* error) {
    if (o->help || o->version) return true;
    if (o->tile && o->background == Background::Random) return Refuse(error, "--tile needs the pattern background");
    if (o->tile) o->background = Background::Pattern;
    if (files.size() != 2) return Refuse(error, "give a depth picture and an output file (DEPTH OUT)");
    o->depthPath = files[0];
    o->outPath = files[1];
    return true;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, RenderOptions* o, std::string* error) {
    std::vector<std::string> files;
    bool optionsEnd = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg == "-" || arg.rfind("-", 0) != 0) {
            files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        size_t eq = arg.find('=');
        std::string name = arg.substr(0, eq);
        if (eq == std::string::npos && SetFlag(name, o)) continue;
        if (!IsValued(name)) return Refuse(error, "unknown option " + arg);
        if (eq == std::string::npos && i + 1 == args.size()) return Refuse(error, name + " needs a value");
        std::string value = eq == std::string::npos ? args[++i] : arg.substr(eq + 1);
        if (!ParseValued(name, value, o, error)) return false;
    }
    return CheckWhole(o, files, error);
}

}  // namespace render
