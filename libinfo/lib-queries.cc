#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/widechar.h"
#include "libinfo/lib-internal.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/stand.h"

#include <algorithm>

namespace Lib {

namespace {

using namespace Sinfo::Nodes;
using Types::Empty;
using Types::No_Location;
using Types::Standard_Location;

// The library item of unit U (the unit of its compilation-unit node); Empty
// while U has no compilation-unit node.
Node_Id Library_Item(Unit_Number U) {
  const Node_Id CU = Unit_Node(U);
  return CU == Empty ? Empty : Sinfo::Nodes::Unit(CU);
}

// The stub of U when U is a subunit whose stub is known, else Empty.
Node_Id Stub_Of(Unit_Number U) {
  const Node_Id Item = Library_Item(U);
  if (Item == Empty || Nkind(Item) != N_SUBUNIT) {
    return Empty;
  }
  return Corresponding_Stub(Item);
}

bool Is_Library_Body(Unit_Number U) {
  const Node_Id Item = Library_Item(U);
  return Item != Empty && (Nkind(Item) == N_PACKAGE_BODY || Nkind(Item) == N_SUBPROGRAM_BODY);
}

// The outermost instantiation of S; a predefined position has none.
Source_Ptr Outermost(Source_Ptr S) {
  return S < 0 ? S : Sinput::Outermost_Instantiation(S);
}

bool Is_Instance_Position(Source_Ptr S) {
  return S >= 0 && Sinput::Instantiation_Position(S) != No_Location;
}

// The position of the main unit's compilation-unit node.
Source_Ptr Main_Position() {
  const Node_Id CU = Unit_Node(Main_Unit);
  return CU == Empty ? No_Location : Sloc(CU);
}

// The position that stands for N in the main-unit tests: an itype stands
// for the node it was made for. False when a position on the way is no
// position or the standard position.
bool Position_For_Main_Test(Node_Id N, Source_Ptr& S) {
  while (true) {
    S = Sloc(N);
    if (S == No_Location || S == Standard_Location) {
      return false;
    }
    if (Nkind(N) != N_DEFINING_IDENTIFIER || !Einfo::Entities::Is_Itype(N)) {
      return true;
    }
    N = Einfo::Entities::Associated_Node_For_Itype(N);
  }
}

// One side of an extended-unit comparison: a position and its unit.
struct Side {
  Source_Ptr S;
  Unit_Number U;

