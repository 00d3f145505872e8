/*
 * Checks the helpers the build tools share in Makeutl: reading a unit index from a file name,
 * finding the install prefix from the tool's own path, writing reports and exit messages, making
 * path switches absolute, hashing names and keeping the list of mains. Run_As puts in a new fake
 * command line and initializes Output, Namet, Osint and Makeutl again, so a test can change the
 * tool's name or path midway. TearDown puts back the options and debug flags the tests change and
 * clears queued marks.
 */
#include "core/capture.h"
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/osint_support.h"
#include "libinfo/errutil.h"
#include "make/make_util.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Test_Support::Fake_Command_Line;
using Test_Support::Scratch_Directory;
using Types::Name_Id;
using Types::No_Name;

class Tool_Utilities : public ::testing::Test {
protected:
  // The old command line is replaced before the units start again, so they read the new arguments.
  void Run_As(std::vector<std::string> Args) {
    Line.emplace(std::move(Args));
    Output::Initialize();
    Namet::Initialize();
    Osint::Initialize();
    Makeutl::Initialize();
  }
  void SetUp() override { Run_As({"vurlmake"}); }
  void TearDown() override {
    Opt::Verbose_Output = false;
    Opt::Verbose_Detail = Opt::Detail_Level::HIGH;
    Opt::Silent_Exit = false;
    Opt::Follow_Directory_Links = false;
    Debug::Debug_Flag_f = false;
    Makeutl::Queue::Clear_Queued_Marks();
  }
  static Name_Id N(const std::string& Text) { return Namet::Find_Or_Add_Name_Of_Text(Text); }

  std::optional<Fake_Command_Line> Line;
};

// The index is the number between the last '~' and the extension: at least one digit and an
// extension are needed, a '~' in a directory does not count, and a value beyond 32 bits gives 0,
// as does any other miss.
TEST_F(Tool_Utilities, IndexFromFileName) {
  struct Case {
    const char* Name;
    int32_t Index;
  };
  const Case Cases[] = {
      {"p~2.ali", 2},
      {"~12.o", 12},
      {"a~b~3.ali", 3},
      {"q~10.adb", 10},
      {"p.ali", 0},
      {"p~.ali", 0},
      {"p2.ali", 0},
      {"12.ali", 0},
      {"a~3", 0},
      {".ali", 0},
      {"p_3.ali", 0},
      {"dir~2/p.ali", 0},
      {"p~99999999999.ali", 0},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Makeutl::Index_From_File_Name(N(C.Name)), C.Index) << C.Name;
  }
}

// The prefix is the directory holding a "bin" directory, with a trailing slash; "bin" matches in
// any letter case and ".." is folded, so "/opt/tc/../x/bin" gives "/opt/x/". "xbin", "sbin", no
// bin directory or a bare name give an empty string.
TEST_F(Tool_Utilities, StripBinDirectory) {
  Scratch_Directory Scratch;
  Scratch.Make_Directory("tc/bin");
  Test_Support::Scoped_Directory_Change Here(Scratch.Path);
  struct Case {
    std::string Path;
    std::string Prefix;
  };
  const Case Cases[] = {
      {"/usr/local/bin/vurlmake", "/usr/local/"},
      {"/opt/tc/BIN/vurlmake", "/opt/tc/"},
      {"/opt/tc/Bin/vurlmake", "/opt/tc/"},
      {"/bin/vurlmake", "/"},
      {"bin/vurlmake", "/"},
      {"tc/bin/vurlmake", Scratch.Path + "/tc/"},
      {"/opt/tc/../x/bin/vurlmake", "/opt/x/"},
      {"/usr/local/xbin/vurlmake", ""},
      {"/usr/local/vurlmake", ""},
      {"/opt/tc/sbin/x", ""},
      {"vurlmake", ""},
      {"bi/x", ""},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Makeutl::Strip_Bin_Directory(C.Path), C.Prefix) << C.Path;
  }
}

