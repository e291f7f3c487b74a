#include "app/CommandLine.h"

#include <charconv>

namespace fz {

namespace {
template <class T>
bool ParseNumber(const std::string& s, T* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string CommandLine::Usage() {
  return R"(Usage: fuzzlet [options]
  --headless            run without a window or sound device, as fast as it goes
  --data-dir DIR        keep the save, settings and logs in DIR
  --seed N              seed the randomness, so a run can be replayed
  --frames N            quit after N frames (quit handlers run)
  --window WxH          window size in pixels (default: as last time, or fitted)
  --scene NAME          start in scene NAME instead of the splash screen
  --screenshot FILE     with --frames: write the last frame to FILE (PNG)
  --script FILE         drive a headless run with the commands in FILE
  --dump-on-exit FILE   write the state as JSON to FILE when the run ends
  --ads MODE            video ads: demo (default), off or instant
  --verbose             log debug lines too
  --quiet               log only warnings and errors
  --help                print this and exit
  --man                 print the manual page (roff) and exit
  --version             print the version and exit
Script commands, one a line ('#' starts a comment):
  frames N | wait S | until COND [S] | tap X Y | press X Y | move X Y | release X Y
  drag X1 Y1 X2 Y2 S | click NAME | key NAME | clock +S | pause | resume
  set PATH VALUE | dump FILE | screenshot FILE | expect PATH OP VALUE | log TEXT
)";
}

std::optional<Options> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
  Options o;
  auto fail = [&](std::string why) -> std::optional<Options> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--man") o.man = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--quiet") o.quiet = true;
    else if (a == "--data-dir") {
      if (!value(&v) || v.empty()) return fail("--data-dir needs a directory");
      o.dataDir = v;
    } else if (a == "--seed") {
      if (!value(&v) || !ParseNumber(v, &o.seed)) return fail("--seed needs a whole number");
      o.seedGiven = true;
    } else if (a == "--frames") {
      long long n = 0;
      if (!value(&v) || !ParseNumber(v, &n) || n < 0) return fail("--frames needs a whole number of 0 or more");
      o.frames = n;
    } else if (a == "--window") {
      size_t x = std::string::npos;
      if (value(&v)) x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), &w) || !ParseNumber(v.substr(x + 1), &h) ||
          w < 90 || h < 160 || w > 16384 || h > 16384)
        return fail("--window needs WIDTHxHEIGHT, at least 90x160");
      o.windowWidth = w;
      o.windowHeight = h;
      o.windowGiven = true;
    } else if (a == "--scene") {
      if (!value(&v)) return fail("--scene needs a scene name");
      o.scene = v;
    } else if (a == "--screenshot") {
      if (!value(&v)) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (a == "--script") {
      if (!value(&v)) return fail("--script needs a file name");
      o.script = v;
    } else if (a == "--dump-on-exit") {
      if (!value(&v)) return fail("--dump-on-exit needs a file name");
      o.dumpOnExit = v;
    } else if (a == "--ads") {
      if (!value(&v) || (v != "demo" && v != "off" && v != "instant")) return fail("--ads needs demo, off or instant");
      o.ads = v;
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  if (o.verbose && o.quiet) return fail("--verbose and --quiet contradict each other");
  return o;
}

}  // namespace fz
