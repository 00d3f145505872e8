/*
 * Drives the build driver's command-line scanner one argument at a time and checks where each
 * argument lands: the compiler, binder and linker switch tables, the Opt and Make option
 * variables, the list of mains, and the source and library search paths. The fixture makes a
 * scratch directory with src, obj and lib subdirectories and changes into it, so relative
 * directory switches resolve against it. Scanning adds to shared global tables and flags, so tests
 * that scan several argument sets reset options and command-line state between sets, and also the
 * search state where paths are checked.
 */
#include "core/fmap.h"
#include "make_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Test_Support::Scratch_Directory;
using Test_Support::Switches_Of;

class Make_Command_Line : public ::testing::Test {
protected:
  // The subdirectories must exist before the scan: "-D obj" fails on a missing directory, and the
  // path switches store the directories they find.
  void SetUp() override {
    Scratch.Make_Directory("src");
    Scratch.Make_Directory("obj");
    Scratch.Make_Directory("lib");
    Here.emplace(Scratch.Path);
  }

  // Arguments are fed separately and in order, so a section switch such as "-cargs" decides where
  // each of the arguments after it goes.
  static void Scan(const Strings& Args) {
    for (const std::string& Arg : Args) {
      Make::Scan_Command_Argument(Arg);
    }
  }

  // Search directories are numbered from 1 up to and including the count; empty entries are left
  // out of the result.
  static Strings Source_Directories() {
    Strings Result;
    for (int32_t J = 1; J <= Osint::Source_Search_Directory_Count(); ++J) {
      if (!Osint::Source_Search_Directory(J).empty()) { // the primary directory
        Result.emplace_back(Osint::Source_Search_Directory(J));
      }
    }
    return Result;
  }
  static Strings Library_Directories() {
    Strings Result;
    for (int32_t J = 1; J <= Osint::Library_Search_Directory_Count(); ++J) {
      if (!Osint::Library_Search_Directory(J).empty()) { // the primary directory
        Result.emplace_back(Osint::Library_Search_Directory(J));
      }
    }
    return Result;
  }
  static bool Contains(const Strings& List, const std::string& Item) {
    return std::find(List.begin(), List.end(), Item) != List.end();
  }

  // Members are built in declaration order, so the driver's units start before the scratch
  // directory and the directory change; they are destroyed in reverse, so Here goes first, then
  // Scratch, then Run.
  Test_Support::Make_Run Run;
  Scratch_Directory Scratch;
  // Optional so that the directory change can begin in SetUp, after the subdirectories are made.
  std::optional<Test_Support::Scoped_Directory_Change> Here;
};

