/*
 * Turns the command line into LaunchOptions through a table that gives each flag name a value rule
 * and a setter. ParseLaunchOptions adds the app's flags to a copy of that table, splits each
 * argument into name and value, checks the rule and calls the setter; a non-empty string from a
 * setter is the error message and ends parsing. The usage text is written by hand apart from the
 * table, so a new standard flag has to be added to both. EngineOptionsFrom then passes on the
 * settings the engine takes.
 */
#include "engine/app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <type_traits>

#include "engine/core/NumberText.h"

namespace Stage {
namespace {

// Succeeds only when the whole text is one number that fits T. After false, `out` may still have
// been overwritten, so callers must not use it.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        return Stage::NumberText::ReadAll(text, out);
    } else {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        // Both tests are needed: for "12x" from_chars reports success with 12 and stops at the x,
        // so only the comparison with `end` refuses it.
        return ec == std::errc() && ptr == end;
    }
}

// Splits at the first 'x', so "800x600x2" leaves "600x2" as the height, which fails to parse. The
// sizes are written as they are read: "800x" has already set `w` when it returns false.
bool ParseScreen(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 &&
           w <= 8192 && h <= 8192;
}

/// FILE or FILE@FRAME; an '@' followed by anything but digits belongs to the file name.
std::string ParseScreenshot(const std::string& text, LaunchOptions& o) {
    std::string path = text;
    std::optional<std::int64_t> frame;
    if (const auto at = text.rfind('@'); at != std::string::npos) {
        const std::string tail = text.substr(at + 1);
        const bool digits = !tail.empty() && tail.find_first_not_of("0123456789") == std::string::npos;
        if (tail.empty() || digits) {
            std::int64_t n = 0;
            // Digits alone are not enough: a number too large for 64 bits fails in ParseNumber,
            // and "0" fails the last test because frames count from 1.
            if (!digits || !ParseNumber(tail, n) || n < 1)
                return "--screenshot needs a frame number above 0 after '@', not '" + text + "'";
            frame = n;
            path = text.substr(0, at);
        }
    }
    // Reached with an empty path for "" and for "@30", where nothing precedes the '@'.
    if (path.empty()) return "--screenshot needs a file name such as shot.png or shot.png@30";
    o.screenshotPath = path;
    // Assigned even when unset, so a later --screenshot without a frame clears the frame of an
    // earlier one.
    o.screenshotFrame = frame;
    return "";
}

using Setter = std::function<std::string(LaunchOptions&, const std::string&)>;

// The value rule is checked before `set` runs. `set` returns "" for success and otherwise the
// message to show.
struct Flag {
    FlagValue value;
    Setter set;
};

// Built once on the first call and shared afterwards; callers that want more flags work on a copy.
const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags = {
        {"--headless",
         {FlagValue::None,
          [](LaunchOptions& o, const std::string&) {
              o.headless = true;
              return std::string();
          }}},
        {"--help",
         {FlagValue::None,
          [](LaunchOptions& o, const std::string&) {
              o.help = true;
              return std::string();
          }}},
        {"--frames",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              std::int64_t n = 0;
              if (!ParseNumber(v, n) || n < 1)
                  return "--frames needs a whole number of frames above 0, not '" + v + "'";
              o.frames = n;
              return std::string();
          }}},
        {"--fixed-dt",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              double s = 0;
              // The isfinite test also stops a NaN, which would pass both range checks because
              // every ordered comparison with it is false.
              if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0 || s > 1)
                  return "--fixed-dt needs seconds per frame above 0 and at most 1, not '" + v + "'";
              o.fixedDelta = s;
              return std::string();
          }}},
        {"--seed",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              std::uint64_t n = 0;
              // The unsigned type makes from_chars refuse "-1"; 0 is a valid seed.
              if (!ParseNumber(v, n)) return "--seed needs a whole number, not '" + v + "'";
              o.seed = n;
              return std::string();
          }}},
        {"--lang",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              // "--lang=" gets this far, since an empty text after '=' still counts as a given
              // value. The literal is wrapped in std::string because all returns of a lambda
              // without a declared return type must have the same type.
              if (v.empty()) return std::string("--lang needs a language tag such as zh-Hans, ja or en");
              o.languageTag = v;
              return std::string();
          }}},
        {"--data-dir",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--data-dir needs a folder");
              o.dataDir = v;
              return std::string();
          }}},
        {"--assets",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--assets needs a folder");
              o.assetsDir = v;
              return std::string();
          }}},
        {"--script",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--script needs a script file");
              o.scriptPath = v;
              return std::string();
          }}},
        {"--screenshot",
         {FlagValue::Required, [](LaunchOptions& o, const std::string& v) { return ParseScreenshot(v, o); }}},
        {"--fps",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              int n = 0;
              if (!ParseNumber(v, n) || n < 1 || n > 1000)
                  return "--fps needs frames per second from 1 to 1000, not '" + v + "'";
              o.fps = n;
              return std::string();
          }}},
        {"--frame-log",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--frame-log needs a file name");
              o.frameLogPath = v;
              return std::string();
          }}},
        {"--shown-frames",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--shown-frames needs a folder");
              o.shownFramesDir = v;
              return std::string();
          }}},
        {"--screen",
         {FlagValue::Required,
          [](LaunchOptions& o, const std::string& v) {
              if (!ParseScreen(v, o.screenWidth, o.screenHeight))
                  return "--screen needs WIDTHxHEIGHT in pixels (64 to 8192 each), not '" + v + "'";
              return std::string();
          }}},
    };
    return flags;
}

}  // namespace

