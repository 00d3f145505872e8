/*
 * Implements rational numbers of unlimited size named by Ureal ids, each id indexing a Real_Record
 * in the Ureals table. With Base 0 a record is worth Num / Den; with any other base it is Num /
 * Base**Den, where Den is a signed exponent, and the sign is held apart in Negative. Records never
 * change: every operation appends a new entry and returns its id, and Mark and Release cut the
 * table back but never below the preset constants. Arithmetic keeps a shared base where both
 * operands have one, and otherwise expands to plain fractions that Normalize reduces. Comparisons
 * first try cheap decimal exponent bounds before cross multiplying, and Real_Write prints
 * positional, scientific, fraction or power images through Output.
 */
#include "core/urealp.h"

#include "core/output.h"
#include "core/table.h"

#include <algorithm>

namespace Urealp {

using namespace Uintp;

namespace {

constexpr const char* Unit = "urealp";

// Holds every Ureal, and an id is its index from Types::First_Ureal. Entries are only appended,
// and Release drops them from the end.
constinit Table::Table<Real_Record, Int> Ureals(Types::First_Ureal, 200, 100, "Ureals");

// Pairs (A, B) with A / B close to log10 of the base 1 .. 16.
struct Ratio {
  int64_t A, B;
};
// Indexed by the base itself. Entries 0 and 1 scale any exponent to 0, and entry 10 is exactly 1,
// so base 10 exponents pass unchanged. Scaled_Exponent computes Den x A / B in 64 bits.
constexpr Ratio Log10_Ratios[17] = {
    {0, 1},
    {0, 1},
    {15'392'313, 51'132'157},
    {731'111'920, 1'532'339'867},
    {30'784'626, 51'132'157},
    {111'488'153, 159'503'487},
    {84'253'929, 108'274'489},
    {35'275'468, 41'741'273},
    {46'176'939, 51'132'157},
    {417'620'173, 437'645'744},
    {1, 1},
    {136'507'510, 131'081'687},
    {26'797'783, 24'831'587},
    {73'333'297, 65'832'160},
    {102'941'258, 89'816'543},
    {53'385'559, 45'392'361},
    {78'897'839, 65'523'237},
};

// The preset values, in the order in which they are created.
struct Preset_Parts {
  Int Num, Den, Base;
  bool Negative;
};
// Each row is {Num, Den, Base, Negative}. With a base the value is Num / Base**Den, so {1, -1, 2}
// is 2, {1, 1, 10} is 0.1 and {2, -18, 10} is 2 x 10**18. Row K is returned by Preset (K), so the
// order must match the accessors below.
constexpr Preset_Parts Presets[] = {
    {0, 1, 0, false},    {0, 1, 0, true},     {1, 1, 2, false},    {1, 1, 10, false},
    {1, 1, 0, false},    {1, -1, 2, false},   {1, -1, 10, false},  {2, -18, 10, false},
    {9, -36, 10, false}, {1, -76, 10, false}, {2, -18, 10, true},  {9, -36, 10, true},
    {1, -76, 10, true},  {1, -2, 10, false},  {1, -127, 2, false}, {1, 127, 2, false},
    {1, -128, 2, false}, {1, 128, 2, false},  {1, -31, 2, false},  {1, -63, 2, false},
    {1, -80, 2, false},  {1, 80, 2, false},
};
constexpr int Preset_Count = static_cast<int>(std::size(Presets));

bool Presets_Made = false;
Ureal Preset_Ids[Preset_Count];
// Set to the last preset once they exist, so Release can never cut them away, even with a mark
// taken before they were made.
Int Preset_Floor = Types::First_Ureal - 1; // Release keeps the presets

// Holds the normalized form of the last Ureal asked for, so Normalized_Numerator followed by
// Normalized_Denominator on one id normalizes only once.
struct Normalized_Cache_Entry {
  Ureal Id = No_Ureal;
  Real_Record Value = {};
};
constinit Normalized_Cache_Entry Normalized_Cache;

void Make_Presets() {
  for (int K = 0; K < Preset_Count; ++K) {
    const Preset_Parts& P = Presets[K];
    Preset_Ids[K] = Real_From_Parts(From_Integer(P.Num), From_Integer(P.Den), P.Base, P.Negative);
  }
  Presets_Made = true;
  // Set only after every preset has been appended, so the floor covers all of them.
  Preset_Floor = Ureals.Last();
}

Ureal Preset(int K) {
  // Makes the presets on first use if Initialize has not yet done so.
  if (!Presets_Made) {
    Make_Presets();
  }
  return Preset_Ids[K];
}

Real_Record Record_Of(Ureal Real) {
  // Rejects ids past the current table end, such as ones already dropped by Release.
  VURL_CHECK(Real >= Types::First_Ureal && Real <= Ureals.Last(), Unit);
  return Ureals[Real];
}

// Folds the separate sign flag into the numerator for Uint arithmetic.
Uint Signed_Num(const Real_Record& R) {
  return R.Negative ? Negated(R.Num) : R.Num;
}

Uint Base_Power(Int Base, Uint Exponent) {
  return Power(From_Integer(Base), Exponent);
}

Ureal Zero_With_Sign(bool Negative) {
  return Add_Real({Uint_0, Uint_1, 0, Negative});
}

Ureal Normalized(Uint Num, Uint Den, bool Negative) {
  return Add_Real(Normalize({Num, Den, 0, Negative}));
}

// Marks of both the Uint tables and Ureals, released together.
class Scratch {
public:
  // Both marks are taken on construction and released on destruction, so every Uint and Ureal made
  // within the scope is reclaimed. Only plain results such as a bool may leave it. Copying is
  // deleted so that each mark is released once.
  Scratch() : Uint_Mark(Uintp::Mark()), Real_Mark(Urealp::Mark()) {}
  ~Scratch() {
    Uintp::Release(Uint_Mark);
    Urealp::Release(Real_Mark);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

private:
  Save_Mark Uint_Mark;
  Int Real_Mark;
};

} // namespace

// Lifecycle.

void Initialize() {
  Ureals.Reset_Table();
  // Clearing the flag and the floor before remaking the presets lets the new floor follow the
  // fresh table.
  Presets_Made = false;
  Preset_Floor = Types::First_Ureal - 1;
  Make_Presets();
}

Int Mark() {
  return Ureals.Last();
}

void Release(Int M) {
  // Never cuts below the presets: with the floor at index F, Release (F - 5) leaves the table
  // ending at F.
  Ureals.Set_Last_Index(std::max(M, Preset_Floor));
}

// Presets.

Ureal Real_Zero() {
  return Preset(0);
}
Ureal Real_Minus_Zero() {
  return Preset(1);
}
Ureal Real_Half() {
  return Preset(2);
}
Ureal Real_Tenth() {
  return Preset(3);
}
Ureal Real_One() {
  return Preset(4);
}
Ureal Real_Two() {
  return Preset(5);
}
Ureal Real_Ten() {
  return Preset(6);
}
Ureal Real_Two_Ten_To_18() {
  return Preset(7);
}
Ureal Real_Nine_Ten_To_36() {
  return Preset(8);
}
Ureal Real_Ten_To_76() {
  return Preset(9);
}
Ureal Real_Minus_Two_Ten_To_18() {
  return Preset(10);
}
Ureal Real_Minus_Nine_Ten_To_36() {
  return Preset(11);
}
Ureal Real_Minus_Ten_To_76() {
  return Preset(12);
}
Ureal Real_Hundred() {
  return Preset(13);
}
Ureal Real_Two_To_127() {
  return Preset(14);
}
Ureal Real_Two_To_Minus_127() {
  return Preset(15);
}
Ureal Real_Two_To_128() {
  return Preset(16);
}
Ureal Real_Two_To_Minus_128() {
  return Preset(17);
}
Ureal Real_Two_To_31() {
  return Preset(18);
}
Ureal Real_Two_To_63() {
  return Preset(19);
}
Ureal Real_Two_To_80() {
  return Preset(20);
}
Ureal Real_Two_To_Minus_80() {
  return Preset(21);
}

// Construction and fields.

Ureal Add_Real(const Real_Record& Record) {
  // A negative numerator is stored as its magnitude with Negative set, so stored numerators are
  // never below zero. Negative is forced true here, not flipped.
  Real_Record R = Record;
  if (Uintp::Negative(R.Num)) {
    R.Num = Absolute(R.Num);
    R.Negative = true;
  }
  Ureals.Add_Item(R);
  // The new entry's index; an equal value made twice gets two ids.
  return Ureals.Last();
}

Ureal Real_From_Parts(Uint Num, Uint Den, Int Base, bool Negative) {
  return Add_Real({Num, Den, Base, Negative});
}

Ureal Real_From_Integer(Uint U) {
  return Add_Real({Absolute(U), Uint_1, 0, Uintp::Negative(U)});
}

Uint Numerator(Ureal Real) {
  return Record_Of(Real).Num;
}

Uint Denominator(Ureal Real) {
  return Record_Of(Real).Den;
}

Int Real_Base(Ureal Real) {
  return Record_Of(Real).Base;
}

bool Real_Is_Negative(Ureal Real) {
  return Record_Of(Real).Negative;
}

Real_Record Normalize(const Real_Record& Val) {
  // The Uint temporaries made by the powers and the GCD are reclaimed at the end, keeping only the
  // reduced Num and Den.
  const Save_Mark M = Uintp::Mark();
  Uint Num = Val.Num;
  Uint Den = Val.Den;
  // A based value becomes a plain fraction: {3, 2, 2} becomes 3/4, and {6, -1, 10} becomes 60/1.
  if (Val.Base != 0) {
    if (Uintp::Negative(Den)) {
      Num = Product(Num, Base_Power(Val.Base, Negated(Den)));
      Den = Uint_1;
    } else {
      Den = Base_Power(Val.Base, Den);
    }
  }
  // Dividing by the GCD gives lowest terms, so equal values normalize to identical parts, which
  // Real_Not_Equal relies on.
  const Uint G = GCD(Max(Num, Den), Min(Num, Den));
  Num = Quotient(Num, G);
  Den = Quotient(Den, G);
  Release_And_Save_Two(M, Num, Den);
  // The result always has base 0 and keeps the sign flag unchanged.
  return {Num, Den, 0, Val.Negative};
}

namespace {

const Real_Record& Normalized_Of(Ureal Real) {
  // Keyed by id only; any other id is normalized afresh and replaces the entry.
  if (Normalized_Cache.Id != Real) {
    Normalized_Cache.Value = Normalize(Record_Of(Real));
    Normalized_Cache.Id = Real;
  }
  return Normalized_Cache.Value;
}

} // namespace

Uint Normalized_Numerator(Ureal Real) {
  return Normalized_Of(Real).Num;
}

Uint Normalized_Denominator(Ureal Real) {
  return Normalized_Of(Real).Den;
}

// Tests.

bool Real_Is_Zero(Ureal Real) {
  // Only the numerator decides, so zeros of both signs count as zero.
  return Record_Of(Real).Num == Uint_0;
}

bool Real_Is_Positive(Ureal Real) {
  const Real_Record R = Record_Of(Real);
  return !R.Negative && R.Num != Uint_0;
}

bool Same_Real(Ureal Left, Ureal Right) {
  // Compares ids, not values; Real_Equal compares values.
  return Left == Right;
}

// Arithmetic.

Ureal Real_Negated(Ureal Real) {
  Real_Record R = Record_Of(Real);
  // Only the flag changes, so the base and exponent are kept; negating zero gives minus zero.
  R.Negative = !R.Negative;
  return Add_Real(R);
}

Ureal Real_Absolute(Ureal Real) {
  Real_Record R = Record_Of(Real);
  R.Negative = false;
  return Add_Real(R);
}

Ureal Real_Sum(Ureal Left, Ureal Right) {
  const Real_Record L = Record_Of(Left);
  const Real_Record R = Record_Of(Right);

  // With a common base, the sum shares the denominator B**max (d1, d2). For 3/10**2 + 5/10**1, d1
  // = 2, so Num = 3 + 5 x 10 = 53 and Den stays 2, giving 0.53.
  if (L.Base != 0 && L.Base == R.Base) {
    // Scale only the operand with the smaller exponent.
    const Uint N1 = Signed_Num(L);
    const Uint N2 = Signed_Num(R);
    Uint Num, Den;
    if (Not_Less(L.Den, R.Den)) {
      Num = Sum(N1, Product(N2, Base_Power(L.Base, Difference(L.Den, R.Den))));
      Den = L.Den;
    } else {
      Num = Sum(N2, Product(N1, Base_Power(L.Base, Difference(R.Den, L.Den))));
      Den = R.Den;
    }
    // An exact zero takes the left operand's sign, so -0.5 + 0.5 gives minus zero.
    if (Num == Uint_0) {
      return Zero_With_Sign(L.Negative);
    }
    return Add_Real({Absolute(Num), Den, L.Base, Uintp::Negative(Num)});
  }

  // With different or absent bases, both sides become reduced fractions and are cross multiplied
  // over P.Den x Q.Den.
  const Real_Record P = Normalize(L);
  const Real_Record Q = Normalize(R);
  const Uint Num = Sum(Product(Signed_Num(P), Q.Den), Product(Signed_Num(Q), P.Den));
  if (Num == Uint_0) {
    return Zero_With_Sign(L.Negative);
  }
  return Normalized(Absolute(Num), Product(P.Den, Q.Den), Uintp::Negative(Num));
}

Ureal Real_Difference(Ureal Left, Ureal Right) {
  // Makes an extra negated entry of Right before summing.
  return Real_Sum(Left, Real_Negated(Right));
}

Ureal Real_Product(Ureal Left, Ureal Right) {
  const Real_Record L = Record_Of(Left);
  const Real_Record R = Record_Of(Right);
  const Uint Num = Product(L.Num, R.Num);
  // The magnitude product serves every case, and the sign is the exclusive or of the two flags.
  const bool Negative = L.Negative != R.Negative;

  // With the same base the exponents add: 3/10**2 x 7/10**-1 gives 21/10**1, that is 2.1.
  if (L.Base != 0 && L.Base == R.Base) {
    return Add_Real({Num, Sum(L.Den, R.Den), L.Base, Negative});
  }

  // Two different bases cannot share an exponent. Each operand's power goes to the numerator if
  // its exponent is negative and to the denominator otherwise.
  if (L.Base != 0 && R.Base != 0) {
    Uint N = Num;
    Uint D = Uint_1;
    for (const Real_Record* Op : {&L, &R}) {
      if (Uintp::Negative(Op->Den)) {
        N = Product(N, Base_Power(Op->Base, Negated(Op->Den)));
      } else {
        D = Product(D, Base_Power(Op->Base, Op->Den));
      }
    }
    return Normalized(N, D, Negative);
  }

  // With one based operand, when the plain denominator divides the product the based form
  // survives: 3/10**2 x 4/2 gives 6/10**2. Otherwise the power is expanded and the result reduced.
  if (L.Base != 0 || R.Base != 0) {
    const Real_Record& Based = L.Base != 0 ? L : R;
    const Real_Record& Fraction = L.Base != 0 ? R : L;
    const Uint D = Fraction.Den;
    if (Remainder(Num, D) == Uint_0) {
      return Add_Real({Quotient(Num, D), Based.Den, Based.Base, Negative});
    }
    if (Uintp::Negative(Based.Den)) {
      return Normalized(Product(Num, Base_Power(Based.Base, Negated(Based.Den))), D, Negative);
    }
    return Normalized(Num, Product(D, Base_Power(Based.Base, Based.Den)), Negative);
  }

  return Normalized(Num, Product(L.Den, R.Den), Negative);
}

Ureal Real_Quotient(Ureal Left, Ureal Right) {
  const Real_Record L = Record_Of(Left);
  const Real_Record R = Record_Of(Right);
  // Division by zero of either sign fails the check.
  VURL_CHECK(R.Num != Uint_0, Unit);
  const bool Negative = L.Negative != R.Negative;
  const Uint G = L.Num;
  const Uint H = R.Num;

  // A based dividend whose numerator is divisible by H keeps a base where it can. With the same
  // base the exponents subtract: G/B**dl over H/B**dr gives GH/B**(dl - dr).
  if (L.Base != 0) {
    const Int B = L.Base;
    if (Remainder(G, H) == Uint_0) {
      const Uint GH = Quotient(G, H);
      if (R.Base == B) {
        return Add_Real({GH, Difference(L.Den, R.Den), B, Negative});
      }
      // A negative divisor exponent means the divisor is H x D**|dr|, so DR joins the denominator
      // and the result is a plain fraction. A nonnegative one multiplies GH by D**dr and keeps the
      // dividend's base.
      if (R.Base != 0) {
        const Int D = R.Base;
        if (Uintp::Negative(R.Den)) {
          const Uint DR = Base_Power(D, Negated(R.Den));
          if (Uintp::Negative(L.Den)) {
            return Add_Real({Product(GH, Base_Power(B, Negated(L.Den))), DR, 0, Negative});
          }
          return Add_Real({GH, Product(Base_Power(B, L.Den), DR), 0, Negative});
        }
        return Add_Real({Product(GH, Base_Power(D, R.Den)), L.Den, B, Negative});
      }
      // Dividing by a plain H/Rd multiplies by Rd, so L's base and exponent stay.
      return Add_Real({Product(GH, R.Den), L.Den, B, Negative});
    }

    // When H does not divide G, each power is placed in N or D by the sign of its exponent,
    // mirrored for the divisor, and the fraction is reduced.
    Uint N = G;
    Uint D = H;
    if (Uintp::Negative(L.Den)) {
      N = Product(N, Base_Power(B, Negated(L.Den)));
    } else {
      D = Product(D, Base_Power(B, L.Den));
    }
    if (R.Base == 0) {
      N = Product(N, R.Den);
    } else if (Uintp::Negative(R.Den)) {
      D = Product(D, Base_Power(R.Base, Negated(R.Den)));
    } else {
      N = Product(N, Base_Power(R.Base, R.Den));
    }
    return Normalized(N, D, Negative);
  }

  if (R.Base != 0) {
    // G/Ld over H/D**dr equals (G / (H x Ld)) x D**dr, so when H x Ld divides G only the
    // exponent's sign changes.
    const Uint HA = Product(H, L.Den);
    if (Remainder(G, HA) == Uint_0) {
      return Add_Real({Quotient(G, HA), Negated(R.Den), R.Base, Negative});
    }
    Uint N = G;
    Uint D = HA;
    if (Uintp::Negative(R.Den)) {
      D = Product(D, Base_Power(R.Base, Negated(R.Den)));
    } else {
      N = Product(N, Base_Power(R.Base, R.Den));
    }
    return Normalized(N, D, Negative);
  }

  return Normalized(Product(L.Num, R.Den), Product(L.Den, R.Num), Negative);
}

Ureal Real_Power(Ureal Left, Uint N) {
  Ureal X = Left;
  bool Negative = false;
  // A negative value is made positive, and the sign is kept only for an odd exponent: (-2)**3 is
  // negative, while (-2)**2 is not.
  if (Record_Of(X).Negative) {
    Negative = Modulo(N, Uint_2) != Uint_0;
    X = Real_Negated(X);
  }
  const Real_Record R = Record_Of(X);

  // A small integer to a power stays in its own base.
  const Uint T = Real_Truncated(X);
  // A value equal to a whole number T in 1 .. 16 becomes 1 / T**(-N), so 3.0**4 is stored as {1,
  // -4, 3}. Such a base stays within what Scaled_Exponent accepts. Real_From_Integer makes an
  // extra entry here.
  if (Not_Less(T, Uint_1) && Not_Greater(T, Uint_16) && Real_Equal(X, Real_From_Integer(T))) {
    return Add_Real({Uint_1, Negated(N), To_Integer(T), Negative});
  }

  // A negative exponent inverts the reduced value: (Num/Den)**-e is Den**e / Num**e, which needs a
  // nonzero numerator.
  if (Uintp::Negative(N)) {
    VURL_CHECK(R.Num != Uint_0, Unit);
    const Real_Record V = Normalize(R);
    const Uint E = Absolute(N);
    return Add_Real({Power(V.Den, E), Power(V.Num, E), 0, Negative});
  }
  // A based value raises only its numerator and multiplies its exponent: (Num/B**d)**N is Num**N /
  // B**(d x N).
  if (R.Base != 0) {
    return Add_Real({Power(R.Num, N), Product(R.Den, N), R.Base, Negative});
  }
  return Add_Real({Power(R.Num, N), Power(R.Den, N), 0, Negative});
}

Ureal Uint_Plus_Real(Uint Left, Ureal Right) {
  // Each mixed form converts the Uint to a base 0 Ureal and calls the Ureal operation. The
  // subtracting forms negate one side and sum.
  return Real_Sum(Real_From_Integer(Left), Right);
}
Ureal Real_Plus_Uint(Ureal Left, Uint Right) {
  return Real_Sum(Left, Real_From_Integer(Right));
}
Ureal Uint_Minus_Real(Uint Left, Ureal Right) {
  return Real_Sum(Real_From_Integer(Left), Real_Negated(Right));
}
Ureal Real_Minus_Uint(Ureal Left, Uint Right) {
  return Real_Sum(Left, Real_From_Integer(Negated(Right)));
}
Ureal Uint_Times_Real(Uint Left, Ureal Right) {
  return Real_Product(Real_From_Integer(Left), Right);
}
Ureal Real_Times_Uint(Ureal Left, Uint Right) {
  return Real_Product(Left, Real_From_Integer(Right));
}
Ureal Uint_Over_Real(Uint Left, Ureal Right) {
  return Real_Quotient(Real_From_Integer(Left), Right);
}
Ureal Real_Over_Uint(Ureal Left, Uint Right) {
  return Real_Quotient(Left, Real_From_Integer(Right));
}

// Comparisons.

bool Real_Less(Ureal Left, Ureal Right) {
  if (Left == Right) {
    return false;
  }
  // Zeros of both signs are equal, so a zero is less only than a strictly positive value.
  if (Real_Is_Zero(Left)) {
    return Real_Is_Positive(Right);
  }
  if (Real_Is_Zero(Right)) {
    return Record_Of(Left).Negative;
  }
  Real_Record L = Record_Of(Left);
  Real_Record R = Record_Of(Right);
  // When both are nonzero and their signs differ, the negative one is less.
  if (L.Negative != R.Negative) {
    return L.Negative;
  }

  // Values of disjoint decimal magnitudes compare by magnitude alone.
  if (Decimal_Exponent_Hi(Left) < Decimal_Exponent_Lo(Right)) {
    return !L.Negative;
  }
  if (Decimal_Exponent_Hi(Right) < Decimal_Exponent_Lo(Left)) {
    return L.Negative;
  }

  const Scratch Marks;
  // Subtracting the smaller exponent from both scales them equally and keeps their order with
  // smaller powers: base 2 exponents 100 and 102 become 0 and 2.
  if (L.Base != 0 && L.Base == R.Base) {
    const Uint Common = Min(L.Den, R.Den);
    L.Den = Difference(L.Den, Common);
    R.Den = Difference(R.Den, Common);
  }
  const Real_Record P = Normalize(L);
  const Real_Record Q = Normalize(R);
  const Uint PS = Product(P.Num, Q.Den);
  const Uint RQ = Product(Q.Num, P.Den);
  // The cross products compare magnitudes, and for two negatives the order reverses.
  return L.Negative ? Greater(PS, RQ) : Less(PS, RQ);
}

bool Real_Not_Less(Ureal Left, Ureal Right) {
  return !Real_Less(Left, Right);
}

bool Real_Greater(Ureal Left, Ureal Right) {
  return Real_Less(Right, Left);
}

bool Real_Not_Greater(Ureal Left, Ureal Right) {
  return !Real_Less(Right, Left);
}

bool Real_Not_Equal(Ureal Left, Ureal Right) {
  if (Left == Right) {
    return false;
  }
  // Two absent ids were already found equal by the id test above.
  if (Left == No_Ureal || Right == No_Ureal) {
    return true;
  }
  // Disjoint decimal bounds prove different magnitudes, and so inequality, without normalizing.
  if (Decimal_Exponent_Hi(Left) < Decimal_Exponent_Lo(Right) ||
      Decimal_Exponent_Hi(Right) < Decimal_Exponent_Lo(Left)) {
    return true;
  }
  const Scratch Marks;
  const Real_Record P = Normalize(Record_Of(Left));
  const Real_Record Q = Normalize(Record_Of(Right));
  // Two zeros are equal whatever their signs.
  if (P.Num == Uint_0) {
    return Q.Num != Uint_0;
  }
  if (Q.Num == Uint_0) {
    return true;
  }
  if (P.Negative != Q.Negative) {
    return true;
  }
  // Reduced fractions are unique, so equal values have equal parts.
  return !(Equal(P.Num, Q.Num) && Equal(P.Den, Q.Den));
}

bool Real_Equal(Ureal Left, Ureal Right) {
  return !Real_Not_Equal(Left, Right);
}

Ureal Real_Max(Ureal Left, Ureal Right) {
  // On a tie Left is returned, and Real_Min does the same.
  return Real_Less(Left, Right) ? Right : Left;
}

Ureal Real_Min(Ureal Left, Ureal Right) {
  return Real_Less(Right, Left) ? Right : Left;
}

// Integer conversions.

Uint Real_Truncated(Ureal Real) {
  const Real_Record V = Normalize(Record_Of(Real));
  // The magnitude is truncated, so the result rounds toward zero: -7/2 gives -3.
  const Uint Q = Quotient(V.Num, V.Den);
  return V.Negative ? Negated(Q) : Q;
}

Uint Real_To_Uint(Ureal Real) {
  const Real_Record V = Normalize(Record_Of(Real));
  // Adding half the denominator before dividing rounds halves away from zero. 7/2 gives (7 + 1)/2
  // = 4, 5/4 gives 7/4 = 1, and -7/2 gives -4.
  const Uint Q = Quotient(Sum(V.Num, Quotient(V.Den, Uint_2)), V.Den);
  return V.Negative ? Negated(Q) : Q;
}

Uint Real_Floor(Ureal Real) {
  const Real_Record V = Normalize(Record_Of(Real));
  // For a negative value the floor is minus the ceiling of its magnitude, (Num + Den - 1)/Den:
  // -7/2 gives -(8/2) = -4.
  if (V.Negative) {
    return Negated(Quotient(Difference(Sum(V.Num, V.Den), Uint_1), V.Den));
  }
  return Quotient(V.Num, V.Den);
}

Uint Real_Ceiling(Ureal Real) {
  const Real_Record V = Normalize(Record_Of(Real));
  // For negatives, truncation toward zero is the ceiling, so -7/2 gives -3. Positive magnitudes
  // are rounded up.
  if (V.Negative) {
    return Negated(Quotient(V.Num, V.Den));
  }
  return Quotient(Difference(Sum(V.Num, V.Den), Uint_1), V.Den);
}

// Decimal exponent bounds.

namespace {

// For a base other than 0 and 10: the exponent scaled to base 10,
// truncated.
int64_t Scaled_Exponent(const Real_Record& R) {
  // Bases outside 1 .. 16 fail the check. Integer division truncates the scaled exponent toward
  // zero.
  VURL_CHECK(R.Base >= 1 && R.Base <= 16, Unit);
  const Ratio& Q = Log10_Ratios[R.Base];
  return static_cast<int64_t>(To_Integer(R.Den)) * Q.A / Q.B;
}

} // namespace

Int Decimal_Exponent_Lo(Ureal Real) {
  const Real_Record R = Record_Of(Real);
  // Zero has both bounds 0.
  if (R.Num == Uint_0) {
    return 0;
  }
  if (R.Base == 0) {
    // Fewest digits of Num against most digits of Den, less one, gives the lower bound.
    return Decimal_Digits_Lo(R.Num) - Decimal_Digits_Hi(R.Den) - 1;
  }
  if (R.Base == 10) {
    return Decimal_Digits_Lo(R.Num) - To_Integer(R.Den) - 1;
  }
  int64_t E = Scaled_Exponent(R);
  // Truncation toward zero lowered a positive E. Adding one keeps the subtracted exponent large
  // enough for the result to stay a lower bound.
  if (E > 0) {
    ++E;
  }
  return static_cast<Int>(Decimal_Digits_Lo(R.Num) - E - 1);
}

Int Decimal_Exponent_Hi(Ureal Real) {
  const Real_Record R = Record_Of(Real);
  if (R.Num == Uint_0) {
    return 0;
  }
  if (R.Base == 0) {
    // Most digits of Num against fewest digits of Den gives the upper bound.
    return Decimal_Digits_Hi(R.Num) - Decimal_Digits_Lo(R.Den);
  }
  if (R.Base == 10) {
    return Decimal_Digits_Hi(R.Num) - To_Integer(R.Den) - 1;
  }
  int64_t E = Scaled_Exponent(R);
  // Truncation raised a negative E toward zero. One less keeps the result an upper bound.
  if (E < 0) {
    --E;
  }
  return static_cast<Int>(Decimal_Digits_Hi(R.Num) - E - 1);
}

// Writing.

namespace {

void Write_Decimal(Uint U) {
  Uintp::Write(U, DECIMAL);
}

void Write_Text(std::string_view S) {
  Output::Write_Text(S);
}

// The largest numerator written in positional form in base 10 or 16, so
// that its image fits the image buffer.
constexpr Int Max_Decimal_Bits = 3'263;
constexpr Int Max_Hex_Bits = 3'248;

} // namespace

void Real_Write(Ureal Real, bool Brackets) {
  const Real_Record R = Record_Of(Real);
  const Uint Num = R.Num;
  const Uint Den = R.Den;

  // The sign comes first in every form, so minus zero prints -0.0.
  if (R.Negative) {
    Output::Write_Character('-');
  }
  if (Num == Uint_0) {
    Write_Text("0.0");
    return;
  }
  // A zero Den is written as the integer Num, which is the value of a based record with exponent
  // 0.
  if (Den == Uint_0) {
    Write_Decimal(Num);
    Write_Text(".0");
    return;
  }

  // A plain fraction prints as an integer when exact, and otherwise as Num.0/Den.0, bracketed on
  // request.
  if (R.Base == 0) {
    if (Remainder(Num, Den) == Uint_0) {
      Write_Decimal(Quotient(Num, Den));
      Write_Text(".0");
      return;
    }
    if (Brackets) {
      Output::Write_Character('[');
    }
    Write_Decimal(Num);
    Write_Text(".0/");
    Write_Decimal(Den);
    Write_Text(".0");
    if (Brackets) {
      Output::Write_Character(']');
    }
    return;
  }

  // Base 2 with exponent -16 .. 3 prints exactly: Num/2 is Num x 5/10, Num/4 is Num x 25/100 and
  // Num/8 is Num x 125/1000.
  if (R.Base == 2 && Not_Less_Integer(Den, -16) && Not_Greater_Integer(Den, 3)) {
    const Int D = To_Integer(Den);
    if (D == 1) {
      // Num = 3 gives M = 15 and the image 1.5.
      const Uint M = Times_Integer(Num, 5);
      Write_Decimal(Quotient_By_Integer(M, 10));
      Output::Write_Character('.');
      Write_Decimal(Modulo_Integer(M, 10));
    } else if (D == 2) {
      // Num = 5 gives M = 125 and 1.25. Num = 2 gives M = 50 and 0.5, with the trailing zero left
      // out.
      const Uint M = Times_Integer(Num, 25);
      Write_Decimal(Quotient_By_Integer(M, 100));
      Output::Write_Character('.');
      Write_Decimal(Quotient_By_Integer(Modulo_Integer(M, 100), 10));
      if (Modulo_Integer(M, 10) != Uint_0) {
        Write_Decimal(Modulo_Integer(M, 10));
      }
    } else if (D == 3) {
      // Trailing zeros after the first fraction digit are left out: Num = 4 gives M = 500 and 0.5.
      const Uint M = Times_Integer(Num, 125);
      Write_Decimal(Quotient_By_Integer(M, 1'000));
      Output::Write_Character('.');
      Write_Decimal(Quotient_By_Integer(Modulo_Integer(M, 1'000), 100));
      if (Modulo_Integer(M, 100) != Uint_0) {
        Write_Decimal(Quotient_By_Integer(Modulo_Integer(M, 100), 10));
      }
      if (Modulo_Integer(M, 10) != Uint_0) {
        Write_Decimal(Modulo_Integer(M, 10));
      }
    } else {
      // A nonpositive exponent makes Num x 2**(-Den) a whole number; exponent 0 was handled above.
      Write_Decimal(Product(Num, Power(Uint_2, Negated(Den))));
      Write_Text(".0");
    }
    return;
  }

  if (R.Base == 10 && Bit_Count(Num) <= Max_Decimal_Bits) {
    // Exponents 1 and 2 give fixed point, exponents -1 and -2 give whole numbers, and all others
    // give scientific form. For example, Num 12345 with exponent 1 prints 1234.5.
    if (Den == Uint_1) {
      Write_Decimal(Quotient_By_Integer(Num, 10));
      Output::Write_Character('.');
      Write_Decimal(Modulo_Integer(Num, 10));
    } else if (Den == Uint_2) {
      Write_Decimal(Quotient_By_Integer(Num, 100));
      Output::Write_Character('.');
      Write_Decimal(Modulo_Integer(Quotient_By_Integer(Num, 10), 10));
      Write_Decimal(Modulo_Integer(Num, 10));
    } else if (Den == Uint_Minus_1 || Equal_Integer(Den, -2)) {
      Write_Decimal(Product(Num, Power(Uint_10, Negated(Den))));
      Write_Text(".0");
    } else {
      // Scientific form is the first digit, a point, the remaining digits or 0, then E and (digit
      // count - 1) - Den. So 12345 / 10**7 gives 1.2345E-3, and 3 / 10**-5 gives 3.0E5.
      Image_To_Buffer(Num, DECIMAL);
      const std::string Digits(Image_Buffer, static_cast<size_t>(Image_Length));
      Output::Write_Character(Digits[0]);
      Output::Write_Character('.');
      Write_Text(Digits.size() > 1 ? std::string_view(Digits).substr(1) : "0");
      Output::Write_Character('E');
      Write_Decimal(Difference(From_Integer(static_cast<Int>(Digits.size()) - 1), Den));
    }
    return;
  }

  if (R.Base == 16 && Bit_Count(Num) <= Max_Hex_Bits) {
    if (Den == Uint_Minus_1) {
      Write_Decimal(Times_Integer(Num, 16));
      Write_Text(".0");
    } else {
      // The hex image 16#d...d# is reused after its prefix to print 16#0.d...d#E followed by the
      // digit count minus Den.
      Image_To_Buffer(Num, HEX);
      const std::string Text(Image_Buffer, static_cast<size_t>(Image_Length));
      Write_Text("16#0.");
      Write_Text(std::string_view(Text).substr(3)); // digits and the closing '#'
      Output::Write_Character('E');
      // Between counts the digits and underscores. With an underscore after every fourth digit,
      // Between - Between / 5 is the digit count: 9 digits make 11 characters, and 11 - 2 = 9. For
      // 16#ABC# with Den 1, the exponent is 3 - 1 = 2.
      const Int Between = static_cast<Int>(Text.size()) - 4;
      Write_Decimal(Difference(From_Integer(Between - Between / 5), Den));
    }
    return;
  }

  // Any other value prints as Num.0*Base**e, with a positive Den shown as (-Den): Num 3, base 7,
  // Den 2 gives 3.0*7**(-2).
  if (Brackets) {
    Output::Write_Character('[');
  }
  Write_Decimal(Num);
  Write_Text(".0*");
  Output::Write_Integer(R.Base);
  Write_Text("**");
  if (Not_Greater(Den, Uint_0)) {
    Write_Decimal(Negated(Den));
  } else {
    Write_Text("(-");
    Write_Decimal(Den);
    Output::Write_Character(')');
  }
  if (Brackets) {
    Output::Write_Character(']');
  }
}

void Debug_Write_Real(Ureal Real) {
  Real_Write(Real, false);
  Output::End_Line();
}

void Real_Write_Decimal(Ureal Real) {
  // Every entry and Uint made here, the scaled copy included, is reclaimed after writing.
  const Scratch Marks;
  const Real_Record R = Record_Of(Real);
  Ureal X = Real;
  if (R.Num != Uint_0 && R.Den != Uint_0) {
    // True for values that Real_Write would print as a fraction or a power; these are first
    // rounded to a base 10 value. Base 16 counts as not positional here.
    const bool Not_Positional =
        (R.Base == 2 && (Greater_Than_Integer(R.Den, 3) || Less_Than_Integer(R.Den, -16))) ||
        (R.Base != 0 && R.Base != 2 && R.Base != 10) ||
        (R.Base == 0 && Remainder(R.Num, R.Den) != Uint_0);
    if (Not_Positional) {
      const Ureal Magnitude = Real_Absolute(Real);
      // Magnitudes of 1 or more get three decimal places. Smaller ones get 3 - Decimal_Exponent_Lo
      // places, more as the value shrinks.
      Int Scale = 3;
      if (Real_Less(Magnitude, Real_From_Parts(Uint_1, Uint_1, 0, false))) {
        Scale = 3 - Decimal_Exponent_Lo(Real);
      }
      const Ureal Scaled =
          Real_Product(Magnitude, Real_From_Parts(Uint_1, From_Integer(-Scale), 10, false));
      // The rounded magnitude over 10**Scale, with the original sign. For 7/3 this gives
      // 2333/10**3, which Real_Write prints as 2.333E0.
      X = Real_From_Parts(Real_To_Uint(Scaled), From_Integer(Scale), 10, R.Negative);
    }
  }
  Real_Write(X, false);
}

} // namespace Urealp