// Through a link the prefix keeps the link's name unless Follow_Directory_Links is set, then it
// names the real directory.
TEST_F(Tool_Utilities, InstallPrefixFollowsLinksOnlyWhenAsked) {
  Scratch_Directory Scratch;
  Scratch.Write("real/bin/vurlmake", "", 0755);
  ASSERT_EQ(symlink((Scratch / "real").c_str(), (Scratch / "link").c_str()), 0);

  Run_As({Scratch / "link/bin/vurlmake"});
  EXPECT_EQ(Makeutl::Install_Prefix_Of_Tool(), Scratch / "link/");
  Opt::Follow_Directory_Links = true;
  EXPECT_EQ(Makeutl::Install_Prefix_Of_Tool(), Scratch / "real/");
}

// A bare command is looked up on PATH: found under tc/bin it gives tc/, found in a directory not
// named bin or not found it gives an empty string.
TEST_F(Tool_Utilities, InstallPrefixOfACommandFoundOnPath) {
  Scratch_Directory Scratch;
  Scratch.Write("tc/bin/vurlmake", "", 0755);
  Scratch.Write("flat/vurlother", "", 0755);
  Test_Support::Scoped_Env Path("PATH", Scratch / "flat" + ":" + Scratch / "tc/bin");

  Run_As({"vurlmake"});
  EXPECT_EQ(Makeutl::Install_Prefix_Of_Tool(), Scratch / "tc/");
  Run_As({"vurlother"});
  EXPECT_EQ(Makeutl::Install_Prefix_Of_Tool(), "");
  Run_As({"vurlnowhere"});
  EXPECT_EQ(Makeutl::Install_Prefix_Of_Tool(), "");
}

// The prefix is the command's simple name in lower case, and a file name is quoted before the
// message; No_Name leaves only the message. Debug flag f shortens only absolute file names to
// their simple name.
TEST_F(Tool_Utilities, ReportNamesTheCommandAndTheFile) {
  Run_As({"/opt/bin/VurlMake"});
  Test_Support::Output_Capture Capture;
  Makeutl::Report(N("main.adb"), "compilation error");
  Makeutl::Report(No_Name, "objects up to date.");
  Makeutl::Report(N("/src/dir/main.adb"), "not found");
  Debug::Debug_Flag_f = true;
  Makeutl::Report(N("/src/dir/main.adb"), "not found");
  Makeutl::Report(N("dir/main.adb"), "not found");
  EXPECT_EQ(Capture.Text(), "vurlmake: \"main.adb\" compilation error\n"
                            "vurlmake: objects up to date.\n"
                            "vurlmake: \"/src/dir/main.adb\" not found\n"
                            "vurlmake: \"main.adb\" not found\n"
                            "vurlmake: \"dir/main.adb\" not found\n");
}

// A line is printed only in verbose output and when the given minimum is not above Verbose_Detail,
// with LOW below MEDIUM below HIGH: MEDIUM detail prints a LOW minimum but not a HIGH one.
TEST_F(Tool_Utilities, ReportVerboseHonoursTheDetailLevel) {
  using Opt::Detail_Level;
  struct Case {
    bool Verbose;
    Detail_Level Detail;
    Detail_Level Minimum;
    bool Printed;
  };
  const Case Cases[] = {
      {false, Detail_Level::HIGH, Detail_Level::LOW, false},
      {true, Detail_Level::HIGH, Detail_Level::HIGH, true},
      {true, Detail_Level::MEDIUM, Detail_Level::HIGH, false},
      {true, Detail_Level::LOW, Detail_Level::LOW, true},
      {true, Detail_Level::LOW, Detail_Level::MEDIUM, false},
      {true, Detail_Level::MEDIUM, Detail_Level::LOW, true},
  };
  for (const Case& C : Cases) {
    Test_Support::Output_Capture Capture;
    Opt::Verbose_Output = C.Verbose;
    Opt::Verbose_Detail = C.Detail;
    Makeutl::Report_Verbose(N("p.o"), "(20200101000000) newer than", N("p"), "(19990101000000)",
                            "  -> ", C.Minimum);
    EXPECT_EQ(Capture.Text(), C.Printed ? "  -> \"p.o\" (20200101000000) newer than \"p\" "
                                          "(19990101000000)\n"
                                        : "")
        << static_cast<int>(C.Detail) << " " << static_cast<int>(C.Minimum);
  }

  // No_Name as the second name drops it; the defaults give a two-blank prefix and a minimum
  // printed at HIGH detail.
  Test_Support::Output_Capture Capture;
  Opt::Verbose_Output = true;
  Opt::Verbose_Detail = Detail_Level::HIGH;
  Makeutl::Report_Verbose(N("p"), "final executable", No_Name, "", "  -> ", Detail_Level::LOW);
  Makeutl::Report_Verbose(N("q.adb"), "being checked ...");
  EXPECT_EQ(Capture.Text(), "  -> \"p\" final executable\n"
                            "  \"q.adb\" being checked ...\n");
}

