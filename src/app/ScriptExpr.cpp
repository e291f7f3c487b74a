/*
 * Parses and evaluates small expressions made of values, paths and len(PATH), joined by arithmetic
 * signs. Parse first tries the whole text as JSON and only then reads it term by term, storing the
 * terms and the signs between them. Evaluate fetches the paths through the caller's resolver and
 * folds the results with Apply, so a parsed expression can be evaluated again as the state
 * changes. Failures come back as an empty optional with the reason in *why.
 */
#include "app/ScriptExpr.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/io/FloatChars.h"

namespace fz {

namespace {
// Text of blanks alone gives an empty string, tested first because both positions are then npos.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// A sign counts only with a digit or dot after it, so "-x" is not taken for a number.
bool StartsNumber(const std::string& t, size_t i) {
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  return i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.');
}

// Reads one term at t[i]; advances i. False with the reason.
bool ReadTerm(const std::string& t, size_t& i, ScriptExpr::Term* term, std::string* why) {
  using Kind = ScriptExpr::Term::Kind;
  size_t start = i;
  if (t[i] == '"') {
    // A backslash moves two characters on, so an escaped quote does not end the text. That can
    // step beyond the end, hence the >= below.
    size_t e = i + 1;
    while (e < t.size() && t[e] != '"') e += t[e] == '\\' ? 2 : 1;
    if (e >= t.size()) {
      *why = "a text is not closed: " + t.substr(start);
      return false;
    }
    // The quotes go along, so JSON resolves the escapes.
    term->value = nlohmann::json::parse(t.substr(i, e + 1 - i), nullptr, false);
    if (term->value.is_discarded()) {
      *why = "bad text " + t.substr(i, e + 1 - i);
      return false;
    }
    i = e + 1;
    return true;
  }
  if (StartsNumber(t, i)) {
    size_t b = i + (t[i] == '+' ? 1 : 0);
    double v = 0;
    auto [p, ec] = FloatChars::Read(t.data() + b, t.data() + t.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) {
      *why = "'" + t.substr(start) + "' is not a number";
      return false;
    }
    i = static_cast<size_t>(p - t.data());
    // Whole numbers become integers, so that Apply can keep the sum whole: 3.0 inside a sum is 3.
    // Below 9e15 a double still holds each whole number exactly.
    if (v == std::floor(v) && std::fabs(v) < 9e15) term->value = static_cast<long long>(v);
    else term->value = v;
    return true;
  }
  if (t.compare(i, 4, "len(") == 0) {
    size_t close = t.find(')', i);
    std::string inner = close == std::string::npos ? "" : Trim(t.substr(i + 4, close - i - 4));
    auto steps = JsonPath::Split(inner);
    // The path must fill the parentheses completely, so anything left over after it is refused.
    if (close == std::string::npos || !steps || JsonPath::Extent(inner, 0) != inner.size()) {
      *why = "len takes a path: len(PATH)";
      return false;
    }
    term->kind = Kind::Length;
    term->path = inner;
    term->steps = *steps;
    i = close + 1;
    return true;
  }
  size_t n = JsonPath::Extent(t, i);
  std::string word = t.substr(i, n);
  // Compared with the whole word, so a longer path that merely begins with "true" stays a path.
  if (word == "true" || word == "false" || word == "null") {
    term->value = nlohmann::json::parse(word);
    i += n;
    return true;
  }
  auto steps = n ? JsonPath::Split(word) : std::nullopt;
  if (!steps) {
    // The message quotes only up to the next space, to point at the word at fault.
    size_t end = t.find(' ', i);
    *why = "'" + t.substr(i, end == std::string::npos ? std::string::npos : end - i) +
           "' is not a value, a path or len(PATH)";
    return false;
  }
  term->kind = Kind::Path;
  term->path = word;
  term->steps = *steps;
  i += n;
  return true;
}

// Joins two texts on +, and otherwise needs two numbers. Two integers stay integers for +, - and
// *, without passing through double. Division goes through double: 6 / 3 comes back as the integer
// 2, 7 / 2 as 3.5.
std::optional<nlohmann::json> Apply(const nlohmann::json& a, char op, const nlohmann::json& b, std::string* why) {
  if (op == '+' && a.is_string() && b.is_string()) return a.get<std::string>() + b.get<std::string>();
  if (!a.is_number() || !b.is_number()) {
    *why = std::string("'") + op + "' needs numbers, found " + a.dump() + " and " + b.dump();
    return std::nullopt;
  }
  bool whole = a.is_number_integer() && b.is_number_integer();
  if (whole && op != '/') {
    long long x = a.get<long long>(), y = b.get<long long>();
    return op == '+' ? x + y : op == '-' ? x - y : x * y;
  }
  double x = a.get<double>(), y = b.get<double>();
  if (op == '/' && y == 0) {
    *why = "division by 0";
    return std::nullopt;
  }
  double r = op == '+' ? x + y : op == '-' ? x - y : op == '*' ? x * y : x / y;
  if (whole && r == std::floor(r)) return static_cast<long long>(r);
  return r;
}
}  // namespace

std::optional<ScriptExpr> ScriptExpr::Parse(const std::string& source, std::string* why) {
  ScriptExpr e;
  e.text = Trim(source);
  if (e.text.empty()) {
    *why = "a value is missing";
    return std::nullopt;
  }
  // Tried first so that lists, objects and quoted texts with spaces or signs inside become one
  // literal, without being split at their signs.
  nlohmann::json whole = nlohmann::json::parse(e.text, nullptr, false);
  if (!whole.is_discarded()) {
    e.terms.push_back({Term::Kind::Literal, std::move(whole), "", {}});
    return e;
  }
  const std::string& t = e.text;
  size_t i = 0;
  for (;;) {
    Term term;
    if (!ReadTerm(t, i, &term, why)) return std::nullopt;
    e.terms.push_back(std::move(term));
    while (i < t.size() && t[i] == ' ') ++i;
    if (i == t.size()) break;
    char op = t[i];
    bool isOp = op == '+' || op == '-' || op == '*' || op == '/';
    // The sign needs a space after it: "a - b" is read, "a -b" is refused.
    if (!isOp || (i + 1 < t.size() && t[i + 1] != ' ')) {
      *why = "expected + - * / between values, found '" + t.substr(i) + "'";
      return std::nullopt;
    }
    // A sign is followed by another term or the parse fails, so a finished expression has exactly
    // one more term than signs. Evaluate relies on this.
    e.ops.push_back(op);
    ++i;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i == t.size()) {
      *why = std::string("a value is missing after '") + op + "'";
      return std::nullopt;
    }
  }
  return e;
}

