/*
 * Checks the source table: where loaded texts are placed in the global position space, and how
 * positions map back to files, lines, columns, printed locations, instantiation chains and
 * source-reference line numbers. It also covers byte order marks, subtree spans, and the fatal
 * error when positions run out. Every test starts from a fresh Sources_Test fixture, whose Load
 * writes a scratch file and loads it, so the expected positions follow the chunk layout shown in
 * the first test. Sinput_Test adds two helpers that turn printed locations and name ids into
 * strings.
 */
#include "core/capture.h"
#include "core/debug.h"
#include "core/osint_support.h"
#include "libinfo/scans.h"
#include "libinfo/scng.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"
#include "libinfo/sources_support.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using Sinput::Source_File_Number;
using Types::Source_Ptr;

class Sinput_Test : public Test_Support::Sources_Test {
protected:
  // Location returns what Print_Location_Line writes for P, captured as text and ending in a
  // newline.
  static std::string Location(Source_Ptr P) {
    Test_Support::Output_Capture Capture;
    Sinput::Print_Location_Line(P);
    return Capture.Take();
  }
  static std::string Name(Types::Name_Id N) { return Namet::Name_Text(N); }
};

// Each text starts at a multiple of 4096, and its end mark sits at First+Size. The next text
// starts at the first multiple of 4096 above that end mark. So 100 bytes at 8192 end at 8292 and
// the next text goes to 12288, and an empty text still takes a whole chunk, with only its end mark
// at 12288.
TEST_F(Sinput_Test, FilesArePlacedInChunksOneAfterAnother) {
  const struct {
    size_t Size;
    Source_Ptr First, Last;
  } Cases[] = {
      {4096, 0, 4096}, // its end mark is at 4096, so the next starts at 8192
      {100, 8192, 8292},
      {0, 12288, 12288},
      {10000, 16384, 26384},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Size);
    const Source_File_Number S = Load(std::string(C.Size, 'x'));
    EXPECT_EQ(Sinput::First_Position_Of(S), C.First);
    EXPECT_EQ(Sinput::Last_Position_Of(S), C.Last);
    EXPECT_EQ(Sinput::Text_Of(S)[C.Last], Types::EOF_Char);
    EXPECT_EQ(Sinput::File_Of_Position(C.First), S);
    EXPECT_EQ(Sinput::File_Of_Position(C.Last), S);
  }
  EXPECT_EQ(Sinput::Last_Source_File(), 4);
  EXPECT_EQ(Sinput::Source_File_Count(), 4);
  // Position 8200 lies in the second text, which starts at 8192, so its offset is 8.
  EXPECT_EQ(Sinput::Position_Offset(8200), 8);

  // The predefined positions belong to the first entry; anything outside
  // a loaded text is an internal error.
  for (const Source_Ptr P : {-1, -2, -3, -4}) {
    EXPECT_EQ(Sinput::File_Of_Position(P), 1);
  }
  // -5 is below the predefined positions, 5000 lies in the gap between the first end mark (4096)
  // and 8192, 26385 is just past the last end mark, and 40000 is beyond every text.
  for (const Source_Ptr P : {-5, 5000, 26385, 40000}) {
    SCOPED_TRACE(P);
    EXPECT_THROW(Sinput::File_Of_Position(P), Types::Assertion_Failure);
  }
}

TEST_F(Sinput_Test, FilesThatCannotBeLoadedLeaveNoEntry) {
  Load("x;");
  // An empty path, a missing file and a directory are each refused with No_Source_File, and the
  // count stays at 1 after each one.
  for (const std::string& Path : {std::string(), Dir / "missing.adb", Dir.Path}) {
    SCOPED_TRACE(Path);
    EXPECT_EQ(Sinput::C::Load_File(Path), Sinput::No_Source_File);
    EXPECT_EQ(Sinput::Last_Source_File(), 1);
  }
  // The next file is placed as if the failures had not happened.
  EXPECT_EQ(Sinput::First_Position_Of(Load("y;")), 4096);
}

