// The library information tables: what the ignore set leaves unread, what
// a reset forgets and keeps, and the partition-wide values accumulated over
// several files.
#include "ali_support.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "libinfo/ali.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace ALI;
using Rident::Restriction_Id;
using Test_Support::Name;
using Test_Support::Read;
using Test_Support::Text_Of;

class ALI_Tables : public Test_Support::ALI_Test {};

// One text with a line for each kind Kinds_Read reports, plus a Y line and a U line. The ignore
// test reads it under many ignore sets.
const std::string Every_Line_Kind = "V \"zek\"\n"
                                    "M P W=b\n"
                                    "A -O2\n"
                                    "P CE\n"
                                    "RN\n"
                                    "RR NO_IO\n"
                                    "R pkg.child\n"
                                    "I 2 s 14\n"
                                    "S F 1 10 20\n"
                                    "U main%b main.adb SU\n"
                                    "W pkg%s pkg.ads pkg.ali\n"
                                    "Y lim%s lim.ads lim.ali\n"
                                    "T 3 4\n"
                                    "L \"-lm\"\n"
                                    "N A1:2\n"
                                    "E 1a2b3c4d\n"
                                    "D main.adb 20240131120000 0a1b2c3d\n"
                                    "G a e\n"
                                    "G c Z s b [p pkg 3 4 none]\n";

// One letter per line kind whose records are present, '-' for the others.
std::string Kinds_Read(Library_Info_Index Id) {
  // Each flag tests one effect of a line kind. Args, Withs, Sdep and Invocation_Constructs count
  // as present from index 1, while the other tables do so from index 0.
  const ALIs_Record& A = ALIs[Id];
  const Unit_Record& U = Unit[A.First_Unit];
  const bool Present[] = {
      !A.Version().empty(),
      A.Main_Kind != Main_Kind::NONE,
      Args.Last() >= 1,
      A.Compile_Errors,
      A.Restrictions.Set[Restriction_Id::NO_IO] || No_Deps.Last() >= 0,
      Interrupt_States.Last() >= 0,
      Priority_Specific_Dispatching.Last() >= 0,
      Withs.Last() >= 1,
      U.T_Count_1 != 0,
      Linker_Options.Last() >= 0,
      Notes.Last() >= 0,
      Version_Reference_Count() > 0,
      Sdep.Last() >= 1,
      Invocation_Constructs.Last() >= 1 || A.Graph_Encoding != Graph_Encoding::NO_ENCODING,
  };
  // One letter per flag of Present, in the same order.
  const std::string Letters = "VMAPRISWTLNEDG";
  std::string Result;
  for (size_t I = 0; I < Letters.size(); ++I) {
    Result += Present[I] ? Letters[I] : '-';
  }
  return Result;
}

TEST_F(ALI_Tables, IgnoredKeysLeaveTheirLinesUnread) {
  struct Ignore_Case {
    std::string Ignore;
    std::string Read;
  };
  // Ignoring one key removes exactly its letter. Ignoring keys with no letter of their own changes
  // nothing Kinds_Read sees, even though Y is in the text, and "DGEN" drops the last four letters.
  const Ignore_Case Cases[] = {
      {"", "VMAPRISWTLNEDG"},     {"V", "-MAPRISWTLNEDG"},
      {"M", "V-APRISWTLNEDG"},    {"A", "VM-PRISWTLNEDG"},
      {"P", "VMA-RISWTLNEDG"},    {"R", "VMAP-ISWTLNEDG"},
      {"I", "VMAPR-SWTLNEDG"},    {"S", "VMAPRI-WTLNEDG"},
      {"W", "VMAPRIS-TLNEDG"},    {"T", "VMAPRISW-LNEDG"},
      {"L", "VMAPRISWT-NEDG"},    {"N", "VMAPRISWTL-EDG"},
      {"E", "VMAPRISWTLN-DG"},    {"D", "VMAPRISWTLNE-G"},
      {"G", "VMAPRISWTLNED-"},    {"BCFHJKOQXYZ", "VMAPRISWTLNEDG"},
      {"DGEN", "VMAPRISWTL----"},
  };
  for (const Ignore_Case& C : Cases) {
    SCOPED_TRACE(C.Ignore);
    Start();
    const Library_Info_Index Id = Read(Every_Line_Kind, {false, C.Ignore, false, false});
    ASSERT_EQ(Id, 1);
    EXPECT_EQ(Kinds_Read(Id), C.Read);
    // The U line is read whatever the ignore set is.
    EXPECT_EQ(Text_Of(Unit[1].Unit_Name), "main%b");
  }
  // Ignoring W also skips the limited and implicit withs.
  Start();
  ASSERT_EQ(Read(Every_Line_Kind, {false, "YZ", false, false}), 1);
  EXPECT_EQ(Withs.Last(), 2);
}