// Error exits carry status 4 and print the command name before the message; E_NO_COMPILE exits
// with 1, the default exits with 0, and an empty message prints nothing. A success message is
// printed without the name, so standard error is selected first to let the child's output be
// matched.
TEST_F(Tool_Utilities, ExitToolStatusesAndMessages) {
  EXPECT_EXIT(Makeutl::Exit_Tool(Osint::E_ERRORS, "it broke"), ::testing::ExitedWithCode(4),
              "^vurlmake: it broke\n$");
  EXPECT_EXIT(Makeutl::Exit_Tool(Osint::E_NO_COMPILE, ""), ::testing::ExitedWithCode(1), "^$");
  EXPECT_EXIT(Makeutl::Exit_Tool(), ::testing::ExitedWithCode(0), "^$");
  EXPECT_EXIT(
      {
        Output::Select_Standard_Error();
        Makeutl::Exit_Tool(Osint::E_SUCCESS, "all done");
      },
      ::testing::ExitedWithCode(0), "^all done\n$");
  EXPECT_EXIT(Makeutl::Fail_Tool("cannot go on"), ::testing::ExitedWithCode(4),
              "^vurlmake: cannot go on\n$");
  EXPECT_EXIT(Makeutl::Fail_Tool(""), ::testing::ExitedWithCode(4), "^$");

  // Silent_Exit hides every message but keeps each exit status.
  Opt::Silent_Exit = true;
  EXPECT_EXIT(Makeutl::Exit_Tool(Osint::E_ERRORS, "it broke"), ::testing::ExitedWithCode(4), "^$");
  EXPECT_EXIT(Makeutl::Fail_Tool("cannot go on"), ::testing::ExitedWithCode(4), "^$");
  EXPECT_EXIT(
      {
        Output::Select_Standard_Error();
        Makeutl::Exit_Tool(Osint::E_SUCCESS, "all done");
      },
      ::testing::ExitedWithCode(0), "^$");
}

// With pending errors and verbose output the error total is written before the message, unless
// false is passed as the second argument; Silent_Exit hides both. Total_Errors is a global, so it
// is set back to 0 at the end.
TEST_F(Tool_Utilities, FailToolListsPendingMessagesFirst) {
  Errutil::Start_Messages();
  Opt::Verbose_Output = true; // the totals are written in verbose mode
  EXPECT_EXIT(Makeutl::Fail_Tool("cannot go on", false), ::testing::ExitedWithCode(4),
              "^vurlmake: cannot go on\n$");
  Err_Vars::Total_Errors = 1;
  EXPECT_EXIT(Makeutl::Fail_Tool("cannot go on"), ::testing::ExitedWithCode(4),
              "^1 error\nvurlmake: cannot go on\n$");
  EXPECT_EXIT(Makeutl::Fail_Tool("cannot go on", false), ::testing::ExitedWithCode(4),
              "^vurlmake: cannot go on\n$");
  Opt::Silent_Exit = true;
  EXPECT_EXIT(Makeutl::Fail_Tool("cannot go on"), ::testing::ExitedWithCode(4), "^$");
  Err_Vars::Total_Errors = 0;
}

