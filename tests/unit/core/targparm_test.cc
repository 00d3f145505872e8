/*
 * Tests for reading target parameters from system.ads text. Parse_System_Spec reads lines up to
 * "end System;" or an end mark of '\x1a' and sets Targparm parameters, the target restriction
 * flags and values, and Opt options and policies. The fixture initializes Csets and Targparm on
 * entry and Targparm again on exit, and Saved_Target_Options puts back the Opt settings the text
 * may change. Errors are written to standard error and end in Unrecoverable_Error, which Parse
 * catches and returns along with the captured text. Handlers show how named restrictions become
 * nodes, and Targparm_Load_Test loads a real file from a scratch directory.
 */
#include "capture.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/targparm.h"
#include "osint_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Rident::Restriction_Id;
using Test_Support::Name;
using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scratch_Directory;
using Test_Support::Text;

// Puts back the global options that system.ads may set.
class Saved_Target_Options {
public:
  // Clears the Boolean options, sets each policy letter to a blank and each policy location to
  // No_Location, so one test's text cannot leak into later tests.
  ~Saved_Target_Options() {
    Opt::Detect_Blocking = Opt::Discard_Names = Opt::Normalize_Scalars = false;
    Opt::Init_Or_Norm_Scalars = Opt::Exception_Locations_Suppressed = false;
    Opt::Address_Is_Private = false;
    // The policies are reached through pointers, so one loop covers all four of them.
    for (char* Policy : {&Opt::Task_Dispatching_Policy, &Opt::Locking_Policy, &Opt::Queuing_Policy,
                         &Opt::Partition_Elaboration_Policy}) {
      *Policy = ' ';
    }
    for (Types::Source_Ptr* Location :
         {&Opt::Task_Dispatching_Policy_Location, &Opt::Locking_Policy_Location,
          &Opt::Queuing_Policy_Location, &Opt::Partition_Elaboration_Policy_Location}) {
      *Location = Types::No_Location;
    }
  }
};

class Targparm_Test : public ::testing::Test {
protected:
  Targparm_Test() {
    Csets::Initialize();
    Targparm::Initialize();
  }
  // Reinitializing on exit resets Targparm's parameters for whatever runs next.
  ~Targparm_Test() override { Targparm::Initialize(); }

  struct Outcome {
    bool Raised = false;
    std::string Err;
  };

  // Parses Lines (each ended by LF) followed by the end mark; what it
  // wrote on standard error and whether it raised Unrecoverable_Error.
  static Outcome Parse(const std::string& Lines, const Targparm::Handlers& With = {}) {
    // Each call starts from the defaults, including repeated calls inside one test's loop.
    Targparm::Initialize();
    // Text without an "end System;" line runs into this mark and reports an unexpected end of
    // file.
    const std::string Text = Lines + '\x1a';
    Outcome Result;
    ::testing::internal::CaptureStderr();
    try {
      Targparm::Parse_System_Spec(Text, 0, With);
    } catch (const Types::Unrecoverable_Error&) {
      Result.Raised = true;
    }
    // Flushing first moves any output still buffered onto standard error before the capture is
    // read.
    Output::Flush_Buffer();
    Result.Err = ::testing::internal::GetCapturedStderr();
    return Result;
  }

  static bool Restricted(Restriction_Id R) { return Targparm::Target_Restrictions.Is_Set(R); }

  Osint_Run Run;
  Saved_Target_Options Options;
};

TEST_F(Targparm_Test, OnlyTheEndLineLeavesTheDefaults) {
  Opt::Address_Is_Private = true;
  const Outcome O = Parse("end System;\n");
  EXPECT_FALSE(O.Raised);
  EXPECT_EQ(O.Err, "");
  // The parse clears Address_Is_Private even though it was set beforehand.
  EXPECT_FALSE(Opt::Address_Is_Private);
  EXPECT_TRUE(Targparm::Parameters_Read);
  for (const Targparm::Boolean_Parameter& P : Targparm::Boolean_Parameters) {
    EXPECT_EQ(*P.Value, P.Default) << P.Name;
  }
  EXPECT_TRUE(Targparm::Command_Line_Args);
  EXPECT_TRUE(Targparm::Exit_Status_Supported);
  for (int R = 0; R < Rident::Restriction_Count; ++R) {
    EXPECT_FALSE(Targparm::Target_Restrictions.Set[R]) << R;
  }
  EXPECT_EQ(Targparm::Run_Time_Name, Types::No_Name);
  EXPECT_EQ(Targparm::Executable_Extension, Types::No_Name);
}

