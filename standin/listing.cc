#include "standin/listing.h"

#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "standin/closure.h"
#include "standin/hooks.h"
#include "standin/messages.h"

namespace Standin::Listing {

namespace {

// Writes a line of the listing; false when standard output takes it not.
bool Put(const std::string& Line) {
  const std::string Text = Line + "\n";
  return Output::Write_All(1, Text.data(), Text.size());
}

std::string Place_Text(const Units::Place& P) {
  return "line " + std::to_string(P.Line) + ", file offset " + std::to_string(P.Offset);
}

// The file name of a unit under the default naming scheme.
std::string Default_File_Name(const Units::Unit& U) {
  const Types::Name_Id Name = Namet::Find_Or_Add_Name_Of_Text(U.Name + (U.Is_Body() ? "%b" : "%s"));
  return Namet::Name_Text(Fname::Uf::Compute_File_Name(Name, U.Is_Subunit, false));
}

} // namespace

int List_Units(const Args::Settings& Settings) {
  if (Settings.Krunch_Length > 0) {
    Opt::Maximum_File_Name_Length = Settings.Krunch_Length;
  }
  const Closure::Source_File* File = Closure::Load(Settings.Source);
  if (File == nullptr) {
    Messages::Call_Error("cannot read \"" + Settings.Source + "\"");
    return 1;
  }
  if (auto Status = Hooks::Apply(File->Text)) {
    return *Status;
  }

  bool Written = true;
  for (const Units::Unit& U : File->Units.Units) {
    if (U.Owns_Source_Reference && U.Source_Reference) {
      Written &= Put("Source_Reference pragma for file \"" + *U.Source_Reference + "\"");
    }
    if (U.Pragmas) {
      Written &= Put("Configuration pragmas at " + Place_Text(*U.Pragmas));
      if (!U.Owns_Source_Reference && U.Source_Reference) {
        Written &= Put("Source_Reference pragma for file \"" + *U.Source_Reference + "\"");
      }
    }
    Written &=
        Put("Unit " + U.Name + (U.Is_Body() ? " (body) " : " (spec) ") + Place_Text(U.Start) +
            (U.Owns_Source_Reference ? ", SR" : "") + ", file name " + Default_File_Name(U));
  }
  if (File->Units.Trailing_Pragmas) {
    Written &= Put("Configuration pragmas at " + Place_Text(*File->Units.Trailing_Pragmas));
  }
  if (!Written) {
    Messages::Call_Error("cannot write the unit listing on standard output");
    return 1;
  }

  if (File->Units.Error) {
    const Units::Syntax_Error& E = *File->Units.Error;
    Messages::Source_Error(File->Simple_Name, E.Line, E.Column, E.Message);
    return 1;
  }
  return 0;
}

} // namespace Standin::Listing
