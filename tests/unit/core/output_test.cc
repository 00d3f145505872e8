/*
 * Exercises the line-buffered Output writer. Text gathers in a line buffer that End_Line or a
 * newline flushes; the flush strips trailing blanks and adds indentation. Output_Capture routes
 * each flushed line into a string, which the test reads with Text or drains with Take. Other tests
 * cover the integer and debug writers, queries and save/restore of the pending line, and the
 * three-deep descriptor stack. The last tests write to a pipe and to a device whose writes fail.
 */
#include "capture.h"
#include "core/output.h"
#include "core/types.h"

#include <climits>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Test_Support::Output_Capture;

// End_Line_Keep_Blanks leaves the two blanks. A newline inside the text ends a line just as
// End_Line does, and its blanks are stripped too.
TEST(Output, EndLineRemovesTrailingBlanks) {
  Output_Capture C;
  Output::Write_Text("ab  ");
  Output::End_Line();
  Output::Write_Text("ab  ");
  Output::End_Line_Keep_Blanks();
  Output::Write_Text("x  \ny");
  Output::End_Line();
  EXPECT_EQ(C.Text(), "ab\nab  \nx\ny\n");
}

TEST(Output, IndentationAppliesToNonEmptyLines) {
  Output_Capture C;
  for (int I = 0; I < 2; ++I) {
    Output::Indent_More();
  }
  // Two levels of three columns each put six blanks before "x".
  Output::Write_Text_Line("x");
  // With nothing buffered, End_Line still emits an empty line, and no indentation is put on it.
  Output::End_Line();
  EXPECT_EQ(C.Text(), "      x\n\n");
}

TEST(Output, IndentationWrapsModulo40) {
  Output_Capture C;
  for (int I = 0; I < 14; ++I) {
    Output::Indent_More();
  }
  Output::Write_Text_Line("x");
  // Fourteen levels make 42 columns, which wraps to 42 mod 40 = 2 blanks.
  EXPECT_EQ(C.Take(), "  x\n");
  // Initialize puts the level back to zero. The capture hook is then set again so the next line
  // still reaches the captured text.
  Output::Initialize();
  Output::Set_Output_Hook([](std::string_view L) { Test_Support::Captured().append(L); });
  // Going below zero wraps too: 0 - 3 becomes 37.
  Output::Indent_Less();
  Output::Write_Text_Line("y");
  EXPECT_EQ(C.Take(), std::string(37, ' ') + "y\n");
}

TEST(Output, LongLineIsSplitAtMaximumLength) {
  Output_Capture C;
  Output::Write_Text(std::string(40000, 'a'));
  Output::End_Line();
  // The first line holds 32766 characters and the other 7234 follow on a second line. Take returns
  // the captured text and empties it for the next check.
  EXPECT_EQ(C.Take(), std::string(32766, 'a') + "\n" + std::string(40000 - 32766, 'a') + "\n");
  // A blank that fills the buffer is removed at the break; the next one
  // starts the following line.
  Output::Write_Text(std::string(32765, 'a') + "  b");
  Output::End_Line();
  EXPECT_EQ(C.Take(), std::string(32765, 'a') + "\n b\n");
}

// Both minimums are checked because their magnitude is one more than the largest positive value of
// their type.
TEST(Output, IntegersIncludingMostNegative) {
  Output_Capture C;
  Output::Write_Integer(INT32_MIN);
  Output::Write_Character(' ');
  Output::Write_Integer_64(INT64_MIN);
  Output::Write_Character(' ');
  Output::Write_Integer(0);
  Output::End_Line();
  EXPECT_EQ(C.Text(), "-2147483648 -9223372036854775808 0\n");
}

// Each debug writer ends its own line. A character is shown in single quotes and a boolean as
// False or True.
TEST(Output, DebugWriters) {
  Output_Capture C;
  Output::Debug_Write_Text_And_Char("c", 'q');
  Output::Debug_Write_Two_Texts("a", "b");
  Output::Debug_Write_Text_And_Integer("n", -5);
  Output::Debug_Write_Text_And_Boolean("f", false);
  Output::Debug_Write_Boolean_Line(true);
  EXPECT_EQ(C.Text(), "c 'q'\na b\nn -5\nf False\nTrue\n");
}

TEST(Output, LineStateOperations) {
  Output_Capture C;
  EXPECT_EQ(Output::Last_Buffered_Character(), '\0');
  Output::Write_Text("abc");
  // Current_Column counts from 1, so after three characters it is 4.
  EXPECT_EQ(Output::Current_Column(), 4);
  EXPECT_EQ(Output::Last_Buffered_Character(), 'c');
  // Drop_Last_Character_If removes the character only when it matches. 'x' leaves "abc", 'c' gives
  // "ab", and Drop_Last_Character then leaves "a".
  Output::Drop_Last_Character_If('x');
  Output::Drop_Last_Character_If('c');
  Output::Drop_Last_Character();
  // Saving takes the pending "a" out of the buffer, so the column is back at 1. "other" is
  // therefore written as its own line, and Restore_Buffer_State then brings "a" back.
  auto Saved = Output::Save_Buffer_State();
  EXPECT_EQ(Output::Current_Column(), 1);
  Output::Write_Text_Line("other");
  Output::Restore_Buffer_State(Saved);
  Output::End_Line();
  EXPECT_EQ(C.Text(), "other\na\n");
}

// While a hook is installed, switching to standard error leaves the pending text in the buffer; it
// comes out only at End_Line.
TEST(Output, SelectingWhileHookedDoesNotFlush) {
  Output_Capture C;
  Output::Write_Text("pending");
  Output::Select_Standard_Error();
  EXPECT_EQ(C.Text(), "");
  Output::End_Line();
  EXPECT_EQ(C.Text(), "pending\n");
}

TEST(Output, DescriptorStackHoldsThree) {
  Output::Initialize();
  Output::Push_Descriptor();
  Output::Push_Descriptor();
  Output::Push_Descriptor();
  // A fourth push and a fourth pop both fail the assertion.
  EXPECT_THROW(Output::Push_Descriptor(), Types::Assertion_Failure);
  Output::Pop_Descriptor();
  Output::Pop_Descriptor();
  Output::Pop_Descriptor();
  EXPECT_THROW(Output::Pop_Descriptor(), Types::Assertion_Failure);
}

TEST(Output, WritesToSelectedDescriptor) {
  int Fds[2];
  ASSERT_EQ(pipe(Fds), 0);
  Output::Initialize();
  Output::Select_Output_Descriptor(Fds[1]);
  // Write_Text_Line ends the line, so the text is in the pipe before read runs; an empty pipe
  // would make read wait.
  Output::Write_Text_Line("to the pipe");
  Output::Select_Standard_Output();
  char Buf[64] = {};
  ssize_t N = read(Fds[0], Buf, sizeof Buf);
  EXPECT_EQ(std::string(Buf, static_cast<size_t>(N)), "to the pipe\n");
  close(Fds[0]);
  close(Fds[1]);
}

TEST(Output, WriteErrorReportsDiskFull) {
  // The body runs in a child process. Every write to /dev/full fails for lack of space, and the
  // writer must exit with status 2 and print that message on standard error.
  EXPECT_EXIT(
      {
        int Fd = open("/dev/full", O_WRONLY);
        Output::Initialize();
        Output::Select_Output_Descriptor(Fd);
        Output::Write_Text_Line("lost");
      },
      testing::ExitedWithCode(2), "fatal error: disk full");
}

} // namespace