TEST_F(Sinput_Test, TheLoaderFillsTheEntry) {
  const std::string Path = Dir.Write("sub/dir/unit.adb", "package body Unit is end;\n");
  // Loading through the C loader fills the entry as follows. The simple names are the last path
  // component and the full names are the given path. There is one line starting at offset 0, no
  // instance or template, unit -1, an empty time stamp, kind CONFIG, and unknown license and
  // casing.
  const Source_File_Number S = Sinput::C::Load_File(Path);
  ASSERT_EQ(S, 1);
  EXPECT_EQ(Name(Sinput::File_Name(S)), "unit.adb");
  EXPECT_EQ(Name(Sinput::Reference_Name(S)), "unit.adb");
  EXPECT_EQ(Name(Sinput::Debug_Source_Name(S)), "unit.adb");
  EXPECT_EQ(Name(Sinput::Full_Path_Name_Of(S)), Path);
  EXPECT_EQ(Name(Sinput::Full_Debug_Name(S)), Path);
  EXPECT_EQ(Name(Sinput::Full_Reference_Name(S)), Path);
  EXPECT_EQ(Sinput::Line_Count(S), 1);
  EXPECT_EQ(Sinput::Line_Start(1, S), 0);
  EXPECT_EQ(Sinput::Instance(S), 0);
  EXPECT_EQ(Sinput::Template(S), Sinput::No_Source_File);
  EXPECT_EQ(Sinput::Unit(S), -1);
  EXPECT_EQ(Sinput::Time_Stamp(S), Types::Empty_Time_Stamp);
  EXPECT_EQ(Sinput::File_Kind(S), Sinput::Source_Kind::CONFIG);
  EXPECT_EQ(Sinput::License(S), Sinput::License_Kind::UNKNOWN);
  EXPECT_EQ(Sinput::Keyword_Casing(S), Casing::UNKNOWN);
  EXPECT_EQ(Sinput::Copy_Position(S), Sinput::No_Source_Location);
  EXPECT_EQ(Sinput::Instantiation_Of(S), Sinput::No_Source_Location);
  EXPECT_EQ(std::string(Sinput::Text_Of(S), 7), "package");

  // The Set_ functions change only the field they name, and the getters return the new values.
  Sinput::Set_Unit(S, 3);
  Sinput::Set_License(S, Sinput::License_Kind::MODIFIED_GPL);
  Sinput::Set_Identifier_Casing(S, Casing::MIXED_CASE);
  EXPECT_EQ(Sinput::Unit(S), 3);
  EXPECT_EQ(Sinput::License(S), Sinput::License_Kind::MODIFIED_GPL);
  EXPECT_EQ(Sinput::Identifier_Casing(S), Casing::MIXED_CASE);

  // A path without directory is its own simple name.
  Test_Support::Scoped_Directory_Change Here(Dir.Path + "/sub/dir");
  EXPECT_EQ(Name(Sinput::File_Name(Sinput::C::Load_File("unit.adb"))), "unit.adb");
}

// With Debug_Flag_l set, each created source prints one line giving its number and the path it
// came from.
TEST_F(Sinput_Test, LoadingIsTracedUnderDebugFlagL) {
  Debug::Debug_Flag_l = true;
  Test_Support::Output_Capture Capture;
  const std::string Path = Dir.Write("t.adb", "x");
  Sinput::C::Load_File(Path);
  EXPECT_EQ(Capture.Text(), "Sinput.C.Load_File: created source 1 for " + Path + "\n");
}

TEST_F(Sinput_Test, Columns) {
  const struct {
    const char* Text;
    Source_Ptr Offset;
    int32_t Column;
  } Cases[] = {
      {"\t\tX", 2, 17},
      {"abcd\tX", 5, 9},
      {"abcdefgh\tX", 9, 17},
      {"ab", 1, 2},
      {"ab\ncd", 4, 2},
      {"ab\r\ncd", 4, 1},
      // The brackets notation counts one column per character.
      {"[\"03A9\"]x", 8, 9},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    const Source_Ptr First = Sinput::First_Position_Of(Load(C.Text));
    EXPECT_EQ(Sinput::Column_Of(First + C.Offset), C.Column);
  }
  // Other encodings count a whole sequence as one column.
  Opt::Wide_Encoding_Method = Widechar::Method_UTF_8;
  Opt::Upper_Half_Encoding = true;
  const Source_Ptr First = Sinput::First_Position_Of(Load("\xCE\xA9\xCE\xA9x"));
  Widechar::Extra_Byte_Count = 7;
  EXPECT_EQ(Sinput::Column_Of(First + 4), 3);
  EXPECT_EQ(Widechar::Extra_Byte_Count, 7);
  EXPECT_EQ(Sinput::Column_Number(0), 1);
}