TEST_F(Make_Command_Line, SwitchesReachTheirTables) {
  struct Case {
    Strings Args;
    Strings Compiler;
    Strings Binder;
    Strings Linker;
  };
  // Expected compiler, binder and linker tables for each argument list. Outside a section, "-L"
  // goes to the linker only, "-nostdlib" to binder and linker, "-nostdinc" to compiler and binder.
  // "-cargs", "-bargs" and "-largs" send what follows to one table until "-margs", where "-q" is a
  // driver option. "-I-" alone is a driver option but a compiler switch after "-cargs". "--ZEK="
  // splits its value at blanks, keeps quoted text whole and puts its first word in no table.
  const Case Cases[] = {
      {{"-O2"}, {"-O2"}, {}, {"-O2"}},
      {{"-g"}, {"-g"}, {}, {"-g"}},
      {{"-fPIC", "-pg"}, {"-fPIC", "-pg"}, {}, {"-fPIC", "-pg"}},
      {{"-L/usr/lib"}, {}, {}, {"-L/usr/lib"}},
      {{"-S", "--"}, {"-S", "--"}, {}, {}},
      {{"--param=x=1", "--sysroot=/sys"},
       {"--param=x=1", "--sysroot=/sys"},
       {},
       {"--param=x=1", "--sysroot=/sys"}},
      {{"-nostdlib"}, {}, {"-nostdlib"}, {"-nostdlib"}},
      {{"-nostdinc"}, {"-nostdinc"}, {"-nostdinc"}, {}},
      {{"-vurlA", "-vurlwa"}, {"-vurlA", "-vurlwa"}, {}, {}},
      {{"-cargs", "-O2", "-margs", "-q"}, {"-O2"}, {}, {}},
      {{"-bargs", "-shared", "@list", "-largs", "-lm", "x.o"},
       {},
       {"-shared", "@list"},
       {"-lm", "x.o"}},
      {{"-I-"}, {}, {}, {}},
      {{"-cargs", "-I-"}, {"-I-"}, {}, {}},
      {{"-o", "prog"}, {}, {}, {"-o", "prog"}},
      {{"-largs", "-lx", "-margs", "-Dx", "-Ix"}, {"-Dx", "-Ix"}, {"-Ix"}, {"-lx"}},
      {{"--ZEK=my-zek -pipe  \"-with blank\""}, {"-pipe", "-with blank"}, {}, {}},
      {{"--VURLBIND=b -x1", "--VURLLINK=l -y1"}, {}, {"-x1"}, {"-y1"}},
      {{"-Xname=value", "-vP1", "-aPprojects"}, {}, {}, {}},
  };
  // Each case starts from reset options and state; otherwise the switches of earlier cases would
  // stay in the tables.
  for (const Case& C : Cases) {
    Test_Support::Reset_Make_Options();
    Test_Support::Reset_Make_State();
    Scan(C.Args);
    // Labels a failure with the first one or two arguments, e.g. "-fPIC -pg".
    const std::string Label = C.Args.front() + (C.Args.size() > 1 ? " " + C.Args[1] : "");
    EXPECT_EQ(Switches_Of(Make::COMPILER), C.Compiler) << Label;
    EXPECT_EQ(Switches_Of(Make::BINDER), C.Binder) << Label;
    EXPECT_EQ(Switches_Of(Make::LINKER), C.Linker) << Label;
  }
}

TEST_F(Make_Command_Line, OptionsAndStateOfTheMakeSection) {
  // Arguments without a leading '-' are mains, one starting with '@' included (after "-bargs",
  // "@list" went to the binder instead). "-P" and "-C=" take their value joined to the switch;
  // "--create-map-file=" takes it after '='.
  Scan({"main.adb", "@other.adb", "-q", "-I-", "-m", "-d", "--create-map-file=m.map", "-C=f.map",
        "-Pproj"});
  EXPECT_TRUE(Opt::Quiet_Output);
  EXPECT_FALSE(Opt::Search_Primary_Directory);
  EXPECT_TRUE(Opt::Minimal_Recompilation);
  EXPECT_TRUE(Opt::Display_Compilation_Progress);
  EXPECT_EQ(Make::Map_File, "m.map");
  EXPECT_EQ(Make::Mapping_File_Name, "f.map");
  EXPECT_EQ(Make::Project_File_Name, "proj");
  EXPECT_TRUE(Make::Main_On_Command_Line);
  EXPECT_EQ(Osint::Command_Line_File_Count(), 2);
  EXPECT_EQ(Makeutl::Mains::Main_Count(), 2);
  EXPECT_EQ(Makeutl::Mains::Next_Main(), "main.adb");
  EXPECT_EQ(Makeutl::Mains::Next_Main(), "@other.adb");

  // Only the command-line state is reset here. A bare "--create-map-file" leaves Map_File empty,
  // and a bare "-P" sets Project_File_Name_Expected while leaving no project name.
  Test_Support::Reset_Make_State();
  Scan({"--create-map-file", "-P"});
  EXPECT_EQ(Make::Map_File, "");
  EXPECT_TRUE(Make::Project_File_Name_Expected);
  EXPECT_FALSE(Make::Project_File_Name);
}

