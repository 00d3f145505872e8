// Helpers for the tests of the library information reader: a fixture that
// starts the units it needs, and reading a text given as a string.
#pragma once

#include "core/capture.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint_support.h"
#include "core/output.h"
#include "core/types.h"
#include "libinfo/ali.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace Test_Support {

// How a text is read.
struct Scan_Mode {
  bool Return_None = false;
  std::string Ignore;
  bool Tolerate = false;
  bool Direct = false;
};

inline const Scan_Mode Strict{};
inline const Scan_Mode Return_None{true, "", false, false};
inline const Scan_Mode Tolerant{false, "", true, false};
inline const Scan_Mode Skip_X{false, "X", false, false};

inline std::string Text_Of(Types::Name_Id N) {
  return Namet::Name_Text(N);
}

// Reads Text (the end mark is appended) as the library information file
// File.
inline ALI::Library_Info_Index Read(std::string_view Text, const Scan_Mode& Mode = Strict,
                                    std::string_view File = "pkg.ali") {
  std::string Full(Text);
  Full += Types::EOF_Char;
  return ALI::Scan_ALI(Name(File), Full, Mode.Return_None, Mode.Ignore, Mode.Tolerate, Mode.Direct);
}

// The options and flags the reader sets, back at their defaults.
inline void Reset_Reader_Globals() {
  Opt::Detect_Blocking = false;
  Opt::No_Run_Time_Mode = false;
  Opt::Configurable_Run_Time_Mode = false;
  Opt::Sec_Stack_Used = false;
  Debug::Debug_Flag_u = false;
}

class ALI_Test : public ::testing::Test {
protected:
  void SetUp() override { Start(); }
  void TearDown() override {
    Reset_Reader_Globals();
    Output::Initialize();
  }

  static void Start() {
    Output::Initialize();
    Namet::Initialize();
    ALI::Initialize();
    Reset_Reader_Globals();
  }
};

// The first-form restriction line with every restriction neither set nor
// violated.
inline std::string Empty_First_Form() {
  return "R " + std::string(88, 'n') + std::string(20, 'n');
}

} // namespace Test_Support
