// The front end's restrictions: recording violations with their counts,
// the with-clause check of restricted predefined units, the messages with
// their prefixes and locations, profiles, and the name-based restrictions.
#include "bind/restrict.h"
#include "libinfo/errout_support.h"

#include <vector>

namespace {

using namespace Sinfo::Nodes;
using Restrict::Restriction_Id;
using Types::Node_Id;

class Restrict_Test : public Test_Support::Errout_Test {
protected:
  void SetUp() override {
    Errout_Test::SetUp();
    Restrict::Initialize();
    S = Load("pragma Restrictions (No_IO);\nwith Ada.Text_IO;\nprocedure P is begin null; end;\n",
             "p.adb");
    With = Atree::Make_Node(N_WITH_CLAUSE, Pos(S, "with"));
    Pragma = Atree::Make_Node(N_PRAGMA, Pos(S, "pragma"));
  }
  void TearDown() override {
    Restrict::Initialize();
    Errout_Test::TearDown();
  }
  Sinput::Source_File_Number S = 0;
  Node_Id With = Types::Empty;
  Node_Id Pragma = Types::Empty;
};

TEST_F(Restrict_Test, WithClausesOfTextIOUnderNoIO) {
  struct Case {
    std::string_view File;
    bool No_IO_Set;
    bool Reported;
  };
  // Cases: both Text_IO file names are reported under No_IO; the same file without No_IO is
  // silent; a-calend.ads is not an I/O unit; my_io.ads is not a restricted predefined file.
  const Case Cases[] = {
      {"a-textio.ads", true, true},  {"text_io.ads", true, true}, {"a-textio.ads", false, false},
      {"a-calend.ads", true, false}, {"my_io.ads", true, false},
  };
  for (const Case& C : Cases) {
    // Each case starts from empty restrictions and an empty message chain.
    Restrict::Initialize();
    Errout::Start_Compiler_Messages();
    if (C.No_IO_Set) {
      Restrict::Set_Restriction(Restriction_Id::NO_IO, Pragma);
    }
    Restrict::Check_Restricted_Unit(N_Of(std::string(C.File)), With);
    EXPECT_EQ(Chain().size(), C.Reported ? 1u : 0u) << C.File;
    if (C.Reported) {
      EXPECT_EQ(Chain()[0], "violation of restriction \"No_Io\" at line 1");
      // A with-clause violation is expected to be a non-serious error.
      EXPECT_FALSE(Erroutc::Error[Erroutc::First_Message].Serious);
    }
    // Violated is recorded even when No_IO is not set: a-textio.ads in the third case still marks
    // it.
    EXPECT_EQ(Restrict::Restrictions.Violated[Restriction_Id::NO_IO],
              C.File.find("io") != std::string_view::npos && C.File != "my_io.ads")
        << C.File;
  }

  // A calendar unit violates both of its restrictions.
  Restrict::Initialize();
  // With nothing set, a calendar unit still records violations of both No_Calendar and No_Delay.
  Restrict::Check_Restricted_Unit(N_Of("a-calend.ads"), With);
  EXPECT_TRUE(Restrict::Restrictions.Violated[Restriction_Id::NO_CALENDAR]);
  EXPECT_TRUE(Restrict::Restrictions.Violated[Restriction_Id::NO_DELAY]);
}

TEST_F(Restrict_Test, ParameterViolationsAndTheirCounts) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, Pos(S, "null"));
  auto& R = Restrict::Restrictions;

  // A count of 0 records no violation.
  Restrict::Check_Restriction(Restriction_Id::MAX_TASKS, N, 0);
  EXPECT_FALSE(R.Violated[Restriction_Id::MAX_TASKS]);

  // Without a count the number is unknown: Violated and Unknown are set and Count is 1.
  Restrict::Check_Restriction(Restriction_Id::MAX_TASKS, N);
  EXPECT_TRUE(R.Violated[Restriction_Id::MAX_TASKS]);
  EXPECT_TRUE(R.Unknown[Restriction_Id::MAX_TASKS]);
  EXPECT_EQ(R.Count[Restriction_Id::MAX_TASKS], 1);

  Restrict::Initialize();
  // Known counts add up: 5 + 7 = 12, and Unknown stays false.
  Restrict::Check_Restriction(Restriction_Id::MAX_TASKS, N, 5);
  Restrict::Check_Restriction(Restriction_Id::MAX_TASKS, N, 7);
  EXPECT_EQ(R.Count[Restriction_Id::MAX_TASKS], 12);
  EXPECT_FALSE(R.Unknown[Restriction_Id::MAX_TASKS]);
  // Saturation at the largest count, which is then only a lower bound.
  Restrict::Check_Restriction(Restriction_Id::MAX_TASKS, N, 2'147'483'640);
  EXPECT_EQ(R.Count[Restriction_Id::MAX_TASKS], 2'147'483'647);
  EXPECT_TRUE(R.Unknown[Restriction_Id::MAX_TASKS]);
  // A count beyond 32 bits is unknown.
  Restrict::Initialize();
  // 2 to the 40th power does not fit in 32 bits, so it is handled like a missing count: Count 1
  // and Unknown set.
  Restrict::Check_Restriction(Restriction_Id::MAX_TASKS, N, int64_t{1} << 40);
  EXPECT_TRUE(R.Unknown[Restriction_Id::MAX_TASKS]);
  EXPECT_EQ(R.Count[Restriction_Id::MAX_TASKS], 1);

  // The per-construct limits are checked one construct at a time.
  Restrict::Check_Restriction(Restriction_Id::MAX_TASK_ENTRIES, N, 4);
  EXPECT_FALSE(R.Violated[Restriction_Id::MAX_TASK_ENTRIES]);
  EXPECT_EQ(R.Count[Restriction_Id::MAX_TASK_ENTRIES], 0);

  // A further known count of another parameter identifier is an internal
  // error.
  Restrict::Check_Restriction(Restriction_Id::MAX_ENTRY_QUEUE_LENGTH, N, 1);
  EXPECT_NE(Test_Support::Failure_Of(
                [&] { Restrict::Check_Restriction(Restriction_Id::MAX_ENTRY_QUEUE_LENGTH, N, 1); }),
            "no failure");
}

TEST_F(Restrict_Test, ParameterRestrictionsReportAboveTheirValue) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, Pos(S, "null"));
  struct Case {
    int32_t Value;
    int64_t Count;
    bool Reported;
  };
  // Cases: count 3 against limit 3 is within the limit; 4 is over it; an unknown count (-1) is
  // reported against limit 0 but not against limit 2.
  const Case Cases[] = {{3, 3, false}, {3, 4, true}, {0, -1, true}, {2, -1, false}};
  for (const Case& C : Cases) {
    Restrict::Initialize();
    Errout::Start_Compiler_Messages();
    Restrict::Set_Restriction(Restriction_Id::MAX_TASKS, Pragma, false, C.Value);
    Restrict::Check_Restriction(Restriction_Id::MAX_TASKS, N, C.Count);
    EXPECT_EQ(Chain().size(), C.Reported ? 1u : 0u) << C.Value << " " << C.Count;
    if (C.Reported) {
      // An unknown count is shown as 1 in the message text.
      EXPECT_EQ(Chain()[0], "violation of restriction \"Max_Tasks = " +
                                std::to_string(C.Count < 0 ? 1 : C.Count) + "\" at line 1");
    }
  }
}

