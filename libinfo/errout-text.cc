// Expansion of compiler-style templates: the insertion characters, unit
// names, the names of nodes with the casing of their source, and the
// descriptions of types, anonymous ones included.
#include "core/casing.h"
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/opt.h"
#include "libinfo/errout.h"
#include "libinfo/erroutc.h"
#include "libinfo/lib.h"
#include "libinfo/sinput.h"
#include "libinfo/uname.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/sem_aux.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"
#include "tree/stand.h"

#include <string>

namespace Errout {

using namespace Sinfo::Nodes;
using Einfo::Entities::Ekind;
using Namet::Shared_Name_Buffer;

namespace {

// Only ASCII letters count, so folding leaves all other characters as they are.
bool Is_Upper(char C) {
  return C >= 'A' && C <= 'Z';
}

bool Is_Lower(char C) {
  return C >= 'a' && C <= 'z';
}

char Csets_Fold(char C) {
  return Is_Upper(C) ? static_cast<char>(C - 'A' + 'a') : C;
}

std::string_view Buffer_Text() {
  return Shared_Name_Buffer.Text();
}

// Replaces the shared buffer's whole contents with S.
void Set_Buffer(std::string_view S) {
  Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(S);
}

// Passes the warning tag that follows the '?' or '<' C at J - 1 (J is
// 0-based); returns the index after the tag. A tag of the right length but
// a wrong letter is not a tag: its characters are written.
size_t Skip_Warning_Tag(std::string_view T, size_t J, char C) {
  // The tag forms are a doubled C, one letter, '*' or '$' then C, or '.' or '_', a letter, then C.
  // Example: in "x?y?" with J at 2, T[3] is '?' and 4 is returned. A bad three-character tag such
  // as "?.A?" writes ".A?" and a bad two-character one such as "?A?" writes "A?"; with no closing
  // C nothing is skipped.
  if (J < T.size() && T[J] == C) {
    return J + 1;
  }
  if (J + 1 < T.size() && T[J + 1] == C && (Is_Lower(T[J]) || T[J] == '*' || T[J] == '$')) {
    return J + 2;
  }
  if (J + 2 < T.size() && T[J + 2] == C && (T[J] == '.' || T[J] == '_')) {
    if (Is_Lower(T[J + 1])) {
      return J + 3;
    }
    Erroutc::Add_Text(T.substr(J, 3));
    return J + 3;
  }
  if (J + 1 < T.size() && T[J + 1] == C) {
    Erroutc::Add_Text(T.substr(J, 2));
    return J + 2;
  }
  return J;
}

// Positions below No_Location belong to the predefined environment.
bool Is_Standard_Location(Source_Ptr S) {
  return S < Types::No_Location;
}

// The unit of E's declaration when it is a language-defined unit.
Lib::Unit_Number Language_Defined_Unit(Node_Id E) {
  // A unit name whose second-to-last character is '%' loses its last two characters before the
  // check, so "a.b%s" is tested as "a.b". Negative positions and an empty unit table give No_Unit.
  const Source_Ptr S = Sloc(E);
  if (S < 0 || Lib::Last_Unit() < 0) {
    return Lib::No_Unit;
  }
  const Lib::Unit_Number U = Lib::Unit_Of_Position(S);
  const Types::Name_Id Name = Lib::Unit_Name(U);
  if (Name == Types::No_Name) {
    return Lib::No_Unit;
  }
  std::string Text = Namet::Name_Text(Name);
  if (Text.size() > 2 && Text[Text.size() - 2] == '%') {
    Text.resize(Text.size() - 2);
  }
  return Uname::Is_Language_Defined_Unit_Name(Text) ? U : Lib::No_Unit;
}

bool Is_Internal_Name_Of(Node_Id N) {
  return Namet::Name_Is_Internal(Chars(N));
}

// The name in the shared buffer cased as the source at Loc writes it.
void Match_Source_Casing(Source_Ptr Loc) {
  // The buffer is indexed from 1. When the source at Loc holds the same letters ignoring case and
  // fits in the file, its exact spelling is copied: buffer "foo_bar" against source "Foo_Bar"
  // becomes "Foo_Bar". Otherwise the file's identifier casing is applied; with no location or
  // file, mixed case.
  if (Loc < 0) {
    Casing::Apply_Casing_To_Shared_Buffer(Casing::MIXED_CASE);
    return;
  }
  const Sinput::Source_File_Number F = Sinput::File_Of_Position(Loc);
  if (F == Sinput::No_Source_File) {
    Casing::Apply_Casing_To_Shared_Buffer(Casing::MIXED_CASE);
    return;
  }
  const Types::Source_Buffer_Ptr Src = Sinput::Text_Of(F);
  const int32_t Len = Shared_Name_Buffer.Length;
  char* Chars_Of = Shared_Name_Buffer.Chars();
  bool Same = Loc + Len - 1 <= Sinput::Last_Position_Of(F);
  for (int32_t J = 1; Same && J <= Len; ++J) {
    const char S = Src[Loc + J - 1];
    const char B = Chars_Of[J];
    Same = Csets_Fold(S) == Csets_Fold(B);
  }
  if (Same) {
    for (int32_t J = 1; J <= Len; ++J) {
      Chars_Of[J] = Src[Loc + J - 1];
    }
  } else {
    Casing::Apply_Casing_To_Shared_Buffer(Sinput::Identifier_Casing(F));
  }
}

Node_Id Describe_Anonymous_Type(Node_Id E);

void Add_Node_Name(Node_Id X) {
  // Compound names are written part by part with '.' between, each part through this same
  // function.
  switch (Nkind(X)) {
  case N_DESIGNATOR:
    Add_Node_Name(Name(X));
    Erroutc::Add_Char('.');
    Add_Node_Name(Identifier(X));
    return;
  case N_DEFINING_PROGRAM_UNIT_NAME:
    Add_Node_Name(Name(X));
    Erroutc::Add_Char('.');
    Add_Node_Name(Defining_Identifier(X));
    return;
  case N_EXPANDED_NAME:
  case N_SELECTED_COMPONENT:
    Add_Node_Name(Prefix(X));
    Erroutc::Add_Char('.');
    Add_Node_Name(Selector_Name(X));
    return;
  default:
    break;
  }

  Types::Name_Id Nam;
  Source_Ptr Loc;
  if (Nkind(X) == N_PRAGMA) {
    Nam = Sinfo::Utils::Mapped_Pragma_Name(X);
    Loc = Sloc(X);
  } else {
    Nam = Chars(X);
    Loc = Sloc(X);
    // For an internal name the original node's name is preferred when it is a named node and not
    // internal; otherwise a type entity is described, which writes its own text and gives the name
    // to finish with. A subprogram type writes nothing at all.
    if (Namet::Name_Is_Internal(Nam)) {
      const Node_Id Orig = Atree::Original_Of(X);
      const bool Orig_Named = Node_In_Class(Orig, Chars_Kinds);
      Node_Id Ent = Types::Empty;
      if (Atree::Is_Entity_Node(X)) {
        Ent = X;
      } else if (Node_In_Class(X, Entity_Name_Kinds) &&
                 Node_Field_Carriers[F_ENTITY_OR_ASSOCIATED_NODE].Contains(Nkind(X))) {
        Ent = Entity_Or_Associated_Node(X);
      }
      if (Orig_Named && !Namet::Name_Is_Internal(Chars(Orig))) {
        Nam = Chars(Orig);
        Loc = Sloc(Orig);
      } else if (Ent != Types::Empty && Atree::Is_Entity_Node(Ent) &&
                 Einfo::Utils::Kind_Is_Type(Ent)) {
        if (Ekind(Ent) == Einfo::Entities::E_SUBPROGRAM_TYPE) {
          return;
        }
        const Node_Id Named = Describe_Anonymous_Type(Ent);
        Nam = Chars(Named);
        Loc = Sloc(Ent);
      }
    }
  }

  Namet::Load_Unqualified_Decoded_Name(Nam);
  // Trailing upper-case letters are cut, keeping at least one character: "abcXY" becomes "abc".
  while (Shared_Name_Buffer.Length > 1 &&
         Is_Upper(Shared_Name_Buffer.Chars()[Shared_Name_Buffer.Length])) {
    --Shared_Name_Buffer.Length;
  }
  // A name beginning "any " or still internal kills the message, which Keep_Message then drops
  // once an error has been counted.
  if (Shared_Name_Buffer.Length > 4 && Buffer_Text().starts_with("any ")) {
    Erroutc::Msg_Killed = true;
  }
  if (Namet::Shared_Buffer_Is_Internal()) {
    Erroutc::Msg_Killed = true;
  }
  Match_Source_Casing(Loc);
  Erroutc::Add_Name_Buffer();
  Erroutc::Add_Class_Suffix();
}

// The recursion writes the outermost scope first and at most Level scopes, stopping at Standard.
// Example: Level 2, E in Q in P: writes "P.Q." before the caller writes E.
void Add_Scope_Prefix(int32_t Level, Node_Id E) {
  if (Level <= 0) {
    return;
  }
  const Node_Id S = Scope(E);
  if (S == Types::Empty || S == Stand::Standard_Entity(Stand::Standard_Entity_Kind::S_STANDARD)) {
    return;
  }
  Add_Scope_Prefix(Level - 1, S);
  Add_Node_Name(S);
  Erroutc::Add_Char('.');
}

// Each pass steps one link and stops at the first entity with a non-internal name, which the
// caller then names. An access to subprogram writes its kind and stops; class-wide sets
// Class_Suffix_Pending for Add_Class_Suffix and moves to the root; a subtype writes "subtype of "
// once; a base type moves to its first named subtype, or writes "type derived from " once and
// follows Etype. A step that yields Empty or makes no progress kills the message and returns the
// last entity. A quote just before the description is moved to after it.
Node_Id Describe_Anonymous_Type(Node_Id Start) {
  using namespace Einfo::Entities;
  const bool Quoted = Erroutc::Buffer_Ends_With_Char('"');
  if (Quoted) {
    Erroutc::Buffer_Remove_Char('"');
  }
  Node_Id E = Start;
  bool Derived_Written = false;
  for (;;) {
    const Node_Id Old = E;
    const Entity_Kind K = Ekind(E);
    bool Stop = false;
    if (Einfo::Utils::Kind_Is_Access(E)) {
      if (K == E_ACCESS_SUBPROGRAM_TYPE || K == E_ANONYMOUS_ACCESS_SUBPROGRAM_TYPE ||
          Einfo::Utils::Kind_Is_Access_Protected_Subprogram(E)) {
        E = Directly_Designated_Type(E);
        if (E != Types::Empty && !Comes_From_Source(E) && Erroutc::Buffer_Ends_With_Word("type ")) {
          Erroutc::Buffer_Remove_Word("type ");
        }
        if (E != Types::Empty && Ekind(E) == E_FUNCTION) {
          Erroutc::Add_Text("access to function ");
        } else if (E != Types::Empty && Ekind(E) == E_PROCEDURE) {
          Erroutc::Add_Text("access to procedure ");
        } else {
          Erroutc::Add_Text("access to subprogram");
        }
        break;
      }
      Erroutc::Add_Text("access to ");
      E = Directly_Designated_Type(E);
    } else if (Einfo::Utils::Kind_Is_Class_Wide(E)) {
      Erroutc::Class_Suffix_Pending = true;
      E = Einfo::Utils::Root_Type_Of(E);
    } else if (Einfo::Utils::Base_Type_Of(E) != E) {
      Erroutc::Buffer_Remove_Word("type ");
      if (!Erroutc::Message_Text().ends_with("subtype of ") &&
          !Erroutc::Message_Text().ends_with("derived from ")) {
        Erroutc::Add_Text("subtype of ");
      }
      E = Einfo::Utils::Base_Type_Of(E);
    } else {
      const Node_Id First = Sem_Aux::First_Named_Subtype_Of(E);
      if (First != Types::Empty && First != E && !Is_Internal_Name_Of(First)) {
        E = First;
        Stop = true;
      } else {
        if (!Derived_Written) {
          Derived_Written = true;
          Erroutc::Buffer_Remove_Word("type ");
          Erroutc::Buffer_Remove_Word("subtype of");
          if (!Erroutc::Message_Text().ends_with("type derived from ")) {
            Erroutc::Add_Text("type derived from ");
          }
        }
        E = Etype(E);
      }
    }
    if (Stop) {
      break;
    }
    if (E == Types::Empty || E == Old) {
      Erroutc::Msg_Killed = true;
      E = Old;
      break;
    }
    if (!Is_Internal_Name_Of(E)) {
      break;
    }
  }
  if (Quoted) {
    Erroutc::Add_Char('"');
  }
  return E;
}

// Msg_Unit_2 moves into Msg_Unit_1 even when nothing is written, so a second '$' in the template
// uses the second unit.
void Insert_Unit_Name(bool Suffix) {
  const Types::Name_Id U = Err_Vars::Msg_Unit_1;
  if (U == Types::No_Name) {
    // nothing
  } else if (U == Types::Error_Name) {
    Erroutc::Add_Blank();
    Erroutc::Add_Text("<error>");
  } else {
    Uname::Unit_Name_Text(U, Suffix);
    const std::string Text(Buffer_Text());
    Erroutc::Add_Blank();
    Erroutc::Add_Quote();
    Erroutc::Add_Text(Text);
    Erroutc::Add_Quote();
  }
  Err_Vars::Msg_Unit_1 = Err_Vars::Msg_Unit_2;
}

// Operator names are written without quotes by Insert_Node.
bool Is_Operator_Node(Node_Id K) {
  const Node_Kind Kind = Nkind(K);
  if (Kind_In_Class(Kind, Operator_Kinds) || Kind == N_OPERATOR_SYMBOL ||
      Kind == N_DEFINING_OPERATOR_SYMBOL) {
    return true;
  }
  return (Kind == N_IDENTIFIER || Kind == N_DEFINING_IDENTIFIER) &&
         Namet::Name_Is_Operator(Chars(K));
}

bool Is_Standard_Package(Node_Id E) {
  return E != Types::Empty && E == Stand::Standard_Entity(Stand::Standard_Entity_Kind::S_STANDARD);
}

// Msg_Suppressed marks messages about Error or Any_Type for Keep_Message. Msg_Node_2 then moves
// into Msg_Node_1, so a second '&' uses the second node.
void Insert_Node() {
  const Node_Id K = Err_Vars::Msg_Node_1;
  Erroutc::Msg_Suppressed = K == Types::Error || (K != Types::Empty && K == Stand::Any_Type);
  if (K == Types::Error) {
    Erroutc::Add_Blank();
    Erroutc::Add_Text("<error>");
  } else if (K == Types::Empty) {
    Erroutc::Add_Blank_Unless_Open();
    Erroutc::Add_Text("<empty>");
  } else if (K == Stand::Standard_Void_Type) {
    Erroutc::Add_Blank();
    Erroutc::Add_Text("procedure name");
  } else if (Atree::Is_Entity_Node(K) &&
             Ekind(K) == Einfo::Entities::E_ANONYMOUS_ACCESS_SUBPROGRAM_TYPE) {
    Erroutc::Add_Blank();
    Erroutc::Add_Text("access to subprogram");
  } else {
    Erroutc::Add_Blank_Unless_Open();
    if (Is_Operator_Node(K)) {
      Add_Node_Name(K);
    } else {
      Erroutc::Add_Quote();
      if (Err_Vars::Msg_Qual_Level != 0 && !Is_Standard_Package(Scope(K))) {
        Add_Scope_Prefix(Err_Vars::Msg_Qual_Level, K);
      }
      Add_Node_Name(K);
      Erroutc::Add_Quote();
    }
  }
  Err_Vars::Msg_Node_1 = Err_Vars::Msg_Node_2;
}

// Goes through the shared name buffer, so whatever it held is overwritten.
std::string Mixed_Case(std::string_view S) {
  Set_Buffer(S);
  Casing::Apply_Casing_To_Shared_Buffer(Casing::MIXED_CASE);
  return std::string(Buffer_Text());
}

// Special types get fixed text. An array type tied to an object is described by that object and
// where it is declared. Otherwise "type " or "private type " is followed by the quoted name: under
// "Standard." for predefined types, under the unit name minus its last two characters for
// language-defined units, else with the scope prefix that Msg_Qual_Level asks for.
void Insert_Type_Reference(Source_Ptr Flag) {
  const Node_Id Given = Err_Vars::Msg_Node_1;
  Node_Id K = Given;
  Erroutc::Add_Blank();

  if (K == Stand::Standard_Void_Type && K != Types::Empty) {
    Erroutc::Add_Text("package or procedure name");
    return;
  }
  if (K == Stand::Standard_Exception_Type && K != Types::Empty) {
    Erroutc::Add_Text("exception name");
    return;
  }
  if (Stand::Is_Any_Class_Type(K)) {
    Namet::Load_Unqualified_Decoded_Name(Chars(K));
    Erroutc::Add_Name_Buffer();
    return;
  }
  struct Universal {
    Node_Id Entity;
    std::string_view Text;
  };
  for (const Universal& U : {Universal{Stand::Universal_Integer, "type universal integer"},
                             Universal{Stand::Universal_Real, "type universal real"},
                             Universal{Stand::Universal_Fixed, "type universal fixed"},
                             Universal{Stand::Universal_Access, "type universal access"}}) {
    if (K != Types::Empty && K == U.Entity) {
      Erroutc::Add_Text(U.Text);
      return;
    }
  }

  if (Atree::Is_Entity_Node(K) && Einfo::Utils::Kind_Is_Array(K) &&
      Einfo::Entities::Related_Array_Object(K) != Types::Empty) {
    const Node_Id Obj = Einfo::Entities::Related_Array_Object(K);
    Erroutc::Add_Text("type of ");
    Add_Node_Name(Obj);
    Erroutc::Add_Text(" declared");
    Erroutc::Insert_Line_Reference(Sloc(Obj), Flag);
    return;
  }

  Erroutc::Add_Text(Atree::Is_Entity_Node(K) && Einfo::Utils::Kind_Is_Private_Type(K)
                        ? "private type "
                        : "type ");
  if (Is_Internal_Name_Of(K)) {
    K = Describe_Anonymous_Type(K);
  }

  const Lib::Unit_Number Defining_Unit = Language_Defined_Unit(K);
  if (Is_Standard_Location(Sloc(K))) {
    Erroutc::Add_Quote();
    Erroutc::Add_Text("Standard.");
    Add_Node_Name(K);
    Erroutc::Add_Class_Suffix();
    Erroutc::Add_Quote();
  } else if (Defining_Unit != Lib::No_Unit) {
    Erroutc::Add_Blank_Unless_Open();
    Erroutc::Add_Quote();
    Namet::Load_Unqualified_Decoded_Name(Lib::Unit_Name(Defining_Unit));
    std::string Unit_Text(Buffer_Text());
    Unit_Text.resize(Unit_Text.size() >= 2 ? Unit_Text.size() - 2 : 0);
    Erroutc::Add_Text(Mixed_Case(Unit_Text));
    Erroutc::Add_Char('.');
    Namet::Load_Unqualified_Decoded_Name(Chars(K));
    Erroutc::Add_Text(Mixed_Case(Buffer_Text()));
    Erroutc::Add_Class_Suffix();
    Erroutc::Add_Quote();
  } else {
    Erroutc::Add_Quote();
    if (Err_Vars::Msg_Qual_Level != 0 && !Is_Standard_Package(Scope(K))) {
      Add_Scope_Prefix(Err_Vars::Msg_Qual_Level, K);
    }
    Add_Node_Name(K);
    Erroutc::Add_Class_Suffix();
    // If nothing followed the opening quote, as when Add_Node_Name writes nothing for a subprogram
    // type, the opening quote is removed instead of closed.
    if (Erroutc::Buffer_Ends_With_Char('"')) {
      Erroutc::Buffer_Remove_Char('"');
    } else {
      Erroutc::Add_Quote();
    }
  }

  // The line reference is for the node as given, not the described type. A language-defined type
  // inside an instance gets "from instance" instead, unless Post_Message is storing instance
  // notes.
  const Source_Ptr Given_Loc = Sloc(Given);
  const bool Given_In_Language_Unit = Language_Defined_Unit(Given) != Lib::No_Unit;
  if (!Is_Standard_Location(Given_Loc) && !Given_In_Language_Unit) {
    Erroutc::Add_Text(" defined");
    Erroutc::Insert_Line_Reference(Given_Loc, Flag);
  } else if (Given_In_Language_Unit && !Erroutc::Hide_Instance_Chain &&
             Sinput::Instantiation_Position(Given_Loc) != Types::No_Location) {
    Erroutc::Add_Text(" from instance");
    Erroutc::Insert_Line_Reference(Sinput::Instantiation_Position(Given_Loc), Flag);
  }
}

} // namespace

std::string Warning_Tag_Text() {
  const char C0 = Erroutc::Msg_Warn_Chr[0];
  const char C1 = Erroutc::Msg_Warn_Chr[1];
  if (C0 == ' ' && C1 == ' ') {
    return "?";
  }
  if (C0 == '?' && C1 == ' ') {
    return "??";
  }
  if (C1 == ' ') {
    return std::string("?") + C0 + '?';
  }
  return std::string("?") + C0 + C1 + '?';
}

// A leading "info: " is skipped only when text follows it. '!' and '|' write nothing. A single
// '\\' marks a continuation and a doubled one a continuation on a new line. "$$" writes the unit
// name without a suffix and '$' with one. Every other character goes to Expand_Common_Insertion,
// which returns the next index to read.
void Build_Message_Text(std::string_view T, Source_Ptr P) {
  Erroutc::Start_Message_Text(P);

  size_t J = 0;
  if (T.size() > 6 && T.starts_with("info: ")) {
    J = 6;
  }
  while (J < T.size()) {
    const char C = T[J];
    ++J;
    switch (C) {
    case '!':
    case '|':
      break;
    case '?':
    case '<':
      J = Skip_Warning_Tag(T, J, C);
      break;
    case '\\':
      Erroutc::Msg_Continues = true;
      if (J < T.size() && T[J] == '\\') {
        Erroutc::Msg_Continues_On_New_Line = true;
        ++J;
      }
      break;
    case '$':
      if (J < T.size() && T[J] == '$') {
        ++J;
        Insert_Unit_Name(false);
      } else {
        Insert_Unit_Name(true);
      }
      break;
    case '&':
      Insert_Node();
      break;
    case '>':
      Erroutc::Insert_Run_Time_Name();
      break;
    case '[':
      if (!Erroutc::Msg_Is_Warning) {
        Erroutc::Add_Text("would have been raised at run time");
      } else if (Opt::Warning_Mode == Opt::Warning_Treatment::TREAT_RUN_TIME_WARNINGS_AS_ERRORS) {
        Erroutc::Msg_Is_Warning = false;
        Erroutc::Msg_Is_Raise = true;
        Erroutc::Add_Text("would have been raised at run time");
      } else {
        Erroutc::Add_Text("will be raised at run time");
      }
      break;
    case ']':
      Erroutc::Add_Text(Erroutc::Msg_Is_Warning ? "may be raised at run time"
                                                : "might have been raised at run time");
      break;
    case '}':
      Insert_Type_Reference(P);
      break;
    default:
      J = Erroutc::Expand_Common_Insertion(C, T, J, P);
      break;
    }
  }
}

} // namespace Errout
