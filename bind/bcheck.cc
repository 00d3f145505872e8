// The checks of sources and versions, and the reporting rule that every
// check shares.
#include "bind/bcheck.h"

#include "core/casing.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/stringt.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"
#include "libinfo/binderr.h"
#include "libinfo/butil.h"
#include "libinfo/sinput.h"

#include <string>

namespace Bcheck {

namespace {

using ALI::ALIs;
using ALI::Library_Info_Index;
using Types::Name_Id;

// Version strings without this prefix, or with nothing after it, do not parse.
constexpr std::string_view Library_Version_Prefix = "VURL Lib v";

// The unit of the partition named Unit_Name (suffix included), or none.
ALI::Unit_Entry_Index Unit_Named(std::string_view Unit_Name) {
  return Namet::Name_Int_Info(Namet::Find_Or_Add_Name_Of_Text(Unit_Name));
}

void Write_Quoted_Name(Name_Id Name) {
  Output::Write_Character('"');
  Namet::Print_Name(Name);
  Output::Write_Character('"');
}

// Reports that the dependencies of ALI A are not consistent with the
// source entry E, D being the first dependency that shows it.
void Report_Modified_Source(Library_Info_Index A, const ALI::Sdep_Record& D,
                            const ALI::Util::Source_Entry& E) {
  // When errors are tolerated, every message gets a leading '?' and "should" wording. The first
  // case is a change to the file's own source. The second is a changed dependency whose library
  // file was located and is read-only. The third covers any other changed dependency.
  const bool Tolerate = Opt::Tolerate_Consistency_Errors;
  const Name_Id Own_Source = ALIs[A].Source_File;
  const Name_Id Library_File = Osint::Locate_Library_File(ALIs[A].Library_File);

  Binderr::Msg_File_1 = Own_Source;
  Binderr::Msg_File_2 = D.Source_File;
  if (Own_Source == D.Source_File) {
    Binderr::Post_Error(Tolerate ? "?{ has been modified and should be recompiled"
                                 : "{ has been modified and must be recompiled");
  } else if (Library_File != Types::No_Name && Osint::Library_File_Is_Read_Only(Library_File)) {
    Binderr::Post_Error(Tolerate ? "?{ should be recompiled" : "{ must be compiled");
    Binderr::Msg_File_1 = Library_File;
    Binderr::Post_Error(Tolerate ? "?({ is obsolete and read-only)"
                                 : "({ is obsolete and read-only)");
  } else {
    Binderr::Post_Error(Tolerate ? "?{ should be recompiled ({ has been modified)"
                                 : "{ must be recompiled ({ has been modified)");
  }

  // The stamp detail is shown only when errors are not tolerated and the output is verbose.
  if (!Tolerate && Opt::Verbose_Output) {
    // The stamp file is looked up as a source when the source was found, and as a library file
    // otherwise.
    Binderr::Msg_File_1 = E.Source_Found ? Osint::Locate_Source_File(E.Stamp_File)
                                         : Osint::Locate_Library_File(E.Stamp_File);
    Binderr::Post_Error("time stamp from { " + std::string(E.Stamp.View()));
    Binderr::Msg_File_1 = D.Source_File;
    Binderr::Post_Error(" conflicts with { timestamp " + std::string(D.Stamp.View()));
    Binderr::Msg_File_1 = Library_File;
    Binderr::Post_Error(" from {");
  }
}

} // namespace

// Every consistency check reports through this function, so tolerance turns each of them into a
// warning through the '?' prefix.
void Consistency_Error(std::string_view Msg) {
  if (Opt::Tolerate_Consistency_Errors) {
    Binderr::Post_Error("?" + std::string(Msg));
  } else {
    Binderr::Post_Error(Msg);
  }
}

// Returns -1 for empty text, for more than nine characters and for any non-digit. Nine digits come
// to at most 999,999,999, which is below the int32_t limit, so the value cannot overflow. Leading
// zeros are accepted: "007" gives 7.
int32_t Parse_Natural(std::string_view Text) {
  if (Text.empty() || Text.size() > 9) {
    return -1;
  }
  int32_t Value = 0;
  for (const char C : Text) {
    if (C < '0' || C > '9') {
      return -1;
    }
    Value = Value * 10 + (C - '0');
  }
  return Value;
}

// Needs the prefix and at least one more character. "VURL Lib v12.3" gives 12 and 3, and "VURL Lib
// v12" gives 12 and 0. "VURL Lib v12." and "VURL Lib v1.2.3" fail, because their minor part is
// empty or not all digits.
std::optional<Library_Version> Parse_Library_Version(std::string_view Text) {
  if (Text.size() < Library_Version_Prefix.size() + 1 ||
      !Text.starts_with(Library_Version_Prefix)) {
    return std::nullopt;
  }
  const std::string_view Rest = Text.substr(Library_Version_Prefix.size());
  const size_t Dot = Rest.find('.');
  Library_Version V;
  if (Dot == std::string_view::npos) {
    V = {Parse_Natural(Rest), 0};
  } else {
    V = {Parse_Natural(Rest.substr(0, Dot)), Parse_Natural(Rest.substr(Dot + 1))};
  }
  if (V.Major == -1 || V.Minor == -1) {
    return std::nullopt;
  }
  return V;
}

// Clears and reuses the shared name buffer, so anything a caller left in it is lost.
std::string Restriction_Name(Rident::Restriction_Id R) {
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(Rident::Image(R));
  Casing::Apply_Casing_To_Shared_Buffer(Casing::MIXED_CASE);
  return std::string(Namet::Shared_Name_Buffer.Text());
}

// For each dependency that names a subunit, looks for a spec unit and then a body unit of the same
// name. The first clash is written to standard error, and the program is then stopped with a fatal
// status.
void Check_Subunit_Names() {
  for (ALI::Dependency_Index D = 1; D <= ALI::Sdep.Last(); ++D) {
    const Name_Id Subunit = ALI::Sdep[D].Subunit_Name;
    if (Subunit == Types::No_Name) {
      continue;
    }
    const std::string Name = Namet::Name_Text(Subunit);
    ALI::Unit_Entry_Index U = Unit_Named(Name + "%s");
    if (U == ALI::No_Unit_Entry) {
      U = Unit_Named(Name + "%b");
    }
    if (U == ALI::No_Unit_Entry) {
      continue;
    }

    Output::Select_Standard_Error();
    Output::Write_Text("error: subunit \"");
    Namet::Print_Decoded_Name(Subunit);
    Output::Write_Text("\" in file ");
    Write_Quoted_Name(ALI::Sdep[D].Source_File);
    Output::End_Line();
    Output::Write_Text("       has same name as unit \"");
    Butil::Print_Unit_Name_With_Kind(ALI::Unit[U].Unit_Name);
    Output::Write_Text("\" found in file ");
    Write_Quoted_Name(ALI::Unit[U].Source_File);
    Output::End_Line();
    Output::Write_Text_Line("       this is not allowed within a single partition (RM 10.2(19))");
    Osint::Stop_Program(Osint::E_FATAL);
  }
}

void Check_Library_Versions() {
  // File 1's version text is the reference. Files with identical text, file 1 among them, are
  // skipped.
  const std::string_view First = ALIs[1].Version();
  const std::optional<Library_Version> First_Version = Parse_Library_Version(First);
  for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    const std::string_view Text = ALIs[A].Version();
    if (Text == First) {
      continue;
    }
    const std::optional<Library_Version> Version = Parse_Library_Version(Text);
    Binderr::Msg_File_1 = ALIs[A].Source_File;
    Binderr::Msg_File_2 = ALIs[1].Source_File;
    // Versions that do not parse, and different texts with equal numbers such as v12 and v12.0,
    // get the plain message. Equal minor numbers print the two majors: v13.3 against v12.3 gives
    // v13 and v12. Otherwise the texts after the prefix are printed, such as v12.3 and v12.4.
    if (!Version || !First_Version || *Version == *First_Version) {
      Consistency_Error("{ and { compiled with different VURL versions");
    } else if (Version->Minor == First_Version->Minor) {
      Binderr::Msg_Nat_1 = Version->Major;
      Binderr::Msg_Nat_2 = First_Version->Major;
      Consistency_Error("{ and { compiled with different VURL versions, v# and v#");
    } else {
      const size_t Skip = Library_Version_Prefix.size();
      Consistency_Error("{ and { compiled with different VURL versions, v" +
                        std::string(Text.substr(Skip)) + " and v" +
                        std::string(First.substr(Skip)));
    }
  }
}

