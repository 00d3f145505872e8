// Expansion of compiler-style templates: insertion characters, warning tags,
// node names cased as the source writes them and descriptions of types.
#include "errout_support.h"
#include "tree/stand.h"

#include <cstring>
#include <functional>

namespace {

using namespace Sinfo::Nodes;
using Types::Node_Id;

class Errout_Text_Test : public Test_Support::Errout_Test {};

TEST_F(Errout_Text_Test, TemplatesExpandToTheirTexts) {
  const auto S = Load("procedure My_Proc is\n   Count : Integer;\nbegin null; end;\n");
  const Types::Source_Ptr Flag = Pos(S, "Count");
  const Node_Id Count = Entity("count", Pos(S, "Count"));
  // An operator symbol named by the add operator, which & prints quoted as "+".
  const Node_Id Plus = Atree::Make_Node(N_OPERATOR_SYMBOL, Flag);
  Set_Chars(Plus, Snames::Name_Op_Add);
  const Node_Id Pkg = Entity("outer", Pos(S, "My_Proc"), Einfo::Entities::E_PACKAGE);
  // Inner has no location and Outer as its scope, so with a qualification level of 1 it prints as
  // Outer.Inner.
  const Node_Id Inner = Entity("inner", Types::No_Location);
  Set_Scope(Inner, Pkg);

  struct Case {
    std::string_view Template;
    std::function<void()> Set;
    std::string Text;
  };
  // Rows give a template, an optional setup of insertion arguments and the expected text. ? tags
  // and << vanish, and a quote makes the next letter literal. ACCESS comes out quoted in lower
  // case while RM stays. [ and ] give run-time phrases whose tense depends on a following ?. ^
  // prints Msg_Uint_1, and $ adds (spec) for a %s unit name.
  const Case Cases[] = {
      {"info: x", {}, "x"},
      {"info: ", {}, "info: "},
      {"value ignored?", {}, "value ignored"},
      {"a?b? c", {}, "a c"},
      {"a?.w? c", {}, "a c"},
      {"a<< c", {}, "a c"},
      {"no entry for 'A'B", {}, "no entry for AB"},
      {"use ACCESS here", {}, "use \"access\" here"},
      {"see RM 3.4", {}, "see RM 3.4"},
      {"Ab c", {}, "Ab c"},
      {"x `quoted` y", {}, "x \"quoted\" y"},
      {"Constraint_Error [", {}, "Constraint_Error would have been raised at run time"},
      {"Constraint_Error [?", {}, "Constraint_Error will be raised at run time"},
      {"Program_Error ]", {}, "Program_Error might have been raised at run time"},
      {"Program_Error ]?", {}, "Program_Error may be raised at run time"},
      {"no!| bang", {}, "no bang"},
      {"text ~",
       [] {
         std::memcpy(Err_Vars::Msg_String, "abc", 3);
         Err_Vars::Msg_String_Length = 3;
       },
       "text abc"},
      {"value ^ too large", [] { Err_Vars::Msg_Uint_1 = Uintp::From_Integer(42); },
       "value 42 too large"},
      {"& is unused", [&] { Err_Vars::Msg_Node_1 = Count; }, "\"Count\" is unused"},
      {"operator & here", [&] { Err_Vars::Msg_Node_1 = Plus; }, "operator \"+\" here"},
      {"& missing", [] { Err_Vars::Msg_Node_1 = Types::Empty; }, "<empty> missing"},
      {"bad &", [] { Err_Vars::Msg_Node_1 = Types::Error; }, "bad <error>"},
      {"& hidden",
       [&] {
         Err_Vars::Msg_Node_1 = Inner;
         Err_Vars::Msg_Qual_Level = 1;
       },
       "\"Outer.Inner\" hidden"},
      {"unit$ not found", [] { Err_Vars::Msg_Unit_1 = Namet::Find_Or_Add_Name_Of_Text("p.q%s"); },
       "unit \"P.Q (spec)\" not found"},
      {"unit$$ not found", [] { Err_Vars::Msg_Unit_1 = Namet::Find_Or_Add_Name_Of_Text("p%b"); },
       "unit \"P\" not found"},
  };
  // The prescan refuses a malformed tag; expansion alone skips only the
  // question mark.
  Errout::Build_Message_Text("a?X? c", Flag);
  EXPECT_EQ(Erroutc::Message_Text(), "aX? c");

  for (const Case& C : Cases) {
    // Reset for each row, since only the Inner row sets a qualification level.
    Err_Vars::Msg_Qual_Level = 0;
    if (C.Set) {
      C.Set();
    }
    EXPECT_EQ(Expand(C.Template, Flag), C.Text) << C.Template;
  }
}

TEST_F(Errout_Text_Test, NodeNamesTakeTheCasingOfTheirSource) {
  const auto S = Load("X_RAY : Integer;\nzulu : Integer;\n");
  const Node_Id Xray = Entity("x_ray", Pos(S, "X_RAY"));
  // Where the source text differs from the name, the file's identifier
  // casing applies.
  const Node_Id Other = Entity("yankee", Pos(S, "zulu"));
  Sinput::Set_Identifier_Casing(S, Casing::ALL_UPPER_CASE);
  Err_Vars::Msg_Node_1 = Xray;
  Err_Vars::Msg_Node_2 = Other;
  // X_RAY matches its source text, so that spelling is kept. The source at zulu differs from the
  // name yankee, so the file's all-upper casing gives YANKEE.
  EXPECT_EQ(Expand("& and &", Pos(S, "zulu")), "\"X_RAY\" and \"YANKEE\"");
}

TEST_F(Errout_Text_Test, KillingAndSuppressingNames) {
  const auto S = Load("A : T;\n");
  Expand("& is wrong", Pos(S, "A"));
  // With no node set, the message is not killed.
  EXPECT_FALSE(Erroutc::Msg_Killed);

  Err_Vars::Msg_Node_1 = Entity("any type", Pos(S, "A"));
  Expand("& is wrong", Pos(S, "A"));
  // A node named "any type" kills the message.
  EXPECT_TRUE(Erroutc::Msg_Killed);

  // Cleared by hand, so the next check reads only the result of the next expansion.
  Erroutc::Msg_Killed = false;
  Err_Vars::Msg_Node_1 = Types::Error;
  Expand("& is wrong", Pos(S, "A"));
  // The error node suppresses the message rather than killing it.
  EXPECT_TRUE(Erroutc::Msg_Suppressed);
  EXPECT_FALSE(Erroutc::Msg_Killed);
}

TEST_F(Errout_Text_Test, TypeReferences) {
  const auto S = Load("type Count is range 1 .. 10;\nX : Count;\n");
  const Node_Id Count_Type =
      Entity("count", Pos(S, "Count"), Einfo::Entities::E_SIGNED_INTEGER_TYPE);
  Set_Etype(Count_Type, Count_Type);
  // Both standard entities are replaced for this test and set back to Empty at its end.
  Stand::Universal_Integer =
      Entity("universal_integer", -2, Einfo::Entities::E_SIGNED_INTEGER_TYPE);
  Stand::Standard_Void_Type = Entity("_void", -2, Einfo::Entities::E_VOID);

  struct Case {
    Node_Id Type;
    std::string Text;
  };
  // } describes the type in Msg_Node_1: a source type by its name and declaring line, universal
  // integer as a phrase, and the void type as a kind of name.
  const Case Cases[] = {
      {Count_Type, "expected type \"Count\" defined at line 1"},
      {Stand::Universal_Integer, "expected type universal integer"},
      {Stand::Standard_Void_Type, "expected package or procedure name"},
  };
  for (const Case& C : Cases) {
    Err_Vars::Msg_Node_1 = C.Type;
    EXPECT_EQ(Expand("expected }", Pos(S, "X")), C.Text);
  }
  Stand::Universal_Integer = Types::Empty;
  Stand::Standard_Void_Type = Types::Empty;
}

TEST_F(Errout_Text_Test, WarningTagTextGivesNotesTheMessageTag) {
  struct Case {
    std::string_view Template;
    std::string Tag;
  };
  // Warning_Tag_Text returns the tag as written, from a bare ? up to the two-character ?.w? form.
  const Case Cases[] = {{"x? y", "?"}, {"x?? y", "??"}, {"x?u? y", "?u?"}, {"x?.w? y", "?.w?"}};
  for (const Case& C : Cases) {
    // Cleared each round so a tag left by the previous template cannot show through.
    Erroutc::Msg_Warn_Chr[0] = Erroutc::Msg_Warn_Chr[1] = ' ';
    Erroutc::Prescan_Message(C.Template);
    EXPECT_EQ(Errout::Warning_Tag_Text(), C.Tag) << C.Template;
  }
}

} // namespace
