// Posting of compiler-style messages: the keep-or-drop rules, continuation
// merging, the order of the chain, the counters and the limits, posting on
// nodes, removal of warnings, closing the list and the fixed-text reports.
#include "errout_support.h"
#include "libinfo/ali-util.h"

#include <vector>

namespace {

using namespace Sinfo::Nodes;
using Test_Support::Failure_Of;
using Types::Node_Id;

class Errout_Post_Test : public Test_Support::Errout_Test {
protected:
  void SetUp() override {
    Errout_Test::SetUp();
    S = Load(
        "procedure P is\n   A : Integer := B + C;\n   D : Integer;\nbegin\n   null;\nend P;\n");
  }
  Sinput::Source_File_Number S = 0;
};

TEST_F(Errout_Post_Test, JunkOnOneLineWhileParsing) {
  // While parsing, a second plain error on the same line as the first is dropped. The table lists
  // which second messages survive that rule.
  Lib::Front_End_State = Lib::Front_End_Phase::PARSING;
  struct Case {
    std::string_view First, Second;
    bool Second_Kept;
  };
  const Case Cases[] = {
      {"first error", "second error", false},
      {"first error", "second error!", true},            // unconditional
      {"first error", "\\continuation", true},           // continues the first
      {"first warning?", "error after a warning", true}, // an error follows a warning
      {"first warning?", "second warning?", false},
      {"(style) first", "error after style", true},
  };
  for (const Case& C : Cases) {
    Errout::Start_Compiler_Messages();
    // Cleared for each case, since an earlier case may have just dropped its second message.
    Erroutc::Previous_Dropped = false;
    Errout::Post_At_Position(C.First, Pos(S, "A"));
    Errout::Post_At_Position(C.Second, Pos(S, "B"));
    EXPECT_EQ(Chain().size(), C.Second_Kept ? 2u : 1u) << C.First << " / " << C.Second;
  }

  // Analysis keeps both.
  Errout::Start_Compiler_Messages();
  Lib::Front_End_State = Lib::Front_End_Phase::ANALYZING;
  Errout::Post_At_Position("first error", Pos(S, "A"));
  Errout::Post_At_Position("second error", Pos(S, "B"));
  EXPECT_EQ(Chain().size(), 2u);
}

TEST_F(Errout_Post_Test, ContinuationsFollowTheFateOfTheirMainMessage) {
  // With Types::Error as the & node the main message is not stored, and its continuation is
  // dropped with it.
  const Node_Id Bad = Types::Error;
  Err_Vars::Msg_Node_1 = Bad;
  Errout::Post_At_Position("& is undefined", Pos(S, "B"));
  Errout::Post_At_Position("\\possible misspelling", Pos(S, "B"));
  EXPECT_TRUE(Chain().empty());

  // The next stored main message accepts continuations again.
  Errout::Post_At_Position("missing operand", Pos(S, "C"));
  Errout::Post_At_Position("\\after the plus", Pos(S, "C"));
  EXPECT_EQ(Chain(), (std::vector<std::string>{"missing operand", "after the plus"}));

  // An unconditional message on the error node is kept.
  Err_Vars::Msg_Node_1 = Bad;
  // The ! makes the message unconditional, so it is stored. The node prints as <error>, and the !
  // does not appear in the text.
  Errout::Post_At_Position("& must be fixed!", Pos(S, "D"));
  EXPECT_EQ(Chain().back(), "<error> must be fixed");
}

TEST_F(Errout_Post_Test, KilledMessagesGoOnlyAfterAnError) {
  // An entity named "any type" kills messages that name it. The first is stored because no error
  // exists yet. The second is dropped, and the error total stays at one.
  const Node_Id Any = Entity("any type", Pos(S, "B"));
  Err_Vars::Msg_Node_1 = Any;
  Errout::Post_At_Position("& is wrong", Pos(S, "B"));
  EXPECT_EQ(Chain().size(), 1u);
  Err_Vars::Msg_Node_1 = Any;
  Errout::Post_At_Position("& is wrong again", Pos(S, "D"));
  EXPECT_EQ(Chain().size(), 1u);
  EXPECT_EQ(Err_Vars::Total_Errors, 1);
}

TEST_F(Errout_Post_Test, CountersAndLimits) {
  // Each template feeds a different counter. Plain and | messages are both errors, but only the
  // plain one is serious. ? and (style) are warnings, and info: and medium: have counters of their
  // own.
  Errout::Post_At_Position("plain error", Pos(S, "A"));
  Errout::Post_At_Position("not serious|", Pos(S, "B"));
  Errout::Post_At_Position("a warning?", Pos(S, "C"));
  Errout::Post_At_Position("(style) layout", Pos(S, "D"));
  Errout::Post_At_Position("info: a note", Pos(S, "begin"));
  Errout::Post_At_Position("medium: a check", Pos(S, "null"));
  EXPECT_EQ(Err_Vars::Total_Errors, 2);
  EXPECT_EQ(Err_Vars::Serious_Errors, 1);
  EXPECT_EQ(Err_Vars::Warnings_Posted, 2);
  EXPECT_EQ(Err_Vars::Info_Reports, 1);
  EXPECT_EQ(Err_Vars::Check_Messages, 1);
  // After these posts the front end is set to check semantics only. TearDown puts code generation
  // back.
  EXPECT_EQ(Opt::Front_End_Operation, Opt::Front_End_Mode::CHECK_SEMANTICS);

  // A message at no location after an error is not posted.
  Errout::Post_At_Position("nowhere", Types::No_Location);
  EXPECT_EQ(Err_Vars::Total_Errors, 2);

  Errout::Start_Compiler_Messages();
  // With a limit of three, the third error is counted and then raises Unrecoverable_Error.
  Opt::Maximum_Messages = 3;
  Errout::Post_At_Position("one", Pos(S, "A"));
  Errout::Post_At_Position("two", Pos(S, "B"));
  EXPECT_THROW(Errout::Post_At_Position("three", Pos(S, "C")), Types::Unrecoverable_Error);
  EXPECT_EQ(Err_Vars::Total_Errors, 3);

  Errout::Start_Compiler_Messages();
  // Under the same limit the third warning turns warning mode to SUPPRESS, so the fourth is not
  // counted.
  for (std::string_view W : {"w1?", "w2?", "w3?"}) {
    Errout::Post_At_Position(W, Pos(S, "null"));
  }
  EXPECT_EQ(Opt::Warning_Mode, Opt::Warning_Treatment::SUPPRESS);
  Errout::Post_At_Position("w4?", Pos(S, "end"));
  EXPECT_EQ(Err_Vars::Warnings_Posted, 3);
}

TEST_F(Errout_Post_Test, AMessageAtNoLocationBeforeAnyErrorIsStored) {
  // Unlike the case after an error, a message at no location is stored when no error has been
  // posted yet.
  Errout::Post_At_Position("configuration problem", Types::No_Location);
  EXPECT_EQ(Chain(), std::vector<std::string>{"configuration problem"});
}

TEST_F(Errout_Post_Test, TemplatesWithOuterBlanksAreInternalErrors) {
  // A leading blank in the template makes the post fail, which Failure_Of reports as text other
  // than "no failure".
  EXPECT_NE(Failure_Of([&] { Errout::Post_At_Position(" leading", Pos(S, "A")); }), "no failure");
  // With Raise_On_Error set, the post raises Error_Msg_Exception instead of storing the message.
  Err_Vars::Raise_On_Error = 1;
  EXPECT_THROW(Errout::Post_At_Position("raised", Pos(S, "A")), Err_Vars::Error_Msg_Exception);
  EXPECT_TRUE(Chain().empty());
}

TEST_F(Errout_Post_Test, ContinuationsMergeAtASetLineLength) {
  Opt::Message_Line_Length = 60;
  struct Case {
    std::string_view Main, Continuation;
    std::string Text;
  };
  // A parenthesised continuation goes inside the main message's closing parenthesis when it has
  // one, and otherwise after a blank. A plain one follows a comma, a doubled backslash starts a
  // new line, and a repeated (style) prefix is dropped.
  const Case Cases[] = {
      {"missing body (see spec)", "\\(declared in P)", "missing body (see spec, declared in P)"},
      {"missing body", "\\(declared in P)", "missing body (declared in P)"},
      {"missing body", "\\declared in P", "missing body, declared in P"},
      {"missing body", "\\\\declared in P", "missing body\ndeclared in P"},
      {"(style) bad layout", "\\(style) use blanks", "(style) bad layout, use blanks"},
  };
  for (const Case& C : Cases) {
    Errout::Start_Compiler_Messages();
    Errout::Post_At_Position(C.Main, Pos(S, "A"));
    Errout::Post_At_Position(C.Continuation, Pos(S, "A"));
    EXPECT_EQ(Chain(), std::vector<std::string>{C.Text}) << C.Continuation;
  }

  // A warning continuation (classified on its own under debug flag F)
  // makes the merged message a warning with its tag.
  Debug::Debug_Flag_F = true;
  Errout::Start_Compiler_Messages();
  Errout::Post_At_Position("value unused", Pos(S, "A"));
  Errout::Post_At_Position("\\assignment removed?m?", Pos(S, "A"));
  // Merging leaves one message at First_Message. It takes the continuation's warning flag and its
  // m tag, padded with a blank.
  const Erroutc::Message& M = Erroutc::Error[Erroutc::First_Message];
  EXPECT_TRUE(M.Warn);
  EXPECT_EQ(std::string(M.Warn_Chr, 2), "m ");
}

TEST_F(Errout_Post_Test, TheChainIsOrderedByFileAndPosition) {
  const auto T = Load("package Q is\nend Q;\n", "q.ads");
  Errout::Post_At_Position("third", Pos(S, "D"));
  Errout::Post_At_Position("in the other file", Pos(T, "Q"));
  Errout::Post_At_Position("first", Pos(S, "P"));
  Errout::Post_At_Position("second", Pos(S, "A"));
  Errout::Post_At_Position("\\of second", Pos(S, "A"));
  // Posted out of order across two files, the chain runs through the main file's messages by
  // position, then the other file's.
  EXPECT_EQ(Chain(), (std::vector<std::string>{"first", "second", "of second", "third",
                                               "in the other file"}));
  // Five entries were made in posting order. Last_Message is the chain's last one, "in the other
  // file", the second posted, which is index Last() - 3 when Last() is the fifth.
  EXPECT_EQ(Erroutc::Last_Message, Erroutc::Error.Last() - 3);
}

TEST_F(Errout_Post_Test, WarningsSuppressedByRangesAndLoops) {
  // Warnings are off from A to D, so only the warning at null, outside the range, is stored.
  Erroutc::Start_Warnings_Off(Pos(S, "A"), Types::No_String);
  Erroutc::End_Warnings_Off(Pos(S, "D"));
  Errout::Post_At_Position("inside the range?", Pos(S, "B"));
  Errout::Post_At_Position("outside the range?", Pos(S, "null"));
  EXPECT_EQ(Chain(), std::vector<std::string>{"outside the range"});

  const Node_Id Loop = Atree::Make_Node(N_LOOP_STATEMENT, Pos(S, "begin"));
  // A loop flagged to suppress warnings hides a warning posted for a statement inside it, but not
  // an error.
  Set_Suppress_Loop_Warnings(Loop, true);
  const Node_Id Stmt = Atree::Make_Node(N_NULL_STATEMENT, Pos(S, "null"));
  Set_Statements(Loop, Nlists::Make_List_With(Stmt));
  Errout::Post_At_Position_For_Node("in a quiet loop?", Pos(S, "end"), Stmt);
  Errout::Post_At_Position_For_Node("error in a quiet loop", Pos(S, "end"), Stmt);
  EXPECT_EQ(Chain().back(), "error in a quiet loop");
}

TEST_F(Errout_Post_Test, PostingOnNodesMarksAndSkipsBrokenConstructs) {
  const Node_Id B = Identifier("b", Pos(S, "B"));
  const Node_Id C = Identifier("c", Pos(S, "C"));
  const Node_Id Sum = Atree::Make_Node(N_OP_ADD, Pos(S, "+"));
  Set_Left_Opnd(Sum, B);
  Set_Right_Opnd(Sum, C);
  const Node_Id Decl = Atree::Make_Node(N_OBJECT_DECLARATION, Pos(S, "A"));
  Set_Expression(Decl, Sum);

  // & prints the identifier's name quoted, in the casing of the source text at B.
  Errout::Post_On_Node("& is undefined", B);
  EXPECT_EQ(Chain(), std::vector<std::string>{"\"B\" is undefined"});
  // The span of the message is the identifier; the marks reach the
  // enclosing expression and stop at the declaration.
  const Erroutc::Message& M = Erroutc::Error[Erroutc::First_Message];
  EXPECT_EQ(M.Sptr.First, Pos(S, "B"));
  EXPECT_EQ(M.Sptr.Last, Pos(S, "B"));
  EXPECT_TRUE(Error_Posted(B));
  EXPECT_TRUE(Error_Posted(Sum));
  EXPECT_TRUE(Error_Posted(Decl));

  // A further error on the marked node is dropped, warnings are not.
  Errout::Post_On_Node("& is wrong", B);
  EXPECT_EQ(Chain().size(), 1u);
  // The ! makes this message unconditional, so it is kept even though B is marked.
  Errout::Post_On_Node("& is unreferenced!", B);
  EXPECT_EQ(Chain().size(), 2u);

  // The span of an operator covers its operands.
  Errout::Start_Compiler_Messages();
  const Node_Id Sum2 = Atree::Make_Node(N_OP_ADD, Pos(S, "+"));
  Set_Left_Opnd(Sum2, Identifier("b", Pos(S, "B")));
  Set_Right_Opnd(Sum2, Identifier("c", Pos(S, "C")));
  Errout::Post_On_Node("bad sum", Sum2);
  const Erroutc::Message& N = Erroutc::Error[Erroutc::First_Message];
  EXPECT_EQ(N.Sptr.Ptr, Pos(S, "+"));
  EXPECT_EQ(N.Sptr.First, Pos(S, "B"));
  EXPECT_EQ(N.Sptr.Last, Pos(S, "C"));
}

TEST_F(Errout_Post_Test, ExtentsTakeInTheParentheses) {
  // Y sits in one pair of parentheses with blanks inside, and its extent takes in the blanks. W
  // sits in three pairs, and a count of two runs from the second opening to the second closing
  // parenthesis.
  const auto T = Load("X := ( Y );\nZ := (((W)));\n", "paren.adb");
  const Node_Id Y = Identifier("y", Pos(T, "Y"));
  Atree::Set_Parenthesis_Count(Y, 1);
  EXPECT_EQ(Errout::Extent_First_Position(Y), Pos(T, "("));
  EXPECT_EQ(Errout::Extent_Last_Position(Y), Pos(T, ")"));
  const Node_Id W = Identifier("w", Pos(T, "W"));
  Atree::Set_Parenthesis_Count(W, 2);
  EXPECT_EQ(Errout::Extent_First_Position(W), Pos(T, "((W"));
  EXPECT_EQ(Errout::Extent_Last_Position(W), Pos(T, "))") + 1);
}

TEST_F(Errout_Post_Test, RemovingWarningsInATree) {
  const Node_Id B = Identifier("b", Pos(S, "B"));
  const Node_Id Decl = Atree::Make_Node(N_OBJECT_DECLARATION, Pos(S, "A"));
  Set_Expression(Decl, B);
  // The ?! warning is unconditional, so removing warnings under Decl spares it and drops only the
  // plain one at B. The warning at D lies outside that tree.
  Errout::Post_At_Position("b is never read?", Pos(S, "B"));
  Errout::Post_At_Position("b is always read?!", Pos(S, "B"));
  Errout::Post_At_Position("d is unused?", Pos(S, "D"));
  ASSERT_EQ(Err_Vars::Warnings_Posted, 3);
  Errout::Remove_Warnings_In_Tree(Decl);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"b is always read", "d is unused"}));
  EXPECT_EQ(Err_Vars::Warnings_Posted, 2);
}