TEST_F(Restrict_Test, MessagePrefixesAndLocations) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, Pos(S, "null"));
  struct Case {
    Restriction_Id R;
    bool Warning;
    Types::Source_Ptr Loc; // where the restriction was set; 0 for the pragma
    std::string Text;
    bool Warn, Serious;
  };
  const Case Cases[] = {
      {Restriction_Id::NO_TASKING, false, 0, "violation of restriction \"No_Tasking\" at line 1",
       false, false},
      {Restriction_Id::NO_TASKING, true, 0, "violation of restriction \"No_Tasking\" at line 1",
       true, false},
      {Restriction_Id::NO_FINALIZATION, false, 0,
       "violation of restriction \"No_Finalization\" at line 1", false, true},
      {Restriction_Id::NO_TASKING, false, -3, "violation of implicit restriction \"No_Tasking\"",
       false, false},
  };
  for (const Case& C : Cases) {
    Restrict::Initialize();
    Errout::Start_Compiler_Messages();
    Restrict::Set_Restriction(C.R, Pragma, C.Warning);
    if (C.Loc != 0) {
      // Written after Set_Restriction so it overrides the location that call recorded.
      Restrict::Restrictions_Loc[C.R] = C.Loc;
    }
    Restrict::Check_Restriction(C.R, N);
    ASSERT_EQ(Chain().size(), 1u) << C.Text;
    const Erroutc::Message& M = Erroutc::Error[Erroutc::First_Message];
    EXPECT_EQ(Chain()[0], C.Text);
    EXPECT_EQ(M.Warn, C.Warn) << C.Text;
    EXPECT_EQ(M.Serious, C.Serious) << C.Text;
    // Every restriction message is unconditional.
    EXPECT_TRUE(M.Uncond);
    if (C.Warn) {
      EXPECT_EQ(Erroutc::Warning_Tag(Erroutc::First_Message), "[restriction warning]");
    }
  }
}

