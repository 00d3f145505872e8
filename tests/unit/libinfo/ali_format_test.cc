// Malformed library information files: the format report, the "return
// none" result, what tolerated errors keep, and the duplicate-unit report.
#include "ali_support.h"
#include "core/namet.h"
#include "libinfo/ali.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace ALI;
using Rident::Restriction_Id;
using Test_Support::Name;
using Test_Support::Read;
using Test_Support::Scan_Mode;
using Test_Support::Text_Of;

// Head gives the version, policy and restrictions lines that each text here puts before its U
// line. The "%s" in Unit_Line is literal text of the unit name: reports show it as "pkg (spec)",
// and "%b" shows as "(body)".
const std::string Head = "V \"zek\"\nP\nRN\n";     // lines 1 to 3
const std::string Unit_Line = "U pkg%s pkg.ads\n"; // line 4
// Dep_Line is a complete D line: source, a 14-digit stamp and eight lower-case hex digits. The
// malformed cases below break each of these parts in turn.
const std::string Dep_Line = "D pkg.ads 20240131120000 0a1b2c3d\n";

// The report for a reading that stopped on line Line, whose text (tabs
// expanded, trailing blanks dropped) is Shown, with the bar under column Bar
// of it.
std::string Report(int Line, const std::string& Shown, int Bar) {
  std::string Prefix = std::to_string(Line) + ". ";
  while (Prefix.size() < 5) {
    Prefix += ' ';
  }
  // The result is the whole text the failing reading writes, matched exactly: two fixed lines
  // naming pkg.ali, the numbered line, then the bar row, each ending in a newline.
  return "fatal error: file pkg.ali is incorrectly formatted\n"
         "make sure you are using consistent versions of zek/vurlbind\n" +
         Prefix + Shown + "\n" + std::string(Prefix.size() + Bar, ' ') + "|\n";
}

// One malformed text and where its report must point. Line counts from 1. Bar is a 0-based column
// into Shown and may sit just past its end, as 18 does for the 18-character unknown-unit-code
// line. Also_When_Tolerated tells whether a tolerant reading must still return 0.
struct Malformed_Case {
  const char* Title;
  std::string Text;
  int Line;
  std::string Shown;
  int Bar;
  bool Also_When_Tolerated;
};

// A 256-character version is malformed only when errors are not tolerated. Its strict report
// points at column 259, the closing quotation mark after the 3 characters of V " and the 256 x.
// The tolerant reading keeps the whole text as Version.
const std::string Long_Version = std::string(256, 'x');
const std::string Seven_Lines = "V \"zek\"\nA a\nA b\nA c\nA d\nA e\nP XY\nRN\n" + Unit_Line;