TEST_F(Tool_Utilities, AbsolutizePathSwitch) {
  struct Case {
    std::string Text;
    bool For_Binder;
    bool Plain_Paths;
    bool Runtime;
    std::string Result;
  };
  // Relative directories in "-I", "-aO", "-aL", "-aI", "-L" and "-A" get the base "/p" in front,
  // keeping a '=' after "-A"; "-L" is left as it is for the binder. "-I-", absolute and empty
  // directories stay. With the run-time flag only a value holding a '/' is changed, "--RTS="
  // included; Plain_Paths also makes plain relative file names absolute.
  const Case Cases[] = {
      {"-Idir", false, false, false, "-I/p/dir"},
      {"-aOobj", false, false, false, "-aO/p/obj"},
      {"-aLlib", true, false, false, "-aL/p/lib"},
      {"-aIsrc", false, false, false, "-aI/p/src"},
      {"-Ldir", false, false, false, "-L/p/dir"},
      {"-Ldir", true, false, false, "-Ldir"},
      {"-Adir", false, false, false, "-A/p/dir"},
      {"-A=dir", true, false, false, "-A=/p/dir"},
      {"-I-", false, false, false, "-I-"},
      {"-I/abs", false, false, false, "-I/abs"},
      {"-I", false, false, false, "-I"},
      {"-aO", false, false, false, "-aO"},
      {"--RTS=x", false, false, false, "--RTS=x"},
      {"--RTS=rt", false, false, true, "--RTS=rt"},
      {"--RTS=x/rt", false, false, true, "--RTS=/p/x/rt"},
      {"-Idir", false, false, true, "-Idir"},
      {"-Isub/dir", false, false, true, "-I/p/sub/dir"},
      {"-vurlx", false, false, false, "-vurlx"},
      {"file.o", false, false, false, "file.o"},
      {"file.o", false, true, false, "/p/file.o"},
      {"/abs/file.o", false, true, false, "/abs/file.o"},
  };
  for (const Case& C : Cases) {
    std::optional<std::string> Switch = C.Text;
    Makeutl::Absolutize_Path_Switch(
        Switch, "/p", [](std::string_view) { FAIL() << "no failure expected"; }, C.For_Binder,
        C.Plain_Paths, C.Runtime);
    EXPECT_EQ(Switch, C.Result) << C.Text;
  }

  // An empty switch stays empty.
  std::optional<std::string> None;
  Makeutl::Absolutize_Path_Switch(
      None, "/p", [](std::string_view) {}, false, true, true);
  EXPECT_FALSE(None.has_value());

  // Static so the lambdas without captures can reach it; cleared because it outlives each run of
  // the test.
  static std::vector<std::string> Failures;
  Failures.clear();
  // With an empty base, a relative switch and a relative plain path are each reported and left
  // unchanged, while an absolute switch passes without a report.
  for (const char* Text : {"-Idir", "plain", "-I/abs"}) {
    std::optional<std::string> Switch = Text;
    Makeutl::Absolutize_Path_Switch(
        Switch, "", [](std::string_view Message) { Failures.emplace_back(Message); }, false, true,
        false);
    EXPECT_EQ(Switch, Text);
  }
  EXPECT_EQ(Failures,
            (std::vector<std::string>{"relative search path switches (\"-Idir\") are not allowed",
                                      "relative paths (\"plain\") are not allowed"}));
}

TEST_F(Tool_Utilities, IndexedBaseName) {
  struct Case {
    const char* File;
    int32_t Index;
    const char* Name;
  };
  // The directory and the last extension are removed and, for a nonzero index, '~' and the index
  // added; a name that is only an extension stays whole, and a dot in a directory is not taken as
  // an extension.
  const Case Cases[] = {
      {"/src/p.adb", 0, "p"}, {"/src/p.adb", 3, "p~3"}, {"dir/p.q.ads", 2, "p.q~2"},
      {".adb", 0, ".adb"},    {"p", 12, "p~12"},        {"a.b/p", 0, "p"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Namet::Name_Text(Makeutl::Indexed_Base_Name(C.File, C.Index, '~')), C.Name) << C.File;
  }
}

