// The name table: every identifier, file name and unit name of a run is kept
// once, in encoded form, and handed out as a Name_Id, so that names compare
// by id. Most operations go through one shared text buffer. Each entry also
// carries client values (an integer, a byte and three flags).
#pragma once

#include "core/table.h"
#include "core/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Namet {

using Types::Name_Id;

// A bounded text: characters 1 .. Max_Length(), of which 1 .. Length are in
// use. The maximum is fixed when the buffer is made; appending beyond it is
// an internal error. Characters past Length keep whatever they held.
class Text_Buffer {
public:
  constexpr explicit Text_Buffer(int32_t Max_Length) : Max(Max_Length) {}

  int32_t Length = 0;

  int32_t Max_Length() const { return Max; }

  // Character I, 1 <= I <= Max_Length().
  char& operator[](int32_t I) {
    VURL_CHECK(I >= 1 && I <= Max, "namet");
    return Chars()[I];
  }
  char operator[](int32_t I) const {
    VURL_CHECK(I >= 1 && I <= Max, "namet");
    return Allocated()[I];
  }

  // The storage, indexed so that Chars()[I] is character I.
  char* Chars() { return Allocated(); }

  // Characters 1 .. Length.
  std::string_view Text() const {
    VURL_CHECK(Length >= 0 && Length <= Max, "namet");
    if (Length == 0) {
      return {};
    }
    return std::string_view(Allocated() + 1, static_cast<size_t>(Length));
  }

private:
  // The storage is made on first use, so that a buffer can be a constant-
  // initialised global.
  char* Allocated() const {
    std::string& S = const_cast<std::string&>(Storage);
    if (S.empty()) {
      S.assign(static_cast<size_t>(Max) + 1, '\0');
    }
    return S.data();
  }

  int32_t Max;
  std::string Storage; // Max + 1 characters once used; index 0 unused
};

inline constexpr int32_t Shared_Name_Buffer_Max = 131064;

// The longest name the table holds.
inline constexpr int32_t Max_Name_Length = 32767;

// The one global buffer through which most operations go.
extern constinit Text_Buffer Shared_Name_Buffer;

// One table entry (16 bytes).
struct Name_Entry {
  int32_t Name_Chars_Index; // position before the first character in Name_Chars
  int16_t Name_Len;
  uint8_t Byte_Info;
  uint8_t Flags; // bit 0: needs no decoding; bits 1 .. 3: client flags 1 .. 3
  Name_Id Hash_Link;
  int32_t Int_Info;
};
static_assert(sizeof(Name_Entry) == 16);

extern constinit Table::Table<Name_Entry, Name_Id> Name_Entries;
extern constinit Table::Table<char, int32_t> Name_Chars;

inline constexpr int32_t Hash_Bucket_Count = 65536;
extern constinit std::array<Name_Id, Hash_Bucket_Count> Hash_Buckets;

// Code letters (characters 1 .. 2) and symbol (characters 3 .. 4, padded
// with blanks; a blank third character marks a word operator) of the
// operator names, searched in this order.
inline constexpr std::array<std::string_view, 19> Operator_Table = {"ab  ", "ad+ ", "an  ", "co& ",
                                                                    "di/ ", "eq= ", "ex**", "gt> ",
                                                                    "ge>=", "le<=", "lt< ", "mo  ",
                                                                    "mu* ", "ne/=", "no  ", "or  ",
                                                                    "re  ", "su- ", "xo  "};

// Resets the tables and the shared buffer and enters the one-character
// names.
void Initialize();

// The 16-bit hash of a text, which is also its bucket.
uint32_t Hash(std::string_view Text);

// Entering and finding names.
Name_Id Find_Or_Add_Name(const Text_Buffer& Buf = Shared_Name_Buffer);
Name_Id Find_Or_Add_Name_Of_Text(std::string_view Text);
// Always appends a new entry that no lookup will find.
Name_Id Add_Unhashed_Name(const Text_Buffer& Buf = Shared_Name_Buffer);
Name_Id Add_Unhashed_Name_Of_Text(std::string_view Text);
void Build_Name_Table();
void Freeze_Tables();
void Thaw_Tables();
void Clear_Name_Info();

