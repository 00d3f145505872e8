// Reading valid library information files: every line kind with its
// fields, in every mode of the reader.
#include "ali_support.h"
#include "core/casing.h"
#include "core/opt.h"
#include "libinfo/ali.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ALI;
using Rident::Restriction_Id;
using Test_Support::Name;
using Test_Support::Read;
using Test_Support::Scan_Mode;
using Test_Support::Text_Of;
using Types::No_Name;

struct Valid_Case {
  const char* Title;
  std::string Text;
  std::function<void(Library_Info_Index)> Check;
};

// The first unit record of a file. Units are stored in the order of the file's U lines, so when a
// body comes before its spec this returns the body.
const Unit_Record& First_Unit_Of(Library_Info_Index Id) {
  return Unit[ALIs[Id].First_Unit];
}

// Consecutive L lines of one unit end up in one entry, with a NUL after each option. The returned
// string therefore holds embedded NULs, as the stack-counts case shows.
std::string Linker_Text(Linker_Option_Index I) {
  return Text_Of(Linker_Options[I].Option_Text);
}

// The first-form restriction line with the given letters at the front of
// the plain part and the given counted parts.
std::string First_Form(std::string Plain_Front, std::string Counted) {
  // Pads the plain part with 'n' up to 88 letters and appends the counted part unchanged. For
  // "rnv" that is the three given letters, then 85 'n', then Counted.
  return "R " + Plain_Front + std::string(88 - Plain_Front.size(), 'n') + Counted;
}

