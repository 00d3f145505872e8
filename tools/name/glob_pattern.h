// File-name patterns in glob syntax, matched against a whole name, case
// sensitively: "*" any sequence of characters, "?" any one character,
// "[...]" one character of a set (ranges "a-z"; "!" or "^" first for the
// characters not in it), "{a,b}" one of a list of alternatives (not
// nested), and "\" to take the next character as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glob_Pattern {

class Pattern {
public:
  // The compiled form of Text; none when Text is not a valid pattern (a set
  // or a list of alternatives that is not closed, an empty set, a range
  // whose bounds are reversed, a "]" or "}" that closes nothing, nested
  // alternatives, or a final "\").
  static std::optional<Pattern> Compile(std::string_view Text);

  bool Matches(std::string_view Name) const;

private:
  // Each alternative spelled out: a pattern of sets, "*" and "?" only. Every
  // element is a set of the 256 byte values or a star.
  struct Element {
    bool Star = false;
    std::vector<bool> Set; // 256 entries unless Star
  };
  std::vector<std::vector<Element>> Alternatives;

  static bool Matches(const std::vector<Element>& Elements, std::string_view Name);
};

} // namespace Glob_Pattern