TEST_F(Tool_Utilities, HashesStayInRangeAndAgree) {
  EXPECT_EQ(Makeutl::String_Hash(""), 0);
  EXPECT_EQ(Makeutl::String_Hash("a"), 97);
  // 97 x 65599 + 98 = 6363201, and 6363201 mod 6151 = 3067.
  EXPECT_EQ(Makeutl::String_Hash("ab"), 3067);
  // Bytes above 127 are hashed too; every hash lies in 0..Max_Hash and Name_Hash of a name equals
  // String_Hash of its text.
  for (const char* Text : {"p.adb", "a-much-longer-file-name-that-wraps-around.ads", "\xff\xfe"}) {
    const int32_t H = Makeutl::String_Hash(Text);
    EXPECT_GE(H, 0);
    EXPECT_LE(H, Makeutl::Max_Hash);
    EXPECT_EQ(Makeutl::Name_Hash(N(Text)), H);
  }
}

TEST_F(Tool_Utilities, AppendToStringListDoublesWhenFull) {
  std::vector<std::string> List;
  int32_t Last = 0;
  // Items are stored from index 0 and Last counts them; three items leave the list with 4 slots.
  for (const char* Item : {"a", "b", "c"}) {
    Makeutl::Append_To_String_List(Item, List, Last);
  }
  EXPECT_EQ(Last, 3);
  EXPECT_EQ(List.size(), 4u);
  EXPECT_EQ(List[0], "a");
  EXPECT_EQ(List[2], "c");
}

TEST_F(Tool_Utilities, MainsAreCompletedWithTheirSuffix) {
  Scratch_Directory Scratch;
  Scratch.Write("both.ads");
  Scratch.Write("both.adb");
  Scratch.Write("spec.ads");
  Test_Support::Scoped_Directory_Change Here(Scratch.Path);
  // The search path is set after moving into the scratch directory, where the main files are.
  Osint::Establish_Search_Path();

  // A name without a suffix takes ".adb" when that file exists, else ".ads" when that exists, else
  // stays as given; a name with a suffix is kept.
  for (const char* Name : {"both", "spec", "none", "given.adb"}) {
    Makeutl::Mains::Append_Main_File(Name, 0);
  }
  EXPECT_EQ(Makeutl::Mains::Main_Count(), 4);
  EXPECT_EQ(Makeutl::Mains::Next_Main(), "both.adb");
  EXPECT_EQ(Makeutl::Mains::Next_Main(), "spec.ads");
  EXPECT_EQ(Makeutl::Mains::Next_Main(), "none");
  const Makeutl::Mains::Main_Info Last = Makeutl::Mains::Next_Main_Info();
  EXPECT_EQ(Last.File, N("given.adb"));
  EXPECT_EQ(Makeutl::Mains::Next_Main_Info().File, No_Name);
  EXPECT_EQ(Makeutl::Mains::Next_Main(), "");

  Makeutl::Mains::Rewind();
  EXPECT_EQ(Makeutl::Mains::Next_Main(), "both.adb");
  Makeutl::Mains::Clear_Mains();
  EXPECT_EQ(Makeutl::Mains::Main_Count(), 0);
  EXPECT_EQ(Makeutl::Mains::Next_Main(), "");
}

TEST_F(Tool_Utilities, MainUnitIndexNeedsExactlyOneMain) {
  // Index 0 needs no main; a nonzero index needs exactly one main, and Names counts from 1.
  Makeutl::Set_Main_Unit_Index(0); // nothing to do, even without a main
  EXPECT_EXIT(Makeutl::Set_Main_Unit_Index(2), ::testing::ExitedWithCode(4),
              "^vurlmake: cannot specify a multi-unit index but no main on the command line\n$");
  Makeutl::Mains::Append_Main_File("p.adb", 0);
  Makeutl::Set_Main_Unit_Index(2);
  EXPECT_EQ(Makeutl::Mains::Names[1].Index, 2);
  Makeutl::Mains::Append_Main_File("q.adb", 0);
  EXPECT_EXIT(Makeutl::Set_Main_Unit_Index(2), ::testing::ExitedWithCode(4),
              "^vurlmake: cannot specify several mains with a multi-unit index\n$");
}

} // namespace
