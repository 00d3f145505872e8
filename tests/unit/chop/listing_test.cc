#include "tools/chop/vurlchop-listing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Vurlchop::Listing::Line_Kind;
using Vurlchop::Listing::Listing_Line;
using Vurlchop::Listing::Reader;

// The lines of a listing as one text each, and "error" where the reading
// stops at a line that is not a listing line.
std::vector<std::string> Read_All(std::string_view Text) {
  std::vector<std::string> Result;
  Reader R(Text);
  while (!R.At_End()) {
    const std::optional<Listing_Line> L = R.Read_Line();
    if (!L) {
      Result.push_back("error");
      break;
    }
    switch (L->Kind) {
    case Line_Kind::UNIT:
      Result.push_back("unit " + L->Unit_Name + (L->Is_Body ? " body " : " spec ") +
                       std::to_string(L->First_Line) + " " + std::to_string(L->Byte_Offset) +
                       (L->Has_Source_Reference ? " SR " : " ") + L->File_Name);
      break;
    case Line_Kind::CONFIGURATION_PRAGMAS:
      Result.push_back("pragmas " + std::to_string(L->First_Line) + " " +
                       std::to_string(L->Byte_Offset));
      break;
    case Line_Kind::SOURCE_REFERENCE:
      Result.push_back("reference [" + L->File_Name + "]");
      break;
    }
  }
  return Result;
}

struct Case {
  std::string Text;
  std::vector<std::string> Lines;
};

TEST(Unit_Listing, Reads_Each_Form_Of_Line) {
  const Case Cases[] = {
      {"", {}},
      {"Unit a (spec) line 1, file offset 0, file name a.ads\n"
       "Unit a (body) line 5, file offset 120, SR, file name a.adb\n",
       {"unit a spec 1 0 a.ads", "unit a body 5 120 SR a.adb"}},
      // Blanks and commas are optional and may repeat; text after the last
      // field is ignored.
      {"Unit x (spec)line 3,,file offset   7 file name x.ads trailing words",
       {"unit x spec 3 7 x.ads"}},
      {"Configuration pragmas at line 1, file offset 0\r\n"
       "Unit p.q (body) line 4, file offset 60, file name p-q.adb\r\n",
       {"pragmas 1 0", "unit p.q body 4 60 p-q.adb"}},
      // A quoted token keeps its blanks and commas, not its control
      // characters; the quotes of a file name are kept, those of a
      // referenced name dropped.
      {"Source_Reference pragma for file \"orig, 1.adb\"\n"
       "Unit r (spec) line 1, file offset 0, file name \"r s.ads\"\n",
       {"reference [orig, 1.adb]", "unit r spec 1 0 \"r s.ads\""}},
      {"Source_Reference pragma for file \"a\tb\"\n", {"reference []"}},
      // LF CR is one line end; LF LF leaves an empty line, which stops the
      // reading.
      {"Configuration pragmas at line 1, file offset 0\n\r"
       "Configuration pragmas at line 2, file offset 5\n\n"
       "Configuration pragmas at line 3, file offset 9\n",
       {"pragmas 1 0", "pragmas 2 5", "error"}},
      // Lines of other kinds, missing keywords and numbers that are not
      // numbers stop the reading.
      {"Unit (spec) line 1, file offset 0, file name x.ads\n", {"error"}},
      {"Unit x (spec) line 1, offset 0, file name x.ads\n", {"error"}},
      {"Unit x (spec) line one, file offset 0, file name x.ads\n", {"error"}},
      {"Unit x (spec) line 1, file offset 99999999999, file name x.ads\n", {"error"}},
      {"x.ada:1:01: compilation unit expected\n", {"error"}},
      // No limit on the length of a line.
      {"Unit y (spec) line 1, file offset 0, file name y.ads" + std::string(5000, ' ') + "tail\n",
       {"unit y spec 1 0 y.ads"}},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Read_All(C.Text), C.Lines) << C.Text;
  }
}

TEST(Unit_Listing, A_Reader_Skips_A_Line_It_Cannot_Read) {
  Reader R("compiler message\nUnit z (body) line 2, file offset 3, file name z.adb\n");
  EXPECT_FALSE(R.Read_Line());
  R.Skip_To_Next_Line();
  const std::optional<Listing_Line> L = R.Read_Line();
  ASSERT_TRUE(L);
  EXPECT_EQ(L->Unit_Name, "z");
  EXPECT_TRUE(R.At_End());
}

} // namespace
