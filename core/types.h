// Basic vocabulary shared by every unit: id kinds and their windows, time
// stamps, character codes and the exceptions that stop a program.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Types {

using Int = int32_t;
using Nat = int32_t; // >= 0 by convention
using Pos = int32_t; // >= 1 by convention

// Id kinds. Each kind has its own window of values, so an id's kind can be
// told from its value.
using Name_Id = int32_t;
inline constexpr Name_Id No_Name = -399'999'999;
inline constexpr Name_Id Error_Name = -399'999'998;
inline constexpr Name_Id First_Name_Id = -399'999'997;

using String_Id = int32_t;
inline constexpr String_Id No_String = -499'999'999;
inline constexpr String_Id First_String_Id = -499'999'998;

using Ureal = int32_t;
inline constexpr Ureal No_Ureal = -599'999'999;
inline constexpr Ureal First_Ureal = -599'999'998;

using Uint = int32_t;
inline constexpr Uint No_Uint = -2'100'000'000;
inline constexpr Uint Uint_Low_Bound = -2'100'000'000;
inline constexpr Uint Uint_Table_Start = -699'999'999;

using Elist_Id = int32_t;
inline constexpr Elist_Id No_Elist = -199'999'999;
inline constexpr Elist_Id First_Elist_Id = -199'999'998;

using Elmt_Id = int32_t;
inline constexpr Elmt_Id No_Elmt = -299'999'999;
inline constexpr Elmt_Id First_Elmt_Id = -299'999'998;

using List_Id = int32_t;
inline constexpr List_Id No_List = 0;
inline constexpr List_Id First_List_Id = -99'999'999;
inline constexpr List_Id Error_List = -99'999'999;

using Node_Id = int32_t;
inline constexpr Node_Id Empty = 0;
inline constexpr Node_Id Error = 1;

// The id windows also serve to tell apart what a raw 32-bit slot holds.
inline constexpr int32_t List_Low_Bound = -100'000'000;
inline constexpr int32_t List_High_Bound = 0;
inline constexpr int32_t Node_Low_Bound = 0;
inline constexpr int32_t Node_High_Bound = 1'999'999'999;

// Source positions in the one position space of all loaded texts.
using Source_Ptr = int32_t;
inline constexpr Source_Ptr No_Location = -1;
inline constexpr Source_Ptr Standard_Location = -2;
inline constexpr Source_Ptr System_Location = -3;
inline constexpr Source_Ptr Standard_ASCII_Location = -4;

// A 32-bit character code 0 .. 16#7FFF_FFFF#.
using Char_Code = uint32_t;

inline constexpr char EOF_Char = 26; // ends every loaded text

// File time stamps: 14 characters YYYYMMDDhhmmss in UTC; blanks for a
// missing file, zeros for the dummy stamp.
inline constexpr int Time_Stamp_Length = 14;
struct Time_Stamp {
  char Chars[Time_Stamp_Length];

  std::string_view View() const { return {Chars, Time_Stamp_Length}; }
  bool operator==(const Time_Stamp&) const = default;
};

