/*
 * Collects characters into a one-line buffer and sends a whole line at a time to the current file
 * descriptor, or to an installed hook instead. Write_Character and the writers built on it fill
 * Buffer and advance Next_Column. Ending a line strips trailing blanks, appends a newline and
 * calls Flush_Buffer, which puts Indentation blanks in front and emits the text. A line that
 * reaches Buffer_Max - 1 characters is ended automatically. A failed write sends a message to
 * descriptor 2 and exits with status 2.
 */
#include "core/output.h"

#include "core/types.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace Output {

namespace {

// Indent_More and Indent_Less wrap Indentation modulo this value, so it stays in 0 .. 39.
constexpr int Max_Indentation = 40;
// Push_Descriptor can save this many descriptors before its check fails.
constexpr int Stack_Size = 3;

// Position 0 is never written, and the extra slot lets Terminate_Line store the newline at
// position Buffer_Max when a full line is ended.
char Buffer[Buffer_Max + 1]; // positions 1 .. Next_Column - 1 hold the line
int Next_Column = 1;
int Indentation = 0;
// 1 is standard output; Select_Standard_Error switches to 2.
int Current_Descriptor = 1;
int Descriptor_Stack[Stack_Size];
int Stack_Depth = 0;
// While set, every flushed line goes here and no descriptor is written.
Output_Proc Hook = nullptr;

// Called only when a line is ended by Terminate_Line; End_Line_Keep_Blanks bypasses it so that
// trailing blanks survive.
void Remove_Trailing_Blanks() {
  while (Next_Column > 1 && Buffer[Next_Column - 1] == ' ') {
    --Next_Column;
  }
}

// No bounds check here: callers keep Next_Column at most Buffer_Max, which Buffer's extra slot
// allows.
void Store(char C) {
  Buffer[Next_Column] = C;
  ++Next_Column;
}

void Terminate_Line() {
  Remove_Trailing_Blanks();
  Store('\n');
  Flush_Buffer();
}

// Writes the text to the hook or the current descriptor; false on a write error.
bool Emit_Text(std::string_view Text) {
  // A hook cannot report failure, so hooked output never reaches the disk-full exit in
  // Flush_Buffer.
  if (Hook != nullptr) {
    Hook(Text);
    return true;
  }
  return Write_All(Current_Descriptor, Text.data(), Text.size());
}

void Write_Decimal(int64_t Value) {
  // Digits are produced from the negative value, so the most negative value
  // needs no special case.
  char Digits[24];
  int Count = 0;
  int64_t V = Value < 0 ? Value : -Value;
  do {
    // V is never positive, so V % 10 lies in -9 .. 0; for -42 the digits come out as '2' then '4'
    // and are written back in reverse, giving "-42".
    Digits[Count++] = static_cast<char>('0' - V % 10);
    V /= 10;
  } while (V != 0);
  if (Value < 0) {
    Write_Character('-');
  }
  while (Count > 0) {
    Write_Character(Digits[--Count]);
  }
}

} // namespace

void Initialize() {
  std::memset(Buffer, '*', sizeof Buffer);
  Next_Column = 1;
  Indentation = 0;
  Current_Descriptor = 1;
  Stack_Depth = 0;
  Hook = nullptr;
}

bool Write_All(int Descriptor, const char* Data, size_t Length) {
  while (Length > 0) {
    ssize_t Written = ::write(Descriptor, Data, Length);
    if (Written < 0) {
      if (errno == EINTR) {
        continue;
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // A non-blocking descriptor that is full: wait until it takes more.
        pollfd Wait{Descriptor, POLLOUT, 0};
        // A timeout of -1 blocks until the descriptor can take more; the poll result is not
        // checked, and the loop simply retries the write.
        poll(&Wait, 1, -1);
        continue;
      }
      return false;
    }
    // After a short write, the loop continues with the bytes that were not yet taken.
    Data += Written;
    Length -= static_cast<size_t>(Written);
  }
  return true;
}

void Select_Standard_Output() {
  Select_Output_Descriptor(1);
}
void Select_Standard_Error() {
  Select_Output_Descriptor(2);
}

void Select_Output_Descriptor(int Descriptor) {
  // With a hook installed, the buffered text is left pending and goes to the hook at the next
  // flush, whatever descriptor is selected.
  if (Hook == nullptr) {
    Flush_Buffer();
  }
  Current_Descriptor = Descriptor;
}

void Push_Descriptor() {
  VURL_CHECK(Stack_Depth < Stack_Size, "output");
  // Saves the descriptor without changing it; the caller then selects another, and Pop_Descriptor
  // puts this one back without flushing.
  Descriptor_Stack[Stack_Depth++] = Current_Descriptor;
}

void Pop_Descriptor() {
  VURL_CHECK(Stack_Depth > 0, "output");
  Current_Descriptor = Descriptor_Stack[--Stack_Depth];
}

void Set_Output_Hook(Output_Proc P) {
  Hook = P;
}
void Clear_Output_Hook() {
  Hook = nullptr;
}

