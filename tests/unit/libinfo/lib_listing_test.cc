// Sorting units, the unit list and the debugging description of a unit.
#include "lib_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Sinfo::Nodes;
using Test_Support::Output_Capture;
using Types::Empty;
using Types::Node_Id;

// Tests three Lib services over the unit table. Sort_Units orders unit numbers by name. List_Units
// prints the sorted units either as a table of name, file and time stamp or as file names only.
// Write_Unit_Info writes a description of one unit and its withs. Listed_Unit makes a unit whose
// source carries a chosen full name and stamp, Listing captures what List_Units writes, and
// With_Of builds a with clause for the context of a unit.
class Lib_Listing_Test : public Test_Support::Lib_Test {
protected:
  // A unit whose source has the given full name and time stamp.
  Lib::Unit_Number Listed_Unit(const std::string& Unit_Name, const std::string& Full_Name,
                               const char* Stamp = "20240102030405") {
    const auto S = Source("", -1);
    Sinput::Source_File[S].Full_File_Name = Name(Full_Name);
    Sinput::Source_File[S].Time_Stamp = Types::Stamp_Of(Stamp);
    return Add_Unit(Unit_Name, S, N_PACKAGE_DECLARATION);
  }

  static std::string Listing(bool File_Names_Only) {
    Output_Capture Capture;
    Lib::List_Units(File_Names_Only);
    return Capture.Text();
  }

  static std::string Pad(const std::string& Text, size_t Width) {
    // Width must be at least Text.size(), because the subtraction is unsigned.
    return Text + std::string(Width - Text.size(), ' ');
  }

  static Node_Id With_Of(Lib::Unit_Number Withed, bool Limited, bool Implicit) {
    const Node_Id W = Atree::Make_Node(N_WITH_CLAUSE, 0);
    // No_Unit gives the clause an Empty library unit, which Write_Unit_Info rejects with an
    // assertion.
    Set_Library_Unit(W, Withed == Lib::No_Unit ? Empty : Lib::Unit_Node(Withed));
    Set_Limited_Present(W, Limited);
    Set_Implicit_With(W, Implicit);
    return W;
  }
};

TEST_F(Lib_Listing_Test, SortingByUnitName) {
  const auto S = Source("", -1);
  const std::vector<std::string> Names = {"q%b", "p.q%s", "p%b", "p.q%b", "", "p%s", "", "a%s"};
  for (const std::string& N : Names) {
    const auto U = Add_Unit(N.empty() ? "x%s" : N, S, N_PACKAGE_DECLARATION);
    if (N.empty()) {
      // Add_Unit needs a name, so the unnamed units get a placeholder first and lose it here.
      Lib::Units[U].Unit_Name = Types::No_Name;
    }
  }
  std::vector<Lib::Unit_Number> Order;
  for (Lib::Unit_Number U = 0; U <= Lib::Last_Unit(); ++U) {
    Order.push_back(U);
  }
  // Order holds every unit from 0 to Last_Unit. By the expected list, names sort by letters, a
  // spec comes before the body of the same name, a parent before its child, and units without a
  // name go last.
  Lib::Sort_Units(Order);
  std::vector<std::string> Sorted;
  for (const Lib::Unit_Number U : Order) {
    Sorted.push_back(Lib::Unit_Name(U) == Types::No_Name ? ""
                                                         : Namet::Name_Text(Lib::Unit_Name(U)));
  }
  const std::vector<std::string> Expected = {"a%s", "p%s", "p%b", "p.q%s", "p.q%b", "q%b", "", ""};
  EXPECT_EQ(Sorted, Expected);
}

TEST_F(Lib_Listing_Test, TheUnitList) {
  // A name shown in 32 characters is padded to 33 columns; one of 33 ends
  // its line. A file name of 29 characters is padded to 30 columns; one of
  // 30 ends its line.
  const std::string Name_32 = "abcdefghij.abcdefghij.abc"; // and " (spec)"
  const std::string Name_33 = Name_32 + "d";
  const std::string File_29 = "/a/file/name/of/exactly/29.ad";
  const std::string File_30 = File_29 + "s";
  Listed_Unit("zz%s", File_29);
  Listed_Unit(Name_32 + "%s", "/src/short.ads", "19991231235959");
  Listed_Unit(Name_33 + "%s", File_30);
  // Each part of a name is shown with a capital letter, followed by " (spec)". A shown name of 33
  // characters puts its file on the next line, indented 33 columns, and a 30-character file name
  // likewise puts the stamp on a line of its own, indented 63. Units are listed by name, so Zz
  // comes last.
  EXPECT_EQ(Listing(false), "\n" + Pad("Unit name", 33) + Pad("File name", 30) + "Time stamp\n" +
                                Pad("---------", 33) + Pad("---------", 30) + "----------\n\n" +
                                "Abcdefghij.Abcdefghij.Abc (spec) " + Pad("/src/short.ads", 30) +
                                "19991231235959\n" + "Abcdefghij.Abcdefghij.Abcd (spec)\n" +
                                Pad("", 33) + File_30 + "\n" + Pad("", 63) + "20240102030405\n" +
                                Pad("Zz (spec)", 33) + File_29 + " 20240102030405\n" + "\n");
}

