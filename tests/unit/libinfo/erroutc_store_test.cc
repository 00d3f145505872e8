// The message chain: duplicates, deletion counts, purging and the queries.
#include "libinfo/messages_support.h"

#include <string>
#include <vector>

namespace {

using Erroutc::Error;
using Erroutc::Message_Id;
using Erroutc::No_Message;
using Types::Source_Ptr;

// Checks the message chain kept in Erroutc::Error. The tests cover how duplicate groups are found
// and one deleted, how deletion lowers the per-class counters in Err_Vars, how Purge_Messages
// unlinks a source range and keeps First_Message and Last_Message in step, and the queries over
// live messages and compilation errors. Post places each template at a chosen line and column of a
// five-line source, so a test controls which messages share a line. Now snapshots six counters so
// one operation's effect can be compared. Chain lists message texts in chain order, with a '-'
// before deleted ones.
class Erroutc_Store_Test : public Test_Support::Messages_Test {
protected:
  void SetUp() override {
    Messages_Test::SetUp();
    File = Load("line one\nline two\nline three\nline four\nline five\n");
  }

  // Posts Template at column Col of line Line (unconditional, so that the
  // junk rule keeps messages of one line) and returns its id.
  Message_Id Post(const std::string& Template, int Line, int Col = 1) {
    // Column 1 is the line start itself, hence the minus one.
    Errutil::Post_Message(Template, Sinput::Line_Start(Line, File) + Col - 1);
    return Erroutc::Current_Message;
  }

  struct Counts {
    int32_t Total, Serious, Warnings, Info_Warnings, Info_Reports, Checks;
    // The defaulted equality lets a whole snapshot be compared at once. The field order must match
    // the order in Now.
    bool operator==(const Counts&) const = default;
  };
  static Counts Now() {
    return {Err_Vars::Total_Errors,  Err_Vars::Serious_Errors, Err_Vars::Warnings_Posted,
            Err_Vars::Info_Warnings, Err_Vars::Info_Reports,   Err_Vars::Check_Messages};
  }

  Sinput::Source_File_Number File = 0;
};

TEST_F(Erroutc_Store_Test, DuplicateGroupsLoseTheShorterGroupAndTheirCounts) {
  // First group "dup" with no continuation, second with one: the first goes.
  const Message_Id A = Post("dup!", 2);
  const Message_Id B = Post("dup!", 2);
  Post("\\more!", 2);
  // Continuations are counted too: three posts give 3.
  EXPECT_EQ(Now(), (Counts{3, 3, 0, 0, 0, 0}));
  Erroutc::Drop_Duplicate(A, B);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"-dup", "dup", "more"}));
  // Only A goes, so one is taken off. "more" belongs to B's group and stays linked and live.
  EXPECT_EQ(Now(), (Counts{2, 2, 0, 0, 0, 0}));

  // Equal groups: M1 is the one deleted, with its continuation.
  const Message_Id C = Post("twin!", 4);
  Post("\\note!", 4);
  const Message_Id D = Post("twin!", 4);
  Post("\\note!", 4);
  Erroutc::Drop_Duplicate(C, D);
  EXPECT_TRUE(Error[C].Deleted);
  EXPECT_TRUE(Error[Error[C].Next].Deleted);
  EXPECT_FALSE(Error[D].Deleted);
  // The second part posts four messages on top of 2, giving 6. Dropping C with its continuation
  // takes off two, giving 4.
  EXPECT_EQ(Now(), (Counts{4, 4, 0, 0, 0, 0}));
}

TEST_F(Erroutc_Store_Test, GroupsWhoseContinuationsDifferOrThatAreGoneStay) {
  // Both groups are kept because their continuations differ. A different head text keeps both too,
  // and a call on two continuations deletes nothing.
  const Message_Id A = Post("same!", 1);
  Post("\\first note!", 1);
  const Message_Id B = Post("same!", 1);
  Post("\\second note!", 1);
  const Message_Id C = Post("other!", 1);
  Erroutc::Drop_Duplicate(A, B);
  Erroutc::Drop_Duplicate(A, C);
  Erroutc::Drop_Duplicate(Error[A].Next, Error[B].Next); // continuations are never dropped
  for (Message_Id M = Erroutc::First_Message; M != No_Message; M = Error[M].Next) {
    EXPECT_FALSE(Error[M].Deleted) << Error[M].Text.View();
  }
}

