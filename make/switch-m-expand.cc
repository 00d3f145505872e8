// Switch.M: compiler switches split into elementary switches. A combined
// front-end switch such as -vurlwae becomes one switch per letter, in the
// form the compiler records in a library information file, so that "-s" can
// compare what a source would be compiled with now with what it was
// compiled with.
#include "core/table.h"
#include "make/switch-m.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace Switch::M {

constinit Table::Table<const char*, int32_t> Normalized_Switches(1, 20, 100,
                                                                 "Switch.M.Normalized_Switches");

namespace {

constexpr std::string_view Front_End_Prefix = "-vurl";

// Letters that stand alone: "-vurl" and the letter.
constexpr std::string_view Single_Letters = "SUXZabcfghpqrstuvxABCEFHILNPQ";
// Letters followed by an optional number.
constexpr std::string_view Numbered_Letters = "TjkmDG";
// What may follow "-vurli".
constexpr std::string_view Character_Set_Letters = "123458fnpw";
// What may follow "-vurlR".
constexpr std::string_view Representation_Letters = "01234ejms";
// What may follow "-vurlW".
constexpr std::string_view Wide_Encoding_Letters = "8behsu";
// What may follow "-vurle" alone.
constexpr std::string_view Plain_E_Letters = "ALlEFGSVYu";

// Language versions: the text that must end the switch, from the letter
// on.
constexpr std::string_view Language_Versions[] = {"83", "95", "05", "12", "2005", "2012"};

// The other switches that expand to a fixed list.
struct Fixed_Expansion {
  std::string_view Switch;
  std::string_view First;
  std::string_view Second; // empty for none
};
constexpr Fixed_Expansion Fixed_Expansions[] = {
    {"-pg", "-p", ""},
    {"-p", "-p", ""},
    {"-k8", "-vurlk8", ""},
    {"-w", "-vurlws", "-w"},
    {"-Wall", "-vurlwa", "-Wall"},
    {"-fstack-check", "-fstack-check=specific", ""},
};

// Second characters of the other switches that are compared as they are.
constexpr std::string_view Kept_Letters = "OWdfgmw";

bool Is_In(char C, std::string_view Set) {
  return Set.find(C) != std::string_view::npos;
}

bool Is_Digit(char C) {
  return C >= '0' && C <= '9';
}

bool Is_Letter(char C) {
  return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

// The stored copy of Text, made on first use.
const char* Stored(std::string_view Text) {
  for (int32_t J = Normalized_Switches.First; J <= Normalized_Switches.Last(); ++J) {
    const char* Entry = Normalized_Switches[J];
    if (std::strlen(Entry) == Text.size() && Text.compare(0, Text.size(), Entry) == 0) {
      return Entry;
    }
  }
  char* Copy = static_cast<char*>(std::malloc(Text.size() + 1));
  if (Copy == nullptr) {
    Table_Support::Memory_Exhausted();
  }
  std::memcpy(Copy, Text.data(), Text.size());
  Copy[Text.size()] = '\0';
  Normalized_Switches.Add_Item(Copy);
  return Copy;
}

// Builds the list of one expansion.
class Expansion {
public:
  Expansion(Switch_List& Switches, int32_t& Last) : Switches(Switches), Last(Last) { Last = 0; }

  void Add(std::string_view Text) {
    if (static_cast<size_t>(Last) >= Switches.size()) {
      Switches.resize(Switches.empty() ? Initial_Switch_List_Length : Switches.size() * 2, nullptr);
    }
    Switches[static_cast<size_t>(Last)] = Stored(Text);
    ++Last;
  }

  void Add_Front_End(std::string_view Tail) {
    Add(std::string(Front_End_Prefix) + std::string(Tail));
  }

  // A switch that cannot be parsed gives nothing at all.
  void Discard() { Last = 0; }

private:
  Switch_List& Switches;
  int32_t& Last;
};

// The position after the run of digits that starts at P.
size_t After_Digits(std::string_view S, size_t P) {
  while (P < S.size() && Is_Digit(S[P])) {
    ++P;
  }
  return P;
}

// The letters after "-vurl". False for a switch that cannot be parsed.
bool Expand_Front_End(std::string_view S, Expansion& Result) {
  size_t P = Front_End_Prefix.size();
  while (P < S.size()) {
    const char C = S[P];
    const bool Is_Last = P + 1 == S.size();
    const std::string_view Rest = S.substr(P);

    if (Is_In(C, Single_Letters)) {
      Result.Add_Front_End(Rest.substr(0, 1));
      ++P;
    } else if (Is_In(C, Numbered_Letters)) {
      const size_t End = After_Digits(S, P + 1);
      Result.Add_Front_End(S.substr(P, End - P));
      P = End;
    } else if (C == 'd') {
      // Debug letters up to the end; a separator ends them early.
      for (char D : S.substr(P + 1)) {
        if (D == '-' || D == '/' || D == '\0') {
          break;
        }
        if (!Is_Letter(D) && !(D >= '1' && D <= '9')) {
          return false;
        }
        Result.Add_Front_End(std::string("d") + D);
      }
      return true;
    } else if (C == 'e') {
      if (Is_Last) {
        return false;
      }
      const char E2 = S[P + 1];
      if (Is_In(E2, Plain_E_Letters)) {
        Result.Add_Front_End(S.substr(P, 2));
        P += 2;
      } else if (E2 == 'I' || E2 == 'i') {
        size_t End = P + 2;
        if (End < S.size() && S[End] == '=') {
          ++End;
        }
        End = After_Digits(S, End);
        Result.Add_Front_End(S.substr(P, End - P));
        P = End;
      } else if (E2 == 'D') {
        Result.Add_Front_End(Rest);
        return true;
      } else if (E2 == 'p') {
        std::string_view File = S.substr(P + 2);
        if (File.size() == 1) {
          return false;
        }
        if (!File.empty() && File[0] == '=') {
          File.remove_prefix(1);
        }
        Result.Add_Front_End("ep=" + std::string(File));
        return true;
      } else {
        return false;
      }
    } else if (C == 'i') {
      if (Is_Last || !Is_In(S[P + 1], Character_Set_Letters)) {
        return false;
      }
      Result.Add_Front_End(S.substr(P, 2));
      P += 2;
    } else if (C == 'l') {
      if (Is_Last) {
        Result.Add_Front_End("l");
        return true;
      }
      if (S[P + 1] == '=' && P + 2 < S.size()) {
        Result.Add_Front_End(Rest);
        return true;
      }
      Result.Add_Front_End("l");
      ++P;
    } else if (C == 'n') {
      if (!Is_Last && (S[P + 1] == '1' || S[P + 1] == '2')) {
        Result.Add_Front_End(S.substr(P, 2));
        P += 2;
      } else {
        Result.Add_Front_End("n");
        ++P;
      }
    } else if (C == 'o') {
      size_t End = P + 1;
      while (End < S.size() && End < P + 3 && S[End] >= '0' && S[End] <= '3') {
        ++End;
      }
      Result.Add_Front_End(S.substr(P, End - P));
      P = End;
    } else if (C == 'R') {
      for (char R : S.substr(P + 1)) {
        if (!Is_In(R, Representation_Letters)) {
          return false;
        }
      }
      Result.Add_Front_End(Rest);
      return true;
    } else if (C == 'V' || C == 'w' || C == 'y') {
      if (Is_Last) {
        if (C != 'y') {
          return false;
        }
        Result.Add_Front_End("y");
        return true;
      }
      size_t Q = P + 1;
      while (Q < S.size()) {
        const char X = S[Q];
        if (X == '.') {
          if (Q + 1 == S.size()) {
            return false;
          }
          Result.Add_Front_End(std::string(1, C) + '.' + S[Q + 1]);
          Q += 2;
        } else if (C == 'y' && X == 'M') {
          const size_t End = After_Digits(S, Q + 1);
          if (End == Q + 1) {
            return false;
          }
          Result.Add_Front_End("y" + std::string(S.substr(Q, End - Q)));
          Q = End;
        } else {
          Result.Add_Front_End(std::string(1, C) + X);
          ++Q;
        }
      }
      return true;
    } else if (C == 'W') {
      if (Is_Last) {
        return true;
      }
      if (!Is_In(S[P + 1], Wide_Encoding_Letters)) {
        return false;
      }
      Result.Add_Front_End(S.substr(P, 2));
      P += 2;
    } else {
      // A language version must end the switch.
      for (std::string_view Version : Language_Versions) {
        if (Rest == Version) {
          Result.Add_Front_End(Rest);
          return true;
        }
      }
      return false;
    }
  }
  return true;
}

void Expand_Other(std::string_view S, Expansion& Result) {
  for (const Fixed_Expansion& Fixed : Fixed_Expansions) {
    if (S == Fixed.Switch) {
      Result.Add(Fixed.First);
      if (!Fixed.Second.empty()) {
        Result.Add(Fixed.Second);
      }
      return;
    }
  }
  if (S.size() > 6 && S.starts_with("--RTS=")) {
    Result.Add(S);
    if (S == "--RTS=mtp") {
      Result.Add("-mrtp");
    }
    return;
  }
  if (Is_In(S[1], Kept_Letters)) {
    Result.Add(S);
  }
}

} // namespace

void Initialize() {
  for (int32_t J = Normalized_Switches.First; J <= Normalized_Switches.Last(); ++J) {
    std::free(const_cast<char*>(Normalized_Switches[J]));
  }
  Normalized_Switches.Init();
}

void Expand_Compiler_Switch(std::string_view Switch_Chars, Switch_List& Switches, int32_t& Last) {
  Expansion Result(Switches, Last);
  if (Switch_Chars.size() < 2 || Switch_Chars[0] != '-') {
    return;
  }
  if (Switch_Chars.size() >= Front_End_Prefix.size() &&
      Switch_Chars.starts_with(Front_End_Prefix)) {
    if (!Expand_Front_End(Switch_Chars, Result)) {
      Result.Discard();
    }
    return;
  }
  Expand_Other(Switch_Chars, Result);
}

Switch_List Expanded_Compiler_Switches(std::string_view Switch_Chars) {
  static constinit Switch_List Kept;
  int32_t Last = 0;
  Expand_Compiler_Switch(Switch_Chars, Kept, Last);
  return Switch_List(Kept.begin(), Kept.begin() + Last);
}

} // namespace Switch::M
