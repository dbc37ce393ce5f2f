#include "app/AppOptions.h"

#include <charconv>

namespace {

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
  if (arg == name) {
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
  }
  if (arg.rfind(name + "=", 0) == 0) {
    value = arg.substr(name.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

const char* AppUsage() {
  return "Usage: flumo [options]\n"
         "  --headless            run without a window or sound device\n"
         "  --frames N            stop after N frames (60 frames are one second)\n"
         "  --data-dir DIR        keep saves in DIR (and caches in DIR/cache)\n"
         "  --seed N              seed of the game's random numbers (default 1)\n"
         "  --platform NAME       android or desktop (default desktop)\n"
         "  --language NAME       device language as an English name, e.g. Russian\n"
         "  --report FILE         write a JSON summary of the run to FILE at the end\n"
         "  --help                show this text\n";
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  AppOptions& o = parsed.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (TakeValue(args, i, "--frames", value)) {
      if (!ParseNumber(value, o.frames) || o.frames < 0)
        parsed.error = "--frames needs a whole number of frames, not '" + value + "'";
    } else if (TakeValue(args, i, "--seed", value)) {
      if (!ParseNumber(value, o.seed)) parsed.error = "--seed needs a number, not '" + value + "'";
    } else if (TakeValue(args, i, "--data-dir", value)) {
      o.data_dir = value;
    } else if (TakeValue(args, i, "--platform", value)) {
      if (value != "android" && value != "desktop")
        parsed.error = "--platform is android or desktop, not '" + value + "'";
      o.platform = value;
    } else if (TakeValue(args, i, "--language", value)) {
      o.language = value;
    } else if (TakeValue(args, i, "--report", value)) {
      o.report = value;
    } else {
      parsed.error = "unknown option '" + arg + "' (or its value is missing)";
    }
    if (!parsed.error.empty()) break;
  }
  return parsed;
}