// Same_Message_Text treats two texts as equal when one is the other followed by ", instance" and
// at least one more character. A bare trailing ", instance", another word in its place, or a
// difference in letter case makes them differ.
TEST_F(Erroutc_Store_Test, InstanceSuffixMakesDuplicatesOnlyWithMoreAfterIt) {
  const struct {
    const char* First;
    const char* Second;
    bool Same;
  } Cases[] = {
      {"bad thing", "bad thing", true},
      {"bad thing", "bad thing, instance at x.adb:5", true},
      {"bad thing, instance at x.adb:5", "bad thing", true},
      {"bad thing", "bad thing, instance", false},
      {"bad thing", "bad thing, instance ", true},
      {"bad thing", "bad thing, other at x.adb:5", false},
      {"bad thing", "bad thinG", false},
  };
  for (const auto& C : Cases) {
    const Message_Id A = Post(std::string(C.First) + "!", 3);
    const Message_Id B = Post(std::string(C.Second) + "!", 3);
    EXPECT_EQ(Erroutc::Same_Message_Text(A, B), C.Same) << C.First << " / " << C.Second;
  }
}

TEST_F(Erroutc_Store_Test, SurvivingMessageTakesTheShorterText) {
  const Message_Id A = Post("unused x?, instance at q.adb:3", 2);
  const Message_Id B = Post("unused x?", 2);
  const Counts Before = Now();
  // A, the text with the instance suffix, is the one deleted. B keeps the plain text, stored
  // without its '?' marker. As a warning, only Warnings_Posted drops.
  Erroutc::Drop_Duplicate(A, B);
  EXPECT_TRUE(Error[A].Deleted);
  EXPECT_EQ(Error[B].Text.View(), "unused x");
  EXPECT_EQ(Err_Vars::Warnings_Posted, Before.Warnings - 1);
}

// Each row posts a template twice and deletes the first copy, reading which counters fell by one.
// '|' makes an error non-serious. An info message with '?' counts both as a warning and as an info
// warning, one without '?' as an info report, and "high:" as a check. '<' is a warning only while
// Msg_Warn is set.
TEST_F(Erroutc_Store_Test, DeletionLowersTheCounterOfEachClass) {
  const struct {
    const char* Template;
    bool Msg_Warn; // for '<'
    Counts Drop;
  } Cases[] = {
      {"plain error!", false, {1, 1, 0, 0, 0, 0}},
      {"minor error|!", false, {1, 0, 0, 0, 0, 0}},
      {"careful?!", false, {0, 0, 1, 0, 0, 0}},
      {"(style) layout!", false, {0, 0, 1, 0, 0, 0}},
      {"info: note that?!", false, {0, 0, 1, 1, 0, 0}},
      {"info: note that!", false, {0, 0, 0, 0, 1, 0}},
      {"high: check this!", false, {0, 0, 0, 0, 0, 1}},
      {"maybe<!", true, {0, 0, 1, 0, 0, 0}},
      {"maybe<!", false, {1, 1, 0, 0, 0, 0}},
  };
  for (const auto& C : Cases) {
    Err_Vars::Msg_Warn = C.Msg_Warn;
    const Message_Id A = Post(C.Template, 5);
    const Message_Id B = Post(C.Template, 5);
    // Set to a nonzero value to show that deletion never touches this counter.
    Err_Vars::Warnings_As_Errors = 7;
    const Counts Before = Now();
    Erroutc::Delete_Message(A, B);
    const Counts After = Now();
    const Counts Drop{Before.Total - After.Total,
                      Before.Serious - After.Serious,
                      Before.Warnings - After.Warnings,
                      Before.Info_Warnings - After.Info_Warnings,
                      Before.Info_Reports - After.Info_Reports,
                      Before.Checks - After.Checks};
    EXPECT_EQ(Drop, C.Drop) << C.Template << " " << C.Msg_Warn;
    EXPECT_EQ(Err_Vars::Warnings_As_Errors, 7);
  }
}

TEST_F(Erroutc_Store_Test, PurgeUnlinksMessagesStrictlyInsideTheRange) {
  const Source_Ptr L2 = Sinput::Line_Start(2, File);
  const Source_Ptr L4 = Sinput::Line_Start(4, File);
  Post("on one", 1);
  Post("at from", 2);
  Post("inside error!", 3);
  Post("inside warning?!", 3, 3);
  Post("info: inside info!", 3, 5);
  Post("at to", 4);
  Post("on five", 5);
  const int32_t Errors = Err_Vars::Total_Errors;
  const int32_t Warnings = Err_Vars::Warnings_Posted;

  // Bounds are exclusive, so equal bounds unlink nothing. Messages exactly at From or To stay, as
  // the next purge shows.
  Erroutc::Purge_Messages(L2, L2);
  EXPECT_EQ(Chain().size(), 7u);

  Erroutc::Purge_Messages(L2, L4);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"on one", "at from", "at to", "on five"}));
  // The informational message is counted as an error here.
  EXPECT_EQ(Err_Vars::Total_Errors, Errors - 2);
  EXPECT_EQ(Err_Vars::Warnings_Posted, Warnings - 1);
  // Message 3 is "inside error". It is unlinked from the chain but its Deleted flag stays clear.
  EXPECT_FALSE(Error[3].Deleted);
}

