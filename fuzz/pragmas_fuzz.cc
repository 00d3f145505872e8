// libFuzzer target for the reader of configuration pragma files: every
// input is scanned for naming pragmas, with and without the end mark that
// a loaded file carries; a syntax error is a normal outcome.
#include "core/sfn_scan.h"
#include "support.h"

#include <string>

namespace {

void On_Explicit_Entry(char, std::string_view, std::string_view, int32_t) {}
void On_Pattern(std::string_view, char, std::string_view, char) {}

void Scan(std::string_view Source) {
  try {
    SFN_Scan::Scan_Pragmas(Source, On_Explicit_Entry, On_Pattern);
  } catch (const SFN_Scan::Syntax_Error_In_Vurl_Adc&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text = Fuzz::Text_Of(Data, Size);
  Scan(Text);
  Scan(std::string(Text) + '\x1a');
  return 0;
}