TEST_F(Restrict_Test, ProfilesNameThemselvesInAContinuation) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, Pos(S, "null"));
  // The Ravenscar profile sets No_Select_Statements and records the profile against it, so the
  // violation names the profile in a continuation line that carries the location.
  Restrict::Set_Profile_Restrictions(Rident::Profile_Kind::RAVENSCAR, Pragma, false);
  ASSERT_TRUE(Restrict::Restriction_Active(Restriction_Id::NO_SELECT_STATEMENTS));
  EXPECT_EQ(Restrict::Restriction_Profile_Name[Restriction_Id::NO_SELECT_STATEMENTS],
            Rident::Profile_Kind::RAVENSCAR);
  Restrict::Check_Restriction(Restriction_Id::NO_SELECT_STATEMENTS, N);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"violation of restriction \"No_Select_Statements\"",
                                               "from profile \"Ravenscar\" at line 1"}));
}

TEST_F(Restrict_Test, NoDependenceAndTheNameForms) {
  const Node_Id Ada = Identifier("ada", Pos(S, "Ada"));
  const Node_Id Text_Io = Identifier("text_io", Pos(S, "Text_IO"));
  // Builds the name Ada.Text_IO as a selected component with prefix and selector.
  const Node_Id Name = Atree::Make_Node(N_SELECTED_COMPONENT, Pos(S, "."));
  Set_Prefix(Name, Ada);
  Set_Selector_Name(Name, Text_Io);
  // A selected component is an accepted unit name form; an integer literal is rejected with the
  // message below.
  Restrict::Check_Unit_Name_Form(Name);
  EXPECT_TRUE(Chain().empty());
  Restrict::Check_Unit_Name_Form(Atree::Make_Node(N_INTEGER_LITERAL, Pos(S, "P")));
  EXPECT_EQ(Chain(), std::vector<std::string>{"wrong form for unit name for No_Dependence"});

  Errout::Start_Compiler_Messages();
  // Records Ada.Text_IO as a warning-only dependence restriction. Names are compared with their
  // "%s" suffix, so ada.calendar%s passes and ada.text_io%s is reported as a warning.
  Restrict::Set_Restriction_No_Dependence(Name, true);
  Restrict::Check_Restriction_No_Dependence(N_Of("ada.calendar%s"), With);
  EXPECT_TRUE(Chain().empty());
  Restrict::Check_Restriction_No_Dependence(N_Of("ada.text_io%s"), With);
  ASSERT_EQ(Chain().size(), 1u);
  EXPECT_TRUE(Erroutc::Error[Erroutc::First_Message].Warn);

  // Recording the name again updates its warning flag.
  Errout::Start_Compiler_Messages();
  // Recording the same name with false turns its report into an error.
  Restrict::Set_Restriction_No_Dependence(Name, false);
  Restrict::Check_Restriction_No_Dependence(N_Of("ada.text_io%s"), With);
  ASSERT_EQ(Chain().size(), 1u);
  EXPECT_FALSE(Erroutc::Error[Erroutc::First_Message].Warn);
}

