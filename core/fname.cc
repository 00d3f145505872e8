/*
 * Classifies file names by their text alone: files of the predefined library, files of the old
 * library units kept as renamings, and files of the implementation's own "g-" and "vurl" library.
 * Each test applies cheap length and extension checks before matching prefixes. The Name_Id forms
 * fetch the stored text and call the text forms, and the internal test is the union of the
 * predefined and vurl tests.
 */
#include "core/fname.h"

#include "core/namet.h"

namespace Fname {

namespace {

constexpr std::string_view Predefined_Extensions[] = {".ads", ".adb", ".ali"};

constexpr std::string_view Renaming_Stems[] = {"calendar", "machcode", "unchconv", "unchdeal",
                                               "directio", "ioexcept", "sequenio", "text_io."};

bool Has_Predefined_Extension(std::string_view Name) {
  // A name of fewer than four characters cannot hold a four-character extension.
  if (Name.size() < 4) {
    return false;
  }
  for (std::string_view Extension : Predefined_Extensions) {
    if (Name.ends_with(Extension)) {
      return true;
    }
  }
  return false;
}

} // namespace

bool Is_Predefined_File_Text(std::string_view Name, bool Renamings_Included) {
  // Only names beginning "s-" or "i-" may be longer than 12 characters: "a-textio.ads" (12) goes
  // on, while "a-textiox.ads" (13) is refused here.
  if (Name.size() > 12 && !Name.starts_with("s-") && !Name.starts_with("i-")) {
    return false;
  }
  if (!Has_Predefined_Extension(Name)) {
    return false;
  }
  if (Name.starts_with("a-") || Name.starts_with("i-") || Name.starts_with("s-") ||
      Name.starts_with("ada.") || Name.starts_with("interfac") || Name.starts_with("system.a")) {
    return true;
  }
  // This is reached only for names with a predefined extension, so the renaming test, which checks
  // no extension of its own, sees only such names.
  return Renamings_Included && Is_Renaming_File_Text(Name);
}

bool Is_Renaming_File_Text(std::string_view Name) {
  if (Name.size() < 8 || Name.size() > 12) {
    return false;
  }
  for (std::string_view Stem : Renaming_Stems) {
    // The stem "text_io." keeps its dot, so "text_io.ads" (11 characters) matches with only seven
    // letters before the extension.
    if (Name.starts_with(Stem)) {
      return true;
    }
  }
  return false;
}

bool Is_Vurl_File_Text(std::string_view Name) {
  if (!Has_Predefined_Extension(Name)) {
    return false;
  }
  // A length of 8 with "vurl" in front leaves room only for a four-character extension, as in
  // "vurl.ads".
  return Name.starts_with("g-") || (Name.size() == 8 && Name.starts_with("vurl"));
}

bool Is_Internal_File_Text(std::string_view Name, bool Renamings_Included) {
  return Is_Predefined_File_Text(Name, Renamings_Included) || Is_Vurl_File_Text(Name);
}

bool Is_Predefined_File(Types::Name_Id Name, bool Renamings_Included) {
  return Is_Predefined_File_Text(Namet::Name_Text(Name), Renamings_Included);
}

bool Is_Renaming_File(Types::Name_Id Name) {
  return Is_Renaming_File_Text(Namet::Name_Text(Name));
}

bool Is_Vurl_File(Types::Name_Id Name) {
  return Is_Vurl_File_Text(Namet::Name_Text(Name));
}

bool Is_Internal_File(Types::Name_Id Name, bool Renamings_Included) {
  return Is_Internal_File_Text(Namet::Name_Text(Name), Renamings_Included);
}

} // namespace Fname
