// Style checks on declarations and names, each under its option letter.
#include "bind/style.h"
#include "libinfo/errout_support.h"

#include <functional>

namespace {

using namespace Sinfo::Nodes;
using Types::Node_Id;

class Style_Test : public Test_Support::Errout_Test {};

TEST_F(Style_Test, MessagesUnderTheirLetters) {
  // The source misuses case on purpose: "IS" in upper case, Count declared capitalized but
  // referenced as "count", and "TRUE".
  const auto S = Load("procedure Body_Only IS\n   Count : Integer;\n   X : T := count;\n"
                      "   Y : Boolean := TRUE;\nbegin null; end;\n");
  const Node_Id Body = Atree::Make_Node(N_SUBPROGRAM_BODY, Pos(S, "procedure"));
  const Node_Id Count = Entity("count", Pos(S, "Count"));
  const Node_Id Ref = Identifier("count", Pos(S, "count"), Count);
  const Node_Id True_Ref = Identifier("true", Pos(S, "TRUE"));
  // An entity at location -2, for which the expected message names Standard instead of a line.
  const Node_Id True_Entity = Entity("true", -2);
  const Node_Id Attr = Atree::Make_Node(N_ATTRIBUTE_REFERENCE, Pos(S, "X"));
  const Node_Id Index = Atree::Make_Node(N_INTEGER_LITERAL, Pos(S, "T"));
  const Node_Id Op = Entity("body_only", Pos(S, "Body_Only"), Einfo::Entities::E_PROCEDURE);

  struct Case {
    char Letter;
    std::function<void()> Check;
    std::string Text;
  };
  // Each case pairs a style option letter with one check and the message it should give. 'A'
  // appears twice: an index given for a one-dimensional array, and none given for two dimensions.
  const Case Cases[] = {
      {'k', [&] { Style::Check_Reserved_Word_Case(Pos(S, "IS"), N_Of("is")); },
       "(style) reserved words must be all lower case"},
      {'s', [&] { Style::Body_With_No_Spec(Body); },
       "(style) subprogram body has no previous spec"},
      {'A', [&] { Style::Check_Array_Attribute_Index(Attr, Index, 1); },
       "(style) index number not allowed for one dimensional array"},
      {'A', [&] { Style::Check_Array_Attribute_Index(Attr, Types::Empty, 2); },
       "(style) index number required for multi-dimensional array"},
      {'r', [&] { Style::Check_Identifier(Ref, Count); },
       "(style) bad casing of \"Count\" declared at line 2"},
      {'n', [&] { Style::Check_Identifier(True_Ref, True_Entity); },
       "(style) bad casing of \"True\" declared in Standard"},
      {'O', [&] { Style::Missing_Overriding(Body, Op); },
       "(style) missing \"overriding\" indicator in body of \"Body_Only\""},
      {'o', [&] { Style::Subprogram_Not_In_Alphabetical_Order(Op); },
       "(style) subprogram body \"Body_Only\" not in alphabetical order"},
  };
  for (const Case& C : Cases) {
    // Off: nothing.
    Stylesw::Reset_Options();
    Errout::Start_Compiler_Messages();
    C.Check();
    EXPECT_TRUE(Chain().empty()) << C.Letter;
    // On: the message, counted as a warning.
    Stylesw::Set_Options_Or_Fail(std::string(1, C.Letter));
    C.Check();
    EXPECT_EQ(Chain(), std::vector<std::string>{C.Text}) << C.Letter;
    // A style message counts as a warning, never as an error.
    EXPECT_EQ(Err_Vars::Warnings_Posted, 1);
    EXPECT_EQ(Err_Vars::Total_Errors, 0);
  }
}

} // namespace
