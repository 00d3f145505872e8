// The reader of library information files: its entry point, the reading
// operations on characters, fields and lines, the format report, and the
// lines that describe the whole file (V, M, A, P, I and S).
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "libinfo/ali-internal.h"
#include "libinfo/ali.h"

#include <climits>

namespace ALI {

namespace {

using Types::EOF_Char;

// The two line-break characters; the format report treats either one as the end of a line.
constexpr char LF = '\n';
constexpr char CR = '\r';

// The keys that start a line of some kind.
constexpr std::string_view Known_Keys = "ACDEGILMNPRSTUVWXYZ";

// Used only by the format report, to find the bounds of the line that holds the cursor.
bool Is_Line_Break(char C) {
  return C == LF || C == CR;
}

// Writes the characters of a line with each tab expanded to blanks up to
// the next multiple of 8; with Blanks_Only every character gives blanks.
void Write_Expanded(std::string_view Chars, bool Blanks_Only) {
  // Columns count from the first character passed in, and each call passes text that starts at the
  // beginning of a line, so tab stops fall where they would in the file. Example: a tab at column
  // 3 writes five blanks and reaches column 8.
  int Column = 0;
  for (char C : Chars) {
    if (C == '\t') {
      do {
        Output::Write_Character(' ');
        ++Column;
      } while (Column % 8 != 0);
    } else {
      // In the marker line every character turns into a blank, and a tab into the same blanks as
      // in the line above, so the bar written afterwards lands under the cursor.
      Output::Write_Character(Blanks_Only ? ' ' : C);
      ++Column;
    }
  }
}

} // namespace

// Writes the error header, then the line that holds the cursor prefixed with its number, then a
// marker line with a bar under the cursor; all output goes to standard error.
void Write_Format_Report(Name_Id File, std::string_view Text, int32_t Cursor, int32_t Line_Number) {
  Output::Select_Standard_Error();
  Output::Write_Text("fatal error: file ");
  Namet::Print_Name(File);
  Output::Write_Text(" is incorrectly formatted");
  Output::End_Line();
  Output::Write_Text("make sure you are using consistent versions of zek/vurlbind");
  Output::End_Line();

  // The line holding the cursor, without its line break and without the
  // end mark of the text.
  const int32_t Last = static_cast<int32_t>(Text.size()) - 1;
  // Last is the index of the end mark, since the text always ends with one; the cursor is clamped
  // into 0..Last so that the walks below stay inside the text.
  if (Cursor > Last) {
    Cursor = Last;
  }
  if (Cursor < 0) {
    Cursor = 0;
  }
  int32_t Start = Cursor;
  // Walk back to the first character after the previous line break, or to the start of the text.
  while (Start > 0 && !Is_Line_Break(Text[Start - 1])) {
    --Start;
  }
  int32_t Finish = Start;
  // Stop at the next line break or at the end mark, so that neither is written.
  while (Finish < Last && !Is_Line_Break(Text[Finish])) {
    ++Finish;
  }
  if (Finish < Cursor) {
    Finish = Cursor;
  }

  const std::string Number = std::to_string(Line_Number);
  Output::Write_Text(Number);
  Output::Write_Text(". ");
  int Indent = static_cast<int>(Number.size()) + 2;
  while (Indent < 5) {
    Output::Write_Character(' ');
    ++Indent;
  }
  Write_Expanded(Text.substr(Start, Finish - Start), false);
  Output::End_Line();

  Output::Write_Blanks(Indent);
  // Only the characters before the cursor count for the marker, so the bar falls on the cursor's
  // own column.
  Write_Expanded(Text.substr(Start, Cursor - Start), true);
  Output::Write_Character('|');
  Output::End_Line();
}

// The checks demand that U lines are never ignored, since Scan_Units reads them without asking
// Ignored; that the text ends with the end mark the reading operations stop at; and that every
// position fits in int32_t. A format error caught here gives No_Library_Info when the caller asked
// for that, and otherwise a report and a fatal stop.
Library_Info_Index Scan_ALI(Name_Id File, std::string_view Text, bool Return_None_On_Error,
                            std::string_view Ignore_Keys, bool Tolerate_Errors,
                            bool Scanned_Directly) {
  VURL_CHECK(Ignore_Keys.find('U') == std::string_view::npos, "ali");
  VURL_CHECK(!Text.empty() && Text.back() == EOF_Char, "ali");
  VURL_CHECK(Text.size() <= static_cast<size_t>(INT32_MAX), "ali");

  Scanner S(File, Text, Return_None_On_Error, Ignore_Keys, Tolerate_Errors, Scanned_Directly);
  try {
    // Bad_R_Line never leaves Scan, since Scan_Restrictions catches it; only Bad_ALI_Format
    // reaches the handler below.
    return S.Scan();
  } catch (const Bad_ALI_Format&) {
    if (Return_None_On_Error) {
      return No_Library_Info;
    }
    Write_Format_Report(File, Text, S.Cursor(), S.Line_Number());
    Osint::Stop_Program(Osint::E_FATAL);
  }
}

// Text.Last is the index of the last character, so the view holds Last + 1 characters, the end
// mark included.
Library_Info_Index Scan_ALI(Name_Id File, const Osint::Library_Text& Text,
                            bool Return_None_On_Error, std::string_view Ignore_Keys,
                            bool Tolerate_Errors, bool Scanned_Directly) {
  VURL_CHECK(Text.Text != nullptr && Text.Last >= 0, "ali");
  return Scan_ALI(File, std::string_view(Text.Text, static_cast<size_t>(Text.Last) + 1),
                  Return_None_On_Error, Ignore_Keys, Tolerate_Errors, Scanned_Directly);
}

// Last is the index of the end mark. Only the capital letters of Ignore_Keys are kept, one flag
// per letter, so Ignored answers by indexing; any other character in them has no effect.
Scanner::Scanner(Name_Id File, std::string_view Text, bool Return_None_On_Error,
                 std::string_view Ignore_Keys, bool Tolerate_Errors, bool Scanned_Directly)
    : File(File), T(Text.data()), Last(static_cast<int32_t>(Text.size()) - 1),
      Return_None_On_Error(Return_None_On_Error), Tolerate_Errors(Tolerate_Errors),
      Scanned_Directly(Scanned_Directly) {
  for (char C : Ignore_Keys) {
    if (C >= 'A' && C <= 'Z') {
      Ignore[static_cast<size_t>(C - 'A')] = true;
    }
  }
}

// ---------------------------------------------------------------------------
// Reading operations

void Scanner::Expect_Char(char C) {
  // A mismatch is fatal unless errors are tolerated.
  if (Peek() == C) {
    ++P;
  } else if (!Tolerate_Errors) {
    Report_Bad_Format();
  } else if (!At_Line_End()) {
    // A tolerated mismatch takes the character in place of the expected
    // one, but never a line end.
    ++P;
  }
}

// A field ends at a blank or control character. Extra characters before that point are fatal, or
// passed over when errors are tolerated.
void Scanner::Expect_Field_End() {
  if (Is_Blank_Or_Control(Peek())) {
    return;
  }
  if (!Tolerate_Errors) {
    Report_Bad_Format();
  }
  while (!Is_Blank_Or_Control(Peek())) {
    ++P;
  }
}

// Reads a run of decimal digits after any blanks. A missing number is fatal even when errors are
// tolerated.
int32_t Scanner::Read_Natural() {
  Skip_Blanks();
  if (!Is_Digit(Peek())) {
    Report_Bad_Format();
  }
  int32_t Value = 0;
  while (Is_Digit(Peek())) {
    const int32_t Digit = Peek() - '0';
    // Keeps Value * 10 + Digit from passing INT32_MAX: with Value 214748364, digit 7 passes since
    // (2147483647 - 7) / 10 is 214748364, but digit 8 fails since the bound drops to 214748363.
    if (Value > (INT32_MAX - Digit) / 10) {
      Report_Bad_Format();
    }
    Value = Value * 10 + Digit;
    ++P;
  }
  return Value;
}

// The name is built in the shared name buffer, which still holds its text afterwards for callers
// such as Last_Name_Is_None. A line end where the name should start gives Error_Name when errors
// are tolerated, and is fatal otherwise.
Name_Id Scanner::Read_Name(bool Ignore_Special, bool May_Be_Quoted) {
  Namet::Text_Buffer& Buf = Namet::Shared_Name_Buffer;
  Buf.Length = 0;
  Skip_Blanks();
  if (At_Line_End()) {
    if (Tolerate_Errors) {
      return Types::Error_Name;
    }
    Report_Bad_Format();
  }

  // Inside quotation marks a doubled quotation mark stands for one and a single one closes the
  // name, so the quoted text a""b yields a"b.
  if (Peek() == '"' && May_Be_Quoted) {
    ++P;
    for (;;) {
      if (At_Line_End()) {
        if (Tolerate_Errors) {
          return Types::Error_Name;
        }
        Report_Bad_Format();
      }
      const char C = Next_Char();
      if (C == '"') {
        if (Peek() != '"') {
          break;
        }
        ++P;
      }
      if (Buf.Length >= Max_Name_Length) {
        Report_Bad_Format();
      }
      Namet::Shared_Buffer_Add_Char(C);
    }
    return Namet::Find_Or_Add_Name(Buf);
  }

  // An unquoted name runs up to a blank or control character or, unless
  // special characters are ignored, up to a delimiter. A name that starts
  // with a quotation mark (an operator symbol) ends only after its closing
  // quotation mark.
  const int32_t Start = P;
  // The first character is always taken, even a delimiter, since P advances before any test.
  for (;;) {
    ++P;
    const char C = Peek();
    if (Is_Blank_Or_Control(C)) {
      break;
    }
    if (!Ignore_Special) {
      // A name that starts with a quotation mark ends once the previous character is a quotation
      // mark at least two characters in: for "+" the test fails at offsets 1 and 2 and succeeds at
      // offset 3. In other names a '[' followed by a quotation mark and a ']' preceded by one stay
      // in the name, while the other listed characters end it.
      if (T[Start] == '"') {
        if (P - Start > 1 && T[P - 1] == '"') {
          break;
        }
      } else if (C == '(' || C == ')' || C == ',' || C == '<' || C == '=' || C == '>' || C == '{' ||
                 C == '}' || (C == '[' && Peek_At(P + 1) != '"') || (C == ']' && T[P - 1] != '"')) {
        break;
      }
    }
    // The length limit holds however the name ends, and is fatal even when errors are tolerated.
    if (P - Start >= Max_Name_Length) {
      Report_Bad_Format();
    }
  }
  Namet::Shared_Buffer_Add_Text(std::string_view(T + Start, static_cast<size_t>(P - Start)));
  return Namet::Find_Or_Add_Name(Buf);
}

// Delimiters stay part of a file name, since special characters are ignored. Where file names are
// not case sensitive the name is folded, and a new entry is made only when folding changed the
// text; the shared buffer then holds the folded text.
Name_Id Scanner::Read_File_Name(bool May_Be_Quoted) {
  const Name_Id Name = Read_Name(true, May_Be_Quoted);
  if (Name == Types::Error_Name) {
    return Name;
  }
  if (Osint::File_Names_Case_Sensitive()) {
    return Name;
  }
  std::string Folded(Namet::Shared_Name_Buffer.Text());
  Osint::Fold_File_Name_Case(Folded);
  if (Folded == Namet::Shared_Name_Buffer.Text()) {
    return Name;
  }
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(Folded);
  return Namet::Find_Or_Add_Name(Namet::Shared_Name_Buffer);
}

// Returns the characters up to a blank or control character; the view is empty when one is already
// at P.
std::string_view Scanner::Read_Word() {
  const int32_t Start = P;
  while (!Is_Blank_Or_Control(Peek())) {
    ++P;
  }
  return std::string_view(T + Start, static_cast<size_t>(P - Start));
}

// Whatever remains on the line after blanks is fatal, or dropped when errors are tolerated. The
// loop then passes the line break and any further characters below a blank, such as empty lines,
// leaving P on the next line's first character and never past the end mark.
void Scanner::End_Line() {
  Skip_Blanks();
  if (!At_Line_End()) {
    if (!Tolerate_Errors) {
      Report_Bad_Format();
    }
    while (!At_Line_End()) {
      ++P;
    }
  }
  while (P < Last && static_cast<unsigned char>(Peek()) < ' ' && Peek() != EOF_Char) {
    if (Peek() == LF) {
      // Only LF counts a line, so CR LF and LF endings give the same line numbers in the report.
      ++Line;
    }
    ++P;
  }
}

// Passes the rest of the line whatever it holds, so End_Line never finds leftovers to reject.
void Scanner::Skip_Whole_Line() {
  while (!At_Line_End()) {
    ++P;
  }
  End_Line();
}

bool Scanner::Is_Known_Key(char C) const {
  return C != 0 && Known_Keys.find(C) != std::string_view::npos;
}

// Only capital letters can be ignored; the flags are set by the constructor.
bool Scanner::Ignored(char C) const {
  return C >= 'A' && C <= 'Z' && Ignore[static_cast<size_t>(C - 'A')];
}

// Each line whose key starts no known kind is fatal, or skipped when errors are tolerated; the
// loop stops at the end mark, which is never skipped.
void Scanner::Skip_Unknown_Lines() {
  while (!Is_Known_Key(Key) && Key != EOF_Char) {
    if (!Tolerate_Errors) {
      Report_Bad_Format();
    }
    Skip_Whole_Line();
    Key = Next_Char();
  }
}

// Must be called with P on the first character of a line, where End_Line leaves it: the key is
// that character, and P then points just after it.
void Scanner::Read_Next_Line() {
  Key = Next_Char();
  Skip_Unknown_Lines();
}

// When errors are tolerated, lines are skipped until one has key C; reaching the end mark first is
// fatal in either case.
void Scanner::Find_Required_Line(char C) {
  if (Key == C) {
    return;
  }
  if (!Tolerate_Errors) {
    Report_Bad_Format();
  }
  while (Key != C) {
    if (Key == EOF_Char) {
      Report_Bad_Format();
    }
    Skip_Whole_Line();
    Key = Next_Char();
  }
}

// Every format error unwinds to Scan_ALI, so nothing after a call runs; code that goes on past an
// if (!Tolerate_Errors) Report_Bad_Format() runs only with tolerated errors.
void Scanner::Report_Bad_Format() {
  throw Bad_ALI_Format();
}

// Compares the shared buffer, so the answer concerns the name read or loaded most recently.
bool Scanner::Last_Name_Is_None() {
  return Namet::Shared_Name_Buffer.Text() == "none";
}

// ---------------------------------------------------------------------------
// The scan

Library_Info_Index Scanner::Scan() {
  // Dependencies read by this scan begin after the current last Sdep entry.
  First_Dependency_Of_Scan = Sdep.Last() + 1;

  ALIs_Record A{};
  A.Library_File = File;
  A.Object_File = Osint::Current_Object_File_Name();
  A.Source_File = Types::No_Name;
  A.Main_Kind = Main_Kind::NONE;
  A.Main_Priority = -1;
  A.Main_CPU = -1;
  A.Time_Slice = -1;
  A.Wide_Character_Encoding = 'b';
  A.Locking_Policy = ' ';
  A.Elaboration_Policy = ' ';
  A.Queuing_Policy = ' ';
  A.Task_Dispatching_Policy = ' ';
  A.Scalar_Storage_Order = ' ';
  A.First_Interrupt_State = Interrupt_States.Last() + 1;
  A.Last_Interrupt_State = Interrupt_States.Last();
  A.First_Dispatching_Range = Priority_Specific_Dispatching.Last() + 1;
  A.Last_Dispatching_Range = Priority_Specific_Dispatching.Last();
  A.Graph_Encoding = Graph_Encoding::NO_ENCODING;
  ALIs.Add_Item(A);
  Id = ALIs.Last();
  Namet::Set_Name_Int_Info(File, Id);

  // The version line comes first.
  Read_Next_Line();
  // The V line is required even when its key is ignored; only its content is then skipped.
  if (Key != 'V') {
    Report_Bad_Format();
  }
  if (Ignored('V')) {
    Skip_Whole_Line();
  } else {
    Scan_Version_Line();
  }
  Read_Next_Line();

  if (Key == 'M') {
    if (Ignored('M')) {
      Skip_Whole_Line();
    } else {
      Scan_Main_Line();
    }
    Read_Next_Line();
  }

  // The A lines belong to the whole file; each unit's argument range starts at First_Arg.
  First_Arg = Args.Last() + 1;
  while (Key == 'A') {
    if (Ignored('A')) {
      Skip_Whole_Line();
    } else {
      Scan_Arg_Line();
    }
    Read_Next_Line();
  }

  Find_Required_Line('P');
  if (Ignored('P')) {
    Skip_Whole_Line();
  } else {
    Scan_Policy_Line();
  }
  Read_Next_Line();

  Scan_Restrictions();

  while (Key == 'I') {
    if (Ignored('I')) {
      Skip_Whole_Line();
    } else {
      Scan_Interrupt_State_Line();
    }
    Read_Next_Line();
  }

  while (Key == 'S') {
    if (Ignored('S')) {
      Skip_Whole_Line();
    } else {
      Scan_Dispatching_Line();
    }
    Read_Next_Line();
  }

  Scan_Units();

  while (Key == 'E') {
    if (Ignored('E')) {
      Skip_Whole_Line();
    } else {
      Scan_Version_Reference_Line();
    }
    Read_Next_Line();
  }

  // The file's D lines form the range First_Dependency..Last_Dependency, which is empty when there
  // are none.
  ALIs[Id].First_Dependency = Sdep.Last() + 1;
  while (Key == 'D') {
    if (Ignored('D')) {
      Skip_Whole_Line();
    } else {
      Scan_Dependency_Line();
    }
    Read_Next_Line();
  }
  ALIs[Id].Last_Dependency = Sdep.Last();

  while (Key == 'G') {
    if (Ignored('G')) {
      Skip_Whole_Line();
    } else {
      Scan_Graph_Line();
    }
    Read_Next_Line();
  }

  // Cross-reference lines and whatever follows them are not read.
  if (Key != EOF_Char && Key != 'X') {
    Report_Bad_Format();
  }
  return Id;
}

// ---------------------------------------------------------------------------
// Lines before the units

void Scanner::Scan_Version_Line() {
  // Reads the text between quotation marks, at most Max_Version_Length characters; Next_Char
  // consumes the closing mark. When the limit is reached first, the rest of the line is left to
  // End_Line, which rejects it unless errors are tolerated.
  Expect_Char(' ');
  Skip_Blanks();
  Expect_Char('"');
  const int32_t Start = P;
  size_t Length = 0;
  while (Length < Max_Version_Length) {
    if (At_Line_End()) {
      // No closing quotation mark on the line.
      if (!Tolerate_Errors) {
        Report_Bad_Format();
      }
      break;
    }
    if (Next_Char() == '"') {
      break;
    }
    ++Length;
  }
  ALIs[Id].Version_Number = Keep_Version_Text(std::string_view(T + Start, Length));
  End_Line();
}

// The M line holds P or F, then optionally a priority, a T= time slice and a C= CPU in that order,
// and a required W= encoding letter; a line that ends right after P or F keeps the defaults.
void Scanner::Scan_Main_Line() {
  Expect_Char(' ');
  Skip_Blanks();
  ALIs_Record& A = ALIs[Id];
  if (Peek() == 'P') {
    A.Main_Kind = Main_Kind::PROC;
  } else if (Peek() == 'F') {
    A.Main_Kind = Main_Kind::FUNC;
  } else {
    Report_Bad_Format();
  }
  Advance();
  Skip_Blanks();
  if (At_Line_End()) {
    End_Line();
    return;
  }
  // A priority is read when the next character code is at most 64, which covers the digits but
  // none of the capital letters T, C and W that start the other fields.
  if (static_cast<unsigned char>(Peek()) <= 64) {
    A.Main_Priority = Read_Natural();
    Skip_Blanks();
  }
  if (Peek() == 'T') {
    ++P;
    Expect_Char('=');
    A.Time_Slice = Read_Natural();
    Skip_Blanks();
  }
  if (Peek() == 'C') {
    ++P;
    Expect_Char('=');
    A.Main_CPU = Read_Natural();
    Skip_Blanks();
  }
  Expect_Char('W');
  Expect_Char('=');
  if (At_Line_End()) {
    if (!Tolerate_Errors) {
      Report_Bad_Format();
    }
  } else {
    A.Wide_Character_Encoding = Next_Char();
  }
  End_Line();
}

// The whole rest of the line, blanks included, is one argument. Any -fstack-check option other
// than exactly -fstack-check=no sets Any_Stack_Check, so -fstack-check=specific sets it.
void Scanner::Scan_Arg_Line() {
  Expect_Char(' ');
  const int32_t Start = P;
  while (!At_Line_End()) {
    ++P;
  }
  const std::string_view Arg(T + Start, static_cast<size_t>(P - Start));
  Args.Add_Item(Arg_Record{Owned_Copy(Arg), static_cast<int32_t>(Arg.size())});
  if (Arg.starts_with("-fstack-check") && Arg != "-fstack-check=no") {
    Any_Stack_Check = true;
  }
  End_Line();
}

// An empty P line, or one without NS, marks the file as lacking Normalize_Scalars. Each field is
// two letters after a blank, and many set both a flag on the file and a partition-wide Any_ flag.
// A policy letter is copied to the partition value too, so the file read last decides it.
void Scanner::Scan_Policy_Line() {
  bool Had_NS = false;
  if (At_Line_End()) {
    Any_Without_Normalize_Scalars = true;
    End_Line();
    return;
  }
  // A code whose second letter completes no code: passed over when errors
  // are tolerated.
  const auto Bad_Code = [this] {
    if (!Tolerate_Errors) {
      Report_Bad_Format();
    }
  };
  do {
    Expect_Char(' ');
    Skip_Blanks();
    ALIs_Record& A = ALIs[Id];
    // A policy letter; a line end in its place is a bad code.
    const auto Policy = [&](char& Field, char& Partition_Field) {
      if (At_Line_End()) {
        Bad_Code();
      } else {
        Field = Next_Char();
        Partition_Field = Field;
      }
    };
    const char First = Next_In_Line();
    switch (First) {
    case 'C':
      Expect_Char('E');
      A.Compile_Errors = true;
      break;
    case 'D':
      Expect_Char('B');
      Opt::Detect_Blocking = true;
      break;
    case 'G':
      Expect_Char('P');
      A.GP_Flag = true;
      Any_GP_Flag = true;
      break;
    case 'E':
      Policy(A.Elaboration_Policy, Partition_Elaboration_Policy);
      break;
    case 'L':
      Policy(A.Locking_Policy, Partition_Locking_Policy);
      break;
    case 'Q':
      Policy(A.Queuing_Policy, Partition_Queuing_Policy);
      break;
    case 'T':
      Policy(A.Task_Dispatching_Policy, Partition_Task_Dispatching_Policy);
      break;
    case 'F':
      if (Next_In_Line() == 'X') {
        A.Front_End_Exceptions = true;
        Any_Front_End_Exceptions = true;
      } else {
        Bad_Code();
      }
      break;
    case 'N':
      switch (Next_In_Line()) {
      case 'C':
        A.No_Component_Reordering = true;
        Any_No_Component_Reordering = true;
        break;
      case 'O':
        A.No_Object = true;
        Any_No_Object = true;
        break;
      case 'R':
        Opt::No_Run_Time_Mode = true;
        Opt::Configurable_Run_Time_Mode = true;
        break;
      case 'S':
        A.Normalize_Scalars = true;
        Any_Normalize_Scalars = true;
        Had_NS = true;
        break;
      default:
        Bad_Code();
      }
      break;
    case 'O': {
      const char Order = Next_In_Line();
      if (Order == 'H' || Order == 'L') {
        A.Scalar_Storage_Order = Order;
        Any_Scalar_Storage_Order = true;
      } else {
        Bad_Code();
      }
      break;
    }
    case 'S':
      switch (Next_In_Line()) {
      case 'L':
        A.SAL_Interface = true;
        break;
      case 'S':
        Opt::Sec_Stack_Used = true;
        break;
      default:
        Bad_Code();
      }
      break;
    case 'U':
      switch (Next_In_Line()) {
      case 'A':
        Any_Unreserve_All_Interrupts = true;
        break;
      case 'X':
        A.UX_Flag = true;
        break;
      default:
        Bad_Code();
      }
      break;
    case 'Z':
      if (Next_In_Line() == 'X') {
        A.Zero_Cost_Exceptions = true;
        Any_Zero_Cost_Exceptions = true;
      } else {
        Bad_Code();
      }
      break;
    default:
      // The second letter is read before the error so that, when errors are tolerated, the next
      // pass starts at the following field.
      Next_In_Line();
      Bad_Code();
    }
  } while (!At_Line_End());

  if (!Had_NS) {
    Any_Without_Normalize_Scalars = true;
  }
  End_Line();
}

void Scanner::Scan_Interrupt_State_Line() {
  Interrupt_State_Record I{};
  I.Interrupt = Read_Natural();
  Skip_Blanks();
  I.State = Next_In_Line();
  I.Pragma_Line = Read_Natural();
  End_Line();
  Interrupt_States.Add_Item(I);
  ALIs[Id].Last_Interrupt_State = Interrupt_States.Last();
}

void Scanner::Scan_Dispatching_Line() {
  Specific_Dispatching_Record S{};
  Expect_Char(' ');
  Skip_Blanks();
  S.Policy = Next_In_Line();
  Skip_Blanks();
  S.First_Priority = Read_Natural();
  S.Last_Priority = Read_Natural();
  S.Pragma_Line = Read_Natural();
  End_Line();
  Priority_Specific_Dispatching.Add_Item(S);
  ALIs[Id].Last_Dispatching_Range = Priority_Specific_Dispatching.Last();
}

} // namespace ALI