  // Moves to the stub of the subunit; False when the unit stays the same.
  bool Climb_To_Stub() {
    S = Sloc(Stub_Of(U));
    const Unit_Number Old = U;
    U = Unit_Of_Position(S);
    return U != Old;
  }
  void Climb_To_Instantiation() {
    S = Sinput::Instantiation_Position(S);
    U = Unit_Of_Position(S);
  }
};

// Climbs the two sides towards a common source file. Returns True when they
// end in one file, False when climbing stops elsewhere.
bool Climb_To_Common_File(Side& A, Side& B) {
  int32_t Rounds = 0;
  while (true) {
    if (Sinput::File_Of_Position(A.S) == Sinput::File_Of_Position(B.S)) {
      return true;
    }
    const bool Sub1 = Stub_Of(A.U) != Empty;
    const bool Sub2 = Stub_Of(B.U) != Empty;
    const bool Inst1 = Is_Instance_Position(A.S);
    const bool Inst2 = Is_Instance_Position(B.S);
    ++Rounds;

    if (Sub1 && !Inst1 && Sub2 && !Inst2) {
      Side& Longer =
          Namet::Name_Length(Unit_Name(A.U)) >= Namet::Name_Length(Unit_Name(B.U)) ? A : B;
      if (!Longer.Climb_To_Stub()) {
        return false;
      }
    } else if (Sub1 && !Inst1) {
      if (!A.Climb_To_Stub()) {
        if (!Inst2) {
          return false;
        }
        B.Climb_To_Instantiation();
      }
    } else if (Sub2 && !Inst2) {
      if (!B.Climb_To_Stub()) {
        if (!Inst1) {
          return false;
        }
        A.Climb_To_Instantiation();
      }
    } else if (Inst1 && Inst2) {
      const int32_t D1 = Sinput::Instantiation_Depth(A.S);
      const int32_t D2 = Sinput::Instantiation_Depth(B.S);
      if (D1 > D2) {
        A.Climb_To_Instantiation();
      } else if (D2 > D1) {
        B.Climb_To_Instantiation();
      } else {
        A.Climb_To_Instantiation();
        B.Climb_To_Instantiation();
      }
    } else if (Inst1) {
      A.Climb_To_Instantiation();
    } else if (Inst2) {
      B.Climb_To_Instantiation();
    } else {
      return false;
    }

    if (Rounds > 2 * Opt::Comparison_Round_Limit) {
      if (Opt::Mirkelan_Mode) {
        return false;
      }
      VURL_CHECK(false, Unit_Name_For_Checks);
    }
  }
}

} // namespace

// ---------------------------------------------------------------------------
// Units of positions and nodes

Unit_Number Find_Unit(Source_Ptr S, bool Unwind_Copies, bool Follow_Subunits) {
  if (S == No_Location) {
    return Main_Unit;
  }
  // A predefined position before any source is loaded has no file.
  if (S < 0 && Sinput::Last_Source_File() < 1) {
    return Main_Unit;
  }
  Source_File_Number F = Sinput::File_Of_Position(S);
  if (Unwind_Copies) {
    while (Sinput::Template(F) > 0) {
      F = Sinput::Template(F);
    }
  }
  Unit_Number U = Sinput::Unit(F);
  if (Follow_Subunits && U != No_Unit) {
    for (Node_Id Stub = Stub_Of(U); Stub != Empty; Stub = Stub_Of(U)) {
      U = Find_Unit(Sloc(Stub), Unwind_Copies, true);
    }
  }
  return U == No_Unit ? Main_Unit : U;
}

Unit_Number Unit_Of_Position(Source_Ptr S) {
  return Find_Unit(S, true, false);
}

Unit_Number Unit_Of_Node(Node_Id N) {
  return Unit_Of_Position(Sloc(N));
}

Unit_Number Code_Unit_Of_Position(Source_Ptr S) {
  return Find_Unit(Outermost(S), false, false);
}

Unit_Number Code_Unit_Of_Node(Node_Id N) {
  return Code_Unit_Of_Position(Sloc(N));
}

Unit_Number Top_Code_Unit_Of_Position(Source_Ptr S) {
  return Find_Unit(Outermost(S), false, true);
}

Unit_Number Top_Code_Unit_Of_Node(Node_Id N) {
  return Top_Code_Unit_Of_Position(Sloc(N));
}

Extended_Order Compare_In_Extended_Unit(Source_Ptr S1, Source_Ptr S2) {
  if (S1 == No_Location || S2 == No_Location) {
    return Extended_Order::NO;
  }
  if (S1 == Standard_Location) {
    return S2 == Standard_Location ? Extended_Order::YES_SAME : Extended_Order::NO;
  }
  if (S2 == Standard_Location) {
    return Extended_Order::NO;
  }

  Side A{S1, Unit_Of_Position(S1)};
  Side B{S2, Unit_Of_Position(S2)};
  if (Climb_To_Common_File(A, B)) {
    if (A.S < B.S) {
      return Extended_Order::YES_BEFORE;
    }
    return A.S > B.S ? Extended_Order::YES_AFTER : Extended_Order::YES_SAME;
  }

  // A body and its own spec are one extended unit, the spec first.
  if (Is_Library_Body(A.U)) {
    return Library_Unit(Unit_Node(A.U)) == Unit_Node(B.U) ? Extended_Order::YES_AFTER
                                                          : Extended_Order::NO;
  }
  if (Is_Library_Body(B.U) && Library_Unit(Unit_Node(B.U)) == Unit_Node(A.U)) {
    return Extended_Order::YES_BEFORE;
  }
  return Extended_Order::NO;
}

bool Is_Earlier_Position(Source_Ptr S1, Source_Ptr S2) {
  return Compare_In_Extended_Unit(S1, S2) == Extended_Order::YES_BEFORE;
}

bool Is_Earlier_Node(Node_Id N1, Node_Id N2) {
  return Is_Earlier_Position(Sloc(N1), Sloc(N2));
}

bool Same_Extended_Unit_Of_Positions(Source_Ptr S1, Source_Ptr S2) {
  return Compare_In_Extended_Unit(S1, S2) != Extended_Order::NO;
}

bool Same_Extended_Unit_Of_Nodes(Node_Id N1, Node_Id N2) {
  return Same_Extended_Unit_Of_Positions(Sloc(N1), Sloc(N2));
}

namespace {

template <typename Unit_Of> bool Same_Unit(Node_Id N1, Node_Id N2, Unit_Of Of) {
  const Source_Ptr P1 = Sloc(N1);
  const Source_Ptr P2 = Sloc(N2);
  if (P1 == No_Location || P2 == No_Location) {
    return false;
  }
  if (P1 == Standard_Location) {
    return P2 == Standard_Location;
  }
  if (P2 == Standard_Location) {
    return false;
  }
  return Of(P1) == Of(P2);
}

// The main-code-unit test of a position that is no special position.
bool In_Main_Code_Unit_Proper(Source_Ptr S) {
  const Source_Ptr M = Main_Position();
  return Code_Unit_Of_Position(S) == Code_Unit_Of_Position(M) ||
         Compare_In_Extended_Unit(S, M) != Extended_Order::NO;
}

} // namespace

bool Same_Code_Unit(Node_Id N1, Node_Id N2) {
  return Same_Unit(N1, N2, Code_Unit_Of_Position);
}

bool Same_Source_Unit(Node_Id N1, Node_Id N2) {
  return Same_Unit(N1, N2, Unit_Of_Position);
}

// ---------------------------------------------------------------------------
// The main unit

bool In_Main_Code_Unit_Position(Source_Ptr S) {
  if (S == No_Location || S == Standard_Location) {
    return false;
  }
  return In_Main_Code_Unit_Proper(S);
}

bool In_Main_Code_Unit_Node(Node_Id N) {
  Source_Ptr S;
  return Position_For_Main_Test(N, S) && In_Main_Code_Unit_Proper(S);
}

bool In_Main_Source_Unit_Position(Source_Ptr S) {
  if (Front_End_State == Front_End_Phase::PARSING) {
    return Parsing_Main_Source;
  }
  if (S == No_Location || S == Standard_Location) {
    return false;
  }
  return Compare_In_Extended_Unit(Sinput::Template_Position(S),
                                  Sinput::Template_Position(Main_Position())) != Extended_Order::NO;
}

bool In_Main_Source_Unit_Node(Node_Id N) {
  if (Front_End_State == Front_End_Phase::PARSING) {
    return Parsing_Main_Source;
  }
  Source_Ptr S;
  return Position_For_Main_Test(N, S) && In_Main_Source_Unit_Position(S);
}

bool Not_Listed_Of_Node(Node_Id N) {
  return Not_Listed(Unit_Of_Node(N));
}

bool Not_Listed_Of_Position(Source_Ptr S) {
  return Not_Listed(Unit_Of_Position(S));
}

bool Extra_Flag_6_Of_Node(Node_Id N) {
  return Extra_Flag_6(Unit_Of_Node(N));
}

bool Extra_Flag_6_Of_Position(Source_Ptr S) {
  return Extra_Flag_6(Unit_Of_Position(S));
}

bool Qualify_Names_Of_Node(Node_Id N) {
  return Qualify_Names(Unit_Of_Node(N));
}

bool Qualify_Names_Of_Position(Source_Ptr S) {
  return Qualify_Names(Unit_Of_Position(S));
}

Unit_Number Unit_Of_Entity(Entity_Id E) {
  for (Unit_Number U = Main_Unit; U <= Last_Searched_Unit(); ++U) {
    if (Unit_Entity(U) == E) {
      return U;
    }
  }
  return Main_Unit;
}

Unit_Number Unit_Of_Unit_Node(Node_Id N) {
  for (Unit_Number U = Main_Unit; U <= Last_Searched_Unit(); ++U) {
    if (Unit_Node(U) == N) {
      return U;
    }
  }
  const Node_Id Main_Node = Unit_Node(Main_Unit);
  VURL_CHECK(Main_Node != Empty && Library_Unit(Main_Node) == N, Unit_Name_For_Checks);
  return Main_Unit;
}

bool Within_Main_Entity(Entity_Id E) {
  const Entity_Id Standard = Stand::Standard_Entity(Stand::Standard_Entity_Kind::S_STANDARD);
  Entity_Id S = E;
  while (true) {
    S = Scope(S);
    if (S == Main_Entity) {
      return true;
    }
    // A scope chain that ends without reaching Standard ends the walk too.
    if (S == Standard || S == Empty) {
      return false;
    }
    if (Einfo::Entities::Ekind(S) == Einfo::Entities::E_PACKAGE &&
        Einfo::Entities::Is_Child_Unit(S)) {
      return false;
    }
  }
}

// ---------------------------------------------------------------------------
// Operations of the table and side tables that reach into the tree

void Set_Unit_Entity(Unit_Number U, Entity_Id E) {
  Entry(U).Unit_Entity = E;
  // Clearing the field marks nothing.
  if (E != Types::Empty) {
    Einfo::Entities::Set_Is_Compilation_Unit(E, true);
  }
}

void Store_Note(Node_Id N) {
  if (In_Main_Code_Unit_Node(N)) {
    const Source_Ptr P = Sloc(N);
    if (Sinput::Instance(Sinput::File_Of_Position(P)) == 0) {
      Notes.Add_Item(N);
    }
  }
}

// ---------------------------------------------------------------------------
// Token texts

Token_Text Source_Token_Text(Source_Ptr S) {
  const Source_Ptr P = Sinput::Template_Position(S);
  Source_File_Number F = Source_Index(Unit_Of_Position(S));
  // Without a unit's source, the file that holds the position.
  if (F == Sinput::No_Source_File) {
    F = Sinput::File_Of_Position(P);
  }
  const Types::Source_Buffer_Ptr Text = Sinput::Text_Of(F);
  // The search never passes the text's end mark.
  const Source_Ptr Limit = Sinput::Last_Position_Of(F);
  VURL_CHECK(P >= Sinput::First_Position_Of(F) && P <= Limit, Unit_Name_For_Checks);

  Source_Ptr Last = P - 1;
  const char C = Text[P];
  if (C == '"' || C == '%') {
    Last = P;
    while (Last < Limit - 1 && Text[Last + 1] != C) {
      ++Last;
    }
    if (Last < Limit - 1) {
      ++Last; // the closing character
    }
  } else if (C == '\'') {
    Last = std::min(P + 2, Limit - 1);
  } else {
    Source_Ptr Q = P;
    while (Q < Limit) {
      if (Widechar::Starts_Wide_Char(Text, Q)) {
        Source_Ptr After = Q;
        Types::Char_Code Code;
        bool Err;
        Widechar::Read_Wide_Char(Text, After, Code, Err);
        if (Err) {
          break;
        }
        Last = After - 1;
        Q = After;
      } else if (Csets::Is_Identifier_Char(Text[Q])) {
        Last = Q;
        ++Q;
      } else {
        break;
      }
    }
  }
  return Token_Text{P, Last, std::string(Text + P, static_cast<size_t>(Last - P + 1))};
}

} // namespace Lib
