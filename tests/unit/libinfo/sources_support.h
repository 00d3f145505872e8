// Helpers for the tests of source buffers and the token scanner: a fresh
// start of the units they use, scratch source files, and a plain CRC-32 over
// given bytes to state expected checksums.
#pragma once

#include "core/csets.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint_support.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "core/widechar.h"
#include "libinfo/scng.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace Test_Support {

// The options the scanner reads, put back after each test.
class Saved_Scanner_Options {
public:
  ~Saved_Scanner_Options() {
    Opt::Ada_Language_Version = Version;
    Opt::Wide_Encoding_Method = Method;
    Opt::Upper_Half_Encoding = Upper_Half;
    Opt::Style_Check = Style;
    Opt::Tagged_Word_Seen = false;
    Opt::Front_End_Operation = Front_End;
    Opt::Symbols_In_Comments = Symbols;
    Debug::Debug_Flag_d = false;
    Debug::Debug_Flag_l = false;
  }

private:
  Opt::Language_Version Version = Opt::Ada_Language_Version;
  uint8_t Method = Opt::Wide_Encoding_Method;
  bool Upper_Half = Opt::Upper_Half_Encoding;
  bool Style = Opt::Style_Check;
  Opt::Front_End_Mode Front_End = Opt::Front_End_Operation;
  bool Symbols = Opt::Symbols_In_Comments;
};

// Every unit the source tests use, started afresh; scratch files in a
// directory of their own.
class Sources_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Namet::Initialize();
    Snames::Initialize();
    Snames::Enter_Preset_Names();
    Csets::Initialize();
    Stringt::Initialize();
    Uintp::Initialize();
    Urealp::Initialize();
    Sinput::Initialize();
    Sinput::Reset_Source_Tables();
  }
  void TearDown() override { Sinput::Free_All_Sources(); }

  // Writes Contents to a new scratch file and loads it.
  Sinput::Source_File_Number Load(const std::string& Contents,
                                  const std::string& Name = "src.adb") {
    const std::string Path = Dir.Write(std::to_string(++Files) + "/" + Name, Contents);
    return Sinput::C::Load_File(Path);
  }

  Scratch_Directory Dir;
  Saved_Scanner_Options Options;
  int Files = 0;
};

// The CRC-32 of the scanner (reflected, start 16#FFFF_FFFF#, no final
// complement) over Bytes.
inline uint32_t Crc_Of(std::string_view Bytes) {
  uint32_t Crc = 0xFFFF'FFFF;
  for (const char B : Bytes) {
    Crc ^= static_cast<uint8_t>(B);
    for (int K = 0; K < 8; ++K) {
      Crc = (Crc & 1) != 0 ? (Crc >> 1) ^ 0xEDB8'8320u : Crc >> 1;
    }
  }
  return Crc;
}

} // namespace Test_Support