TEST_F(ALI_Tables, LinkerOptionsAndNotesStartAtOneAfterAReset) {
  const std::string File = "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\nL \"-lm\"\nN A1:2\n";
  ASSERT_EQ(Read(File), 1);
  EXPECT_EQ(Last_Linker_Option(), 0);
  EXPECT_EQ(Notes.Last(), 0);
  Reset_Library_Tables();
  // The reset leaves the last option index at 0, and the next file's option and note then land at
  // index 1.
  EXPECT_EQ(Last_Linker_Option(), 0);
  ASSERT_EQ(Read(File), 1);
  EXPECT_EQ(Last_Linker_Option(), 1);
  EXPECT_EQ(Text_Of(Linker_Options[1].Option_Text), std::string("-lm\0", 4));
  EXPECT_EQ(Notes.Last(), 1);
  EXPECT_EQ(Notes[1].Line, 1);
}

// The file has two arguments, two interrupt states, one dispatching range, two units, one
// dependency and one construct, so each table's reset behaviour is visible.
TEST_F(ALI_Tables, ResetForgetsTheFilesButNotInterruptStatesOrArguments) {
  const std::string File = "V \"zek\"\nA -O2\nA -g\nP\nRN\nI 2 s 14\nI 3 u 15\nS F 1 2 3\n"
                           "U pkg%b pkg.adb\nU pkg%s pkg.ads\nD pkg.ads 20240131120000 0a1b2c3d\n"
                           "G c Z s b [p pkg 3 4 none]\n";
  ASSERT_EQ(Read(File), 1);
  EXPECT_EQ(ALIs[1].First_Interrupt_State, 0);
  EXPECT_EQ(Namet::Name_Int_Info(Name("pkg.ali")), 1);
  // Name info maps the library file to its index and each unit name to its unit index.
  EXPECT_EQ(Namet::Name_Int_Info(Name("pkg%s")), 2);

  Reset_Library_Tables();
  // A reset clears files, units, dependencies, graph tables and name info. Argument entries,
  // interrupt states and dispatching ranges stay in place.
  EXPECT_EQ(Last_Library_File(), 0);
  EXPECT_EQ(Last_Unit_Entry(), 0);
  EXPECT_EQ(Sdep.Last(), 0);
  EXPECT_EQ(Invocation_Constructs.Last(), 0);
  EXPECT_EQ(Invocation_Signatures.Last(), 0);
  EXPECT_EQ(Namet::Name_Int_Info(Name("pkg.ali")), 0);
  EXPECT_EQ(Namet::Name_Int_Info(Name("pkg%b")), 0);
  EXPECT_EQ(Namet::Name_Int_Info(Name("pkg%s")), 0);
  // The arguments lose their texts but keep their entries.
  ASSERT_EQ(Args.Last(), 2);
  EXPECT_EQ(Args[1].Text(), "");
  EXPECT_EQ(Interrupt_States.Last(), 1);
  EXPECT_EQ(Priority_Specific_Dispatching.Last(), 0);

  ASSERT_EQ(Read(File), 1);
  // The second read appends after what stayed: interrupt states at 2 and 3, the dispatching range
  // at 1, and arguments from 3. Constructs, signatures and dependencies restart at 1.
  EXPECT_EQ(ALIs[1].First_Interrupt_State, 2);
  EXPECT_EQ(ALIs[1].Last_Interrupt_State, 3);
  EXPECT_EQ(ALIs[1].First_Dispatching_Range, 1);
  EXPECT_EQ(Unit[1].First_Arg, 3);
  EXPECT_EQ(Args[Unit[1].Last_Arg].Text(), "-g");
  EXPECT_EQ(Unit[2].First_Construct, 1);
  EXPECT_EQ(Construct_Signature(1), 1);
  EXPECT_EQ(First_Dependency_Of_Scan, 1);
}

