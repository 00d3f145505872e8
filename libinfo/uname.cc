/*
 * Implements the unit-name operations on name-table text. Kind tests read the last two characters,
 * and conversions rebuild the text and enter it again through Find_Or_Add_Name_Of_Text.
 * External_Name_Text, Unit_Name_Text and Print_Unit_Name build their result in Namet's shared name
 * buffer, overwriting what it held. The ordering compares texts only up to their '%' and then by
 * suffix. The language and run-time predicates work on plain expanded names without a suffix.
 */
#include "libinfo/uname.h"

#include "core/casing.h"
#include "core/namet.h"
#include "core/output.h"
#include "libinfo/lib.h"
#include "libinfo/sinput.h"

#include <array>
#include <string>

namespace Uname {

using Types::No_Name;

namespace {

// The length test rejects a name made only of a suffix, such as "%s".
bool Ends_With_Suffix(Name_Id N, char Kind) {
  char C1;
  char C2;
  Namet::Last_Two_Chars(N, C1, C2);
  return Namet::Name_Length(N) > 2 && C1 == '%' && C2 == Kind;
}

// The text of N with its two-character suffix replaced by Suffix.
Name_Id With_New_Suffix(Name_Id N, std::string_view Suffix) {
  // N must have at least two characters. The callers check its kind first, and a kind test passes
  // only for names longer than two.
  std::string Text = Namet::Name_Text(N);
  Text.replace(Text.size() - 2, 2, Suffix);
  return Namet::Find_Or_Add_Name_Of_Text(Text);
}

// The text of N up to its last '.', followed by Suffix; No_Name when there
// is no '.'.
Name_Id Parent_With_Suffix(Name_Id N, std::string_view Suffix) {
  std::string Text = Namet::Name_Text(N);
  // The last dot is used, and the old suffix goes with the last component. "a.b.c%b" with "%s"
  // gives "a.b%s".
  const size_t Dot = Text.rfind('.');
  if (Dot == std::string::npos) {
    return No_Name;
  }
  Text.resize(Dot);
  Text += Suffix;
  return Namet::Find_Or_Add_Name_Of_Text(Text);
}

constexpr std::array<std::string_view, 3> Language_Roots = {"ada", "interfaces", "system"};

// Units of the language's first edition that survive as renamings.
constexpr std::array<std::string_view, 8> Renaming_Units = {"text_io",
                                                            "calendar",
                                                            "direct_io",
                                                            "machine_code",
                                                            "io_exceptions",
                                                            "sequential_io",
                                                            "unchecked_conversion",
                                                            "unchecked_deallocation"};

// Name is Root or one of its descendants.
bool In_Hierarchy(std::string_view Name, std::string_view Root) {
  // The dot test keeps names that merely begin with the root out of its hierarchy. "ada.strings"
  // is in the hierarchy of "ada", but "adam" is not.
  return Name == Root ||
         (Has_Prefix(Name, Root) && Name.size() > Root.size() && Name[Root.size()] == '.');
}

// Names are shown in the casing of the main unit's identifiers: mixed case
// while that casing is unknown or the main unit has no source yet.
Casing::Casing_Kind Main_Identifier_Casing() {
  // An index outside 1..Last_Source_File means the main unit has no source loaded yet.
  const Sinput::Source_File_Number S = Lib::Source_Index(Lib::Main_Unit);
  if (S < 1 || S > Sinput::Last_Source_File()) {
    return Casing::MIXED_CASE;
  }
  const Casing::Casing_Kind C = Sinput::Identifier_Casing(S);
  return C == Casing::UNKNOWN ? Casing::MIXED_CASE : C;
}

} // namespace

bool Names_A_Spec(Name_Id N) {
  return Ends_With_Suffix(N, 's');
}

bool Names_A_Body(Name_Id N) {
  return Ends_With_Suffix(N, 'b');
}

// A suffix never holds a dot, so any dot lies inside the expanded name.
bool Is_Child_Name(Name_Id N) {
  return Namet::Name_Text(N).find('.') != std::string::npos;
}

Name_Id Spec_To_Body_Name(Name_Id N) {
  VURL_CHECK(Names_A_Spec(N), "uname");
  return With_New_Suffix(N, "%b");
}

Name_Id Body_To_Spec_Name(Name_Id N) {
  VURL_CHECK(Names_A_Body(N), "uname");
  return With_New_Suffix(N, "%s");
}

// Name is taken as it stands: "%s" is appended without checking whether it already has a suffix.
Name_Id Spec_Name_Of_Name(Name_Id Name) {
  return Namet::Find_Or_Add_Name_Of_Text(Namet::Name_Text(Name) + "%s");
}

Name_Id Parent_Spec_Name(Name_Id N) {
  return Parent_With_Suffix(N, "%s");
}

Name_Id Parent_Body_Name(Name_Id N) {
  const Name_Id Parent = Parent_With_Suffix(N, "%b");
  VURL_CHECK(Parent != No_Name, "uname");
  return Parent;
}

// For Old "a.b.c%s" and New_Parent "x.y%s": Dot is 3, "x.y%s" is cut to "x.y", and Old_Text from
// index 3 (".c%s") is appended, giving "x.y.c%s". The suffix always comes from Old.
Name_Id Replace_Parent_Name(Name_Id Old, Name_Id New_Parent) {
  const std::string Old_Text = Namet::Name_Text(Old);
  const size_t Dot = Old_Text.rfind('.');
  VURL_CHECK(Dot != std::string::npos, "uname");
  std::string Text = Namet::Name_Text(New_Parent);
  VURL_CHECK(Text.size() > 2, "uname");
  Text.resize(Text.size() - 2);
  Text.append(Old_Text, Dot);
  return Namet::Find_Or_Add_Name_Of_Text(Text);
}

void External_Name_Text(Name_Id N) {
  const std::string Text = Namet::Name_Text(N);
  VURL_CHECK(Text.size() >= 2, "uname");
  // The shared buffer is emptied first. Copying stops two characters before the end, so the suffix
  // is left out.
  Namet::Shared_Name_Buffer.Length = 0;
  for (size_t I = 0; I < Text.size() - 2; ++I) {
    if (Text[I] == '.') {
      Namet::Shared_Buffer_Add_Text("__");
    } else {
      Namet::Shared_Buffer_Add_Char(Text[I]);
    }
  }
}

void Unit_Name_Text(Name_Id N, bool With_Suffix) {
  Namet::Load_Decoded_Name(N);
  Casing::Apply_Casing_To_Shared_Buffer(Main_Identifier_Casing());
  Namet::Text_Buffer& Buf = Namet::Shared_Name_Buffer;
  // The buffer is indexed from 1. Every '-' left after decoding is shown as '.'.
  for (int32_t I = 1; I <= Buf.Length; ++I) {
    if (Buf[I] == '-') {
      Buf[I] = '.';
    }
  }
  // The kind comes from the stored name: casing may have changed the
  // buffer's suffix letter.
  const bool Is_Spec = Names_A_Spec(N);
  VURL_CHECK(Buf.Length >= 2, "uname");
  // This drops the '%' and the kind letter, which is why at least two characters are required.
  Buf.Length -= 2;
  if (With_Suffix) {
    Namet::Shared_Buffer_Add_Text(Is_Spec ? " (spec)" : " (body)");
  }
}

void Print_Unit_Name(Name_Id N) {
  Unit_Name_Text(N, true);
  Output::Write_Text(Namet::Shared_Name_Buffer.Text());
}

bool Has_Prefix(std::string_view Text, std::string_view Prefix) {
  return Text.size() >= Prefix.size() && Text.substr(0, Prefix.size()) == Prefix;
}

// Roots match whole hierarchies, but renamings match only exactly: "text_io" counts, "text_io.x"
// does not.
bool Is_Language_Defined_Unit_Name(std::string_view Name, bool Include_Renamings) {
  for (std::string_view Root : Language_Roots) {
    if (In_Hierarchy(Name, Root)) {
      return true;
    }
  }
  if (Include_Renamings) {
    for (std::string_view Unit : Renaming_Units) {
      if (Name == Unit) {
        return true;
      }
    }
  }
  return false;
}

bool Is_Runtime_Unit_Name(std::string_view Name, bool Include_Renamings) {
  return In_Hierarchy(Name, "vurl") || Is_Language_Defined_Unit_Name(Name, Include_Renamings);
}

// Characters are compared up to the first '%'. A text that reaches its '%' first sorts earlier, so
// "a%s" comes before "a.b%s". When both reach '%' at the same index, the spec comes first: "p%s"
// before "p%b" is true, the reverse is false.
bool Sorts_Before(Name_Id Left, Name_Id Right) {
  if (Left == Right) {
    return false;
  }
  const std::string A = Namet::Name_Text(Left);
  const std::string B = Namet::Name_Text(Right);
  for (size_t I = 0;; ++I) {
    // Both texts must reach their '%' before they end.
    VURL_CHECK(I < A.size() && I < B.size(), "uname");
    const bool A_Ends = A[I] == '%';
    const bool B_Ends = B[I] == '%';
    if (A_Ends && B_Ends) {
      return I + 1 < A.size() && A[I + 1] == 's';
    }
    if (A_Ends) {
      return true;
    }
    if (B_Ends) {
      return false;
    }
    if (A[I] != B[I]) {
      // Bytes are compared as unsigned, so characters above 127 sort after ASCII.
      return static_cast<unsigned char>(A[I]) < static_cast<unsigned char>(B[I]);
    }
  }
}

// The other three orderings are built from equality and Sorts_Before, which treats two different
// names as having different texts.
bool Sorts_After(Name_Id Left, Name_Id Right) {
  return Left != Right && !Sorts_Before(Left, Right);
}

bool Sorts_Not_After(Name_Id Left, Name_Id Right) {
  return Left == Right || Sorts_Before(Left, Right);
}

bool Sorts_Not_Before(Name_Id Left, Name_Id Right) {
  return Left == Right || !Sorts_Before(Left, Right);
}

} // namespace Uname
