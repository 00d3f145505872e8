/*
 * Tests the rational-number module, where each value is stored as a record of numerator,
 * denominator, base and sign flag. Base 0 means the plain fraction Num/Den, and a non-zero base
 * means Num / Base**Den. The fixture initializes the big-integer and real tables before every
 * test. Fixed tables check preset ids, the stored forms of arithmetic results, comparisons,
 * integer conversions, decimal exponent bounds and written images. An independent __int128
 * reference (Value_Of, Reduced) recomputes each value from its stored fields, so randomized
 * samples can be checked against exact rationals.
 */
#include "capture.h"
#include "core/types.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "uint_support.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Urealp;
using Test_Support::Decimal;
using Test_Support::Uint_Of;
using Types::Assertion_Failure;
using Uintp::From_Integer;

class Urealp_Test : public ::testing::Test {
protected:
  // Uintp is set up before Urealp because every real's fields are Uint values;
  // PresetsHoldTheFirstIds depends on this fresh start putting the presets at the first ids.
  void SetUp() override {
    Uintp::Initialize();
    Urealp::Initialize();
  }
};

// The sign travels as a separate flag, not in Num; for example Make(5, 3, 10) is 5/10**3 = 0.005,
// and Make(5, 3, 10, true) is -0.005.
Ureal Make(Types::Int Num, Types::Int Den, Types::Int Base, bool Negative = false) {
  return Real_From_Parts(From_Integer(Num), From_Integer(Den), Base, Negative);
}

// The stored record as text: "Num Den Base" with a leading '-' when negative.
std::string Fields(Ureal X) {
  // The sign comes only from the flag, so minus zero prints as "-0 1 0" and a negative numerator
  // can never print twice signed.
  return std::string(Real_Is_Negative(X) ? "-" : "") + Decimal(Numerator(X)) + " " +
         Decimal(Denominator(X)) + " " + std::to_string(Real_Base(X));
}

// End_Line ends the captured line with one newline, which pop_back drops so that cases compare the
// bare image.
std::string Written(Ureal X, bool Brackets = false) {
  Test_Support::Output_Capture Capture;
  Real_Write(X, Brackets);
  Output::End_Line();
  std::string Text = Capture.Take();
  Text.pop_back();
  return Text;
}

// Same capture-and-trim scheme as Written, applied to the decimal writer.
std::string Written_Decimal(Ureal X) {
  Test_Support::Output_Capture Capture;
  Real_Write_Decimal(X);
  Output::End_Line();
  std::string Text = Capture.Take();
  Text.pop_back();
  return Text;
}

// An exact rational reference in __int128: N / D with D > 0, lowest terms.
struct Rational {
  // Same_Value compares these fields directly, so two equal values match only when both were built
  // by Reduced.
  __int128 N, D;
};

// A is made non-negative, and B is a positive denominator from Reduced, so the result is positive;
// e.g. Gcd_128(-6, 4) runs 6,4 then 4,2 then 2,0 and returns 2, and Gcd_128(0, D) returns D.
__int128 Gcd_128(__int128 A, __int128 B) {
  if (A < 0) {
    A = -A;
  }
  while (B != 0) {
    const __int128 T = A % B;
    A = B;
    B = T;
  }
  return A;
}

// D must be non-zero; a negative D moves its sign into N, e.g. Reduced(3, -6) gives N=-3, D=6, G=3
// and so {-1, 2}, while a zero N reduces to {0, 1}.
Rational Reduced(__int128 N, __int128 D) {
  if (D < 0) {
    N = -N;
    D = -D;
  }
  const __int128 G = Gcd_128(N, D);
  return {N / G, D / G};
}

// Plain repeated multiplication for E >= 0, with E = 0 giving 1; callers keep bases and exponents
// small enough not to overflow.
__int128 Pow_128(__int128 B, int E) {
  __int128 R = 1;
  for (int I = 0; I < E; ++I) {
    R *= B;
  }
  return R;
}

// Reads the Uint through its decimal text, skipping a '-' and negating at the end, so "-12" gives
// 12 and then -12; the value must fit in __int128.
__int128 Int_128(Types::Uint U) {
  const std::string S = Decimal(U);
  __int128 V = 0;
  for (char C : S) {
    if (C != '-') {
      V = V * 10 + (C - '0');
    }
  }
  return S[0] == '-' ? -V : V;
}

