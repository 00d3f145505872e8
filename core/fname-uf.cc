/*
 * Turns a unit name ending in %s or %b into the name of its source file. An explicit entry in
 * SFN_Table wins; otherwise the patterns of SFN_Patterns are tried in order, each making a
 * candidate from the unit name by casing, dot replacement, substitution for '*' and krunching.
 * Reset_Naming leaves two default patterns last and Add_Pattern inserts before them, so added
 * patterns are tried first. File_Name_Of_Unit asks the Fmap maps before any of this, and a
 * candidate found on disk is recorded there.
 */
#include "core/fname-uf.h"

#include "core/debug.h"
#include "core/fmap.h"
#include "core/htable.h"
#include "core/krunch.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/widechar.h"
#include "libinfo/uname.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace Fname::Uf {

using Types::Error_Name;
using Types::No_Name;

constinit Table::Table<Explicit_Naming_Entry, int32_t> SFN_Table(0, 10, 200, "SFN_Table");
constinit Table::Table<Naming_Pattern_Entry, int32_t> SFN_Patterns(1, 10, 100, "SFN_Patterns");

namespace {

// Unit name -> index of its explicit entry in SFN_Table.
constinit HTable::Simple_HTable<101, int32_t, -1> Explicit_Entry_Index;

// Each pattern entry owns its two terminated copies until Free_Patterns releases them with free.
char* Heap_Copy(std::string_view Text) {
  char* Copy = static_cast<char*>(std::malloc(Text.size() + 1));
  if (Copy == nullptr) {
    Table_Support::Memory_Exhausted();
  }
  std::memcpy(Copy, Text.data(), Text.size());
  Copy[Text.size()] = '\0';
  return Copy;
}

Naming_Pattern_Entry Make_Pattern(std::string_view Pattern, char Kind,
                                  std::string_view Dot_Replacement, Casing::Casing_Kind Casing) {
  return {Heap_Copy(Pattern),         static_cast<int32_t>(Pattern.size()),         Kind,
          Heap_Copy(Dot_Replacement), static_cast<int32_t>(Dot_Replacement.size()), Casing};
}

// Must run while the table still holds its entries, because a reset drops the pointers and the
// strings could then never be freed.
void Free_Patterns() {
  for (int32_t J = 1; J <= SFN_Patterns.Last(); ++J) {
    std::free(SFN_Patterns[J].Pattern);
    std::free(SFN_Patterns[J].Dot_Replacement);
  }
}

// Each '.' of Name replaced by Replacement; encoded wide characters are
// passed whole, so that dots inside them stay.
std::string Replace_Dots(const std::string& Name, std::string_view Replacement) {
  std::string Result;
  int32_t P = 0;
  const int32_t Length = static_cast<int32_t>(Name.size());
  while (P < Length) {
    const char C = Name[static_cast<size_t>(P)];
    if (C == '.') {
      Result += Replacement;
      ++P;
    } else if (C == '\x1b' || (Opt::Upper_Half_Encoding && static_cast<unsigned char>(C) >= 128)) {
      const int32_t Start = P;
      Widechar::Pass_Wide_Char_In_Text(Name, P);
      Result.append(Name, static_cast<size_t>(Start), static_cast<size_t>(P - Start));
    } else {
      Result += C;
      ++P;
    }
  }
  return Result;
}

// Shortens the part before the extension (the last '.' after the first
// character), or the whole name when there is none.
std::string Krunch_Name(std::string Name) {
  // For "pkg-child.ads" Dot is 9, so the stem "pkg-child" is krunched and ".ads" appended again. A
  // name such as ".x", or one without a dot, is krunched whole.
  size_t Dot = Name.size() > 1 ? Name.rfind('.') : std::string::npos;
  if (Dot == 0) {
    Dot = std::string::npos;
  }
  const size_t Stem_Length = Dot == std::string::npos ? Name.size() : Dot;
  const std::string Extension = Dot == std::string::npos ? "" : Name.substr(Dot);
  // Krunch works in place on the first Stem_Length characters, and its result is used as the new
  // length. The resize then drops everything after it, the old extension included, which is why
  // the extension was copied first.
  const int32_t Length = Krunch::Krunch(Name.data(), static_cast<int32_t>(Stem_Length),
                                        Opt::Maximum_File_Name_Length, Debug::Debug_Flag_4);
  Name.resize(static_cast<size_t>(Length));
  return Name + Extension;
}

// The candidate file name of the unit whose name without suffix is Name
// under pattern E.
std::string Candidate(const std::string& Name, bool Language_Defined,
                      const Naming_Pattern_Entry& E) {
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(Name);
  // The language's own units keep their lower case under every pattern.
  if (!Language_Defined) {
    Casing::Apply_Casing_To_Shared_Buffer(E.Casing, Casing::MIXED_CASE);
  }
  std::string Text(Namet::Shared_Name_Buffer.Text());

  if (E.Dot_Replacement_Text() != ".") {
    Text = Replace_Dots(Text, E.Dot_Replacement_Text());
  }

  // With Name "pkg.child", lower case, dot replacement "-" and pattern "*.ads", the text becomes
  // "pkg-child", then "pkg-child.ads", and is then krunched.
  const std::string_view Pattern = E.Pattern_Text();
  // Only the first '*' is replaced, and a pattern without one is used as written.
  const size_t Star = Pattern.find('*');
  if (Star != std::string_view::npos) {
    Text = std::string(Pattern.substr(0, Star)) + Text + std::string(Pattern.substr(Star + 1));
  }
  return Krunch_Name(std::move(Text));
}

// No_Name and Error_Name have no text to extend, so they are rejected by throwing
// Unrecoverable_Error.
Name_Id With_Suffix(Name_Id Name, std::string_view Suffix) {
  if (Name == No_Name || Name == Error_Name) {
    throw Types::Unrecoverable_Error();
  }
  return Namet::Find_Or_Add_Name_Of_Text(Namet::Name_Text(Name) + std::string(Suffix));
}

} // namespace

