// Invocation-graph records: the deduplicated signature store, constructs and
// relations with their iterators, the one-letter codes and the partition's
// graph encoding.
#include "ali_support.h"
#include "libinfo/ali.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ALI;
using Test_Support::Name;
using Test_Support::Read;
using Types::No_Name;

class ALI_Invocation : public Test_Support::ALI_Test {};

TEST_F(ALI_Invocation, EqualSignaturesAreStoredOnce) {
  // The five arguments are column, line, locations, name and scope, as the accessors at the end of
  // this test confirm. The first signature of a fresh store gets index 1.
  const Signature_Index First = Find_Or_Add_Signature(4, 3, No_Name, Name("p"), Name("pkg"));
  EXPECT_EQ(First, 1);
  // Adding the same five values again returns the stored index, and the store does not grow.
  EXPECT_EQ(Find_Or_Add_Signature(4, 3, No_Name, Name("p"), Name("pkg")), First);
  EXPECT_EQ(Invocation_Signatures.Last(), 1);

  // A difference in any one field makes another signature.
  const Signature_Index Others[] = {
      Find_Or_Add_Signature(5, 3, No_Name, Name("p"), Name("pkg")),
      Find_Or_Add_Signature(4, 4, No_Name, Name("p"), Name("pkg")),
      Find_Or_Add_Signature(4, 3, Name("pkg.ads:3"), Name("p"), Name("pkg")),
      Find_Or_Add_Signature(4, 3, No_Name, Name("q"), Name("pkg")),
      Find_Or_Add_Signature(4, 3, No_Name, Name("p"), Name("other")),
  };
  // Each variant differs from the first in one field and gets the next free index, 2 to 6 in
  // order.
  for (Signature_Index I = 0; I < 5; ++I) {
    EXPECT_EQ(Others[I], I + 2);
  }
  EXPECT_EQ(Invocation_Signatures.Last(), 6);
  EXPECT_EQ(Signature_Column(2), 5);
  EXPECT_EQ(Signature_Line(3), 4);
  EXPECT_EQ(Signature_Locations(4), Name("pkg.ads:3"));
  EXPECT_EQ(Signature_Name(5), Name("q"));
  EXPECT_EQ(Signature_Scope(6), Name("other"));
}

TEST_F(ALI_Invocation, ManySignaturesKeepTheirIndexes) {
  const Types::Name_Id Scope = Name("pkg");
  for (int32_t I = 1; I <= 5000; ++I) {
    ASSERT_EQ(Find_Or_Add_Signature(I % 7, I, No_Name, Scope, Scope), I);
  }
  for (int32_t I = 5000; I >= 1; --I) {
    ASSERT_EQ(Find_Or_Add_Signature(I % 7, I, No_Name, Scope, Scope), I);
  }
  EXPECT_EQ(Invocation_Signatures.Last(), 5000);
}

TEST_F(ALI_Invocation, ReadConstructsShareEqualSignatures) {
  // The first two constructs name the same [p pkg 3 4 none] signature and share one entry. The
  // third differs only by its pkg.ads:3 locations and adds a second.
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU pkg%s pkg.ads\n"
                 "G c Z s b [p pkg 3 4 none]\n"
                 "G c b s Z [p pkg 3 4 none]\n"
                 "G c s Z Z [p pkg 3 4 pkg.ads:3]\n"),
            1);
  EXPECT_EQ(Invocation_Constructs.Last(), 3);
  EXPECT_EQ(Invocation_Signatures.Last(), 2);
  EXPECT_EQ(Construct_Signature(1), Construct_Signature(2));
  EXPECT_NE(Construct_Signature(1), Construct_Signature(3));
  // The letter after c is the construct kind: s in the third line gives ELABORATE_SPEC_PROCEDURE,
  // the kind Code_Of_Construct_Kind turns into s.
  EXPECT_EQ(Construct_Kind_Of(3), Construct_Kind::ELABORATE_SPEC_PROCEDURE);
}

