/*
 * Keeps each string as a start and length into one shared array of character codes, with the
 * entries held in a second table indexed by String_Id. Strings are built one at a time at the end
 * of both tables. Open_String or Open_Copy_Of_String adds an entry, the Add_ calls append codes
 * and lengthen the last entry, and Close_String returns its id. Shared_Codes records how much of
 * the open string still overlaps an earlier one, so Drop_Last_Char never shrinks storage that
 * another entry reads. Remember_Table_Ends and Forget_Since_Remembered roll both tables back
 * together.
 */
#include "core/stringt.h"

#include "core/output.h"
#include "core/table.h"

#include <algorithm>

namespace Stringt {

String_Id Null_String_Id = Types::First_String_Id;

namespace {

constexpr const char* Unit = "stringt";

constinit Table::Table<String_Entry, String_Id> Strings(Types::First_String_Id, 500, 150,
                                                        "Strings");
constinit Table::Table<Char_Code, Int> String_Chars(0, 2'500, 150, "String_Chars");

// How many leading codes the last string shares with an earlier one (made
// by Open_Copy_Of_String without copying). Dropping one of those codes in
// place would let the next append overwrite the earlier string.
Int Shared_Codes = 0;

struct Saved_Ends {
  String_Id Strings_Last;
  Int Chars_Last;
  Int Shared_Codes;
};
// Until Remember_Table_Ends runs, these ends sit one below each table's first index, so
// Forget_Since_Remembered would empty both tables.
Saved_Ends Remembered_Ends = {Types::First_String_Id - 1, -1, 0};

constexpr int Max_Printed_Codes = 1'000;

} // namespace

void Initialize() {
  Reset_String_Table();
}

// Building.

void Open_String() {
  // The entry starts just past the last stored code with length 0, so every later append lands
  // inside it.
  Strings.Add_Item({String_Chars.Last() + 1, 0});
  Shared_Codes = 0;
}

void Open_Copy_Of_String(String_Id Id) {
  const String_Entry Source = Strings[Id];
  // When the source's codes are the last ones stored, the new entry reuses them, and appends go
  // after them without changing the source. E.g. source {10, 3} with the last code at 12 gives a
  // new entry {10, 3}; a following Add_Character writes code 13 and makes it {10, 4}.
  if (Source.Start + Source.Length - 1 == String_Chars.Last()) {
    Strings.Add_Item(Source);
    Shared_Codes = Source.Length;
    return;
  }
  // Otherwise the codes are copied, so the new string owns its storage and nothing is shared.
  Strings.Add_Item({String_Chars.Last() + 1, Source.Length});
  for (Int I = 0; I < Source.Length; ++I) {
    String_Chars.Add_Item(String_Chars[Source.Start + I]);
  }
  Shared_Codes = 0;
}

void Add_Char_Code(Char_Code Code) {
  String_Chars.Add_Item(Code);
  // Only the last entry grows, so this relies on the open string being the last one.
  Strings[Strings.Last()].Length += 1;
}

void Add_Character(char C) {
  Add_Char_Code(Types::Char_Code_Of(C));
}

void Add_Text(std::string_view Text) {
  for (char C : Text) {
    Add_Character(C);
  }
}

void Add_String(String_Id Id) {
  // The source entry is copied before the array grows, and addresses are taken only after
  // Set_Last_Index, since growing may move the storage.
  const String_Entry Source = Strings[Id];
  const Int Old_Last = String_Chars.Last();
  String_Chars.Set_Last_Index(Old_Last + Source.Length);
  if (Source.Length > 0) {
    std::copy_n(&String_Chars[Source.Start], Source.Length, &String_Chars[Old_Last + 1]);
  }
  Strings[Strings.Last()].Length += Source.Length;
}

void Add_Integer_Image(int32_t Value) {
  if (Value < 0) {
    Add_Character('-');
  }
  // Digits from the negative value, so that -2**31 needs no special case.
  char Digits[10];
  int Count = 0;
  int32_t V = Value < 0 ? Value : -Value;
  do {
    // V is never positive, and C++ % truncates toward zero, so V % 10 is in -9..0 and '0' minus it
    // is the digit. E.g. -123 yields '3', '2', '1', which are written in reverse; 0 yields a
    // single '0'.
    Digits[Count++] = static_cast<char>('0' - V % 10);
    V /= 10;
  } while (V != 0);
  while (Count > 0) {
    Add_Character(Digits[--Count]);
  }
}

void Drop_Last_Char() {
  const String_Id Last = Strings.Last();
  const String_Entry E = Strings[Last];
  if (E.Length <= Shared_Codes) {
    // Move the remaining codes to fresh storage instead of cutting into
    // codes that an earlier string still uses.
    const Int New_Start = String_Chars.Last() + 1;
    for (Int I = 0; I < E.Length - 1; ++I) {
      String_Chars.Add_Item(String_Chars[E.Start + I]);
    }
    Strings[Last] = {New_Start, E.Length - 1};
    Shared_Codes = 0;
    return;
  }
  // Here the open string's last code is also the last stored code, so cutting one code keeps the
  // array and the entry in step.
  String_Chars.Set_Last_Index(String_Chars.Last() - 1);
  Strings[Last].Length = E.Length - 1;
}

String_Id Close_String() {
  // Nothing is sealed: the id is just the last entry, so a further Add_ call would still lengthen
  // it.
  return Strings.Last();
}

// Reading.

Int String_Length(String_Id Id) {
  return Strings[Id].Length;
}

Char_Code Get_Char_Code(String_Id Id, Int Index) {
  VURL_CHECK(Id >= Types::First_String_Id && Id <= Strings.Last(), Unit);
  const String_Entry E = Strings[Id];
  // Index counts from 1, so the code lies at Start + Index - 1.
  VURL_CHECK(Index >= 1 && Index <= E.Length, Unit);
  return String_Chars[E.Start + Index - 1];
}

bool Strings_Equal(String_Id L, String_Id R) {
  const Int Length = String_Length(L);
  // Different lengths settle the answer without reading any codes.
  if (Length != String_Length(R)) {
    return false;
  }
  for (Int I = 1; I <= Length; ++I) {
    if (Get_Char_Code(L, I) != Get_Char_Code(R, I)) {
      return false;
    }
  }
  return true;
}

void Add_To_Text_Buffer(Namet::Text_Buffer& Buf, String_Id Id) {
  const Int Length = String_Length(Id);
  for (Int I = 1; I <= Length; ++I) {
    Namet::Text_Buffer_Add_Char(Buf, Types::Character_Of_Code(Get_Char_Code(Id, I)));
  }
}

void Copy_To_Shared_Name_Buffer(String_Id Id) {
  Namet::Shared_Name_Buffer.Length = 0;
  Add_To_Text_Buffer(Namet::Shared_Name_Buffer, Id);
}

namespace {

constexpr int32_t Local_Buffer_Length = 4'096;

} // namespace

std::string String_Image(String_Id Id) {
  Namet::Text_Buffer Buf(Local_Buffer_Length);
  Add_To_Text_Buffer(Buf, Id);
  return Namet::Text_Buffer_Image(Buf);
}

Name_Id String_To_Name(String_Id Id) {
  Namet::Text_Buffer Buf(Local_Buffer_Length);
  Add_To_Text_Buffer(Buf, Id);
  return Namet::Find_Or_Add_Name(Buf);
}

String_Id String_From_Text_Buffer(const Namet::Text_Buffer& Buf) {
  Open_String();
  Add_Text(Buf.Text());
  return Close_String();
}

const String_Entry* Strings_Table_Base() {
  return Strings.begin();
}

const Char_Code* String_Chars_Base() {
  return String_Chars.begin();
}

// Table state.

void Reset_String_Table() {
  // Both tables are emptied, then the empty string is made as the first entry, and Null_String_Id
  // names it.
  Strings.Reset_Table();
  String_Chars.Reset_Table();
  Shared_Codes = 0;
  Open_String();
  Null_String_Id = Close_String();
}

void Freeze_String_Table() {
  // Each table is trimmed and then locked; Unlock_String_Table only clears the locks again.
  Strings.Trim();
  Strings.Locked = true;
  String_Chars.Trim();
  String_Chars.Locked = true;
}

void Unlock_String_Table() {
  Strings.Locked = false;
  String_Chars.Locked = false;
}

void Remember_Table_Ends() {
  // Shared_Codes is saved too, so Drop_Last_Char after a rollback still knows which codes overlap.
  Remembered_Ends = {Strings.Last(), String_Chars.Last(), Shared_Codes};
}

void Forget_Since_Remembered() {
  Strings.Set_Last_Index(Remembered_Ends.Strings_Last);
  String_Chars.Set_Last_Index(Remembered_Ends.Chars_Last);
  Shared_Codes = Remembered_Ends.Shared_Codes;
}

// Output.

void Write_Char_Code(Char_Code Code) {
  // Printable ASCII is written as itself. Other codes are written as a bracketed, quoted hex
  // number using the fewest of 2, 4, 6 or 8 lower-case digits that hold the value, so 0x1F600
  // needs 6 and prints 01f600.
  if (Code >= 32 && Code <= 126) {
    Output::Write_Character(static_cast<char>(Code));
    return;
  }
  int Digits = 8;
  if (Code <= 0xFF) {
    Digits = 2;
  } else if (Code <= 0xFFFF) {
    Digits = 4;
  } else if (Code <= 0xFF'FFFF) {
    Digits = 6;
  }
  Output::Write_Text("[\"");
  // Shift starts at the top nibble: for 6 digits it starts at 20 and steps down to 0.
  for (int Shift = (Digits - 1) * 4; Shift >= 0; Shift -= 4) {
    Output::Write_Character("0123456789abcdef"[(Code >> Shift) & 0xF]);
  }
  Output::Write_Text("\"]");
}

void Print_String_Entry(String_Id Id) {
  if (Id == No_String) {
    Output::Write_Text("no string");
    return;
  }
  Output::Write_Character('"');
  const Int Length = String_Length(Id);
  for (Int I = 1; I <= Length; ++I) {
    const Char_Code C = Get_Char_Code(Id, I);
    // A quote inside the string is doubled, so the printed text reads as one quoted literal.
    if (C == '"') {
      Output::Write_Text("\"\"");
    } else {
      Write_Char_Code(C);
    }
    // After Max_Printed_Codes codes, the rest is replaced by a note giving the full length, and
    // the closing quote is part of that note.
    if (I == Max_Printed_Codes) {
      Output::Write_Text("\"...etc (length = ");
      Output::Write_Integer(Length);
      Output::Write_Character(')');
      return;
    }
  }
  Output::Write_Character('"');
}

} // namespace Stringt