namespace {

// A library file cut short or damaged may lack the dependency line of the
// source of one of its units: its stamps then prove nothing, so the file is
// reported as incomplete. True when it was.
bool Report_Missing_Own_Source(Library_Info_Index A) {
  // The U >= 1 test ends the loop at once when First_Unit is below 1. Units with no source name
  // are skipped. The first unit whose source has no dependency line within the file's own range is
  // reported, and returning true tells Check_Stamps to skip that file.
  for (ALI::Unit_Entry_Index U = ALIs[A].First_Unit; U >= 1 && U <= ALIs[A].Last_Unit; ++U) {
    const Name_Id Own = ALI::Unit[U].Source_File;
    if (Own == Types::No_Name) {
      continue;
    }
    bool Recorded = false;
    for (ALI::Dependency_Index D = ALIs[A].First_Dependency;
         D <= ALIs[A].Last_Dependency && !Recorded; ++D) {
      Recorded = ALI::Sdep[D].Source_File == Own;
    }
    if (!Recorded) {
      Binderr::Msg_File_1 = ALIs[A].Library_File;
      Binderr::Msg_File_2 = Own;
      Binderr::Post_Error("{ is incomplete: no dependency line for {, it must be recompiled");
      return true;
    }
  }
  return false;
}

} // namespace