TEST_F(ALI_Tables, ResetRestoresSomePartitionValuesAndKeepsOthers) {
  ASSERT_EQ(Read("V \"zek\"\nA -fstack-check\nP DB EF FX GP LC NC NO NR NS OL QP SS TR UA ZX\n"
                 "RN\nRR NO_IO\nU pkg%s pkg.ads DE IS\nG a f\n"),
            1);
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU other%s other.ads\n", Test_Support::Strict, "other.ali"), 2);
  // The second file has no NS, so Any_Without_Normalize_Scalars is set. "G a f" gave full path
  // encoding, and the second file has no G line.
  EXPECT_TRUE(Any_Without_Normalize_Scalars);
  EXPECT_EQ(Get_Graph_Encoding(), Graph_Encoding::FULL_PATH_ENCODING);

  Reset_Library_Tables();
  // A reset returns the four partition policies to blank and clears ten Any_ flags. Cumulative
  // restrictions, Any_Init_Scalars, Any_Stack_Check, the graph encoding and the Opt options keep
  // their values.
  EXPECT_EQ(Partition_Locking_Policy, ' ');
  EXPECT_EQ(Partition_Elaboration_Policy, ' ');
  EXPECT_EQ(Partition_Queuing_Policy, ' ');
  EXPECT_EQ(Partition_Task_Dispatching_Policy, ' ');
  for (bool Value : {Any_No_Component_Reordering, Any_No_Object, Any_Normalize_Scalars,
                     Any_Without_Normalize_Scalars, Any_GP_Flag, Any_Scalar_Storage_Order,
                     Any_Unreserve_All_Interrupts, Any_Front_End_Exceptions,
                     Any_Zero_Cost_Exceptions, Any_Dynamic_Elab}) {
    EXPECT_FALSE(Value);
  }
  EXPECT_TRUE(Cumulative_Restrictions.Set[Restriction_Id::NO_IO]);
  EXPECT_TRUE(Any_Init_Scalars);
  EXPECT_TRUE(Any_Stack_Check);
  EXPECT_EQ(Get_Graph_Encoding(), Graph_Encoding::FULL_PATH_ENCODING);
  EXPECT_TRUE(Opt::Detect_Blocking);
  EXPECT_TRUE(Opt::No_Run_Time_Mode);
  EXPECT_TRUE(Opt::Configurable_Run_Time_Mode);
  EXPECT_TRUE(Opt::Sec_Stack_Used);
}

TEST_F(ALI_Tables, PolicyLettersKeepTheLastFileThatHadThem) {
  ASSERT_EQ(Read("V \"zek\"\nP LC\nRN\nU a%s a.ads\n", Test_Support::Strict, "a.ali"), 1);
  ASSERT_EQ(Read("V \"zek\"\nP LI\nRN\nU b%s b.ads\n", Test_Support::Strict, "b.ali"), 2);
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU c%s c.ads\n", Test_Support::Strict, "c.ali"), 3);
  // a.ali gives 'C' and b.ali gives 'I'. c.ali has no letter, so the partition keeps 'I' while
  // c.ali's own policy is blank.
  EXPECT_EQ(Partition_Locking_Policy, 'I');
  EXPECT_EQ(ALIs[3].Locking_Policy, ' ');
  Reset_Library_Tables();
  EXPECT_EQ(Partition_Locking_Policy, ' ');
}