TEST_F(Sinput_Test, LinesAndLineStarts) {
  // The text is "ab\r\ncd\nef\n\rgh". The line starts at offsets 4, 7 and 11 follow a CR LF pair,
  // a lone LF, and an LF CR pair.
  const Source_File_Number S = Load("ab\r\ncd\nef\n\rgh");
  const Source_Ptr F = Sinput::First_Position_Of(S);
  for (const Source_Ptr P : {4, 7, 11}) {
    Sinput::Add_Line_Start(S, F + P);
  }
  ASSERT_EQ(Sinput::Line_Count(S), 4);
  const struct {
    Source_Ptr Offset;
    int32_t Line;
    Source_Ptr Line_Start;
  } Cases[] = {{0, 1, 0}, {2, 1, 0}, {4, 2, 4},   {6, 2, 4},
               {7, 3, 7}, {8, 3, 7}, {10, 3, 10}, {12, 4, 11}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Offset);
    EXPECT_EQ(Sinput::Physical_Line_Of(F + C.Offset), C.Line);
    EXPECT_EQ(Sinput::Logical_Line_Number(F + C.Offset), C.Line);
    EXPECT_EQ(Sinput::Line_Start_Of(F + C.Offset), F + C.Line_Start);
    EXPECT_EQ(Sinput::Line_Number_Image(F + C.Offset), std::to_string(C.Line));
  }
  // From a line start to the start of the line before, over CR LF and
  // LF CR pairs.
  EXPECT_EQ(Sinput::Previous_Line_Start(F + 4), F);
  EXPECT_EQ(Sinput::Previous_Line_Start(F + 7), F + 4);
  EXPECT_EQ(Sinput::Previous_Line_Start(F + 11), F + 7);
  // From inside the first line, the result is that line's own start.
  EXPECT_EQ(Sinput::Previous_Line_Start(F + 1), F);
  EXPECT_EQ(Sinput::Physical_Line_Number(0), 1);
}

TEST_F(Sinput_Test, LineTablesGrowAndTrim) {
  std::string Text;
  // The 700 lines of "x;\n" have their starts at 3*J. The first text starts at 0, so offsets and
  // positions are equal here.
  for (int J = 0; J < 700; ++J) {
    Text += "x;\n";
  }
  const Source_File_Number S = Load(Text);
  Debug::Debug_Flag_d = true;
  Test_Support::Output_Capture Capture;
  for (int J = 1; J < 700; ++J) {
    Sinput::Add_Line_Start(S, 3 * J);
  }
  // Adding 699 starts makes the lines table grow exactly once, and the growth is reported under
  // Debug_Flag_d.
  EXPECT_EQ(Capture.Text(), "--> Reallocating lines table, size = 1000\n");
  EXPECT_EQ(Sinput::Line_Count(S), 700);
  EXPECT_EQ(Sinput::Physical_Line_Of(3 * 543 + 1), 544);
  Sinput::Trim_Lines_Table(S);
  EXPECT_EQ(Sinput::Source_File[S].Lines_Table_Size, 700);
  EXPECT_EQ(Sinput::Line_Start(700, S), 3 * 699);
}

TEST_F(Sinput_Test, PrintingLocations) {
  const Source_File_Number S = Load("ab\n  cd\n", "p.adb");
  Sinput::Add_Line_Start(S, 3);
  EXPECT_EQ(Location(Types::No_Location), "<no location>\n");
  EXPECT_EQ(Location(-3), "<standard location>\n");
  EXPECT_EQ(Location(-4), "<standard location>\n");
  EXPECT_EQ(Location(0), "p.adb:1:1\n");
  EXPECT_EQ(Location(1), "p.adb:1:2\n");
  EXPECT_EQ(Location(5), "p.adb:2:3\n");
  EXPECT_EQ(Sinput::Location_Text(5), "p.adb:2");
}

TEST_F(Sinput_Test, LocationsRightAfterStartUp) {
  // Without a reset of the tables, Instances has no element 0 yet.
  Sinput::Initialize();
  // The text is loaded right after Initialize and before any reset of the tables.
  Load("abc", "q.adb");
  EXPECT_EQ(Location(2), "q.adb:1:3\n");
  EXPECT_EQ(Sinput::Instantiation_Depth(2), 0);
}

