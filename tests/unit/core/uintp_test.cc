/*
 * Tests universal integers against independent references. Values from -32767 to 1073676289 are
 * direct, their id being Uint_0 plus the value. Others are stored as base-32768 digits, leading
 * digit first, with the sign on the leading digit. Values are built with Uint_Of and compared
 * through decimal images, against __int128 arithmetic, random identities or fixed tables. Mark
 * records the counts of stored values and digits, Release drops everything newer, and the
 * Release_And_Save forms keep chosen results across a release.
 */
#include "capture.h"
#include "core/types.h"
#include "core/uintp.h"
#include "uint_support.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using namespace Uintp;
using Test_Support::Decimal;
using Test_Support::Decimal_Of;
using Test_Support::Uint_Of;
using Test_Support::Uint_Of_128;
using Types::Assertion_Failure;

class Uintp_Test : public ::testing::Test {
protected:
  // Every test starts from Initialize, so fixed ids such as Uint_0 and the cached bounds are
  // checked against a fresh state.
  void SetUp() override { Uintp::Initialize(); }
};

// Digit_Count sizes the vector before Get_Digits fills it, leading digit first.
std::vector<Int> Stored_Digits(Uint U) {
  std::vector<Int> D(static_cast<size_t>(Digit_Count(U)));
  Get_Digits(U, D);
  return D;
}

// Representation

struct Representation_Case {
  int64_t Value;
  bool Direct;
  std::vector<Int> Digits;
};