// Counts elements of a list or members of an object. In UTF-8 each byte after the first of a
// character has the form 10xxxxxx and is skipped, so a two-byte letter counts as one. Other types
// have no length.
std::optional<long long> ScriptExpr::Length(const nlohmann::json& j) {
  if (j.is_array() || j.is_object()) return static_cast<long long>(j.size());
  if (!j.is_string()) return std::nullopt;
  long long n = 0;
  for (unsigned char c : j.get_ref<const std::string&>())
    if ((c & 0xC0) != 0x80) ++n;  // count characters, not bytes
  return n;
}

std::optional<nlohmann::json> ScriptExpr::Evaluate(const Resolver& resolve, std::string* why) const {
  std::vector<nlohmann::json> values;
  for (const Term& t : terms) {
    if (t.kind == Term::Kind::Literal) {
      values.push_back(t.value);
      continue;
    }
    // A null pointer means that the path is absent, which fails the whole evaluation. A JSON null
    // that is present goes on as a value.
    const nlohmann::json* found = resolve(t.steps);
    if (!found) {
      *why = t.path + " is missing";
      return std::nullopt;
    }
    if (t.kind == Term::Kind::Path) {
      values.push_back(*found);
      continue;
    }
    auto n = Length(*found);
    if (!n) {
      *why = "len(" + t.path + ") of " + found->dump();
      return std::nullopt;
    }
    values.push_back(*n);
  }
  // * and / first, then + and - from the left.
  std::vector<nlohmann::json> sums{values[0]};
  // For 10 - 2 * 3 the list starts as 10, the minus appends 2, and the product turns that last
  // entry into 6; the second loop then gives 4. The first entry needs at least one term, which
  // Parse provides.
  std::vector<char> sumOps;
  for (size_t k = 0; k < ops.size(); ++k) {
    if (ops[k] == '*' || ops[k] == '/') {
      auto r = Apply(sums.back(), ops[k], values[k + 1], why);
      if (!r) return std::nullopt;
      sums.back() = std::move(*r);
    } else {
      sums.push_back(values[k + 1]);
      sumOps.push_back(ops[k]);
    }
  }
  nlohmann::json out = sums[0];
  // Going from the left makes 10 - 4 - 3 give 3, not 9.
  for (size_t k = 0; k < sumOps.size(); ++k) {
    auto r = Apply(out, sumOps[k], sums[k + 1], why);
    if (!r) return std::nullopt;
    out = std::move(*r);
  }
  return out;
}

}  // namespace fz
