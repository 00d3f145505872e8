// The message buffer: its building blocks, the insertions that the
// template characters call for, and the prescan that classifies a template.
#include "core/casing.h"
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/snames.h"
#include "core/stylesw.h"
#include "core/targparm.h"
#include "core/uintp.h"
#include "libinfo/erroutc.h"
#include "libinfo/sinput.h"

#include <array>

namespace Erroutc {

namespace {

using Casing::Casing_Kind;
using Namet::Shared_Name_Buffer;

constexpr const char* Unit_Name = "erroutc-text";

bool Ends_With(std::string_view S) {
  return Message_Text().ends_with(S);
}

// Start_Message_Text sets Flagged_File from the flag position. A number outside 1 ..
// Last_Source_File, such as No_Source_File, counts as unknown, and the two casing queries below
// then give Casing::UNKNOWN without asking Sinput.
bool Flagged_File_Known() {
  return Flagged_File >= 1 && Flagged_File <= Sinput::Last_Source_File();
}

Casing_Kind Identifier_Casing() {
  return Flagged_File_Known() ? Sinput::Identifier_Casing(Flagged_File) : Casing::UNKNOWN;
}

Casing_Kind Keyword_Casing() {
  return Flagged_File_Known() ? Sinput::Keyword_Casing(Flagged_File) : Casing::UNKNOWN;
}

// The texts that stand for the class-wide form of an aspect.
struct Translation {
  std::string_view From;
  std::string_view To;
};
// Add_Text replaces a whole text that equals a From entry with its To entry, so a name stored as
// "_Post" is shown as "Post'Class". A text that only contains one, such as "_Post_x", is written
// unchanged.
constexpr std::array<Translation, 9> Class_Aspects = {{
    {"_Pre", "Pre'Class"},
    {"_pre", "pre'class"},
    {"_PRE", "PRE'CLASS"},
    {"_Post", "Post'Class"},
    {"_post", "post'class"},
    {"_POST", "POST'CLASS"},
    {"_Type_Invariant", "Type_Invariant'Class"},
    {"_type_invariant", "type_invariant'class"},
    {"_TYPE_INVARIANT", "TYPE_INVARIANT'CLASS"},
}};

// Goes through Add_Char so the length limit applies, but skips the Class_Aspects lookup that
// Add_Text does.
void Add_Raw(std::string_view S) {
  for (char C : S) {
    Add_Char(C);
  }
}

void Add_Error_Name() {
  Add_Blank();
  Add_Raw("<error>");
}

// The name, between quotes unless quoting is manual.
void Add_Quoted_Name_Buffer() {
  Add_Quote();
  Add_Name_Buffer();
  Add_Quote();
}

bool Is_Upper(char C) {
  return C >= 'A' && C <= 'Z';
}

bool Is_Lower(char C) {
  return C >= 'a' && C <= 'z';
}

// J indexes an insertion character C that makes a warning. Stores the tag
// that follows it and returns the index of the tag's last character (J
// when none follows).
size_t Read_Warning_Tag(std::string_view T, size_t J) {
  const char C = T[J];
  // Positions past the end of T read as '\0', which matches none of the tag shapes, so a template
  // that ends right after C is read without going out of range.
  auto At = [&](size_t K) { return K < T.size() ? T[K] : '\0'; };
  const char A = At(J + 1);
  const char B = At(J + 2);
  const char D = At(J + 3);
  if (A == C) {
    Msg_Warn_Chr[0] = '?';
    Msg_Warn_Chr[1] = ' ';
    return J + 1;
  }
  // Example: in "x?w?y" with J = 1, A is 'w' and B is '?', so the tag is "w " and the result 3
  // indexes the closing '?'.
  if ((A == '$' || A == '*' || Is_Lower(A)) && B == C) {
    Msg_Warn_Chr[0] = A;
    Msg_Warn_Chr[1] = ' ';
    return J + 2;
  }
  // A '.' or '_' followed by a lower-case letter makes a two-character tag, so "?.u?" gives ".u".
  if ((A == '.' || A == '_') && Is_Lower(B) && D == C) {
    Msg_Warn_Chr[0] = A;
    Msg_Warn_Chr[1] = B;
    return J + 3;
  }
  // A closing character that closes no tag is a malformed template.
  VURL_CHECK(B != C && !((A == '.' || A == '_') && D == C), Unit_Name);
  // When there is no tag, the warning gets a blank tag and the scan resumes right after C.
  Msg_Warn_Chr[0] = ' ';
  Msg_Warn_Chr[1] = ' ';
  return J;
}

} // namespace

// ---------------------------------------------------------------------------
// Building blocks

void Add_Char(char C) {
  // Characters past Max_Message_Length are dropped silently, so a long message is cut short rather
  // than overrunning Message_Buffer. Every adder in this unit ends up here.
  if (Message_Length < Max_Message_Length) {
    Message_Buffer[Message_Length++] = C;
  }
}

void Add_Blank() {
  // Adds no blank at the start of the buffer, after a blank, '(' or '-', or while quoting
  // manually.
  if (Message_Length > 0 && !Quote_Manually) {
    const char Last = Message_Buffer[Message_Length - 1];
    if (Last != ' ' && Last != '(' && Last != '-') {
      Add_Char(' ');
    }
  }
}

void Add_Blank_Unless_Open() {
  // Works like Add_Blank, except that a preceding '"' also suppresses the blank and a preceding
  // '-' does not.
  if (Message_Length > 0 && !Quote_Manually) {
    const char Last = Message_Buffer[Message_Length - 1];
    if (Last != ' ' && Last != '"' && Last != '(') {
      Add_Char(' ');
    }
  }
}

void Add_Quote() {
  if (!Quote_Manually) {
    Add_Char('"');
  }
}

void Add_Int(int32_t N) {
  Add_Raw(std::to_string(N));
}

void Add_Text(std::string_view S) {
  for (const Translation& T : Class_Aspects) {
    if (S == T.From) {
      Add_Raw(T.To);
      return;
    }
  }
  Add_Raw(S);
}

void Add_Name_Buffer() {
  Add_Text(Shared_Name_Buffer.Text());
}

bool Buffer_Ends_With_Char(char C) {
  return Message_Length > 0 && Message_Buffer[Message_Length - 1] == C;
}

void Buffer_Remove_Char(char C) {
  if (Buffer_Ends_With_Char(C)) {
    --Message_Length;
  }
}

bool Buffer_Ends_With_Word(std::string_view S) {
  const auto Len = static_cast<int32_t>(S.size());
  // With the buffer "is at" and S "at", Len is 2 and index 5 - 2 - 1 = 2 holds the blank, so this
  // is true. "that" fails because index 1 is 'h', and a buffer of just "at" fails the length test.
  return Message_Length > Len && Message_Buffer[Message_Length - Len - 1] == ' ' && Ends_With(S);
}

void Buffer_Remove_Word(std::string_view S) {
  if (Buffer_Ends_With_Word(S)) {
    // Only the word is removed; the blank before it stays.
    Message_Length -= static_cast<int32_t>(S.size());
  }
}

// ---------------------------------------------------------------------------
// Insertions

void Insert_Name() {
  // The shift at the end runs even for No_Name and Error_Name, so each '%' consumes exactly one
  // name.
  const Types::Name_Id N = Err_Vars::Msg_Name_1;
  if (N == Types::Error_Name) {
    Add_Error_Name();
  } else if (N != Types::No_Name) {
    Add_Blank_Unless_Open();
    Namet::Load_Unqualified_Decoded_Name(N);
    Namet::Text_Buffer& B = Shared_Name_Buffer;
    // When the character before position Length is '%' and the one at Length is 'b' or 's', two
    // positions are dropped from the name.
    if (B.Length > 2 && B[B.Length - 1] == '%' && (B[B.Length] == 'b' || B[B.Length] == 's')) {
      B.Length -= 2;
    }
    // Then, if at least two positions remain, an upper-case character at position Length is
    // dropped as well.
    if (B.Length >= 2 && Is_Upper(B[B.Length])) {
      --B.Length;
    }
    const std::string_view Text = B.Text();
    // A name that starts with a quote or an apostrophe, or ends in ')', is written as decoded,
    // with no casing and no added quotes.
    if (Text.starts_with('"') || Text.starts_with('\'') || Text.ends_with(')')) {
      Add_Name_Buffer();
    } else {
      Casing::Apply_Casing_To_Shared_Buffer(Identifier_Casing(), Casing::MIXED_CASE);
      Add_Quoted_Name_Buffer();
    }
  }
  // Msg_Name_3 is copied down but not cleared. With names (a, b, c), three '%' insert a, b and c,
  // and a fourth '%' repeats c.
  Err_Vars::Msg_Name_1 = Err_Vars::Msg_Name_2;
  Err_Vars::Msg_Name_2 = Err_Vars::Msg_Name_3;
}

namespace {

// The stored characters of N, for the literal and file-name insertions.
void Add_Stored_Name(Types::Name_Id N) {
  if (N == Types::Error_Name) {
    Add_Error_Name();
  } else if (N != Types::No_Name) {
    // Unlike Insert_Name, this loads the characters as stored (Load_Name, not decoded), applies no
    // casing, and uses Add_Blank rather than Add_Blank_Unless_Open.
    Add_Blank();
    Namet::Load_Name(N);
    Add_Quoted_Name_Buffer();
  }
}

} // namespace

void Insert_Literal_Name() {
  Add_Stored_Name(Err_Vars::Msg_Name_1);
  Err_Vars::Msg_Name_1 = Err_Vars::Msg_Name_2;
  Err_Vars::Msg_Name_2 = Err_Vars::Msg_Name_3;
}

void Insert_File_Name() {
  Add_Stored_Name(Err_Vars::Msg_File_1);
  Err_Vars::Msg_File_1 = Err_Vars::Msg_File_2;
  Err_Vars::Msg_File_2 = Err_Vars::Msg_File_3;
}

void Insert_Keyword_Name() {
  // The blank is added before the No_Name test. Msg_Name_1 is not shifted here, so a '%' that
  // follows sees the same name.
  Add_Blank_Unless_Open();
  if (Err_Vars::Msg_Name_1 == Types::No_Name) {
    return;
  }
  Namet::Load_Name(Err_Vars::Msg_Name_1);
  Casing::Apply_Casing_To_Shared_Buffer(Keyword_Casing(), Casing::ALL_LOWER_CASE);
  Add_Quoted_Name_Buffer();
}

void Start_Message_Text(Source_Ptr P) {
  // Must run before each message is built: the insertions read Flagged_File for casing, and
  // resetting Message_Length starts the text afresh.
  Quote_Manually = false;
  Message_Length = 0;
  Flagged_File = Sinput::File_Of_Position(P);
}

size_t Expand_Common_Insertion(char C, std::string_view T, size_t J, Source_Ptr P) {
  switch (C) {
  case '#':
    Insert_Line_Reference(Err_Vars::Msg_Sloc, P);
    break;
  case '%':
    // A second '%' right after the first selects the literal insertion and is consumed; a lone '%'
    // inserts the decoded name.
    if (J < T.size() && T[J] == '%') {
      ++J;
      Insert_Literal_Name();
    } else {
      Insert_Name();
    }
    break;
  case '\'':
    // The character after an apostrophe is copied verbatim even when it is an insertion character.
    // An apostrophe at the very end of the template adds nothing.
    if (J < T.size()) {
      Add_Char(T[J]);
      ++J;
    }
    break;
  case '*':
    Insert_Keyword_Name();
    break;
  case '@':
    // This insertion writes something only with layout checks on; Msg_Col 4 gives " in column 5".
    if (Stylesw::Layout_Checks_On()) {
      Add_Text(" in column ");
      Add_Int(Err_Vars::Msg_Col + 1);
    }
    break;
  case '^':
    Insert_Uint();
    break;
  case '`':
    // Writes the '"' itself both when quoting starts and when it stops, while the name insertions
    // in between add no quotes or blanks of their own.
    Quote_Manually = !Quote_Manually;
    Add_Char('"');
    break;
  case '{':
    Insert_File_Name();
    break;
  case '~': {
    int32_t Len = Err_Vars::Msg_String_Length;
    // The length is clamped to 0 .. Msg_String_Max, so a negative length gives an empty text and
    // an overlong one is cut.
    Len = Len < 0 ? 0 : (Len > Err_Vars::Msg_String_Max ? Err_Vars::Msg_String_Max : Len);
    Add_Text(std::string_view(Err_Vars::Msg_String, size_t(Len)));
    break;
  }
  default:
    // A run of two or more upper-case letters is a keyword, read from J - 1, the index of C. For
    // "use RM 3" with C = 'R' at index 4 and J = 5, the run "RM" is read and 6 is returned. A
    // single upper-case letter is copied as itself.
    if (Is_Upper(C) && J < T.size() && Is_Upper(T[J])) {
      J = Insert_Upper_Word(T, J - 1);
    } else {
      Add_Char(C);
    }
    break;
  }
  return J;
}

size_t Insert_Upper_Word(std::string_view Template, size_t J) {
  Add_Blank_Unless_Open();
  // The shared name buffer is reused as scratch, discarding the name it held.
  Shared_Name_Buffer.Length = 0;
  while (J < Template.size() && Is_Upper(Template[J])) {
    Namet::Shared_Buffer_Add_Char(Template[J]);
    ++J;
  }
  const std::string_view Word = Shared_Name_Buffer.Text();
  // These two words are written as they appear in the template, unquoted and uncased. Every other
  // run is quoted and takes the flagged file's keyword casing, with ALL_LOWER_CASE as the fallback
  // argument.
  if (Word == "RM" || Word == "QORDA") {
    Add_Name_Buffer();
  } else {
    Casing::Apply_Casing_To_Shared_Buffer(Keyword_Casing(), Casing::ALL_LOWER_CASE);
    Add_Quoted_Name_Buffer();
  }
  return J;
}

void Insert_Uint() {
  Add_Blank();
  Uintp::Image_To_Buffer(Err_Vars::Msg_Uint_1, Uintp::AUTO);
  for (int32_t J = 0; J < Uintp::Image_Length; ++J) {
    Add_Char(Uintp::Image_Buffer[J]);
  }
  // Msg_Uint_2 is copied down but kept, so a third '^' repeats the second value.
  Err_Vars::Msg_Uint_1 = Err_Vars::Msg_Uint_2;
}

void Insert_Run_Time_Name() {
  // Without a run-time name nothing is written, not even the blank.
  if (Targparm::Run_Time_Name == Types::No_Name) {
    return;
  }
  Add_Blank_Unless_Open();
  Add_Char('(');
  Namet::Load_Name(Targparm::Run_Time_Name);
  Casing::Apply_Casing_To_Shared_Buffer(Casing::MIXED_CASE);
  Add_Name_Buffer();
  Add_Char(')');
}

void Add_Class_Suffix() {
  // The flag is cleared before anything is written, so only one call appends the apostrophe and
  // the Name_Class name, with no blank before it.
  if (!Class_Suffix_Pending) {
    return;
  }
  Class_Suffix_Pending = false;
  Add_Char('\'');
  Namet::Load_Name(Snames::Name_Class);
  Casing::Apply_Casing_To_Shared_Buffer(Identifier_Casing(), Casing::MIXED_CASE);
  Add_Name_Buffer();
}

void Insert_Line_Reference(Source_Ptr Loc, Source_Ptr Flag) {
  // Each pass names one location. When that location's file is an instantiation, the pass appends
  // ", instance " and repeats with the instantiation position; the next pass's Add_Blank then adds
  // nothing.
  for (;;) {
    Add_Blank();
    switch (Loc) {
    case -4:
      Add_Text("in package System");
      Insert_Run_Time_Name();
      return;
    case -3:
      Add_Text("in package Standard.ASCII");
      return;
    case -2:
      Add_Text("in package Standard");
      return;
    default:
      break;
    }
    if (!Ends_With(" from ")) {
      Add_Text("at ");
    }
    if (Loc == Types::No_Location) {
      Add_Text("unknown location");
      return;
    }
    const Source_File_Number Loc_File = Sinput::File_Of_Position(Loc);
    const Source_File_Number Flag_File = Sinput::File_Of_Position(Flag);
    // Files are compared by full path; a match gives "line N". Otherwise the reference name is
    // written followed by ":N", and the number is omitted for internal files under
    // Debug_Flag_Dot_k.
    if (Sinput::Full_Path_Name_Of(Loc_File) == Sinput::Full_Path_Name_Of(Flag_File)) {
      Add_Text("line ");
      Add_Int(Sinput::Logical_Line_Number(Loc));
    } else {
      const Types::Name_Id Ref = Sinput::Reference_Name(Loc_File);
      Namet::Load_Name(Ref);
      Add_Name_Buffer();
      if (!(Debug::Debug_Flag_Dot_k && Fname::Is_Internal_File(Ref))) {
        Add_Char(':');
        Add_Int(Sinput::Logical_Line_Number(Loc));
      }
    }
    const Source_Ptr Inst = Sinput::Instantiation_Of(Loc_File);
    if (Inst == Types::No_Location || Hide_Instance_Chain) {
      return;
    }
    Add_Text(", instance ");
    Loc = Inst;
  }
}

// ---------------------------------------------------------------------------
// Prescan

void Prescan_Message(std::string_view T) {
  // A template starting with '\\' keeps the classification left by the previous message. Without
  // Debug_Flag_F nothing at all is scanned.
  if (T.starts_with('\\')) {
    if (!Debug::Debug_Flag_F) {
      return;
    }
  } else {
    Msg_Is_Serious = true;
    Msg_Is_Style = false;
    Msg_Is_Unconditional = false;
    Msg_Is_Warning = false;
    Msg_Is_Raise = false;
    // Each prefix must be followed by at least one more character, so a template that is exactly
    // "(style)" is not style.
    Msg_Is_Style = T.size() > 7 && T.starts_with("(style)");
    Msg_Is_Info = T.size() > 6 && T.starts_with("info: ");
    Msg_Is_Check = (T.size() > 8 && T.starts_with("medium: ")) ||
                   (T.size() > 6 && T.starts_with("high: ")) ||
                   (T.size() > 5 && T.starts_with("low: "));
  }
  Msg_Has_Double_Bang = false;
  Msg_Has_Line_Insertion = false;
  for (size_t J = 0; J < T.size(); ++J) {
    switch (T[J]) {
    case '\'':
      // The character after an apostrophe is skipped, so a quoted '?', '!' or '#' does not
      // classify the message.
      ++J;
      break;
    case '?':
      Msg_Is_Warning = true;
      J = Read_Warning_Tag(T, J);
      break;
    case '<':
      // When Err_Vars::Msg_Warn is false, this also clears a warning set by an earlier '?' in the
      // same template.
      Msg_Is_Warning = Err_Vars::Msg_Warn;
      if (Msg_Is_Warning) {
        J = Read_Warning_Tag(T, J);
      }
      break;
    case '!':
      Msg_Is_Unconditional = true;
      if (J + 1 < T.size() && T[J + 1] == '!') {
        Msg_Has_Double_Bang = true;
        ++J;
      }
      break;
    case '#':
      Msg_Has_Line_Insertion = true;
      break;
    case '|':
      Msg_Is_Serious = false;
      break;
    default:
      break;
    }
  }
  // This runs after the scan, so these kinds are never serious, whatever the markers said.
  if (Msg_Is_Info || Msg_Is_Warning || Msg_Is_Style || Msg_Is_Check) {
    Msg_Is_Serious = false;
  }
}

} // namespace Erroutc