// Each case is read three ways by the tests below: returning none, tolerating errors, and with
// default options. The default reading ends the process with the report built from Line, Shown and
// Bar.
const Malformed_Case Malformed_Cases[] = {
    {"text starting with an empty line", "\n" + Head + Unit_Line, 1, "V \"zek\"", 0, true},
    {"first line not the version line", "P\nRN\n" + Unit_Line, 1, "P", 1, true},
    {"version text of 256 characters", "V \"" + Long_Version + "\"\nP\nRN\n" + Unit_Line, 1,
     "V \"" + Long_Version + "\"", 259, false},
    {"version text without closing quotation mark", "V \"zek\nP\nRN\n" + Unit_Line, 1, "V \"zek", 6,
     false},
    {"characters after the version text", "V \"zek\" junk\nP\nRN\n" + Unit_Line, 1,
     "V \"zek\" junk", 8, false},
    {"no blank after the key", "V\"zek\"\nP\nRN\n" + Unit_Line, 1, "V\"zek\"", 1, false},
    {"unknown main kind", "V \"zek\"\nM X W=b\nP\nRN\n" + Unit_Line, 2, "M X W=b", 2, true},
    {"unknown policy code", Seven_Lines, 7, "P XY", 4, false},
    {"blank at the end of the policy line", "V \"zek\"\nP CE \nRN\n" + Unit_Line, 2, "P CE", 5,
     false},
    {"missing policy line", "V \"zek\"\nRN\n" + Unit_Line, 2, "RN", 1, true},
    {"missing restrictions line", "V \"zek\"\nP\n" + Unit_Line, 3, "U pkg%s pkg.ads", 1, true},
    {"bad letter in a first-form restrictions line",
     "V \"zek\"\nP\nR x" + std::string(107, 'n') + "\n" + Unit_Line, 3,
     "R x" + std::string(107, 'n'), 2, false},
    {"first-form restrictions line cut short", "V \"zek\"\nP\nR nnn\n" + Unit_Line, 3, "R nnn", 5,
     false},
    {"counted restriction without a value", Head + "RR MAX_TASKS\n" + Unit_Line, 4, "RR MAX_TASKS",
     12, false},
    {"plain restriction with a value", Head + "RR NO_IO=3\n" + Unit_Line, 4, "RR NO_IO=3", 8,
     false},
    {"restriction line neither set nor violated", Head + "RX NO_IO\n" + Unit_Line, 4, "RX NO_IO", 8,
     false},
    {"restriction count missing", Head + "RV MAX_TASKS=+\n" + Unit_Line, 4, "RV MAX_TASKS=+", 13,
     true},
    {"number beyond the 32-bit range", Head + Unit_Line + "T 2147483648 1\n", 5, "T 2147483648 1",
     11, true},
    {"unknown unit code", Head + "U pkg%s pkg.ads XY\n", 4, "U pkg%s pkg.ads XY", 18, false},
    {"unit code cut by the line end", Head + "U pkg%s pkg.ads P\n", 4, "U pkg%s pkg.ads P", 17,
     false},
    {"unit version cut short", Head + "U pkg%s pkg.ads 1a2b\n", 4, "U pkg%s pkg.ads 1a2b", 20,
     false},
    {"no unit line", Head + Dep_Line, 4, "D pkg.ads 20240131120000 0a1b2c3d", 1, true},
    {"unknown with attribute", Head + Unit_Line + "W util%s util.ads util.ali X\n", 5,
     "W util%s util.ads util.ali X", 28, true},
    {"blank at the end of a with line", Head + Unit_Line + "W util%s util.ads util.ali E \n", 5,
     "W util%s util.ads util.ali E", 29, true},
    {"missing stack count", Head + Unit_Line + "T x 4\n", 5, "T x 4", 2, true},
    {"missing note column", Head + Unit_Line + "N A12:x\n", 5, "N A12:x", 6, true},
    {"linker option without closing quotation mark", Head + Unit_Line + "L \"-lm\n", 5, "L \"-lm",
     6, false},
    {"NUL character in a linker option", Head + Unit_Line + "L \"a{00}b\"\n", 5, "L \"a{00}b\"", 8,
     false},
    {"lower-case digit in a linker option", Head + Unit_Line + "L \"{4a}\"\n", 5, "L \"{4a}\"", 6,
     false},
    {"unknown line", Head + Unit_Line + "Q junk\n", 5, "Q junk", 1, false},
    {"version reference without a word", Head + Unit_Line + "E  \n", 5, "E", 3, true},
    {"dependency without stamp", Head + Unit_Line + "D pkg.ads\n", 5, "D pkg.ads", 9, true},
    {"dependency stamp cut short", Head + Unit_Line + "D pkg.ads 2024\n", 5, "D pkg.ads 2024", 14,
     true},
    {"upper-case checksum", Head + Unit_Line + "D pkg.ads 20240131120000 0A1B2C3D\n", 5,
     "D pkg.ads 20240131120000 0A1B2C3D", 26, true},
    {"seven-digit checksum", Head + Unit_Line + "D pkg.ads 20240131120000 1234567\n", 5,
     "D pkg.ads 20240131120000 1234567", 32, true},
    {"nine-character checksum", Head + Unit_Line + "D pkg.ads 20240131120000 123456789\n", 5,
     "D pkg.ads 20240131120000 123456789", 33, true},
    {"with line after the dependencies", Head + Unit_Line + Dep_Line + "W other%s\n", 6,
     "W other%s", 1, true},
    {"line of the never-read kind C", Head + Unit_Line + "C foo\n", 5, "C foo", 1, true},
    {"unknown graph line kind", Head + Unit_Line + "G q\n", 5, "G q", 2, true},
    {"unknown graph encoding", Head + Unit_Line + "G a x\n", 5, "G a x", 4, true},
    {"relation of no invocation",
     Head + Unit_Line + "G r Z none [p pkg 1 1 none] [q pkg 2 2 none]\n", 5,
     "G r Z none [p pkg 1 1 none] [q pkg 2 2 none]", 4, true},
    {"unknown placement", Head + Unit_Line + "G c Z q b [p pkg 1 1 none]\n", 5,
     "G c Z q b [p pkg 1 1 none]", 6, true},
    {"signature without its closing bracket", Head + Unit_Line + "G c Z s b [p pkg 1 1 none\n", 5,
     "G c Z s b [p pkg 1 1 none", 25, false},
};

