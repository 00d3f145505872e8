/*
 * Turns the fixed 14-character YYYYMMDDhhmmss stamps into numbers and back, compares them, narrows
 * character codes, and gives hexadecimal and enumeration images. Stamps_Equal underlies the four
 * ordering predicates. Each of them first asks whether two stamps count as equal within two
 * seconds. Otherwise it falls back to plain character comparison, which follows time order because
 * every field is fixed-width digits, most significant first. Internal_Error is what VURL_CHECK
 * calls on a failed check, and the Image functions index name tables laid out in the order of
 * their enumerations.
 */
#include "core/types.h"

#include <cstdlib>

namespace Types {

namespace {

// Reads Count characters from position From as a decimal number, assuming they are digits; the
// characters "0930" give 930.
int Digits_Value(const Time_Stamp& S, int From, int Count) {
  int V = 0;
  for (int I = From; I < From + Count; ++I) {
    V = V * 10 + (S.Chars[I] - '0');
  }
  return V;
}

// Seconds since midnight from the hh, mm and ss fields at positions 8, 10 and 12; "123045" there
// gives (12 * 60 + 30) * 60 + 45 = 45045.
int Seconds_Of_Day(const Time_Stamp& S) {
  return (Digits_Value(S, 8, 2) * 60 + Digits_Value(S, 10, 2)) * 60 + Digits_Value(S, 12, 2);
}

int Compare(const Time_Stamp& L, const Time_Stamp& R) {
  return L.View().compare(R.View());
}

// Writes the lowest Count decimal digits of Value right to left, padding with zeros: Value 7 with
// Count 2 gives "07". Higher digits are dropped, so callers reduce the value first.
void Put_Digits(char* To, int32_t Value, int Count) {
  for (int I = Count - 1; I >= 0; --I) {
    To[I] = static_cast<char>('0' + Value % 10);
    Value /= 10;
  }
}

} // namespace

void Internal_Error(const char* Unit, int Line, const char* What) {
  // The message has the form "unit:line: condition", with the unit, line and condition text that
  // VURL_CHECK passes in.
  throw Assertion_Failure(std::string(Unit) + ":" + std::to_string(Line) + ": " + What);
}

Time_Stamp Stamp_Of(std::string_view Text) {
  VURL_CHECK(Text.size() == Time_Stamp_Length, "types");
  Time_Stamp S;
  // Copies exactly 14 characters with no terminator; View relies on that fixed length.
  Text.copy(S.Chars, Time_Stamp_Length);
  return S;
}

bool Stamps_Equal(const Time_Stamp& L, const Time_Stamp& R) {
  // Identical stamps are equal first, so two blank stamps compare equal.
  if (L == R) {
    return true;
  }
  // A blank stamp, the mark of a missing file, equals only an identical stamp and never falls into
  // the tolerance below.
  if (L.Chars[0] == ' ' || R.Chars[0] == ' ') {
    return false;
  }
  // The eight date characters must match exactly and the times of day may differ by at most two
  // seconds: hh:mm:00 and hh:mm:02 are equal, hh:mm:03 is not.
  return std::abs(Seconds_Of_Day(L) - Seconds_Of_Day(R)) <= 2 &&
         L.View().substr(0, 8) == R.View().substr(0, 8);
}

bool Stamp_Before(const Time_Stamp& L, const Time_Stamp& R) {
  // Strictly earlier by more than the tolerance, so stamps one second apart are neither before nor
  // after each other.
  return !Stamps_Equal(L, R) && Compare(L, R) < 0;
}

bool Stamp_Not_After(const Time_Stamp& L, const Time_Stamp& R) {
  // Within tolerance or earlier; this is exactly the complement of Stamp_After, as
  // Stamp_Not_Before is of Stamp_Before.
  return Stamps_Equal(L, R) || Compare(L, R) <= 0;
}

bool Stamp_After(const Time_Stamp& L, const Time_Stamp& R) {
  return !Stamps_Equal(L, R) && Compare(L, R) > 0;
}

bool Stamp_Not_Before(const Time_Stamp& L, const Time_Stamp& R) {
  return Stamps_Equal(L, R) || Compare(L, R) >= 0;
}

Time_Stamp Build_Stamp(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute,
                       int32_t Second) {
  Time_Stamp S;
  // Each field is reduced to its width and zero-padded: Year 12345 gives "2345", Month 3 gives
  // "03".
  Put_Digits(S.Chars, Year % 10000, 4);
  Put_Digits(S.Chars + 4, Month % 100, 2);
  Put_Digits(S.Chars + 6, Day % 100, 2);
  Put_Digits(S.Chars + 8, Hour % 100, 2);
  Put_Digits(S.Chars + 10, Minute % 100, 2);
  Put_Digits(S.Chars + 12, Second % 100, 2);
  return S;
}

Stamp_Fields Split_Stamp(const Time_Stamp& S) {
  // The reverse of Build_Stamp, reading the same six fixed positions.
  return {Digits_Value(S, 0, 4), Digits_Value(S, 4, 2),  Digits_Value(S, 6, 2),
          Digits_Value(S, 8, 2), Digits_Value(S, 10, 2), Digits_Value(S, 12, 2)};
}

char Character_Of_Code(Char_Code Code) {
  // Codes of 256 and above fail the check rather than being truncated.
  VURL_CHECK(Code_Fits_Character(Code), "types");
  return static_cast<char>(Code);
}

char16_t Wide_Character_Of_Code(Char_Code Code) {
  // Codes of 65536 and above fail the check.
  VURL_CHECK(Code_Fits_Wide_Character(Code), "types");
  return static_cast<char16_t>(Code);
}

std::string Hex_Image_32(uint32_t Value) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string Image(8, '0');
  // Takes four bits at a time from the low end, filling right to left; 255 gives "000000ff".
  for (int I = 7; I >= 0; --I) {
    Image[I] = Hex[Value & 0xF];
    Value >>= 4;
  }
  return Image;
}

} // namespace Types