TEST_F(Sinput_Test, PrintingTimeStamps) {
  const Source_File_Number S = Load("x");
  const struct {
    const char* Stamp;
    const char* Printed;
  } Cases[] = {
      {"20230102030405", "2023-01-02 03:04:05"},
      {"19991231235959", "1999-12-31 23:59:59"},
      {"930102030405  ", "1993-01-02 03:04:05"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Stamp);
    Sinput::Source_File[S].Time_Stamp = Types::Stamp_Of(C.Stamp);
    Test_Support::Output_Capture Capture;
    Sinput::Print_Time_Stamp(S);
    // End_Line flushes the line that Print_Time_Stamp wrote, so the capture sees the finished
    // text.
    Output::End_Line();
    EXPECT_EQ(Capture.Text(), std::string(C.Printed) + "\n");
  }
}

// No loader makes instance or inlined copies; the tests set up such
// entries by hand.
TEST_F(Sinput_Test, InstancesAndCopies) {
  // The three texts sit at 0, 4096 and 8192. In_A is a.adb 2:3, In_B is b.adb 1:2 and In_C is
  // c.adb 1:3.
  const Source_File_Number A = Load("ab\n  cd\n", "a.adb");
  Sinput::Add_Line_Start(A, 3);
  const Source_File_Number B = Load("xyz", "b.adb");
  const Source_File_Number C = Load("uvw", "c.adb");
  const Source_Ptr In_A = 5, In_B = 4097, In_C = 8194;

  // Each Instances entry holds an instantiation position. B becomes an instance of A made at In_A,
  // and C an instance of B made at In_B.
  Sinput::Instances.Add_Item(In_A);
  Sinput::Source_File[B].Instance = Sinput::Instances.Last();
  Sinput::Source_File[B].Template = A;
  Sinput::Instances.Add_Item(In_B);
  Sinput::Source_File[C].Instance = Sinput::Instances.Last();
  Sinput::Source_File[C].Template = B;

  EXPECT_EQ(Sinput::Instantiation_Position(In_B), In_A);
  EXPECT_EQ(Sinput::Instantiation_Depth(In_A), 0);
  EXPECT_EQ(Sinput::Instantiation_Depth(In_B), 1);
  // The depth counts the links from c.adb through b.adb to a.adb, which gives 2.
  EXPECT_EQ(Sinput::Instantiation_Depth(In_C), 2);
  EXPECT_EQ(Sinput::Outermost_Instantiation(In_A), In_A);
  EXPECT_EQ(Sinput::Outermost_Instantiation(In_C), In_A);
  EXPECT_EQ(Sinput::Template_Position(In_A), In_A);
  // Template_Position follows the Template links to the end: offset 2 of c.adb maps to offset 2 of
  // b.adb, and that maps to position 2 in a.adb.
  EXPECT_EQ(Sinput::Template_Position(In_C), 2);
  EXPECT_EQ(Sinput::Template_Position(-2), -2);
  EXPECT_EQ(Location(In_C), "c.adb:1:3 [b.adb:1:2 [a.adb:2:3]]\n");
  EXPECT_EQ(Sinput::Location_Text(In_C), "c.adb:1 instantiated at b.adb:1 instantiated at a.adb:2");

  // A copy made for another place refers to that place directly.
  Sinput::Source_File[C].Inlined_Body = true;
  Sinput::Source_File[C].Copy_Position = In_A;
  EXPECT_TRUE(Sinput::Is_Inlined_Body_Position(In_C));
  EXPECT_FALSE(Sinput::Is_Other_Copy_Position(In_C));
  EXPECT_EQ(Sinput::Instantiation_Position(In_C), In_A);
  EXPECT_EQ(Sinput::Instantiation_Depth(In_C), 1);
}