TEST_F(Errout_Post_Test, ClosingDropsDuplicatesAndSpecificallySuppressedWarnings) {
  // Asking whether errors were reported fails while the list is still open.
  EXPECT_NE(Failure_Of([] { Errout::Errors_Were_Reported(); }), "no failure");
  Errout::Post_At_Position("duplicate", Pos(S, "A"));
  Errout::Post_At_Position("duplicate", Pos(S, "A"));
  // A warnings pattern opened at P suppresses matching warnings when the list closes.
  Erroutc::Open_Specific_Warning(Pos(S, "P"), "*never read*", Types::No_String, false);
  Errout::Post_At_Position("x is never read?", Pos(S, "D"));
  Errout::Post_At_Position("\\and never written", Pos(S, "D"));
  Errout::Close_Message_List(false);
  // Closing keeps deleted entries in the chain, shown here with a leading minus: the first of the
  // two identical messages and both parts of the suppressed warning. The counters drop to match.
  EXPECT_EQ(Chain(), (std::vector<std::string>{"-duplicate", "duplicate", "-x is never read",
                                               "-and never written"}));
  EXPECT_EQ(Err_Vars::Total_Errors, 1);
  EXPECT_EQ(Err_Vars::Warnings_Posted, 0);
  EXPECT_TRUE(Errout::Errors_Were_Reported());

  // Drop_Warning_Group on the last entry, the deleted continuation, is expected to fail.
  EXPECT_NE(Failure_Of([] { Errout::Drop_Warning_Group(Erroutc::Error.Last()); }), "no failure");
}