namespace Types {

namespace {

// Each name table lists its names in the declaration order of its enumeration, because Image
// indexes by the underlying value.
constexpr std::string_view Float_Format_Images[] = {"IEEE_BINARY"};

constexpr std::string_view Component_Alignment_Images[] = {
    "CALIGN_DEFAULT", "CALIGN_COMPONENT_SIZE", "CALIGN_COMPONENT_SIZE_4", "CALIGN_STORAGE_UNIT"};

constexpr std::string_view Check_Reason_Images[] = {"CE_REASON", "PE_REASON", "SE_REASON"};

constexpr std::string_view Overflow_Mode_Images[] = {"NOT_SET", "STRICT", "MINIMIZED",
                                                     "ELIMINATED"};

constexpr std::string_view Run_Time_Check_Images[] = {
    "CE_ACCESS_CHECK_FAILED",
    "CE_ACCESS_PARAMETER_IS_NULL",
    "CE_DISCRIMINANT_CHECK_FAILED",
    "CE_DIVIDE_BY_ZERO",
    "CE_EXPLICIT_RAISE",
    "CE_INDEX_CHECK_FAILED",
    "CE_INVALID_DATA",
    "CE_LENGTH_CHECK_FAILED",
    "CE_NULL_EXCEPTION_ID",
    "CE_NULL_NOT_ALLOWED",
    "CE_OVERFLOW_CHECK_FAILED",
    "CE_PARTITION_CHECK_FAILED",
    "CE_RANGE_CHECK_FAILED",
    "CE_TAG_CHECK_FAILED",
    "PE_ACCESS_BEFORE_ELABORATION",
    "PE_ACCESSIBILITY_CHECK_FAILED",
    "PE_ADDRESS_OF_INTRINSIC",
    "PE_ALIASED_PARAMETERS",
    "PE_ALL_GUARDS_CLOSED",
    "PE_BAD_PREDICATED_GENERIC_TYPE",
    "PE_CURRENT_TASK_IN_ENTRY_BODY",
    "PE_DUPLICATED_ENTRY_ADDRESS",
    "PE_EXPLICIT_RAISE",
    "PE_FINALIZE_RAISED_EXCEPTION",
    "PE_IMPLICIT_RETURN",
    "PE_MISALIGNED_ADDRESS_VALUE",
    "PE_MISSING_RETURN",
    "PE_OVERLAID_CONTROLLED_OBJECT",
    "PE_POTENTIALLY_BLOCKING_OPERATION",
    "PE_STUBBED_SUBPROGRAM_CALLED",
    "PE_UNCHECKED_UNION_RESTRICTION",
    "PE_NON_TRANSPORTABLE_ACTUAL",
    "SE_EMPTY_STORAGE_POOL",
    "SE_EXPLICIT_RAISE",
    "SE_INFINITE_RECURSION",
    "SE_OBJECT_TOO_LARGE",
    "PE_STREAM_OPERATION_NOT_ALLOWED",
    "PE_BUILD_IN_PLACE_MISMATCH",
};

// Only the run-time check table gets a size check against its last enumerator, so a code added
// without a name stops compilation.
static_assert(std::size(Run_Time_Check_Images) ==
              static_cast<size_t>(Run_Time_Check_Code::PE_BUILD_IN_PLACE_MISMATCH) + 1);

} // namespace

std::string_view Image(Float_Format_Kind Kind) {
  return Float_Format_Images[static_cast<size_t>(Kind)];
}

std::string_view Image(Component_Alignment_Kind Kind) {
  return Component_Alignment_Images[static_cast<size_t>(Kind)];
}

std::string_view Image(Check_Reason_Kind Kind) {
  return Check_Reason_Images[static_cast<size_t>(Kind)];
}

std::string_view Image(Overflow_Mode Mode) {
  return Overflow_Mode_Images[static_cast<size_t>(Mode)];
}

std::string_view Image(Run_Time_Check_Code Code) {
  return Run_Time_Check_Images[static_cast<size_t>(Code)];
}

} // namespace Types
