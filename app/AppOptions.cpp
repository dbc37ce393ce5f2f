/*
 * Turns the command line into an options record or an error message for the user. ParseAppOptions
 * walks the arguments once, left to right, each branch storing one option, and returns at the
 * first error. Rules about options that clash are checked after the walk, because the options may
 * come in any order. A non-empty error is the sign of failure; the record may then be partly
 * filled.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>

#include "engine/format/Ascii.h"
#include "engine/format/EnumNames.h"
#include "foundation/Language.h"

namespace {

// The whole text must be the number: an empty text, "12x", "+5" or a value too large for T is
// refused. A refused "12x" has still written 12 to `out`, so callers must not use it after false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Takes the value of "--name VALUE" or "--name=VALUE".
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value) {
  const std::string& arg = args[i];
  // The next argument is taken whatever it looks like, so "--report --headless" names a file
  // "--headless". Moving `i` on keeps the caller's loop from reading the value as an option. With
  // nothing after the name this returns false, and the argument ends in the caller's
  // unknown-option branch, whose message mentions a missing value for that reason.
  if (arg == name) {
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
  }
  // The "=" is part of the match, so a longer option that merely starts with this name is not
  // taken. "--report=" succeeds with an empty value, which the caller has to judge.
  if (arg.rfind(name + "=", 0) == 0) {
    value = arg.substr(name.size() + 1);
    return true;
  }
  return false;
}

// "1280x720": both sides at least one pixel.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  // Splits at the first lower-case x. In "1280x720x2" the second part is "720x2", which is not a
  // number, so the text is refused.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h) || w < 1 || h < 1)
    return false;
  // Written once both sides have passed, so refused text leaves the earlier size in place.
  width = w;
  height = h;
  return true;
}

// "--autoplay" plays weight lifting; "--autoplay=A,B" the levels named (as in GameScenes);
// "--autoplay=ALL" the whole map.
std::string ParseAutoplay(const std::string& arg, AppOptions& o) {
  // Starts afresh each time, so of several --autoplay options the last one counts.
  o.autoplay = true;
  o.autoplay_all = false;
  o.autoplay_levels.clear();
  if (arg == "--autoplay") {
    o.autoplay_levels.push_back(GameScenes::WEIGHT_LIFTING);
    return "";
  }
  const std::string list = arg.substr(std::string("--autoplay=").size());
  if (Engine::Ascii::EqualsIgnoreCase(list, "ALL")) {
    o.autoplay_all = true;
    return "";
  }
  // For "A,B" the first turn takes "A" and sets start to 2; the second finds no comma, takes "B"
  // up to the size, 3, and sets start to 4, which ends the loop. The `<=` gives an empty list or a
  // trailing comma one more turn, so the empty name goes to Parse instead of being passed over.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    const auto level = Engine::EnumNames<GameScenes>::Parse(name, true);
    // Tested before the failed parse below, so that "RUNNING,ALL" gets the message that explains
    // the clash.
    if (Engine::Ascii::EqualsIgnoreCase(name, "ALL"))
      return "--autoplay=ALL plays the whole map, so it takes no level names beside it";
    if (!level)
      return "--autoplay takes ALL or level names such as WEIGHT_LIFTING,RUNNING, not '" + name +
             "'";
    o.autoplay_levels.push_back(*level);
    start = comma + 1;
  }
  return "";
}

// Options that are fine alone but not together.
std::string CheckCombinations(const AppOptions& o, bool at_frame_given) {
  if (!o.screenshot.empty() && o.headless)
    return "--screenshot needs the SDL renderer, so it cannot go with --headless";
  // Needs the flag because the stored frame number alone does not show whether the user gave it.
  if (at_frame_given && o.screenshot.empty()) return "--at-frame goes with --screenshot FILE";
  if (!o.input.empty() && o.autoplay)
    return "--input replays every input, the autoplayer's taps too, so it cannot go with "
           "--autoplay";
  return "";
}

}  // namespace

// Written by hand apart from the parser, so a new option, default or accepted value has to be
// changed in both places. The text is a string literal and stays valid for the whole run.
const char* AppUsage() {
  return "Usage: flumo [options]\n"
         "  --headless            run without a window or sound device; with neither --frames\n"
         "                        nor --autoplay it keeps to real time, 60 frames a second\n"
         "  --frames N            stop after N frames (60 frames are one second); headless,\n"
         "                        as fast as the machine goes\n"
         "  --data-dir DIR        keep saves in DIR (and caches in DIR/cache)\n"
         "  --seed N              seed of the game's random numbers (default 1)\n"
         "  --platform NAME       android or desktop (default desktop)\n"
         "  --language NAME       play in this language (its English name, e.g. Russian)\n"
         "  --report FILE         write a JSON summary of the run to FILE at the end\n"
         "  --window WxH          window size (default 1280x720)\n"
         "  --fullscreen          start in full screen (F11 switches)\n"
         "  --screenshot FILE     render offscreen, save frame N as PNG to FILE and stop\n"
         "  --at-frame N          the frame --screenshot saves (default: the first frame where\n"
         "                        the first scene is fully shown)\n"
         "  --autoplay[=LEVELS|ALL] the game plays itself: picks an age and plays the levels\n"
         "                        named (comma-separated, e.g. WEIGHT_LIFTING,RUNNING;\n"
         "                        default WEIGHT_LIFTING), opening locked ones first; its\n"
         "                        saves go to a scratch folder unless --data-dir is given.\n"
         "                        ALL plays the whole map in order and earns each unlock by\n"
         "                        playing earlier levels again, adding no kilocalories\n"
         "  --age 2|5             the age mode: the autoplayer picks this age button (default\n"
         "                        5); a normal run starts in it, until the main menu's choice\n"
         "  --input FILE          play the input script FILE into the run (see the README);\n"
         "                        like --autoplay, it saves into a scratch folder\n"
         "  --record FILE         write the run's input to FILE as an input script\n"
         "  --dummy-ads           on desktop, the test ad network fills before the house ads\n"
         "  --help                show this text\n"
         "\n"
         "The assets folder is $FLUMO_ASSETS when set, else assets/ beside the executable,\n"
         "else ../share/flumo/assets from the executable's folder (an installed game).\n"
         "\n"
         "Exit codes: 0 the run ended; 1 it could not start or its report, screenshot or\n"
         "data folder could not be written; 2 the command line was not understood.\n";
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  AppOptions& o = parsed.options;
  bool at_frame_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    // Help does not end the walk: a bad argument after it still produces an error.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (TakeValue(args, i, "--frames", value)) {
      // Zero is accepted here, unlike --at-frame, which counts from 1.
      if (!ParseNumber(value, o.frames) || o.frames < 0)
        parsed.error = "--frames needs a number of frames, zero or more, not '" + value + "'";
    } else if (TakeValue(args, i, "--seed", value)) {
      if (!ParseNumber(value, o.seed)) parsed.error = "--seed needs a number, not '" + value + "'";
    } else if (TakeValue(args, i, "--data-dir", value)) {
      if (value.empty()) parsed.error = "--data-dir needs a folder name";
      o.data_dir = value;
    } else if (TakeValue(args, i, "--platform", value)) {
      if (value != "android" && value != "desktop")
        parsed.error = "--platform is android or desktop, not '" + value + "'";
      o.platform = value;
    } else if (TakeValue(args, i, "--language", value)) {
      const auto language = Engine::EnumNames<TOLM::Localization::Language>::Parse(value, true);
      // None is refused even when it parses as a name of the enum.
      if (!language || *language == TOLM::Localization::Language::None)
        parsed.error =
            "--language needs a language's English name, e.g. Russian, not '" + value + "'";
      // Stores the text as typed, not the parsed language, so its case may differ from the enum's
      // name.
      o.language = value;
    } else if (TakeValue(args, i, "--report", value)) {
      if (value.empty()) parsed.error = "--report needs a file name";
      o.report = value;
    } else if (TakeValue(args, i, "--window", value)) {
      if (!ParseWindowSize(value, o.window_width, o.window_height))
        parsed.error = "--window needs WIDTHxHEIGHT in pixels, e.g. 1280x720, not '" + value + "'";
    } else if (arg == "--dummy-ads") {
      o.dummy_ads = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (TakeValue(args, i, "--screenshot", value)) {
      if (value.empty()) parsed.error = "--screenshot needs a file name";
      o.screenshot = value;
    } else if (TakeValue(args, i, "--at-frame", value)) {
      at_frame_given = true;
      if (!ParseNumber(value, o.at_frame) || o.at_frame < 1)
        parsed.error = "--at-frame needs a frame number from 1 on, not '" + value + "'";
    } else if (arg == "--autoplay" || arg.rfind("--autoplay=", 0) == 0) {
      // The value is optional, so TakeValue is not used: it would swallow the following option.
      // Levels therefore need the "=" form; in "--autoplay RUNNING" the second word is read as an
      // argument of its own and refused.
      parsed.error = ParseAutoplay(arg, o);
    } else if (TakeValue(args, i, "--age", value)) {
      // Compared as text, so "05" is refused although it is the number 5.
      if (value != "2" && value != "5")
        parsed.error = "--age is 2 (two-plus) or 5 (five-plus), not '" + value + "'";
      else
        o.age = value == "2" ? 2 : 5;
    } else if (TakeValue(args, i, "--input", value)) {
      o.input = value;
      if (value.empty()) parsed.error = "--input needs a file name";
    } else if (TakeValue(args, i, "--record", value)) {
      o.record = value;
      if (value.empty()) parsed.error = "--record needs a file name";
    } else {
      parsed.error = "unknown option '" + arg + "' (or its value is missing)";
    }
    // Leaving at once keeps the first error: a later branch, such as --autoplay, which assigns its
    // result even when empty, could otherwise wipe it out.
    if (!parsed.error.empty()) return parsed;
  }
  parsed.error = CheckCombinations(o, at_frame_given);
  return parsed;
}