TEST_F(Errout_Post_Test, FixedTextReports) {
  Opt::Ada_Language_Version = Opt::Language_Version::ADA_2012;
  // Under Ada 2012 the report posts the feature message and the switch message. Under Ada 2022 it
  // posts nothing more.
  Errout::Report_Newer_Language_Feature("target name", Pos(S, "A"));
  EXPECT_EQ(Chain(), (std::vector<std::string>{"target name is an Ada 2022 feature",
                                               "unit must be compiled with -vurl2022 switch"}));
  Opt::Ada_Language_Version = Opt::Language_Version::ADA_2022;
  Errout::Report_Newer_Language_Feature("target name", Pos(S, "B"));
  EXPECT_EQ(Chain().size(), 2u);

  Errout::Start_Compiler_Messages();
  // The no-run-time report counts a run-time violation but no serious error. The mode is reset
  // right away because TearDown does not restore it.
  Opt::No_Run_Time_Mode = true;
  Errout::Report_Restricted_Run_Time("allocator", Identifier("b", Pos(S, "B")));
  Opt::No_Run_Time_Mode = false;
  EXPECT_EQ(Chain(), std::vector<std::string>{"allocator not allowed in no run time mode"});
  EXPECT_EQ(Err_Vars::Run_Time_Violations, 1);
  EXPECT_EQ(Err_Vars::Serious_Errors, 0);
}

TEST_F(Errout_Post_Test, TheChecksumScannerReportsNoLanguageFeature) {
  // A "-m" check scans with the checksum scanner: a target name in a unit
  // of an older language version must not reach the message store.
  Opt::Ada_Language_Version = Opt::Language_Version::ADA_2012;
  const auto T = Load("procedure Q is begin X := @ + 1; end Q;\n", "q.adb");
  ALI::Util::Scanner::Initialize_Scanner(T);
  bool Target_Name_Seen = false;
  do {
    ALI::Util::Scanner::Scan();
    // Seeing the @ token shows the scan reached the newer construct, yet the checks below find the
    // store untouched.
    Target_Name_Seen |= Scans::Token == Scans::TOK_AT_SIGN;
  } while (Scans::Token != Scans::TOK_EOF);
  EXPECT_TRUE(Target_Name_Seen);
  EXPECT_TRUE(Chain().empty());
  // A Last() of zero means no entry was made at all, not even a deleted one.
  EXPECT_EQ(Erroutc::Error.Last(), 0);
}

} // namespace