TEST_F(Lib_Listing_Test, TheFileNameList) {
  Listed_Unit("b%s", "/src/b.ads");
  const auto Hidden = Listed_Unit("a%s", "/src/a.ads");
  Listed_Unit("a%b", "/src/a.adb");
  Lib::Units[Hidden].Not_Listed = true;
  // Only the file names are written, in sorted order, and a unit marked Not_Listed is left out.
  EXPECT_EQ(Listing(true), "\n/src/a.adb\n/src/b.ads\n\n");
}

TEST_F(Lib_Listing_Test, AnEmptyTableListsNoUnit) {
  // With no units, only the blank lines around the list are written, plus the headings for the
  // full form.
  EXPECT_EQ(Listing(true), "\n\n");
  EXPECT_EQ(Listing(false), "\n" + Pad("Unit name", 33) + Pad("File name", 30) + "Time stamp\n" +
                                Pad("---------", 33) + Pad("---------", 30) + "----------\n\n\n");
}

TEST_F(Lib_Listing_Test, DescriptionOfAUnit) {
  const auto S = Source("", 0);
  const auto Main = Add_Unit("main%b", S, N_SUBPROGRAM_BODY);
  const auto P = Add_Unit("p%s", S, N_PACKAGE_DECLARATION);
  const auto Q = Add_Unit("q.r%s", S, N_PACKAGE_DECLARATION);
  const Node_Id CU = Lib::Unit_Node(Main);

  Output_Capture Capture;
  // The line holds the prefix, the unit name and kind, the word "unit" with its number, and then
  // the node with its kind.
  Lib::Write_Unit_Info(Main, CU, "pre ");
  EXPECT_EQ(Capture.Take(),
            "pre Main (body), unit 0, " + std::to_string(CU) + "=N_COMPILATION_UNIT\n");

  // A substituted node names its original too.
  const Node_Id Item = Sinfo::Nodes::Unit(CU);
  const Node_Id Replacement = Atree::Make_Node(N_NULL_STATEMENT, 0);
  Atree::Substitute_Keeping_Original(Item, Replacement);
  Lib::Write_Unit_Info(P, Item, "", true);
  EXPECT_EQ(Capture.Take(), "P (spec), unit 1, " + std::to_string(Item) +
                                "=N_NULL_STATEMENT, orig = " +
                                std::to_string(Atree::Original_Of(Item)) + "=N_SUBPROGRAM_BODY\n");

  // The withs: limited ones are left out, implicit ones marked.
  Set_Context_Items(CU, Nlists::Make_List_With(Atree::Make_Node(N_USE_PACKAGE_CLAUSE, 0),
                                               With_Of(P, true, false), With_Of(Q, false, true),
                                               With_Of(P, false, false)));
  // Only with clauses give lines, in context order; the use clause gives none.
  Lib::Write_Unit_Info(Main, CU, "", true);
  EXPECT_EQ(Capture.Take(), "Main (body), unit 0, " + std::to_string(CU) +
                                "=N_COMPILATION_UNIT\n"
                                "   withs:\n"
                                "      Q.R (spec) -- implicit\n"
                                "      P (spec)\n"
                                "   end withs\n");

  // Without plain withs nothing follows the first line.
  Set_Context_Items(CU, Nlists::Make_List_With(With_Of(Q, true, false)));
  Lib::Write_Unit_Info(Main, CU, "", true);
  EXPECT_EQ(Capture.Take(), "Main (body), unit 0, " + std::to_string(CU) + "=N_COMPILATION_UNIT\n");

  // A with clause must know its library unit.
  Set_Context_Items(CU, Nlists::Make_List_With(With_Of(Lib::No_Unit, false, false)));
  EXPECT_THROW(Lib::Write_Unit_Info(Main, CU, "", true), Types::Assertion_Failure);
}

} // namespace
