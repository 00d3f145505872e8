// libFuzzer target for the reader of library information files. Every input
// is read as a library information text in the reader's modes that return
// instead of ending the program: errors reported or tolerated, with and
// without ignored line kinds, twice under two file names (duplicate units and
// the cumulative values), across a reset; the format report is then written
// for a few positions of the text.
#include "core/namet.h"
#include "core/output.h"
#include "core/types.h"
#include "libinfo/ali-internal.h"
#include "libinfo/ali.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct Mode {
  bool Tolerate;
  std::string_view Ignore;
};

constexpr Mode Modes[] = {
    {false, ""},
    {true, ""},
    {false, "X"},
    {true, "RWLDGE"},
};

void Discard(std::string_view) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Output::Initialize();
  Output::Set_Output_Hook(Discard);
  Namet::Initialize();
  ALI::Initialize();

  std::string Text(reinterpret_cast<const char*>(Data), Size);
  Text += Types::EOF_Char;
  const Types::Name_Id First = Namet::Find_Or_Add_Name_Of_Text("first.ali");
  const Types::Name_Id Second = Namet::Find_Or_Add_Name_Of_Text("second.ali");

  for (const Mode& M : Modes) {
    ALI::Scan_ALI(First, Text, true, M.Ignore, M.Tolerate, false);
    ALI::Scan_ALI(Second, Text, true, M.Ignore, M.Tolerate, true);
    ALI::Reset_Library_Tables();
  }

  const auto Last = static_cast<int32_t>(Text.size() - 1);
  for (int32_t Cursor : {0, Last / 2, Last}) {
    ALI::Write_Format_Report(First, Text, Cursor, 1 + Cursor % 2000);
  }
  Output::Initialize();
  return 0;
}
