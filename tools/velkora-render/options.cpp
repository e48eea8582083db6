// options.cpp — reading and checking the command line.
#include "options.h"

#include <cctype>
#include <cstdlib>

#include "start/start_settings.h"

namespace render {

const int kMinSide = plat::kMinScreenSide;
const int kMaxSide = plat::kMaxScreenSide;
const int kMaxJobs = 1024;

namespace {

// The refusal for --tile in ParseValued spells out "1 to 7", so its text has to change with this
// number.
constexpr int kTiles = 7;

// The kinds of run, and which options each takes.
enum Run : uint8_t {
    // Each kind is one bit, so a rule can hold several kinds in one byte and a single & tells
    // whether it covers the current run.
    kClassicPicture = 1,
    kSymmetricPicture = 2,
    kClassicDecode = 4,
    kSymmetricDecode = 8,
};
constexpr uint8_t kPictures = kClassicPicture | kSymmetricPicture;
constexpr uint8_t kDecodes = kClassicDecode | kSymmetricDecode;
constexpr uint8_t kSymmetric = kSymmetricPicture | kSymmetricDecode;
constexpr uint8_t kEveryRun = kPictures | kDecodes;

// valued means the option takes a value, as --name=value or as the next argument; without it, an
// "=" makes the argument an unknown option.
struct OptionRule {
    const char* name;
    bool valued;
    uint8_t runs;  // the runs it has a use in
};

// A name is known only if it has a row here. A new row also needs a branch in SetFlag, which
// ignores names it does not know, or in ParseValued, which reads any name it has not matched as
// --seed.
constexpr OptionRule kOptions[] = {
    {"--method", true, kEveryRun},
    {"--jobs", true, kEveryRun},
    {"--help", false, kEveryRun},
    {"--version", false, kEveryRun},
    {"--reverse", false, kPictures},
    {"--cross-eyed", false, kPictures},
    {"--seed", true, kPictures},
    {"--background", true, kClassicPicture},
    {"--tile", true, kClassicPicture},
    {"--magnify", false, kClassicPicture},
    {"--aspect", false, kClassicPicture},
    {"--size", true, kClassicPicture},
    {"--colors", true, kClassicPicture},
    {"--eye-mm", true, kSymmetric},
    {"--dpi", true, kSymmetric},
    {"--depth-of-field", true, kSymmetric},
    {"--no-hidden-surface", false, kSymmetricPicture},
    {"--oversample", true, kSymmetricPicture},
    {"--dots", true, kSymmetricPicture},
    {"--texture", true, kSymmetricPicture},
    {"--guide-dots", false, kSymmetricPicture},
    {"--frames", false, kSymmetricPicture},
    {"--decode", true, kDecodes},
    {"-o", true, kDecodes},
};

// The result points into the constant table, so ParseOptions can keep it until CheckWhole; null
// means an unknown name.
const OptionRule* RuleOf(const std::string& name) {
    for (const OptionRule& rule : kOptions)
        if (name == rule.name) return &rule;
    return nullptr;
}

// Decimal digits only, within [min, max].
bool ParseNumber(const std::string& text, long min, long max, long* value) {
    // Nine digits at most reach 999999999, which fits even a 32-bit long, so the sum below cannot
    // overflow. Leading zeros count towards the nine.
    if (text.empty() || text.size() > 9) return false;
    long v = 0;
    for (char c : text) {
        // isdigit is undefined for negative values, which a plain char above 127 may be; hence the
        // cast.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        // "640" goes 6, 64, 640.
        v = v * 10 + (c - '0');
    }
    // The range is tested before the store, so a refused number leaves *value as it was.
    if (v < min || v > max) return false;
    *value = v;
    return true;
}

// Digits with at most one decimal point ("63.5", "96", ".5"); no sign, no exponent.
bool ParseDecimal(const std::string& text, double* value) {
    // The tests in turn refuse an empty or overlong text, a foreign character such as the "-" of
    // "-2", a lone ".", and a second point as in "1.2.3", where the first and last points differ.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789.") != std::string::npos ||
        text.find_first_of("0123456789") == std::string::npos || text.find('.') != text.rfind('.'))
        return false;
    *value = std::strtod(text.c_str(), nullptr);
    return true;
}

// Returns false every time, so that a caller can set the reason and leave in one return statement.
bool Refuse(std::string* error, const std::string& reason) {
    *error = reason;
    return false;
}

bool ParseSize(const std::string& text, RenderOptions* o, std::string* error) {
    size_t x = text.find_first_of("xX");
    long w = 0, h = 0;
    // "640x480" splits into 640 and 480. Only the first x splits, so "640x480x2" leaves "480x2",
    // which fails as a number, as does the empty height of "640x". Both sides must pass before
    // either is stored.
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
    // Default stays distinct from Pattern so that CheckWhole can tell a background left open,
    // which --tile may turn into Pattern, from an explicit random, which it refuses.
    if (text == "default") o->background = Background::Default;
    else if (text == "random") o->background = Background::Random;
    else if (text == "pattern") o->background = Background::Pattern;
    else return Refuse(error, "--background must be random, pattern or default, not \"" + text + "\"");
    return true;
}

bool ParseMethod(const std::string& text, RenderOptions* o, std::string* error) {
    if (text == "classic") o->method = Method::Classic;
    else if (text == "symmetric") o->method = Method::Symmetric;
    else return Refuse(error, "--method must be classic or symmetric, not \"" + text + "\"");
    return true;
}

// The symmetric method's numbers; their ranges are the module's to check.
bool ParseSymmetricValue(const std::string& name, const std::string& value, RenderOptions* o, std::string* error) {
    // A reference into the options, so the stores below land in o->symmetric directly.
    sirds::Params& p = o->symmetric;
    if (name == "--dots") {
        std::optional<sirds::DotStyle> style = sirds::DotStyleNamed(value);
        if (!style) return Refuse(error, "--dots must be colour, grey or bw, not \"" + value + "\"");
        p.dots = *style;
        return true;
    }
    if (name == "--oversample") {
        long v = 0;
        // The upper bound is just the largest number ParseNumber can read; it fits an int, so the
        // cast below loses nothing.
        if (!ParseNumber(value, 0, 999999999, &v)) return Refuse(error, "--oversample must be a whole number, not \"" + value + "\"");
        p.oversample = static_cast<int>(v);
        return true;
    }
    // Only the three decimal options get this far, so whatever is neither --eye-mm nor --dpi is
    // --depth-of-field. A new decimal option needs its own case here.
    double* number = name == "--eye-mm" ? &p.eyeMm : name == "--dpi" ? &p.dpi : &p.depthOfField;
    if (!ParseDecimal(value, number)) return Refuse(error, name + " must be a number such as 2.5, not \"" + value + "\"");
    return true;
}

bool ParseFileName(const std::string& name, const std::string& value, RenderOptions* o, std::string* error) {
    // Catches "--texture=" and an empty next argument alike; "-" is not empty and passes.
    if (value.empty()) return Refuse(error, name + " needs a file name");
    if (name == "--texture") o->texturePath = value;
    // The flag goes with the path, since RunOf and CheckWhole look at decode and not at the path.
    if (name == "--decode") {
        o->stereogramPath = value;
        o->decode = true;
    }
    if (name == "-o") o->outPath = value;
    return true;
}

// Expects a name whose rule is valued. Each branch returns, and the end of the function belongs to
// --seed. An option given twice keeps its last value.
bool ParseValued(const std::string& name, const std::string& value, RenderOptions* o, std::string* error) {
    long v = 0;
    if (name == "--method") return ParseMethod(value, o, error);
    if (name == "--background") return ParseBackground(value, o, error);
    if (name == "--size") return ParseSize(value, o, error);
    if (name == "--eye-mm" || name == "--dpi" || name == "--depth-of-field" || name == "--oversample" ||
        name == "--dots")
        return ParseSymmetricValue(name, value, o, error);
    if (name == "--texture" || name == "--decode" || name == "-o") return ParseFileName(name, value, o, error);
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
        // Compared as text, so "016" is refused although it is the number 16.
        if (value != "256" && value != "16") return Refuse(error, "--colors must be 256 or 16, not \"" + value + "\"");
        o->colours = value == "16" ? 16 : 256;
        return true;
    }
    // The range makes the cast to 16 bits exact. Seed 0 is a real choice, distinct from no seed,
    // because the field is optional.
    if (!ParseNumber(value, 0, UINT16_MAX, &v)) return Refuse(error, "--seed must be 0 to 65535, not \"" + value + "\"");
    o->seed = static_cast<uint16_t>(v);
    return true;
}