void Initialize() {
  SFN_Table.Reset_Table();
  Explicit_Entry_Index.Reset();
  Free_Patterns();
  SFN_Patterns.Reset_Table();
  Reset_Naming();
}

// Frees the old pattern strings and empties both tables. It then restores the two defaults, which
// use lower case, '-' for each dot, and .ads for specs or .adb for bodies.
void Reset_Naming() {
  Free_Patterns();
  SFN_Table.Reset_Table();
  SFN_Patterns.Reset_Table();
  // Explicit entries are gone, so their index must not find them.
  Explicit_Entry_Index.Reset();
  SFN_Patterns.Add_Item(Make_Pattern("*.ads", 's', "-", Casing::ALL_LOWER_CASE));
  SFN_Patterns.Add_Item(Make_Pattern("*.adb", 'b', "-", Casing::ALL_LOWER_CASE));
}

// A later entry for the same unit is appended and the index moves to it; the earlier entry stays
// in SFN_Table, where the scan in Expected_Kind_Of_File still sees it.
void Add_Explicit_Entry(Name_Id Unit, Name_Id File, int32_t Index) {
  SFN_Table.Add_Item({Unit, File, Index});
  Explicit_Entry_Index.Set(Unit, SFN_Table.Last());
}

void Add_Pattern(std::string_view Pattern, char Kind, std::string_view Dot_Replacement,
                 Casing::Casing_Kind Casing) {
  // Needs the two defaults in place. It shifts the last two patterns up one slot and puts the new
  // one before them, so with *.ads and *.adb at 1 and 2, adding P gives P, *.ads, *.adb.
  const int32_t L = SFN_Patterns.Last();
  VURL_CHECK(L >= 2, "fname-uf");
  SFN_Patterns.Append_Slot();
  SFN_Patterns[L + 1] = SFN_Patterns[L];
  SFN_Patterns[L] = SFN_Patterns[L - 1];
  SFN_Patterns[L - 1] = Make_Pattern(Pattern, Kind, Dot_Replacement, Casing);
}

int32_t Unit_Index_Of(Name_Id Unit) {
  const int32_t Entry = Explicit_Entry_Index.Get(Unit);
  return Entry == -1 ? 0 : SFN_Table[Entry].Index;
}

// Syntax-only runs and multiple-unit indexes give UNKNOWN. Otherwise the first explicit entry
// naming File decides by its unit's suffix, and after that a name longer than four characters
// ending in .ads or .adb: "x.ads" expects a spec, while ".ads" alone gives UNKNOWN.
Expected_Unit_Kind Expected_Kind_Of_File(Name_Id File) {
  if (Opt::Front_End_Operation == Opt::Front_End_Mode::CHECK_SYNTAX ||
      Opt::Multiple_Unit_Index != 0) {
    return UNKNOWN;
  }
  for (int32_t J = 0; J <= SFN_Table.Last(); ++J) {
    if (SFN_Table[J].File == File) {
      return Uname::Names_A_Body(SFN_Table[J].Unit) ? EXPECT_BODY : EXPECT_SPEC;
    }
  }
  const std::string Text = Namet::Name_Text(File);
  if (Text.size() > 4) {
    const std::string_view Extension = std::string_view(Text).substr(Text.size() - 4);
    if (Extension == ".ads") {
      return EXPECT_SPEC;
    }
    if (Extension == ".adb") {
      return EXPECT_BODY;
    }
  }
  return UNKNOWN;
}

