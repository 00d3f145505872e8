#include "core/snames.h"

#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/table.h"

#include <array>

namespace Snames {

namespace {

constexpr const char* Unit = "snames";

// Compile-time checks of the list.

constexpr char Lower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

constexpr bool Has_Lower_Case(std::string_view S) {
  for (char C : S) {
    if (C >= 'a' && C <= 'z') {
      return true;
    }
  }
  return false;
}

// True when the identifier of an entry spells its text: "_x" as uX, the
// operator name "Ox" as Op_X, an upper-case text as itself, any other text
// in mixed case.
constexpr bool Spells(std::string_view Id, std::string_view Text) {
  // An identifier with no lower-case letter must equal its text exactly: RESULT spells "RESULT".
  if (!Has_Lower_Case(Id)) {
    return Id == Text;
  }
  // uTag spells "_tag": the 'u' and the '_' are dropped, and the rest is compared.
  if (Id.size() > 1 && Id[0] == 'u' && Id[1] >= 'A' && Id[1] <= 'Z') {
    Id.remove_prefix(1);
    if (Text.empty() || Text[0] != '_') {
      return false;
    }
    Text.remove_prefix(1);
  } else if (Id.starts_with("Op_")) {
    Id.remove_prefix(3);
    if (Text.empty() || Text[0] != 'O') {
      return false;
    }
    Text.remove_prefix(1);
  }
  if (Id.size() != Text.size()) {
    return false;
  }
  // Only the identifier is folded, so the text must be in lower case after its prefix:
  // Default_Value spells "default_value" but not "Default_value".
  for (size_t I = 0; I < Id.size(); ++I) {
    if (Lower(Id[I]) != Text[I]) {
      return false;
    }
  }
  return true;
}

constexpr bool Spells_Lower(std::string_view Upper, std::string_view Text) {
  if (Upper.size() != Text.size()) {
    return false;
  }
  for (size_t I = 0; I < Upper.size(); ++I) {
    if (Lower(Upper[I]) != Text[I]) {
      return false;
    }
  }
  return true;
}

static_assert(Preset_Count == 909);
// A coarse check on the joined text. Each name is at least two characters long and is followed by
// a '#', so the text must hold more than two characters per name.
static_assert(sizeof(Preset_Name_List) - 1 > 909 * 2);

#define VURL_SNAMES_NAME(Id, Text)                                                                 \
  static_assert(Spells(#Id, Text), "identifier does not spell " Text);                             \
  static_assert(std::string_view(Text).size() > 1, "one-character preset name " Text);
// Attribute numbers are offsets from the start of the attribute stretch, and they run on across
// its later groups, because groups take no index. So ATTRIBUTE_ABORT_SIGNAL must be 0, since
// Index_Abort_Signal equals First_Attributes.
#define VURL_SNAMES_ATTRIBUTE(Id, Upper, Text)                                                     \
  VURL_SNAMES_NAME(Id, Text)                                                                       \
  static_assert(Spells_Lower(#Upper, Text), "literal does not spell " Text);                       \
  static_assert(ATTRIBUTE_##Upper == Index_##Id - First_Attributes,                                \
                "attribute out of place: " Text);
#define VURL_SNAMES_PRAGMA(Id, Upper, Text)                                                        \
  VURL_SNAMES_NAME(Id, Text)                                                                       \
  static_assert(Spells_Lower(#Upper, Text), "literal does not spell " Text);                       \
  static_assert(PRAGMA_##Upper == Index_##Id - First_Configuration_Pragmas,                        \
                "pragma out of place: " Text);
#define VURL_SNAMES_GROUP(Group)
VURL_PRESET_NAMES(VURL_SNAMES_NAME, VURL_SNAMES_ATTRIBUTE, VURL_SNAMES_PRAGMA, VURL_SNAMES_GROUP)
#undef VURL_SNAMES_NAME
#undef VURL_SNAMES_ATTRIBUTE
#undef VURL_SNAMES_PRAGMA
#undef VURL_SNAMES_GROUP

// The numbered stretches hold nothing but numbered names.
static_assert(ATTRIBUTE_CPU == First_Special_Attributes - First_Attributes);
static_assert(PRAGMA_CPU == First_Conventions - First_Configuration_Pragmas);
// Only the sizes are checked. The order of each extra-name array must match its enum by hand,
// because the lookups return the first extra number plus the array position.
static_assert(std::size(Extra_Attribute_Names) == ATTRIBUTE_INTERRUPT_PRIORITY - ATTRIBUTE_CPU + 1);
static_assert(std::size(Extra_Pragma_Names) == UNKNOWN_PRAGMA - PRAGMA_CPU);

// Convention names map to conventions by spelling: the inverse of
// Convention_Names over the convention stretch.
constexpr int Convention_Stretch = Last_Convention_Name - First_Convention_Name + 1;

// The conventions stretch is not in Convention_Id order, so a map is needed: Name_Cobol is at
// offset 21 in the stretch, and Map[21] becomes CONVENTION_COBOL, which is 27. Names outside the
// stretch (c, entry, protected) are skipped. A value of -1 marks a slot that is not yet filled.
constexpr std::array<int, Convention_Stretch> Make_Convention_Map() {
  std::array<int, Convention_Stretch> Map{};
  for (int& M : Map) {
    M = -1;
  }
  for (int C = 0; C < Convention_Count; ++C) {
    const Name_Id N = Convention_Names[C];
    if (N >= First_Convention_Name && N <= Last_Convention_Name) {
      Map[N - First_Convention_Name] = C;
    }
  }
  return Map;
}
constexpr std::array<int, Convention_Stretch> Convention_Map = Make_Convention_Map();

constexpr bool Every_Convention_Name_Mapped() {
  for (int M : Convention_Map) {
    if (M < 0) {
      return false;
    }
  }
  return true;
}
static_assert(Every_Convention_Name_Mapped());

// The further names of conventions, as at start of a run.
constexpr Convention_Identifier_Entry Default_Convention_Identifiers[] = {
    {Name_Asm, CONVENTION_ASSEMBLER},   {Name_Assembly, CONVENTION_ASSEMBLER},
    {Name_Default, CONVENTION_C},       {Name_External, CONVENTION_C},
    {Name_C_Plus_Plus, CONVENTION_CPP}, {Name_Dll, CONVENTION_STDCALL},
    {Name_Win32, CONVENTION_STDCALL},
};

constinit Table::Table<Convention_Identifier_Entry, int32_t>
    Name_Convention_Identifiers(1, 50, 200, "Name_Convention_Identifiers");

bool In(Name_Id N, Name_Id First, Name_Id Last) {
  return N >= First && N <= Last;
}

// The row of the first entry for N, 0 when none.
int32_t Convention_Row(Name_Id N) {
  // A linear search in which the first row wins. Recording a name again with another convention
  // leaves the earlier row in effect; for example, Name_Asm stays CONVENTION_ASSEMBLER.
  for (int32_t Row = 1; Row <= Name_Convention_Identifiers.Last(); ++Row) {
    if (Name_Convention_Identifiers[Row].Name == N) {
      return Row;
    }
  }
  return 0;
}

} // namespace

void Elaborate_Body() {
  Name_Convention_Identifiers.Reset_Table();
}

void Enter_Preset_Names() {
  const std::string_view List = Preset_Name_List;
  Name_Id Last = Types::No_Name;
  size_t Start = 0;
  // The list ends with an empty item: in "...#some##", Start lands on the last '#' and the loop
  // stops. Each name is placed alone in the shared buffer before the lookup.
  while (List[Start] != '#') {
    const size_t End = List.find('#', Start);
    Namet::Shared_Name_Buffer.Length = 0;
    Namet::Shared_Buffer_Add_Text(List.substr(Start, End - Start));
    Last = Namet::Find_Or_Add_Name();
    Start = End + 1;
  }
  // Confirms that the last name received the id the header derives for it.
  VURL_CHECK(Last == Last_Preset_Name, Unit);

  // The reset makes a repeated call start again from the seven default rows.
  Name_Convention_Identifiers.Reset_Table();
  for (const Convention_Identifier_Entry& E : Default_Convention_Identifiers) {
    Name_Convention_Identifiers.Add_Item(E);
  }
}

// Numbers.

Attribute_Id Attribute_Of_Name(Name_Id N) {
  // The three extras are tried first. Any other N is taken as an offset into the attribute stretch
  // with no range test, so N must be an attribute name.
  for (size_t K = 0; K < std::size(Extra_Attribute_Names); ++K) {
    if (N == Extra_Attribute_Names[K]) {
      return static_cast<Attribute_Id>(ATTRIBUTE_CPU + K);
    }
  }
  return static_cast<Attribute_Id>(N - First_Attribute_Name);
}

Pragma_Id Pragma_Of_Name(Name_Id N) {
  if (In(N, First_Pragma_Name, Last_Pragma_Name)) {
    return static_cast<Pragma_Id>(N - First_Pragma_Name);
  }
  for (size_t K = 0; K < std::size(Extra_Pragma_Names); ++K) {
    if (N == Extra_Pragma_Names[K]) {
      return static_cast<Pragma_Id>(PRAGMA_CPU + K);
    }
  }
  return UNKNOWN_PRAGMA;
}

Convention_Id Convention_Of_Name(Name_Id N) {
  // c is a one-character name outside the stretch, so it is tested first. A name that is neither c
  // nor in the stretch must have a table row, or the check fails.
  if (N == Name_C) {
    return CONVENTION_C;
  }
  if (In(N, First_Convention_Name, Last_Convention_Name)) {
    return static_cast<Convention_Id>(Convention_Map[N - First_Convention_Name]);
  }
  const int32_t Row = Convention_Row(N);
  VURL_CHECK(Row != 0, Unit);
  return Name_Convention_Identifiers[Row].Convention;
}

Name_Id Name_Of_Convention(Convention_Id C) {
  return Convention_Names[C];
}

int32_t Locking_Policy_Of_Name(Name_Id N) {
  // An offset with no range test: Name_Inheritance_Locking gives 1. N must be a name of the
  // matching policy class.
  return N - First_Locking_Policy_Name;
}

int32_t Queuing_Policy_Of_Name(Name_Id N) {
  return N - First_Queuing_Policy_Name;
}

int32_t Task_Dispatching_Policy_Of_Name(Name_Id N) {
  return N - First_Task_Dispatching_Policy_Name;
}

void Record_Convention_Identifier(Name_Id Id, Convention_Id Convention) {
  Name_Convention_Identifiers.Add_Item({Id, Convention});
}

int32_t Convention_Identifier_Count() {
  return Name_Convention_Identifiers.Last();
}

Convention_Identifier_Entry Convention_Identifier(int32_t Row) {
  VURL_CHECK(Row >= 1 && Row <= Name_Convention_Identifiers.Last(), Unit);
  return Name_Convention_Identifiers[Row];
}

// Name classes.

bool Is_Keyword_For_Version(Name_Id N) {
  using Opt::Language_Version;
  // A zero byte info rules N out before the version is looked at.
  if (Namet::Name_Byte_Info(N) == 0) {
    return false;
  }
  switch (Opt::Ada_Language_Version) {
  // Ada 83 also excludes the Ada 95 reserved words and then falls through to the Ada 95 rules. So
  // "abstract" is no keyword there, and "overriding" is one only with Debug_Flag_Dot_D.
  case Language_Version::ADA_83:
    if (In(N, First_Reserved_Word_95, Last_Reserved_Word_95)) {
      return false;
    }
    [[fallthrough]];
  case Language_Version::ADA_95:
    if (N == Name_Interface || N == Name_Synchronized || N == Name_Some) {
      return false;
    }
    if (N == Name_Overriding) {
      return Debug::Debug_Flag_Dot_D;
    }
    return true;
  case Language_Version::ADA_2005:
    return N != Name_Some;
  case Language_Version::ADA_2012:
  case Language_Version::ADA_2022:
  case Language_Version::ADA_WITH_EXTENSIONS:
    return true;
  }
  return true;
}

bool Is_Attribute_Name(Name_Id N) {
  // Elab_Subp_Body lies inside the attribute stretch but counts only in Mirkelan_Mode. The entity
  // and type tests below apply no such condition.
  if (N == Name_Elab_Subp_Body) {
    return Opt::Mirkelan_Mode;
  }
  return In(N, First_Attribute_Name, Last_Attribute_Name);
}

bool Is_Function_Attribute_Name(Name_Id N) {
  return In(N, First_Function_Attribute_Name, Last_Function_Attribute_Name);
}

bool Is_Procedure_Attribute_Name(Name_Id N) {
  return In(N, First_Procedure_Attribute_Name, Last_Procedure_Attribute_Name);
}

bool Is_Entity_Or_Type_Attribute(Name_Id N) {
  // Entity and type attributes are the last two groups of the attribute stretch, so one range
  // covers both.
  return In(N, First_Entity_Attribute_Name, Last_Attribute_Name);
}

bool Is_Type_Attribute_Name(Name_Id N) {
  return In(N, First_Type_Attribute_Name, Last_Attribute_Name);
}

bool Is_Special_Attribute_Name(Name_Id N) {
  return In(N, First_Special_Attribute_Name, Last_Special_Attribute_Name);
}

bool Is_Pragma_Name(Name_Id N) {
  return Pragma_Of_Name(N) != UNKNOWN_PRAGMA;
}

bool Is_Configuration_Pragma_Name(Name_Id N) {
  // Two names from outside the configuration stretch also count: default_scalar_storage_order and
  // fast_math, both of them attribute names.
  return In(N, First_Pragma_Name, Last_Configuration_Pragma_Name) ||
         N == Name_Default_Scalar_Storage_Order || N == Name_Fast_Math;
}

bool Is_Convention_Name(Name_Id N) {
  // The names of CONVENTION_ENTRY and CONVENTION_PROTECTED are neither c nor in the stretch, so
  // they count only once they are recorded in the table.
  return In(N, First_Convention_Name, Last_Convention_Name) || N == Name_C ||
         Convention_Row(N) != 0;
}

bool Is_Operator_Symbol_Name(Name_Id N) {
  return In(N, First_Operator_Name, Last_Operator_Name);
}

bool Is_Locking_Policy_Name(Name_Id N) {
  return In(N, First_Locking_Policy_Name, Last_Locking_Policy_Name);
}

bool Is_Queuing_Policy_Name(Name_Id N) {
  return In(N, First_Queuing_Policy_Name, Last_Queuing_Policy_Name);
}

bool Is_Task_Dispatching_Policy_Name(Name_Id N) {
  return In(N, First_Task_Dispatching_Policy_Name, Last_Task_Dispatching_Policy_Name);
}

bool Is_Partition_Elaboration_Policy_Name(Name_Id N) {
  return In(N, First_Partition_Elaboration_Policy_Name, Last_Partition_Elaboration_Policy_Name);
}

} // namespace Snames