void SetFlag(const std::string& name, RenderOptions* o) {
    if (name == "--reverse") o->reverse = true;
    else if (name == "--cross-eyed") o->crossEyed = true;
    else if (name == "--magnify") o->magnify = true;
    else if (name == "--aspect") o->aspect = true;
    else if (name == "--no-hidden-surface") o->symmetric.hiddenSurface = false;
    else if (name == "--guide-dots") o->symmetric.guideDots = true;
    else if (name == "--frames") o->frames = true;
    else if (name == "--help") o->help = true;
    else if (name == "--version") o->version = true;
}

// Meaningful only once the whole line is read, as --method and --decode may come after the options
// they affect.
Run RunOf(const RenderOptions& o) {
    if (o.decode) return o.method == Method::Symmetric ? kSymmetricDecode : kClassicDecode;
    return o.method == Method::Symmetric ? kSymmetricPicture : kClassicPicture;
}

// Why an option given has no use in this run: it belongs to the other
// method, or to decoding, or decoding does not take it.
std::string Misplaced(const OptionRule& rule, Run run) {
    // Called only when the rule lacks this run's bit, and the order of the tests relies on that.
    // In a classic decode, --dpi has the symmetric decode bit and is sent to --method symmetric,
    // while --seed has no decode bit at all. In a picture run, -o has no picture bit and goes with
    // --decode; of the rest, --dots points to symmetric and --tile to classic.
    const std::string name = rule.name;
    if ((run & kDecodes) && (rule.runs & kSymmetricDecode)) return name + " is an option of --method symmetric";
    if (run & kDecodes) return name + " has no use with --decode";
    if (!(rule.runs & kPictures)) return name + " goes with --decode STEREOGRAM";
    if (rule.runs & kSymmetricPicture) return name + " is an option of --method symmetric";
    return name + " is an option of --method classic";
}

