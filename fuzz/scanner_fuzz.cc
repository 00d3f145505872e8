// libFuzzer target for the token scanner and the source checksum. The first
// byte of the input chooses the language version and the encoding of wide
// characters; the rest is the source. The full scanner and the checksum-only
// scanner must see the same tokens at the same places and reach the same
// checksum; any difference aborts.
#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "core/widechar.h"
#include "libinfo/ali-util.h"
#include "libinfo/scans.h"
#include "libinfo/scng.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace {

using Full_Scanner = Scng::Scanner<Scng::Silent_Hooks>;
using Checksum_Scanner = ALI::Util::Scanner;

using Step = std::tuple<Scans::Token_Kind, Types::Source_Ptr, Types::Source_Ptr>;

template <class Scanner> std::vector<Step> Steps_Of(Sinput::Source_File_Number S) {
  std::vector<Step> Steps;
  Scanner::Initialize_Scanner(S);
  do {
    Scanner::Scan();
    Steps.emplace_back(Scans::Token, Scans::Token_Ptr, Scans::Scan_Ptr);
  } while (Scans::Token != Scans::TOK_EOF);
  Steps.emplace_back(Scans::NO_TOKEN, 0, static_cast<Types::Source_Ptr>(Scans::Checksum));
  return Steps;
}

constexpr Opt::Language_Version Versions[] = {
    Opt::Language_Version::ADA_83, Opt::Language_Version::ADA_95, Opt::Language_Version::ADA_2005,
    Opt::Language_Version::ADA_2012, Opt::Language_Version::ADA_2022};

constexpr uint8_t Methods[] = {Widechar::Method_Brackets,  Widechar::Method_UTF_8,
                               Widechar::Method_Hex_ESC,   Widechar::Method_Upper_Half,
                               Widechar::Method_Shift_JIS, Widechar::Method_EUC};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) {
    return 0;
  }
  const uint8_t Setting = Data[0];
  Opt::Ada_Language_Version = Versions[Setting % std::size(Versions)];
  Opt::Wide_Encoding_Method = Methods[(Setting / 8) % std::size(Methods)];
  Opt::Upper_Half_Encoding = (Setting & 0x80) != 0;

  Namet::Initialize();
  Snames::Initialize();
  Snames::Enter_Preset_Names();
  Csets::Initialize();
  Stringt::Initialize();
  Uintp::Initialize();
  Urealp::Initialize();
  Sinput::Initialize();
  Sinput::Reset_Source_Tables();

  const std::string Path = Fuzz::Scratch_File("source.adb", Fuzz::Text_Of(Data + 1, Size - 1));
  const Sinput::Source_File_Number S = Sinput::C::Load_File(Path);
  if (S != Sinput::No_Source_File) {
    if (Steps_Of<Checksum_Scanner>(S) != Steps_Of<Full_Scanner>(S)) {
      std::fputs("the checksum scanner and the full scanner differ\n", stderr);
      std::abort();
    }
  }
  Sinput::Free_All_Sources();
  return 0;
}