TEST_F(Erroutc_Store_Test, PurgingEverythingEmptiesTheChainAndItsEnd) {
  Post("one", 1);
  Post("two", 2);
  Post("five", 5);
  // Last_Message is set by hand to the newest entry so that the test can watch the purge move it
  // back.
  Erroutc::Last_Message = Erroutc::Error.Last();
  Erroutc::Purge_Messages(Sinput::Line_Start(4, File), Sinput::Last_Position_Of(File));
  EXPECT_EQ(Chain(), (std::vector<std::string>{"one", "two"}));
  // The end of the chain follows the purge rather than pointing at an
  // unlinked message.
  EXPECT_EQ(Erroutc::Last_Message, 2);

  // A From before the file start covers every message, so both chain ends become No_Message and
  // the error count returns to zero.
  Erroutc::Purge_Messages(-10, Sinput::Last_Position_Of(File));
  EXPECT_EQ(Erroutc::First_Message, No_Message);
  EXPECT_EQ(Erroutc::Last_Message, No_Message);
  EXPECT_EQ(Err_Vars::Total_Errors, 0);
}

TEST_F(Erroutc_Store_Test, LiveMessagesAndPositions) {
  const Message_Id A = Post("a!", 1);
  const Message_Id B = Post("b!", 1);
  const Message_Id C = Post("c!", 1, 3);
  Error[B].Deleted = true;
  // Next_Live_Message skips B because it is deleted. It gives No_Message at the chain end and when
  // called with No_Message.
  EXPECT_EQ(Erroutc::Next_Live_Message(A), C);
  EXPECT_EQ(Erroutc::Next_Live_Message(C), No_Message);
  EXPECT_EQ(Erroutc::Next_Live_Message(No_Message), No_Message);
  // Column 3 lies two positions past the line start.
  EXPECT_EQ(Erroutc::Message_Position(C), Sinput::Line_Start(1, File) + 2);
  EXPECT_EQ(Erroutc::Get_Current_Message(), C);
}

TEST_F(Erroutc_Store_Test, CompilationErrorsCountPragmaWarningsApart) {
  using Opt::Warning_Treatment;
  const Message_Id W1 = Post("w1?", 1);
  const Message_Id W2 = Post("w2?", 2);
  Post("info: i?", 3);
  Error[W1].Pragma_Msg = true;
  EXPECT_EQ(Erroutc::Count_Pragma_Warnings(), 1);
  EXPECT_FALSE(Erroutc::Has_Compilation_Errors());

  Opt::Warning_Mode = Warning_Treatment::TREAT_AS_ERROR;
  EXPECT_TRUE(Erroutc::Has_Compilation_Errors()); // w2 is no pragma warning
  Error[W2].Pragma_Msg = true;
  EXPECT_FALSE(Erroutc::Has_Compilation_Errors());
  Error[W2].Deleted = true;
  EXPECT_EQ(Erroutc::Count_Pragma_Warnings(), 1);

  Opt::Warning_Mode = Warning_Treatment::NORMAL;
  Err_Vars::Warnings_As_Errors = 1;
  EXPECT_TRUE(Erroutc::Has_Compilation_Errors());
  Err_Vars::Warnings_As_Errors = 0;
  Post("e", 4);
  EXPECT_TRUE(Erroutc::Has_Compilation_Errors());
}

TEST_F(Erroutc_Store_Test, DebuggingAids) {
  Test_Support::Output_Capture Capture;
  // Nothing is written while Debug_Flag_1 is clear.
  Erroutc::Trace_Posted_Node(42);
  EXPECT_EQ(Capture.Take(), "");
  Debug::Debug_Flag_1 = true;
  Erroutc::Trace_Posted_Node(42);
  EXPECT_EQ(Capture.Take(), "*** following error message posted on node id = #42 ***\n");

  const Message_Id M = Post("some text?", 2, 3);
  // The template has a bare '?', so the tag starts as two blanks and the dump shows "x " after the
  // first is set.
  Error[M].Warn_Chr[0] = 'x';
  Erroutc::Dump_Message(M);
  const std::string Dump = Capture.Take();
  EXPECT_NE(Dump.find("Dumping error message, Id = 1\n"), std::string::npos) << Dump;
  EXPECT_NE(Dump.find("  Text     = some text\n"), std::string::npos) << Dump;
  EXPECT_NE(Dump.find("  Line     = 2\n  Col      = 3\n"), std::string::npos) << Dump;
  EXPECT_NE(Dump.find("  Warn     = True\n"), std::string::npos) << Dump;
  EXPECT_NE(Dump.find("  Warn_Chr = 'x '\n"), std::string::npos) << Dump;
  // The value of Sptr depends on where the source was loaded, so only the label is checked.
  EXPECT_NE(Dump.find("  Sptr     = "), std::string::npos) << Dump;
}

} // namespace
