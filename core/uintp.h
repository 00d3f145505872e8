// Integers of unlimited size, named by Uint ids. Small values are coded in
// the id itself (the direct window); larger ones are stored as base-32_768
// digit sequences in two dynamic tables. Values never change once made;
// temporaries are reclaimed with Mark and Release.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <span>
#include <string>

namespace Uintp {

using Types::Char_Code;
using Types::Int;
using Types::No_Uint;
using Types::Uint;

// The value subtypes. They document what a parameter or result holds; the
// predicates below test an id against them.
using Valid_Uint = Uint;   // not No_Uint
using Nonzero_Uint = Uint; // neither No_Uint nor 0
using Unat = Uint;         // present and >= 0
using Upos = Uint;         // present and >= 1

inline constexpr Int Base = 32'768; // the digit base, 2**15

// The direct window: values Min_Direct .. Max_Direct live in the id.
inline constexpr Int Min_Direct = -32'767;
inline constexpr Int Max_Direct = 1'073'676'289;                      // 32_767 x 32_767
inline constexpr Int Uint_Direct_Bias = Types::Uint_Low_Bound + Base; // id of value 0
inline constexpr Uint Uint_Direct_First = Uint_Direct_Bias + Min_Direct;
inline constexpr Uint Uint_Direct_Last = Uint_Direct_Bias + Max_Direct;

// The direct id of a value of the window.
consteval Uint Direct_Id(Int Value) {
  return Value < Min_Direct || Value > Max_Direct ? throw "not a direct value"
                                                  : Uint_Direct_Bias + Value;
}

inline constexpr Uint Uint_0 = Direct_Id(0);
inline constexpr Uint Uint_1 = Direct_Id(1);
inline constexpr Uint Uint_2 = Direct_Id(2);
inline constexpr Uint Uint_10 = Direct_Id(10);
inline constexpr Uint Uint_16 = Direct_Id(16);
inline constexpr Uint Uint_64 = Direct_Id(64);
inline constexpr Uint Uint_128 = Direct_Id(128);
inline constexpr Uint Uint_Minus_1 = Direct_Id(-1);

// A stored value: Length digits at Udigits (Start .. Start + Length - 1),
// most significant first; the first digit carries the sign.
struct Uint_Entry {
  Int Length;
  Int Start;
};

// The last indices of the two tables, for Release.
struct Save_Mark {
  Int Save_Uint;
  Int Save_Udigit;
};

enum Image_Format : uint8_t { HEX, DECIMAL, AUTO };

inline constexpr int Image_Buffer_Length = 1'024;

// The last image produced by Image_To_Buffer: Image_Buffer (0 ..
// Image_Length - 1). The storage has room beyond 1_024 characters for the
// count of characters that did not fit.
extern char Image_Buffer[];
extern int32_t Image_Length;

// The values -2**31 and 2**31 - 1 (Uint_0 in Machine_Int_First while they
// are not yet made).
extern Uint Machine_Int_First;
extern Uint Machine_Int_Last;

// Lifecycle.
void Initialize();
Save_Mark Mark();
void Release(Save_Mark M);
Uint Release_And_Save(Save_Mark M, Uint UI);
void Release_And_Save_Two(Save_Mark M, Uint& UI1, Uint& UI2);

// Value tests.
inline bool Is_Present(Uint U) {
  return U != No_Uint;
}
inline bool Is_Absent(Uint U) {
  return U == No_Uint;
}
inline bool Is_Direct(Uint U) {
  return U >= Uint_Direct_First && U <= Uint_Direct_Last;
}
bool Negative(Uint U); // present and below 0
bool Zero_Or_One(Uint U);
bool Absent_Zero_Or_One(Uint U);

// Construction and inspection.
Uint From_Integer(Int Input);
Uint From_Char_Code(Char_Code Input);
// Digits are magnitudes, most significant first.
Uint Vector_To_Uint(std::span<const Int> In_Vec, bool Negative);
// Vec must hold exactly Digit_Count (Input) digits.
void Get_Digits(Uint Input, std::span<Int> Vec);
Int Digit_Count(Uint Input);
Int Low_Order_Digit(Uint Input);
Int Direct_Value(Uint Input);
Int To_Integer(Uint Input);
bool Is_In_Int_Range(Uint Input);
Char_Code To_Char_Code(Uint Input);
uint64_t To_Unsigned_64(Uint Input);
Int Bit_Count(Uint Input);
Int Decimal_Digits_Hi(Uint Input);
Int Decimal_Digits_Lo(Uint Input);

// Helpers of GCD, exposed for their own use and tests.
struct Leading_Pair {
  Int U_Hat;
  Int V_Hat;
};
Leading_Pair Leading_Two_Digits(Uint U, Uint V);
Int Int_GCD(Int J, Int K);

// Comparisons.
bool Equal(Uint Left, Uint Right);
bool Not_Equal(Uint Left, Uint Right);
bool Less(Uint Left, Uint Right);
bool Not_Less(Uint Left, Uint Right);
bool Greater(Uint Left, Uint Right);
bool Not_Greater(Uint Left, Uint Right);
Uint Min(Uint Left, Uint Right);
Uint Max(Uint Left, Uint Right);

bool Integer_Equal(Int Left, Uint Right);
bool Equal_Integer(Uint Left, Int Right);
bool Integer_Not_Equal(Int Left, Uint Right);
bool Not_Equal_Integer(Uint Left, Int Right);
bool Integer_Less_Than(Int Left, Uint Right);
bool Less_Than_Integer(Uint Left, Int Right);
bool Integer_Not_Greater(Int Left, Uint Right);
bool Not_Greater_Integer(Uint Left, Int Right);
bool Integer_Greater_Than(Int Left, Uint Right);
bool Greater_Than_Integer(Uint Left, Int Right);
bool Integer_Not_Less(Int Left, Uint Right);
bool Not_Less_Integer(Uint Left, Int Right);
Uint Integer_Min(Int Left, Uint Right);
Uint Min_With_Integer(Uint Left, Int Right);
Uint Integer_Max(Int Left, Uint Right);
Uint Max_With_Integer(Uint Left, Int Right);

// Arithmetic.
Uint Sum(Uint Left, Uint Right);
Uint Difference(Uint Left, Uint Right);
Uint Negated(Uint Right);
Uint Absolute(Uint Right);
Uint Product(Uint Left, Uint Right);
void Divide_With_Remainder(Uint Left, Uint Right, Uint& Quotient, Uint& Remainder,
                           bool Discard_Quotient = false, bool Discard_Remainder = false);
Uint Quotient(Uint Left, Uint Right);
Uint Remainder(Uint Left, Uint Right);
Uint Modulo(Uint Left, Uint Right);
Uint Power(Uint Left, Uint Right);
Uint GCD(Uint Jin, Uint Kin);
Uint Power_Modulo(Uint B, Uint E, Uint M);
Uint Modular_Inverse(Uint N, Uint M);

Uint Integer_Plus(Int Left, Uint Right);
Uint Plus_Integer(Uint Left, Int Right);
Uint Integer_Minus(Int Left, Uint Right);
Uint Minus_Integer(Uint Left, Int Right);
Uint Integer_Times(Int Left, Uint Right);
Uint Times_Integer(Uint Left, Int Right);
Uint Integer_Quotient(Int Left, Uint Right);
Uint Quotient_By_Integer(Uint Left, Int Right);
Uint Integer_Remainder(Int Left, Uint Right);
Uint Remainder_By_Integer(Uint Left, Int Right);
Uint Integer_Modulo(Int Left, Uint Right);
Uint Modulo_Integer(Uint Left, Int Right);
Uint Integer_Power(Int Left, Uint Right);
Uint Power_Integer(Uint Left, Int Right);
Uint Integer_Power_Integer(Int Left, Int Right);

// Images. Hexadecimal images are written 16#...# with an underscore after
// every fourth digit counted from the most significant one.
void Image_To_Buffer(Uint Input, Image_Format Format = AUTO);
std::string Image(Uint Input, Image_Format Format = AUTO);
void Write(Uint Input, Image_Format Format = AUTO);
void Debug_Write_Decimal(Uint Input);
void Debug_Write_Hex(Uint Input);

} // namespace Uintp