TEST_F(Uintp_Test, DirectWindowAndStoredDigits) {
  // 32768 = 1 x 32768 + 0 gives {1, 0}; 1073676289 = 32766 x 32768 + 1 is the largest direct
  // value, and one more is stored. -40000 is -(1 x 32768 + 7232), with the sign carried by the
  // leading digit; -32768 is the first stored negative value.
  const Representation_Case Cases[] = {
      {0, true, {0}},
      {-32'767, true, {-32'767}},
      {-32'768, false, {-1, 0}},
      {32'767, true, {32'767}},
      {32'768, true, {1, 0}},
      {1'073'676'289, true, {32'766, 1}},
      {1'073'676'290, false, {32'766, 2}},
      {-40'000, false, {-1, 7'232}},
      {INT32_MIN, false, {-2, 0, 0}},
      {INT32_MAX, false, {1, 32'767, 32'767}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Value);
    const Uint U = From_Integer(static_cast<Int>(C.Value));
    EXPECT_EQ(Is_Direct(U), C.Direct);
    EXPECT_EQ(Stored_Digits(U), C.Digits);
    EXPECT_EQ(To_Integer(U), C.Value);
    EXPECT_EQ(Decimal(U), std::to_string(C.Value));
  }
  // A direct id is Uint_0 plus the value: -2099967232 + (-32767) = -2099999999 and -2099967232 +
  // 1073676289 = -1026290943; Uint_Minus_1 is one below Uint_0.
  EXPECT_EQ(From_Integer(-32'767), -2'099'999'999);
  EXPECT_EQ(From_Integer(1'073'676'289), -1'026'290'943);
  EXPECT_EQ(Uint_0, -2'099'967'232);
  EXPECT_EQ(Uint_Minus_1, -2'099'967'233);
}

TEST_F(Uintp_Test, ConversionCacheReturnsSameIdWithoutStorage) {
  const Uint First = From_Integer(-2'000'000'000);
  // -2000000000 is outside the direct window, so it needs storage; the second conversion must add
  // neither a value nor a digit.
  const Save_Mark Before = Mark();
  const Uint Second = From_Integer(-2'000'000'000);
  const Save_Mark After = Mark();
  EXPECT_EQ(First, Second);
  EXPECT_EQ(Before.Save_Uint, After.Save_Uint);
  EXPECT_EQ(Before.Save_Udigit, After.Save_Udigit);
  // The bounds made at initialisation are the cached values themselves.
  EXPECT_EQ(From_Integer(INT32_MIN), Machine_Int_First);
  EXPECT_EQ(From_Integer(INT32_MAX), Machine_Int_Last);
}

TEST_F(Uintp_Test, VectorToUintNormalises) {
  struct Case {
    std::vector<Int> Digits;
    bool Negative;
    const char* Image;
    bool Direct;
  };
  // Leading zero digits are dropped and an empty vector is zero. A result inside the direct window
  // comes back direct: 32768 is direct, while -32768 must stay stored.
  const Case Cases[] = {
      {{0, 0, 5}, true, "-5", true},
      {{0, 0}, false, "0", true},
      {{}, true, "0", true},
      {{0, 1, 0}, false, "32768", true},
      {{0, 1, 0}, true, "-32768", false},
      {{32'766, 1}, false, "1073676289", true},
      {{32'766, 1}, true, "-1073676289", false},
      {{32'767, 32'767}, false, "1073741823", false},
      {{1, 0, 0}, false, "1073741824", false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Image);
    const Uint U = Vector_To_Uint(C.Digits, C.Negative);
    EXPECT_EQ(Decimal(U), C.Image);
    EXPECT_EQ(Is_Direct(U), C.Direct);
  }
}

TEST_F(Uintp_Test, InspectionOfDirectAndStoredValues) {
  struct Case {
    const char* Value;
    Int Digit_Count, Low_Order_Digit, Bit_Count, Digits_Lo, Digits_Hi;
  };
  // In this table Hi is five times the digit count, and Lo is four times the count less three;
  // three digits give 9 to 15. Bit_Count measures the magnitude: -5 needs 3 bits and -2147483648
  // needs 32. Low_Order_Digit keeps a sign only when it is the only digit: -4294967297 gives 1.
  const Case Cases[] = {
      {"0", 1, 0, 0, 1, 5},
      {"-5", 1, -5, 3, 1, 5},
      {"32767", 1, 32'767, 15, 1, 5},
      {"32768", 2, 0, 16, 5, 10},
      {"-32768", 2, 0, 16, 5, 10},
      {"2147483647", 3, 32'767, 31, 9, 15},
      {"-2147483648", 3, 0, 32, 9, 15},
      {"4294967296", 3, 0, 33, 9, 15},
      {"-4294967297", 3, 1, 33, 9, 15},
      {"1180591620717411303424", 5, 0, 71, 17, 25}, // 2**70
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Value);
    const Uint U = Uint_Of(C.Value);
    EXPECT_EQ(Digit_Count(U), C.Digit_Count);
    EXPECT_EQ(Low_Order_Digit(U), C.Low_Order_Digit);
    EXPECT_EQ(Bit_Count(U), C.Bit_Count);
    EXPECT_EQ(Decimal_Digits_Lo(U), C.Digits_Lo);
    EXPECT_EQ(Decimal_Digits_Hi(U), C.Digits_Hi);
  }
}

TEST_F(Uintp_Test, IntegerConversionsAndTheirRanges) {
  EXPECT_EQ(To_Integer(Uint_Of("-2147483648")), INT32_MIN);
  EXPECT_EQ(To_Integer(Uint_Of("2147483647")), INT32_MAX);
  // One past either end of Int raises Assertion_Failure rather than wrapping.
  EXPECT_THROW(To_Integer(Uint_Of("2147483648")), Assertion_Failure);
  EXPECT_THROW(To_Integer(Uint_Of("-2147483649")), Assertion_Failure);
  EXPECT_TRUE(Is_In_Int_Range(Uint_Of("-2147483648")));
  EXPECT_FALSE(Is_In_Int_Range(Uint_Of("2147483648")));
  EXPECT_TRUE(Is_In_Int_Range(Uint_1));

  EXPECT_EQ(To_Unsigned_64(Uint_Of("18446744073709551615")), UINT64_MAX);
  EXPECT_EQ(To_Unsigned_64(Uint_Of("1073676290")), 1'073'676'290u);
  EXPECT_EQ(To_Unsigned_64(Uint_Of("7")), 7u);
  // 2**64 and any negative value are outside the range of To_Unsigned_64.
  EXPECT_THROW(To_Unsigned_64(Uint_Of("18446744073709551616")), Assertion_Failure);
  EXPECT_THROW(To_Unsigned_64(Uint_Minus_1), Assertion_Failure);

  EXPECT_EQ(To_Char_Code(Uint_Of("1114111")), 0x10FFFFu);
  // Character codes up to 0x7FFFFFFF come back unchanged through a Uint.
  EXPECT_EQ(To_Char_Code(From_Char_Code(0x7FFF'FFFF)), 0x7FFF'FFFFu);
  EXPECT_EQ(Direct_Value(Uint_Of("-12")), -12);
  // Direct_Value accepts only direct values, and -40000 is stored.
  EXPECT_THROW(Direct_Value(Uint_Of("-40000")), Assertion_Failure);
}

// Comparisons

TEST_F(Uintp_Test, ComparisonsAcrossRepresentations) {
  // Each row is strictly smaller than the next.
  const char* Ascending[] = {
      "-1180591620717411303424",
      "-4294967296",
      "-65536",
      "-40000",
      "-32768",
      "-32767",
      "-1",
      "0",
      "1",
      "32767",
      "32768",
      "1073676289",
      "1073676290",
      "4294967296",
      "1180591620717411303424",
  };
  // Every pair is compared, each value against itself included, so both the equal and the strict
  // relations are checked on either side of the direct window's edges.
  const size_t N = std::size(Ascending);
  for (size_t I = 0; I < N; ++I) {
    for (size_t J = 0; J < N; ++J) {
      SCOPED_TRACE(std::string(Ascending[I]) + " vs " + Ascending[J]);
      // Separately built values, so that table values have distinct ids.
      const Uint L = Uint_Of(Ascending[I]);
      const Uint R = Uint_Of(Ascending[J]);
      EXPECT_EQ(Less(L, R), I < J);
      EXPECT_EQ(Greater(L, R), I > J);
      EXPECT_EQ(Not_Less(L, R), I >= J);
      EXPECT_EQ(Not_Greater(L, R), I <= J);
      EXPECT_EQ(Equal(L, R), I == J);
      EXPECT_EQ(Not_Equal(L, R), I != J);
      EXPECT_EQ(Decimal(Min(L, R)), Ascending[std::min(I, J)]);
      EXPECT_EQ(Decimal(Max(L, R)), Ascending[std::max(I, J)]);
    }
  }
}

TEST_F(Uintp_Test, MixedComparisons) {
  const Uint Big = Uint_Of("4294967296");
  // Each mixed form takes one Int and one Uint in the order its name gives; Big is 2**32, beyond
  // Int.
  EXPECT_TRUE(Integer_Less_Than(INT32_MAX, Big));
  EXPECT_TRUE(Greater_Than_Integer(Big, INT32_MAX));
  EXPECT_TRUE(Less_Than_Integer(Uint_Of("-4294967296"), INT32_MIN));
  EXPECT_TRUE(Integer_Equal(INT32_MIN, Uint_Of("-2147483648")));
  EXPECT_TRUE(Equal_Integer(Uint_Of("-2147483648"), INT32_MIN));
  EXPECT_TRUE(Not_Equal_Integer(Big, 0));
  EXPECT_TRUE(Integer_Not_Equal(0, Big));
  EXPECT_TRUE(Integer_Not_Greater(5, Uint_Of("5")));
  EXPECT_TRUE(Not_Greater_Integer(Uint_Of("5"), 5));
  EXPECT_TRUE(Integer_Not_Less(5, Uint_Of("5")));
  EXPECT_TRUE(Not_Less_Integer(Uint_Of("5"), 5));
  EXPECT_FALSE(Integer_Greater_Than(5, Uint_Of("5")));
  EXPECT_EQ(Decimal(Integer_Min(7, Big)), "7");
  EXPECT_EQ(Decimal(Integer_Max(7, Big)), "4294967296");
  EXPECT_EQ(Decimal(Min_With_Integer(Big, -3)), "-3");
  EXPECT_EQ(Decimal(Max_With_Integer(Big, -3)), "4294967296");
}

// Operations raise Assertion_Failure on No_Uint, while the predicates below accept it: Negative
// gives false and Absent_Zero_Or_One gives true.
TEST_F(Uintp_Test, AbsentOperandsAreInternalErrors) {
  EXPECT_THROW(Less(No_Uint, Uint_0), Assertion_Failure);
  EXPECT_THROW(Equal(Uint_0, No_Uint), Assertion_Failure);
  EXPECT_THROW(Sum(No_Uint, Uint_1), Assertion_Failure);
  EXPECT_THROW(Product(Uint_1, No_Uint), Assertion_Failure);
  EXPECT_THROW(Quotient(Uint_1, No_Uint), Assertion_Failure);
  EXPECT_THROW(To_Integer(No_Uint), Assertion_Failure);
  EXPECT_TRUE(Is_Absent(No_Uint));
  EXPECT_FALSE(Is_Present(No_Uint));
  EXPECT_FALSE(Negative(No_Uint));
  EXPECT_TRUE(Negative(Uint_Of("-40000")));
  EXPECT_TRUE(Absent_Zero_Or_One(No_Uint));
  EXPECT_TRUE(Zero_Or_One(Uint_1));
  EXPECT_FALSE(Zero_Or_One(Uint_2));
}

// Arithmetic against __int128

std::vector<__int128> Sample_Values() {
  // Edge values around the direct window and the Int and int64 bounds, followed by 40 random
  // values.
  std::vector<__int128> V = {0,
                             1,
                             -1,
                             2,
                             -2,
                             32'767,
                             -32'767,
                             32'768,
                             -32'768,
                             1'073'676'289,
                             -1'073'676'289,
                             1'073'676'290,
                             INT32_MAX,
                             INT32_MIN,
                             static_cast<__int128>(INT32_MAX) + 1,
                             INT64_MAX,
                             INT64_MIN,
                             static_cast<__int128>(1) << 45,
                             (static_cast<__int128>(1) << 60) - 1};
  // A fixed seed gives the same sample on every run. Random magnitudes have at most 62 bits, so
  // every product still fits in __int128; the largest, INT64_MIN squared, is 2**126.
  std::mt19937_64 Random(12345);
  for (int I = 0; I < 40; ++I) {
    const int Bits = 1 + static_cast<int>(Random() % 62);
    __int128 X = static_cast<__int128>(Random() >> (64 - Bits));
    if (Random() % 2 == 0) {
      X = -X;
    }
    V.push_back(X);
  }
  return V;
}

// Floor modulo in __int128: a nonzero remainder is moved to the sign of B, so -7 and 2 give -1 + 2
// = 1.
__int128 Floor_Mod(__int128 A, __int128 B) {
  const __int128 R = A % B;
  return (R != 0 && ((R < 0) != (B < 0))) ? R + B : R;
}

TEST_F(Uintp_Test, ArithmeticMatchesInt128) {
  const std::vector<__int128> Values = Sample_Values();
  for (__int128 A : Values) {
    for (__int128 B : Values) {
      SCOPED_TRACE(Decimal_Of(A) + " op " + Decimal_Of(B));
      // Each pair's values are released at the end, so storage stays bounded over all 59 x 59
      // pairs.
      const Save_Mark M = Mark();
      const Uint UA = Uint_Of_128(A);
      const Uint UB = Uint_Of_128(B);
      ASSERT_EQ(Decimal(Sum(UA, UB)), Decimal_Of(A + B));
      ASSERT_EQ(Decimal(Difference(UA, UB)), Decimal_Of(A - B));
      ASSERT_EQ(Decimal(Product(UA, UB)), Decimal_Of(A * B));
      ASSERT_EQ(Decimal(Negated(UA)), Decimal_Of(-A));
      ASSERT_EQ(Decimal(Absolute(UA)), Decimal_Of(A < 0 ? -A : A));
      // Division is skipped when B is zero. The C++ operators truncate towards zero, so Quotient
      // and Remainder must match them, while Modulo must match Floor_Mod.
      if (B != 0) {
        Uint Q, R;
        Divide_With_Remainder(UA, UB, Q, R);
        ASSERT_EQ(Decimal(Q), Decimal_Of(A / B));
        ASSERT_EQ(Decimal(R), Decimal_Of(A % B));
        ASSERT_EQ(Decimal(Quotient(UA, UB)), Decimal_Of(A / B));
        ASSERT_EQ(Decimal(Remainder(UA, UB)), Decimal_Of(A % B));
        ASSERT_EQ(Decimal(Modulo(UA, UB)), Decimal_Of(Floor_Mod(A, B)));
      }
      Release(M);
    }
  }
}

TEST_F(Uintp_Test, MixedFormsWithIntOperands) {
  const Int Ints[] = {0, 7, -7, 32'768, -32'768, INT32_MAX, INT32_MIN};
  const Uint Big = Uint_Of("-98765432109876543210");
  // Built as -9876543210987654321 x 10 because the full magnitude exceeds unsigned long long.
  const __int128 Big_128 = -static_cast<__int128>(9876543210987654321ULL) * 10;
  for (Int I : Ints) {
    SCOPED_TRACE(I);
    const __int128 J = I;
    EXPECT_EQ(Decimal(Integer_Plus(I, Big)), Decimal_Of(J + Big_128));
    EXPECT_EQ(Decimal(Plus_Integer(Big, I)), Decimal_Of(Big_128 + J));
    EXPECT_EQ(Decimal(Integer_Minus(I, Big)), Decimal_Of(J - Big_128));
    EXPECT_EQ(Decimal(Minus_Integer(Big, I)), Decimal_Of(Big_128 - J));
    EXPECT_EQ(Decimal(Integer_Times(I, Big)), Decimal_Of(J * Big_128));
    EXPECT_EQ(Decimal(Times_Integer(Big, I)), Decimal_Of(Big_128 * J));
    // |I| is below |Big|, so the Int-first quotient is 0 and the remainder is I; for a positive I,
    // Floor_Mod with the negative Big gives I + Big.
    EXPECT_EQ(Decimal(Integer_Quotient(I, Big)), Decimal_Of(J / Big_128));
    EXPECT_EQ(Decimal(Integer_Remainder(I, Big)), Decimal_Of(J % Big_128));
    EXPECT_EQ(Decimal(Integer_Modulo(I, Big)), Decimal_Of(Floor_Mod(J, Big_128)));
    if (I != 0) {
      EXPECT_EQ(Decimal(Quotient_By_Integer(Big, I)), Decimal_Of(Big_128 / J));
      EXPECT_EQ(Decimal(Remainder_By_Integer(Big, I)), Decimal_Of(Big_128 % J));
      EXPECT_EQ(Decimal(Modulo_Integer(Big, I)), Decimal_Of(Floor_Mod(Big_128, J)));
    }
  }
  // 0 minus INT32_MIN is 2**31, one more than Int holds, so the result must be stored.
  EXPECT_EQ(Decimal(Minus_Integer(Uint_0, INT32_MIN)), "2147483648");
  EXPECT_EQ(Decimal(Integer_Power_Integer(-3, 3)), "-27");
  EXPECT_EQ(Decimal(Power_Integer(Big, 2)), "9754610579850632525677488187778997104100");
  EXPECT_EQ(Decimal(Integer_Power(10, Uint_Of("20"))), "100000000000000000000");
}

TEST_F(Uintp_Test, DivisionEdgeCases) {
  struct Case {
    const char *Left, *Right, *Quotient, *Rem, *Mod;
  };
  // Quotients truncate towards zero, Rem takes the sign of the dividend and Mod takes the sign of
  // the divisor: 7 and -2 give -3, 1 and -1.
  const Case Cases[] = {
      {"7", "-2", "-3", "1", "-1"},
      {"-7", "2", "-3", "-1", "1"},
      {"-7", "-2", "3", "-1", "-1"},
      {"-32767", "-1", "32767", "0", "0"},
      {"1099511627776", "1048577", "1048575", "1", "1"}, // 2**40 / (2**20 + 1)
      {"5", "1099511627776", "0", "5", "5"},
      {"-5", "1099511627776", "0", "-5", "1099511627771"},
      {"1073676290", "1073676290", "1", "0", "0"},
      // The first estimate of a quotient digit is one too large here.
      {"83422146222669824", "17592186060800", "4741", "17592108417024", "17592108417024"},
      {"-83422146222669824", "17592186060800", "-4741", "-17592108417024", "77643776"},
      {"-1180591620717411303424", "32767", "-36029896564147200", "-1024", "31743"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.Left) + " / " + C.Right);
    const Uint L = Uint_Of(C.Left);
    const Uint R = Uint_Of(C.Right);
    Uint Q, Rem;
    Divide_With_Remainder(L, R, Q, Rem);
    EXPECT_EQ(Decimal(Q), C.Quotient);
    EXPECT_EQ(Decimal(Rem), C.Rem);
    EXPECT_EQ(Decimal(Modulo(L, R)), C.Mod);
    // With the fifth argument true the quotient comes back as No_Uint; with the sixth true, the
    // remainder does.
    Divide_With_Remainder(L, R, Q, Rem, true, false);
    EXPECT_EQ(Q, No_Uint);
    Divide_With_Remainder(L, R, Q, Rem, false, true);
    EXPECT_EQ(Rem, No_Uint);
  }
  // A dividend shorter than the divisor comes back itself.
  const Uint Small = Uint_Of("40000");
  Uint Q, R;
  // R is compared by id, so the shorter dividend is returned as it is, not rebuilt.
  Divide_With_Remainder(Small, Uint_Of("1099511627776"), Q, R);
  EXPECT_EQ(Q, Uint_0);
  EXPECT_EQ(R, Small);

  // A zero divisor raises Assertion_Failure in each division form.
  EXPECT_THROW(Quotient(Uint_1, Uint_0), Assertion_Failure);
  EXPECT_THROW(Remainder(Uint_Of("1099511627776"), Uint_0), Assertion_Failure);
  EXPECT_THROW(Modulo(Uint_1, Uint_0), Assertion_Failure);
  EXPECT_THROW(Remainder_By_Integer(Uint_1, 0), Assertion_Failure);
}

// Values of a few hundred digits, built from random decimal text.
std::string Random_Decimal(std::mt19937_64& Random, int Length) {
  // The first digit is 1 to 9, so the text has no leading zero and must equal Decimal's image
  // exactly; about half the values are negative.
  std::string S(1, static_cast<char>('1' + Random() % 9));
  for (int I = 1; I < Length; ++I) {
    S.push_back(static_cast<char>('0' + Random() % 10));
  }
  return (Random() % 2 == 0) ? "-" + S : S;
}

TEST_F(Uintp_Test, BigDivisionIdentities) {
  std::mt19937_64 Random(99);
  // 200 pairs, with dividends up to 300 decimal digits and divisors up to 150, so most operands
  // span many base-32768 digits.
  for (int I = 0; I < 200; ++I) {
    const int A_Length = 1 + static_cast<int>(Random() % 300);
    const int B_Length = 1 + static_cast<int>(Random() % 150);
    const std::string A_Text = Random_Decimal(Random, A_Length);
    const std::string B_Text = Random_Decimal(Random, B_Length);
    SCOPED_TRACE(A_Text + " / " + B_Text);
    const Save_Mark M = Mark();
    const Uint A = Uint_Of(A_Text);
    const Uint B = Uint_Of(B_Text);
    Uint Q, R;
    Divide_With_Remainder(A, B, Q, R);
    // A = Q x B + R, |R| < |B|, and R is zero or has the sign of A.
    ASSERT_TRUE(Equal(Sum(Product(Q, B), R), A));
    ASSERT_TRUE(Less(Absolute(R), Absolute(B)));
    ASSERT_TRUE(R == Uint_0 || Negative(R) == Negative(A));
    // The images read back to the same values.
    ASSERT_EQ(Decimal(A), A_Text);
    ASSERT_TRUE(Equal(Difference(Sum(A, B), B), A));
    const Uint Mod = Modulo(A, B);
    // Modulo takes the sign of B, and A - Mod must be an exact multiple of B.
    ASSERT_TRUE(Mod == Uint_0 || Negative(Mod) == Negative(B));
    ASSERT_TRUE(Equal(Remainder(Difference(A, Mod), B), Uint_0));
    Release(M);
  }
}

TEST_F(Uintp_Test, ProductOfPowersOfTen) {
  // 10**a x 10**b = 10**(a+b) for sizes crossing many digit boundaries.
  for (int A = 0; A < 60; A += 7) {
    for (int B = 0; B < 60; B += 5) {
      // Integer_Power_Integer(-10, B) is negative for odd B, so the expected image has a minus
      // sign then.
      const Uint P = Product(Power_Integer(Uint_10, A), Integer_Power_Integer(-10, B));
      const std::string Expected = (B % 2 == 1 ? "-1" : "1") + std::string(A + B, '0');
      ASSERT_EQ(Decimal(P), Expected);
    }
  }
}

TEST_F(Uintp_Test, Powers) {
  struct Case {
    const char *Base, *Exponent, *Result;
  };
  // 0 ** 0 gives 1, and odd powers of a negative base stay negative.
  const Case Cases[] = {
      {"0", "0", "1"},
      {"5", "0", "1"},
      {"0", "7", "0"},
      {"1", "1000", "1"},
      {"-1", "1001", "-1"},
      {"-2", "3", "-8"},
      {"3", "40", "12157665459056928801"},
      {"2", "128", "340282366920938463463374607431768211456"},
      {"2", "129", "680564733841876926926749214863536422912"},
      {"10", "30", "1000000000000000000000000000000"},
      {"-40000", "2", "1600000000"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.Base) + " ** " + C.Exponent);
    EXPECT_EQ(Decimal(Power(Uint_Of(C.Base), Uint_Of(C.Exponent))), C.Result);
  }
  // Cached powers keep their ids and survive releases.
  const Save_Mark M = Mark();
  // After the release the same power must come back with the same id, so it was not among the
  // released values.
  const Uint P128 = Power(Uint_2, Uint_128);
  Release(M);
  EXPECT_EQ(Power(Uint_2, Uint_128), P128);
  EXPECT_EQ(Decimal(P128), "340282366920938463463374607431768211456");
  // A negative exponent raises Assertion_Failure.
  EXPECT_THROW(Power(Uint_2, Uint_Minus_1), Assertion_Failure);
}

TEST_F(Uintp_Test, GreatestCommonDivisor) {
  struct Case {
    const char *U, *V, *Result;
  };
  const Case Cases[] = {
      {"12", "0", "12"},
      {"0", "0", "0"},
      {"18446744073709551616", "4294967296", "4294967296"},
      {"1073676290", "1073676290", "1073676290"},
      {"1000000007", "1", "1"},
      // Consecutive Fibonacci numbers: the longest chains of quotient steps.
      {"354224848179261915075", "218922995834555169026", "1"},
      {"354224848179261915075000", "218922995834555169026000", "1000"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.U) + ", " + C.V);
    EXPECT_EQ(Decimal(GCD(Uint_Of(C.U), Uint_Of(C.V))), C.Result);
  }
  // GCD needs its first argument not below its second and its second not negative; (1, 2) and (1,
  // -1) both raise Assertion_Failure.
  EXPECT_THROW(GCD(Uint_1, Uint_2), Assertion_Failure);
  EXPECT_THROW(GCD(Uint_1, Uint_Minus_1), Assertion_Failure);
}

TEST_F(Uintp_Test, GreatestCommonDivisorOfBigValuesMatchesEuclid) {
  std::mt19937_64 Random(7);
  for (int I = 0; I < 60; ++I) {
    // G is a common factor of A and B, so their GCD must be a multiple of it.
    const Uint G = Absolute(Uint_Of(Random_Decimal(Random, 1 + static_cast<int>(Random() % 40))));
    Uint A =
        Product(G, Absolute(Uint_Of(Random_Decimal(Random, 1 + static_cast<int>(Random() % 200)))));
    Uint B =
        Product(G, Absolute(Uint_Of(Random_Decimal(Random, 1 + static_cast<int>(Random() % 200)))));
    // Ordered so that A is not less than B, as GCD requires.
    if (Less(A, B)) {
      std::swap(A, B);
    }
    // Plain Euclid as the reference.
    Uint X = A, Y = B;
    while (Y != Uint_0) {
      const Uint T = Remainder(X, Y);
      X = Y;
      Y = T;
    }
    const Uint Got = GCD(A, B);
    ASSERT_TRUE(Equal(Got, X)) << Decimal(A) << " " << Decimal(B);
    ASSERT_TRUE(Equal(Remainder(Got, G), Uint_0));
  }
}

TEST_F(Uintp_Test, GreatestCommonDivisorOfVeryDifferentSizes) {
  // Many single-precision passes, with the periodic release in between.
  const Uint A = Product(Power_Integer(Uint_Of("3"), 2'000), Uint_Of("7"));
  const Uint B = Uint_Of("21");
  // The answer 21 requires both the factor 3 and the factor 7 to survive the passes.
  EXPECT_EQ(Decimal(GCD(A, B)), "21");
  const Uint F1 = Uint_Of("222232244629420445529739893461909967206666939096499764990979600");
  const Uint F2 = Uint_Of("137347080577163115432025771710279131845700275212767467264610201");
  EXPECT_EQ(Decimal(GCD(F1, F2)), "1");
}

TEST_F(Uintp_Test, ModularArithmetic) {
  // 3 x 5 = 15 = 2 x 7 + 1; 8 reduces to 1 modulo 7, whose inverse is 1.
  EXPECT_EQ(Decimal(Modular_Inverse(Uint_Of("3"), Uint_Of("7"))), "5");
  EXPECT_EQ(Decimal(Modular_Inverse(Uint_Of("8"), Uint_Of("7"))), "1");
  // Against __int128 for a prime modulus of 61 bits.
  const __int128 P = (static_cast<__int128>(1) << 61) - 1;
  const Uint UP = Uint_Of_128(P);
  const __int128 Bases[] = {2, 3, 12'345'678'901LL, 1'152'921'504'606'846'975LL};
  for (__int128 B : Bases) {
    SCOPED_TRACE(Decimal_Of(B));
    const Uint Inverse = Modular_Inverse(Uint_Of_128(B), UP);
    // The inverse is below P, so To_Unsigned_64 accepts it.
    const __int128 I = static_cast<__int128>(To_Unsigned_64(Inverse));
    EXPECT_EQ(static_cast<int64_t>((B % P) * I % P), 1);
    // B ** 1000003 mod P by square and multiply in __int128.
    __int128 Expected = 1, Square = B % P;
    // E halves on each pass; whenever it is odd, the current square is multiplied into Expected.
    for (int64_t E = 1'000'003; E != 0; E /= 2) {
      if (E % 2 == 1) {
        Expected = Expected * Square % P;
      }
      Square = Square * Square % P;
    }
    EXPECT_EQ(Decimal(Power_Modulo(Uint_Of_128(B), Uint_Of("1000003"), UP)), Decimal_Of(Expected));
  }
}

// Images

TEST_F(Uintp_Test, Images) {
  struct Case {
    const char* Value;
    Image_Format Format;
    const char* Image;
  };
  // AUTO gives decimal for some values and hex for others, as the rows fix: 65535 stays decimal,
  // 65536 turns hex and 196608 stays decimal. Hex digits are grouped in fours from the most
  // significant end, between 16# and #, with any sign in front.
  const Case Cases[] = {
      {"0", AUTO, "0"},
      {"0", HEX, "16#0#"},
      {"-1", DECIMAL, "-1"},
      {"255", HEX, "16#FF#"},
      {"65535", AUTO, "65535"},
      {"65536", AUTO, "16#1000_0#"},
      {"65536", DECIMAL, "65536"},
      {"131071", AUTO, "16#1FFF_F#"},
      {"-65536", AUTO, "-16#1000_0#"},
      {"4294967296", HEX, "16#1000_0000_0#"},
      {"4294967295", AUTO, "16#FFFF_FFFF#"},
      {"196608", AUTO, "196608"},
      {"1048576", AUTO, "16#1000_00#"},
      {"1048577", AUTO, "1048577"},
      {"-1180591620717411303424", AUTO, "-16#4000_0000_0000_0000_00#"},
      {"1180591620717411303425", AUTO, "1180591620717411303425"},
      {"-98765432109876543210", DECIMAL, "-98765432109876543210"},
      {"-98765432109876543210", HEX, "-16#55AA_54D3_8E52_67EE_A#"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Value);
    EXPECT_EQ(Image(Uint_Of(C.Value), C.Format), C.Image);
  }
  // No_Uint has an image of its own rather than raising.
  EXPECT_EQ(Image(No_Uint, DECIMAL), "No_Uint");
}

TEST_F(Uintp_Test, OverlongImageShowsDroppedCount) {
  std::mt19937_64 Random(5);
  std::string Digits = Random_Decimal(Random, 1'100);
  if (Digits[0] == '-') {
    Digits.erase(0, 1);
  }
  const Uint Positive = Uint_Of(Digits);
  Image_To_Buffer(Positive, DECIMAL);
  // The buffered image is 1022 characters in both cases: 1019 digits and E81 for the 81 dropped,
  // or a sign, 1018 digits and E82.
  EXPECT_EQ(std::string(Image_Buffer, Image_Length), Digits.substr(0, 1'019) + "E81");
  Image_To_Buffer(Negated(Positive), DECIMAL);
  EXPECT_EQ(std::string(Image_Buffer, Image_Length), "-" + Digits.substr(0, 1'018) + "E82");
  // Written through Output, nothing is dropped.
  Test_Support::Output_Capture Capture;
  Debug_Write_Decimal(Positive);
  EXPECT_EQ(Capture.Text(), Digits + "\n");
}

TEST_F(Uintp_Test, WritesThroughOutput) {
  Test_Support::Output_Capture Capture;
  // Write with no format gives 16#1000_0# for 65536, as AUTO does, and does not end the line; each
  // Debug form does.
  Write(Uint_Of("65536"));
  Write(Uint_Of("-7"), HEX);
  Output::End_Line();
  Debug_Write_Hex(Uint_Of("65535"));
  Debug_Write_Decimal(No_Uint);
  EXPECT_EQ(Capture.Text(), "16#1000_0#-16#7#\n16#FFFF#\nNo_Uint\n");
}

// Marks and release

TEST_F(Uintp_Test, ReleaseDiscardsTemporariesAndSaveKeepsResults) {
  const Save_Mark M = Mark();
  const Uint Big = Uint_Of("123456789012345678901234567890");
  const Uint Also = Uint_Of("-987654321098765432109876543210");
  const Uint Direct = Uint_Of("1234");
  EXPECT_NE(Mark().Save_Uint, M.Save_Uint);

  Uint U = Big, V = Also;
  // Both values are stored, so both are kept: exactly two values remain after the mark.
  Release_And_Save_Two(M, U, V);
  EXPECT_EQ(Decimal(U), "123456789012345678901234567890");
  EXPECT_EQ(Decimal(V), "-987654321098765432109876543210");
  EXPECT_EQ(Mark().Save_Uint, M.Save_Uint + 2);

  const Uint Saved = Release_And_Save(M, V);
  EXPECT_EQ(Decimal(Saved), "-987654321098765432109876543210");
  EXPECT_EQ(Mark().Save_Uint, M.Save_Uint + 1);
  // The kept value's digits are the only digits left after the mark.
  EXPECT_EQ(Mark().Save_Udigit, M.Save_Udigit + Digit_Count(Saved));

  // Direct values survive a release untouched.
  EXPECT_EQ(Release_And_Save(M, Direct), Direct);
  EXPECT_EQ(Mark().Save_Uint, M.Save_Uint);
  Uint D1 = Uint_1, D2 = Direct;
  // A stored value made only to be dropped by the following release.
  Uint_Of("99999999999999999999");
  Release_And_Save_Two(M, D1, D2);
  EXPECT_EQ(D1, Uint_1);
  EXPECT_EQ(D2, Direct);
  EXPECT_EQ(Mark().Save_Uint, M.Save_Uint);

  // One direct and one stored value: only the stored one is re-created.
  Uint S1 = Uint_Of("99999999999999999999"), S2 = Uint_2;
  Release_And_Save_Two(M, S1, S2);
  EXPECT_EQ(Decimal(S1), "99999999999999999999");
  EXPECT_EQ(S2, Uint_2);
  EXPECT_EQ(Mark().Save_Uint, M.Save_Uint + 1);
}

TEST_F(Uintp_Test, ReleaseKeepsCachedConversions) {
  const Save_Mark M = Mark();
  // -1500000000 is outside the direct window, so it is stored, yet the release keeps it because it
  // is a cached conversion.
  const Uint Cached = From_Integer(-1'500'000'000);
  Release(M);
  EXPECT_EQ(Decimal(Cached), "-1500000000");
  EXPECT_EQ(From_Integer(-1'500'000'000), Cached);
  // New values go after the cached one.
  const Uint Next = Uint_Of("5000000000");
  // Ids compare as integers, and the new value's id lies above the cached one, so it does not
  // overwrite it.
  EXPECT_GT(Next, Cached);
  EXPECT_EQ(Decimal(Cached), "-1500000000");
}

TEST_F(Uintp_Test, OperationsThatReleaseLeaveOnlyTheirResult) {
  const Uint A = Uint_Of("354224848179261915075000");
  const Uint B = Uint_Of("218922995834555169026000");
  const Save_Mark M = Mark();
  // Power releases its intermediates and leaves one stored value; then Image adds none, and
  // Power_Modulo leaves only its result.
  const Uint P = Power(Uint_Of("-3"), Uint_Of("100"));
  EXPECT_EQ(Mark().Save_Uint, M.Save_Uint + 1);
  EXPECT_EQ(Decimal(P), "515377520732011331036461129765621272702107522001");
  const Save_Mark M2 = Mark();
  Image(A, AUTO);
  EXPECT_EQ(Mark().Save_Uint, M2.Save_Uint);
  Power_Modulo(A, Uint_Of("65537"), B);
  EXPECT_EQ(Mark().Save_Uint, M2.Save_Uint + 1);
}

TEST_F(Uintp_Test, GcdHelpers) {
  // Int_GCD keeps the same order and sign rules as GCD.
  EXPECT_EQ(Int_GCD(12, 8), 4);
  EXPECT_EQ(Int_GCD(7, 0), 7);
  EXPECT_THROW(Int_GCD(3, 4), Assertion_Failure);
  EXPECT_THROW(Int_GCD(3, -1), Assertion_Failure);
  const Leading_Pair Same_Length =
      Leading_Two_Digits(Uint_Of("17592186044416"), Uint_Of("1099511627776")); // 2**44, 2**40
  // 2**44 is 16384 x 32768**2 with digits {16384, 0, 0}, so U_Hat joins the two leading digits as
  // 16384 x Base + 0; 2**40 is {1024, 0, 0} in the same way.
  EXPECT_EQ(Same_Length.U_Hat, 16'384 * Base);
  EXPECT_EQ(Same_Length.V_Hat, 1'024 * Base);
  const Leading_Pair One_Longer =
      Leading_Two_Digits(Uint_Of("35184372088832"), Uint_Of("1099511627776")); // 2**45, 2**40
  // 2**45 is 32768**3, with digits {1, 0, 0, 0}, one longer than the divisor. The divisor's
  // leading digit lines up with the dividend's second, so V_Hat is 1024 alone.
  EXPECT_EQ(One_Longer.U_Hat, 1 * Base);
  EXPECT_EQ(One_Longer.V_Hat, 1'024);
  const Leading_Pair Direct_Divisor = Leading_Two_Digits(Uint_Of("35184372088832"), Uint_Of("99"));
  // A direct divisor gives V_Hat 0.
  EXPECT_EQ(Direct_Divisor.V_Hat, 0);
  EXPECT_THROW(Leading_Two_Digits(Uint_1, Uint_2), Assertion_Failure);
}

} // namespace
