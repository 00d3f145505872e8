// The object file and linker option list at the end of the generated body:
// comment lines between two markers that the link driver reads, and the
// listings of -O (object files) and -K (linker options).
#include "bind/bindgen-internal.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "libinfo/ali.h"
#include "libinfo/binderr.h"

#include <algorithm>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Bindgen {

namespace {

using ALI::Unit;

constexpr std::string_view Item_Prefix = "   --   ";

// Whether the -K heading has been written in this run.
bool Linker_Options_Listed = false;

// The units of the order whose object goes into the list: no interface of
// a stand-alone library, no spec with a separate body.
bool Contributes_Object(Unit_Entry_Index U) {
  return !Unit[U].SAL_Interface && Unit[U].Role != ALI::Unit_Role::IS_SPEC;
}

// The object file of the unit's library file, when it exists.
std::optional<std::string> Object_Of(Unit_Entry_Index U) {
  const Types::Name_Id Object = ALI::ALIs[Unit[U].Library_Info].Object_File;
  if (Object == Types::No_Name) {
    return std::nullopt;
  }
  std::string Name = Namet::Name_Text(Object);
  struct stat Status;
  if (stat(Name.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode)) {
    return std::nullopt;
  }
  return Name;
}

// The options of one entry of the option table, in the order of its L
// lines; empty options are left out.
std::vector<std::string> Options_Of(ALI::Linker_Option_Index J) {
  const std::string Text = Namet::Name_Text(ALI::Linker_Options[J].Option_Text);
  std::vector<std::string> Options;
  size_t Start = 0;
  while (Start < Text.size()) {
    size_t End = Text.find('\0', Start);
    if (End == std::string::npos) {
      End = Text.size();
    }
    if (End > Start) {
      Options.push_back(Text.substr(Start, End - Start));
    }
    Start = End + 1;
  }
  return Options;
}

std::string Library_Directory_Option(int32_t J) {
  return "-L" + std::string(Osint::Library_Search_Directory(J));
}

// An item that would end its comment line, or make the link driver read
// another item, is refused.
bool Sound_Item(std::string_view Item, std::string_view What) {
  if (Item.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos) {
    return true;
  }
  // Shown as library information files write such characters: {hh}.
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string Image;
  for (char C : Item) {
    const auto Code = static_cast<unsigned char>(C);
    if (Code < 32 || Code == 127) {
      Image += {'{', Hex[Code >> 4], Hex[Code & 15], '}'};
    } else {
      Image += C;
    }
  }
  Binderr::Msg_Name_1 = Namet::Find_Or_Add_Name_Of_Text(Image);
  Binderr::Post_Error(std::string(What) + " % contains a line end or a NUL character");
  return false;
}

void Emit_Linker_Option(std::string_view Option) {
  if (Opt::List_Linker_Options) {
    if (Opt::Zero_Formatting) {
      Output::Write_Text_Line(Option);
    } else {
      if (!Linker_Options_Listed) {
        Output::End_Line();
        Output::Write_Text_Line("     LINKER OPTION LIST");
        Output::End_Line();
        Linker_Options_Listed = true;
      }
      Output::Write_Text("   ");
      Output::Write_Text_Line(Option);
    }
  }
  Write_Line(std::string(Item_Prefix) + std::string(Option));
}

void Emit_Options_Of(ALI::Linker_Option_Index J) {
  for (const std::string& Option : Options_Of(J)) {
    Emit_Linker_Option(Option);
  }
}

// The entries of the option table in the order of the list: those of units
// outside the implementation's internal files first; within each group,
// those of units elaborated later first; equal keys in table order.
std::vector<ALI::Linker_Option_Index> Sorted_Linker_Options() {
  std::vector<ALI::Linker_Option_Index> Entries;
  for (ALI::Linker_Option_Index J = 1; J <= ALI::Last_Linker_Option(); ++J) {
    Entries.push_back(J);
  }
  std::stable_sort(Entries.begin(), Entries.end(), [](auto A, auto B) {
    const ALI::Linker_Option_Record& X = ALI::Linker_Options[A];
    const ALI::Linker_Option_Record& Y = ALI::Linker_Options[B];
    if (X.Internal_File != Y.Internal_File) {
      return !X.Internal_File;
    }
    return Unit[X.Owner_Unit].Elab_Position > Unit[Y.Owner_Unit].Elab_Position;
  });
  return Entries;
}

void Emit_Run_Time_Library(std::string_view Library) {
  if (Opt::Shared_Runtime) {
    Emit_Linker_Option(Osint::Shared_Library_Link_Option(Library));
  } else {
    Emit_Linker_Option("-l" + std::string(Library));
  }
}

} // namespace

bool List_Items_Are_Sound() {
  bool Sound = true;
  const Bindo::Unit_Order& Order = *Current_Order;
  for (int32_t J = Order.First; J <= Order.Last(); ++J) {
    if (Contributes_Object(Order[J])) {
      if (const auto Object = Object_Of(Order[J])) {
        Sound = Sound_Item(*Object, "object file") && Sound;
      }
    }
  }
  for (int32_t J = 1; J <= Osint::Library_Search_Directory_Count(); ++J) {
    Sound = Sound_Item(Library_Directory_Option(J), "library directory option") && Sound;
  }
  for (ALI::Linker_Option_Index J = 1; J <= ALI::Last_Linker_Option(); ++J) {
    for (const std::string& Option : Options_Of(J)) {
      Sound = Sound_Item(Option, "linker option") && Sound;
    }
  }
  return Sound;
}

void Write_Object_And_Option_List() {
  Linker_Options_Listed = false;
  const Bindo::Unit_Order& Order = *Current_Order;
  Write_Line("--  BEGIN Object file/option list");

  if (Opt::Object_List_File_Name) {
    Osint::B::Open_List(*Opt::Object_List_File_Name);
  }
  for (int32_t J = Order.First; J <= Order.Last(); ++J) {
    if (!Contributes_Object(Order[J])) {
      continue;
    }
    if (const auto Object = Object_Of(Order[J])) {
      Write_Line(std::string(Item_Prefix) + *Object);
      if (Opt::List_Object_Files) {
        Output::Write_Text_Line(*Object);
      }
    }
  }
  if (Opt::Object_List_File_Name) {
    Osint::B::Close_List();
  }

  for (int32_t J = 1; J <= Osint::Library_Search_Directory_Count(); ++J) {
    Emit_Linker_Option(Library_Directory_Option(J));
  }
  const bool Run_Time = !Opt::No_Run_Time_Mode && !Opt::No_Default_Library_Dirs;
  if (Run_Time) {
    Write_Line(std::string(Item_Prefix) + (Opt::Shared_Runtime ? "-shared" : "-static"));
  }

  const std::vector<ALI::Linker_Option_Index> Entries = Sorted_Linker_Options();
  size_t First_Internal = 0;
  while (First_Internal < Entries.size() &&
         !ALI::Linker_Options[Entries[First_Internal]].Internal_File) {
    Emit_Options_Of(Entries[First_Internal]);
    ++First_Internal;
  }
  if (Run_Time) {
    if (Uses_Tasking) {
      Emit_Run_Time_Library("drosk");
    }
    Emit_Run_Time_Library("vurl");
  }
  for (size_t J = First_Internal; J < Entries.size(); ++J) {
    Emit_Options_Of(Entries[J]);
  }

  if (Opt::List_Linker_Options && !Opt::Zero_Formatting) {
    Output::End_Line();
  }
  Write_Line("--  END Object file/option list   ");
}

} // namespace Bindgen
