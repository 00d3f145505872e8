// Invocation-graph records: constructs, relations, the store of distinct
// signatures with its lookup, the one-letter codes of the kinds and the
// partition's graph encoding.
#include "libinfo/ali-internal.h"
#include "libinfo/ali.h"

#include <string_view>
#include <vector>

namespace ALI {

// Add_Construct and Add_Relation set a unit's Last_Construct and Last_Relation as records are
// added; the per-unit walks below run from the unit's First index to that Last.
constinit Table::Table<Invocation_Construct_Record, Construct_Index>
    Invocation_Constructs(1, 2500, 200, "Invocation_Constructs");
constinit Table::Table<Invocation_Relation_Record, Relation_Index>
    Invocation_Relation(1, 2500, 200, "Invocation_Relation");
// Each distinct signature is stored once; Find_Or_Add_Signature keeps this table and Lookup_Slots
// in step.
constinit Table::Table<Invocation_Signature_Record, Signature_Index>
    Invocation_Signatures(1, 2500, 200, "Invocation_Signatures");

namespace {

// The signature lookup: open addressing over a power-of-two number of
// slots, each holding a signature index or 0 for a free slot; kept at most
// half full.
constexpr size_t Initial_Lookup_Size = 500;
constinit std::vector<Signature_Index> Lookup_Slots;
constinit size_t Lookup_Used = 0;

// The smallest power of two, at least 16, that is no less than twice Entries: 500 gives 1024.
size_t Slot_Count_For(size_t Entries) {
  size_t Count = 16;
  while (Count < 2 * Entries) {
    Count *= 2;
  }
  return Count;
}

// Folds one field into the running hash: xor, multiply, then fold the high bits down.
uint64_t Mix(uint64_t H, int32_t Field) {
  H ^= static_cast<uint32_t>(Field);
  H *= 0x100000001B3ULL;
  return H ^ (H >> 29);
}

// Every field that Same_Signature compares enters the hash, so equal signatures always hash alike.
uint64_t Signature_Hash(const Invocation_Signature_Record& S) {
  uint64_t H = 0xCBF29CE484222325ULL;
  H = Mix(H, S.Column);
  H = Mix(H, S.Line);
  H = Mix(H, S.Locations);
  H = Mix(H, S.Name);
  H = Mix(H, S.Scope);
  return H * 0x9E3779B97F4A7C15ULL;
}

bool Same_Signature(const Invocation_Signature_Record& L, const Invocation_Signature_Record& R) {
  return L.Column == R.Column && L.Line == R.Line && L.Locations == R.Locations &&
         L.Name == R.Name && L.Scope == R.Scope;
}

// The slot that holds S, or the free slot where it belongs.
size_t Slot_Of(const Invocation_Signature_Record& S) {
  const size_t Mask = Lookup_Slots.size() - 1;
  // The start slot comes from the high 32 bits of the hash; masking works because the slot count
  // is a power of two.
  size_t Slot = static_cast<size_t>(Signature_Hash(S) >> 32) & Mask;
  // Linear probing that wraps at the end; since the lookup is kept at most half full, a free slot
  // always ends the search.
  while (Lookup_Slots[Slot] != No_Signature &&
         !Same_Signature(Invocation_Signatures[Lookup_Slots[Slot]], S)) {
    Slot = (Slot + 1) & Mask;
  }
  return Slot;
}

void Create_Lookup(size_t Entries) {
  Lookup_Slots.assign(Slot_Count_For(Entries), No_Signature);
  Lookup_Used = 0;
}

// Create_Lookup with the old size yields twice the old count, so 1024 slots become 2048; every
// stored signature is then placed again, and as all are distinct each lands in a free slot.
void Grow_Lookup() {
  Create_Lookup(Lookup_Slots.size());
  for (Signature_Index I = 1; I <= Invocation_Signatures.Last(); ++I) {
    Lookup_Slots[Slot_Of(Invocation_Signatures[I])] = I;
    ++Lookup_Used;
  }
}

// A kind's value is the code's position in Codes, the trailing NUL left out: in Category_Codes 'c'
// gives 2. An unknown code fails the check.
template <typename Kind, size_t N> Kind Kind_Of_Code(char Code, const char (&Codes)[N]) {
  const size_t Pos = std::string_view(Codes, N - 1).find(Code);
  VURL_CHECK(Code != '\0' && Pos != std::string_view::npos, "ali");
  return static_cast<Kind>(Pos);
}

// The inverse of Kind_Of_Code; the value must index a letter, not the NUL.
template <typename Kind, size_t N> char Code_Of_Kind(Kind K, const char (&Codes)[N]) {
  const auto Pos = static_cast<size_t>(K);
  VURL_CHECK(Pos < N - 1, "ali");
  return Codes[Pos];
}

template <size_t N> bool Is_Code(char Code, const char (&Codes)[N]) {
  return Code != '\0' && std::string_view(Codes, N - 1).find(Code) != std::string_view::npos;
}

// The codes of each kind, in the order of its literals.
constexpr char Line_Kind_Codes[] = "car";
constexpr char Encoding_Codes[] = "efZ";
constexpr char Construct_Kind_Codes[] = "bsZ";
constexpr char Placement_Codes[] = "bsZ";
constexpr char Category_Codes[] = "abcdefghijklmnopqrsZ";

// Each accessor checks that an index is set and within its table before reading it.
const Invocation_Construct_Record& Construct(Construct_Index C) {
  VURL_CHECK(C != No_Construct && C <= Invocation_Constructs.Last(), "ali");
  return Invocation_Constructs[C];
}

const Invocation_Relation_Record& Relation(Relation_Index R) {
  VURL_CHECK(R != No_Relation && R <= Invocation_Relation.Last(), "ali");
  return Invocation_Relation[R];
}

const Invocation_Signature_Record& Signature(Signature_Index S) {
  VURL_CHECK(S != No_Signature && S <= Invocation_Signatures.Last(), "ali");
  return Invocation_Signatures[S];
}

Unit_Record& Checked_Unit(Unit_Entry_Index U) {
  VURL_CHECK(U != No_Unit_Entry && U <= Unit.Last(), "ali");
  return Unit[U];
}

} // namespace

// Initialize and Reset do the same work: empty all three tables and restart the lookup at 1024
// slots.
void Initialize_Invocation_Tables() {
  Invocation_Constructs.Init();
  Invocation_Relation.Init();
  Invocation_Signatures.Init();
  Create_Lookup(Initial_Lookup_Size);
}

void Reset_Invocation_Tables() {
  Invocation_Constructs.Init();
  Invocation_Relation.Init();
  Invocation_Signatures.Init();
  Create_Lookup(Initial_Lookup_Size);
}

void Add_Construct(Placement_Kind Body_Placement, Construct_Kind Kind, Signature_Index Signature,
                   Placement_Kind Spec_Placement, bool Update_Units) {
  VURL_CHECK(Signature != No_Signature, "ali");
  Invocation_Constructs.Add_Item(
      Invocation_Construct_Record{Body_Placement, Kind, Signature, Spec_Placement});
  // Ties the construct to the last unit read, extending its span; Checked_Unit fails its check
  // when no unit exists yet.
  if (Update_Units) {
    Checked_Unit(Unit.Last()).Last_Construct = Invocation_Constructs.Last();
  }
}

void Add_Relation(Name_Id Extra, Signature_Index Invoker, Invocation_Category Kind,
                  Signature_Index Target, bool Update_Units) {
  // All three fields are required, and NO_INVOCATION is refused as a kind.
  VURL_CHECK(Invoker != No_Signature, "ali");
  VURL_CHECK(Kind != Invocation_Category::NO_INVOCATION, "ali");
  VURL_CHECK(Target != No_Signature, "ali");
  Invocation_Relation.Add_Item(Invocation_Relation_Record{Extra, Invoker, Kind, Target});
  if (Update_Units) {
    Checked_Unit(Unit.Last()).Last_Relation = Invocation_Relation.Last();
  }
}

Signature_Index Find_Or_Add_Signature(int32_t Column, int32_t Line, Name_Id Locations, Name_Id Name,
                                      Name_Id Scope) {
  // The lookup is made on first use when no initialization preceded it.
  if (Lookup_Slots.empty()) {
    Create_Lookup(Initial_Lookup_Size);
  }
  const Invocation_Signature_Record S{Column, Line, Locations, Name, Scope};
  const size_t Slot = Slot_Of(S);
  // A filled slot here holds an equal signature, since Slot_Of stops only at a match or a free
  // slot.
  if (Lookup_Slots[Slot] != No_Signature) {
    return Lookup_Slots[Slot];
  }
  Invocation_Signatures.Add_Item(S);
  const Signature_Index New_Signature = Invocation_Signatures.Last();
  Lookup_Slots[Slot] = New_Signature;
  ++Lookup_Used;
  // Growth comes once the lookup passes half full: with 1024 slots the 513th signature triggers
  // it.
  if (2 * Lookup_Used > Lookup_Slots.size()) {
    Grow_Lookup();
  }
  return New_Signature;
}

Placement_Kind Construct_Body_Placement(Construct_Index C) {
  return Construct(C).Body_Placement;
}

Construct_Kind Construct_Kind_Of(Construct_Index C) {
  return Construct(C).Kind;
}

Signature_Index Construct_Signature(Construct_Index C) {
  return Construct(C).Signature;
}

Placement_Kind Construct_Spec_Placement(Construct_Index C) {
  return Construct(C).Spec_Placement;
}

Name_Id Relation_Extra_Name(Relation_Index R) {
  return Relation(R).Extra;
}

Signature_Index Relation_Invoker(Relation_Index R) {
  return Relation(R).Invoker;
}

Invocation_Category Relation_Kind(Relation_Index R) {
  return Relation(R).Kind;
}

Signature_Index Relation_Target(Relation_Index R) {
  return Relation(R).Target;
}

int32_t Signature_Column(Signature_Index S) {
  return Signature(S).Column;
}

int32_t Signature_Line(Signature_Index S) {
  return Signature(S).Line;
}

Name_Id Signature_Locations(Signature_Index S) {
  return Signature(S).Locations;
}

Name_Id Signature_Name(Signature_Index S) {
  return Signature(S).Name;
}

Name_Id Signature_Scope(Signature_Index S) {
  return Signature(S).Scope;
}

// Last is read before the loop, so constructs that Processor adds are not visited; an empty table
// runs it zero times.
void For_Each_Construct(const Construct_Processor& Processor) {
  VURL_CHECK(static_cast<bool>(Processor), "ali");
  const Construct_Index Last = Invocation_Constructs.Last();
  for (Construct_Index C = 1; C <= Last; ++C) {
    Processor(C);
  }
}

// Walks the unit's span from First_Construct to Last_Construct; a span with First above Last
// visits nothing.
void For_Each_Unit_Construct(Unit_Entry_Index U, const Construct_Processor& Processor) {
  VURL_CHECK(static_cast<bool>(Processor), "ali");
  const Unit_Record& R = Checked_Unit(U);
  for (Construct_Index C = R.First_Construct; C <= R.Last_Construct; ++C) {
    Processor(C);
  }
}

// As For_Each_Construct, over relations.
void For_Each_Relation(const Relation_Processor& Processor) {
  VURL_CHECK(static_cast<bool>(Processor), "ali");
  const Relation_Index Last = Invocation_Relation.Last();
  for (Relation_Index R = 1; R <= Last; ++R) {
    Processor(R);
  }
}

// As For_Each_Unit_Construct, over the unit's relation span.
void For_Each_Unit_Relation(Unit_Entry_Index U, const Relation_Processor& Processor) {
  VURL_CHECK(static_cast<bool>(Processor), "ali");
  const Unit_Record& Rec = Checked_Unit(U);
  for (Relation_Index R = Rec.First_Relation; R <= Rec.Last_Relation; ++R) {
    Processor(R);
  }
}

// Each code-to-kind mapping fails its check on a letter outside its codes; the Is_ functions below
// let callers test first, as Read_Graph_Letter does.
Graph_Line_Kind Line_Kind_Of_Code(char Code) {
  return Kind_Of_Code<Graph_Line_Kind>(Code, Line_Kind_Codes);
}

Graph_Encoding Encoding_Of_Code(char Code) {
  return Kind_Of_Code<Graph_Encoding>(Code, Encoding_Codes);
}

Construct_Kind Construct_Kind_Of_Code(char Code) {
  return Kind_Of_Code<Construct_Kind>(Code, Construct_Kind_Codes);
}

Placement_Kind Placement_Of_Code(char Code) {
  return Kind_Of_Code<Placement_Kind>(Code, Placement_Codes);
}

Invocation_Category Invocation_Category_Of_Code(char Code) {
  return Kind_Of_Code<Invocation_Category>(Code, Category_Codes);
}

// The Code_Of_ functions map kinds back to the letters written in graph lines by position:
// placement value 1 gives 's'.
char Code_Of_Line_Kind(Graph_Line_Kind K) {
  return Code_Of_Kind(K, Line_Kind_Codes);
}

char Code_Of_Encoding(Graph_Encoding E) {
  return Code_Of_Kind(E, Encoding_Codes);
}

char Code_Of_Construct_Kind(Construct_Kind K) {
  return Code_Of_Kind(K, Construct_Kind_Codes);
}

char Code_Of_Placement(Placement_Kind P) {
  return Code_Of_Kind(P, Placement_Codes);
}

char Code_Of_Invocation_Category(Invocation_Category C) {
  return Code_Of_Kind(C, Category_Codes);
}

// The Is_ functions reject NUL and any letter outside the codes without failing.
bool Is_Line_Kind_Code(char Code) {
  return Is_Code(Code, Line_Kind_Codes);
}

bool Is_Encoding_Code(char Code) {
  return Is_Code(Code, Encoding_Codes);
}

bool Is_Construct_Kind_Code(char Code) {
  return Is_Code(Code, Construct_Kind_Codes);
}

bool Is_Placement_Code(char Code) {
  return Is_Code(Code, Placement_Codes);
}

bool Is_Invocation_Category_Code(char Code) {
  return Is_Code(Code, Category_Codes);
}

// The value last given to Set_Graph_Encoding.
Graph_Encoding Get_Graph_Encoding() {
  return Partition_Graph_Encoding;
}

// The encoding is partition-wide; with Update_Units it is also stored in the library record of the
// last unit read.
void Set_Graph_Encoding(Graph_Encoding Encoding, bool Update_Units) {
  Partition_Graph_Encoding = Encoding;
  if (Update_Units) {
    ALIs[Checked_Unit(Unit.Last()).Library_Info].Graph_Encoding = Encoding;
  }
}

} // namespace ALI