// The value of X computed independently from its stored fields.
Rational Value_Of(Ureal X) {
  // The flag supplies the sign, so minus zero becomes plain 0 here.
  const __int128 Num = Int_128(Numerator(X)) * (Real_Is_Negative(X) ? -1 : 1);
  const __int128 Den = Int_128(Denominator(X));
  const Types::Int Base = Real_Base(X);
  if (Base == 0) {
    return Reduced(Num, Den);
  }
  // A negative exponent multiplies, e.g. "1 -2 10" is 1*10**2 = 100/1; a positive one divides,
  // e.g. "5 3 10" is 5/1000, reduced to 1/200.
  if (Den < 0) {
    return Reduced(Num * Pow_128(Base, static_cast<int>(-Den)), 1);
  }
  return Reduced(Num, Pow_128(Base, static_cast<int>(Den)));
}

bool Same_Value(const Rational& A, const Rational& B) {
  return A.N == B.N && A.D == B.D;
}

// Presets

TEST_F(Urealp_Test, PresetsHoldTheFirstIds) {
  // Each row pairs a preset accessor with its expected stored fields, listed in id order.
  struct Case {
    Ureal (*Accessor)();
    const char* Fields;
  };
  const Case Cases[] = {
      {Real_Zero, "0 1 0"},
      {Real_Minus_Zero, "-0 1 0"},
      {Real_Half, "1 1 2"},
      {Real_Tenth, "1 1 10"},
      {Real_One, "1 1 0"},
      {Real_Two, "1 -1 2"},
      {Real_Ten, "1 -1 10"},
      {Real_Two_Ten_To_18, "2 -18 10"},
      {Real_Nine_Ten_To_36, "9 -36 10"},
      {Real_Ten_To_76, "1 -76 10"},
      {Real_Minus_Two_Ten_To_18, "-2 -18 10"},
      {Real_Minus_Nine_Ten_To_36, "-9 -36 10"},
      {Real_Minus_Ten_To_76, "-1 -76 10"},
      {Real_Hundred, "1 -2 10"},
      {Real_Two_To_127, "1 -127 2"},
      {Real_Two_To_Minus_127, "1 127 2"},
      {Real_Two_To_128, "1 -128 2"},
      {Real_Two_To_Minus_128, "1 128 2"},
      {Real_Two_To_31, "1 -31 2"},
      {Real_Two_To_63, "1 -63 2"},
      {Real_Two_To_80, "1 -80 2"},
      {Real_Two_To_Minus_80, "1 80 2"},
  };
  // The post-increment checks the presets take consecutive ids starting at First_Ureal, in exactly
  // the table's order.
  Ureal Expected_Id = Types::First_Ureal;
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Fields);
    EXPECT_EQ(C.Accessor(), Expected_Id++);
    EXPECT_EQ(Fields(C.Accessor()), C.Fields);
  }
  // A release to before the presets keeps them.
  Release(Types::First_Ureal - 1);
  // Mark reports the newest entry's id, so after the release it must still be the last preset.
  EXPECT_EQ(Fields(Real_Two_To_Minus_80()), "1 80 2");
  EXPECT_EQ(Mark(), Real_Two_To_Minus_80());
}

TEST_F(Urealp_Test, AddRealMovesTheSignOutOfTheNumerator) {
  // A negative numerator is stored as its magnitude with the flag set; with the flag already true,
  // the result is still negative and is not flipped back to positive.
  EXPECT_EQ(Fields(Real_From_Parts(From_Integer(-3), From_Integer(4), 0, false)), "-3 4 0");
  EXPECT_EQ(Fields(Real_From_Parts(From_Integer(-3), From_Integer(4), 0, true)), "-3 4 0");
  EXPECT_EQ(Fields(Real_From_Integer(Uint_Of("-98765432109876543210"))),
            "-98765432109876543210 1 0");
  // Negating zero gives the distinct minus-zero record rather than plain zero.
  EXPECT_EQ(Fields(Real_Negated(Real_Zero())), "-0 1 0");
  EXPECT_EQ(Fields(Real_Absolute(Make(5, 2, 10, true))), "5 2 10");
}