class ALI_Format : public Test_Support::ALI_Test {};

TEST_F(ALI_Format, MalformedFilesReturnNoneWithoutWriting) {
  for (const Malformed_Case& C : Malformed_Cases) {
    SCOPED_TRACE(C.Title);
    // Start clears the tables for each case; the ALIs.Last() == 1 assertion below relies on that.
    Start();
    Test_Support::Output_Capture Capture;
    // Under Return_None a malformed text gives 0 and nothing is written, not even the format
    // report.
    EXPECT_EQ(Read(C.Text, Test_Support::Return_None), 0);
    EXPECT_EQ(Capture.Text(), "");
    // The entry of the file stays, filled as far as the reading went.
    ASSERT_EQ(ALIs.Last(), 1);
    // The entry is still made: it is entry 1 and carries the library file name pkg.ali, the name
    // every report here shows.
    EXPECT_EQ(ALIs[1].Library_File, Name("pkg.ali"));

    Start();
    // A second reading of the same text, with errors tolerated, succeeds (nonzero) for exactly the
    // cases whose Also_When_Tolerated is false, such as the 256-character version.
    const Library_Info_Index Tolerated = Read(C.Text, {true, "", true, false});
    EXPECT_EQ(Tolerated == 0, C.Also_When_Tolerated);
  }
}

TEST_F(ALI_Format, MalformedFilesEndWithTheFormatReport) {
  for (const Malformed_Case& C : Malformed_Cases) {
    SCOPED_TRACE(C.Title);
    Start();
    // With default options the reading ends the process with exit code 4, and its stderr must
    // equal Report for the case. The death test runs in a child process, so the loop goes on to
    // the next case.
    EXPECT_EXIT(Read(C.Text), ::testing::ExitedWithCode(4),
                ::testing::Eq(Report(C.Line, C.Shown, C.Bar)));
  }
}

TEST_F(ALI_Format, ReportLayout) {
  struct Layout_Case {
    const char* Title;
    std::string Text;
    std::string Expected_Tail;
  };
  std::string Thousand_Lines = "V \"zek\"\n";
  for (int I = 2; I < 1005; ++I) {
    Thousand_Lines += "A -g\n";
  }
  Thousand_Lines += "P ZX Q\n"; // line 1005
  // In the tab case "U pkg%s" ends at column 7, so its tab reaches 8. pkg.ads then ends at 15 and
  // its two tabs reach 16, then 24. XY fills columns 24 and 25, and the bar under column 26 gets 5
  // + 26 = 31 blanks.
  const Layout_Case Cases[] = {
      {"three blanks after a one-digit number", Seven_Lines, "7.   P XY\n         |\n"},
      {"tabs expanded to multiples of eight", Head + "U pkg%s\tpkg.ads\t\tXY\n",
       "4.   U pkg%s pkg.ads         XY\n                               |\n"},
      {"bar aligned after a four-digit number", Thousand_Lines, "1005. P ZX Q\n            |\n"},
  };
  for (const Layout_Case& C : Cases) {
    SCOPED_TRACE(C.Title);
    Start();
    EXPECT_EXIT(Read(C.Text), ::testing::ExitedWithCode(4),
                ::testing::Eq("fatal error: file pkg.ali is incorrectly formatted\n"
                              "make sure you are using consistent versions of zek/vurlbind\n" +
                              C.Expected_Tail));
  }
}

