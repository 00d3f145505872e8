// libFuzzer target for mapping files: every input is loaded as a mapping
// file; what was loaded is saved to a new file and loaded again, and the
// second load must give the same mappings as the first.
#include "core/fmap.h"
#include "core/namet.h"
#include "core/output.h"
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Entry = std::tuple<Types::Name_Id, Types::Name_Id, Types::Name_Id>;

// The mappings in force: each unit with its file and that file's path.
std::set<std::tuple<std::string, std::string, std::string>> Mappings() {
  std::set<std::tuple<std::string, std::string, std::string>> Result;
  for (int32_t J = 1; J <= Fmap::File_Mapping.Last(); ++J) {
    const Types::Name_Id Unit = Fmap::File_Mapping[J].Unit;
    const Types::Name_Id File = Fmap::Mapped_File_Name(Unit);
    const Types::Name_Id Path = Fmap::Mapped_Path_Name(File);
    auto Text = [](Types::Name_Id N) {
      return N == Types::No_Name      ? std::string("<none>")
             : N == Types::Error_Name ? std::string("<error>")
                                      : Namet::Name_Text(N);
    };
    Result.emplace(Text(Unit), Text(File), Text(Path));
  }
  return Result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Output::Initialize();
  Output::Set_Output_Hook(Fuzz::Discard);
  Namet::Initialize();
  Fmap::Initialize();

  Fmap::Load_Mapping_File(Fuzz::Scratch_File("first.map", Fuzz::Text_Of(Data, Size)));
  const auto Loaded = Mappings();
  std::vector<Entry> Entries;
  for (int32_t J = 1; J <= Fmap::File_Mapping.Last(); ++J) {
    const Types::Name_Id Unit = Fmap::File_Mapping[J].Unit;
    const Types::Name_Id File = Fmap::Mapped_File_Name(Unit);
    Entries.emplace_back(Unit, File, Fmap::Mapped_Path_Name(File));
  }

  const std::string Second = Fuzz::Scratch_File("second.map", "");
  Fmap::Empty_Mappings();
  for (const auto& [Unit, File, Path] : Entries) {
    Fmap::Add_Mapping(Unit, File, Path);
  }
  Fmap::Save_Mapping_File(Second);
  Fmap::Load_Mapping_File(Second);
  if (Mappings() != Loaded) {
    std::fputs("a saved mapping file does not load as it was saved\n", stderr);
    std::abort();
  }
  Fmap::Initialize();
  Output::Initialize();
  return 0;
}