// Reading names. The id must be an entry of the table.
void Load_Name(Name_Id Id);
void Load_Name_Append(Name_Id Id);
std::string Name_Text(Name_Id Id);
void Text_Buffer_Add_Name(Text_Buffer& Buf, Name_Id Id);
void Load_Decoded_Name(Name_Id Id);
void Text_Buffer_Add_Decoded(Text_Buffer& Buf, Name_Id Id);
void Load_Decoded_Name_Bracketed(Name_Id Id);
void Text_Buffer_Add_Decoded_Choice(Text_Buffer& Buf, Name_Id Id);
void Text_Buffer_Add_Bracket_Decoded(Text_Buffer& Buf, Name_Id Id);
void Load_Unqualified_Name(Name_Id Id);
void Text_Buffer_Add_Unqualified(Text_Buffer& Buf, Name_Id Id);
void Load_Unqualified_Decoded_Name(Name_Id Id);
void Text_Buffer_Add_Unqualified_Decoded(Text_Buffer& Buf, Name_Id Id);
int32_t Name_Length(Name_Id Id);
// The last two characters, or two NUL characters for a name shorter than 2.
void Last_Two_Chars(Name_Id Id, char& C1, char& C2);
bool Name_Is_Operator(Name_Id Id);
bool Name_Is_Internal(Name_Id Id);
bool Shared_Buffer_Is_Internal();
bool Text_Buffer_Is_Internal(const Text_Buffer& Buf);
bool Is_Plain_Internal_Letter(char C);
bool Same_Name_Text(Name_Id Left, Name_Id Right);
inline bool Has_Name(Name_Id Id) {
  return Id != Types::No_Name;
}
bool Name_Id_In_Range(Name_Id Id);
Name_Id Last_Name();
int32_t Name_Count();

// Client values of an entry.
int32_t Name_Int_Info(Name_Id Id);
void Set_Name_Int_Info(Name_Id Id, int32_t Value);
uint8_t Name_Byte_Info(Name_Id Id);
void Set_Name_Byte_Info(Name_Id Id, uint8_t Value);
bool Name_Flag_1(Name_Id Id);
bool Name_Flag_2(Name_Id Id);
bool Name_Flag_3(Name_Id Id);
void Set_Name_Flag_1(Name_Id Id, bool Value);
void Set_Name_Flag_2(Name_Id Id, bool Value);
void Set_Name_Flag_3(Name_Id Id, bool Value);

// Buffer building.
void Text_Buffer_Add_Char(Text_Buffer& Buf, char C);
void Shared_Buffer_Add_Char(char C);
void Text_Buffer_Add_Text(Text_Buffer& Buf, std::string_view Text);
void Shared_Buffer_Add_Text(std::string_view Text);
void Text_Buffer_Add_Buffer(Text_Buffer& Buf, const Text_Buffer& Other);
void Text_Buffer_Add_Natural(Text_Buffer& Buf, int64_t Value);
void Shared_Buffer_Add_Natural(int64_t Value);
// Inserts Text so that it starts at position Index (1 .. Length + 1).
void Text_Buffer_Insert_Text(Text_Buffer& Buf, int32_t Index, std::string_view Text);
void Shared_Buffer_Insert_Text(int32_t Index, std::string_view Text);
void Text_Buffer_Add_Encoded_Char(Text_Buffer& Buf, Types::Char_Code C);
void Shared_Buffer_Add_Encoded_Char(Types::Char_Code C);
void Text_Buffer_Set_Char_Literal(Text_Buffer& Buf, Types::Char_Code C);
void Load_Char_Literal_Name(Types::Char_Code C);
std::string Text_Buffer_Image(const Text_Buffer& Buf);
void Strip_Qualification(Text_Buffer& Buf);

// Printing through Output.
void Print_Name(Name_Id Id);
void Print_Decoded_Name(Name_Id Id);
void Debug_Print_Name(Name_Id Id);
void Print_Hash_Statistics();

} // namespace Namet