TEST_F(Sinput_Test, SourceReferencesMapLogicalLines) {
  const Source_File_Number S = Load("l1\nl2\nl3\nl4\n", "gen.adb");
  for (const Source_Ptr P : {3, 6, 9}) {
    Sinput::Add_Line_Start(S, P);
  }
  Sinput::Current_Source_File = S;
  const Types::Name_Id Full = Namet::Find_Or_Add_Name_Of_Text("/orig/real.adb");
  const Types::Name_Id Stripped = Namet::Find_Or_Add_Name_Of_Text("real.adb");
  Sinput::Register_Source_Reference(Full, Stripped, 100, 3);
  EXPECT_EQ(Sinput::Source_Reference_Count(S), 1);
  EXPECT_EQ(Sinput::First_Mapped_Line(S), 100);
  EXPECT_EQ(Sinput::Reference_Name(S), Stripped);
  EXPECT_EQ(Sinput::Full_Reference_Name(S), Full);
  EXPECT_EQ(Sinput::Debug_Source_Name(S), Stripped);
  EXPECT_EQ(Sinput::File_Name(S), Namet::Find_Or_Add_Name_Of_Text("gen.adb"));
  EXPECT_EQ(Sinput::Logical_Line_Number(4), 0); // the pragma's own line
  EXPECT_EQ(Sinput::Logical_Line_Number(7), 100);
  EXPECT_EQ(Sinput::Logical_Line_Number(10), 101);
  EXPECT_EQ(Location(10), "real.adb:101:2\n");
  // Lines recorded later continue the numbering.
  Sinput::Add_Line_Start(S, 12);
  EXPECT_EQ(Sinput::Logical_Line(5, S), 102);

  // With expanded code files the debugging names stay.
  Opt::Expanded_Code_Files = true;
  const Source_File_Number T = Load("a\nb\n", "other.adb");
  Sinput::Current_Source_File = T;
  Sinput::Register_Source_Reference(Full, Stripped, 7, 2);
  Opt::Expanded_Code_Files = false;
  EXPECT_EQ(Name(Sinput::Debug_Source_Name(T)), "other.adb");
  EXPECT_EQ(Sinput::Reference_Name(T), Stripped);
}

TEST_F(Sinput_Test, FreeingAllSourcesStartsAgainAtZero) {
  // After Free_All_Sources the source and instance tables are empty, position 4096 no longer
  // resolves, and the next load is again number 1 at position 0.
  Load("first");
  Load("second");
  Sinput::Free_All_Sources();
  EXPECT_EQ(Sinput::Last_Source_File(), 0);
  EXPECT_EQ(Sinput::Instances.Last(), 0);
  EXPECT_THROW(Sinput::File_Of_Position(4096), Types::Assertion_Failure);
  const Source_File_Number S = Load("again");
  EXPECT_EQ(S, 1);
  EXPECT_EQ(Sinput::First_Position_Of(S), 0);
  EXPECT_EQ(std::string(Sinput::Text_Of(S), 5), "again");
}

TEST_F(Sinput_Test, ALockedTableTakesNoNewSource) {
  // While the table is locked, a load fails its assertion. After unlocking, numbering continues at
  // 2.
  Load("x");
  Sinput::Lock_Source_Table();
  EXPECT_THROW(Load("y"), Types::Assertion_Failure);
  Sinput::Unlock_Source_Table();
  EXPECT_EQ(Load("y"), 2);
}

// FF FE 00 00 is read as UTF-32 LE rather than UTF-16 LE. A cut-off UTF-8 mark of two bytes gives
// NONE with length 0. Length starts at -1 so that each case shows it is written.
TEST_F(Sinput_Test, ByteOrderMarks) {
  using Sinput::Byte_Order_Mark;
  using namespace std::string_literals;
  const struct {
    std::string Text;
    Byte_Order_Mark Mark;
    int32_t Length;
  } Cases[] = {
      {"\xEF\xBB\xBFx := 1;"s, Byte_Order_Mark::UTF8, 3},
      {"\xFE\xFF\0x"s, Byte_Order_Mark::UTF16_BE, 2},
      {"\xFF\xFEx\0"s, Byte_Order_Mark::UTF16_LE, 2},
      {"\xFF\xFE\0\0"s, Byte_Order_Mark::UTF32_LE, 4},
      {"\0\0\xFE\xFF"s, Byte_Order_Mark::UTF32_BE, 4},
      {"\xEF\xBB"s, Byte_Order_Mark::NONE, 0},
      {"x := 1;"s, Byte_Order_Mark::NONE, 0},
  };
  for (const auto& C : Cases) {
    const Source_File_Number S = Load(C.Text);
    int32_t Length = -1;
    EXPECT_EQ(
        Sinput::Classify_Byte_Order_Mark(Sinput::Text_Of(S), Sinput::First_Position_Of(S), Length),
        C.Mark);
    EXPECT_EQ(Length, C.Length);
  }
}

