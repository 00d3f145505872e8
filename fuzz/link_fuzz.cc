// libFuzzer target for the link driver's reader of the object and option
// list at the end of the binder's generated body. A text without the two
// marker lines ends the program by design ("Error reading binder output"),
// so only texts that hold both, in order, are read. The response file a
// long list needs is made in the current directory and deleted after each
// input.
#include "link/vurllink-internal.h"
#include "link/vurllink.h"
#include "support.h"

#include <string>
#include <vector>

namespace {

// Whether the lines of Text (each ended by a line feed, cut at a carriage
// return, as the reader sees them) hold the begin marker and, after it, the
// end marker.
bool Has_Both_Markers(std::string_view Text) {
  constexpr std::string_view Markers[] = {"--  BEGIN Object file/option list",
                                          "--  END Object file/option list   "};
  size_t Found = 0;
  size_t Position = 0;
  while (Position < Text.size() && Found < std::size(Markers)) {
    const size_t End = std::min(Text.find('\n', Position), Text.size());
    std::string_view Line = Text.substr(Position, End - Position);
    Line = Line.substr(0, Line.find('\r'));
    if (Line == Markers[Found]) {
      ++Found;
    }
    Position = End + 1;
  }
  return Found == std::size(Markers);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text = Fuzz::Text_Of(Data, Size);
  if (!Has_Both_Markers(Text)) {
    return 0;
  }
  const std::string Path = Fuzz::Scratch_File("b~main.adb", Text);
  for (const bool Force : {false, true}) {
    for (std::vector<std::string>* Table :
         {&Vurllink::Libpath, &Vurllink::Linker_Options, &Vurllink::Linker_Objects,
          &Vurllink::Response_File_Objects}) {
      Table->clear();
    }
    Vurllink::Force_Response_File = Force;
    Vurllink::Read_Object_And_Option_List(Path);
    Vurllink::Delete_Response_File();
  }
  return 0;
}