TEST_F(ALI_Format, NamesLongerThanTheNameTableAllowsAreMalformed) {
  // A 40000-character name gives 0 whether or not errors are tolerated. It is tried as a unit
  // name, as a note text and as a linker option.
  const std::string Long_Name(40000, 'a');
  for (bool Tolerate : {false, true}) {
    Start();
    EXPECT_EQ(Read(Head + "U " + Long_Name + "%s pkg.ads\n", {true, "", Tolerate, false}), 0);
    Start();
    EXPECT_EQ(Read(Head + Unit_Line + "N A1:2 " + Long_Name + "\n", {true, "", Tolerate, false}),
              0);
    Start();
    EXPECT_EQ(Read(Head + Unit_Line + "L \"" + Long_Name + "\"\n", {true, "", Tolerate, false}), 0);
  }
  // A name of the longest length allowed is entered.
  Start();
  // 32765 b plus "%s" makes a 32767-character unit name, which is still entered in full.
  const std::string Longest(32765, 'b');
  ASSERT_EQ(Read(Head + "U " + Longest + "%s pkg.ads\n"), 1);
  EXPECT_EQ(Text_Of(Unit[1].Unit_Name), Longest + "%s");
}

TEST_F(ALI_Format, LargestNumberIsRead) {
  // 2147483647 is the largest 32-bit signed value and is stored in T_Count_1; one more,
  // 2147483648, is among the malformed cases.
  ASSERT_EQ(Read(Head + Unit_Line + "T 2147483647 0\n"), 1);
  EXPECT_EQ(Unit[1].T_Count_1, 2147483647);
}

// A text that is malformed yet readable when errors are tolerated; Check runs on the index the
// tolerant reading returns.
struct Tolerated_Case {
  const char* Title;
  std::string Text;
  std::function<void(Library_Info_Index)> Check;
};