void Freeze_Explicit_Entries() {
  SFN_Table.Trim();
  SFN_Table.Locked = true;
}

Name_Id File_Name_Of_Unit(Name_Id Uname, bool Subunit, bool May_Fail) {
  if (Uname == No_Name || Uname == Error_Name) {
    throw Types::Unrecoverable_Error();
  }
  // The Fmap maps answer before the explicit entries and patterns, so a loaded mapping file
  // overrides both.
  const Name_Id Mapped = Fmap::Mapped_File_Name(Uname);
  if (Mapped != No_Name) {
    return Mapped;
  }
  return Compute_File_Name(Uname, Subunit, May_Fail);
}

Name_Id File_Name_Of_Body(Name_Id Name) {
  return File_Name_Of_Unit(With_Suffix(Name, "%b"), false, false);
}

Name_Id File_Name_Of_Spec(Name_Id Name) {
  return File_Name_Of_Unit(With_Suffix(Name, "%s"), false, false);
}

Name_Id Compute_File_Name(Name_Id U, bool Subunit, bool May_Fail) {
  const int32_t Explicit = Explicit_Entry_Index.Get(U);
  if (Explicit != -1) {
    return SFN_Table[Explicit].File;
  }

  Namet::Text_Buffer& Buf = Namet::Shared_Name_Buffer;
  Namet::Load_Decoded_Name(U);
  if (Buf.Length > 0 && Buf[1] == '"') {
    // An operator symbol: the stored name Oadd%b becomes _add_%b.
    Namet::Load_Name(U);
    Buf[1] = '_';
    Namet::Shared_Buffer_Insert_Text(Buf.Length - 1, "_");
  }
  const std::string Text(Buf.Text());
  VURL_CHECK(Text.size() > 2 && Text[Text.size() - 2] == '%' &&
                 (Text.back() == 's' || Text.back() == 'b'),
             "fname-uf");
  // A subunit uses kind 'u', which selects the subunit patterns, whatever its suffix letter.
  const char Kind = Subunit ? 'u' : Text.back();
  const std::string Name = Text.substr(0, Text.size() - 2);
  const bool Language_Defined = Uname::Is_Language_Defined_Unit_Name(Name, true);

  // Pass 1 takes the first candidate that exists; pass 2 the first
  // candidate of the kind. A subunit is looked for under the subunit
  // patterns, then under the body patterns.
  for (int Pass = 1; Pass <= 2; ++Pass) {
    char C = Kind;
    for (;;) {
      for (int32_t J = 1; J <= SFN_Patterns.Last(); ++J) {
        if (SFN_Patterns[J].Kind != C) {
          continue;
        }
        const Name_Id F =
            Namet::Find_Or_Add_Name_Of_Text(Candidate(Name, Language_Defined, SFN_Patterns[J]));
        if (Pass == 2) {
          // In pass 2 nothing is searched for, so May_Fail callers get No_Name rather than a file
          // not known to exist.
          return May_Fail ? No_Name : F;
        }
        Osint::File_Attributes Attr = Osint::Unknown_Attributes;
        const Name_Id Found = Osint::Search_File_Cached(F, Osint::SOURCE, Attr);
        if (Found != No_Name) {
          // Recording the find lets File_Name_Of_Unit answer from Fmap next time, and lets
          // Save_Mapping_File write the entry.
          Fmap::Add_Mapping(U, F, Found);
          return F;
        }
        // With only the two defaults there is one candidate per kind, so a miss ends the search
        // here without a second pass.
        if (SFN_Patterns.Last() == 2) {
          return May_Fail ? No_Name : F;
        }
      }
      if (C != 'u') {
        break;
      }
      C = 'b';
    }
  }
  // Reached only when no pattern has the kind in either pass.
  VURL_CHECK(false, "fname-uf");
  return No_Name;
}

} // namespace Fname::Uf
