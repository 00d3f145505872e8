// Suppression of warnings: the ranges of pragma Warnings Off and On, the
// specific warnings named by a pattern, and the wildcard match of patterns.
#include "core/csets.h"
#include "core/opt.h"
#include "core/stringt.h"
#include "libinfo/erroutc.h"

#include <cstring>
#include <memory>
#include <vector>

namespace Erroutc {

// Both tables are indexed from 1 to Last(), as each loop below walks them.
constinit Table::Table<Warnings_Range, int32_t> Warnings(1, 100, 200, "Warnings");
constinit Table::Table<Specific_Warning, int32_t> Specific_Warnings(1, 100, 200,
                                                                    "Specific_Warnings");

namespace {

using Types::No_Location;
using Types::No_String;

// The storage of the patterns of the specific warnings.
constinit std::vector<std::unique_ptr<char[]>> Patterns;

Stored_Text Save_Pattern(std::string_view Text) {
  std::unique_ptr<char[]> Copy(new char[Text.size() + 1]);
  std::memcpy(Copy.get(), Text.data(), Text.size());
  Copy[Text.size()] = '\0';
  const Stored_Text Result{Copy.get(), static_cast<int32_t>(Text.size())};
  Patterns.push_back(std::move(Copy));
  return Result;
}

// Loc, or a position of its chain of instantiations, lies in First .. Last.
bool Chain_In_Range(Source_Ptr Loc, Source_Ptr First, Source_Ptr Last) {
  // Walks from Loc outward through each enclosing instantiation, so a warning inside an instance
  // is covered when its instantiation lies in the range.
  for (Source_Ptr P = Loc; P != No_Location; P = Sinput::Instantiation_Position(P)) {
    if (First <= P && P <= Last) {
      return true;
    }
    if (P < 0) {
      break; // the predefined positions belong to no instance
    }
  }
  return false;
}

// A pragma that gave no reason still suppresses: its result is the empty
// string, so that only No_String means "not suppressed".
String_Id Reason_Or_Empty(String_Id Reason) {
  return Reason == No_String ? Stringt::Null_String_Id : Reason;
}

// Letters compare without regard to case; every other character only
// equals itself (the folding table maps them all to a blank).
char Fold(char C) {
  return Csets::Is_Identifier_Char(C) ? Csets::Upper_Fold(C) : C;
}

bool Is_Instance_Position(Source_Ptr Loc) {
  return Sinput::Instantiation_Of(Sinput::File_Of_Position(Loc)) != No_Location;
}

bool Ranges_Ignored(Source_Ptr Loc) {
  return Is_Instance_Position(Loc) ||
         (Opt::Warning_Mode == Opt::Warning_Treatment::SUPPRESS && !Opt::Keep_Warnings_Off_Ranges);
}

} // namespace

void Initialize_Warnings_Table() {
  Warnings.Reset_Table();
}

void Initialize_Specific_Warnings_Table() {
  Specific_Warnings.Reset_Table();
  Patterns.clear();
}

void Start_Warnings_Off(Source_Ptr Loc, String_Id Reason) {
  if (Ranges_Ignored(Loc)) {
    return;
  }
  // An Off inside the last range adds nothing. A new range runs to the end of Loc's file until
  // End_Warnings_Off shortens it. Only the last range is examined.
  if (Warnings.Last() >= 1) {
    const Warnings_Range& R = Warnings[Warnings.Last()];
    if (R.First_Position <= Loc && Loc <= R.Last_Position) {
      return;
    }
  }
  const Source_Ptr File_End = Sinput::Last_Position_Of(Sinput::File_Of_Position(Loc));
  Warnings.Add_Item(Warnings_Range{Loc, File_End, Reason});
}

void End_Warnings_Off(Source_Ptr Loc) {
  if (Ranges_Ignored(Loc) || Warnings.Last() < 1) {
    return;
  }
  Warnings_Range& R = Warnings[Warnings.Last()];
  // An On outside the last range, or with no range recorded, changes nothing.
  if (R.First_Position <= Loc && Loc <= R.Last_Position) {
    R.Last_Position = Loc;
  }
}

String_Id Suppression_Reason(Source_Ptr Loc) {
  // The first range in table order that covers Loc or its instantiation chain gives the reason.
  // With no covering range, global suppression still yields the empty string.
  for (int32_t J = 1; J <= Warnings.Last(); ++J) {
    if (Chain_In_Range(Loc, Warnings[J].First_Position, Warnings[J].Last_Position)) {
      return Reason_Or_Empty(Warnings[J].Reason);
    }
  }
  if (Opt::Warning_Mode == Opt::Warning_Treatment::SUPPRESS) {
    return Stringt::Null_String_Id;
  }
  return No_String;
}

void Open_Specific_Warning(Source_Ptr Loc, std::string_view Pattern, String_Id Reason, bool Config,
                           bool Used) {
  const Source_Ptr File_End = Sinput::Last_Position_Of(Sinput::File_Of_Position(Loc));
  Specific_Warnings.Add_Item(
      Specific_Warning{Loc, File_End, Reason, Save_Pattern(Pattern), true, Used, Config});
}

bool Close_Specific_Warning(Source_Ptr Loc, std::string_view Pattern) {
  for (int32_t J = 1; J <= Specific_Warnings.Last(); ++J) {
    Specific_Warning& W = Specific_Warnings[J];
    // The pattern is compared exactly, case included. The entry must be open, start strictly
    // before Loc and lie in Loc's file. The first such entry closes and loses From_Config.
    if (W.Pattern.View() == Pattern && W.First_Position < Loc && W.Is_Open &&
        Sinput::File_Of_Position(W.First_Position) == Sinput::File_Of_Position(Loc)) {
      W.Last_Position = Loc;
      W.Is_Open = false;
      W.From_Config = false;
      return false;
    }
  }
  return true;
}

String_Id Specific_Suppression_Reason(Source_Ptr Loc, std::string_view Msg, std::string_view Tag) {
  for (int32_t J = 1; J <= Specific_Warnings.Last(); ++J) {
    Specific_Warning& W = Specific_Warnings[J];
    // Configuration entries apply at any position; other entries apply only where their range
    // covers Loc or an enclosing instantiation. The pattern may match the message text or its tag,
    // and the first match in table order is marked used.
    if (!W.From_Config && !Chain_In_Range(Loc, W.First_Position, W.Last_Position)) {
      continue;
    }
    if (Wildcard_Match(Msg, W.Pattern.View()) || Wildcard_Match(Tag, W.Pattern.View())) {
      W.Was_Used = true;
      return Reason_Or_Empty(W.Reason);
    }
  }
  return No_String;
}

void Check_Specific_Warnings(Poster Post) {
  if (!Opt::Check_Warnings_Pragmas) {
    return;
  }
  for (int32_t J = 1; J <= Specific_Warnings.Last(); ++J) {
    const Specific_Warning W = Specific_Warnings[J];
    // Configuration entries are never reported. An open entry is reported as unclosed, and a
    // closed one that never matched is reported as having no effect.
    if (W.From_Config) {
      continue;
    }
    if (W.Is_Open) {
      Post("?.w?pragma Warnings Off with no matching Warnings On", W.First_Position);
    } else if (!W.Was_Used) {
      const std::string_view P = W.Pattern.View();
      // A pattern that names a back-end switch ("*-W...") is not ours to
      // judge.
      if (!(P.size() > 3 && P[1] == '-' && P[2] == 'W')) {
        Post("?.w?no warning suppressed by this pragma", W.First_Position);
      }
    }
  }
}

bool Is_Error_Pattern_Warning(std::string_view Msg) {
  for (const std::string& Pattern : Opt::Error_Warning_Patterns) {
    if (Wildcard_Match(Msg, Pattern)) {
      return true;
    }
  }
  return false;
}

bool Wildcard_Match(std::string_view Text, std::string_view Pattern) {
  size_t P = 0;
  size_t T = 0;
  for (;;) {
    // A '*' that ends the pattern matches any rest of the text, even an empty one, so "ab*"
    // matches both "ab" and "abc".
    if (P + 1 == Pattern.size() && Pattern[P] == '*') {
      return true;
    }
    if (P == Pattern.size()) {
      return T == Text.size();
    }
    if (T == Text.size()) {
      return false;
    }
    // A '*' inside the pattern tries each suffix of the text from the current character on against
    // the rest of the pattern. For "*variable" on "unused variable", the suffix at index 7
    // matches.
    if (Pattern[P] == '*') {
      const std::string_view Rest = Pattern.substr(P + 1);
      for (size_t K = T; K < Text.size(); ++K) {
        if (Wildcard_Match(Text.substr(K), Rest)) {
          return true;
        }
      }
      return false;
    }
    if (Fold(Pattern[P]) != Fold(Text[T])) {
      return false;
    }
    ++P;
    ++T;
  }
}

} // namespace Erroutc