const Tolerated_Case Tolerated_Cases[] = {
    {"unknown line before the version line", "Q junk\n" + Head + Unit_Line,
     [](Library_Info_Index Id) { EXPECT_EQ(ALIs[Id].Version(), "zek"); }},
    {"unknown lines between the units", Head + "U pkg%b pkg.adb\nQ junk\n?\nU pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       // Both U lines around the unknown Q and ? lines are kept: two units, the last of them the
       // spec.
       EXPECT_EQ(ALIs[Id].Last_Unit - ALIs[Id].First_Unit, 1);
       EXPECT_EQ(Unit[ALIs[Id].Last_Unit].Role, Unit_Role::IS_SPEC);
     }},
    {"unknown policy code passed over", "V \"zek\"\nP XY CE\nRN\n" + Unit_Line,
     [](Library_Info_Index Id) { EXPECT_TRUE(ALIs[Id].Compile_Errors); }},
    {"policy line found after a misplaced line", "V \"zek\"\nU x\nP CE\nRN\n" + Unit_Line,
     [](Library_Info_Index Id) {
       // The misplaced U x line does not end the search for the policy line, and it is not kept as
       // the first unit, which is pkg%s.
       EXPECT_TRUE(ALIs[Id].Compile_Errors);
       EXPECT_EQ(Text_Of(Unit[ALIs[Id].First_Unit].Unit_Name), "pkg%s");
     }},
    {"characters left on a line", "V \"zek\" junk\nP CE  more\nRN\n" + Unit_Line,
     [](Library_Info_Index Id) {
       // Text left after the version and after the CE policy code is passed over, and both values
       // are still read.
       EXPECT_EQ(ALIs[Id].Version(), "zek");
       EXPECT_TRUE(ALIs[Id].Compile_Errors);
     }},
    {"version text of 256 characters", "V \"" + Long_Version + "\"\nP\nRN\n" + Unit_Line,
     [](Library_Info_Index Id) { EXPECT_EQ(ALIs[Id].Version(), Long_Version); }},
    {"malformed restrictions drop the file's restrictions",
     "V \"zek\"\nP\nRN\nRR NO_RECURSION\nRR MAX_TASKS\nRV NO_IO\nR pkg.child\n" + Unit_Line,
     [](Library_Info_Index Id) {
       // RR MAX_TASKS, a counted restriction without a value, drops the file's restrictions. The
       // well-formed NO_RECURSION before it and the RV and R lines after it leave nothing in the
       // file, the cumulative sets or No_Deps. The unit line is still read.
       EXPECT_FALSE(ALIs[Id].Restrictions.Set[Restriction_Id::NO_RECURSION]);
       EXPECT_FALSE(Cumulative_Restrictions.Set[Restriction_Id::NO_RECURSION]);
       EXPECT_FALSE(Cumulative_Restrictions.Violated[Restriction_Id::NO_IO]);
       EXPECT_EQ(No_Deps.Last(), -1);
       EXPECT_EQ(Text_Of(Unit[ALIs[Id].First_Unit].Unit_Name), "pkg%s");
     }},
    {"bad letter in a first-form restrictions line",
     "V \"zek\"\nP\nR rx" + std::string(106, 'n') + "\nR other\n" + Unit_Line,
     [](Library_Info_Index Id) {
       // After the bad x, SIMPLE_BARRIERS is set neither in the file nor cumulatively, and the
       // later R other line adds nothing to No_Deps.
       EXPECT_FALSE(ALIs[Id].Restrictions.Set[Restriction_Id::SIMPLE_BARRIERS]);
       EXPECT_FALSE(Cumulative_Restrictions.Set[Restriction_Id::SIMPLE_BARRIERS]);
       EXPECT_EQ(No_Deps.Last(), -1);
     }},
    {"unknown unit codes passed over", Head + "U pkg%s pkg.ads XX EZZZ PK\n",
     [](Library_Info_Index Id) { EXPECT_EQ(Unit[ALIs[Id].First_Unit].Unit_Kind, 'p'); }},
    {"bad characters in linker options dropped",
     Head + Unit_Line +
         "L \"a{4G}b\x01"
         "c\"\nL \"x{00}y\"\nL \"open\nN A1:2\n",
     [](Library_Info_Index Id) {
       // The three L lines end in a single option entry of 13 characters: one line has {4G} and
       // \x01, one has {00}, and one lacks its closing quotation mark. A NUL follows each line's
       // text, and the explicit length keeps those NULs. The text literal is split after \x01
       // because \x01c would be read as one hex escape.
       ASSERT_EQ(Last_Linker_Option(), 0);
       EXPECT_EQ(Text_Of(Linker_Options[0].Option_Text), std::string("a@bc\0xy\0open\0", 13));
       ASSERT_EQ(Notes.Last(), 0);
       EXPECT_EQ(Notes[0].Line, 1);
     }},
    {"missing unit and file names", Head + "U\nW\n",
     [](Library_Info_Index Id) {
       // Lone U and W keys give Error_Name for the unit, source and with names, and the unit is
       // taken as spec only.
       const Unit_Record& U = Unit[ALIs[Id].First_Unit];
       EXPECT_EQ(U.Unit_Name, Types::Error_Name);
       EXPECT_EQ(U.Source_File, Types::Error_Name);
       EXPECT_EQ(U.Role, Unit_Role::IS_SPEC_ONLY);
       EXPECT_EQ(Withs[U.First_With].Unit_Name, Types::Error_Name);
     }},
};

TEST_F(ALI_Format, ToleratedErrorsKeepWhatCanBeRead) {
  for (const Tolerated_Case& C : Tolerated_Cases) {
    SCOPED_TRACE(C.Title);
    Start();
    // Every case is malformed, since returning none gives 0; tolerated, the same text gives entry
    // 1 and writes nothing.
    EXPECT_EQ(Read(C.Text, Test_Support::Return_None), 0);
    Start();
    Test_Support::Output_Capture Capture;
    const Library_Info_Index Id = Read(C.Text, Test_Support::Tolerant);
    ASSERT_EQ(Id, 1);
    EXPECT_EQ(Capture.Text(), "");
    C.Check(Id);
  }
}

