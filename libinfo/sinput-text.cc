// Location texts and printing, line ends and byte order marks for the
// scanners, and the span of a syntax subtree.

#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/widechar.h"
#include "libinfo/scans.h"
#include "libinfo/sinput.h"
#include "tree/atree.h"
#include "tree/sinfo-nodes.h"

namespace Sinput {

namespace {

constexpr char LF = 10;
constexpr char VT = 11;
constexpr char FF = 12;
constexpr char CR = 13;

// Writes name:line:column for P, then the instantiation place in brackets, recursing through
// Print_Location for each level.
void Write_Location(Source_Ptr P) {
  const Source_File_Number S = File_Of_Position(P);
  Namet::Print_Name(Debug_Source_Name(S));
  Output::Write_Character(':');
  // Position 0 has no column worth computing, so it is shown as the first logical line of its
  // file, column 1.
  if (P == 0) {
    Output::Write_Integer(Logical_Line(1, S));
    Output::Write_Text(":1");
  } else {
    Output::Write_Integer(Logical_Line_Number(P));
    Output::Write_Character(':');
    Output::Write_Integer(Column_Of(P));
  }
  const Source_Ptr Inst = Instantiation_Of(S);
  if (Inst != No_Source_Location) {
    Output::Write_Text(" [");
    Print_Location(Inst);
    Output::Write_Character(']');
  }
}

// Writes the message to standard error, restores standard output, then throws, so callers never
// return from it.
[[noreturn]] void Reject_Encoding(std::string_view Message) {
  Output::Select_Standard_Error();
  Output::Write_Text_Line(Message);
  Output::Select_Standard_Output();
  throw Types::Unrecoverable_Error();
}

} // namespace

// ---------------------------------------------------------------------------
// Output

void Print_Location(Source_Ptr P) {
  // Both sentinels are handled here, before Write_Location, which would otherwise look them up in
  // the position map.
  if (P == No_Source_Location) {
    Output::Write_Text("<no location>");
  } else if (P < No_Source_Location) {
    Output::Write_Text("<standard location>");
  } else {
    Write_Location(P);
  }
}

void Print_Location_Line(Source_Ptr P) {
  Print_Location(P);
  Output::End_Line();
}

// Appends file:line for P and then for each enclosing instantiation, joined by " instantiated at
// ", until Instantiation_Of yields No_Source_Location.
void Append_Location_Text(Namet::Text_Buffer& Buf, Source_Ptr P) {
  Source_Ptr Q = P;
  for (;;) {
    const Source_File_Number S = File_Of_Position(Q);
    Namet::Text_Buffer_Add_Name(Buf, Reference_Name(S));
    Namet::Text_Buffer_Add_Char(Buf, ':');
    Namet::Text_Buffer_Add_Natural(Buf, Logical_Line_Number(Q));
    Q = Instantiation_Of(S);
    if (Q == No_Source_Location) {
      return;
    }
    Namet::Text_Buffer_Add_Text(Buf, " instantiated at ");
  }
}

std::string Location_Text(Source_Ptr P) {
  Namet::Text_Buffer Buf(4096);
  Append_Location_Text(Buf, P);
  return std::string(Buf.Text());
}

void Print_Time_Stamp(Source_File_Number S) {
  const Types::Time_Stamp T = Time_Stamp(S);
  const char* C = T.Chars;
  std::string Text;
  // A stamp starting with '9' uses the twelve-character form and is printed with "19" in front.
  // Any other stamp is read as fourteen characters with a four-digit year.
  if (C[0] == '9') {
    // The older form with a two-digit year of the twentieth century.
    Text = std::string("19") + C[0] + C[1] + '-' + C[2] + C[3] + '-' + C[4] + C[5] + ' ' + C[6] +
           C[7] + ':' + C[8] + C[9] + ':' + C[10] + C[11];
  } else {
    Text = std::string() + C[0] + C[1] + C[2] + C[3] + '-' + C[4] + C[5] + '-' + C[6] + C[7] + ' ' +
           C[8] + C[9] + ':' + C[10] + C[11] + ':' + C[12] + C[13];
  }
  Output::Write_Text(Text);
}

// ---------------------------------------------------------------------------
// Scanning support

void Skip_Line_End(Source_Ptr& P, bool& Physical) {
  // Moves P past the line end at P; Physical tells whether a new physical line begins. CR LF
  // counts as one line end, and a lone CR or LF counts as one too.
  const Source_Buffer_Ptr Text = Current_Source_Text;
  const char C = Text[P];
  if (C == CR) {
    P += Text[P + 1] == LF ? 2 : 1;
  } else if (C == LF) {
    P += 1;
  } else if (C == VT || C == FF) {
    // VT and FF end a logical line only, so no line start is recorded for them.
    P += 1;
    Physical = false;
    return;
  } else {
    // Any other terminator is taken to be a multi-byte encoded one.
    Widechar::Pass_Wide_Char(Text, P);
  }
  // A line start is recorded only before text and only beyond the last one recorded, so rescanning
  // the same line end adds no duplicate.
  if (Text[P] != Types::EOF_Char) {
    const Source_File_Record& R = Source_File[Current_Source_File];
    if (P > R.Lines_Table[R.Last_Source_Line - 1]) {
      Add_Line_Start(Current_Source_File, P);
    }
  }
  Physical = true;
}

Byte_Order_Mark Classify_Byte_Order_Mark(Source_Buffer_Ptr Text, Source_Ptr P, int32_t& Length) {
  // The bytes before the end mark, at most four.
  unsigned char B[4] = {0, 0, 0, 0};
  int32_t Count = 0;
  // Stops at the end mark, so a short file is never read beyond it.
  while (Count < 4 && Text[P + Count] != Types::EOF_Char) {
    B[Count] = static_cast<unsigned char>(Text[P + Count]);
    ++Count;
  }
  struct Mark {
    Byte_Order_Mark Kind;
    int32_t Length;
    unsigned char Bytes[4];
  };
  // Longer marks first: the UTF-32 little-endian mark starts like the
  // UTF-16 one.
  static constexpr Mark Marks[] = {
      {Byte_Order_Mark::UTF32_BE, 4, {0x00, 0x00, 0xFE, 0xFF}},
      {Byte_Order_Mark::UTF32_LE, 4, {0xFF, 0xFE, 0x00, 0x00}},
      {Byte_Order_Mark::UTF8, 3, {0xEF, 0xBB, 0xBF, 0}},
      {Byte_Order_Mark::UTF16_BE, 2, {0xFE, 0xFF, 0, 0}},
      {Byte_Order_Mark::UTF16_LE, 2, {0xFF, 0xFE, 0, 0}},
  };
  for (const Mark& M : Marks) {
    // A mark matches only if the file has at least as many bytes before the end mark.
    if (M.Length <= Count && std::equal(M.Bytes, M.Bytes + M.Length, B)) {
      Length = M.Length;
      return M.Kind;
    }
  }
  Length = 0;
  return Byte_Order_Mark::NONE;
}

void Check_Byte_Order_Mark() {
  const Source_Buffer_Ptr Text = Current_Source_Text;
  // A source with fewer than five bytes before the end mark is left unchecked.
  for (Source_Ptr J = 0; J < 5; ++J) {
    if (Text[Scans::Scan_Ptr + J] == Types::EOF_Char) {
      return;
    }
  }
  int32_t Length = 0;
  switch (Classify_Byte_Order_Mark(Text, Scans::Scan_Ptr, Length)) {
  // A UTF-8 mark is skipped so that scanning and line starts begin after it, and UTF-8 wide
  // encoding is switched on.
  case Byte_Order_Mark::UTF8:
    Scans::Scan_Ptr += Length;
    Scans::Current_Line_Start = Scans::Scan_Ptr;
    Scans::First_Non_Blank_Location = Scans::Scan_Ptr;
    Opt::Wide_Encoding_Method = Widechar::Method_UTF_8;
    Opt::Upper_Half_Encoding = true;
    return;
  case Byte_Order_Mark::UTF16_BE:
  case Byte_Order_Mark::UTF16_LE:
    // Reject_Encoding never returns, so there is no fall-through into the UTF-32 case.
    Reject_Encoding("UTF-16 encoding format not recognized");
  case Byte_Order_Mark::UTF32_BE:
  case Byte_Order_Mark::UTF32_LE:
    Reject_Encoding("UTF-32 encoding format not recognized");
  case Byte_Order_Mark::NONE:
    return;
  }
}

// ---------------------------------------------------------------------------
// Subtrees

void Position_Span_Of_Subtree(Node_Id N, Source_Ptr& Min, Source_Ptr& Max) {
  // Min and Max start at N's own location and widen over the subtree. Nodes whose original comes
  // from another file are skipped with their descendants, and negative locations do not count.
  Min = Sinfo::Nodes::Sloc(N);
  Max = Min;
  const Source_File_Number F = File_Of_Position(Min);
  Atree::Traverse_Subtree(N, [&](Node_Id Node) {
    const Source_Ptr Loc = Sinfo::Nodes::Sloc(Atree::Original_Of(Node));
    if (File_Of_Position(Loc) != F) {
      return Atree::SKIP;
    }
    if (Loc >= 0) {
      Min = Loc < Min ? Loc : Min;
      Max = Loc > Max ? Loc : Max;
    }
    return Atree::OK_ORIG;
  });
}

} // namespace Sinput