void Check_Stamps() {
  using ALI::Util::Source;

  // A source whose stamp changed but whose tokens did not still counts as
  // unchanged.
  if (Opt::Check_Source_Files) {
    // Only sources that were found, whose timestamps differ and whose recorded checksums still
    // agree are checksummed again. A mismatch clears All_Checksums_Match, and the loop below
    // relies on that flag.
    for (ALI::Util::Source_Id S = 1; S <= Source.Last(); ++S) {
      ALI::Util::Source_Entry& E = Source[S];
      if (E.All_Timestamps_Match || !E.Source_Found || !E.All_Checksums_Match) {
        continue;
      }
      // Remember and Forget around the computation drop any string entries it makes.
      Stringt::Remember_Table_Ends();
      const uint32_t Checksum = ALI::Util::Compute_File_Checksum(E.File);
      Stringt::Forget_Since_Remembered();
      if (!ALI::Util::Checksums_Match(E.Checksum, Checksum)) {
        E.All_Checksums_Match = false;
      }
    }
    // All the sources loaded for checksums are freed at once, after the loop.
    Sinput::Free_All_Sources();
  }

  for (Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    if (Report_Missing_Own_Source(A)) {
      continue;
    }
    for (ALI::Dependency_Index D = ALIs[A].First_Dependency; D <= ALIs[A].Last_Dependency; ++D) {
      const ALI::Sdep_Record& Dep = ALI::Sdep[D];
      if (Dep.Dummy_Stamp || Dep.Source_File == Types::No_Name) {
        continue;
      }
      const ALI::Util::Source_Entry& E = Source[Namet::Name_Int_Info(Dep.Source_File)];
      // A dependency is accepted when its stamp equals the one in the source table or when the
      // checksums all matched. The first one that fails is reported, and the rest of that file's
      // dependencies are skipped, so each library file gives at most one report.
      if (Types::Stamps_Equal(Dep.Stamp, E.Stamp) || E.All_Checksums_Match) {
        continue;
      }
      Report_Modified_Source(A, Dep, E);
      break;
    }
  }
}

} // namespace Bcheck
