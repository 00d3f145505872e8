#include "standin/messages.h"

#include "core/osint.h"
#include "core/output.h"

namespace Standin::Messages {

namespace {

void Say(const std::string& Line) {
  const std::string Text = Line + "\n";
  Output::Flush_Buffer();
  Output::Write_All(2, Text.data(), Text.size());
}

} // namespace

void Source_Error(const std::string& File, int32_t Line, int32_t Column, const std::string& Text) {
  std::string Col = std::to_string(Column);
  // Pads the column to two digits: column 5 gives "05", column 12 stays "12".
  if (Col.size() < 2) {
    Col = "0" + Col;
  }
  Say(File + ":" + std::to_string(Line) + ":" + Col + ": " + Text);
}

void Call_Error(const std::string& Text) {
  Say(Osint::Command_Simple_Name() + ": " + Text);
}

std::string Simple_Name(const std::string& Path) {
  const size_t Slash = Path.find_last_of('/');
  return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

} // namespace Standin::Messages
