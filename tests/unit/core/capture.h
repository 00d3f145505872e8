// Captures what Output writes, through its hook, for the duration of a test.
#pragma once

#include "core/output.h"

#include <string>
#include <string_view>

namespace Test_Support {

inline std::string& Captured() {
  static std::string Text;
  return Text;
}

class Output_Capture {
public:
  Output_Capture() {
    Output::Initialize();
    Captured().clear();
    Output::Set_Output_Hook([](std::string_view Line) { Captured().append(Line); });
  }
  ~Output_Capture() { Output::Initialize(); }

  // Everything written so far (pending text of an unfinished line excluded).
  const std::string& Text() const { return Captured(); }

  std::string Take() {
    std::string T = Captured();
    Captured().clear();
    return T;
  }
};

} // namespace Test_Support