TEST_F(ALI_Invocation, ResetStartsTheSignaturesAgain) {
  const std::string File = "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\nG c Z s b [q pkg 1 1 none]\n";
  // A signature added by hand takes index 1, so the file's signature becomes 2.
  Find_Or_Add_Signature(4, 3, No_Name, Name("p"), Name("pkg"));
  ASSERT_EQ(Read(File), 1);
  EXPECT_EQ(Construct_Signature(1), 2);
  // Reset_Library_Tables empties the signature store along with the other tables. The file is
  // entry 1 again, its signature is 1, and the hand-made one, added after it, gets 2.
  Reset_Library_Tables();
  ASSERT_EQ(Read(File), 1);
  EXPECT_EQ(Construct_Signature(1), 1);
  EXPECT_EQ(Find_Or_Add_Signature(4, 3, No_Name, Name("p"), Name("pkg")), 2);
}

TEST_F(ALI_Invocation, IteratorsVisitAllOrOneUnitsRecords) {
  // Constructs and relations go to the unit read last before them. In pkg.ali that is unit 2, the
  // spec, so the body, unit 1, has none; main.ali adds unit 3 with constructs 2 and 3 and relation
  // 2.
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU pkg%b pkg.adb\n"
                 "U pkg%s pkg.ads\n"
                 "G c Z s b [p pkg 1 1 none]\n"
                 "G r c none [p pkg 1 1 none] [q pkg 2 2 none]\n",
                 Test_Support::Strict, "pkg.ali"),
            1);
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU main%b main.adb\n"
                 "G c Z Z b [m main 1 1 none]\n"
                 "G c Z Z b [n main 2 1 none]\n"
                 "G r i inst [m main 1 1 none] [p pkg 1 1 none]\n",
                 Test_Support::Strict, "main.ali"),
            2);

  // The two lambdas collect, in visiting order, what the per-unit iterators pass to their
  // callbacks.
  const auto Constructs_Of = [](Unit_Entry_Index U) {
    std::vector<Construct_Index> Seen;
    For_Each_Unit_Construct(U, [&](Construct_Index C) { Seen.push_back(C); });
    return Seen;
  };
  const auto Relations_Of = [](Unit_Entry_Index U) {
    std::vector<Relation_Index> Seen;
    For_Each_Unit_Relation(U, [&](Relation_Index R) { Seen.push_back(R); });
    return Seen;
  };
  EXPECT_EQ(Constructs_Of(1), std::vector<Construct_Index>{});
  EXPECT_EQ(Relations_Of(1), std::vector<Relation_Index>{});
  EXPECT_EQ(Constructs_Of(2), std::vector<Construct_Index>{1});
  EXPECT_EQ(Relations_Of(2), std::vector<Relation_Index>{1});
  EXPECT_EQ(Constructs_Of(3), (std::vector<Construct_Index>{2, 3}));
  EXPECT_EQ(Relations_Of(3), std::vector<Relation_Index>{2});
  // The relation's i code gives INSTANTIATION. Its target [p pkg 1 1 none] finds the signature
  // already stored from pkg.ali, since the store spans files.
  EXPECT_EQ(Relation_Kind(2), Invocation_Category::INSTANTIATION);
  EXPECT_EQ(Relation_Target(2), Construct_Signature(1));

  // The whole-table iterators visit every entry of both files in index order.
  std::vector<Construct_Index> All_Constructs;
  For_Each_Construct([&](Construct_Index C) { All_Constructs.push_back(C); });
  EXPECT_EQ(All_Constructs, (std::vector<Construct_Index>{1, 2, 3}));
  std::vector<Relation_Index> All_Relations;
  For_Each_Relation([&](Relation_Index R) { All_Relations.push_back(R); });
  EXPECT_EQ(All_Relations, (std::vector<Relation_Index>{1, 2}));

  // The bounds are taken when the iteration starts.
  int Calls = 0;
  // The constructs added during the loop are not visited: it runs three times while the table
  // reaches 6. With the trailing false argument, unit 3 keeps Last_Construct 3.
  For_Each_Construct([&](Construct_Index) {
    ++Calls;
    Add_Construct(Placement_Kind::IN_BODY, Construct_Kind::REGULAR_CONSTRUCT, 1,
                  Placement_Kind::IN_BODY, false);
  });
  EXPECT_EQ(Calls, 3);
  EXPECT_EQ(Invocation_Constructs.Last(), 6);
  EXPECT_EQ(Unit[3].Last_Construct, 3);
}

