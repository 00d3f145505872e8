/*
 * Compiles glob text into one or more sequences of elements, where each "{a,b}" list multiplies
 * the sequences read so far by its alternatives, then matches a name against each sequence in
 * turn. Every element other than "*" is a set over the 256 byte values, so a plain character, "?",
 * an escaped character and a bracket set all become the same kind of test. The match walks a
 * sequence greedily and, on a mismatch, returns to the last star and lets it take one more
 * character. Matches assumes a Pattern built by Compile.
 */
#include "tools/name/glob_pattern.h"

namespace Glob_Pattern {

namespace {

std::vector<bool> Single(unsigned char C) {
  std::vector<bool> Set(256, false);
  Set[C] = true;
  return Set;
}

// The set of "[...]" starting at Text[J] (the "["); J ends after the "]".
std::optional<std::vector<bool>> Read_Set(std::string_view Text, size_t& J) {
  ++J;
  bool Negated = false;
  if (J < Text.size() && (Text[J] == '!' || Text[J] == '^')) {
    Negated = true;
    ++J;
  }
  std::vector<bool> Set(256, false);
  bool Empty = true;
  while (J < Text.size() && Text[J] != ']') {
    unsigned char Low = static_cast<unsigned char>(Text[J]);
    if (Low == '\\') {
      if (++J >= Text.size()) {
        return std::nullopt;
      }
      Low = static_cast<unsigned char>(Text[J]);
    }
    unsigned char High = Low;
    // The range test needs both the '-' and a high bound other than ']' inside Text.
    if (J + 2 < Text.size() && Text[J + 1] == '-' && Text[J + 2] != ']') {
      High = static_cast<unsigned char>(Text[J + 2]);
      J += 2;
      if (High < Low) {
        return std::nullopt;
      }
    }
    for (unsigned C = Low; C <= High; ++C) {
      Set[C] = true;
    }
    Empty = false;
    ++J;
  }
  // A set that is never closed, such as "[ab", fails here. An empty set, such as "[]" or "[!]",
  // fails here too.
  if (J >= Text.size() || Empty) {
    return std::nullopt;
  }
  ++J;
  if (Negated) {
    Set.flip();
  }
  return Set;
}

} // namespace

// For example, "x{a,b}y" gives {x}, then the choices {a} and {b}; the '}' turns these into {xa}
// and {xb}, and the 'y' is then appended to both, giving "xay" and "xby". An empty alternative, as
// in "{,a}", is kept.
std::optional<Pattern> Pattern::Compile(std::string_view Text) {
  // The patterns spelled out so far, each extended by every element read;
  // inside braces, the alternatives of the list being read.
  std::vector<std::vector<Element>> Done{{}};
  std::vector<std::vector<Element>> Choices;
  bool In_Braces = false;

  size_t J = 0;
  while (J < Text.size()) {
    const char C = Text[J];
    Element E;
    if (C == '{') {
      if (In_Braces) {
        return std::nullopt;
      }
      In_Braces = true;
      Choices.assign(1, {});
      ++J;
      continue;
    }
    // Outside braces, ',' is an ordinary character, while '}' is rejected at the next test.
    if (In_Braces && (C == ',' || C == '}')) {
      if (C == '}') {
        std::vector<std::vector<Element>> Product;
        for (const auto& Head : Done) {
          for (const auto& Tail : Choices) {
            Product.push_back(Head);
            Product.back().insert(Product.back().end(), Tail.begin(), Tail.end());
          }
        }
        Done = std::move(Product);
        In_Braces = false;
      } else {
        Choices.emplace_back();
      }
      ++J;
      continue;
    }
    if (C == '}' || C == ']') {
      return std::nullopt;
    }
    if (C == '*') {
      E.Star = true;
      ++J;
    } else if (C == '?') {
      E.Set.assign(256, true);
      ++J;
    } else if (C == '[') {
      std::optional<std::vector<bool>> Set = Read_Set(Text, J);
      if (!Set) {
        return std::nullopt;
      }
      E.Set = std::move(*Set);
    } else if (C == '\\') {
      if (J + 1 >= Text.size()) {
        return std::nullopt;
      }
      E.Set = Single(static_cast<unsigned char>(Text[J + 1]));
      J += 2;
    } else {
      E.Set = Single(static_cast<unsigned char>(C));
      ++J;
    }
    if (In_Braces) {
      Choices.back().push_back(std::move(E));
    } else {
      for (auto& Sequence : Done) {
        Sequence.push_back(E);
      }
    }
  }
  if (In_Braces) {
    return std::nullopt;
  }
  Pattern Result;
  Result.Alternatives = std::move(Done);
  return Result;
}

bool Pattern::Matches(std::string_view Name) const {
  for (const auto& Elements : Alternatives) {
    if (Matches(Elements, Name)) {
      return true;
    }
  }
  return false;
}

// For example, "*.c" against "a.c": the star is taken at P 0, and '.' fails on 'a'. The star then
// absorbs 'a', and ".c" matches the rest.
bool Pattern::Matches(const std::vector<Element>& Elements, std::string_view Name) {
  // The usual greedy match with one point of return: the last star.
  size_t P = 0;
  size_t N = 0;
  size_t Star = Elements.size();
  size_t Star_Name = 0;
  while (N < Name.size()) {
    if (P < Elements.size() && Elements[P].Star) {
      Star = P++;
      Star_Name = N;
    } else if (P < Elements.size() && Elements[P].Set[static_cast<unsigned char>(Name[N])]) {
      ++P;
      ++N;
    } else if (Star != Elements.size()) {
      P = Star + 1;
      N = ++Star_Name;
    } else {
      return false;
    }
  }
  // Stars left at the end of the pattern match the empty rest of the name.
  while (P < Elements.size() && Elements[P].Star) {
    ++P;
  }
  return P == Elements.size();
}

} // namespace Glob_Pattern