TEST_F(Targparm_Test, AcceptedLines) {
  const Outcome O = Parse("package System is\n"
                          "pragma Pure (System);\n"
                          "-- a comment\n"
                          "   -- an indented comment, ignored like any unknown line\n"
                          "   type Address is private;\n"
                          "pragma Restrictions (No_Tasking);\n"
                          "pragma Restrictions (no_finalization);\n"
                          "PRAGMA RESTRICTIONS (No_Exceptions);\n"
                          "pragma Restrictions (Max_Tasks => 1_000);\n"
                          "pragma Restrictions (Max_Entry_Queue_Length => 0);\n"
                          "pragma Restrictions (No_Dependence => Ada.Calendar);\n"
                          "pragma Restrictions (No_Use_Of_Pragma => Foo);\n"
                          "pragma Detect_Blocking;\n"
                          "pragma Discard_Names;\n"
                          "pragma Normalize_Scalars;\n"
                          "pragma Suppress_Exception_Locations;\n"
                          "pragma Locking_Policy (Ceiling_Locking);\n"
                          "pragma Queuing_Policy (Priority_Queuing);\n"
                          "pragma Partition_Elaboration_Policy (Sequential);\n"
                          "pragma Task_Dispatching_Policy (FIFO_Within_Priorities);\n"
                          "   Run_Time_Name : constant String := \"Small Foot_2\";\r\n"
                          "   Executable_Extension : constant String := \".exe\";\n"
                          "   Machine_Overflows : constant Boolean := False;\n"
                          "   Command_Line_Args : constant Boolean := False;\n"
                          "   Denorm            : constant Boolean := Tru;\n"
                          "   ZCX_By_Default : constant Boolean :=   True;\n"
                          "   Signed_Zeros : constant Boolean := true;\n"
                          "   Unknown_Thing : constant Boolean := True;\n"
                          "end System;");
  EXPECT_FALSE(O.Raised);
  EXPECT_EQ(O.Err, "");
  EXPECT_TRUE(Opt::Address_Is_Private);
  EXPECT_TRUE(Restricted(Restriction_Id::NO_TASKING));
  EXPECT_TRUE(Restricted(Restriction_Id::NO_FINALIZATION));
  // No_Exceptions is accepted without a message, yet it is not recorded as a target restriction.
  EXPECT_FALSE(Restricted(Restriction_Id::NO_EXCEPTIONS));
  EXPECT_TRUE(Restricted(Restriction_Id::MAX_TASKS));
  EXPECT_EQ(Targparm::Target_Restrictions.Value_Of(Restriction_Id::MAX_TASKS), 1000);
  EXPECT_TRUE(Restricted(Restriction_Id::MAX_ENTRY_QUEUE_LENGTH));
  EXPECT_TRUE(Opt::Detect_Blocking);
  EXPECT_TRUE(Opt::Discard_Names);
  EXPECT_TRUE(Opt::Normalize_Scalars);
  EXPECT_TRUE(Opt::Init_Or_Norm_Scalars);
  EXPECT_TRUE(Opt::Exception_Locations_Suppressed);
  EXPECT_EQ(Opt::Locking_Policy, 'C');
  EXPECT_EQ(Opt::Locking_Policy_Location, -4);
  EXPECT_EQ(Opt::Queuing_Policy, 'P');
  EXPECT_EQ(Opt::Partition_Elaboration_Policy, 'S');
  EXPECT_EQ(Opt::Task_Dispatching_Policy, 'F');
  EXPECT_EQ(Opt::Task_Dispatching_Policy_Location, -4);
  EXPECT_EQ(Text(Targparm::Run_Time_Name), "Small Foot_2");
  EXPECT_EQ(Text(Targparm::Executable_Extension), ".exe");
  // Reading Executable_Extension also sets the suffix Osint reports.
  EXPECT_EQ(Osint::Executable_Suffix(), ".exe");
  EXPECT_FALSE(Targparm::Machine_Overflows);
  EXPECT_FALSE(Targparm::Command_Line_Args);
  EXPECT_TRUE(Targparm::Denorm);
  EXPECT_TRUE(Targparm::ZCX_By_Default);
  EXPECT_FALSE(Targparm::Signed_Zeros);
  EXPECT_TRUE(Targparm::Always_Compatible_Rep);
}