TEST_F(ALI_Invocation, AddingUpdatesTheLastUnit) {
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU pkg%s pkg.ads\n"), 1);
  const Signature_Index S = Find_Or_Add_Signature(1, 1, No_Name, Name("p"), Name("pkg"));
  // Without the trailing argument, Add_Construct and Add_Relation extend the last unit read, unit
  // 1. Construct arguments are body placement, kind, signature and spec placement; relation
  // arguments are extra name, invoker, kind and target, as the accessors below read them back.
  Add_Construct(Placement_Kind::IN_SPEC, Construct_Kind::REGULAR_CONSTRUCT, S,
                Placement_Kind::IN_BODY);
  Add_Relation(Name("x"), S, Invocation_Category::ACCESS_TAKEN, S);
  EXPECT_EQ(Unit[1].Last_Construct, 1);
  EXPECT_EQ(Unit[1].Last_Relation, 1);
  EXPECT_EQ(Construct_Body_Placement(1), Placement_Kind::IN_SPEC);
  EXPECT_EQ(Construct_Spec_Placement(1), Placement_Kind::IN_BODY);
  EXPECT_EQ(Relation_Extra_Name(1), Name("x"));
  EXPECT_EQ(Relation_Invoker(1), S);

  // Passing false sets the partition's encoding alone. The default form also records it in the
  // last file, ALIs[1], which until then holds NO_ENCODING.
  Set_Graph_Encoding(Graph_Encoding::FULL_PATH_ENCODING, false);
  EXPECT_EQ(Get_Graph_Encoding(), Graph_Encoding::FULL_PATH_ENCODING);
  EXPECT_EQ(ALIs[1].Graph_Encoding, Graph_Encoding::NO_ENCODING);
  Set_Graph_Encoding(Graph_Encoding::ENDPOINTS_ENCODING);
  EXPECT_EQ(ALIs[1].Graph_Encoding, Graph_Encoding::ENDPOINTS_ENCODING);
}

TEST_F(ALI_Invocation, MisuseIsAnInternalError) {
  ASSERT_EQ(Read("V \"zek\"\nP\nRN\nU pkg%s pkg.ads\nG c Z s b [p pkg 1 1 none]\n"), 1);
  const Signature_Index S = 1;
  using Types::Assertion_Failure;
  // Index 0 is no signature, construct, relation or unit, so each call given 0 throws; none of the
  // failed Add_Relation calls leaves an entry.
  EXPECT_THROW(Add_Construct(Placement_Kind::IN_BODY, Construct_Kind::REGULAR_CONSTRUCT, 0,
                             Placement_Kind::IN_BODY),
               Assertion_Failure);
  EXPECT_THROW(Add_Relation(No_Name, 0, Invocation_Category::CALL, S), Assertion_Failure);
  // NO_INVOCATION is refused as a relation kind even with valid signatures.
  EXPECT_THROW(Add_Relation(No_Name, S, Invocation_Category::NO_INVOCATION, S), Assertion_Failure);
  EXPECT_THROW(Add_Relation(No_Name, S, Invocation_Category::CALL, 0), Assertion_Failure);
  EXPECT_EQ(Invocation_Relation.Last(), 0);
  EXPECT_THROW(Construct_Kind_Of(0), Assertion_Failure);
  EXPECT_THROW(Relation_Target(0), Assertion_Failure);
  EXPECT_THROW(Signature_Name(0), Assertion_Failure);
  // A null callback, t (past the last category letter s) and the NUL character are rejected too.
  EXPECT_THROW(For_Each_Construct(nullptr), Assertion_Failure);
  EXPECT_THROW(For_Each_Unit_Relation(0, [](Relation_Index) {}), Assertion_Failure);
  EXPECT_THROW(Invocation_Category_Of_Code('t'), Assertion_Failure);
  EXPECT_THROW(Placement_Of_Code('\0'), Assertion_Failure);
}