ParseResult ParseLaunchOptions(const std::vector<std::string>& args, const std::vector<AppFlag>& appFlags) {
    ParseResult result;
    // A copy, so that one call's app flags do not stay in the shared table.
    std::map<std::string, Flag> flags = Flags();
    for (const AppFlag& flag : appFlags)
        flags.emplace(flag.name, Flag{flag.value, [set = flag.set](LaunchOptions&, const std::string& v) {
                                          return set(v);
                                      }});
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only the first '=' splits, so "--assets=a=b" gives the value "a=b".
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        const auto it = flags.find(name);
        if (it == flags.end()) {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
        if (it->second.value == FlagValue::Required && !value) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // Takes the next argument whatever it looks like: "--lang --help" sets the language
            // tag to "--help". Moving `i` on keeps the value from being read as a flag itself.
            value = args[++i];
        } else if (it->second.value == FlagValue::None && value) {
            result.error = name + " takes no value";
            return result;
        } else if (it->second.value == FlagValue::Optional && value && value->empty()) {
            // An Optional flag never takes the next argument, and its setter sees "" when no value
            // was given, so an explicit empty value is refused here.
            result.error = name + "= needs a value after '='";
            return result;
        }
        // Setters run in command-line order, so a repeated standard flag keeps its last value. On
        // an error the options set so far remain in the result, so check `error` before using
        // them.
        result.error = it->second.set(result.options, value.value_or(""));
        if (!result.error.empty()) return result;
    }
    return result;
}

std::string UsageText(const std::string& program, const std::vector<AppFlag>& appFlags) {
    std::string text =
        "Usage: " + program +
        " [options]\n"
        "\n"
        "  --headless          no window and no sound device (frames are drawn only for screenshots)\n"
        "  --frames N          quit after N frames\n"
        "  --fixed-dt S        game time advances S seconds per frame (headless: no frame pacing)\n"
        "  --seed N            seed of the random source, for repeatable runs\n"
        "  --lang CODE         language tag instead of the system's (zh, zh-Hans, zh-Hant, ja, en, ...)\n"
        "  --data-dir DIR      folder for the player's profile instead of the per-user folder\n"
        "  --assets DIR        the asset folder (default: the installed one beside the program)\n"
        "  --screen WxH        screen size in pixels (default 720x1280)\n"
        "  --fps N             frames per second the loop is held to (default: the game's 60)\n"
        "  --frame-log FILE    one line a frame: frame, main-thread ms, resident KiB, present ms,\n"
        "                      SVG rasterisations so far, largest raster overshoot px, pixels drawn,\n"
        "                      pixels blended\n"
        "  --shown-frames DIR  write each frame a window shows as DIR/<frame>.rgba (RGBA8, screen size)\n"
        "  --screenshot FILE[@FRAME]\n"
        "                      write frame FRAME (counting from 1) as a PNG; without @FRAME the last\n"
        "                      frame before quitting (headless or windowed)\n"
        "  --script FILE       timed input, one command a line at a game time in seconds:\n"
        "                      '1.5 tap NAME', '4 tap' (the play area), '9 screenshot FILE', '12 quit'\n";
    // Appended as they are, so each usage text has to bring its own indent and newline.
    for (const AppFlag& flag : appFlags) text += flag.usage;
    return text + "  --help              this text\n";
}

// Help, frame count, asset folder, screenshot, script and log settings are not copied; they stay
// in LaunchOptions for the caller.
EngineOptions EngineOptionsFrom(const LaunchOptions& launch) {
    EngineOptions options;
    options.headless = launch.headless;
    options.fixedDelta = launch.fixedDelta;
    options.screenWidth = launch.screenWidth;
    options.screenHeight = launch.screenHeight;
    options.persistentDataDir = launch.dataDir;
    options.languageTag = launch.languageTag;
    options.frameRate = launch.fps;
    options.randomSeed = launch.seed;
    return options;
}

}  // namespace Stage