TEST_F(Restrict_Test, IdentifiersAndSynonyms) {
  // The lookup ignores case; an unknown name gives NOT_A_RESTRICTION_ID.
  EXPECT_EQ(Restrict::Get_Restriction_Id("no_io"), Restriction_Id::NO_IO);
  EXPECT_EQ(Restrict::Get_Restriction_Id("Max_Tasks"), Restriction_Id::MAX_TASKS);
  EXPECT_EQ(Restrict::Get_Restriction_Id("no_such_thing"), Restriction_Id::NOT_A_RESTRICTION_ID);

  // The obsolescent warning is on only for this call, so later tests are unaffected. no_requeue is
  // mapped to no_requeue_statements with a two-line message; a name without a synonym comes back
  // unchanged.
  Opt::Warn_On_Obsolescent_Feature = true;
  const Types::Name_Id New = Restrict::Process_Restriction_Synonyms(N_Of("no_requeue"), Pragma);
  Opt::Warn_On_Obsolescent_Feature = false;
  EXPECT_EQ(Namet::Name_Text(New), "no_requeue_statements");
  EXPECT_EQ(Chain(), (std::vector<std::string>{
                         "restriction identifier \"No_Requeue\" is obsolescent",
                         "use restriction identifier \"No_Requeue_Statements\" instead"}));
  EXPECT_EQ(Restrict::Process_Restriction_Synonyms(N_Of("no_io"), Pragma), N_Of("no_io"));
}

TEST_F(Restrict_Test, AbortAndTheGroupOfUnitRestrictions) {
  // Abort is allowed by default and still allowed with No_Abort_Statements alone;
  // Max_Asynchronous_Select_Nesting = 0 forbids it.
  EXPECT_TRUE(Restrict::Abort_Allowed());
  Restrict::Set_Restriction(Restriction_Id::NO_ABORT_STATEMENTS, Pragma);
  EXPECT_TRUE(Restrict::Abort_Allowed());
  Restrict::Set_Restriction(Restriction_Id::MAX_ASYNCHRONOUS_SELECT_NESTING, Pragma, false, 0);
  EXPECT_FALSE(Restrict::Abort_Allowed());

  Restrict::Set_Restriction(Restriction_Id::NO_IMPLICIT_LOOPS, Pragma);
  // Save must precede Clear for Restore to bring NO_IMPLICIT_LOOPS back. Clear drops that per-unit
  // boolean restriction but leaves NO_ABORT_STATEMENTS set.
  Restrict::Save_Cunit_Boolean_Restrictions();
  Restrict::Clear_Cunit_Boolean_Restrictions();
  EXPECT_FALSE(Restrict::Restriction_Set(Restriction_Id::NO_IMPLICIT_LOOPS));
  EXPECT_TRUE(Restrict::Restriction_Set(Restriction_Id::NO_ABORT_STATEMENTS));
  Restrict::Restore_Cunit_Boolean_Restrictions();
  EXPECT_TRUE(Restrict::Restriction_Set(Restriction_Id::NO_IMPLICIT_LOOPS));
}

} // namespace