// Each case is a complete valid text read as pkg.ali, and its check runs once per entry of Modes.
// A text must produce no output, because the driver expects the captured output to stay empty in
// every mode.
const Valid_Case Valid_Cases[] = {
    {"version, main procedure and arguments",
     "V \"zek 12.1 20240101\"\n"
     "M P W=b\n"
     "A -O2\n"
     "A --param x=1\n"
     "P\n"
     "RN\n"
     "U pkg%b pkg.adb 1a2b3c4d\n",
     [](Library_Info_Index Id) {
       // The M fields that are left out keep -1 for priority, processor and time slice. W=b is
       // stored as the letter itself.
       const ALIs_Record& A = ALIs[Id];
       EXPECT_EQ(A.Version(), "zek 12.1 20240101");
       EXPECT_EQ(A.Main_Kind, Main_Kind::PROC);
       EXPECT_EQ(A.Main_Priority, -1);
       EXPECT_EQ(A.Main_CPU, -1);
       EXPECT_EQ(A.Time_Slice, -1);
       EXPECT_EQ(A.Wide_Character_Encoding, 'b');
       const Unit_Record& U = First_Unit_Of(Id);
       // The two A lines become consecutive argument entries attached to the unit, so Last_Arg is
       // First_Arg plus one. The second argument keeps its inner space.
       ASSERT_EQ(U.Last_Arg, U.First_Arg + 1);
       EXPECT_EQ(Args[U.First_Arg].Text(), "-O2");
       EXPECT_EQ(Args[U.Last_Arg].Text(), "--param x=1");
       // No -fstack-check argument leaves Any_Stack_Check false. With no NS on the P line, the
       // partition is marked as holding a file without Normalize_Scalars.
       EXPECT_FALSE(Any_Stack_Check);
       EXPECT_TRUE(Any_Without_Normalize_Scalars);
       EXPECT_FALSE(Any_Normalize_Scalars);
     }},
    {"main function with priority, time slice, processor and encoding",
     "V \"zek\"\nM F 10 T=5 C=2 W=8\nP\nRN\nU main%b main.adb\n",
     [](Library_Info_Index Id) {
       // In "M F 10 T=5 C=2 W=8" the bare number is the priority, T= is the time slice and C= is
       // the processor. The keyed fields need not come in the order they are checked here.
       const ALIs_Record& A = ALIs[Id];
       EXPECT_EQ(A.Main_Kind, Main_Kind::FUNC);
       EXPECT_EQ(A.Main_Priority, 10);
       EXPECT_EQ(A.Time_Slice, 5);
       EXPECT_EQ(A.Main_CPU, 2);
       EXPECT_EQ(A.Wide_Character_Encoding, '8');
     }},
    {"main procedure without fields", "V \"zek\"\nM P\nP\nRN\nU main%b main.adb\n",
     [](Library_Info_Index Id) {
       // A bare "M P" still gives encoding 'b' and priority -1, the same values as when the fields
       // are absent.
       EXPECT_EQ(ALIs[Id].Main_Kind, Main_Kind::PROC);
       EXPECT_EQ(ALIs[Id].Wide_Character_Encoding, 'b');
       EXPECT_EQ(ALIs[Id].Main_Priority, -1);
     }},
    {"no main line", "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       // Without an M line the main kind stays NONE and the rest of the file reads normally.
       EXPECT_EQ(ALIs[Id].Main_Kind, Main_Kind::NONE);
       EXPECT_EQ(ALIs[Id].Version(), "zek");
     }},
    {"every policy code",
     "V \"zek\"\nP CE DB EF FX GP LC NC NO NR NS OH QP SL SS TR UA UX ZX\nRN\nU pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       // One P line holds every code. Each code sets the file's own field and, where one exists, a
       // partition-wide counterpart (an Any_ flag, a Partition_ policy or an Opt option), so both
       // are checked.
       const ALIs_Record& A = ALIs[Id];
       EXPECT_TRUE(A.Compile_Errors);
       EXPECT_TRUE(Opt::Detect_Blocking);
       EXPECT_EQ(A.Elaboration_Policy, 'F');
       EXPECT_EQ(Partition_Elaboration_Policy, 'F');
       EXPECT_TRUE(A.Front_End_Exceptions);
       EXPECT_TRUE(Any_Front_End_Exceptions);
       EXPECT_TRUE(A.GP_Flag);
       EXPECT_TRUE(Any_GP_Flag);
       EXPECT_EQ(A.Locking_Policy, 'C');
       EXPECT_EQ(Partition_Locking_Policy, 'C');
       EXPECT_TRUE(A.No_Component_Reordering);
       EXPECT_TRUE(Any_No_Component_Reordering);
       EXPECT_TRUE(A.No_Object);
       EXPECT_TRUE(Any_No_Object);
       EXPECT_TRUE(Opt::No_Run_Time_Mode);
       EXPECT_TRUE(Opt::Configurable_Run_Time_Mode);
       EXPECT_TRUE(A.Normalize_Scalars);
       EXPECT_TRUE(Any_Normalize_Scalars);
       // With NS present, this file does not mark the partition as holding a file without
       // Normalize_Scalars.
       EXPECT_FALSE(Any_Without_Normalize_Scalars);
       EXPECT_EQ(A.Scalar_Storage_Order, 'H');
       EXPECT_TRUE(Any_Scalar_Storage_Order);
       EXPECT_EQ(A.Queuing_Policy, 'P');
       EXPECT_EQ(Partition_Queuing_Policy, 'P');
       // SL marks both the file and its unit as a SAL interface.
       EXPECT_TRUE(A.SAL_Interface);
       EXPECT_TRUE(First_Unit_Of(Id).SAL_Interface);
       EXPECT_TRUE(Opt::Sec_Stack_Used);
       EXPECT_EQ(A.Task_Dispatching_Policy, 'R');
       EXPECT_EQ(Partition_Task_Dispatching_Policy, 'R');
       EXPECT_TRUE(Any_Unreserve_All_Interrupts);
       EXPECT_TRUE(A.UX_Flag);
       EXPECT_TRUE(A.Zero_Cost_Exceptions);
       EXPECT_TRUE(Any_Zero_Cost_Exceptions);
     }},
    {"no policy codes", "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       const ALIs_Record& A = ALIs[Id];
       // With an empty P line, the policies of both the file and the partition read as a blank
       // character rather than a letter.
       EXPECT_TRUE(Any_Without_Normalize_Scalars);
       EXPECT_FALSE(A.Compile_Errors);
       EXPECT_EQ(A.Locking_Policy, ' ');
       EXPECT_EQ(A.Scalar_Storage_Order, ' ');
       EXPECT_FALSE(A.SAL_Interface);
       EXPECT_FALSE(Opt::Detect_Blocking);
       EXPECT_EQ(Partition_Locking_Policy, ' ');
     }},
    {"order and storage codes without NS", "V \"zek\"\nP CE LC OL\nRN\nU pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       // OL sets the file's scalar storage order to 'L', the counterpart of OH in the case before.
       // Without NS, the partition is still marked as lacking Normalize_Scalars.
       EXPECT_TRUE(ALIs[Id].Compile_Errors);
       EXPECT_EQ(ALIs[Id].Locking_Policy, 'C');
       EXPECT_EQ(ALIs[Id].Scalar_Storage_Order, 'L');
       EXPECT_TRUE(Any_Without_Normalize_Scalars);
     }},
    {"first-form restrictions",
     "V \"zek\"\nP\n" + First_Form("rnv", "nnnnnnr 7nnnnv5r10v3+nnnnnn") +
         "\nR pkg.child\nR other\nU pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       // The file's summary and Cumulative_Restrictions must agree here. Each mode run starts from
       // Start(), so this file is the only one contributing.
       const Restriction_Summary& F = ALIs[Id].Restrictions;
       for (const Restriction_Summary* R :
            {&F, static_cast<const Restriction_Summary*>(&Cumulative_Restrictions)}) {
         // The first three plain letters are "rnv". 'r' sets SIMPLE_BARRIERS, 'n' leaves
         // PURE_BARRIERS neither set nor violated, and 'v' marks NO_ABORT_STATEMENTS as violated.
         EXPECT_TRUE(R->Set[Restriction_Id::SIMPLE_BARRIERS]);
         EXPECT_FALSE(R->Violated[Restriction_Id::SIMPLE_BARRIERS]);
         EXPECT_FALSE(R->Set[Restriction_Id::PURE_BARRIERS]);
         EXPECT_TRUE(R->Violated[Restriction_Id::NO_ABORT_STATEMENTS]);
         EXPECT_FALSE(R->Set[Restriction_Id::QORDA_05]);
         // The counted part reads as pairs: a set part ('n' or 'r' with a limit) and then a
         // violation part ('n' or 'v' with a count). The leading six 'n' are three empty pairs. "r
         // 7" then "n" sets MAX_PROTECTED_ENTRIES to 7; a space before the number is allowed. "nn"
         // follows, then "nv5" violates MAX_TASK_ENTRIES with count 5. "r10v3+" gives MAX_TASKS
         // limit 10 and count 3, and the '+' makes that count unknown.
         EXPECT_TRUE(R->Set[Restriction_Id::MAX_PROTECTED_ENTRIES]);
         EXPECT_EQ(R->Value[Restriction_Id::MAX_PROTECTED_ENTRIES], 7);
         EXPECT_FALSE(R->Violated[Restriction_Id::MAX_PROTECTED_ENTRIES]);
         EXPECT_FALSE(R->Set[Restriction_Id::MAX_TASK_ENTRIES]);
         EXPECT_TRUE(R->Violated[Restriction_Id::MAX_TASK_ENTRIES]);
         EXPECT_EQ(R->Count[Restriction_Id::MAX_TASK_ENTRIES], 5);
         EXPECT_FALSE(R->Unknown[Restriction_Id::MAX_TASK_ENTRIES]);
         EXPECT_EQ(R->Value[Restriction_Id::MAX_TASKS], 10);
         EXPECT_EQ(R->Count[Restriction_Id::MAX_TASKS], 3);
         EXPECT_TRUE(R->Unknown[Restriction_Id::MAX_TASKS]);
         EXPECT_FALSE(R->Set[Restriction_Id::MAX_STORAGE_AT_BLOCKING]);
       }
       // Each R line naming a unit after the restriction line becomes a No_Deps entry, in text
       // order and tied to this file. Last is 1 for two entries, so the table counts from 0.
       ASSERT_EQ(No_Deps.Last(), 1);
       EXPECT_EQ(No_Deps[0].Library_Info, Id);
       EXPECT_EQ(Text_Of(No_Deps[0].Unit_Name), "pkg.child");
       EXPECT_EQ(Text_Of(No_Deps[1].Unit_Name), "other");
     }},
    {"second-form restrictions",
     "V \"zek\"\nP\nRN\n"
     "RR NO_IO\n"
     "RV NO_RECURSION\n"
     "RR MAX_TASKS=10\n"
     "RV MAX_TASKS=3+\n"
     "RV MAX_ENTRY_QUEUE_LENGTH=4\n"
     "RR NO_SUCH_RESTRICTION\n"
     "RV NOT_A_RESTRICTION_ID\n"
     "RR No_Delay\n"
     "R pkg.child\n"
     "U pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       const Restriction_Summary& F = ALIs[Id].Restrictions;
       for (const Restriction_Summary* R :
            {&F, static_cast<const Restriction_Summary*>(&Cumulative_Restrictions)}) {
         // "RR NAME" sets a restriction by name and "RV NAME" marks it violated. For a counted
         // restriction, "=N" gives the limit or the count, and a trailing '+' makes the count
         // unknown.
         EXPECT_TRUE(R->Set[Restriction_Id::NO_IO]);
         EXPECT_FALSE(R->Violated[Restriction_Id::NO_IO]);
         EXPECT_TRUE(R->Violated[Restriction_Id::NO_RECURSION]);
         // Names that are not restrictions are skipped without any output. The mixed-case
         // "No_Delay" is not matched either, so NO_DELAY stays unset.
         EXPECT_FALSE(R->Set[Restriction_Id::NO_DELAY]);
         EXPECT_TRUE(R->Set[Restriction_Id::MAX_TASKS]);
         EXPECT_EQ(R->Value[Restriction_Id::MAX_TASKS], 10);
         EXPECT_EQ(R->Count[Restriction_Id::MAX_TASKS], 3);
         EXPECT_TRUE(R->Unknown[Restriction_Id::MAX_TASKS]);
         // "RV MAX_ENTRY_QUEUE_LENGTH=4" has no '+', so that count stays known.
         EXPECT_EQ(R->Count[Restriction_Id::MAX_ENTRY_QUEUE_LENGTH], 4);
         EXPECT_FALSE(R->Unknown[Restriction_Id::MAX_ENTRY_QUEUE_LENGTH]);
       }
       // Only the R line naming a unit adds a No_Deps entry; the RR and RV lines add none.
       ASSERT_EQ(No_Deps.Last(), 0);
       EXPECT_EQ(Text_Of(No_Deps[0].Unit_Name), "pkg.child");
     }},
    {"restrictions line naming nothing", "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       // A bare "RN" sets and violates nothing at any summary position. With no R lines, No_Deps
       // stays empty with Last at -1.
       const Restriction_Summary& F = ALIs[Id].Restrictions;
       for (int Pos = 0; Pos < Summary_Positions; ++Pos) {
         EXPECT_FALSE(F.Set.Of[Pos]) << Pos;
         EXPECT_FALSE(F.Violated.Of[Pos]) << Pos;
       }
       EXPECT_EQ(No_Deps.Last(), -1);
     }},
    {"interrupt states and dispatching ranges",
     "V \"zek\"\nP\nRN\nI 2 s 14\nI3u15\nS F 1 10 20\nU pkg%s pkg.ads\n",
     [](Library_Info_Index Id) {
       const ALIs_Record& A = ALIs[Id];
       ASSERT_EQ(A.First_Interrupt_State, 0);
       ASSERT_EQ(A.Last_Interrupt_State, 1);
       EXPECT_EQ(Interrupt_States[0].Interrupt, 2);
       EXPECT_EQ(Interrupt_States[0].State, 's');
       EXPECT_EQ(Interrupt_States[0].Pragma_Line, 14);
       EXPECT_EQ(Interrupt_States[1].Interrupt, 3);
       EXPECT_EQ(Interrupt_States[1].State, 'u');
       ASSERT_EQ(A.First_Dispatching_Range, 0);
       ASSERT_EQ(A.Last_Dispatching_Range, 0);
       const Specific_Dispatching_Record& S = Priority_Specific_Dispatching[0];
       EXPECT_EQ(S.Policy, 'F');
       EXPECT_EQ(S.First_Priority, 1);
       EXPECT_EQ(S.Last_Priority, 10);
       EXPECT_EQ(S.Pragma_Line, 20);
     }},
    {"unit codes",
     "V \"zek\"\nP\nRN\n"
     "U pkg%s pkg.ads 1a2b3c4d BD BN DE EB EE GE IS NE OL PF PK PR PU RA RC RT SE SP IU KM\n",
     [](Library_Info_Index Id) {
       // A U line holds the unit name, the source file, the version and then codes. Each code sets
       // one unit field; DE and IS also set the partition-wide Any_Dynamic_Elab and
       // Any_Init_Scalars.
       const Unit_Record& U = First_Unit_Of(Id);
       EXPECT_EQ(U.Library_Info, Id);
       EXPECT_EQ(Text_Of(U.Unit_Name), "pkg%s");
       EXPECT_EQ(Text_Of(U.Source_File), "pkg.ads");
       EXPECT_EQ(U.Version_Image(), "1a2b3c4d");
       EXPECT_TRUE(U.Elaborate_Body_Desirable);
       EXPECT_TRUE(U.Body_Needed_For_SAL);
       EXPECT_TRUE(U.Dynamic_Elab);
       EXPECT_TRUE(Any_Dynamic_Elab);
       EXPECT_TRUE(U.Elaborate_Body);
       EXPECT_TRUE(U.Elab_Counter);
       EXPECT_TRUE(U.Is_Generic);
       EXPECT_TRUE(U.Init_Scalars);
       EXPECT_TRUE(Any_Init_Scalars);
       EXPECT_TRUE(U.No_Elab_Code);
       EXPECT_EQ(U.Optimize_Alignment, 'L');
       EXPECT_TRUE(U.PF_Flag);
       // PK gives unit kind 'p'; SU, in a later case, gives 's'.
       EXPECT_EQ(U.Unit_Kind, 'p');
       EXPECT_TRUE(U.Preelaborable);
       EXPECT_TRUE(U.Pure);
       EXPECT_TRUE(U.Has_RACW);
       EXPECT_TRUE(U.RCI);
       EXPECT_TRUE(U.Remote_Types);
       EXPECT_TRUE(U.SE_Flag);
       EXPECT_TRUE(U.Shared_Passive);
       // IU and KM set the casing recorded for identifiers and keywords.
       EXPECT_EQ(U.Identifier_Casing, Casing::ALL_UPPER_CASE);
       EXPECT_EQ(U.Keyword_Casing, Casing::MIXED_CASE);
       // pkg.ads is taken as neither predefined nor internal, and the only unit has elaboration
       // position 0.
       EXPECT_FALSE(U.Predefined);
       EXPECT_FALSE(U.Internal);
       EXPECT_EQ(U.Elab_Position, 0);
     }},
    {"unit without codes", "V \"zek\"\nP\nRN\nU ada.text_io%s a-textio.ads\n",
     [](Library_Info_Index Id) {
       // With no codes, the version image is eight zeros, identifiers default to mixed case,
       // keywords to lower case and alignment to 'O'. This source name of ada.text_io is taken as
       // predefined and internal.
       const Unit_Record& U = First_Unit_Of(Id);
       EXPECT_EQ(U.Version_Image(), "00000000");
       EXPECT_EQ(U.Identifier_Casing, Casing::MIXED_CASE);
       EXPECT_EQ(U.Keyword_Casing, Casing::ALL_LOWER_CASE);
       EXPECT_EQ(U.Optimize_Alignment, 'O');
       EXPECT_FALSE(U.Dynamic_Elab);
       EXPECT_FALSE(Any_Dynamic_Elab);
       EXPECT_TRUE(U.Predefined);
       EXPECT_TRUE(U.Internal);
       // A lone %s unit in a file gets the spec-only role.
       EXPECT_EQ(U.Role, Unit_Role::IS_SPEC_ONLY);
     }},
    {"subprogram unit with lower-case identifiers and upper-case keywords",
     "V \"zek\"\nP\nRN\nU main%b main.adb SU IL KU OT\n",
     [](Library_Info_Index Id) {
       const Unit_Record& U = First_Unit_Of(Id);
       EXPECT_EQ(U.Unit_Kind, 's');
       EXPECT_EQ(U.Identifier_Casing, Casing::ALL_LOWER_CASE);
       EXPECT_EQ(U.Keyword_Casing, Casing::ALL_UPPER_CASE);
       EXPECT_EQ(U.Optimize_Alignment, 'T');
       // A lone %b unit gets the body-only role.
       EXPECT_EQ(U.Role, Unit_Role::IS_BODY_ONLY);
     }},
    {"with lines",
     "V \"zek\"\nP\nRN\n"
     "U main%b main.adb SU\n"
     "W pkg%s\n"
     "W ada.text_io%s a-textio.ads a-textio.ali EA\n"
     "W util%s util.ads util.ali E\n"
     "W other%s other.ads other.ali AD  ED\n"
     "Y lim%s lim.ads lim.ali\n"
     "Z impl%s impl.ads impl.ali E\n",
     [](Library_Info_Index Id) {
       // Six W, Y and Z lines give six consecutive with entries, so the range ends 5 past its
       // start.
       const Unit_Record& U = First_Unit_Of(Id);
       ASSERT_EQ(U.Last_With - U.First_With, 5);
       // A W line with only a unit name leaves both file names as No_Name.
       const With_Record& Only_Unit = Withs[U.First_With];
       EXPECT_EQ(Text_Of(Only_Unit.Unit_Name), "pkg%s");
       EXPECT_EQ(Only_Unit.Source_File, No_Name);
       EXPECT_EQ(Only_Unit.Library_File, No_Name);
       const With_Record& Text_IO = Withs[U.First_With + 1];
       EXPECT_EQ(Text_Of(Text_IO.Source_File), "a-textio.ads");
       EXPECT_EQ(Text_Of(Text_IO.Library_File), "a-textio.ali");
       // Trailing codes: EA sets Elaborate_All, E sets Elaborate, and AD and ED set the two
       // desirable flags. The double space before ED is accepted.
       EXPECT_TRUE(Text_IO.Elaborate_All);
       EXPECT_FALSE(Text_IO.Elaborate);
       EXPECT_TRUE(Withs[U.First_With + 2].Elaborate);
       EXPECT_FALSE(Withs[U.First_With + 2].Elaborate_All);
       const With_Record& Other = Withs[U.First_With + 3];
       EXPECT_TRUE(Other.Elab_All_Desirable);
       EXPECT_TRUE(Other.Elab_Desirable);
       EXPECT_FALSE(Other.Elaborate);
       // Y lines become limited withs and Z lines implicit withs; a Z line still takes trailing
       // codes such as E.
       const With_Record& Limited = Withs[U.First_With + 4];
       EXPECT_TRUE(Limited.Limited_With);
       EXPECT_FALSE(Limited.Implicit_With);
       const With_Record& Implicit = Withs[U.First_With + 5];
       EXPECT_TRUE(Implicit.Implicit_With);
       EXPECT_FALSE(Implicit.Limited_With);
       EXPECT_TRUE(Implicit.Elaborate);
       // No with read here gets its mark or SAL interface flag set.
       for (With_Entry_Index W = U.First_With; W <= U.Last_With; ++W) {
         EXPECT_FALSE(Withs[W].With_Mark);
         EXPECT_FALSE(Withs[W].SAL_Interface);
       }
     }},
    {"stack counts, linker options and notes",
     "V \"zek\"\nP\nRN\n"
     "U main%b main.adb SU\n"
     "T 3 4\n"
     "L \"-lm\"\n"
     "L \"-lz\"\n"
     "N A12:5\n"
     "N B13:6:other.adb\n"
     "N C14:7 free  text\n",
     [](Library_Info_Index Id) {
       const Unit_Record& U = First_Unit_Of(Id);
       EXPECT_EQ(U.T_Count_1, 3);
       EXPECT_EQ(U.T_Count_2, 4);
       // Both L lines join into one entry owned by the file's first unit, so the table's last
       // index is 0.
       ASSERT_EQ(Last_Linker_Option(), 0);
       EXPECT_EQ(Linker_Text(0), std::string("-lm\0-lz\0", 8));
       EXPECT_EQ(Linker_Options[0].Owner_Unit, ALIs[Id].First_Unit);
       EXPECT_FALSE(Linker_Options[0].Internal_File);
       // An N line holds a kind letter and line:column. An optional ":file" replaces the unit's
       // source file. Free text after a space is kept in Remainder with its inner spaces; without
       // it Remainder is No_Name.
       ASSERT_EQ(Notes.Last(), 2);
       EXPECT_EQ(Notes[0].Note_Kind, 'A');
       EXPECT_EQ(Notes[0].Line, 12);
       EXPECT_EQ(Notes[0].Column, 5);
       EXPECT_EQ(Text_Of(Notes[0].Source_File), "main.adb");
       EXPECT_EQ(Notes[0].Remainder, No_Name);
       EXPECT_EQ(Text_Of(Notes[1].Source_File), "other.adb");
       EXPECT_EQ(Notes[1].Remainder, No_Name);
       EXPECT_EQ(Notes[2].Note_Kind, 'C');
       EXPECT_EQ(Text_Of(Notes[2].Source_File), "main.adb");
       EXPECT_EQ(Text_Of(Notes[2].Remainder), "free  text");
     }},
    {"linker option escapes",
     "V \"zek\"\nP\nRN\nU main%b main.adb\nL \"{41}{42}\"\nL \"say \"\"hi\"\"\"\n",
     [](Library_Info_Index) {
       // Inside the quotes, a brace group stands for one byte and a doubled quote for one quote,
       // as the expected text shows. The two L lines again share one entry, with a NUL after each
       // option.
       ASSERT_EQ(Last_Linker_Option(), 0);
       EXPECT_EQ(Linker_Text(0), std::string("AB\0say \"hi\"\0", 12));
     }},
    {"body and spec",
     "V \"zek\"\nP\nRN\nU pkg%b pkg.adb\nW util%s util.ads util.ali\nU pkg%s pkg.ads\n"
     "L \"-lspec\"\n",
     [](Library_Info_Index Id) {
       // With a body and then a spec, the body is the first unit and the spec the last. The file's
       // source file is the first unit's, pkg.adb.
       const ALIs_Record& A = ALIs[Id];
       ASSERT_EQ(A.Last_Unit, A.First_Unit + 1);
       EXPECT_EQ(Unit[A.First_Unit].Role, Unit_Role::IS_BODY);
       EXPECT_EQ(Unit[A.Last_Unit].Role, Unit_Role::IS_SPEC);
       EXPECT_EQ(Text_Of(A.Source_File), "pkg.adb");
       // The W line belongs to the body, which comes before it, so the body's range holds one
       // with. The spec's range starts after it and is empty.
       EXPECT_EQ(Unit[A.First_Unit].Last_With, Unit[A.First_Unit].First_With);
       EXPECT_EQ(Unit[A.Last_Unit].First_With, Unit[A.First_Unit].Last_With + 1);
       EXPECT_EQ(Unit[A.Last_Unit].Last_With, Unit[A.First_Unit].Last_With);
       ASSERT_EQ(Last_Linker_Option(), 0);
       // An L line after the spec belongs to the spec, the unit read last.
       EXPECT_EQ(Linker_Options[0].Owner_Unit, A.Last_Unit);
       // Reading stores each unit's index as name info under the unit name, and the file's index
       // under the library file name.
       EXPECT_EQ(Namet::Name_Int_Info(Name("pkg%b")), A.First_Unit);
       EXPECT_EQ(Namet::Name_Int_Info(Name("pkg%s")), A.Last_Unit);
       EXPECT_EQ(Namet::Name_Int_Info(Name("pkg.ali")), Id);
     }},
    {"version references",
     "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\nE 1a2b3c4d\nE   deadbeef\nE 1a2b3c4d\n",
     [](Library_Info_Index) {
       // Duplicate E lines are counted once and leading spaces are skipped. A prefix of a stored
       // version does not match it.
       EXPECT_EQ(Version_Reference_Count(), 2);
       EXPECT_TRUE(Version_Reference_Present("1a2b3c4d"));
       EXPECT_TRUE(Version_Reference_Present("deadbeef"));
       EXPECT_FALSE(Version_Reference_Present("1a2b3c4"));
     }},
    {"dependencies",
     "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\n"
     "D pkg.ads 20240131120000 0a1b2c3d\n"
     "D old.ads 991231235959 00000000\n"
     "D zero.ads 00000000000000 ffffffff\n"
     "D near.ads   00000000000001   12345678 pkg%s\n"
     "D sub.adb 20240131120000 12345678 pkg-child\n"
     "D gen.adb 20240131120000 12345678 12:other.ads\n"
     "D \"my \"\"odd\"\" file.ads\" 20240131120000 12345678 pkg%b 3:ref.ads\n",
     [](Library_Info_Index Id) {
       // This file's dependencies are numbered from 1 to 7, one per D line.
       const ALIs_Record& A = ALIs[Id];
       ASSERT_EQ(A.First_Dependency, 1);
       ASSERT_EQ(A.Last_Dependency, 7);
       const Sdep_Record& D = Sdep[1];
       EXPECT_EQ(Text_Of(D.Source_File), "pkg.ads");
       // A twelve-digit stamp is widened to the fourteen-digit form, as Sdep[2] shows.
       EXPECT_EQ(D.Stamp.View(), "20240131120000");
       EXPECT_EQ(D.Checksum, 0x0A1B2C3Du);
       EXPECT_FALSE(D.Dummy_Stamp);
       EXPECT_EQ(D.Unit_Name, No_Name);
       EXPECT_EQ(D.Subunit_Name, No_Name);
       // Without a line:file reference the start line is 1 and the reference file is the source
       // file itself.
       EXPECT_EQ(D.Start_Line, 1);
       EXPECT_EQ(D.Reference_File, D.Source_File);
       EXPECT_EQ(Sdep[2].Stamp.View(), "19991231235959");
       EXPECT_EQ(Sdep[2].Checksum, 0u);
       // A stamp of all zeros, and also one whose only nonzero digit is the last, both count as
       // dummy stamps.
       EXPECT_TRUE(Sdep[3].Dummy_Stamp);
       EXPECT_EQ(Sdep[3].Checksum, 0xFFFFFFFFu);
       EXPECT_TRUE(Sdep[4].Dummy_Stamp);
       // A trailing unit name loses its %s or %b suffix. A name with no % suffix, such as
       // "pkg-child", is taken as a subunit name instead.
       EXPECT_EQ(Text_Of(Sdep[4].Unit_Name), "pkg");
       EXPECT_EQ(Sdep[4].Subunit_Name, No_Name);
       EXPECT_EQ(Text_Of(Sdep[5].Subunit_Name), "pkg-child");
       EXPECT_EQ(Sdep[5].Unit_Name, No_Name);
       // "12:other.ads" sets both the start line and the reference file.
       EXPECT_EQ(Sdep[6].Start_Line, 12);
       EXPECT_EQ(Text_Of(Sdep[6].Reference_File), "other.ads");
       // The reference file is a name of its own, never found by a search.
       EXPECT_NE(Sdep[6].Reference_File, Name("other.ads"));
       // A quoted file name may hold spaces, and each doubled quote becomes one quote.
       EXPECT_EQ(Text_Of(Sdep[7].Source_File), "my \"odd\" file.ads");
       EXPECT_EQ(Text_Of(Sdep[7].Unit_Name), "pkg");
       EXPECT_EQ(Sdep[7].Start_Line, 3);
       EXPECT_EQ(Text_Of(Sdep[7].Reference_File), "ref.ads");
     }},
    {"graph lines",
     "V \"zek\"\nP\nRN\nU pkg%b pkg.adb\nU pkg%s pkg.ads\n"
     "D pkg.ads 20240131120000 0a1b2c3d\n"
     "G a e\n"
     "G c Z s b [p pkg 3 4 none]\n"
     "G c b Z Z [p pkg 3 4 none]\n"
     "G r c none [p pkg 3 4 none] [q pkg 5 6 none]\n"
     "G r s extra [q pkg 5 6 none] [\"+\" pkg 7 8 pkg.ads:3]\n",
     [](Library_Info_Index Id) {
       // "G a e" sets both the file's and the partition's graph encoding.
       EXPECT_EQ(ALIs[Id].Graph_Encoding, Graph_Encoding::ENDPOINTS_ENCODING);
       EXPECT_EQ(Get_Graph_Encoding(), Graph_Encoding::ENDPOINTS_ENCODING);
       const Unit_Record& Spec = Unit[ALIs[Id].Last_Unit];
       const Unit_Record& Body = Unit[ALIs[Id].First_Unit];
       // The body unit got no constructs, so its range is empty.
       EXPECT_LT(Body.Last_Construct, Body.First_Construct);
       // Constructs and relations attach to the unit read last, the spec.
       ASSERT_EQ(Spec.First_Construct, 1);
       ASSERT_EQ(Spec.Last_Construct, 2);
       ASSERT_EQ(Spec.First_Relation, 1);
       ASSERT_EQ(Spec.Last_Relation, 2);
       // In a c line the fields after the kind letter are the spec placement, the body placement
       // and the signature. 'Z' as a kind gives a regular construct; 'Z' as a placement gives no
       // declaration placement.
       EXPECT_EQ(Construct_Kind_Of(1), Construct_Kind::REGULAR_CONSTRUCT);
       EXPECT_EQ(Construct_Spec_Placement(1), Placement_Kind::IN_SPEC);
       EXPECT_EQ(Construct_Body_Placement(1), Placement_Kind::IN_BODY);
       EXPECT_EQ(Construct_Kind_Of(2), Construct_Kind::ELABORATE_BODY_PROCEDURE);
       EXPECT_EQ(Construct_Spec_Placement(2), Placement_Kind::NO_DECLARATION_PLACEMENT);
       // Equal bracketed signatures share one entry. The three distinct signatures are numbered 1
       // to 3.
       EXPECT_EQ(Construct_Signature(1), Construct_Signature(2));
       ASSERT_EQ(Invocation_Signatures.Last(), 3);
       const Signature_Index P = Construct_Signature(1);
       EXPECT_EQ(Text_Of(Signature_Name(P)), "p");
       EXPECT_EQ(Text_Of(Signature_Scope(P)), "pkg");
       EXPECT_EQ(Signature_Line(P), 3);
       EXPECT_EQ(Signature_Column(P), 4);
       // "none" in the locations field gives No_Name.
       EXPECT_EQ(Signature_Locations(P), No_Name);
       // An r line holds a kind letter, an extra name ("none" gives No_Name), the invoker and the
       // target. 'c' is a call and 's' a type initialization.
       EXPECT_EQ(Relation_Kind(1), Invocation_Category::CALL);
       EXPECT_EQ(Relation_Extra_Name(1), No_Name);
       EXPECT_EQ(Relation_Invoker(1), P);
       EXPECT_EQ(Relation_Target(1), Relation_Invoker(2));
       EXPECT_EQ(Relation_Kind(2), Invocation_Category::TYPE_INITIALIZATION);
       EXPECT_EQ(Text_Of(Relation_Extra_Name(2)), "extra");
       const Signature_Index Op = Relation_Target(2);
       EXPECT_EQ(Text_Of(Signature_Name(Op)), "\"+\"");
       EXPECT_EQ(Text_Of(Signature_Locations(Op)), "pkg.ads:3");
     }},
    {"cross-reference lines end the reading",
     "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\nD pkg.ads 20240131120000 0a1b2c3d\n"
     "X 1 pkg.ads\n"
     "!! not a line of any kind\n"
     "W other%s\n",
     [](Library_Info_Index Id) {
       // Reading stops at the X line. The line of no known kind after it is not reported, the W
       // line adds no with, and the cross-reference tables stay at Last 0.
       EXPECT_EQ(ALIs[Id].Last_Dependency, 1);
       EXPECT_EQ(Withs.Last(), 0);
       EXPECT_EQ(Xref_Section.Last(), 0);
       EXPECT_EQ(Xref_Entity.Last(), 0);
       EXPECT_EQ(Xref.Last(), 0);
     }},
    {"no closing lines", "V \"zek\"\r\nP\r\nRN\r\nU pkg%s pkg.ads\r\n",
     [](Library_Info_Index Id) {
       // CR LF line ends are accepted. With no D lines the dependency range is empty (First 1,
       // Last 0), and the file's source file comes from its only unit.
       EXPECT_EQ(ALIs[Id].First_Dependency, 1);
       EXPECT_EQ(ALIs[Id].Last_Dependency, 0);
       EXPECT_EQ(Text_Of(ALIs[Id].Source_File), "pkg.ads");
       EXPECT_EQ(Version_Reference_Count(), 0);
     }},
    {"file names keep their case on a host that tells names apart by case",
     "V \"zek\"\nP\nRN\nU pkg%s Pkg.ADS\nW q%s Q.ads Q.ali\nD Pkg.ADS 20240131120000 0a1b2c3d\n",
     [](Library_Info_Index Id) {
       // File names keep their letter case in the file, with and dependency tables alike.
       EXPECT_EQ(Text_Of(ALIs[Id].Source_File), "Pkg.ADS");
       EXPECT_EQ(Text_Of(Withs[First_Unit_Of(Id).First_With].Library_File), "Q.ali");
       EXPECT_EQ(Text_Of(Sdep[ALIs[Id].First_Dependency].Source_File), "Pkg.ADS");
     }},
    {"empty lines and no final line end",
     "V \"zek\"\n\n\nP\nRN\n\r\nU pkg%s pkg.ads\nD pkg.ads 20240131120000 0a1b2c3d",
     [](Library_Info_Index Id) { EXPECT_EQ(ALIs[Id].Last_Dependency, 1); }},
};