TEST_F(Targparm_Test, Profiles) {
  const struct {
    const char* Line;
    Restriction_Id Set, Not_Set;
    int32_t Max_Protected_Entries;
    char Dispatching, Locking;
  } Cases[] = {
      {"pragma Profile (Restricted);", Restriction_Id::NO_ENTRY_QUEUE, Restriction_Id::NO_CALENDAR,
       1, ' ', ' '},
      {"pragma Profile (Ravenscar);", Restriction_Id::NO_CALENDAR, Restriction_Id::PURE_BARRIERS, 1,
       'F', 'C'},
      {"pragma Profile (Jorvik);", Restriction_Id::PURE_BARRIERS,
       Restriction_Id::MAX_PROTECTED_ENTRIES, 0, 'F', 'C'},
      {"pragma Profile (VURL_Extended_Ravenscar);", Restriction_Id::NO_IMPLICIT_TASK_ALLOCATIONS,
       Restriction_Id::SIMPLE_BARRIERS, 0, 'F', 'C'},
      {"pragma Profile (VURL_Ravenscar_EDF);", Restriction_Id::SIMPLE_BARRIERS,
       Restriction_Id::PURE_BARRIERS, 1, 'E', 'C'},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Line);
    // Both letters are cleared before each case, so values left by the previous profile cannot
    // satisfy the checks.
    Opt::Task_Dispatching_Policy = Opt::Locking_Policy = ' ';
    const Outcome O = Parse(std::string(C.Line) + "\nend System;\n");
    EXPECT_FALSE(O.Raised);
    // Each profile sets one restriction and leaves another off: Ravenscar adds No_Calendar, Jorvik
    // adds Pure_Barriers and leaves Max_Protected_Entries at 0, and every profile sets
    // No_Task_Hierarchy.
    EXPECT_TRUE(Restricted(C.Set));
    EXPECT_FALSE(Restricted(C.Not_Set));
    EXPECT_TRUE(Restricted(Restriction_Id::NO_TASK_HIERARCHY));
    EXPECT_EQ(Targparm::Target_Restrictions.Value_Of(Restriction_Id::MAX_PROTECTED_ENTRIES),
              C.Max_Protected_Entries);
    EXPECT_EQ(Opt::Task_Dispatching_Policy, C.Dispatching);
    EXPECT_EQ(Opt::Locking_Policy, C.Locking);
    EXPECT_EQ(Opt::Locking_Policy_Location, Types::No_Location);
  }
}

TEST_F(Targparm_Test, BadLinesAreReportedAndEndTheParseAtTheEndLine) {
  const std::string Bad = "fatal error: system.ads is incorrectly formatted\n";
  const struct {
    std::string Lines;
    std::string Err;
  } Cases[] = {
      {"pragma Restrictions (No_Such_Thing);",
       Bad + "unrecognized or incorrect restrictions pragma: (No_Such_Thing\n"},
      {"pragma Restrictions (Max_Tasks=>1);",
       Bad + "unrecognized or incorrect restrictions pragma: (Max_Tasks=>1\n"},
      {"pragma Restrictions (Max_Tasks => 1x);",
       Bad + "unrecognized or incorrect restrictions pragma: (Max_Tasks => 1x\n"},
      {"pragma Restrictions (Max_Tasks => 99999999999);",
       Bad + "unrecognized or incorrect restrictions pragma: (Max_Tasks => 99999999999\n"},
      {"pragma Restrictions (No_Tasking", Bad + "unrecognized or incorrect restrictions pragma: "
                                                "(No_Tasking\n"},
      {"pragma Foo (Bar);", "unrecognized line in system.ads: pragma Foo (Bar\n"},
      {"pragma Elaborate_Body;\r", "unrecognized line in system.ads: pragma Elaborate_Body;\n"},
      {"   Run_Time_Name : constant String := \"bad-name\";",
       "incorrectly formatted Run_Time_Name in system.ads\n"},
      {"   Executable_Extension : constant String := \".exe\"",
       "incorrectly formatted Executable_Extension in system.ads\n"},
      {"   Denorm : constant Boolean := True;\n   Denorm : constant Boolean := False;",
       Bad + "duplicate line for parameter: Denorm\n"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Lines);
    // Every case is followed by an unrecognized line, to show that parsing goes on past the first
    // error and raises only once the end line is reached.
    const Outcome O = Parse(C.Lines + "\npragma Foo;\nend System;\n");
    EXPECT_TRUE(O.Raised);
    // Restriction and duplicate errors get the "incorrectly formatted" heading; unrecognized lines
    // and bad name or extension lines do not.
    EXPECT_EQ(O.Err, C.Err + "unrecognized line in system.ads: pragma Foo;\n");
  }
  // The later of two values wins.
  EXPECT_FALSE(Targparm::Denorm);
}

