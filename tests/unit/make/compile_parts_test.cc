/*
 * Checks the parts of the build driver used around compilation: the Obsoleted hash table that
 * remembers sources by simple name, the echo of a command before it runs, the scan that decides
 * whether the compiler will write an object, and the growth of the compile argument array. These
 * are globals shared by every test, so the fixture clears the Obsoleted table before and after
 * each test and puts debug flags f and w back to false.
 */
#include "core/capture.h"
#include "make_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Make_Compile_Parts : public ::testing::Test {
protected:
  void SetUp() override { Make::Reset_Obsoleted(); }
  void TearDown() override {
    Make::Reset_Obsoleted();
    Debug::Debug_Flag_f = false;
    Debug::Debug_Flag_w = false;
  }

  static Types::Name_Id Name(const char* Text) { return Namet::Find_Or_Add_Name_Of_Text(Text); }

  Test_Support::Make_Run Run;
};

// Buckets run from 1 to 200 and take the remainder of the id modulo 200 plus one, counted downward
// for negative ids: -1 gives 200, -200 gives 1, and -399,999,999 = -2,000,000 × 200 + 1 gives
// bucket 2.
TEST_F(Make_Compile_Parts, ObsoletedHashIsInRangeForEveryId) {
  const struct {
    Types::Name_Id Id;
    int32_t Bucket;
  } Cases[] = {
      {0, 1}, {199, 200}, {200, 1}, {-1, 200}, {-200, 1}, {-399'999'999, 2},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Make::Obsoleted_Hash(C.Id), C.Bucket) << C.Id;
  }
}

// The key is the text after the last '/', so "/src/lib/pkg.adb" is found as "pkg.adb" and as
// "other/dir/pkg.adb"; No_Name is never obsoleted.
TEST_F(Make_Compile_Parts, ObsoletedObjectsAreKnownBySimpleName) {
  EXPECT_FALSE(Make::Object_Is_Obsoleted(Types::No_Name));
  EXPECT_FALSE(Make::Object_Is_Obsoleted(Name("pkg.adb")));

  Make::Mark_Obsoleted(Name("/src/lib/pkg.adb"));
  EXPECT_TRUE(Make::Object_Is_Obsoleted(Name("pkg.adb")));
  EXPECT_TRUE(Make::Object_Is_Obsoleted(Name("other/dir/pkg.adb")));
  EXPECT_FALSE(Make::Object_Is_Obsoleted(Name("pkg.ads")));

  // A name whose only separator comes first stays whole.
  Make::Mark_Obsoleted(Name("/top.adb"));
  EXPECT_TRUE(Make::Object_Is_Obsoleted(Name("/top.adb")));
  EXPECT_FALSE(Make::Object_Is_Obsoleted(Name("top.adb")));

  // A value set again replaces the first; names of one bucket stay apart.
  Make::Obsoleted_Set(Name("pkg.adb"), false);
  EXPECT_FALSE(Make::Object_Is_Obsoleted(Name("pkg.adb")));
  const Types::Name_Id A = Name("a.adb");
  // A + 200 lands in A's bucket, being 200 further on, yet is a different key, so setting it
  // leaves A unmarked.
  Make::Obsoleted_Set(A + 200, true);
  EXPECT_FALSE(Make::Object_Is_Obsoleted(A));

  Make::Reset_Obsoleted();
  EXPECT_FALSE(Make::Object_Is_Obsoleted(Name("/top.adb")));
}

// Under debug flag w each new entry is traced with its simple name; the flush moves buffered
// output into the capture before it is read.
TEST_F(Make_Compile_Parts, NewObsoletedEntriesAreTracedUnderW) {
  Test_Support::Output_Capture Capture;
  Debug::Debug_Flag_w = true;
  Make::Mark_Obsoleted(Name("/src/pkg.adb"));
  Output::Flush_Buffer();
  EXPECT_EQ(Capture.Text(), "   ... New entry in Obsoleted table: pkg.adb\n");
}