void Write_Character(char C) {
  VURL_CHECK(Next_Column >= 1 && Next_Column <= Buffer_Max, "output");
  // When the buffer already holds Buffer_Max - 1 characters, the line is ended first, so an
  // overlong line is split and C starts the next line.
  if (Next_Column == Buffer_Max) {
    Terminate_Line();
  }
  if (C == '\n') {
    // A newline is never stored as text; it ends the line and strips trailing blanks.
    Terminate_Line();
  } else {
    Store(C);
  }
}

void Write_Text(std::string_view S) {
  for (char C : S) {
    Write_Character(C);
  }
}

void Write_Blanks(int N) {
  for (int I = 0; I < N; ++I) {
    Write_Character(' ');
  }
}

void Write_Integer(int32_t Value) {
  Write_Decimal(Value);
}
void Write_Integer_64(int64_t Value) {
  Write_Decimal(Value);
}

void End_Line() {
  Terminate_Line();
}

void End_Line_Keep_Blanks() {
  Store('\n');
  Flush_Buffer();
}

void Write_Text_Line(std::string_view S) {
  Write_Text(S);
  End_Line();
}

void Debug_Write_Text_Line(std::string_view S) {
  Write_Text_Line(S);
}

void Debug_Write_Integer_Line(int64_t Value) {
  Write_Integer_64(Value);
  End_Line();
}

void Debug_Write_Quoted_Char_Line(char C) {
  Write_Character('\'');
  Write_Character(C);
  Write_Character('\'');
  End_Line();
}

void Debug_Write_Text_And_Char(std::string_view S, char C) {
  Write_Text(S);
  Write_Character(' ');
  Debug_Write_Quoted_Char_Line(C);
}

void Debug_Write_Two_Texts(std::string_view S1, std::string_view S2) {
  Write_Text(S1);
  Write_Character(' ');
  Write_Text_Line(S2);
}

void Debug_Write_Text_And_Integer(std::string_view S, int64_t Value) {
  Write_Text(S);
  Write_Character(' ');
  Debug_Write_Integer_Line(Value);
}

void Debug_Write_Boolean_Line(bool B) {
  Write_Text_Line(B ? "True" : "False");
}

void Debug_Write_Text_And_Boolean(std::string_view S, bool B) {
  Write_Text(S);
  Write_Character(' ');
  Debug_Write_Boolean_Line(B);
}

// Columns are 1-based, so 1 means the line is empty.
int Current_Column() {
  return Next_Column;
}

char Last_Buffered_Character() {
  // '\0' stands for an empty line.
  return Next_Column > 1 ? Buffer[Next_Column - 1] : '\0';
}

void Drop_Last_Character() {
  if (Next_Column > 1) {
    --Next_Column;
  }
}

void Drop_Last_Character_If(char C) {
  if (Next_Column > 1 && Buffer[Next_Column - 1] == C) {
    --Next_Column;
  }
}

void Indent_More() {
  // For example, one more step from 39 gives 42 % 40 = 2.
  Indentation = (Indentation + 3) % Max_Indentation;
}

void Indent_Less() {
  // The added Max_Indentation and second modulo turn a negative remainder positive: from 0, -3 %
  // 40 is -3, which becomes 37.
  Indentation = ((Indentation - 3) % Max_Indentation + Max_Indentation) % Max_Indentation;
}

Saved_Buffer_State Save_Buffer_State() {
  Saved_Buffer_State State;
  // Only the used part is copied, shifted so that State.Buffer[0] holds Buffer[1]. The buffer is
  // then left empty at zero indentation for other text.
  std::memcpy(State.Buffer, Buffer + 1, static_cast<size_t>(Next_Column - 1));
  State.Next_Column = Next_Column;
  State.Indentation = Indentation;
  Next_Column = 1;
  Indentation = 0;
  return State;
}

void Restore_Buffer_State(const Saved_Buffer_State& State) {
  // Whatever is buffered at this point is overwritten, not flushed.
  std::memcpy(Buffer + 1, State.Buffer, static_cast<size_t>(State.Next_Column - 1));
  Next_Column = State.Next_Column;
  Indentation = State.Indentation;
}

void Flush_Buffer() {
  const int Length = Next_Column - 1;
  if (Length == 0) {
    return;
  }
  std::string_view Line(Buffer + 1, static_cast<size_t>(Length));
  bool Written;
  // Indentation is skipped when it would push the line past Buffer_Max - 1 characters, and for a
  // bare newline so that blank lines get no spaces. With Indentation 6 and "x\n", six blanks then
  // "x\n" are emitted.
  if (Indentation == 0 || Indentation + Length > Buffer_Max - 1 ||
      (Length == 1 && Line[0] == '\n')) {
    Written = Emit_Text(Line);
  } else {
    std::string Indented(static_cast<size_t>(Indentation), ' ');
    Indented.append(Line);
    Written = Emit_Text(Indented);
  }
  if (!Written) {
    // Switching to descriptor 2 first means that if the message's own flush also fails, it skips
    // this block and exits instead of recursing again.
    if (Current_Descriptor != 2) {
      Current_Descriptor = 2;
      Next_Column = 1;
      Write_Text_Line("fatal error: disk full");
    }
    std::_Exit(2);
  }
  // The buffer is emptied only after a successful emit.
  Next_Column = 1;
}

} // namespace Output