TEST_F(ALI_Invocation, OneLetterCodes) {
  // NO_INVOCATION and NO_DECLARATION_PLACEMENT both use Z, in different tables.
  EXPECT_EQ(Code_Of_Invocation_Category(Invocation_Category::NO_INVOCATION), 'Z');
  EXPECT_EQ(Code_Of_Invocation_Category(Invocation_Category::CALL), 'c');
  EXPECT_EQ(Code_Of_Invocation_Category(Invocation_Category::TYPE_INITIALIZATION), 's');
  EXPECT_EQ(Code_Of_Line_Kind(Graph_Line_Kind::INVOCATION_GRAPH_ATTRIBUTES_LINE), 'a');
  EXPECT_EQ(Code_Of_Encoding(Graph_Encoding::FULL_PATH_ENCODING), 'f');
  EXPECT_EQ(Code_Of_Construct_Kind(Construct_Kind::ELABORATE_SPEC_PROCEDURE), 's');
  EXPECT_EQ(Code_Of_Placement(Placement_Kind::NO_DECLARATION_PLACEMENT), 'Z');

  // Every letter of a kind converts back to it; other letters are no code.
  struct Code_Table {
    // Codes lists a kind's letters so that each letter's position equals the enumerator's numeric
    // value. Is_Code and Round_Trip wrap that kind's test and conversion.
    const char* Codes;
    bool (*Is_Code)(char);
    int (*Round_Trip)(char);
  };
  const Code_Table Tables[] = {
      {"car", Is_Line_Kind_Code, [](char C) { return static_cast<int>(Line_Kind_Of_Code(C)); }},
      {"efZ", Is_Encoding_Code, [](char C) { return static_cast<int>(Encoding_Of_Code(C)); }},
      {"bsZ", Is_Construct_Kind_Code,
       [](char C) { return static_cast<int>(Construct_Kind_Of_Code(C)); }},
      {"bsZ", Is_Placement_Code, [](char C) { return static_cast<int>(Placement_Of_Code(C)); }},
      {"abcdefghijklmnopqrsZ", Is_Invocation_Category_Code,
       [](char C) { return static_cast<int>(Invocation_Category_Of_Code(C)); }},
  };
  for (const Code_Table& T : Tables) {
    SCOPED_TRACE(T.Codes);
    const std::string Codes = T.Codes;
    // All 256 char values are tried. Is_Code must hold for exactly the listed letters, and each
    // listed letter must convert to its position, e.g. Z at position 2 of bsZ for both construct
    // kinds and placements.
    for (int C = 0; C < 256; ++C) {
      const char Ch = static_cast<char>(C);
      const size_t Pos = C == 0 ? std::string::npos : Codes.find(Ch);
      EXPECT_EQ(T.Is_Code(Ch), Pos != std::string::npos) << C;
      if (Pos != std::string::npos) {
        EXPECT_EQ(T.Round_Trip(Ch), static_cast<int>(Pos));
      }
    }
  }
  // The category letters number 20 with Z last, so the categories run from 0 to NO_INVOCATION =
  // 19, and each converts to its code and back.
  for (int K = 0; K <= static_cast<int>(Invocation_Category::NO_INVOCATION); ++K) {
    const auto Kind = static_cast<Invocation_Category>(K);
    EXPECT_EQ(Invocation_Category_Of_Code(Code_Of_Invocation_Category(Kind)), Kind);
  }
}

TEST_F(ALI_Invocation, Images) {
  // Image gives the enumerator's own upper-case name for each of these enumerations.
  EXPECT_EQ(Image(Invocation_Category::DEFAULT_INITIAL_CONDITION_VERIFICATION),
            "DEFAULT_INITIAL_CONDITION_VERIFICATION");
  EXPECT_EQ(Image(Invocation_Category::NO_INVOCATION), "NO_INVOCATION");
  EXPECT_EQ(Image(Placement_Kind::NO_DECLARATION_PLACEMENT), "NO_DECLARATION_PLACEMENT");
  EXPECT_EQ(Image(Construct_Kind::ELABORATE_BODY_PROCEDURE), "ELABORATE_BODY_PROCEDURE");
  EXPECT_EQ(Image(Graph_Encoding::ENDPOINTS_ENCODING), "ENDPOINTS_ENCODING");
  EXPECT_EQ(Image(Graph_Line_Kind::INVOCATION_RELATION_LINE), "INVOCATION_RELATION_LINE");
  EXPECT_EQ(Image(Unit_Role::IS_BODY_ONLY), "IS_BODY_ONLY");
  EXPECT_EQ(Image(Main_Kind::FUNC), "FUNC");
  EXPECT_EQ(Image(Tref_Kind::TREF_DERIVED), "TREF_DERIVED");
  EXPECT_EQ(Image(Visibility_Kind::OTHER), "OTHER");
}

} // namespace
