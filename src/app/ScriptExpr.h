#pragma once
// One side of a script condition: a JSON value, a path into the state, len(PATH), or simple
// arithmetic over them ("old.gold + 5", "len(prizes) - 1"; * and / bind tighter than + and -,
// and a + between two texts joins them). Operators stand between spaces.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/JsonPath.h"

namespace fz {

class ScriptExpr {
 public:
  struct Term {
    enum class Kind { Literal, Path, Length } kind = Kind::Literal;
    nlohmann::json value;
    std::string path;
    std::vector<JsonPath::Step> steps;
  };
  // Where a path's value is found (the live state or a remembered copy); null when missing.
  using Resolver = std::function<const nlohmann::json*(const std::vector<JsonPath::Step>&)>;

  static std::optional<ScriptExpr> Parse(const std::string& text, std::string* why);
  // The value, or nullopt with the reason (a missing path, arithmetic on a non-number).
  std::optional<nlohmann::json> Evaluate(const Resolver& resolve, std::string* why) const;
  // The length len() gives: elements, keys, or characters of a text; nullopt for others.
  static std::optional<long long> Length(const nlohmann::json& j);

  bool isLiteral() const { return terms.size() == 1 && terms[0].kind == Term::Kind::Literal; }
  bool isPath() const { return terms.size() == 1 && terms[0].kind == Term::Kind::Path; }

  std::vector<Term> terms;
  std::vector<char> ops;  // between terms: + - * /
  std::string text;
};

}  // namespace fz
