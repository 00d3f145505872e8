/*
 * Interns names, so that each distinct text gets one Name_Id. Its entry records where the
 * characters sit in Name_Chars (followed by a NUL), the length, flag bits and two info fields.
 * Find_Or_Add hashes the text into Hash_Buckets and walks a chain linked through Hash_Link;
 * one-character names map straight to the 256 ids that Build_Name_Table creates first, and
 * unhashed names are appended without a chain. Text_Buffer helpers build and edit texts with
 * positions from 1, and the decoding routines turn the U, W and WW hex escapes, Q character
 * literals and O operators back into readable text. Build_Name_Table must run before any lookup.
 */
#include "core/namet.h"

#include "core/debug.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/widechar.h"

#include <cstring>
#include <vector>

namespace Namet {

// The Load_ routines empty this buffer and refill it, and their callers read the result from it.
constinit Text_Buffer Shared_Name_Buffer(Shared_Name_Buffer_Max);

// Entries are numbered from First_Name_Id, and the first 256 are the one-character names.
constinit Table::Table<Name_Entry, Name_Id> Name_Entries(Types::First_Name_Id, 6000, 100,
                                                         "Name_Entries");
constinit Table::Table<char, int32_t> Name_Chars(0, 50000, 100, "Name_Chars");

// Heads of the hash chains, indexed by the bucket from Bucket_And_Tag. No_Name marks an empty
// chain.
constinit std::array<Name_Id, Hash_Bucket_Count> Hash_Buckets{};

namespace {

using Types::Char_Code;
using Types::No_Name;

// This is bit 0 of Flags. Name_Flag_1 to Name_Flag_3 use bits 1 to 3, so setting them never
// touches this cache bit.
constexpr uint8_t No_Decoding_Needed = 1;
// Freeze_Tables adds these reserves to Last and Thaw_Tables takes the same amounts off, so each
// freeze must be matched by one thaw.
constexpr int32_t Chars_Reserve_While_Frozen = 5000;
constexpr int32_t Entries_Reserve_While_Frozen = 100;
constexpr char Lower_Hex[] = "0123456789abcdef";

Name_Entry& Entry(Name_Id Id) {
  // Every accessor by id comes through here, so an id outside Name_Entries stops at this check
  // instead of reading past the table.
  VURL_CHECK(Name_Id_In_Range(Id), "namet");
  return Name_Entries[Id];
}

// The stored characters of an entry.
std::string_view Stored(const Name_Entry& E) {
  // An empty name has no characters to point at. Otherwise the text begins one slot after
  // Name_Chars_Index.
  if (E.Name_Len == 0) {
    return {};
  }
  return std::string_view(&Name_Chars[E.Name_Chars_Index + 1], static_cast<size_t>(E.Name_Len));
}

std::string_view Stored(Name_Id Id) {
  return Stored(Entry(Id));
}

[[noreturn]] void Overflow(const Text_Buffer& Buf) {
  Output::Write_Text("Name buffer overflow; Max_Length = ");
  Output::Write_Integer(Buf.Max_Length());
  Output::End_Line();
  Types::Internal_Error("namet", __LINE__, "name buffer overflow");
}

// Makes room for Count more characters and returns the position of the
// first of them.
int32_t Reserve(Text_Buffer& Buf, int64_t Count) {
  // The sum is formed in 64 bits, so an oversized Count cannot wrap round and slip past the limit.
  if (Buf.Length + Count > Buf.Max_Length()) {
    Overflow(Buf);
  }
  // Buffer positions count from 1, so the first new character goes at Length + 1.
  const int32_t First = Buf.Length + 1;
  Buf.Length += static_cast<int32_t>(Count);
  return First;
}

// Rotates a 16-bit value left by Count places.
constexpr uint32_t Rotate_16(uint32_t Value, unsigned Count) {
  // The calls here use counts of 5, 7, 12 and 14, and the mask keeps the result within 16 bits.
  return Count == 0 ? Value : ((Value << Count) | (Value >> (16 - Count))) & 0xFFFF;
}

// A name's bucket, its hash, and a tag that mostly tells apart the names of
// one bucket: the sum of its characters.
struct Hashed {
  uint32_t Bucket;
  uint8_t Tag;
};

// The hash rotates its value left by 7 places before mixing in each
// character. Four characters at a time, that is one rotation of the value by
// 28 places (12 of 16) and of each character by 7 places for each character
// after it: the four characters' terms do not wait for one another.
Hashed Bucket_And_Tag(std::string_view Text) {
  const auto* C = reinterpret_cast<const unsigned char*>(Text.data());
  size_t Left = Text.size();
  uint32_t H = 0;
  uint32_t Sum = 0;
  for (; Left >= 4; Left -= 4, C += 4) {
    H = Rotate_16(H, 12) ^ Rotate_16(C[0], 5) ^ Rotate_16(C[1], 14) ^ Rotate_16(C[2], 7) ^ C[3];
    Sum += C[0] + C[1] + C[2] + C[3];
  }
  // With the tail loop alone, "ab" gives H = 97, and then 97 rotated left by 7 (12416) XOR 98,
  // which is 12514. Its tag is 97 + 98 = 195.
  for (; Left > 0; --Left, ++C) {
    H = Rotate_16(H, 7) ^ *C;
    Sum += *C;
  }
  // H never exceeds 16 bits, since each term is a 16-bit rotation or a single byte. Only the low 8
  // bits of the sum are kept as the tag.
  return {H, static_cast<uint8_t>(Sum)};
}

// The tags of the entries, by name number from the first: a chain is walked
// without reading the characters of the names whose tag differs, which the
// rest of a run has mostly pushed out of the caches.
constinit std::vector<uint8_t> Name_Tags;

// Appends an entry without linking it into any chain. Its characters go after the current end of
// Name_Chars, and its tag goes into Name_Tags at the same offset from First_Name_Id as its id,
// which Find_Or_Add relies on.
Name_Id Append_Entry(std::string_view Text, uint8_t Tag = 0) {
  VURL_CHECK(Text.size() <= static_cast<size_t>(Max_Name_Length), "namet");
  const int32_t Length = static_cast<int32_t>(Text.size());
  Name_Entry E;
  E.Name_Chars_Index = Name_Chars.Last();
  E.Name_Len = static_cast<int16_t>(Length);
  E.Byte_Info = 0;
  E.Flags = 0;
  E.Hash_Link = No_Name;
  E.Int_Info = 0;
  Name_Entries.Add_Item(E);
  Name_Tags.push_back(Tag);
  // The + 1 takes in the NUL that follows the characters.
  Name_Chars.Set_Last_Index(E.Name_Chars_Index + Length + 1);
  if (Length > 0) {
    std::memcpy(&Name_Chars[E.Name_Chars_Index + 1], Text.data(), static_cast<size_t>(Length));
  }
  Name_Chars[E.Name_Chars_Index + Length + 1] = '\0';
  return Name_Entries.Last();
}

Name_Id Find_Or_Add(std::string_view Text) {
  // One-character names need no lookup, because Build_Name_Table made the entry for byte c the
  // c-th after First_Name_Id. For example, "a" (97) is First_Name_Id + 97.
  if (Text.size() == 1) {
    return Types::First_Name_Id + static_cast<unsigned char>(Text[0]);
  }
  const Hashed Key = Bucket_And_Tag(Text);
  Name_Id Id = Hash_Buckets[Key.Bucket];
  Name_Id Last_In_Chain = No_Name;
  while (Id != No_Name) {
    const Name_Entry& E = Name_Entries[Id];
    // Length and tag are compared first, so the characters of most non-matching names are never
    // read.
    if (static_cast<size_t>(E.Name_Len) == Text.size() &&
        Name_Tags[static_cast<size_t>(Id - Types::First_Name_Id)] == Key.Tag && Stored(E) == Text) {
      return Id;
    }
    Last_In_Chain = Id;
    Id = E.Hash_Link;
  }
  // Check before linking, so that a refused entry leaves no dangling link.
  VURL_CHECK(!Name_Entries.Locked && !Name_Chars.Locked, "namet");
  const Name_Id New_Id = Append_Entry(Text, Key.Tag);
  // A new name goes to the end of its chain, so each chain keeps the order in which its names were
  // added.
  if (Last_In_Chain == No_Name) {
    Hash_Buckets[Key.Bucket] = New_Id;
  } else {
    Name_Entries[Last_In_Chain].Hash_Link = New_Id;
  }
  return New_Id;
}

bool Is_Upper(char C) {
  return C >= 'A' && C <= 'Z';
}

bool Is_Lower(char C) {
  return C >= 'a' && C <= 'z';
}

bool Is_Digit(char C) {
  return C >= '0' && C <= '9';
}

// Lower-case hexadecimal digits as stored in encoded names; -1 otherwise.
int Encoded_Digit(char C) {
  if (Is_Digit(C)) {
    return C - '0';
  }
  if (C >= 'a' && C <= 'f') {
    return C - 'a' + 10;
  }
  return -1;
}

// The value of Count encoded digits at Text[From ...], or -1 when they are
// missing or not all digits.
int64_t Encoded_Value(std::string_view Text, size_t From, size_t Count) {
  // Too few characters are left. "U4" at the end of a name has only one digit, so its value is -1.
  if (From + Count > Text.size()) {
    return -1;
  }
  int64_t Value = 0;
  for (size_t I = From; I < From + Count; ++I) {
    const int D = Encoded_Digit(Text[I]);
    if (D < 0) {
      return -1;
    }
    // For example, the digits "e9" give 14 * 16 + 9 = 233.
    Value = Value * 16 + D;
  }
  return Value;
}

// Decodes one character at Text[I], appending it to Out and advancing I.
// An encoding letter whose digits are missing, malformed or give a code
// that the current method cannot write stands for itself, and the scan goes
// on after it.
void Decode_One(std::string_view Text, size_t& I, std::string& Out) {
  const char C = Text[I];
  const bool Has_Next = I + 1 < Text.size();
  const char Next = Has_Next ? Text[I + 1] : '\0';
  size_t Digits = 0;
  size_t Skip = 0;
  // U takes two hex digits, W four and WW eight. An upper-case letter or '_' after U or W makes it
  // a plain letter of the name.
  if (C == 'U' && Has_Next && !Is_Upper(Next) && Next != '_') {
    Digits = 2;
    Skip = 1;
  } else if (C == 'W' && Has_Next && Next == 'W') {
    Digits = 8;
    Skip = 2;
  } else if (C == 'W' && Has_Next && !Is_Upper(Next) && Next != '_') {
    Digits = 4;
    Skip = 1;
  }
  // "Uzz" has no valid digits, so only "U" is written and the scan resumes at the first 'z'.
  if (Digits > 0) {
    const int64_t Value = Encoded_Value(Text, I + Skip, Digits);
    if (Value >= 0) {
      const Char_Code Code = static_cast<Char_Code>(Value);
      // Without upper-half encoding, the two digits are written as one raw byte and the
      // representability test is skipped.
      if (C == 'U' && !Opt::Upper_Half_Encoding) {
        Out += static_cast<char>(Code);
        I += Skip + Digits;
        return;
      }
      if (Widechar::Is_Representable(Code)) {
        Widechar::Write_Wide_Char(Code, Out);
        I += Skip + Digits;
        return;
      }
    }
    // The letters stay as they are (both of a WW pair).
    Out.append(Text.substr(I, Skip));
    I += Skip;
    return;
  }
  Out += C;
  ++I;
}

// The operator table entry whose code letters are A and B, or null.
const std::string_view* Operator_Entry(char A, char B) {
  // Entries are read as two code letters followed by up to two symbol characters, with a blank
  // where a symbol character is absent.
  for (const std::string_view& E : Operator_Table) {
    if (E[0] == A && E[1] == B) {
      return &E;
    }
  }
  return nullptr;
}

std::string Decoded(Name_Id Id) {
  Name_Entry& E = Entry(Id);
  const std::string_view Text = Stored(E);
  // The flag caches an earlier finding that the text decodes to itself.
  if ((E.Flags & No_Decoding_Needed) != 0) {
    return std::string(Text);
  }
  // Every encoding letter needs at least one character after it, so a letter in the last place, or
  // a one-character name, never starts an encoding.
  if (Text.size() <= 1 ||
      Text.substr(0, Text.size() - 1).find_first_of("OQUW") == std::string_view::npos) {
    E.Flags |= No_Decoding_Needed;
    return std::string(Text);
  }
  std::string Out;
  Out.reserve(Text.size() + 8);
  size_t I = 0;
  while (I < Text.size()) {
    const char C = Text[I];
    const bool Last = I + 1 == Text.size();
    // Q marks a character literal: the one character after it, itself possibly encoded, is decoded
    // and put between apostrophes, so "Qa" gives "'a'".
    if (C == 'Q' && !Last) {
      Out += '\'';
      ++I;
      Decode_One(Text, I, Out);
      Out += '\'';
    } else if (C == 'O' && !Last && !Is_Upper(Text[I + 1]) && Text[I + 1] != '_' &&
               I + 2 < Text.size() && Operator_Entry(Text[I + 1], Text[I + 2]) != nullptr) {
      // O is taken as an operator only when the next letter is neither upper-case nor '_' and the
      // two letters after it have a table entry. Otherwise it is an ordinary letter.
      const std::string_view Op = *Operator_Entry(Text[I + 1], Text[I + 2]);
      Out += '"';
      ++I;
      // A blank symbol means the operator is spelled by its lower-case letters, which are copied
      // through. Otherwise its one or two symbol characters are written and those letters are
      // skipped.
      if (Op[2] == ' ') {
        while (I < Text.size() && Is_Lower(Text[I])) {
          Decode_One(Text, I, Out);
        }
      } else {
        Out += Op[2];
        if (Op[3] != ' ') {
          Out += Op[3];
        }
        while (I < Text.size() && Is_Lower(Text[I])) {
          ++I;
        }
      }
      Out += '"';
    } else {
      Decode_One(Text, I, Out);
    }
  }
  return Out;
}

// Rewrites each escape as ["hex"] and keeps every other character, including Q and O, so "aUe9b"
// becomes a["e9"]b.
std::string Bracket_Decoded(Name_Id Id) {
  std::string T(Stored(Id));
  // P is a 0-based position here.
  size_t P = 0;
  auto Replace = [&T](size_t At, size_t Count, size_t Digits_From, size_t Digits) {
    const std::string Digits_Text = T.substr(Digits_From, Digits);
    T.replace(At, Count, "[\"" + Digits_Text + "\"]");
  };
  // The last character can never begin an escape, so the scan stops one place before it.
  while (P + 1 < T.size()) {
    // WW is tried first, because its second W is upper-case and the next test would otherwise step
    // over the pair.
    if (T[P] == 'W' && T[P + 1] == 'W' && Encoded_Value(T, P + 2, 8) >= 0) {
      Replace(P, 10, P + 2, 8);
      // The 10 characters become 12, so P moves past the replacement. The U and W cases likewise
      // skip their 6 and 8 characters.
      P += 12;
    } else if (Is_Upper(T[P + 1])) {
      P += 1;
    } else if (T[P] == 'U') {
      if (Encoded_Value(T, P + 1, 2) >= 0) {
        Replace(P, 3, P + 1, 2);
        P += 6;
      } else {
        P += 1;
      }
    } else if (T[P] == 'W' && T[P + 1] != '_') {
      if (Encoded_Value(T, P + 1, 4) >= 0) {
        Replace(P, 5, P + 1, 4);
        P += 8;
      } else {
        P += 1;
      }
    } else {
      P += 1;
    }
  }
  return T;
}

void Add_Name_Text(Text_Buffer& Buf, std::string_view Text) {
  Text_Buffer_Add_Text(Buf, Text);
}

void Set_Flag(Name_Id Id, int Bit, bool Value) {
  Name_Entry& E = Entry(Id);
  const uint8_t Mask = static_cast<uint8_t>(1u << Bit);
  E.Flags = static_cast<uint8_t>(Value ? (E.Flags | Mask) : (E.Flags & ~Mask));
}

bool Flag(Name_Id Id, int Bit) {
  return (Entry(Id).Flags & (1u << Bit)) != 0;
}

void Write_Statistics_Line(std::string_view Text, int64_t Value) {
  Output::Write_Text(Text);
  Output::Write_Integer_64(Value);
  Output::End_Line();
}

} // namespace

// The name table starts again with only the 256 one-character names.
void Initialize() {
  Shared_Name_Buffer = Text_Buffer(Shared_Name_Buffer_Max);
  Shared_Name_Buffer.Chars();
  Build_Name_Table();
}

uint32_t Hash(std::string_view Text) {
  return Bucket_And_Tag(Text).Bucket;
}

Name_Id Find_Or_Add_Name(const Text_Buffer& Buf) {
  return Find_Or_Add(Buf.Text());
}

Name_Id Find_Or_Add_Name_Of_Text(std::string_view Text) {
  return Find_Or_Add(Text);
}

// Unhashed names never join a chain, so Find_Or_Add cannot find them and one text may get several
// ids.
Name_Id Add_Unhashed_Name(const Text_Buffer& Buf) {
  return Append_Entry(Buf.Text());
}

Name_Id Add_Unhashed_Name_Of_Text(std::string_view Text) {
  return Append_Entry(Text);
}

void Build_Name_Table() {
  Name_Entries.Init();
  Name_Chars.Init();
  Name_Tags.clear();
  // The 256 one-character names come first, in code order, so that Find_Or_Add can compute their
  // ids. They never join a chain and are marked as needing no decoding.
  for (int C = 0; C < 256; ++C) {
    const char Ch = static_cast<char>(C);
    Append_Entry(std::string_view(&Ch, 1));
    Name_Entries[Name_Entries.Last()].Flags = No_Decoding_Needed;
  }
  Hash_Buckets.fill(No_Name);
}

void Freeze_Tables() {
  Name_Chars.Set_Last_Index(Name_Chars.Last() + Chars_Reserve_While_Frozen);
  Name_Entries.Set_Last_Index(Name_Entries.Last() + Entries_Reserve_While_Frozen);
  Name_Chars.Trim();
  Name_Entries.Trim();
  // While the tables are locked, Find_Or_Add still finds existing names, but its check fails for a
  // new one.
  Name_Chars.Locked = true;
  Name_Entries.Locked = true;
}

void Thaw_Tables() {
  Name_Chars.Locked = false;
  Name_Entries.Locked = false;
  // Lowering Last by the reserves that Freeze_Tables added restores the real last entry and
  // character.
  Name_Chars.Set_Last_Index(Name_Chars.Last() - Chars_Reserve_While_Frozen);
  Name_Entries.Set_Last_Index(Name_Entries.Last() - Entries_Reserve_While_Frozen);
  Name_Chars.Trim();
  Name_Entries.Trim();
}

// Only the two info fields are reset. The flags, including the decoding cache, stay as they are.
void Clear_Name_Info() {
  for (Name_Entry& E : Name_Entries) {
    E.Byte_Info = 0;
    E.Int_Info = 0;
  }
}

void Load_Name(Name_Id Id) {
  // The Load_ routines start the shared buffer afresh, while the Text_Buffer_Add_ routines append
  // to it.
  Shared_Name_Buffer.Length = 0;
  Text_Buffer_Add_Name(Shared_Name_Buffer, Id);
}

void Load_Name_Append(Name_Id Id) {
  Text_Buffer_Add_Name(Shared_Name_Buffer, Id);
}

std::string Name_Text(Name_Id Id) {
  // Returns a copy of the characters, not a view into Name_Chars.
  return std::string(Stored(Id));
}

void Text_Buffer_Add_Name(Text_Buffer& Buf, Name_Id Id) {
  Add_Name_Text(Buf, Stored(Id));
}

void Load_Decoded_Name(Name_Id Id) {
  Shared_Name_Buffer.Length = 0;
  Text_Buffer_Add_Decoded(Shared_Name_Buffer, Id);
}

void Text_Buffer_Add_Decoded(Text_Buffer& Buf, Name_Id Id) {
  Add_Name_Text(Buf, Decoded(Id));
}

void Load_Decoded_Name_Bracketed(Name_Id Id) {
  Shared_Name_Buffer.Length = 0;
  Text_Buffer_Add_Decoded_Choice(Shared_Name_Buffer, Id);
}

void Text_Buffer_Add_Decoded_Choice(Text_Buffer& Buf, Name_Id Id) {
  const std::string_view Text = Stored(Id);
  // Operator names and character literals (a leading O or Q) get the full decoding. All other
  // names only have their escapes bracketed.
  if (!Text.empty() && (Text[0] == 'O' || Text[0] == 'Q')) {
    Text_Buffer_Add_Decoded(Buf, Id);
  } else {
    Text_Buffer_Add_Bracket_Decoded(Buf, Id);
  }
}

void Text_Buffer_Add_Bracket_Decoded(Text_Buffer& Buf, Name_Id Id) {
  Add_Name_Text(Buf, Bracket_Decoded(Id));
}

void Load_Unqualified_Name(Name_Id Id) {
  Shared_Name_Buffer.Length = 0;
  Text_Buffer_Add_Unqualified(Shared_Name_Buffer, Id);
}

namespace {

// Appends Text with its qualification stripped.
void Add_Unqualified_Text(Text_Buffer& Buf, std::string_view Text) {
  // A temporary of exactly the text's length is needed, because Strip_Qualification works on a
  // buffer in place.
  Text_Buffer Temp(static_cast<int32_t>(Text.size()));
  Text_Buffer_Add_Text(Temp, Text);
  Strip_Qualification(Temp);
  Text_Buffer_Add_Buffer(Buf, Temp);
}

} // namespace

void Text_Buffer_Add_Unqualified(Text_Buffer& Buf, Name_Id Id) {
  Add_Unqualified_Text(Buf, Stored(Id));
}

void Load_Unqualified_Decoded_Name(Name_Id Id) {
  Shared_Name_Buffer.Length = 0;
  Text_Buffer_Add_Unqualified_Decoded(Shared_Name_Buffer, Id);
}

void Text_Buffer_Add_Unqualified_Decoded(Text_Buffer& Buf, Name_Id Id) {
  Add_Unqualified_Text(Buf, Decoded(Id));
}

int32_t Name_Length(Name_Id Id) {
  return Entry(Id).Name_Len;
}

void Last_Two_Chars(Name_Id Id, char& C1, char& C2) {
  const std::string_view Text = Stored(Id);
  // A name of fewer than two characters gives two NULs.
  if (Text.size() < 2) {
    C1 = '\0';
    C2 = '\0';
  } else {
    C1 = Text[Text.size() - 2];
    C2 = Text[Text.size() - 1];
  }
}

bool Name_Is_Operator(Name_Id Id) {
  const std::string_view Text = Stored(Id);
  // Only the first letter is tested; no operator-table lookup is made.
  return !Text.empty() && Text[0] == 'O';
}

bool Name_Is_Internal(Name_Id Id) {
  const std::string_view Text = Stored(Id);
  Text_Buffer Temp(static_cast<int32_t>(Text.size()));
  Text_Buffer_Add_Text(Temp, Text);
  return Text_Buffer_Is_Internal(Temp);
}

bool Shared_Buffer_Is_Internal() {
  return Text_Buffer_Is_Internal(Shared_Name_Buffer);
}

bool Text_Buffer_Is_Internal(const Text_Buffer& Buf) {
  const std::string_view T = Buf.Text();
  if (T.empty()) {
    return false;
  }
  // A leading or trailing underscore makes a name internal at once.
  if (T.front() == '_' || T.back() == '_') {
    return true;
  }
  // A character literal name is never internal.
  if (T.front() == '\'') {
    return false;
  }
  // J is a 1-based position, as the characters of a buffer are numbered.
  auto At = [&T](int32_t J) { return T[static_cast<size_t>(J - 1)]; };
  // The scan runs from the end. The first plain internal letter found means internal, while a
  // double underscore with no third one before it ends the scan with false. So "pkgT" is internal
  // and "pTk__a" is not.
  for (int32_t J = static_cast<int32_t>(T.size()); J >= 1; --J) {
    // A bracketed escape is stepped over whole. One with no '[' after position 1 gives false.
    if (At(J) == ']') {
      while (At(J) != '[') {
        --J;
        if (J <= 1) {
          return false;
        }
      }
    } else if (Is_Plain_Internal_Letter(At(J))) {
      return true;
    } else if (At(J) == '_' && J >= 3 && At(J - 1) == '_' && At(J - 2) != '_') {
      return false;
    }
  }
  return false;
}

bool Is_Plain_Internal_Letter(char C) {
  // O, Q, U, W and X are the letters that the encodings and qualifiers here use, so they do not
  // mark a name as internal.
  return Is_Upper(C) && C != 'O' && C != 'Q' && C != 'U' && C != 'W' && C != 'X';
}

bool Same_Name_Text(Name_Id Left, Name_Id Right) {
  // Add_Unhashed_Name can give one text several ids, so the texts are compared when the ids
  // differ.
  return Left == Right || Stored(Left) == Stored(Right);
}

bool Name_Id_In_Range(Name_Id Id) {
  return Id >= Name_Entries.First && Id <= Name_Entries.Last();
}

Name_Id Last_Name() {
  return Name_Entries.Last();
}

int32_t Name_Count() {
  return Name_Entries.Last() - Name_Entries.First + 1;
}

int32_t Name_Int_Info(Name_Id Id) {
  return Entry(Id).Int_Info;
}

void Set_Name_Int_Info(Name_Id Id, int32_t Value) {
  Entry(Id).Int_Info = Value;
}

uint8_t Name_Byte_Info(Name_Id Id) {
  return Entry(Id).Byte_Info;
}

void Set_Name_Byte_Info(Name_Id Id, uint8_t Value) {
  Entry(Id).Byte_Info = Value;
}

bool Name_Flag_1(Name_Id Id) {
  return Flag(Id, 1);
}

bool Name_Flag_2(Name_Id Id) {
  return Flag(Id, 2);
}

bool Name_Flag_3(Name_Id Id) {
  return Flag(Id, 3);
}

void Set_Name_Flag_1(Name_Id Id, bool Value) {
  Set_Flag(Id, 1, Value);
}

void Set_Name_Flag_2(Name_Id Id, bool Value) {
  Set_Flag(Id, 2, Value);
}

void Set_Name_Flag_3(Name_Id Id, bool Value) {
  Set_Flag(Id, 3, Value);
}

void Text_Buffer_Add_Char(Text_Buffer& Buf, char C) {
  const int32_t At = Reserve(Buf, 1);
  Buf.Chars()[At] = C;
}

void Shared_Buffer_Add_Char(char C) {
  Text_Buffer_Add_Char(Shared_Name_Buffer, C);
}

void Text_Buffer_Add_Text(Text_Buffer& Buf, std::string_view Text) {
  if (Text.empty()) {
    return;
  }
  const int32_t At = Reserve(Buf, static_cast<int64_t>(Text.size()));
  // memmove rather than memcpy is used, so Text may lie inside the buffer's own characters.
  std::memmove(Buf.Chars() + At, Text.data(), Text.size());
}

void Shared_Buffer_Add_Text(std::string_view Text) {
  Text_Buffer_Add_Text(Shared_Name_Buffer, Text);
}

void Text_Buffer_Add_Buffer(Text_Buffer& Buf, const Text_Buffer& Other) {
  Text_Buffer_Add_Text(Buf, Other.Text());
}

void Text_Buffer_Add_Natural(Text_Buffer& Buf, int64_t Value) {
  VURL_CHECK(Value >= 0, "namet");
  // There is room for the 19 digits of the largest int64_t.
  char Digits[20];
  int N = 0;
  // The do-while writes one digit even for 0. Digits come out least significant first and are
  // reversed below, so 407 is collected as "704".
  do {
    Digits[N++] = static_cast<char>('0' + Value % 10);
    Value /= 10;
  } while (Value > 0);
  const int32_t At = Reserve(Buf, N);
  for (int I = 0; I < N; ++I) {
    Buf.Chars()[At + I] = Digits[N - 1 - I];
  }
}

void Shared_Buffer_Add_Natural(int64_t Value) {
  Text_Buffer_Add_Natural(Shared_Name_Buffer, Value);
}

void Text_Buffer_Insert_Text(Text_Buffer& Buf, int32_t Index, std::string_view Text) {
  VURL_CHECK(Index >= 1 && Index <= Buf.Length + 1, "namet");
  if (Text.empty()) {
    return;
  }
  const int32_t Old_Length = Buf.Length;
  Reserve(Buf, static_cast<int64_t>(Text.size()));
  char* C = Buf.Chars();
  // Moves positions Index to Old_Length up by the text's length; the count is 0 when Index is
  // Length + 1, which appends. For example, "abc" with "XY" at 2 gives "aXYbc".
  std::memmove(C + Index + Text.size(), C + Index, static_cast<size_t>(Old_Length - Index + 1));
  std::memcpy(C + Index, Text.data(), Text.size());
}

void Shared_Buffer_Insert_Text(int32_t Index, std::string_view Text) {
  Text_Buffer_Insert_Text(Shared_Name_Buffer, Index, Text);
}

void Text_Buffer_Add_Encoded_Char(Text_Buffer& Buf, Char_Code C) {
  auto Hex_Digits = [&Buf](Char_Code Value, int Count) {
    for (int I = Count - 1; I >= 0; --I) {
      Text_Buffer_Add_Char(Buf, Lower_Hex[(Value >> (4 * I)) & 0xF]);
    }
  };
  // This is the inverse of Decode_One. Lower-case letters and digits stay, other codes below 256
  // become U and two hex digits (65 gives "U41"), codes below 65536 become W and four, and larger
  // ones WW and eight.
  if (C < 256) {
    const char Ch = static_cast<char>(C);
    if (Is_Lower(Ch) || Is_Digit(Ch)) {
      Text_Buffer_Add_Char(Buf, Ch);
    } else {
      Text_Buffer_Add_Char(Buf, 'U');
      Hex_Digits(C, 2);
    }
  } else if (C < 65536) {
    Text_Buffer_Add_Char(Buf, 'W');
    Hex_Digits(C, 4);
  } else {
    Text_Buffer_Add_Text(Buf, "WW");
    Hex_Digits(C, 8);
  }
}

void Shared_Buffer_Add_Encoded_Char(Char_Code C) {
  Text_Buffer_Add_Encoded_Char(Shared_Name_Buffer, C);
}

void Text_Buffer_Set_Char_Literal(Text_Buffer& Buf, Char_Code C) {
  Buf.Length = 0;
  // A character literal name is Q plus the encoded character, so 'a' gives "Qa", which Decoded
  // turns back into "'a'".
  Text_Buffer_Add_Char(Buf, 'Q');
  Text_Buffer_Add_Encoded_Char(Buf, C);
}

void Load_Char_Literal_Name(Char_Code C) {
  Text_Buffer_Set_Char_Literal(Shared_Name_Buffer, C);
}

std::string Text_Buffer_Image(const Text_Buffer& Buf) {
  return std::string(Buf.Text());
}

void Strip_Qualification(Text_Buffer& Buf) {
  int32_t L = Buf.Length;
  if (L <= 1) {
    return;
  }
  char* B = Buf.Chars();
  // A body qualification: X followed only by b, n and p.
  for (int32_t J = L; J >= 2; --J) {
    // An X at position 2 or later cuts itself and everything after it, so "fooXbn" becomes "foo".
    // Any other letter ends the search with L unchanged.
    if (B[J] == 'X') {
      L = J - 1;
      break;
    }
    if (B[J] != 'b' && B[J] != 'n' && B[J] != 'p') {
      break;
    }
  }
  Buf.Length = L;
  int32_t J;
  // A name ending in a character literal keeps that literal: the scan starts before its opening
  // apostrophe, and without one the name stays as cut above.
  if (B[L] == '\'') {
    J = L - 2;
    while (J >= 1 && B[J] != '\'') {
      --J;
    }
    if (J < 1) {
      return;
    }
    J = J - 1;
  } else {
    J = L - 1;
  }
  // Going back from J, a "$" or a "__" followed by a digit cuts off that suffix, and the first
  // other "__" keeps only what follows it. So "pkg__op__2" loses "__2" and then keeps "op".
  while (J > 1) {
    if (B[J] == '$' || (B[J] == '_' && B[J + 1] == '_' && J + 2 <= L && Is_Digit(B[J + 2]))) {
      L = J - 1;
      J = J - 2;
    } else if (B[J] == '_' && B[J + 1] == '_') {
      const int32_t Rest = L - (J + 1);
      // Moves the characters after the "__" to position 1, so "pkg__sub__op" becomes "op".
      std::memmove(B + 1, B + J + 2, static_cast<size_t>(Rest));
      L = Rest;
      break;
    } else {
      J = J - 1;
    }
  }
  Buf.Length = L;
}

void Print_Name(Name_Id Id) {
  Output::Write_Text(Stored(Id));
}

void Print_Decoded_Name(Name_Id Id) {
  Output::Write_Text(Decoded(Id));
}

void Debug_Print_Name(Name_Id Id) {
  // Special and out-of-range ids are printed by name or number here, before Stored's range check
  // could stop on them.
  if (Id == No_Name) {
    Output::Write_Text("<No_Name>");
  } else if (Id == Types::Error_Name) {
    Output::Write_Text("<Error_Name>");
  } else if (!Name_Id_In_Range(Id)) {
    Output::Write_Text("<invalid name_id>");
    Output::Write_Integer(Id);
  } else {
    Output::Write_Text(Stored(Id));
  }
  Output::End_Line();
}

void Print_Hash_Statistics() {
  if (!Debug::Debug_Flag_h) {
    return;
  }
  constexpr int Max_Chain_Length = 50;
  int64_t Counts[Max_Chain_Length + 1] = {};
  int64_t Probes = 0;
  int64_t Chains = 0;
  int64_t Longest = 0;
  for (Name_Id Head : Hash_Buckets) {
    int64_t C = 0;
    for (Name_Id Id = Head; Id != No_Name; Id = Name_Entries[Id].Hash_Link) {
      ++C;
    }
    // Chains of 50 names or more share the last count.
    ++Counts[C < Max_Chain_Length ? C : Max_Chain_Length];
    if (C > 0) {
      // A found name in a chain of C names costs (1 + C) / 2 probes on average. Keeping 100 times
      // twice that lets the average print with two decimals.
      Probes += (1 + C) * 100;
      ++Chains;
    }
    if (C > Longest) {
      Longest = C;
    }
  }
  Output::End_Line();
  for (int Length = 0; Length <= Max_Chain_Length; ++Length) {
    if (Counts[Length] == 0) {
      continue;
    }
    Output::Write_Text("Number of hash chains of length ");
    if (Length < 10) {
      Output::Write_Character(' ');
    }
    Output::Write_Integer(Length);
    if (Length == Max_Chain_Length) {
      Output::Write_Text(" or greater");
    }
    Write_Statistics_Line(" = ", Counts[Length]);
  }
  Output::End_Line();
  // At least one hashed name must exist, or there are no chains to divide by.
  VURL_CHECK(Chains > 0, "namet");
  const int64_t A = Probes / Chains;
  Output::Write_Text("Average number of probes for lookup = ");
  // A is 200 times the average probe count. A = 250, from chains of mean length 1.5, prints 1,
  // then 50 / 20 = 2 and 10 / 2 = 5, which reads "1.25".
  Output::Write_Integer_64(A / 200);
  Output::Write_Character('.');
  Output::Write_Character(static_cast<char>('0' + (A % 200) / 20));
  Output::Write_Character(static_cast<char>('0' + (A % 20) / 2));
  Output::End_Line();
  Write_Statistics_Line("Max_Chain_Length = ", Longest);
  Write_Statistics_Line("Name_Chars'Length = ", Name_Chars.Last() - Name_Chars.First + 1);
  Write_Statistics_Line("Name_Entries'Length = ", Name_Count());
  Write_Statistics_Line("Nsyms = ", Chains);
}

} // namespace Namet