// "-u" and "-U" drop the bind and link steps, set Compile_Only and Unique_Compile and keep object
// checks. The "-vurl" switches select the semantics-only front end and clear Check_Object_Files;
// "-vurlcC" alone keeps bind and link and sets Mirkelan_Mode.
TEST_F(Make_Command_Line, StepSwitches) {
  struct Case {
    const char* Switch;
    bool Bind;
    bool Compile_Only;
    bool Mirkelan;
  };
  for (const Case& C : {Case{"-u", false, true, false},
                        {"-U", false, true, false},
                        {"-vurlc", false, true, false},
                        {"-vurlcC", true, false, true}}) {
    Test_Support::Reset_Make_Options();
    Test_Support::Reset_Make_State();
    // Set before the scan so the test can see which switches clear it.
    Opt::Check_Object_Files = true;
    Scan({C.Switch});
    EXPECT_EQ(Make::Do_Bind_Step, C.Bind) << C.Switch;
    EXPECT_EQ(Make::Do_Link_Step, C.Bind) << C.Switch;
    EXPECT_EQ(Opt::Compile_Only, C.Compile_Only) << C.Switch;
    EXPECT_EQ(Opt::Mirkelan_Mode, C.Mirkelan) << C.Switch;
    const bool Semantics = std::string(C.Switch).starts_with("-vurl");
    EXPECT_EQ(Make::Unique_Compile, !Semantics) << C.Switch;
    EXPECT_EQ(Opt::Check_Object_Files, !Semantics) << C.Switch;
    EXPECT_EQ(Opt::Front_End_Operation == Opt::Front_End_Mode::CHECK_SEMANTICS, Semantics)
        << C.Switch;
  }
}

// The count is 5: "-m64", "-mieee" and "-march=x" before any section, then "-m32" and "-mieee"
// after "-cargs". The bare "-m" after "-cargs", "-mfoo" after "-bargs" and "-mbar" after "-largs"
// are not counted; the closing "-m" after "-margs" is the driver's minimal-recompilation switch.
// Machine switches before any section reach compiler and linker.
TEST_F(Make_Command_Line, MachineSwitchesAreCounted) {
  Scan({"-m64", "-mieee", "-march=x", "-cargs", "-m32", "-mieee", "-m", "-bargs", "-mfoo", "-largs",
        "-mbar", "-margs", "-m"});
  EXPECT_EQ(Make::Machine_Switch_Count, 5);
  EXPECT_EQ(Switches_Of(Make::COMPILER),
            (Strings{"-m64", "-mieee", "-march=x", "-m32", "-mieee", "-m"}));
  EXPECT_EQ(Switches_Of(Make::LINKER), (Strings{"-m64", "-mieee", "-march=x", "-mbar"}));
  EXPECT_TRUE(Opt::Minimal_Recompilation);
}

// Directories are stored absolute with a trailing slash.
TEST_F(Make_Command_Line, SearchPathSwitches) {
  const std::string Src = Scratch / "src";
  const std::string Obj = Scratch / "obj";
  const std::string Lib = Scratch / "lib";
  // "-Isrc" extends both source and library paths; "-aOobj" and "-aLlib" extend the library path
  // only, and only "-aL" marks a library directory. The binder receives "-aLlib" as "-aOlib", and
  // the compiler only "-Isrc".
  Scan({"-Isrc", "-aOobj", "-aLlib"});
  EXPECT_TRUE(Contains(Source_Directories(), Src + "/"));
  EXPECT_TRUE(Contains(Library_Directories(), Src + "/"));
  EXPECT_TRUE(Contains(Library_Directories(), Obj + "/"));
  EXPECT_TRUE(Contains(Library_Directories(), Lib + "/"));
  EXPECT_FALSE(Contains(Source_Directories(), Lib + "/"));
  EXPECT_TRUE(Make::Is_Library_Directory(Namet::Find_Or_Add_Name_Of_Text(Lib + "/")));
  EXPECT_FALSE(Make::Is_Library_Directory(Namet::Find_Or_Add_Name_Of_Text(Obj + "/")));
  EXPECT_EQ(Switches_Of(Make::COMPILER), Strings{"-Isrc"});
  EXPECT_EQ(Switches_Of(Make::BINDER), (Strings{"-Isrc", "-aOobj", "-aOlib"}));

  Osint::Reset_Search_State();
  Test_Support::Reset_Make_State();
  // "-aIsrc" extends the source path only; "-Alib" extends both paths, marks lib as a library
  // directory and reaches the compiler as "-Ilib" and the binder as "-aOlib".
  Scan({"-aIsrc", "-Alib"});
  EXPECT_EQ(Source_Directories().size(), 2u);
  EXPECT_TRUE(Contains(Source_Directories(), Src + "/"));
  EXPECT_TRUE(Contains(Source_Directories(), Lib + "/"));
  EXPECT_EQ(Library_Directories(), Strings{Lib + "/"});
  EXPECT_TRUE(Make::Is_Library_Directory(Namet::Find_Or_Add_Name_Of_Text(Lib + "/")));
  EXPECT_EQ(Switches_Of(Make::COMPILER), (Strings{"-Isrc", "-Ilib"}));
  EXPECT_EQ(Switches_Of(Make::BINDER), (Strings{"-aIsrc", "-aOlib"}));

  // In a section, "-I" extends only the path of that section's program.
  Osint::Reset_Search_State();
  Test_Support::Reset_Make_State();
  Scan({"-cargs", "-Isrc", "-bargs", "-Iobj", "-largs", "-Ilib"});
  EXPECT_EQ(Source_Directories(), Strings{Src + "/"});
  EXPECT_EQ(Library_Directories(), Strings{Obj + "/"});
  EXPECT_EQ(Switches_Of(Make::LINKER), Strings{"-Ilib"});
}