inline constexpr Time_Stamp Empty_Time_Stamp = {
    {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};
inline constexpr Time_Stamp Dummy_Time_Stamp = {
    {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'}};

// Makes a stamp from a 14-character text (an internal error for another length).
Time_Stamp Stamp_Of(std::string_view text);

bool Stamps_Equal(const Time_Stamp& Left, const Time_Stamp& Right);
bool Stamp_Before(const Time_Stamp& Left, const Time_Stamp& Right);
bool Stamp_Not_After(const Time_Stamp& Left, const Time_Stamp& Right);
bool Stamp_After(const Time_Stamp& Left, const Time_Stamp& Right);
bool Stamp_Not_Before(const Time_Stamp& Left, const Time_Stamp& Right);

Time_Stamp Build_Stamp(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute,
                       int32_t Second);
struct Stamp_Fields {
  int32_t Year, Month, Day, Hour, Minute, Second;
};
Stamp_Fields Split_Stamp(const Time_Stamp& Stamp);

inline Char_Code Char_Code_Of(char C) {
  return static_cast<unsigned char>(C);
}
char Character_Of_Code(Char_Code Code);
char16_t Wide_Character_Of_Code(Char_Code Code);
inline bool Code_Fits_Character(Char_Code Code) {
  return Code < 256;
}
inline bool Code_Fits_Wide_Character(Char_Code Code) {
  return Code < 65536;
}

// The value as 8 lower-case hexadecimal digits, leading zeros kept.
std::string Hex_Image_32(uint32_t Value);

// A loaded text: a pointer to its first character, or null when the file
// could not be read.
using Source_Buffer_Ptr = const char*;
inline bool No_Source_Text(Source_Buffer_Ptr Text) {
  return Text == nullptr;
}

// Raised after a message that ends the program.
class Unrecoverable_Error : public std::runtime_error {
public:
  Unrecoverable_Error() : std::runtime_error("unrecoverable error") {}
};

// Raised to stop a tool after an orderly exit request.
class Terminate_Program : public std::runtime_error {
public:
  Terminate_Program() : std::runtime_error("terminate program") {}
};

// A broken internal consistency rule. The message names the unit and line
// of the failed check.
class Assertion_Failure : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

[[noreturn]] void Internal_Error(const char* Unit, int Line, const char* What);

// The mathematical (non-negative) remainder of a hash key, for keys that may
// be negative ids.
inline uint32_t Hash_Mod(int64_t Key, uint32_t Modulus) {
  int64_t R = Key % static_cast<int64_t>(Modulus);
  return static_cast<uint32_t>(R < 0 ? R + Modulus : R);
}

// Target and run-time vocabulary that crosses program boundaries; the
// images are the literal names.
enum class Float_Format_Kind : uint8_t { IEEE_BINARY };

enum class Component_Alignment_Kind : uint8_t {
  CALIGN_DEFAULT,
  CALIGN_COMPONENT_SIZE,
  CALIGN_COMPONENT_SIZE_4,
  CALIGN_STORAGE_UNIT
};

enum class Check_Reason_Kind : uint8_t { CE_REASON, PE_REASON, SE_REASON };

enum class Overflow_Mode : uint8_t { NOT_SET, STRICT, MINIMIZED, ELIMINATED };

enum class Run_Time_Check_Code : uint8_t {
  CE_ACCESS_CHECK_FAILED,
  CE_ACCESS_PARAMETER_IS_NULL,
  CE_DISCRIMINANT_CHECK_FAILED,
  CE_DIVIDE_BY_ZERO,
  CE_EXPLICIT_RAISE,
  CE_INDEX_CHECK_FAILED,
  CE_INVALID_DATA,
  CE_LENGTH_CHECK_FAILED,
  CE_NULL_EXCEPTION_ID,
  CE_NULL_NOT_ALLOWED,
  CE_OVERFLOW_CHECK_FAILED,
  CE_PARTITION_CHECK_FAILED,
  CE_RANGE_CHECK_FAILED,
  CE_TAG_CHECK_FAILED,
  PE_ACCESS_BEFORE_ELABORATION,
  PE_ACCESSIBILITY_CHECK_FAILED,
  PE_ADDRESS_OF_INTRINSIC,
  PE_ALIASED_PARAMETERS,
  PE_ALL_GUARDS_CLOSED,
  PE_BAD_PREDICATED_GENERIC_TYPE,
  PE_CURRENT_TASK_IN_ENTRY_BODY,
  PE_DUPLICATED_ENTRY_ADDRESS,
  PE_EXPLICIT_RAISE,
  PE_FINALIZE_RAISED_EXCEPTION,
  PE_IMPLICIT_RETURN,
  PE_MISALIGNED_ADDRESS_VALUE,
  PE_MISSING_RETURN,
  PE_OVERLAID_CONTROLLED_OBJECT,
  PE_POTENTIALLY_BLOCKING_OPERATION,
  PE_STUBBED_SUBPROGRAM_CALLED,
  PE_UNCHECKED_UNION_RESTRICTION,
  PE_NON_TRANSPORTABLE_ACTUAL,
  SE_EMPTY_STORAGE_POOL,
  SE_EXPLICIT_RAISE,
  SE_INFINITE_RECURSION,
  SE_OBJECT_TOO_LARGE,
  PE_STREAM_OPERATION_NOT_ALLOWED,
  PE_BUILD_IN_PLACE_MISMATCH
};

std::string_view Image(Float_Format_Kind Kind);
std::string_view Image(Component_Alignment_Kind Kind);
std::string_view Image(Check_Reason_Kind Kind);
std::string_view Image(Overflow_Mode Mode);
std::string_view Image(Run_Time_Check_Code Code);

} // namespace Types

// Checks an internal consistency rule; on failure raises
// Types::Assertion_Failure naming the unit and the line of the check.
#define VURL_CHECK(Cond, Unit)                                                                     \
  ((Cond) ? static_cast<void>(0) : ::Types::Internal_Error(Unit, __LINE__, #Cond))