TEST_F(ALI_Tables, StackCheckArguments) {
  struct Arg_Case {
    const char* Arg;
    bool Checks;
  };
  // Only the exact option and its =specific form count as stack checking here. A shorter prefix,
  // =no and the -fno- form do not.
  const Arg_Case Cases[] = {
      {"-fstack-check", true}, {"-fstack-check=specific", true}, {"-fstack-check=no", false},
      {"-fstack-chec", false}, {"-fno-stack-check", false},
  };
  for (const Arg_Case& C : Cases) {
    SCOPED_TRACE(C.Arg);
    Start();
    ASSERT_EQ(Read("V \"zek\"\nA " + std::string(C.Arg) + "\nP\nRN\nU a%s a.ads\n"), 1);
    EXPECT_EQ(Any_Stack_Check, C.Checks);
  }
}

TEST_F(ALI_Tables, CumulativeRestrictionsCombineTheFiles) {
  // Per file: MAX_PROTECTED_ENTRIES, MAX_SELECT_ALTERNATIVES, MAX_TASK_ENTRIES,
  // MAX_TASKS, MAX_ASYNCHRONOUS_SELECT_NESTING; the last with a count at the
  // top of the range.
  const auto File = [](const std::string& Counted) {
    // The text is 88 plain 'n', then three empty pairs, the counted text for the five restrictions
    // listed, and two more empty pairs.
    return "V \"zek\"\nP\nR " + std::string(88, 'n') + "nnnnnn" + Counted + "nnnn\nU a%s a.ads\n";
  };
  // Traced counts: MAX_PROTECTED_ENTRIES and MAX_TASK_ENTRIES have 3 and 5, and the cumulative
  // value is 5. MAX_TASKS has limits 10 and 4, giving 4, and counts 3 and 5, giving 8, unknown
  // from the second file's '+'. MAX_ASYNCHRONOUS_SELECT_NESTING has 2147483647 and 1, and stays at
  // 2147483647 marked unknown, though the second file's own count is known.
  ASSERT_EQ(Read(File("nv3nnnv3r10v3nv2147483647"), Test_Support::Strict, "a.ali"), 1);
  ASSERT_EQ(Read(File("nv5nnnv5r4v5+nv1"), Test_Support::Strict, "b.ali"), 2);
  const Restriction_Summary& C = Cumulative_Restrictions;
  EXPECT_EQ(C.Count[Restriction_Id::MAX_PROTECTED_ENTRIES], 5);
  EXPECT_EQ(C.Count[Restriction_Id::MAX_TASK_ENTRIES], 5);
  EXPECT_EQ(C.Value[Restriction_Id::MAX_TASKS], 4);
  EXPECT_EQ(C.Count[Restriction_Id::MAX_TASKS], 8);
  EXPECT_TRUE(C.Unknown[Restriction_Id::MAX_TASKS]);
  EXPECT_FALSE(C.Unknown[Restriction_Id::MAX_TASK_ENTRIES]);
  EXPECT_EQ(C.Count[Restriction_Id::MAX_ASYNCHRONOUS_SELECT_NESTING], 2147483647);
  EXPECT_TRUE(C.Unknown[Restriction_Id::MAX_ASYNCHRONOUS_SELECT_NESTING]);
  // Each file keeps its own.
  EXPECT_EQ(ALIs[1].Restrictions.Value[Restriction_Id::MAX_TASKS], 10);
  EXPECT_FALSE(ALIs[1].Restrictions.Unknown[Restriction_Id::MAX_TASKS]);
  EXPECT_EQ(ALIs[2].Restrictions.Count[Restriction_Id::MAX_TASKS], 5);
  EXPECT_FALSE(ALIs[2].Restrictions.Unknown[Restriction_Id::MAX_ASYNCHRONOUS_SELECT_NESTING]);

  // A limit set only by the second file is taken as it is.
  Start();
  // The first file sets no limit, so the second file's 7 becomes the cumulative MAX_TASKS limit.
  ASSERT_EQ(Read(File("nnnnnnnnnn"), Test_Support::Strict, "a.ali"), 1);
  ASSERT_EQ(Read(File("nnnnnnr7nnn"), Test_Support::Strict, "b.ali"), 2);
  EXPECT_EQ(C.Value[Restriction_Id::MAX_TASKS], 7);
}