TEST_F(Targparm_Test, TextWithoutTheEndLine) {
  const std::string Unexpected =
      "fatal error, system.ads not formatted correctly\nunexpected end of file\n";
  // "end Sys" is cut short, so none of these texts has an end line.
  for (const std::string Lines : {"", "package System is\n", "pragma Foo;\nend Sys"}) {
    SCOPED_TRACE(Lines);
    const Outcome O = Parse(Lines);
    EXPECT_TRUE(O.Raised);
    // Only the tail is compared, because lines read before the end mark may report their own
    // errors first.
    EXPECT_EQ(O.Err.substr(O.Err.size() - Unexpected.size()), Unexpected);
  }
}

TEST_F(Targparm_Test, MissingValueOfAParameter) {
  // A parameter name with no declaration and value after it is fatal.
  const Outcome O = Parse("   Denorm\nend System;\n");
  EXPECT_TRUE(O.Raised);
  EXPECT_EQ(O.Err, "fatal error: system.ads is incorrectly formatted\n"
                   "missing value for parameter: Denorm\n");
}

// The handlers below are captureless lambdas, so they record their calls in this function-local
// list.
std::vector<std::string>& Handled() {
  static std::vector<std::string> List;
  return List;
}

TEST_F(Targparm_Test, HandlersReceiveTheNamedRestrictions) {
  Targparm::Handlers With;
  With.Make_Identifier = [](std::string_view Text) -> Types::Node_Id {
    Handled().push_back("id " + std::string(Text));
    return static_cast<Types::Node_Id>(Handled().size());
  };
  With.Make_Selected_Component = [](Types::Node_Id Prefix, Types::Node_Id Selector) {
    Handled().push_back("sc " + std::to_string(Prefix) + " " + std::to_string(Selector));
    return static_cast<Types::Node_Id>(Handled().size());
  };
  With.Set_No_Dependence = [](Types::Node_Id Unit) {
    Handled().push_back("nod " + std::to_string(Unit));
  };
  With.Set_No_Use_Of_Pragma = [](Types::Name_Id Pragma, Types::Source_Ptr Position) {
    Handled().push_back("nup " + Namet::Name_Text(Pragma) + " " + std::to_string(Position));
    return Namet::Name_Text(Pragma) != "refused";
  };
  Handled().clear();
  Outcome O = Parse("pragma Restrictions (No_Dependence => Ada.Calendar);\n"
                    "pragma Restrictions (No_Use_Of_Pragma => Foo_Bar2);\n"
                    "end System;\n",
                    With);
  EXPECT_FALSE(O.Raised);
  EXPECT_EQ(Handled(), (std::vector<std::string>{"id Ada", "id Calendar", "sc 1 2", "nod 3",
                                                 "nup foo_bar2 102"}));

  // The handler returns false for "refused", which makes the line a restrictions error and raises
  // Unrecoverable_Error.
  O = Parse("pragma Restrictions (No_Use_Of_Pragma => Refused);\nend System;\n", With);
  EXPECT_TRUE(O.Raised);
  EXPECT_EQ(O.Err, "fatal error: system.ads is incorrectly formatted\n"
                   "unrecognized or incorrect restrictions pragma: (No_Use_Of_Pragma => "
                   "Refused\n");
}

class Targparm_Load_Test : public Targparm_Test {
protected:
  // Here is built from Work.Path, which works only because Work is declared before Here and is
  // constructed first.
  Targparm_Load_Test() : Here(Work.Path) {}
  Scratch_Directory Work;
  Scoped_Directory_Change Here;
};

TEST_F(Targparm_Load_Test, FileIsFoundOnTheSourcePathAndReadOnce) {
  Work.Write("rts/adainclude/system.ads", "pragma Discard_Names;\n"
                                          "   Configurable_Run_Time : constant Boolean := True;\n"
                                          "end System;\n");
  // The relative directory is looked up from the scratch directory that Here changed into.
  Osint::Append_Source_Directory("rts/adainclude");
  Targparm::Load_Target_Parameters();
  EXPECT_TRUE(Targparm::Configurable_Run_Time);
  EXPECT_TRUE(Opt::Discard_Names);

  // A second call reads nothing.
  Work.Write("rts/adainclude/system.ads", "broken\n");
  Targparm::Configurable_Run_Time = false;
  // Loading happens only once, so the broken text raises nothing and the cleared flag stays false.
  Targparm::Load_Target_Parameters();
  EXPECT_FALSE(Targparm::Configurable_Run_Time);
}

TEST_F(Targparm_Load_Test, MissingFile) {
  Test_Support::Output_Capture Capture;
  // With no source directory holding system.ads, the load writes two lines and raises
  // Unrecoverable_Error.
  EXPECT_THROW(Targparm::Load_Target_Parameters(), Types::Unrecoverable_Error);
  EXPECT_EQ(Capture.Text(), "fatal error, run-time library not installed correctly\n"
                            "cannot locate file system.ads\n");
}

} // namespace
