// Exact real numbers, named by Ureal ids. A value is a plain fraction
// Num / Den, or Num x Base ** (-Den) for a small base, so that literals with
// large exponents cost nothing until they are combined. Values never change;
// every operation appends new records.
#pragma once

#include "core/types.h"
#include "core/uintp.h"

#include <cstdint>

namespace Urealp {

using Types::Int;
using Types::No_Ureal;
using Types::Uint;
using Types::Ureal;

struct Real_Record {
  Uint Num;      // never negative once stored
  Uint Den;      // Base 0: the denominator (positive); otherwise the exponent
  Int Base;      // 0 for a plain fraction, else the base
  bool Negative; // a zero can be negative
};

// Lifecycle. Initialize starts afresh and creates the preset values, which
// then hold the first ids.
void Initialize();
Int Mark();
void Release(Int M);

// Preset values.
Ureal Real_Zero();
Ureal Real_Minus_Zero();
Ureal Real_Half();
Ureal Real_Tenth();
Ureal Real_One();
Ureal Real_Two();
Ureal Real_Ten();
Ureal Real_Two_Ten_To_18();
Ureal Real_Nine_Ten_To_36();
Ureal Real_Ten_To_76();
Ureal Real_Minus_Two_Ten_To_18();
Ureal Real_Minus_Nine_Ten_To_36();
Ureal Real_Minus_Ten_To_76();
Ureal Real_Hundred();
Ureal Real_Two_To_127();
Ureal Real_Two_To_Minus_127();
Ureal Real_Two_To_128();
Ureal Real_Two_To_Minus_128();
Ureal Real_Two_To_31();
Ureal Real_Two_To_63();
Ureal Real_Two_To_80();
Ureal Real_Two_To_Minus_80();

// Construction and fields.
Ureal Add_Real(const Real_Record& Record);
Ureal Real_From_Parts(Uint Num, Uint Den, Int Base, bool Negative);
Ureal Real_From_Integer(Uint U);
Uint Numerator(Ureal Real);
Uint Denominator(Ureal Real);
Int Real_Base(Ureal Real);
bool Real_Is_Negative(Ureal Real);
Uint Normalized_Numerator(Ureal Real);
Uint Normalized_Denominator(Ureal Real);
Real_Record Normalize(const Real_Record& Val);

// Tests.
bool Real_Is_Zero(Ureal Real);
bool Real_Is_Positive(Ureal Real);
bool Same_Real(Ureal Left, Ureal Right);

// Arithmetic.
Ureal Real_Negated(Ureal Real);
Ureal Real_Absolute(Ureal Real);
Ureal Real_Sum(Ureal Left, Ureal Right);
Ureal Real_Difference(Ureal Left, Ureal Right);
Ureal Real_Product(Ureal Left, Ureal Right);
Ureal Real_Quotient(Ureal Left, Ureal Right);
Ureal Real_Power(Ureal Left, Uint N);

Ureal Uint_Plus_Real(Uint Left, Ureal Right);
Ureal Real_Plus_Uint(Ureal Left, Uint Right);
Ureal Uint_Minus_Real(Uint Left, Ureal Right);
Ureal Real_Minus_Uint(Ureal Left, Uint Right);
Ureal Uint_Times_Real(Uint Left, Ureal Right);
Ureal Real_Times_Uint(Ureal Left, Uint Right);
Ureal Uint_Over_Real(Uint Left, Ureal Right);
Ureal Real_Over_Uint(Ureal Left, Uint Right);

// Comparisons.
bool Real_Less(Ureal Left, Ureal Right);
bool Real_Not_Less(Ureal Left, Ureal Right);
bool Real_Greater(Ureal Left, Ureal Right);
bool Real_Not_Greater(Ureal Left, Ureal Right);
bool Real_Equal(Ureal Left, Ureal Right);
bool Real_Not_Equal(Ureal Left, Ureal Right);
Ureal Real_Max(Ureal Left, Ureal Right);
Ureal Real_Min(Ureal Left, Ureal Right);

// Integer conversions: truncation, rounding (halves away from zero), floor
// and ceiling.
Uint Real_Truncated(Ureal Real);
Uint Real_To_Uint(Ureal Real);
Uint Real_Floor(Ureal Real);
Uint Real_Ceiling(Ureal Real);

// Bounds of the decimal exponent of the value (0 for zero).
Int Decimal_Exponent_Lo(Ureal Real);
Int Decimal_Exponent_Hi(Ureal Real);

// Writing through Output.
void Real_Write(Ureal Real, bool Brackets = false);
void Debug_Write_Real(Ureal Real);
void Real_Write_Decimal(Ureal Real);

} // namespace Urealp