// Every valid text must read the same way in each mode: return-none, ignoring a key, tolerance,
// and a last mode that combines all three.
const Scan_Mode Modes[] = {
    Test_Support::Strict, Test_Support::Return_None, Test_Support::Tolerant,
    Test_Support::Skip_X, {true, "X", true, false},
};

// SetUp calls Start(), which resets output, names, library tables and reader globals. TearDown
// resets the globals and output again.
class ALI_Read : public Test_Support::ALI_Test {};

TEST_F(ALI_Read, EveryLineKindReadsInEveryMode) {
  for (const Valid_Case& C : Valid_Cases) {
    for (const Scan_Mode& M : Modes) {
      // The trace names both the case and the mode, so a failure shows which pair broke.
      SCOPED_TRACE(std::string(C.Title) + " (ignoring \"" + M.Ignore + "\"" +
                   (M.Tolerate ? ", tolerant" : "") + (M.Return_None ? ", return none" : "") + ")");
      // Start again for each pair, so that tables, name info and partition flags left by the
      // previous read cannot reach these checks.
      Start();
      Test_Support::Output_Capture Capture;
      // Read appends the end mark and names the file pkg.ali by default.
      const Library_Info_Index Id = Read(C.Text, M);
      // The first file read after Start gets index 1.
      ASSERT_EQ(Id, 1);
      EXPECT_EQ(Capture.Text(), "");
      // The library file name is entered in the name table, so equal names compare equal as ids.
      EXPECT_EQ(ALIs[Id].Library_File, Name("pkg.ali"));
      C.Check(Id);
    }
  }
}