TEST_F(ALI_Tables, VersionReferences) {
  EXPECT_EQ(Version_Reference_Bucket(""), 0u);
  // Worked value: 97 * 2 + 98 = 292, and 292 mod 99 = 94. An empty text goes to bucket 0.
  EXPECT_EQ(Version_Reference_Bucket("ab"), (97u * 2 + 98) % 99);
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU a%s a.ads\nE 1a2b3c4d\nE 1a2b3c4d\nE beef\n"), 1);
  // The duplicate E line is counted once, and the reset empties the set.
  EXPECT_EQ(Version_Reference_Count(), 2);
  Reset_Library_Tables();
  EXPECT_EQ(Version_Reference_Count(), 0);
  EXPECT_FALSE(Version_Reference_Present("beef"));
}

TEST_F(ALI_Tables, DependencyRangesFollowEachOther) {
  const std::string File = "V \"zek\"\nP\nRN\nU a%s a.ads\nD a.ads 20240131120000 0a1b2c3d\n"
                           "D b.ads 20240131120000 0a1b2c3d\n";
  ASSERT_EQ(Read(File, Test_Support::Strict, "a.ali"), 1);
  ASSERT_EQ(Read(File, Test_Support::Strict, "b.ali"), 2);
  // The second file's dependencies follow the first's at 3 and 4. First_Dependency_Of_Scan holds
  // where the latest scan started.
  EXPECT_EQ(First_Dependency_Of_Scan, 3);
  EXPECT_EQ(ALIs[2].First_Dependency, 3);
  EXPECT_EQ(ALIs[2].Last_Dependency, 4);
}

TEST_F(ALI_Tables, ScannedDirectlyIsCopiedIntoEveryUnit) {
  // The last argument turns on direct scanning. Both units of this file get the flag, but a unit
  // of the next file, read without it, does not.
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU a%b a.adb\nU a%s a.ads\n", {false, "", false, true}), 1);
  EXPECT_TRUE(Unit[1].Scanned_Directly);
  EXPECT_TRUE(Unit[2].Scanned_Directly);
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU b%s b.ads\n", Test_Support::Strict, "b.ali"), 2);
  EXPECT_FALSE(Unit[3].Scanned_Directly);
}

TEST_F(ALI_Tables, LoadedTextRecordsItsObjectFile) {
  Test_Support::Scratch_Directory Work;
  Test_Support::Osint_Run Run;
  ALI::Initialize();
  const std::string Path = Work.Write("pkg.ali", "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\n");
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  // Loads the file written to the scratch directory through Osint, starting from unknown
  // attributes.
  const Osint::Library_Text T = Osint::Load_Library_Info_From_Path(Name(Path), Attr, true);
  ASSERT_NE(T.Text, nullptr);
  const Library_Info_Index Id = Scan_ALI(Name("pkg.ali"), T, false, "X", false, false);
  // The test frees the loaded buffer with std::free once scanning returns; the checks after that
  // read only the tables.
  std::free(T.Text);
  ASSERT_EQ(Id, 1);
  // The object file is recorded as pkg.o in the directory the file was loaded from.
  EXPECT_EQ(Text_Of(ALIs[Id].Object_File), Work / "pkg.o");
  EXPECT_EQ(Text_Of(Unit[1].Unit_Name), "pkg%s");
}

} // namespace