bool CheckWhole(RenderOptions* o, const std::vector<const OptionRule*>& given, const std::vector<std::string>& files,
                std::string* error) {
    // Help and version need no files and excuse misplaced options, but an unknown option or a bad
    // value was already refused during the scan.
    if (o->help || o->version) return true;
    const Run run = RunOf(*o);
    // The rules are in command-line order, so the first misplaced option is the one reported.
    for (const OptionRule* rule : given)
        if (!(rule->runs & run)) return Refuse(error, Misplaced(*rule, run));
    if (o->decode) {
        if (!files.empty()) return Refuse(error, "--decode takes no other files: give -o DEPTH for the depth map");
        if (o->outPath.empty()) return Refuse(error, "--decode needs -o DEPTH, the file for the depth map");
        return true;
    }
    // Random must be refused before the next line sets Pattern, which would otherwise hide the
    // conflict. Tile 0 means none was given, so neither line acts then.
    if (o->tile && o->background == Background::Random) return Refuse(error, "--tile needs the pattern background");
    if (o->tile) o->background = Background::Pattern;
    if (files.size() != 2) {
        return Refuse(error, o->frames ? "give the depth pictures' and the output files' names (--frames DEPTHS OUTS)"
                                       : "give a depth picture and an output file (DEPTH OUT)");
    }
    o->depthPath = files[0];
    o->outPath = files[1];
    return true;
}

}  // namespace

// Values are stored in *o as they are read, so after a false return it may be partly filled.
// Checks that depend on several options wait for CheckWhole at the end.
bool ParseOptions(const std::vector<std::string>& args, RenderOptions* o, std::string* error) {
    std::vector<std::string> files;
    std::vector<const OptionRule*> given;
    bool optionsEnd = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is a file name, and rfind with position 0 only asks whether the argument
        // starts with "-". After "--" everything is a file name, so a picture called "-a.png" can
        // be given.
        if (optionsEnd || arg == "-" || arg.rfind("-", 0) != 0) {
            files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        // Without "=", eq is npos and substr takes the whole argument as the name. Only the first
        // "=" splits, so a value may contain others.
        size_t eq = arg.find('=');
        std::string name = arg.substr(0, eq);
        const OptionRule* rule = RuleOf(name);
        if (!rule || (!rule->valued && eq != std::string::npos)) return Refuse(error, "unknown option " + arg);
        given.push_back(rule);
        if (!rule->valued) {
            SetFlag(name, o);
            continue;
        }
        if (eq == std::string::npos && i + 1 == args.size()) return Refuse(error, name + " needs a value");
        // The next argument is taken whatever it looks like, so "-o -" gives "-" as the output;
        // ++i keeps the loop from reading it again as an option or a file.
        std::string value = eq == std::string::npos ? args[++i] : arg.substr(eq + 1);
        if (!ParseValued(name, value, o, error)) return false;
    }
    return CheckWhole(o, given, files, error);
}

}  // namespace render
