// The restriction lines of library information files, in their two forms,
// their combination into the partition's cumulative summary, and the R lines
// that name units.
#include "core/namet.h"
#include "core/rident.h"
#include "libinfo/ali-internal.h"
#include "libinfo/ali.h"

#include <algorithm>
#include <climits>

namespace ALI {

namespace {

using Rident::Restriction_Id;

// Raised inside the restriction lines for a malformed one when errors are
// tolerated, so that the reader can drop the restrictions of the file.
struct Bad_R_Line {};

// The counted restrictions whose cumulative count is the largest count of a
// file rather than the sum.
bool Counts_By_Maximum(int Pos) {
  const auto R = static_cast<Restriction_Id>(Pos);
  return R == Restriction_Id::MAX_PROTECTED_ENTRIES ||
         R == Restriction_Id::MAX_SELECT_ALTERNATIVES || R == Restriction_Id::MAX_TASK_ENTRIES;
}

int Counted(int Pos) {
  return Pos - First_Counted_Position;
}

void Set_Plain(Restriction_Summary& File_R, int Pos) {
  File_R.Set.Of[Pos] = true;
  Cumulative_Restrictions.Set.Of[Pos] = true;
}

void Violate_Plain(Restriction_Summary& File_R, int Pos) {
  File_R.Violated.Of[Pos] = true;
  Cumulative_Restrictions.Violated.Of[Pos] = true;
}

void Set_Counted(Restriction_Summary& File_R, int Pos, int32_t Limit) {
  Restriction_Summary& C = Cumulative_Restrictions;
  File_R.Set.Of[Pos] = true;
  File_R.Value.Of[Counted(Pos)] = Limit;
  if (!C.Set.Of[Pos]) {
    C.Set.Of[Pos] = true;
    C.Value.Of[Counted(Pos)] = Limit;
  } else {
    C.Value.Of[Counted(Pos)] = std::min(C.Value.Of[Counted(Pos)], Limit);
  }
}

void Violate_Counted(Restriction_Summary& File_R, int Pos, int32_t Count) {
  Restriction_Summary& C = Cumulative_Restrictions;
  File_R.Violated.Of[Pos] = true;
  File_R.Count.Of[Counted(Pos)] = Count;
  C.Violated.Of[Pos] = true;
  int32_t& Total = C.Count.Of[Counted(Pos)];
  if (Counts_By_Maximum(Pos)) {
    Total = std::max(Total, Count);
  } else if (Total > INT32_MAX - Count) {
    Total = INT32_MAX;
    C.Unknown.Of[Counted(Pos)] = true;
  } else {
    Total += Count;
  }
}

void Mark_Unknown(Restriction_Summary& File_R, int Pos) {
  File_R.Unknown.Of[Counted(Pos)] = true;
  Cumulative_Restrictions.Unknown.Of[Counted(Pos)] = true;
}

// The position of the restriction whose image is Name, or -1.
int Position_Of_Image(std::string_view Name) {
  for (int Pos = 0; Pos < Summary_Positions; ++Pos) {
    if (Rident::Image(static_cast<Restriction_Id>(Pos)) == Name) {
      return Pos;
    }
  }
  return -1;
}

} // namespace

void Scanner::Scan_Restrictions() {
  Find_Required_Line('R');
  if (Ignored('R')) {
    while (Key == 'R') {
      Skip_Whole_Line();
      Read_Next_Line();
    }
    return;
  }

  const Restriction_Summary Saved = Cumulative_Restrictions;
  try {
    if (Peek() == 'N') {
      Scan_Second_Form_Restrictions();
    } else {
      Scan_First_Form_Restrictions();
      Read_Next_Line();
    }
  } catch (const Bad_R_Line&) {
    // Only with tolerated errors: the file counts as having no restrictions.
    Cumulative_Restrictions = Saved;
    ALIs[Id].Restrictions = Restriction_Summary{};
    Skip_Whole_Line();
    Read_Next_Line();
    while (Key == 'R') {
      Skip_Whole_Line();
      Read_Next_Line();
    }
    return;
  }

  while (Key == 'R') {
    Scan_No_Dep_Line();
    Read_Next_Line();
  }
}

// One line: a letter for each plain restriction, then for each counted one
// its limit part and its violation part.
void Scanner::Scan_First_Form_Restrictions() {
  const auto Bad = [this] {
    if (!Tolerate_Errors) {
      Report_Bad_Format();
    }
    throw Bad_R_Line();
  };
  Restriction_Summary& File_R = ALIs[Id].Restrictions;

  Expect_Char(' ');
  Skip_Blanks();
  for (int Pos = 0; Pos < First_Counted_Position; ++Pos) {
    switch (Peek()) {
    case 'r':
      Set_Plain(File_R, Pos);
      break;
    case 'v':
      Violate_Plain(File_R, Pos);
      break;
    case 'n':
      break;
    default:
      Bad();
    }
    ++P;
  }

  for (int Pos = First_Counted_Position; Pos < Summary_Positions; ++Pos) {
    if (Peek() == 'r') {
      ++P;
      Set_Counted(File_R, Pos, Read_Natural());
    } else if (Peek() == 'n') {
      ++P;
    } else {
      Bad();
    }

    if (Peek() == 'v') {
      ++P;
      Violate_Counted(File_R, Pos, Read_Natural());
      if (Peek() == '+') {
        ++P;
        Mark_Unknown(File_R, Pos);
      }
    } else if (Peek() == 'n') {
      ++P;
    } else {
      Bad();
    }
  }

  Skip_Blanks();
  if (!At_Line_End()) {
    Bad();
  }
  End_Line();
}

// The RN line, then a line for each restriction set (RR) or violated (RV),
// up to a line that starts with R and a blank or with another key.
void Scanner::Scan_Second_Form_Restrictions() {
  const auto Bad = [this] {
    if (!Tolerate_Errors) {
      Report_Bad_Format();
    }
    throw Bad_R_Line();
  };

  Skip_Whole_Line();
  Read_Next_Line();
  while (Key == 'R' && !Is_Blank(Peek()) && !At_Line_End()) {
    const char Kind = Next_Char();
    Expect_Char(' ');
    const int32_t Start = P;
    while (!At_Line_End() && Peek() != '=') {
      ++P;
    }
    const int Pos = Position_Of_Image(std::string_view(T + Start, static_cast<size_t>(P - Start)));
    if (Pos < 0) {
      Skip_Whole_Line();
      Read_Next_Line();
      continue;
    }
    if (Kind != 'R' && Kind != 'V') {
      Bad();
    }

    Restriction_Summary& File_R = ALIs[Id].Restrictions;
    if (Pos < First_Counted_Position) {
      if (!At_Line_End()) {
        Bad();
      }
      if (Kind == 'R') {
        Set_Plain(File_R, Pos);
      } else {
        Violate_Plain(File_R, Pos);
      }
    } else {
      if (Peek() != '=') {
        Bad();
      }
      ++P;
      const int32_t N = Read_Natural();
      if (Kind == 'R') {
        Set_Counted(File_R, Pos, N);
      } else {
        Violate_Counted(File_R, Pos, N);
        if (Peek() == '+') {
          ++P;
          Mark_Unknown(File_R, Pos);
        }
      }
      if (!At_Line_End()) {
        Bad();
      }
    }
    End_Line();
    Read_Next_Line();
  }
}

void Scanner::Scan_No_Dep_Line() {
  const Name_Id Name = Read_Name(false, false);
  End_Line();
  No_Deps.Add_Item(No_Dep_Record{Id, Name});
}

} // namespace ALI
