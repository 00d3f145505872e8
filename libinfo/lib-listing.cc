/*
 * Lists the units of the unit table and describes single units. List_Units gathers every unit from
 * Main_Unit to Last_Unit and orders them with Sort_Units. It then writes either each listed unit's
 * full source path or a table of name, file and time stamp. Write_Unit_Info writes one unit's
 * name, number and node kinds, and on request the units named by its plain with clauses. Readable
 * names are copied out of the shared name buffer into strings.
 */
#include "core/namet.h"
#include "core/output.h"
#include "libinfo/lib-internal.h"
#include "libinfo/uname.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"

#include <algorithm>
#include <vector>

namespace Lib {

namespace {

using namespace Sinfo::Nodes;

// Widths of the name and file columns of the unit list.
constexpr int Name_Column_Width = 33;
constexpr int File_Column_Width = 30;

// Unit order: by name, units without a name after all others.
bool Unit_Before(Unit_Number A, Unit_Number B) {
  const Name_Id Name_A = Unit_Name(A);
  const Name_Id Name_B = Unit_Name(B);
  // A nameless unit is never before another, and every named unit is before it, so nameless units
  // sort last and compare equal among themselves.
  if (Name_A == Types::No_Name) {
    return false;
  }
  if (Name_B == Types::No_Name) {
    return true;
  }
  return Uname::Sorts_Before(Name_A, Name_B);
}

void Write_Padded(std::string_view Text, int Width) {
  Output::Write_Text(Text);
  Output::Write_Blanks(Width - static_cast<int>(Text.size()));
}

// The name of U as people read it, or nothing for a unit without a name.
std::string Readable_Name(Unit_Number U) {
  if (Unit_Name(U) == Types::No_Name) {
    return {};
  }
  Uname::Unit_Name_Text(Unit_Name(U), true);
  return std::string(Namet::Shared_Name_Buffer.Text());
}

void Write_Unit_Line(Unit_Number U) {
  const std::string Name = Readable_Name(U);
  // A name of at most 32 characters is padded to 33 columns, which keeps at least one blank before
  // the file; a 33-character name is written alone and the next line starts with 33 blanks.
  if (Name.size() <= Name_Column_Width - 1) {
    Write_Padded(Name, Name_Column_Width);
  } else {
    Output::Write_Text(Name);
    Output::End_Line();
    Output::Write_Blanks(Name_Column_Width);
  }

  const Source_File_Number S = Source_Index(U);
  const std::string File = Namet::Name_Text(Sinput::Full_Path_Name_Of(S));
  // A file name of 30 or more characters wraps the same way, and the blanks then cover both
  // columns so the time stamp stays under its heading.
  if (File.size() < File_Column_Width) {
    Write_Padded(File, File_Column_Width);
  } else {
    Output::Write_Text(File);
    Output::End_Line();
    Output::Write_Blanks(Name_Column_Width + File_Column_Width);
  }
  Output::Write_Text(Sinput::Time_Stamp(S).View());
  Output::End_Line();
}

} // namespace

// std::sort_heap is not stable, so units that compare equal may come out in any order.
void Sort_Units(std::span<Unit_Number> Unit_Numbers) {
  // A heap sort: no allocation and no recursion, whatever the order given.
  std::make_heap(Unit_Numbers.begin(), Unit_Numbers.end(), Unit_Before);
  std::sort_heap(Unit_Numbers.begin(), Unit_Numbers.end(), Unit_Before);
}

void List_Units(bool File_Names_Only) {
  std::vector<Unit_Number> Sorted;
  for (Unit_Number U = Main_Unit; U <= Last_Unit(); ++U) {
    Sorted.push_back(U);
  }
  Sort_Units(Sorted);
  Output::End_Line();

  if (File_Names_Only) {
    for (const Unit_Number U : Sorted) {
      // Only this form skips units marked Not_Listed; the table below lists every unit.
      if (!Not_Listed(U)) {
        Namet::Print_Name(Sinput::Full_Path_Name_Of(Source_Index(U)));
        Output::End_Line();
      }
    }
  } else {
    Write_Padded("Unit name", Name_Column_Width);
    Write_Padded("File name", File_Column_Width);
    Output::Write_Text("Time stamp");
    Output::End_Line();
    Write_Padded("---------", Name_Column_Width);
    Write_Padded("---------", File_Column_Width);
    Output::Write_Text("----------");
    Output::End_Line();
    Output::End_Line();
    for (const Unit_Number U : Sorted) {
      Write_Unit_Line(U);
    }
  }
  Output::End_Line();
}

void Write_Unit_Info(Unit_Number U, Node_Id N, std::string_view Prefix, bool With_Withs) {
  Output::Write_Text(Prefix);
  Output::Write_Text(Readable_Name(U));
  Output::Write_Text(", unit ");
  Output::Write_Integer(U);
  Output::Write_Text(", ");
  Output::Write_Integer(N);
  Output::Write_Text("=");
  Output::Write_Text(Image(Nkind(N)));
  if (Atree::Differs_From_Original(N)) {
    const Node_Id Orig = Atree::Original_Of(N);
    Output::Write_Text(", orig = ");
    Output::Write_Integer(Orig);
    Output::Write_Text("=");
    Output::Write_Text(Image(Nkind(Orig)));
  }
  Output::End_Line();

  // The with list is written only on request, and only for a unit that has a unit node.
  if (!With_Withs || Unit_Node(U) == Types::Empty) {
    return;
  }
  auto Is_Plain_With = [](Node_Id Item) {
    return Nkind(Item) == N_WITH_CLAUSE && !Limited_Present(Item);
  };
  // The first pass finds the first plain, non-limited with clause, so the heading and its two
  // indentation levels appear only when at least one name follows.
  Node_Id Item = Nlists::First_Of_List(Context_Items(Unit_Node(U)));
  while (Item != Types::Empty && !Is_Plain_With(Item)) {
    Item = Nlists::Next_In_List(Item);
  }
  if (Item == Types::Empty) {
    return;
  }
  Output::Indent_More();
  Output::Write_Text_Line("withs:");
  Output::Indent_More();
  for (; Item != Types::Empty; Item = Nlists::Next_In_List(Item)) {
    if (!Is_Plain_With(Item)) {
      continue;
    }
    const Node_Id Withed = Library_Unit(Item);
    VURL_CHECK(Withed != Types::Empty, Unit_Name_For_Checks);
    Output::Write_Text(Readable_Name(Unit_Of_Unit_Node(Withed)));
    if (Implicit_With(Item)) {
      Output::Write_Text(" -- implicit");
    }
    Output::End_Line();
  }
  Output::Indent_Less();
  Output::Write_Text_Line("end withs");
  Output::Indent_Less();
}

} // namespace Lib