// "-vurlea" and "-vurlez" are not echoed in any case, and "-F=" only with Keep_Temp_Files. Under
// debug flag f an absolute path, also after '=', shrinks to its simple name
// ("-vurlem=/tmp/dir/map.tmp" to "-vurlem=map.tmp") while the relative "rel/x.adc" stays. Quiet
// output echoes nothing.
TEST_F(Make_Compile_Parts, EchoedCommands) {
  const std::vector<std::string> Args = {
      "-vurlea",        "-c",     "-F=/tmp/x", "-vurlem=/tmp/dir/map.tmp", "-vurlec=rel/x.adc",
      "/abs/src/p.adb", "-vurlez"};
  struct Case {
    const char* Label;
    bool Flag_F;
    bool Keep_Temp_Files;
    bool Quiet;
    const char* Expected;
  };
  const Case Cases[] = {
      {"plain", false, false, false,
       "zek -c -vurlem=/tmp/dir/map.tmp -vurlec=rel/x.adc /abs/src/p.adb\n"},
      {"--keep-temp-files shows -F=", false, true, false,
       "zek -c -F=/tmp/x -vurlem=/tmp/dir/map.tmp -vurlec=rel/x.adc /abs/src/p.adb\n"},
      {"debug flag f: simple names of absolute values", true, false, false,
       "zek -c -vurlem=map.tmp -vurlec=rel/x.adc p.adb\n"},
      {"-q", false, false, true, ""},
  };
  for (const Case& C : Cases) {
    Test_Support::Output_Capture Capture;
    Debug::Debug_Flag_f = C.Flag_F;
    Opt::Keep_Temp_Files = C.Keep_Temp_Files;
    Opt::Quiet_Output = C.Quiet;
    Make::Echo_Command("zek", Args);
    Output::Flush_Buffer();
    EXPECT_EQ(Capture.Text(), C.Expected) << C.Label;
  }
}

// With no arguments an object is expected; otherwise the last exact "-S" or "-c" decides, a later
// "-O2" changes nothing, and "-Sx" or "-cc" do not count.
TEST_F(Make_Compile_Parts, TheLastObjectSwitchDecides) {
  struct Case {
    std::vector<std::string> Args;
    bool Expected;
  };
  const Case Cases[] = {
      {{}, true},
      {{"-S"}, false},
      {{"-S", "-c"}, true},
      {{"-c", "-S", "-O2"}, false},
      {{"-Sx", "-cc"}, true},
  };
  for (const Case& C : Cases) {
    // Starting again from zero makes each case's arguments the only ones scanned.
    Make::Last_Argument = 0;
    Make::Append_Compile_Argument(C.Args);
    Make::Detect_Object_Output();
    EXPECT_EQ(Make::Object_Output_Expected, C.Expected);
  }
}

TEST_F(Make_Compile_Parts, ArgumentsAppendInOrderAndGrow) {
  const std::vector<std::string> First = {"-a", "-b"};
  std::vector<std::string> Many;
  for (int J = 0; J < 25; ++J) {
    Many.push_back("-m" + std::to_string(J));
  }
  Make::Arguments.clear();
  Make::Last_Argument = 0;
  Make::Append_Compile_Argument(First);
  // Two arguments give an array of 12 slots; after 25 more, 27 arguments sit in 48 slots.
  EXPECT_EQ(Make::Arguments.size(), 12u);
  Make::Append_Compile_Argument(Many);
  ASSERT_EQ(Make::Last_Argument, 27);
  EXPECT_EQ(Make::Arguments.size(), 48u);
  // Arguments is indexed from 0, so "-m0" follows "-b" at 2 and "-m24" ends at 26.
  EXPECT_EQ(Make::Arguments[1], "-b");
  EXPECT_EQ(Make::Arguments[2], "-m0");
  EXPECT_EQ(Make::Arguments[26], "-m24");
}

} // namespace