TEST_F(Make_Command_Line, ObjectDirectory) {
  // The object directory is the next argument; it is stored absolute with a trailing slash, added
  // to the library path and passed to the binder as "-aO" without the slash. "-c" after "-cargs"
  // is an ordinary compiler switch.
  Scan({"-D", "obj", "-cargs", "-c"});
  EXPECT_EQ(Make::Object_Directory_Path, Scratch / "obj/");
  EXPECT_EQ(Library_Directories(), Strings{Scratch / "obj/"});
  EXPECT_EQ(Switches_Of(Make::BINDER), Strings{"-aO" + Scratch / "obj"});
  EXPECT_EQ(Switches_Of(Make::COMPILER), Strings{"-c"});

  struct Failure {
    Strings Args;
    const char* Message;
  };
  // A repeated "-D", a switch where a name is expected, or a directory that does not exist each
  // end the run.
  const Failure Failures[] = {
      {{"-D", "obj", "-D"}, "duplicate -D switch"},
      {{"-D", "-largs"}, "object directory path name missing after -D"},
      {{"-D", "nowhere"}, "cannot find object directory \"nowhere\""},
      {{"-o", "-c"}, "output file name missing after -o"},
  };
  for (const Failure& F : Failures) {
    Osint::Reset_Search_State();
    Test_Support::Reset_Make_Options();
    Test_Support::Reset_Make_State();
    // The scan runs in a child process, so its exit ends only that child; status 4 and the
    // message, prefixed with the command name of Make_Run, are matched on standard error.
    EXPECT_EXIT(Scan(F.Args), ::testing::ExitedWithCode(4),
                std::string("^vurlmake: ") + F.Message + "\n$")
        << F.Args[1];
  }
}

TEST_F(Make_Command_Line, RunTimeSwitch) {
  // The run-time directory needs a source directory holding system.ads and a library directory for
  // "--RTS=rts" to be accepted.
  Scratch.Write("rts/adainclude/system.ads");
  Scratch.Make_Directory("rts/adalib");
  // Giving the same "--RTS" value twice is accepted, and both copies reach the compiler and binder
  // tables.
  Scan({"--RTS=rts", "--RTS=rts"});
  EXPECT_EQ(Make::RTS_Specified, "rts");
  EXPECT_TRUE(Opt::No_Default_Source_Dirs);
  EXPECT_TRUE(Opt::No_Default_Library_Dirs);
  EXPECT_TRUE(Opt::Run_Time_Selected);
  ASSERT_TRUE(Opt::Run_Time_Source_Path);
  ASSERT_TRUE(Opt::Run_Time_Object_Path);
  EXPECT_NE(Opt::Run_Time_Source_Path->find("rts/adainclude"), std::string::npos);
  EXPECT_NE(Opt::Run_Time_Object_Path->find("rts/adalib"), std::string::npos);
  EXPECT_EQ(Switches_Of(Make::COMPILER), (Strings{"--RTS=rts", "--RTS=rts"}));
  EXPECT_EQ(Switches_Of(Make::BINDER), (Strings{"--RTS=rts", "--RTS=rts"}));
}

} // namespace
