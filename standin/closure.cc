/*
 * Loads source files by path and caches them, scanned and analyzed. It also finds a library unit
 * by name. The name with "%s" or "%b" is mapped to a file name through Fname::Uf and located
 * through Osint. The file is loaded and checked with Require_Valid, then the unit is matched by
 * its index or by its name and kind.
 */
#include "standin/closure.h"

#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/osint.h"
#include "standin/messages.h"

#include <map>
#include <memory>

namespace Standin::Closure {

namespace {

// This is a function-local static, built on first use. Nothing in this file erases entries, so the
// pointers handed out stay valid.
std::map<std::string, std::unique_ptr<Source_File>>& Cache() {
  static std::map<std::string, std::unique_ptr<Source_File>> Files;
  return Files;
}

// For example, the body of "p.q" becomes the name "p.q%b".
Types::Name_Id Unit_Name_Id(const std::string& Name, bool Body) {
  return Namet::Find_Or_Add_Name_Of_Text(Name + (Body ? "%b" : "%s"));
}

} // namespace

const Source_File* Load(const std::string& Path) {
  auto& Files = Cache();
  if (auto Known = Files.find(Path); Known != Files.end()) {
    return Known->second.get();
  }
  std::optional<Tokens::Source> Text = Tokens::Scan_File(Path);
  // A failed scan is not cached, so a later call for the same path tries again.
  if (!Text) {
    return nullptr;
  }
  auto File = std::make_unique<Source_File>();
  File->Simple_Name = Messages::Simple_Name(Path);
  File->Path = Path;
  File->Text = std::move(*Text);
  // Syntax errors are stored rather than raised; Require_Valid reports them.
  File->Units = Units::Analyze(File->Text);
  return Files.emplace(Path, std::move(File)).first->second.get();
}

void Require_Valid(const Source_File& File) {
  if (File.Units.Error) {
    const Units::Syntax_Error& E = *File.Units.Error;
    // Reports the recorded error at its line and column, then throws, so the caller gets no result
    // for an invalid file.
    Messages::Source_Error(File.Simple_Name, E.Line, E.Column, E.Message);
    throw Source_Failure{};
  }
}

std::optional<File_Place> Place_Of(const std::string& Name, bool Body) {
  const Types::Name_Id Unit = Unit_Name_Id(Name, Body);
  const Types::Name_Id File = Fname::Uf::File_Name_Of_Unit(Unit, false, /*May_Fail=*/true);
  if (File == Types::No_Name) {
    return std::nullopt;
  }
  const Types::Name_Id Path = Osint::Locate_Source_File(File);
  // Both No_Name and Error_Name mean the source was not found.
  if (Path == Types::No_Name || Path == Types::Error_Name) {
    return std::nullopt;
  }
  return File_Place{Namet::Name_Text(File), Fname::Uf::Unit_Index_Of(Unit)};
}

Lookup_Result Find(const std::string& Name, bool Body, bool Subunit) {
  Lookup_Result Result;
  const Types::Name_Id Unit = Unit_Name_Id(Name, Body);
  // The file name is first set from the query that cannot fail. Results that stop early therefore
  // still name a file; a successful second query overwrites it.
  Result.File_Name =
      Namet::Name_Text(Fname::Uf::File_Name_Of_Unit(Unit, Subunit, /*May_Fail=*/false));
  const Types::Name_Id File = Fname::Uf::File_Name_Of_Unit(Unit, Subunit, /*May_Fail=*/true);
  if (File == Types::No_Name) {
    return Result;
  }
  Result.File_Name = Namet::Name_Text(File);
  const Types::Name_Id Path = Osint::Locate_Source_File(File);
  if (Path == Types::No_Name || Path == Types::Error_Name) {
    return Result;
  }
  const Source_File* Source = Load(Namet::Name_Text(Path));
  if (Source == nullptr) {
    return Result;
  }
  Require_Valid(*Source);

  const int32_t Index = Fname::Uf::Unit_Index_Of(Unit);
  const auto& Units = Source->Units.Units;
  const Units::Unit* Match = nullptr;
  // A positive index selects a unit by position, counting from 1: index 2 means Units[1]. An index
  // past the end leaves Match null.
  if (Index > 0) {
    if (static_cast<size_t>(Index) <= Units.size()) {
      Match = &Units[static_cast<size_t>(Index) - 1];
    }
  } else {
    for (const Units::Unit& U : Units) {
      if (U.Name == Name && U.Is_Body() == Body) {
        Match = &U;
        break;
      }
    }
  }
  // A unit picked by position is still checked for name and kind, so an index that points at
  // another unit gives NOT_IN_FILE.
  if (Match == nullptr || Match->Name != Name || Match->Is_Body() != Body) {
    Result.Outcome = Lookup::NOT_IN_FILE;
    return Result;
  }
  Result.Outcome = Lookup::FOUND;
  // Source points into the cache and Match points into that file's Units vector.
  Result.Found = Found_Unit{Source, Match, Index};
  return Result;
}

} // namespace Standin::Closure