// Arithmetic: the stored forms that the representation promises.

TEST_F(Urealp_Test, StoredFormsOfResults) {
  struct Case {
    const char* What;
    Ureal Result;
    const char* Fields;
  };
  // Traces: 0.01 + 0.005 keeps base 10 and the larger exponent 3, so 10 + 5 = 15 gives "15 3 10";
  // 0.5 + 0.1 mixes bases and falls back to base 0 as 3/5; in the two ±1/3 rows the sign of the
  // zero sum follows the left operand.
  const Case Cases[] = {
      {"0.01 + 0.005", Real_Sum(Make(1, 2, 10), Make(5, 3, 10)), "15 3 10"},
      {"0.005 + 0.01", Real_Sum(Make(5, 3, 10), Make(1, 2, 10)), "15 3 10"},
      {"0.5 + 0.1", Real_Sum(Make(1, 1, 2), Make(1, 1, 10)), "3 5 0"},
      {"1/3 + -1/3", Real_Sum(Make(1, 3, 0), Make(1, 3, 0, true)), "0 1 0"},
      {"-1/3 + 1/3", Real_Sum(Make(1, 3, 0, true), Make(1, 3, 0)), "-0 1 0"},
      {"0.25 - 0.25 in base 2", Real_Difference(Make(1, 2, 2), Make(1, 2, 2)), "0 1 0"},
      {"-0.3 + 0.01", Real_Sum(Make(3, 1, 10, true), Make(1, 2, 10)), "-29 2 10"},
      {"2**-127 x 2**128", Real_Product(Real_Two_To_Minus_127(), Real_Two_To_128()), "1 -1 2"},
      {"0.5 x 0.1", Real_Product(Make(1, 1, 2), Make(1, 1, 10)), "1 20 0"},
      {"16**-1 x 10**2", Real_Product(Make(1, 1, 16), Make(1, -2, 10)), "25 4 0"},
      {"0.3 x 10/3", Real_Product(Make(3, 1, 10), Make(10, 3, 0)), "10 1 10"},
      {"0.3 x 1/7", Real_Product(Make(3, 1, 10), Make(1, 7, 0)), "3 70 0"},
      {"100 x 1/7", Real_Product(Make(1, -2, 10), Make(1, 7, 0, true)), "-100 7 0"},
      {"2/3 x 9/4", Real_Product(Make(2, 3, 0), Make(9, 4, 0)), "3 2 0"},
      {"0.06 / 30", Real_Quotient(Make(6, 2, 10), Make(3, -1, 10)), "2 3 10"},
      {"600 / 2**-3", Real_Quotient(Make(6, -2, 10), Make(3, 3, 2)), "16 -2 10"},
      {"0.06 / 8 (base 2)", Real_Quotient(Make(6, 2, 10), Make(3, -3, 2)), "2 800 0"},
      {"600 / 8 (base 2)", Real_Quotient(Make(6, -2, 10), Make(3, -3, 2)), "200 8 0"},
      {"0.06 / 3/7", Real_Quotient(Make(6, 2, 10), Make(3, 7, 0)), "14 2 10"},
      {"0.07 / 3", Real_Quotient(Make(7, 2, 10), Make(3, 0, 10)), "7 300 0"},
      {"30 / 0.3", Real_Quotient(Make(30, 1, 0), Make(3, 1, 10)), "10 -1 10"},
      {"6/5 / 0.3", Real_Quotient(Make(6, 5, 0), Make(3, 1, 10)), "4 1 0"},
      {"1/5 / 0.3", Real_Quotient(Make(1, 5, 0), Make(3, 1, 10)), "2 3 0"},
      {"2/3 / -4/9", Real_Quotient(Make(2, 3, 0), Make(4, 9, 0, true)), "-3 2 0"},
      {"-2.0 ** 3", Real_Power(Make(2, 0, 10, true), From_Integer(3)), "-1 -3 2"},
      {"-2.0 ** 2", Real_Power(Make(2, 0, 10, true), From_Integer(2)), "1 -2 2"},
      {"0.5 ** -2", Real_Power(Make(1, 2, 0), From_Integer(-2)), "4 1 0"},
      {"16.0 ** -3", Real_Power(Make(16, 0, 10), From_Integer(-3)), "1 3 16"},
      {"17.0 ** 2", Real_Power(Make(17, 0, 10), From_Integer(2)), "289 0 10"},
      {"0.3 ** 3", Real_Power(Make(3, 1, 10), From_Integer(3)), "27 3 10"},
      {"2/3 ** 2", Real_Power(Make(2, 3, 0), From_Integer(2)), "4 9 0"},
      {"3 + 1/2", Uint_Plus_Real(From_Integer(3), Make(1, 2, 0)), "7 2 0"},
      {"1/2 + 3", Real_Plus_Uint(Make(1, 2, 0), From_Integer(3)), "7 2 0"},
      {"3 - 1/2", Uint_Minus_Real(From_Integer(3), Make(1, 2, 0)), "5 2 0"},
      {"1/2 - 3", Real_Minus_Uint(Make(1, 2, 0), From_Integer(3)), "-5 2 0"},
      {"3 x 0.5", Uint_Times_Real(From_Integer(3), Make(1, 1, 2)), "3 1 2"},
      {"0.5 x 3", Real_Times_Uint(Make(1, 1, 2), From_Integer(3)), "3 1 2"},
      {"3 / 0.5", Uint_Over_Real(From_Integer(3), Make(1, 1, 2)), "3 -1 2"},
      {"0.5 / 3", Real_Over_Uint(Make(1, 1, 2), From_Integer(3)), "1 6 0"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_EQ(Fields(C.Result), C.Fields);
  }
}

TEST_F(Urealp_Test, ErrorsOfDivisionAndPower) {
  // Division by a zero real or a zero Uint, zero raised to a negative power, and normalizing a 0/0
  // record each raise Assertion_Failure.
  EXPECT_THROW(Real_Quotient(Make(1, 3, 0), Real_Zero()), Assertion_Failure);
  EXPECT_THROW(Real_Over_Uint(Make(1, 3, 0), Uintp::Uint_0), Assertion_Failure);
  EXPECT_THROW(Real_Power(Real_Zero(), Uintp::Uint_Minus_1), Assertion_Failure);
  EXPECT_THROW(Normalize({Uintp::Uint_0, Uintp::Uint_0, 0, false}), Assertion_Failure);
}

// A pool of values in every form, with small parts so that __int128 holds
// every exact result.
std::vector<Ureal> Sample_Reals() {
  // The pool holds 8 presets plus 36 random values; the fixed seed keeps it the same on every run.
  std::vector<Ureal> V = {Real_Zero(), Real_Minus_Zero(), Real_Half(), Real_Tenth(),
                          Real_One(),  Real_Two(),        Real_Ten(),  Real_Hundred()};
  std::mt19937 Random(2024);
  const Types::Int Bases[] = {0, 2, 10, 16};
  for (int I = 0; I < 36; ++I) {
    // Bases cycle 0, 2, 10, 16; base 0 draws denominators 1..60, the others draw exponents -3..3,
    // and numerators 0..199 let zero appear with either sign.
    const Types::Int Base = Bases[I % 4];
    const Types::Int Num = static_cast<Types::Int>(Random() % 200);
    const Types::Int Den = Base == 0 ? 1 + static_cast<Types::Int>(Random() % 60)
                                     : static_cast<Types::Int>(Random() % 7) - 3;
    V.push_back(Make(Num, Den, Base, Random() % 2 == 0));
  }
  return V;
}

TEST_F(Urealp_Test, ArithmeticMatchesExactRationals) {
  const std::vector<Ureal> Values = Sample_Reals();
  // All 44 x 44 ordered pairs are tried, so each operation also meets both zeros on both sides.
  for (Ureal A : Values) {
    for (Ureal B : Values) {
      SCOPED_TRACE(Fields(A) + " op " + Fields(B));
      const Rational X = Value_Of(A);
      const Rational Y = Value_Of(B);
      ASSERT_TRUE(Same_Value(Value_Of(Real_Sum(A, B)), Reduced(X.N * Y.D + Y.N * X.D, X.D * Y.D)));
      ASSERT_TRUE(
          Same_Value(Value_Of(Real_Difference(A, B)), Reduced(X.N * Y.D - Y.N * X.D, X.D * Y.D)));
      ASSERT_TRUE(Same_Value(Value_Of(Real_Product(A, B)), Reduced(X.N * Y.N, X.D * Y.D)));
      // A zero divisor is skipped because it raises Assertion_Failure.
      if (Y.N != 0) {
        ASSERT_TRUE(Same_Value(Value_Of(Real_Quotient(A, B)), Reduced(X.N * Y.D, X.D * Y.N)));
      }
      // Cross-multiplying is a valid comparison because both denominators are positive after
      // Reduced.
      const bool Less = X.N * Y.D < Y.N * X.D;
      const bool Equal = X.N * Y.D == Y.N * X.D;
      ASSERT_EQ(Real_Less(A, B), Less);
      ASSERT_EQ(Real_Greater(A, B), !Less && !Equal);
      ASSERT_EQ(Real_Not_Less(A, B), !Less);
      ASSERT_EQ(Real_Not_Greater(A, B), Less || Equal);
      ASSERT_EQ(Real_Equal(A, B), Equal);
      ASSERT_EQ(Real_Not_Equal(A, B), !Equal);
      // On a tie, Max and Min both return A by id; with equal values such as 0 and -0 the result
      // is the left operand.
      ASSERT_EQ(Real_Max(A, B), Less ? B : A);
      ASSERT_EQ(Real_Min(A, B), Real_Less(B, A) ? B : A);
    }
  }
}

TEST_F(Urealp_Test, PowersMatchExactRationals) {
  const std::vector<Ureal> Values = Sample_Reals();
  for (Ureal A : Values) {
    const Rational X = Value_Of(A);
    for (int N = -3; N <= 3; ++N) {
      SCOPED_TRACE(Fields(A) + " ** " + std::to_string(N));
      // Zero to a negative power is skipped, as it raises Assertion_Failure.
      if (X.N == 0 && N < 0) {
        continue;
      }
      // A negative exponent inverts the fraction; Reduced then moves any sign down, e.g. X = -2/3
      // and N = -3 give Reduced(27, -8) = -27/8.
      const Rational Expected = N >= 0 ? Reduced(Pow_128(X.N, N), Pow_128(X.D, N))
                                       : Reduced(Pow_128(X.D, -N), Pow_128(X.N, -N));
      ASSERT_TRUE(Same_Value(Value_Of(Real_Power(A, From_Integer(N))), Expected));
    }
  }
}

TEST_F(Urealp_Test, ComparisonsOfZerosAndFarApartValues) {
  // Plus and minus zero compare equal and neither is less than the other.
  EXPECT_FALSE(Real_Less(Real_Minus_Zero(), Real_Zero()));
  EXPECT_FALSE(Real_Less(Real_Zero(), Real_Minus_Zero()));
  EXPECT_TRUE(Real_Equal(Real_Zero(), Real_Minus_Zero()));
  // No_Ureal counts as a value different from zero.
  EXPECT_TRUE(Real_Not_Equal(Real_Zero(), No_Ureal));
  EXPECT_TRUE(Real_Less(Real_Minus_Ten_To_76(), Real_Minus_Nine_Ten_To_36()));
  EXPECT_TRUE(Real_Less(Real_Two_To_Minus_128(), Real_Two_To_Minus_127()));
  EXPECT_TRUE(Real_Less(Real_Two_To_127(), Real_Ten_To_76()));
  // 2**128 is about 3.4E38, so it lies between 10**38 and 10**39.
  EXPECT_TRUE(Real_Less(Real_Two_To_128(), Make(1, -39, 10)));
  EXPECT_TRUE(Real_Less(Make(1, -38, 10), Real_Two_To_128()));
  // The same value in different forms.
  EXPECT_TRUE(Real_Equal(Make(1, -128, 2), Make(1, -32, 16)));
  EXPECT_TRUE(Real_Equal(Make(5, 1, 10), Real_Half()));
  EXPECT_TRUE(Real_Equal(Make(1, 1, 0), Make(1, 0, 10)));
  // Exponents of 1000 are far beyond __int128, so these rows are checked by hand; negating both
  // reverses the order.
  EXPECT_FALSE(Real_Equal(Make(1, 1000, 10), Make(1, 1001, 10)));
  EXPECT_FALSE(Real_Less(Make(1, 1001, 10, true), Make(1, 1000, 10, true)));
  EXPECT_TRUE(Real_Less(Make(1, 1000, 10, true), Make(1, 1001, 10, true)));
}

TEST_F(Urealp_Test, ComparisonsLeaveNoStorageBehind) {
  const Ureal A = Make(1, 3, 0);
  // B is 333333/10**6 = 0.333333, a little below A = 1/3.
  const Ureal B = Make(333'333, 6, 10);
  // The first use fills the caches of powers for good; later uses add nothing.
  Real_Less(B, A);
  {
    Test_Support::Output_Capture Warm_Up;
    Real_Write_Decimal(A);
  }
  // Both Uint save marks and the real-table mark are captured before the calls under test.
  const Uintp::Save_Mark Before = Uintp::Mark();
  const Types::Int Reals_Before = Mark();
  EXPECT_TRUE(Real_Less(B, A));
  EXPECT_TRUE(Real_Not_Equal(A, B));
  Test_Support::Output_Capture Capture;
  Real_Write_Decimal(A);
  const Uintp::Save_Mark After = Uintp::Mark();
  // Equal marks afterwards show the comparisons and the decimal write left no new Uint, digit or
  // real entries.
  EXPECT_EQ(Before.Save_Uint, After.Save_Uint);
  EXPECT_EQ(Before.Save_Udigit, After.Save_Udigit);
  EXPECT_EQ(Reals_Before, Mark());
  // Release drops what was made after a mark.
  const Types::Int M = Mark();
  Real_Sum(A, B);
  // One sum adds exactly one real entry, and Release back to M removes it.
  EXPECT_EQ(Mark(), M + 1);
  Release(M);
  EXPECT_EQ(Mark(), M);
}

TEST_F(Urealp_Test, IntegerConversions) {
  struct Case {
    Ureal Value;
    const char *Truncated, *Rounded, *Floor, *Ceiling;
  };
  // Rounded rounds halves away from zero: 5/2 gives 3, -5/2 gives -3 and 25/10 gives 3, while 7/3
  // stays at 2; 2**80 is an integer, so all four conversions agree.
  const Case Cases[] = {
      {Make(5, 2, 0), "2", "3", "2", "3"},
      {Make(5, 2, 0, true), "-2", "-3", "-3", "-2"},
      {Make(7, 3, 0), "2", "2", "2", "3"},
      {Make(7, 3, 0, true), "-2", "-2", "-3", "-2"},
      {Make(4, 0, 10, true), "-4", "-4", "-4", "-4"},
      {Make(25, 1, 10), "2", "3", "2", "3"},
      {Make(1, 2, 2), "0", "0", "0", "1"},
      {Real_Minus_Zero(), "0", "0", "0", "0"},
      {Real_Two_To_80(), "1208925819614629174706176", "1208925819614629174706176",
       "1208925819614629174706176", "1208925819614629174706176"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(Fields(C.Value));
    EXPECT_EQ(Decimal(Real_Truncated(C.Value)), C.Truncated);
    EXPECT_EQ(Decimal(Real_To_Uint(C.Value)), C.Rounded);
    EXPECT_EQ(Decimal(Real_Floor(C.Value)), C.Floor);
    EXPECT_EQ(Decimal(Real_Ceiling(C.Value)), C.Ceiling);
  }
}

TEST_F(Urealp_Test, NormalizedPartsAndTheirCache) {
  // 12/10**2 = 0.12 = 3/25; the sign stays in the flag, so the numerator prints as "3".
  const Ureal X = Make(12, 2, 10, true);
  EXPECT_EQ(Decimal(Normalized_Numerator(X)), "3");
  EXPECT_EQ(Decimal(Normalized_Denominator(X)), "25");
  // 6 * 2**3 = 48, so the normalized form is 48/1.
  const Ureal Y = Make(6, -3, 2);
  EXPECT_EQ(Decimal(Normalized_Numerator(Y)), "48");
  EXPECT_EQ(Decimal(Normalized_Denominator(Y)), "1");
  // Normalizing 0/7 gives 0/1 and keeps the negative flag.
  const Real_Record Z = Normalize({Uintp::Uint_0, From_Integer(7), 0, true});
  EXPECT_EQ(Z.Num, Uintp::Uint_0);
  EXPECT_EQ(Z.Den, Uintp::Uint_1);
  EXPECT_TRUE(Z.Negative);
}

// floor (log10 |value|) of a non-zero rational.
int Floor_Log10(Rational X) {
  // The first loop grows D until N < 10*D, and the second grows N until N >= D, so 10**E <= |X| <
  // 10**(E+1); for 1/200 the second loop runs 3 times and returns -3. X must be non-zero or the
  // second loop never ends.
  __int128 N = X.N < 0 ? -X.N : X.N;
  __int128 D = X.D;
  int E = 0;
  while (N >= D * 10) {
    D *= 10;
    ++E;
  }
  while (N < D) {
    N *= 10;
    --E;
  }
  return E;
}

TEST_F(Urealp_Test, DecimalExponentBoundsEncloseTheExponent) {
  const Types::Int Bases[] = {0, 2, 3, 7, 10, 16};
  std::mt19937 Random(11);
  // Numerators start at 1 so Floor_Log10 always gets a non-zero value; bases 3 and 7 check bounds
  // for bases outside the sample pool.
  for (int I = 0; I < 600; ++I) {
    const Types::Int Base = Bases[I % 6];
    const Types::Int Num = 1 + static_cast<Types::Int>(Random() % 2'000'000);
    const Types::Int Den = Base == 0 ? 1 + static_cast<Types::Int>(Random() % 5'000'000)
                                     : static_cast<Types::Int>(Random() % 31) - 15;
    const Ureal X = Make(Num, Den, Base);
    SCOPED_TRACE(Fields(X));
    const int E = Floor_Log10(Value_Of(X));
    EXPECT_LE(Decimal_Exponent_Lo(X), E);
    EXPECT_GE(Decimal_Exponent_Hi(X), E);
  }
  // Cases where a bound is tight.
  const Ureal Tight[] = {Make(32'767, -5, 2), Make(1, 17, 2),     Make(32'767, -7, 3),
                         Make(1, 9, 7),       Make(32'767, 1, 0), Make(1, 32'767, 0)};
  for (Ureal X : Tight) {
    SCOPED_TRACE(Fields(X));
    const int E = Floor_Log10(Value_Of(X));
    EXPECT_LE(Decimal_Exponent_Lo(X), E);
    EXPECT_GE(Decimal_Exponent_Hi(X), E);
  }
  // 32767 * 2**5 = 1048544, whose exponent is 6, so the upper bound is exact; 2**-17 is about
  // 7.6E-6, exponent -6, so the lower bound is exact.
  EXPECT_EQ(Decimal_Exponent_Hi(Make(32'767, -5, 2)), 6);
  EXPECT_EQ(Decimal_Exponent_Lo(Make(1, 17, 2)), -6);
  EXPECT_EQ(Decimal_Exponent_Lo(Real_Zero()), 0);
  EXPECT_EQ(Decimal_Exponent_Hi(Real_Zero()), 0);
  // 12345/1000 = 12.345 has exponent 1, so here Hi is exact while Lo is only a lower bound; zero
  // gives 0 for both.
  EXPECT_EQ(Decimal_Exponent_Lo(Make(12'345, 3, 10)), -3);
  EXPECT_EQ(Decimal_Exponent_Hi(Make(12'345, 3, 10)), 1);
}

// Writing

TEST_F(Urealp_Test, Images) {
  struct Case {
    Ureal Value;
    bool Brackets;
    const char* Image;
  };
  // In this table, base 2 exponents up to 5 print positionally, while 17 switches to a "*2**"
  // form; base 10 prints positionally for exponents -2..2 and in E form for 3 or -3; base 16 uses
  // the based form "16#...#E"; base 0 prints Num/Den unless Den divides Num; brackets go inside
  // the sign.
  const Case Cases[] = {
      {Make(1, 1, 2), false, "0.5"},
      {Make(3, 1, 2), false, "1.5"},
      {Make(1, 2, 2), false, "0.25"},
      {Make(4, 2, 2), false, "1.0"},
      {Make(1, 3, 2), false, "0.125"},
      {Make(2, 3, 2), false, "0.25"},
      {Make(4, 3, 2), false, "0.5"},
      {Make(1, 17, 2), false, "1.0*2**(-17)"},
      {Make(1, 17, 2), true, "[1.0*2**(-17)]"},
      {Make(3, -5, 2), false, "96.0"},
      {Make(1, -17, 2), false, "1.0*2**17"},
      {Make(5, 3, 10), false, "5.0E-3"},
      {Make(12'345, 3, 10), false, "1.2345E1"},
      {Make(12'345, 1, 10), false, "1234.5"},
      {Make(12'345, 2, 10), false, "123.45"},
      {Make(7, 2, 10), false, "0.07"},
      {Make(7, -2, 10), false, "700.0"},
      {Make(7, 0, 10), false, "7.0"},
      {Make(7, -3, 10), false, "7.0E3"},
      {Make(1, 2, 16), false, "16#0.1#E-1"},
      {Make(65'536, 2, 16), false, "16#0.1000_0#E3"},
      {Make(3, -1, 16), false, "48.0"},
      {Make(1, 3, 0), false, "1.0/3.0"},
      {Make(1, 3, 0), true, "[1.0/3.0]"},
      {Make(6, 3, 0), false, "2.0"},
      {Make(1, 3, 0, true), true, "-[1.0/3.0]"},
      {Make(2, 3, 8), false, "2.0*8**(-3)"},
      {Make(2, -3, 8), false, "2.0*8**3"},
      {Real_Minus_Zero(), false, "-0.0"},
      {Real_Zero(), false, "0.0"},
      {Make(3, 0, 0), false, "3.0"},
      {Real_Minus_Ten_To_76(), false, "-1.0E76"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Image);
    EXPECT_EQ(Written(C.Value, C.Brackets), C.Image);
  }
  Test_Support::Output_Capture Capture;
  // Debug_Write_Real writes the same image followed by a newline.
  Debug_Write_Real(Make(1, 3, 0));
  EXPECT_EQ(Capture.Text(), "1.0/3.0\n");
}

TEST_F(Urealp_Test, ImagesOfHugeNumerators) {
  // 2**3300 in base 10 has a numerator too long for positional form.
  const Ureal Huge =
      Real_From_Parts(Uintp::Power(Uintp::Uint_2, From_Integer(3'300)), From_Integer(5), 10, false);
  const std::string Image = Written(Huge);
  // Only the tail is checked; it shows that the image keeps the stored exponent rather than
  // shifting it into a positional form.
  EXPECT_EQ(Image.substr(Image.size() - 11), ".0*10**(-5)");
  // Hexadecimal numerators whose image would not fit the image buffer.
  const Ureal Hex =
      Real_From_Parts(Uintp::Power(Uintp::Uint_2, From_Integer(3'250)), From_Integer(5), 16, false);
  const std::string Hex_Image = Written(Hex);
  EXPECT_EQ(Hex_Image.substr(Hex_Image.size() - 11), ".0*16**(-5)");
  const Ureal Fits =
      Real_From_Parts(Uintp::Power(Uintp::Uint_2, From_Integer(3'244)), From_Integer(5), 16, false);
  const std::string Fits_Image = Written(Fits);
  // 2**3244 / 16**5 = 16**806, which is 0.1 in base 16 times 16**807, hence the "16#0.1" start and
  // the "#E807" end.
  EXPECT_EQ(Fits_Image.substr(0, 6), "16#0.1");
  EXPECT_EQ(Fits_Image.substr(Fits_Image.size() - 6), "0#E807");
}

TEST_F(Urealp_Test, DecimalImages) {
  struct Case {
    Ureal Value;
    const char* Image;
  };
  // Values without a short exact decimal form print rounded in E form, e.g. 2/3 becomes
  // 6.6666667E-1, while 1/2 and 6/3 print positionally as 0.5 and 2.0.
  const Case Cases[] = {
      {Make(1, 3, 0), "3.3333333E-1"},
      {Make(2, 3, 0, true), "-6.6666667E-1"},
      {Make(7, 2, 0), "3.500E0"},
      {Make(1, 2, 16), "3.906E-3"},
      {Make(1, 17, 2), "7.629E-6"},
      {Make(1, 1, 2), "0.5"},
      {Make(6, 3, 0), "2.0"},
      {Make(5, 3, 10), "5.0E-3"},
      {Real_Zero(), "0.0"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Image);
    EXPECT_EQ(Written_Decimal(C.Value), C.Image);
  }
}

} // namespace
