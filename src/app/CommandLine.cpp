/*
 * Turns command line words into an Options value and holds the help texts. Parse walks the words
 * once from left to right, checks each value as it is read and judges combinations only after the
 * last word. The first problem found ends it with a message and no options. ApplyScriptArgs runs
 * the words of a script's own line through the same Parse, then fills in what the command line
 * left out. Parse does not consult the help texts, so a new option has to be written in both
 * places.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>

#include "engine/io/FloatChars.h"
#include "platform/DateTime.h"

namespace fz {

namespace {
// The whole text must be the number: "12x" stops short of the end and is refused, as are an empty
// text, a leading plus and a value too large for T. *out may already be written when this returns
// false, as with 12 for "12x".
template <class T>
bool ParseNumber(const std::string& s, T* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}
// The browser build's standard library reads no floating point: its own reader does.
bool ParseNumber(const std::string& s, double* out) {
  // A call with a double* comes here, since a plain function is preferred to a template that
  // matches equally well. The whole-text rule is the same.
  auto [p, ec] = FloatChars::Read(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

// "YYYY-MM-DDTHH:MM:SS" as the game writes a time, or nullopt for anything else.
std::optional<std::string> ClockText(const std::string& iso) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  // The extra %c catches leftovers: "2026-01-01T09:00:00" fills six fields, while a trailing Z
  // would fill a seventh and is refused. The widths are upper limits, so "2026-1-1T9:0:0" is
  // accepted too and padded below.
  if (std::sscanf(iso.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  std::string text = fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", mo, d, y, h, mi, s);
  // sscanf checks the shape alone, so a month of 13 gets this far and DateTime::Parse has the last
  // word. For 2026-01-01T09:00:00 the text is "01/01/2026 09:00:00".
  if (!DateTime::Parse(text)) return std::nullopt;
  return text;
}
}  // namespace

std::string CommandLine::Usage() {
  // A raw string prints as it stands here, line breaks and quotes included. It ends at the first
  // closing parenthesis directly followed by a quote, so the text must not contain that pair.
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
  --bot                 the player bot plays (headless, or in the window to watch it)
  --bot-minutes N       with --bot: how many minutes of game time (default 10)
  --bot-log FILE        with --bot: its timeline, one JSON line per game minute
  --record FILE         record the session (seed, start, every input with its frame)
  --replay FILE         play a recorded session back headless and print its state's hash
  --clock TIME          headless: the game's clock starts at TIME (2026-01-01T09:00:00)
  --catalog-override FILE  catalog values for this run, e.g. {"fuzzlets.slot2UnlockPrice": 30}
  --verbose             log debug lines too
  --quiet               log only warnings and errors
  --help                print this and exit
  --man                 print the manual page (roff) and exit
  --version             print the version and exit
--help also lists the script commands, conditions and state keys.
)";
}

std::string CommandLine::ScriptHelp() {
  return R"(Scripts (--script FILE, with --headless): one command a line; '#' starts a comment. A line
"# args: --scene NAME --ads MODE --seed N" gives options the command line leaves out;
${DATA_DIR} is the data directory; relative screenshot and dump files sit beside the script.
Commands, each with an example:
  frames 10                           run 10 frames of 1/60 s
  wait 1.5                            run frames for 1.5 s
  until scene == "PlayScreen" 10      run frames until the condition holds (at most 10 s, 30 by default)
  expect data.gold >= 5               fail the run unless the condition holds now
  tap 540 900                         press and release at a point (reference pixels, 1080 x 1920)
  tap guide.x guide.y                 a coordinate may be a path, read as the line runs
  press 540 900                       put the pointer down
  move 600 900                        move the pointer
  release 600 900                     lift the pointer
  drag 540 700 300 700 0.5            press, move there over 0.5 s, release
  drag fuzzlet2 540 500 0.5           the same from the centre of an object
  click btnGrab                       tap the centre of an active object (name or path a/b/c)
  key Escape                          press and release a key (Escape Enter Space Left Right Up Down F1 M)
  keydown Space                       hold a key down
  keyup Space                         let it go
  hold Space 0.5                      hold a key for 0.5 s, or press on an object that long (hold btnGrab 1)
  scroll 0 120                        turn the wheel at the pointer (y > 0 goes on down a list)
  clock +3600                         move the game's clocks on by 3600 s
  pause                               the application is paused (as when sent to the background)
  resume                              and comes back
  set data.gold 500                   change the state (data: the player's save)
  remember old data                   keep a copy of the state (or a part) under a name
  dump state.json                     write the state as JSON
  screenshot shot.png                 write the current frame as PNG
  log reached the shop                print a line
  log-level info                      keep log lines from this level up (debug info warning error)
  write-save {"gold": "lots"}         when the run ends, after the game's last save, write this save as the game does
  write-file notes/a.txt some text    write a file inside the data directory (or "quoted JSON text")
  remove-file notes/a.txt             remove a file inside the data directory
  catalog fuzzlets.slot2UnlockPrice 7
                                      change one designer value (FILE.PATH) for this run only
  random-next 0 0.5 1                 the next draws of the game's randomness fall there in their ranges
Conditions, each with an example:
  expect data.gold == 5               == != < <= > >= between a path and a value
  expect popups contains "PopupCatch"
                                      an element of a list, a key of an object, part of a text
  expect scene in ["StoryScreen", "MenuScreen"]
  expect len(prizes) >= 2             elements, keys, or characters of a text
  expect data.gold == old.gold + 5    paths and + - * / on the right (spaces around operators)
  expect prizes[-1].kind != ""        negative indexes count from the end
  expect objects["PlayScreenHud/goldBar/txtGold"].text == "0"
  expect missing popupDetails.PopupCatch
  expect present claw.held
  expect any log contains "warning"   some element of a list contains the text
  until active btnGrab 2              an object is active (or: inactive NAME)
State keys, each with an example:
  frame          expect frame >= 60
  time           expect time > 1
  scene          expect scene == "PlayScreen"
  log            expect any log contains "kept as"
  files          expect files contains "PlayerInfo.dat"
  sounds         expect sounds contains "clawClose"
  objects        expect objects["PlayScreenHud/goldBar/txtGold"].color == "#FFFFFF"
  popups         expect popups == []
  popupDetails   expect popupDetails.PopupCatch.texts["Window/Ribbon/txtName"] == "Valentine"
  ads            expect ads.card == null
  consent        expect consent.didAskForConsent == true
  rating         expect rating.count == 3
  analytics      expect analytics.collecting == false
  settings       expect settings["NUMOFLEVELPLAYED1"] == -1
  links          expect links contains "https://"
  panels         expect panels[0].stack == ["Panel1", "Panel2"]
  data           expect data.tutorialStage == 0
  mode           expect mode == "Normal"
  claw           expect claw.holderY < claw.bodyY
  prizes         expect prizes["Machine/InactiveHolder/Prize MCarrot"].rotation > -5
  prizesAtRest   until prizesAtRest == true 20
  notifications  expect notifications[0].time == 3600
  volumes        expect volumes.Music == 1
  loader         expect loader.progress == 1
  animators      expect animators["fuzzletContainer/fuzzlet2"].state == "Idle"
  bus            expect bus.AnchorClaw == 1
  tutorial       expect tutorial.step == "swipe"
  guide          until guide.ready == true 5
  menu           expect menu.walkers[1].returning == false
  creatures      expect creatures[0].level == creatures[0].maxLevel
  backKeys       expect backKeys == 0
)";
}

// Expects the words without the program's name, since the first one is already read as an option.
// A repeated option overwrites the earlier value. --help and --version get no shortcut: a mistake
// beside them still fails.
std::optional<Options> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
  Options o;
  // Returns the empty optional so that a check can report and leave in one statement; a null
  // `error` just drops the message.
  auto fail = [&](std::string why) -> std::optional<Options> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      // A following word that starts with two dashes is taken as the next option, so "--scene
      // --headless" reports a missing scene name. A single dash passes, which lets "--seed -5"
      // reach the number check. On success i moves past the value, so the loop does not read it as
      // an option.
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
      // Remembered apart from the value, because ApplyScriptArgs must tell a typed seed from the
      // default.
      o.seedGiven = true;
    } else if (a == "--frames") {
      // Read into a signed number first, so that "-1" is seen as negative and refused; 0 is
      // allowed.
      long long n = 0;
      if (!value(&v) || !ParseNumber(v, &n) || n < 0) return fail("--frames needs a whole number of 0 or more");
      o.frames = n;
    } else if (a == "--window") {
      size_t x = std::string::npos;
      if (value(&v)) x = v.find('x');
      int w = 0, h = 0;
      // The test for a missing x has to come first: x + 1 would wrap round to 0 and read the whole
      // text as the height. "1080x1920" gives 1080 and 1920, while "800x" and "800x600x2" fail
      // because what follows the first x is not wholly a number. Sizes exactly on a limit pass.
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
      o.adsGiven = true;
    } else if (a == "--bot") {
      o.bot = true;
    } else if (a == "--bot-minutes") {
      // Written as !(x > 0) because a not-a-number value would slip through a test for x <= 0.
      // Exactly 100000 still passes.
      if (!value(&v) || !ParseNumber(v, &o.botMinutes) || !(o.botMinutes > 0) || o.botMinutes > 100000)
        return fail("--bot-minutes needs a number of minutes above 0");
      o.botMinutesGiven = true;
    } else if (a == "--bot-log") {
      if (!value(&v)) return fail("--bot-log needs a file name");
      o.botLog = v;
    } else if (a == "--record") {
      if (!value(&v)) return fail("--record needs a file name");
      o.record = v;
    } else if (a == "--clock") {
      // Stores the converted text and tests it in one go: an empty result means the time was
      // refused, and the options are then dropped as a whole.
      if (!value(&v) || !(o.clock = ClockText(v))) return fail("--clock needs a time as YYYY-MM-DDTHH:MM:SS");
    } else if (a == "--catalog-override") {
      if (!value(&v) || v.empty()) return fail("--catalog-override needs a file name");
      o.catalogOverride = v;
    } else if (a == "--replay") {
      if (!value(&v)) return fail("--replay needs a file name");
      o.replay = v;
    } else {
      // Loose words end here too: without an option before it, even a file name is unknown.
      return fail("unknown option '" + a + "'");
    }
  }
  // From here on the options are judged together. Doing this after the loop lets "--bot-minutes 5
  // --bot" pass as well as the other order.
  if (o.verbose && o.quiet) return fail("--verbose and --quiet contradict each other");
  if ((o.botMinutesGiven || o.botLog) && !o.bot) return fail("--bot-minutes and --bot-log go with --bot");
  if (o.bot && o.script) return fail("--bot and --script both drive the game: choose one");
  if (o.replay && (o.bot || o.script || o.record))
    return fail("--replay plays its own recorded input: it takes no --bot, --script or --record");
  if (o.clock && !o.headless) return fail("--clock sets the headless game's clock: add --headless");
  if (o.replay && (o.clock || o.catalogOverride))
    return fail("--replay starts as its recording did: it takes no --clock or --catalog-override");
  if (o.replay && o.dataDir) return fail("--replay keeps its files in a temporary directory: it takes no --data-dir");
  return o;
}

bool CommandLine::ApplyScriptArgs(Options* o, const std::vector<std::string>& words, std::string* error) {
  // Checked before Parse, which would accept --headless, for one, and leave it without effect, as
  // only three settings are copied below.
  for (const std::string& w : words)
    if (w.rfind("--", 0) == 0 && w != "--scene" && w != "--ads" && w != "--seed") {
      if (error) *error = "'# args:' takes only --scene, --ads and --seed, not " + w;
      return false;
    }
  // Parsed on their own, so the combination checks do not see the command line's options. `o` is
  // changed only after this has succeeded.
  auto own = Parse(words, error);
  if (!own) {
    // Parse has filled *error; the prefix tells the reader that the mistake is in the script and
    // not on the command line.
    if (error) *error = "'# args:' " + *error;
    return false;
  }
  // The command line wins: with "--seed 7" typed and "--seed 3 --scene MenuScreen" in the script,
  // the seed stays 7 and the scene becomes MenuScreen.
  if (!o->scene) o->scene = own->scene;
  if (!o->adsGiven && own->adsGiven) o->ads = own->ads;
  if (!o->seedGiven && own->seedGiven) {
    o->seed = own->seed;
    o->seedGiven = true;
  }
  return true;
}

}  // namespace fz
