/*
 * Turns the words of a command line into a filled BalanceOptions, or into one sentence saying why
 * they were refused. Parse walks the arguments once from left to right: small lambdas take an
 * option's value, Number converts it, and the result goes into a local options object that starts
 * with the defaults. The first bad argument ends the walk, so a caller gets either a complete set
 * or nothing. Rules that involve two options wait until the walk is over, because the options may
 * come in either order.
 */
#include "BalanceOptions.h"

#include <charconv>
#include <cmath>

#include "SessionPlan.h"

namespace balance {

namespace {
// Succeeds only when the whole string is the number, so "12x" fails. On failure *out may already
// hold the part that was read, here 12, so callers must not use it then.
template <class T>
bool Number(const std::string& s, T* out) {
  if (s.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    size_t used = 0;
    // std::stod reports text without a number, or one out of range, by throwing; the catch turns
    // both into a plain false.
    try {
      *out = static_cast<T>(std::stod(s, &used));
    } catch (const std::exception&) {
      return false;
    }
    // std::stod also reads "nan" and "inf". A NaN would slip through a later range test, since
    // both n < lo and n > hi are false for it, so it has to be stopped here.
    return used == s.size() && std::isfinite(*out);
  } else {
    // std::from_chars takes no leading spaces and no plus sign, and takes a minus only for signed
    // types, so "-1" fails for the unsigned seed rather than wrapping round to a huge value.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size();
  }
}
}  // namespace

std::string BalanceOptionsParser::Usage() {
  return R"(Usage: fuzzlet_balance [options]
Plays seeded bot players headless over several in-game days and writes what they did.
  --players N           how many players (1 to 10000, default 10)
  --days N              in-game days each plays (1 to 365, default 1)
  --sessions N          sessions a day, spread over 08:00 to 22:00 (1 to 48, default 4)
  --session-minutes M   game minutes a session lasts (1 to 600, default 8)
  --seed N              the run's seed; each player's sessions get seeds of their own (default 1)
  --jobs N              games played at once (1 to 256, default one per core)
  --out DIR             the run's folder (default balance-out): players/*.csv, summary.csv,
                        summary.txt, balance.png, run.json
  --catalog-override FILE  play with these catalog values, e.g. {"fuzzlets.slot2UnlockPrice": 30}
  --label TEXT          the run's name in pictures (default: shipped, or the override's keys)
  --game FILE           the game binary (default: the one built beside this tool)
  --check-promises      exit 1 when the catalog breaks a promise (first evolution within 15
                        minutes for most players, the second slot on the first day for most)
  --keep-work           keep the players' data folders and session logs (DIR/work)
  --compare DIR_A DIR_B  draw two runs side by side: compare.png and compare.txt in --out
                        (default DIR_B)
  --draw DIR            write DIR's balance.png and summary.txt again from its files
  --help                print this and exit
)";
}

// When an option is repeated, the last one wins, as each simply overwrites its field. On success
// *error is left untouched, so the returned optional is what tells the outcome.
std::optional<BalanceOptions> BalanceOptionsParser::Parse(const std::vector<std::string>& args, std::string* error) {
  BalanceOptions o;
  // Gives every refusal the same shape, an empty optional plus the reason; error may be null when
  // the caller doesn't want the text.
  auto fail = [error](const std::string& why) -> std::optional<BalanceOptions> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      // A following word that starts with "--" counts as the next option, so "--out --seed 5"
      // reports a missing folder instead of writing to one called "--seed". A single dash passes,
      // which lets "-3" reach the range check and be named in the message.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      *out = args[++i];
      return true;
    };
    // Reads a whole number within lo and hi, both included. "--days 400" parses as 400, exceeds
    // 365 and gives "--days needs a number of days from 1 to 365, not '400'".
    auto whole = [&](int* out, int lo, int hi, const char* what) {
      std::string v;
      // Parsed as long long and narrowed only after the range test, so a number too big for int is
      // refused rather than cut down.
      long long n = 0;
      if (!value(&v) || !Number(v, &n) || n < lo || n > hi)
        return fail(a + " needs " + what + " from " + std::to_string(lo) + " to " + std::to_string(hi) +
                    (v.empty() ? "" : ", not '" + v + "'"));
      *out = static_cast<int>(n);
      // Callers only test whether the result is empty; the copy of o is there so that both returns
      // have the type fail gives.
      return std::optional<BalanceOptions>(o);
    };
    std::string v;
    // Only sets a flag: the walk goes on, and a bad argument elsewhere still refuses the line.
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--players") { if (!whole(&o.players, 1, 10000, "a number of players")) return std::nullopt; }
    else if (a == "--days") { if (!whole(&o.days, 1, 365, "a number of days")) return std::nullopt; }
    else if (a == "--sessions") { if (!whole(&o.sessionsPerDay, 1, 48, "a number of sessions a day")) return std::nullopt; }
    else if (a == "--jobs") { if (!whole(&o.jobs, 1, 256, "a number of games at once")) return std::nullopt; }
    else if (a == "--session-minutes") {
      if (!value(&v) || !Number(v, &o.sessionMinutes) || o.sessionMinutes < 1 || o.sessionMinutes > 600)
        return fail("--session-minutes needs a number of game minutes from 1 to 600" + (v.empty() ? "" : ", not '" + v + "'"));
    } else if (a == "--seed") {
      if (!value(&v) || !Number(v, &o.seed)) return fail("--seed needs a whole number of 0 or more" + (v.empty() ? "" : ", not '" + v + "'"));
    } else if (a == "--out") {
      if (!value(&v) || v.empty()) return fail("--out needs a folder");
      o.out = v;
      // The default folder name can't be told from the same name typed by the user, so this
      // records that --out was given.
      o.outGiven = true;
    } else if (a == "--game") {
      if (!value(&v) || v.empty()) return fail("--game needs the game's binary");
      o.game = v;
    } else if (a == "--catalog-override") {
      if (!value(&v) || v.empty()) return fail("--catalog-override needs a JSON file");
      o.catalogOverride = v;
    } else if (a == "--label") {
      if (!value(&v) || v.empty()) return fail("--label needs a text");
      o.label = v;
    } else if (a == "--compare") {
      std::string b;
      // The calls run in order and the second is skipped if the first fails, so v is the first
      // folder and b the second.
      if (!value(&v) || !value(&b)) return fail("--compare needs two run folders, DIR_A DIR_B");
      o.compare = std::make_pair(v, b);
    } else if (a == "--draw") {
      if (!value(&v) || v.empty()) return fail("--draw needs a run's folder");
      o.draw = v;
    } else if (a == "--check-promises") o.checkPromises = true;
    else if (a == "--keep-work") o.keepWork = true;
    else return fail("unknown option '" + a + "' (--help lists them)");
  }
  if (o.compare && !o.draw.empty()) return fail("--compare and --draw each draw: choose one");
  if (o.compare && !o.catalogOverride.empty()) return fail("--compare draws two finished runs: it takes no --catalog-override");
  // Checked even when neither option was given, on the defaults of 4 sessions of 8 minutes. The
  // message drops the fraction of the minutes, so 90.5 shows as 90.
  if (!SessionPlan::Fits(o.sessionsPerDay, o.sessionMinutes))
    return fail(std::to_string(o.sessionsPerDay) + " sessions of " + std::to_string(static_cast<int>(o.sessionMinutes)) +
                " minutes do not fit between 08:00 and 22:00: fewer sessions or shorter ones");
  return o;
}

}  // namespace balance