// Files of one program usually share their version text, but each file
// keeps its own, whichever texts came before it, and a reset forgets them.
TEST_F(ALI_Read, EachFileKeepsItsVersionText) {
  std::vector<std::string> Versions;
  for (int J = 0; J < 40; ++J) {
    // Runs of one text, texts seen long before and texts never seen.
    Versions.push_back(J % 13 == 0 ? "" : "zek " + std::to_string(J < 20 ? J / 4 : J % 11));
  }
  for (size_t J = 0; J < Versions.size(); ++J) {
    // Each read gets its own file name, so the indices run from 1 to 40 in reading order.
    ASSERT_EQ(Read("V \"" + Versions[J] + "\"\nP\nRN\nU pkg%s pkg.ads\n", Test_Support::Strict,
                   "pkg" + std::to_string(J) + ".ali"),
              static_cast<Library_Info_Index>(J + 1));
  }
  // The check runs after all reads, so a later file with a different text must not have changed an
  // earlier file's version.
  for (size_t J = 0; J < Versions.size(); ++J) {
    EXPECT_EQ(ALIs[static_cast<Library_Info_Index>(J + 1)].Version(), Versions[J]) << J;
  }

  // After the reset the next file is index 1 again, and its version is its own text.
  Reset_Library_Tables();
  ASSERT_EQ(Read("V \"other\"\nP\nRN\nU pkg%s pkg.ads\n"), 1);
  EXPECT_EQ(ALIs[1].Version(), "other");
}

} // namespace