TEST_F(Sinput_Test, CheckingTheByteOrderMarkAtTheScanPosition) {
  using Scanner = Scng::Scanner<Scng::Silent_Hooks>;
  // UTF-8: stepped over, and the encoding becomes UTF-8.
  Scanner::Initialize_Scanner(Load("\xEF\xBB\xBFx := 1;\n"));
  const Source_Ptr Start = Scans::Scan_Ptr;
  Sinput::Check_Byte_Order_Mark();
  EXPECT_EQ(Scans::Scan_Ptr, Start + 3);
  EXPECT_EQ(Scans::Current_Line_Start, Start + 3);
  EXPECT_EQ(Scans::First_Non_Blank_Location, Start + 3);
  EXPECT_EQ(Opt::Wide_Encoding_Method, Widechar::Method_UTF_8);
  EXPECT_TRUE(Opt::Upper_Half_Encoding);

  // An end mark within the first five characters: nothing happens.
  Opt::Upper_Half_Encoding = false;
  // In "\xEF\xBB\xBFx" the end mark is at offset 4, so neither the scan position nor the options
  // change.
  Scanner::Initialize_Scanner(Load("\xEF\xBB\xBFx"));
  const Source_Ptr Short = Scans::Scan_Ptr;
  Sinput::Check_Byte_Order_Mark();
  EXPECT_EQ(Scans::Scan_Ptr, Short);
  EXPECT_FALSE(Opt::Upper_Half_Encoding);

  // UTF-16 and UTF-32 end the run.
  const struct {
    std::string Text;
    const char* Message;
  } Refused[] = {
      {std::string("\xFF\xFEx\0y\0", 6), "UTF-16 encoding format not recognized\n"},
      {std::string("\0\0\xFE\xFFx\0", 6), "UTF-32 encoding format not recognized\n"},
  };
  // For UTF-16 and UTF-32 marks, one message is printed and Unrecoverable_Error is raised.
  for (const auto& C : Refused) {
    Scanner::Initialize_Scanner(Load(C.Text));
    Test_Support::Output_Capture Capture;
    EXPECT_THROW(Sinput::Check_Byte_Order_Mark(), Types::Unrecoverable_Error);
    EXPECT_EQ(Capture.Text(), C.Message);
  }
}

TEST_F(Sinput_Test, SpanOfASubtreeStaysInTheFileOfItsRoot) {
  using namespace Sinfo::Nodes;
  // The tree units are started in this order before any node is made.
  Uintp::Initialize();
  Sinfo::Nodes::Initialize_Field_Lists();
  Einfo::Entities::Initialize_Field_Lists();
  Atree::Initialize();
  Nlists::Initialize_Lists();
  Sinfo::Utils::Initialize();
  Atree::Create_Reserved_Nodes();

  Load("a + b * c\n", "a.adb");
  Load("other text\n", "b.adb");
  // In "a + b * c" the nodes sit at a=0, +=2, b=4 and *=6.
  const Types::Node_Id Sum = Atree::Make_Node(N_OP_ADD, 2);
  const Types::Node_Id Product = Atree::Make_Node(N_OP_MULTIPLY, 6);
  Set_Left_Opnd(Sum, Atree::Make_Node(N_IDENTIFIER, 0));
  Set_Right_Opnd(Sum, Product);
  Set_Left_Opnd(Product, Atree::Make_Node(N_IDENTIFIER, 4));
  // A node from another file does not widen the span.
  Set_Right_Opnd(Product, Atree::Make_Node(N_IDENTIFIER, 4100));
  Source_Ptr Min = -10, Max = -10;
  Sinput::Position_Span_Of_Subtree(Sum, Min, Max);
  EXPECT_EQ(Min, 0);
  EXPECT_EQ(Max, 6);

  // With the right operand at 8 in the same file, the span of Product alone is 4..8.
  Set_Right_Opnd(Product, Atree::Make_Node(N_IDENTIFIER, 8));
  Sinput::Position_Span_Of_Subtree(Product, Min, Max);
  EXPECT_EQ(Min, 4);
  EXPECT_EQ(Max, 8);
}

class Sinput_Death_Test : public Test_Support::Sources_Test {};

TEST_F(Sinput_Death_Test, RunningOutOfPositionsIsFatal) {
  // The threadsafe style runs the death test in a freshly started copy of the test binary.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A sparse file of 2 GiB: too large for the position space, refused
  // before anything is read.
  const std::string Path = Dir.Write("huge.adb");
  const int FD = ::open(Path.c_str(), O_WRONLY);
  // ftruncate makes a sparse file of 2^31 bytes without writing any data.
  ASSERT_EQ(::ftruncate(FD, int64_t{1} << 31), 0);
  ::close(FD);
  // The program name given to Osint_Run starts the fatal message, and the run must exit with code
  // 4.
  Test_Support::Osint_Run Run({"vurlmake"});
  EXPECT_EXIT(Sinput::C::Load_File(Path), ::testing::ExitedWithCode(4),
              "vurlmake: total size of loaded sources too large, cannot load .*huge.adb");
}

} // namespace
