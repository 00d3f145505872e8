/*
 * Arbitrary-precision integers named by Uint ids. A small value is direct: its id is the value
 * plus Uint_Direct_Bias and it needs no storage. Any other value is an entry in Uints giving the
 * length and start of its digits in Udigits, most significant first; the first digit carries the
 * sign and the rest are magnitudes. Temporaries are reclaimed stack-wise: Mark records the table
 * ends, Release cuts back to them, and Release_And_Save copies a result past the cut. Floors keep
 * the From_Integer cache, the cached powers of 2 and 10 and the machine integer bounds from ever
 * being cut. Images go to Image_Buffer or to the current output.
 */
#include "core/uintp.h"

#include "core/output.h"
#include "core/table.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

namespace Uintp {

// The 16 spare characters hold what Image_Writer::Finish appends: at most Image_Buffer_Length - 5
// stored characters, then 'E' and up to ten digits, so at most Image_Buffer_Length + 6.
char Image_Buffer[Image_Buffer_Length + 16];
int32_t Image_Length = 0;

// Uint_0 here means not yet computed; Ensure_Bounds fills both bounds on first need.
Uint Machine_Int_First = Uint_0;
Uint Machine_Int_Last = Uint_0;

namespace {

constexpr const char* Unit = "uintp";

// The index of a Uints entry is the Uint id, so stored ids begin at Uint_Table_Start; each entry
// is {Length, Start} into Udigits, which holds all digits back to back.
constinit Table::Table<Uint_Entry, Int> Uints(Types::Uint_Table_Start, 5'000, 100, "Uints");
constinit Table::Table<Int, Int> Udigits(0, 10'000, 100, "Udigits");

// Release never cuts the tables below these: cached values lie under them.
Int Uints_Floor = Types::Uint_Table_Start - 1;
// Both floors only rise, through Raise_Floors, until Initialize resets them.
Int Udigits_Floor = -1;

// Ints outside the direct window already converted, so that converting one
// again returns the same id without new storage.
constexpr int Cache_Buckets = 1'023;
// A chained bucket entry mapping an Int to its stored Uint; nodes live on the heap and only
// Initialize frees them.
struct Cache_Node {
  Int Key;
  Uint Value;
  Cache_Node* Next;
};
constinit Cache_Node* Int_Cache[Cache_Buckets] = {};

constexpr int Max_Cached_Power = 128;
// Index J holds the base to the power J once J is at most the matching Known count; entry 0 is 1.
constinit Uint Powers_Of_2[Max_Cached_Power + 1] = {Uint_1};
constinit Uint Powers_Of_10[Max_Cached_Power + 1] = {Uint_1};
Int Powers_Of_2_Known = 0;
Int Powers_Of_10_Known = 0;

// A working digit vector. Index 0 is unused so that the loops below read
// like the usual statement of the algorithms, with digits 1 .. n.
using Digit_Vector = std::vector<int64_t>;

Int Direct_Of(Uint U) {
  return U - Uint_Direct_Bias;
}

// Lifts the floors to the current table ends, so every value stored so far survives any later
// Release; called after each value that is cached.
void Raise_Floors() {
  Uints_Floor = std::max(Uints_Floor, Uints.Last());
  Udigits_Floor = std::max(Udigits_Floor, Udigits.Last());
}

void Check_Present(Uint U) {
  VURL_CHECK(U != No_Uint, Unit);
}

// The digits of U as stored (the first one signed), indexed from 0.
std::vector<Int> Digits_Of(Uint U) {
  // A copy, so callers can keep using the digits after a Release cuts the tables.
  std::vector<Int> D(static_cast<size_t>(Digit_Count(U)));
  Get_Digits(U, D);
  return D;
}

// The magnitude digits of U, indexed from 1, in a vector of Length + 1.
Digit_Vector Magnitude_Of(Uint U) {
  // The leading digit loses its sign: stored digits {-3, 5} give {0, 3, 5}.
  const std::vector<Int> D = Digits_Of(U);
  Digit_Vector M(D.size() + 1, 0);
  for (size_t I = 0; I < D.size(); ++I) {
    M[I + 1] = D[I];
  }
  M[1] = std::abs(M[1]);
  return M;
}

bool Sign_Negative(Uint U) {
  if (Is_Direct(U)) {
    return Direct_Of(U) < 0;
  }
  return Udigits[Uints[U].Start] < 0;
}

// Builds a value from digits First .. Last of a 1-based working vector.
Uint To_Uint(const Digit_Vector& V, size_t First, size_t Last, bool Negative) {
  // Copies V[First .. Last] into a 0-based vector; Vector_To_Uint then strips leading zero digits.
  std::vector<Int> D;
  D.reserve(Last - First + 1);
  for (size_t I = First; I <= Last; ++I) {
    D.push_back(static_cast<Int>(V[I]));
  }
  return Vector_To_Uint(D, Negative);
}

void Ensure_Bounds() {
  // Uint_0 marks unset bounds, since neither bound is zero; From_Integer raises the floors, so
  // both stored bounds stay valid across releases.
  if (Machine_Int_First == Uint_0) {
    Machine_Int_First = From_Integer(INT32_MIN);
    Machine_Int_Last = From_Integer(INT32_MAX);
  }
}

Int Bits_Of(uint32_t Magnitude) {
  // The bit width of the magnitude: 5 gives 3, 0 gives 0.
  return static_cast<Int>(std::bit_width(Magnitude));
}

// Appends a stored value with the given digits (first one signed).
Uint Store_Digits(const std::vector<Int>& D) {
  // Stores the digits exactly as given, with no zero stripping and no direct id, so it suits only
  // digits already in stored form.
  Uints.Add_Item({static_cast<Int>(D.size()), Udigits.Last() + 1});
  for (Int Digit : D) {
    Udigits.Add_Item(Digit);
  }
  return Uints.Last();
}

} // namespace

// Lifecycle.

void Initialize() {
  // Every cache node is freed and both tables are emptied before the floors are set at their ends,
  // so nothing from an earlier run survives.
  Uints.Reset_Table();
  Udigits.Reset_Table();
  for (Cache_Node*& Head : Int_Cache) {
    while (Head != nullptr) {
      Cache_Node* Next = Head->Next;
      delete Head;
      Head = Next;
    }
  }
  Uints_Floor = Uints.Last();
  Udigits_Floor = Udigits.Last();
  Machine_Int_First = Uint_0;
  Machine_Int_Last = Uint_0;
  Powers_Of_2[0] = Uint_1;
  Powers_Of_10[0] = Uint_1;
  Powers_Of_2_Known = 0;
  Powers_Of_10_Known = 0;
  Image_Length = 0;
  Ensure_Bounds(); // raises the floors over the two bounds
}

Save_Mark Mark() {
  return {Uints.Last(), Udigits.Last()};
}

void Release(Save_Mark M) {
  // The cut never goes below a floor: with a mark under Uints_Floor, the table keeps everything up
  // to the floor.
  Uints.Set_Last_Index(std::max(Uints_Floor, M.Save_Uint));
  Udigits.Set_Last_Index(std::max(Udigits_Floor, M.Save_Udigit));
}

Uint Release_And_Save(Save_Mark M, Uint UI) {
  // Direct ids own no storage, so they survive any cut unchanged.
  if (Is_Direct(UI)) {
    Release(M);
    return UI;
  }
  // The digits must be read before Release cuts their entry away; storing them again after the cut
  // gives a new id.
  const std::vector<Int> D = Digits_Of(UI);
  Release(M);
  return Store_Digits(D);
}

void Release_And_Save_Two(Save_Mark M, Uint& UI1, Uint& UI2) {
  // When one value is direct, only the other needs copying.
  if (Is_Direct(UI1)) {
    UI2 = Release_And_Save(M, UI2);
    return;
  }
  if (Is_Direct(UI2)) {
    UI1 = Release_And_Save(M, UI1);
    return;
  }
  // Both digit sets are read before the cut, because after Release neither entry can be relied on.
  const std::vector<Int> D1 = Digits_Of(UI1);
  const std::vector<Int> D2 = Digits_Of(UI2);
  Release(M);
  UI1 = Store_Digits(D1);
  UI2 = Store_Digits(D2);
}

// Value tests.

bool Negative(Uint U) {
  // No_Uint counts as not negative instead of failing the presence check.
  return U != No_Uint && Sign_Negative(U);
}

bool Zero_Or_One(Uint U) {
  return U == Uint_0 || U == Uint_1;
}

bool Absent_Zero_Or_One(Uint U) {
  return U == No_Uint || Zero_Or_One(U);
}

// Construction and inspection.

Uint From_Integer(Int Input) {
  // Values inside the direct window become ids with no storage. Others go through the cache, so
  // converting the same Int again returns the cached id.
  if (Input >= Min_Direct && Input <= Max_Direct) {
    return Uint_Direct_Bias + Input;
  }
  // Hash_Mod keeps the bucket index within 0 .. 1022 for negative inputs too.
  Cache_Node*& Head = Int_Cache[Types::Hash_Mod(Input, Cache_Buckets)];
  for (Cache_Node* N = Head; N != nullptr; N = N->Next) {
    if (N->Key == Input) {
      // A node holding No_Uint is recomputed below and its value is replaced, not duplicated.
      if (N->Value != No_Uint) {
        return N->Value;
      }
      break;
    }
  }
  // 64 bits, because the magnitude of INT32_MIN, 2**31, does not fit Int.
  const int64_t Magnitude = std::abs(static_cast<int64_t>(Input));
  // Three 15-bit groups, high first: 2**31 gives {2, 0, 0}. The sign goes onto the first nonzero
  // group inside Vector_To_Uint.
  const Int V[3] = {static_cast<Int>(Magnitude >> 30), static_cast<Int>((Magnitude >> 15) & 0x7FFF),
                    static_cast<Int>(Magnitude & 0x7FFF)};
  const Uint Result = Vector_To_Uint(V, Input < 0);
  bool Replaced = false;
  for (Cache_Node* N = Head; N != nullptr; N = N->Next) {
    if (N->Key == Input) {
      N->Value = Result;
      Replaced = true;
      break;
    }
  }
  if (!Replaced) {
    Head = new Cache_Node{Input, Result, Head};
  }
  // Without this, a Release of an enclosing Mark could cut the cached value while the cache still
  // names it.
  Raise_Floors();
  return Result;
}

Uint From_Char_Code(Char_Code Input) {
  // Character codes up to 16#7FFF_FFFF# fit Int unchanged.
  return From_Integer(static_cast<Int>(Input));
}

Uint Vector_To_Uint(std::span<const Int> In_Vec, bool Negative) {
  // Leading zero digits are skipped first, and an all-zero vector gives Uint_0.
  size_t First = 0;
  while (First < In_Vec.size() && In_Vec[First] == 0) {
    ++First;
  }
  const size_t Count = In_Vec.size() - First;
  if (Count == 0) {
    return Uint_0;
  }
  if (Count == 1) {
    const Int D = In_Vec[First];
    return Uint_Direct_Bias + (Negative ? -D : D);
  }
  // Two non-negative digits become direct when their value is at most Max_Direct: {1, 5} gives
  // Base + 5. Negative two-digit values are always stored.
  if (Count == 2 && !Negative) {
    const int64_t V = static_cast<int64_t>(In_Vec[First]) * Base + In_Vec[First + 1];
    if (V <= Max_Direct) {
      return Uint_Direct_Bias + static_cast<Int>(V);
    }
  }
  Uints.Add_Item({static_cast<Int>(Count), Udigits.Last() + 1});
  for (size_t I = First; I < In_Vec.size(); ++I) {
    // The sign is moved onto the first kept digit.
    Udigits.Add_Item(I == First && Negative ? -In_Vec[I] : In_Vec[I]);
  }
  return Uints.Last();
}

void Get_Digits(Uint Input, std::span<Int> Vec) {
  Check_Present(Input);
  VURL_CHECK(static_cast<Int>(Vec.size()) == Digit_Count(Input), Unit);
  if (Is_Direct(Input)) {
    const Int V = Direct_Of(Input);
    // A direct value below Base is one digit, which carries the sign when negative; otherwise it
    // splits into V / Base and V % Base, the same split Digit_Count counts.
    if (V < Base) {
      Vec[0] = V;
    } else {
      Vec[0] = V / Base;
      Vec[1] = V % Base;
    }
    return;
  }
  const Uint_Entry E = Uints[Input];
  for (Int I = 0; I < E.Length; ++I) {
    Vec[static_cast<size_t>(I)] = Udigits[E.Start + I];
  }
}

Int Digit_Count(Uint Input) {
  Check_Present(Input);
  if (Is_Direct(Input)) {
    return Direct_Of(Input) < Base ? 1 : 2;
  }
  return Uints[Input].Length;
}

Int Low_Order_Digit(Uint Input) {
  Check_Present(Input);
  if (Is_Direct(Input)) {
    const Int V = Direct_Of(Input);
    // For a negative direct value this is the value itself; Power and Power_Modulo take its parity
    // as the exponent's lowest bit.
    return V < Base ? V : V % Base;
  }
  const Uint_Entry E = Uints[Input];
  return Udigits[E.Start + E.Length - 1];
}

Int Direct_Value(Uint Input) {
  VURL_CHECK(Is_Direct(Input), Unit);
  return Direct_Of(Input);
}

Int To_Integer(Uint Input) {
  Check_Present(Input);
  if (Is_Direct(Input)) {
    return Direct_Of(Input);
  }
  Ensure_Bounds();
  VURL_CHECK(!Less(Input, Machine_Int_First) && !Less(Machine_Int_Last, Input), Unit);
  int64_t R = 0;
  const std::vector<Int> D = Digits_Of(Input);
  for (Int Digit : D) {
    // Accumulates the negated magnitude and negates back for positives. With 15-bit digits, {-2,
    // 0, 0} gives -2, -65536, then -2147483648, which is returned as is.
    R = R * Base - std::abs(Digit);
  }
  return static_cast<Int>(D[0] < 0 ? R : -R);
}

bool Is_In_Int_Range(Uint Input) {
  Check_Present(Input);
  Ensure_Bounds();
  if (Is_Direct(Input)) {
    return true;
  }
  return !Less(Input, Machine_Int_First) && !Less(Machine_Int_Last, Input);
}

Char_Code To_Char_Code(Uint Input) {
  Check_Present(Input);
  if (Is_Direct(Input)) {
    // The sign is ignored, and a magnitude above 32 bits wraps.
    return static_cast<Char_Code>(Direct_Of(Input));
  }
  uint32_t R = 0;
  for (Int Digit : Digits_Of(Input)) {
    R = R * static_cast<uint32_t>(Base) + static_cast<uint32_t>(std::abs(Digit));
  }
  return R;
}

uint64_t To_Unsigned_64(Uint Input) {
  VURL_CHECK(!Less(Input, Uint_0), Unit);
  if (Is_Direct(Input)) {
    return static_cast<uint64_t>(Direct_Of(Input));
  }
  // Requires Input below 2**64; that power comes from the powers-of-2 cache.
  VURL_CHECK(Less(Input, Power(Uint_2, Uint_64)), Unit);
  uint64_t R = 0;
  for (Int Digit : Digits_Of(Input)) {
    R = R * static_cast<uint64_t>(Base) + static_cast<uint64_t>(Digit);
  }
  return R;
}

Int Bit_Count(Uint Input) {
  Check_Present(Input);
  Ensure_Bounds();
  // INT32_MIN comes first because its magnitude cannot be taken with std::abs in Int; it counts as
  // 32 bits.
  if (Equal(Input, Machine_Int_First)) {
    return 32;
  }
  if (Is_Direct(Input)) {
    return Bits_Of(static_cast<uint32_t>(std::abs(Direct_Of(Input))));
  }
  if (Is_In_Int_Range(Input)) {
    return Bits_Of(static_cast<uint32_t>(std::abs(To_Integer(Input))));
  }
  const Uint_Entry E = Uints[Input];
  // Past Int, each digit after the first adds 15 bits: {2, 0, 0}, which is 2**31, gives 2 * 15 + 2
  // = 32.
  return (E.Length - 1) * 15 + Bits_Of(static_cast<uint32_t>(std::abs(Udigits[E.Start])));
}

Int Decimal_Digits_Hi(Uint Input) {
  Check_Present(Input);
  if (Is_Direct(Input)) {
    return Direct_Of(Input) < Base ? 5 : 10;
  }
  // An upper bound on decimal digits, at most five per stored digit.
  return 5 * Uints[Input].Length;
}

Int Decimal_Digits_Lo(Uint Input) {
  Check_Present(Input);
  if (Is_Direct(Input)) {
    return Direct_Of(Input) < Base ? 1 : 5;
  }
  // A lower bound on decimal digits: three stored digits give at least 9.
  return 4 * Uints[Input].Length - 3;
}

Leading_Pair Leading_Two_Digits(Uint U, Uint V) {
  // Requires U >= V. U_Hat is U's top two digits as one number. V_Hat is V's digits in the same
  // two positions: both top digits when the lengths match, only its top digit when V is one digit
  // shorter, and 0 otherwise.
  VURL_CHECK(!Less(U, V), Unit);
  if (Is_Direct(U)) {
    VURL_CHECK(Is_Direct(V), Unit);
    return {Direct_Of(U), Direct_Of(V)};
  }
  const Uint_Entry EU = Uints[U];
  const Int U_Hat = std::abs(Udigits[EU.Start]) * Base + Udigits[EU.Start + 1];
  Int R1, R2, V_Length;
  if (Is_Direct(V)) {
    const Int Value = Direct_Of(V);
    R1 = std::abs(Value / Base);
    R2 = Value % Base;
    V_Length = 2;
  } else {
    const Uint_Entry EV = Uints[V];
    R1 = std::abs(Udigits[EV.Start]);
    R2 = Udigits[EV.Start + 1];
    V_Length = EV.Length;
  }
  Int V_Hat = 0;
  if (EU.Length == V_Length) {
    V_Hat = R1 * Base + R2;
  } else if (EU.Length == V_Length + 1) {
    V_Hat = R1;
  }
  return {U_Hat, V_Hat};
}

Int Int_GCD(Int J, Int K) {
  // Requires J >= K >= 0: (12, 8) goes to (8, 4), then (4, 0), giving 4.
  VURL_CHECK(J >= K, Unit);
  VURL_CHECK(K >= 0, Unit);
  while (K != 0) {
    const Int T = J % K;
    J = K;
    K = T;
  }
  return J;
}

// Comparisons.

bool Equal(Uint Left, Uint Right) {
  Check_Present(Left);
  Check_Present(Right);
  if (Left == Right) {
    return true;
  }
  // A direct id and a stored id, or two different direct ids, count as unequal without any digit
  // being read.
  if (Is_Direct(Left) || Is_Direct(Right)) {
    return false;
  }
  const Uint_Entry L = Uints[Left];
  const Uint_Entry R = Uints[Right];
  if (L.Length != R.Length) {
    return false;
  }
  for (Int I = 0; I < L.Length; ++I) {
    if (Udigits[L.Start + I] != Udigits[R.Start + I]) {
      return false;
    }
  }
  return true;
}

bool Not_Equal(Uint Left, Uint Right) {
  return !Equal(Left, Right);
}

bool Less(Uint Left, Uint Right) {
  Check_Present(Left);
  Check_Present(Right);
  if (Left == Right) {
    return false;
  }
  if (Is_Direct(Left) && Is_Direct(Right)) {
    // Direct ids keep the order of their values, since each is the value plus the same bias.
    return Left < Right;
  }
  const std::vector<Int> L = Digits_Of(Left);
  const std::vector<Int> R = Digits_Of(Right);
  const bool L_Neg = L[0] < 0;
  const bool R_Neg = R[0] < 0;
  if (L_Neg != R_Neg) {
    return L_Neg;
  }
  if (!L_Neg) {
    if (L.size() != R.size()) {
      return L.size() < R.size();
    }
    for (size_t I = 0; I < L.size(); ++I) {
      if (L[I] != R[I]) {
        return L[I] < R[I];
      }
    }
    return false;
  }
  // For negatives, more digits means smaller. First digits are signed, so a smaller first digit is
  // a larger magnitude; later digits are magnitudes, so a larger one means a smaller value, as
  // {-1, 5} < {-1, 3}.
  if (L.size() != R.size()) {
    return L.size() > R.size();
  }
  if (L[0] != R[0]) {
    return L[0] < R[0];
  }
  for (size_t I = 1; I < L.size(); ++I) {
    if (L[I] != R[I]) {
      return L[I] > R[I];
    }
  }
  return false;
}

bool Not_Less(Uint Left, Uint Right) {
  return !Less(Left, Right);
}

bool Greater(Uint Left, Uint Right) {
  return Less(Right, Left);
}

bool Not_Greater(Uint Left, Uint Right) {
  return !Less(Right, Left);
}

Uint Min(Uint Left, Uint Right) {
  return Less(Right, Left) ? Right : Left;
}

Uint Max(Uint Left, Uint Right) {
  return Less(Left, Right) ? Right : Left;
}

bool Integer_Equal(Int Left, Uint Right) {
  return Equal(From_Integer(Left), Right);
}
bool Equal_Integer(Uint Left, Int Right) {
  return Equal(Left, From_Integer(Right));
}
bool Integer_Not_Equal(Int Left, Uint Right) {
  return Not_Equal(From_Integer(Left), Right);
}
bool Not_Equal_Integer(Uint Left, Int Right) {
  return Not_Equal(Left, From_Integer(Right));
}
bool Integer_Less_Than(Int Left, Uint Right) {
  return Less(From_Integer(Left), Right);
}
bool Less_Than_Integer(Uint Left, Int Right) {
  return Less(Left, From_Integer(Right));
}
bool Integer_Not_Greater(Int Left, Uint Right) {
  return Not_Greater(From_Integer(Left), Right);
}
bool Not_Greater_Integer(Uint Left, Int Right) {
  return Not_Greater(Left, From_Integer(Right));
}
bool Integer_Greater_Than(Int Left, Uint Right) {
  return Greater(From_Integer(Left), Right);
}
bool Greater_Than_Integer(Uint Left, Int Right) {
  return Greater(Left, From_Integer(Right));
}
bool Integer_Not_Less(Int Left, Uint Right) {
  return Not_Less(From_Integer(Left), Right);
}
bool Not_Less_Integer(Uint Left, Int Right) {
  return Not_Less(Left, From_Integer(Right));
}
Uint Integer_Min(Int Left, Uint Right) {
  return Min(From_Integer(Left), Right);
}
Uint Min_With_Integer(Uint Left, Int Right) {
  return Min(Left, From_Integer(Right));
}
Uint Integer_Max(Int Left, Uint Right) {
  return Max(From_Integer(Left), Right);
}
Uint Max_With_Integer(Uint Left, Int Right) {
  return Max(Left, From_Integer(Right));
}

// Arithmetic.

Uint Sum(Uint Left, Uint Right) {
  Check_Present(Left);
  Check_Present(Right);
  if (Is_Direct(Left) && Is_Direct(Right)) {
    // Two direct values are added as Ints and converted back.
    return From_Integer(Direct_Of(Left) + Direct_Of(Right));
  }
  if (Left == Uint_0) {
    return Right;
  }
  if (Right == Uint_0) {
    return Left;
  }
  const std::vector<Int> L = Digits_Of(Left);
  const std::vector<Int> R = Digits_Of(Right);
  // One extra digit position holds a final carry.
  const size_t N = std::max(L.size(), R.size()) + 1;
  // Magnitudes right-aligned in N digits, 1-based.
  Digit_Vector X(N + 1, 0), Y(N + 1, 0), Z(N + 1, 0);
  for (size_t I = 0; I < L.size(); ++I) {
    X[N - L.size() + 1 + I] = I == 0 ? std::abs(L[I]) : L[I];
  }
  for (size_t I = 0; I < R.size(); ++I) {
    Y[N - R.size() + 1 + I] = I == 0 ? std::abs(R[I]) : R[I];
  }
  const bool L_Neg = L[0] < 0;
  const bool R_Neg = R[0] < 0;
  bool Result_Neg;
  if (L_Neg == R_Neg) {
    int64_t Carry = 0;
    for (size_t J = N; J >= 1; --J) {
      int64_t T = X[J] + Y[J] + Carry;
      Carry = 0;
      if (T >= Base) {
        T -= Base;
        Carry = 1;
      }
      Z[J] = T;
    }
    Result_Neg = L_Neg;
  } else {
    int Order = 0; // sign of |Left| - |Right|
    // Compares magnitudes from the top; equal magnitudes of opposite sign give zero at once.
    for (size_t J = 1; J <= N && Order == 0; ++J) {
      if (X[J] != Y[J]) {
        Order = X[J] > Y[J] ? 1 : -1;
      }
    }
    if (Order == 0) {
      return Uint_0;
    }
    // Subtracts the smaller magnitude from the larger and takes the larger's sign. For magnitudes
    // Base {1, 0} and 1 {0, 1}, the low digit 0 - 1 borrows to Base - 1 and the high digit becomes
    // 0, giving Base - 1.
    const Digit_Vector& Big = Order > 0 ? X : Y;
    const Digit_Vector& Small = Order > 0 ? Y : X;
    int64_t Borrow = 0;
    for (size_t J = N; J >= 1; --J) {
      int64_t T = Big[J] - Small[J] - Borrow;
      Borrow = 0;
      if (T < 0) {
        T += Base;
        Borrow = 1;
      }
      Z[J] = T;
    }
    Result_Neg = Order > 0 ? L_Neg : R_Neg;
  }
  return To_Uint(Z, 1, N, Result_Neg);
}

Uint Difference(Uint Left, Uint Right) {
  Check_Present(Left);
  Check_Present(Right);
  if (Is_Direct(Left) && Is_Direct(Right)) {
    return From_Integer(Direct_Of(Left) - Direct_Of(Right));
  }
  if (Is_Direct(Right)) {
    return Sum(Left, From_Integer(-Direct_Of(Right)));
  }
  return Sum(Left, Negated(Right));
}

Uint Negated(Uint Right) {
  Check_Present(Right);
  if (Is_Direct(Right)) {
    return From_Integer(-Direct_Of(Right));
  }
  std::vector<Int> D = Digits_Of(Right);
  // Passes the magnitude with Negative set exactly when the value was positive, which flips the
  // sign.
  const bool Was_Positive = D[0] > 0;
  D[0] = std::abs(D[0]);
  return Vector_To_Uint(D, Was_Positive);
}

Uint Absolute(Uint Right) {
  Check_Present(Right);
  // A non-negative value is returned as the same id.
  if (!Sign_Negative(Right)) {
    return Right;
  }
  if (Is_Direct(Right)) {
    return From_Integer(-Direct_Of(Right));
  }
  std::vector<Int> D = Digits_Of(Right);
  D[0] = std::abs(D[0]);
  return Vector_To_Uint(D, false);
}

Uint Product(Uint Left, Uint Right) {
  Check_Present(Left);
  Check_Present(Right);
  if (Is_Direct(Left) && Is_Direct(Right) && Direct_Of(Left) <= Base && Direct_Of(Right) <= Base) {
    return From_Integer(Direct_Of(Left) * Direct_Of(Right));
  }
  const Digit_Vector L = Magnitude_Of(Left);
  const Digit_Vector R = Magnitude_Of(Right);
  const size_t A = L.size() - 1;
  const size_t B = R.size() - 1;
  // P holds A + B digits at 1 .. A + B. For each digit of Right from the lowest, Left times it is
  // added into P[J + K], and the last carry lands in P[J].
  Digit_Vector P(A + B + 1, 0);
  for (size_t J = B; J >= 1; --J) {
    int64_t Carry = 0;
    for (size_t K = A; K >= 1; --K) {
      const int64_t T = L[K] * R[J] + P[J + K] + Carry;
      P[J + K] = T % Base;
      Carry = T / Base;
    }
    P[J] = Carry;
  }
  // The product is negative exactly when the signs differ.
  return To_Uint(P, 1, A + B, Sign_Negative(Left) != Sign_Negative(Right));
}

void Divide_With_Remainder(Uint Left, Uint Right, Uint& Quotient, Uint& Remainder,
                           bool Discard_Quotient, bool Discard_Remainder) {
  Check_Present(Left);
  Check_Present(Right);
  VURL_CHECK(Right != Uint_0, Unit);
  Quotient = No_Uint;
  Remainder = No_Uint;

  if (Is_Direct(Left) && Is_Direct(Right)) {
    const Int L = Direct_Of(Left);
    const Int R = Direct_Of(Right);
    if (!Discard_Quotient) {
      // Division truncates toward zero and the remainder takes Left's sign: -7 / 2 gives -3 with
      // remainder -1.
      Quotient = From_Integer(L / R);
    }
    if (!Discard_Remainder) {
      // A divisor of -1 yields remainder zero without computing L % R.
      Remainder = R == -1 ? Uint_0 : From_Integer(L % R);
    }
    return;
  }

  const std::vector<Int> L = Digits_Of(Left);
  const std::vector<Int> R = Digits_Of(Right);
  const size_t M = L.size();
  const size_t N = R.size();
  const bool L_Neg = L[0] < 0;
  const bool R_Neg = R[0] < 0;

  // A dividend with fewer digits has the smaller magnitude: quotient 0, remainder Left.
  if (M < N) {
    if (!Discard_Quotient) {
      Quotient = Uint_0;
    }
    if (!Discard_Remainder) {
      Remainder = Left;
    }
    return;
  }

  if (N == 1) {
    // A one-digit divisor uses short division from the top, carrying the remainder times Base. The
    // long path below reads a second divisor digit, which this divisor lacks.
    const int64_t D = std::abs(R[0]);
    int64_t Rem = 0;
    std::vector<Int> Q(M);
    for (size_t J = 0; J < M; ++J) {
      const int64_t T = std::abs(L[J]) + Rem * Base;
      Q[J] = static_cast<Int>(T / D);
      Rem = T % D;
    }
    if (!Discard_Quotient) {
      Quotient = Vector_To_Uint(Q, R_Neg != L_Neg);
    }
    if (!Discard_Remainder) {
      Remainder = From_Integer(static_cast<Int>(L_Neg ? -Rem : Rem));
    }
    return;
  }

  // Long division on magnitudes: the dividend gets a leading zero digit.
  Digit_Vector Dividend(M + 2, 0);
  // Dividend[1] is the extra zero digit on top; the magnitude occupies 2 .. M + 1.
  Dividend[1] = 0;
  Dividend[2] = std::abs(L[0]);
  for (size_t I = 1; I < M; ++I) {
    Dividend[I + 2] = L[I];
  }
  Digit_Vector Divisor(N + 1, 0);
  Divisor[1] = std::abs(R[0]);
  for (size_t I = 1; I < N; ++I) {
    Divisor[I + 1] = R[I];
  }

  // Normalise so that the divisor's leading digit is at least Base / 2.
  const int64_t D = Base / (Divisor[1] + 1);
  // Scales both numbers so the divisor's leading digit is at least Base / 2, which the quotient
  // estimate needs: a leading digit of 100 gives D = 32768 / 101 = 324, and 100 * 324 = 32400.
  if (D > 1) {
    int64_t Carry = 0;
    for (size_t J = M + 1; J >= 1; --J) {
      const int64_t T = Dividend[J] * D + Carry;
      Dividend[J] = T % Base;
      Carry = T / Base;
    }
    Carry = 0;
    for (size_t J = N; J >= 1; --J) {
      const int64_t T = Divisor[J] * D + Carry;
      Divisor[J] = T % Base;
      Carry = T / Base;
    }
  }

  Digit_Vector Quotient_Digits(M - N + 2, 0);
  for (size_t J = 1; J <= M - N + 1; ++J) {
    // Estimate the quotient digit from the leading digits, then correct it.
    const int64_t T0 = Dividend[J] * Base + Dividend[J + 1];
    // Estimates the digit from two dividend digits over the divisor's leading digit. It is lowered
    // while above Base - 1 or too large against the second divisor digit, and the lowering stops
    // once the partial remainder reaches Base.
    int64_t Q = T0 / Divisor[1];
    int64_t Rg = T0 % Divisor[1];
    while (Q >= Base || Divisor[2] * Q > Rg * Base + Dividend[J + 2]) {
      --Q;
      Rg += Divisor[1];
      if (Rg >= Base) {
        break;
      }
    }

    // Multiply and subtract.
    int64_t Carry = 0;
    // Subtracts Q times the divisor from digits J .. J + N, turning negative digits into borrows
    // carried upward.
    for (size_t K = N; K >= 1; --K) {
      const int64_t T = Dividend[J + K] - Q * Divisor[K] + Carry;
      int64_t Digit = T % Base;
      Carry = T / Base;
      if (Digit < 0) {
        Digit += Base;
        Carry -= 1;
      }
      Dividend[J + K] = Digit;
    }
    Dividend[J] += Carry;

    // The estimate was one too large: add the divisor back.
    if (Dividend[J] < 0) {
      // A negative top digit means the estimate overshot by one, so one divisor is added back.
      --Q;
      Carry = 0;
      for (size_t K = N; K >= 1; --K) {
        int64_t T = Dividend[J + K] + Divisor[K] + Carry;
        if (T > Base - 1) {
          T -= Base;
          Carry = 1;
        } else {
          Carry = 0;
        }
        Dividend[J + K] = T;
      }
      Dividend[J] += Carry;
    }
    Quotient_Digits[J] = Q;
  }

  if (!Discard_Quotient) {
    Quotient = To_Uint(Quotient_Digits, 1, M - N + 1, L_Neg != R_Neg);
  }
  if (!Discard_Remainder) {
    // Undo the normalisation on the last N digits of the dividend.
    Digit_Vector Rem(N + 1, 0);
    int64_t Carry = 0;
    // The remainder is the last N dividend digits; dividing them by D from the top undoes the
    // scaling, and the result takes Left's sign.
    for (size_t J = 1; J <= N; ++J) {
      const int64_t T = std::abs(Dividend[M - N + 1 + J]) + Carry * Base;
      Rem[J] = T / D;
      Carry = T % D;
    }
    Remainder = To_Uint(Rem, 1, N, L_Neg);
  }
}

Uint Quotient(Uint Left, Uint Right) {
  Uint Q, R;
  // The remainder is not built.
  Divide_With_Remainder(Left, Right, Q, R, false, true);
  return Q;
}

Uint Remainder(Uint Left, Uint Right) {
  Check_Present(Right);
  VURL_CHECK(Right != Uint_0, Unit);
  Check_Present(Left);
  if (Is_Direct(Left) && Is_Direct(Right)) {
    const Int R = Direct_Of(Right);
    return R == -1 ? Uint_0 : From_Integer(Direct_Of(Left) % R);
  }
  Uint Q, R;
  Divide_With_Remainder(Left, Right, Q, R, true, false);
  return R;
}

Uint Modulo(Uint Left, Uint Right) {
  const Uint R = Remainder(Left, Right);
  // The result takes Right's sign: -7 modulo 3 has remainder -1, the signs differ, so it returns 3
  // + -1 = 2.
  if (Sign_Negative(Left) == Sign_Negative(Right) || R == Uint_0) {
    return R;
  }
  return Sum(Right, R);
}

namespace {

Uint Cached_Power(Uint (&Powers)[Max_Cached_Power + 1], Int& Known, Uint Base_Value, Int N) {
  if (Known < N) {
    // Fills missing entries in order, each from the one before, raising the floors so every entry
    // outlives any Release.
    for (Int J = Known + 1; J <= N; ++J) {
      Powers[J] = Product(Powers[J - 1], Base_Value);
      Raise_Floors();
    }
    Known = N;
  }
  return Powers[N];
}

} // namespace

Uint Power(Uint Left, Uint Right) {
  Check_Present(Right);
  // The exponent must be non-negative, and zero gives 1 even for Left 0.
  VURL_CHECK(!Sign_Negative(Right), Unit);
  if (Right == Uint_0) {
    return Uint_1;
  }
  Check_Present(Left);
  if (Left == Uint_0 || Left == Uint_1 || Right == Uint_1) {
    return Left;
  }
  // Bases 2 and 10 with a direct exponent of at most 128 come from the caches.
  if (Is_Direct(Right) && Direct_Of(Right) <= Max_Cached_Power) {
    if (Left == Uint_2) {
      return Cached_Power(Powers_Of_2, Powers_Of_2_Known, Uint_2, Direct_Of(Right));
    }
    if (Left == Uint_10) {
      return Cached_Power(Powers_Of_10, Powers_Of_10_Known, Uint_10, Direct_Of(Right));
    }
  }
  // Squares L and multiplies it in for each set exponent bit, lowest bit first. Exponent 5: Result
  // = L and N = 2; then N = 1 with L at the fourth power; then Result is L to the fifth and N = 0.
  const Save_Mark M = Mark();
  Uint Result = Uint_1;
  Uint L = Left;
  Uint N = Right;
  for (;;) {
    if (Low_Order_Digit(N) % 2 == 1) {
      Result = Product(Result, L);
    }
    N = Quotient(N, Uint_2);
    if (N == Uint_0) {
      return Release_And_Save(M, Result);
    }
    L = Product(L, L);
  }
}

Uint GCD(Uint Jin, Uint Kin) {
  // Requires Jin >= Kin >= 0.
  VURL_CHECK(!Less(Jin, Kin), Unit);
  VURL_CHECK(!Sign_Negative(Kin), Unit);
  const Save_Mark M = Mark();
  Uint U = Jin;
  Uint V = Kin;
  for (int Pass = 1;; ++Pass) {
    // Once V is direct, one remainder step brings U below V and Int_GCD finishes in machine
    // integers.
    if (Is_Direct(V)) {
      if (V == Uint_0) {
        return U;
      }
      return From_Integer(Int_GCD(Direct_Of(V), To_Integer(Remainder(U, V))));
    }

    // Run Euclid's steps on the leading digits for as long as their
    // quotients are certain, then apply the combined step to U and V.
    const Leading_Pair Hat = Leading_Two_Digits(U, V);
    // Runs Euclid's steps on the leading digits with cofactors A, B, C, D. It stops when a
    // denominator is zero or the quotients from the two ends of the leading-digit bounds disagree.
    int64_t U_Hat = Hat.U_Hat, V_Hat = Hat.V_Hat;
    int64_t A = 1, B = 0, C = 0, D = 1;
    for (;;) {
      if (V_Hat + C == 0 || V_Hat + D == 0) {
        break;
      }
      const int64_t Q = (U_Hat + A) / (V_Hat + C);
      if (Q != (U_Hat + B) / (V_Hat + D)) {
        break;
      }
      int64_t T = A - Q * C;
      A = C;
      C = T;
      T = B - Q * D;
      B = D;
      D = T;
      T = U_Hat - Q * V_Hat;
      U_Hat = V_Hat;
      V_Hat = T;
    }

    // B == 0 means not even one step was certain, so one full remainder step is taken.
    if (B == 0) {
      const Uint T = Remainder(U, V);
      U = V;
      V = T;
    } else {
      // Applies the combined steps: U becomes A * U + B * V and V becomes C * U + D * V.
      const Uint T =
          Sum(Times_Integer(U, static_cast<Int>(A)), Times_Integer(V, static_cast<Int>(B)));
      V = Sum(Times_Integer(U, static_cast<Int>(C)), Times_Integer(V, static_cast<Int>(D)));
      U = T;
    }

    // Every 101 passes the intermediates are released and only U and V are kept.
    if (Pass % 101 == 0) {
      Release_And_Save_Two(M, U, V);
    }
  }
}

Uint Power_Modulo(Uint B, Uint E, Uint M) {
  const Save_Mark Saved = Mark();
  Uint Result = Uint_1;
  // Each product is reduced modulo M, so operands stay below M; the intermediates are released and
  // only Result is kept.
  while (E != Uint_0) {
    if (Low_Order_Digit(E) % 2 == 1) {
      Result = Remainder(Product(Result, B), M);
    }
    E = Quotient(E, Uint_2);
    B = Remainder(Product(B, B), M);
  }
  return Release_And_Save(Saved, Result);
}

Uint Modular_Inverse(Uint N, Uint M) {
  const Save_Mark Saved = Mark();
  // Extended Euclid that keeps only cofactor magnitudes, with S as their alternating sign, and
  // stops when a remainder is 1. For N = 3, M = 7: Q = 2 and R = 1, so T = 2 and S = 1, which
  // gives 7 - 2 = 5, and 3 * 5 = 15 leaves 1 modulo 7.
  Uint U = M;
  Uint V = N;
  Uint X = Uint_1;
  Uint Y = Uint_0;
  int S = 1;
  Uint T;
  for (;;) {
    Uint Q, R;
    Divide_With_Remainder(U, V, Q, R);
    U = V;
    V = R;
    T = Sum(Y, Product(Q, X));
    Y = X;
    if (R == Uint_1) {
      break;
    }
    X = T;
    S = -S;
  }
  const Uint Result = S == 1 ? Difference(M, T) : T;
  return Release_And_Save(Saved, Result);
}

Uint Integer_Plus(Int Left, Uint Right) {
  return Sum(From_Integer(Left), Right);
}
Uint Plus_Integer(Uint Left, Int Right) {
  return Sum(Left, From_Integer(Right));
}
Uint Integer_Minus(Int Left, Uint Right) {
  return Sum(From_Integer(Left), Negated(Right));
}
Uint Minus_Integer(Uint Left, Int Right) {
  return Difference(Left, From_Integer(Right));
}
Uint Integer_Times(Int Left, Uint Right) {
  return Product(From_Integer(Left), Right);
}
Uint Times_Integer(Uint Left, Int Right) {
  return Product(Left, From_Integer(Right));
}
Uint Integer_Quotient(Int Left, Uint Right) {
  return Quotient(From_Integer(Left), Right);
}
Uint Quotient_By_Integer(Uint Left, Int Right) {
  return Quotient(Left, From_Integer(Right));
}
Uint Integer_Remainder(Int Left, Uint Right) {
  return Remainder(From_Integer(Left), Right);
}
Uint Remainder_By_Integer(Uint Left, Int Right) {
  return Remainder(Left, From_Integer(Right));
}
Uint Integer_Modulo(Int Left, Uint Right) {
  return Modulo(From_Integer(Left), Right);
}
Uint Modulo_Integer(Uint Left, Int Right) {
  return Modulo(Left, From_Integer(Right));
}
Uint Integer_Power(Int Left, Uint Right) {
  return Power(From_Integer(Left), Right);
}
Uint Power_Integer(Uint Left, Int Right) {
  return Power(Left, From_Integer(Right));
}
Uint Integer_Power_Integer(Int Left, Int Right) {
  return Power(From_Integer(Left), From_Integer(Right));
}

// Images.

namespace {

// Put stores while Image_Length is at most this, so at most Image_Buffer_Length - 5 characters are
// stored.
constexpr int32_t Buffer_Store_Limit = Image_Buffer_Length - 6; // last length that still stores

// True when |U| >= 2**16 and |U|, or |U| + 1 when |U| is odd, is a power
// of two: such values read better in hexadecimal.
bool Better_In_Hex(Uint U) {
  // Divides out 2**16 while it divides exactly, then halves until at most 2. For 2**20 - 1, which
  // is odd, 2**20 becomes 16 and then 2, so the result is true.
  const Uint Two_To_16 = Power(Uint_2, Direct_Id(16));
  Uint A = Absolute(U);
  if (Less(A, Two_To_16)) {
    return false;
  }
  if (Low_Order_Digit(A) % 2 == 1) {
    A = Sum(A, Uint_1);
  }
  do {
    if (Remainder(A, Two_To_16) != Uint_0) {
      return false;
    }
    A = Quotient(A, Two_To_16);
  } while (!Less(A, Two_To_16));
  while (Greater(A, Uint_2)) {
    if (Remainder(A, Uint_2) != Uint_0) {
      return false;
    }
    A = Quotient(A, Uint_2);
  }
  return true;
}

class Image_Writer {
public:
  explicit Image_Writer(bool To_Buffer) : To_Buffer(To_Buffer) {}

  // Writes to the current output, or stores in Image_Buffer up to the limit and counts what does
  // not fit.
  void Put(char C) {
    if (!To_Buffer) {
      Output::Write_Character(C);
    } else if (Image_Length <= Buffer_Store_Limit) {
      Image_Buffer[Image_Length++] = C;
    } else {
      ++Dropped;
    }
  }

  void Put_Text(const char* S) {
    for (; *S != '\0'; ++S) {
      Put(*S);
    }
  }

  // The digits of the non-negative A in the base, most significant first;
  // in base 16 an underscore follows every fourth digit.
  void Put_Digits(Uint A, int Radix) {
    // Divides the whole digit vector by Radix repeatedly, collecting remainders least significant
    // first. The do loop emits "0" for zero.
    Digit_Vector Work = Magnitude_Of(A);
    std::string Reversed;
    bool Nonzero;
    do {
      int64_t Rem = 0;
      Nonzero = false;
      for (size_t J = 1; J < Work.size(); ++J) {
        const int64_t T = Work[J] + Rem * Base;
        Work[J] = T / Radix;
        Rem = T % Radix;
        Nonzero = Nonzero || Work[J] != 0;
      }
      Reversed.push_back("0123456789ABCDEF"[Rem]);
    } while (Nonzero);
    int Digits_Output = 0;
    for (auto It = Reversed.rbegin(); It != Reversed.rend(); ++It) {
      // An underscore goes after each group of four digits counted from the most significant:
      // 2**31 in base 16 prints "8000_0000".
      if (Radix == 16 && Digits_Output == 4) {
        Put('_');
        Digits_Output = 0;
      }
      Put(*It);
      ++Digits_Output;
    }
  }

  // Shows how many characters did not fit in the buffer.
  void Finish() {
    // Appends 'E' and the decimal count of dropped characters, so 12 dropped characters give
    // "E12"; this may run past the store limit into the spare space.
    if (To_Buffer && Dropped != 0) {
      Image_Buffer[Image_Length++] = 'E';
      char Digits[12];
      int Count = 0;
      for (int32_t N = Dropped; N != 0; N /= 10) {
        Digits[Count++] = static_cast<char>('0' + N % 10);
      }
      while (Count > 0) {
        Image_Buffer[Image_Length++] = Digits[--Count];
      }
    }
  }

private:
  bool To_Buffer;
  int32_t Dropped = 0;
};

void Produce_Image(Uint Input, bool To_Buffer, Image_Format Format) {
  // Temporaries made by Negated and Better_In_Hex are released before returning.
  const Save_Mark M = Mark();
  Image_Writer Writer(To_Buffer);
  if (Input == No_Uint) {
    if (To_Buffer) {
      Image_Length = 0;
    }
    Writer.Put_Text("No_Uint");
    Release(M);
    return;
  }
  // The length is reset even when writing to the output.
  Image_Length = 0;
  Uint A = Input;
  if (Sign_Negative(Input)) {
    Writer.Put('-');
    A = Negated(Input);
  }
  // Hex is written as "16#digits#", for HEX or when AUTO finds it reads better.
  if (Format == HEX || (Format == AUTO && Better_In_Hex(Input))) {
    Writer.Put_Text("16#");
    Writer.Put_Digits(A, 16);
    Writer.Put('#');
  } else {
    Writer.Put_Digits(A, 10);
  }
  Writer.Finish();
  Release(M);
}

} // namespace

void Image_To_Buffer(Uint Input, Image_Format Format) {
  Produce_Image(Input, true, Format);
}

std::string Image(Uint Input, Image_Format Format) {
  Image_To_Buffer(Input, Format);
  // Returns a copy, so the result stays valid after Image_Buffer is reused.
  return std::string(Image_Buffer, static_cast<size_t>(Image_Length));
}

void Write(Uint Input, Image_Format Format) {
  Produce_Image(Input, false, Format);
}

void Debug_Write_Decimal(Uint Input) {
  Write(Input, DECIMAL);
  Output::End_Line();
}

void Debug_Write_Hex(Uint Input) {
  Write(Input, HEX);
  Output::End_Line();
}

} // namespace Uintp