// Same unit pkg%s as Head + Unit_Line but with source other.ads. The different source is what
// makes a duplicate, since the same file read twice passes.
const std::string Second_Source = Head + "U pkg%s other.ads\n";

TEST_F(ALI_Format, DuplicateUnitEndsTheProgram) {
  ASSERT_EQ(Read(Head + Unit_Line, Test_Support::Strict, "first.ali"), 1);
  // The second strict reading ends with code 4, listing the new unit's source first and the
  // earlier one second.
  EXPECT_EXIT(Read(Second_Source, Test_Support::Strict, "second.ali"), ::testing::ExitedWithCode(4),
              ::testing::Eq("error: duplicate unit name:\n"
                            "error: unit \"pkg (spec)\" found in file \"other.ads\"\n"
                            "error: unit \"pkg (spec)\" found in file \"pkg.ads\"\n"));
}

TEST_F(ALI_Format, DuplicateUnitIsNotReportedWhenReturningNone) {
  ASSERT_EQ(Read(Head + Unit_Line, Test_Support::Strict, "first.ali"), 1);
  Test_Support::Output_Capture Capture;
  // Returning none, the duplicate goes unreported: the reading gives entry 2 and the int info of
  // the name pkg%s becomes 2.
  ASSERT_EQ(Read(Second_Source, Test_Support::Return_None, "second.ali"), 2);
  EXPECT_EQ(Capture.Text(), "");
  EXPECT_EQ(Namet::Name_Int_Info(Name("pkg%s")), 2);
}

TEST_F(ALI_Format, SameFileReadTwiceIsNoDuplicate) {
  // Reading the same text twice makes entries 1 and 2 with no duplicate report; the int info of
  // both the unit name and pkg.ali then holds 2.
  ASSERT_EQ(Read(Head + Unit_Line), 1);
  ASSERT_EQ(Read(Head + Unit_Line), 2);
  EXPECT_EQ(Namet::Name_Int_Info(Name("pkg%s")), 2);
  EXPECT_EQ(Namet::Name_Int_Info(Name("pkg.ali")), 2);
}

TEST_F(ALI_Format, UnitTraceUnderDebugFlag) {
  // With Debug_Flag_u set, each U line is traced as it is read: unit index, two blanks, the name
  // with %b or %s shown as (body) or (spec), then the source file.
  Debug::Debug_Flag_u = true;
  Test_Support::Output_Capture Capture;
  ASSERT_EQ(Read(Head + "U pkg%b pkg.adb\nU pkg%s pkg.ads\n"), 1);
  EXPECT_EQ(Capture.Text(), " ----> reading unit 1  pkg (body) from file pkg.adb\n"
                            " ----> reading unit 2  pkg (spec) from file pkg.ads\n");
}

TEST_F(ALI_Format, UnitNamesTooShortForAKindArePrintedAsTheyStand) {
  Debug::Debug_Flag_u = true;
  {
    Test_Support::Output_Capture Capture;
    // A unit name without a %s or %b suffix is printed as it stands, both in the trace and in the
    // duplicate report.
    ASSERT_EQ(Read(Head + "U p a.ads\n", Test_Support::Strict, "a.ali"), 1);
    EXPECT_EQ(Capture.Text(), " ----> reading unit 1  p from file a.ads\n");
  }
  Debug::Debug_Flag_u = false;
  EXPECT_EXIT(Read(Head + "U p b.ads\n", Test_Support::Strict, "b.ali"),
              ::testing::ExitedWithCode(4),
              ::testing::Eq("error: duplicate unit name:\n"
                            "error: unit \"p\" found in file \"b.ads\"\n"
                            "error: unit \"p\" found in file \"a.ads\"\n"));
}

TEST_F(ALI_Format, IgnoringUIsAnInternalError) {
  // Asking with "XU" for U lines to be ignored throws Assertion_Failure and leaves no entry, so
  // ALIs.Last() stays 0.
  EXPECT_THROW(Read(Head + Unit_Line, {false, "XU", false, false}), Types::Assertion_Failure);
  EXPECT_EQ(ALIs.Last(), 0);
}

} // namespace
