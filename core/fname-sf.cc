#include "core/fname-sf.h"

#include "core/casing.h"
#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/sfn_scan.h"

#include <cstdlib>
#include <memory>

namespace Fname::Sf {

void Read_Naming_Pragmas() {
  const Types::Name_Id File = Namet::Add_Unhashed_Name_Of_Text("vurl.adc");
  const Osint::Source_Text Loaded = Osint::Load_Text_File(File, 1, Osint::SOURCE);
  if (Loaded.Text == nullptr) {
    return;
  }
  // The loaded text was allocated by malloc, and this owner frees it on every exit, including when
  // the scanner raises its syntax error.
  const std::unique_ptr<char, decltype(&std::free)> Owner(Loaded.Text, &std::free);
  // Hi minus Lo counts the characters before the end mark, which the check below requires at
  // Text[Length].
  const size_t Length = static_cast<size_t>(Loaded.Hi - Loaded.Lo);
  VURL_CHECK(Loaded.Text[Length] == Types::EOF_Char, "fname-sf");
  SFN_Scan::Scan_Pragmas(std::string_view(Loaded.Text, Length), Add_Explicit_Entry_From_Pragma,
                         Add_Pattern_From_Pragma);
}

void Add_Explicit_Entry_From_Pragma(char Kind, std::string_view Unit_Name,
                                    std::string_view File_Name, int32_t Index) {
  // The key is built in the shared name buffer, so for Kind 's' and unit Foo.Bar it becomes
  // foo.bar%s.
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(Unit_Name);
  Casing::Apply_Casing_To_Shared_Buffer(Casing::ALL_LOWER_CASE);
  Namet::Shared_Buffer_Add_Char('%');
  Namet::Shared_Buffer_Add_Char(Kind);
  const Types::Name_Id Unit = Namet::Find_Or_Add_Name();
  const Types::Name_Id File = Namet::Find_Or_Add_Name_Of_Text(File_Name);
  Uf::Add_Explicit_Entry(Unit, File, Index);
}

void Add_Pattern_From_Pragma(std::string_view Pattern, char Kind, std::string_view Dot_Replacement,
                             char Casing) {
  const Casing::Casing_Kind Kind_Of_Casing = Casing == 'l'   ? Casing::ALL_LOWER_CASE
                                             : Casing == 'u' ? Casing::ALL_UPPER_CASE
                                                             : Casing::MIXED_CASE;
  Uf::Add_Pattern(Pattern, Kind, Dot_Replacement, Kind_Of_Casing);
}

} // namespace Fname::Sf
