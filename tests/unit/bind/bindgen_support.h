// Helpers for the tests of the writer of the generated main program: a
// fixture in a scratch directory that reads library information files
// written there, orders their units as told, writes the generated files and
// reads them back.
#pragma once

#include "bind/bindgen.h"
#include "bind/osint-b.h"
#include "core/capture.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/osint_support.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/targparm.h"
#include "libinfo/ali.h"
#include "libinfo/binderr.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Test_Support {

inline std::string Read_File(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream S;
  S << In.rdbuf();
  return S.str();
}

// The lines of a text.
inline std::vector<std::string> Lines_Of(const std::string& Text) {
  std::vector<std::string> Lines;
  std::string Line;
  std::istringstream In(Text);
  while (std::getline(In, Line)) {
    Lines.push_back(Line);
  }
  return Lines;
}

// Lines (each whole) that the text holds in this order, others between.
inline ::testing::AssertionResult Has_Lines(const std::string& Text,
                                            const std::vector<std::string>& Expected) {
  const std::vector<std::string> Lines = Lines_Of(Text);
  size_t At = 0;
  for (const std::string& E : Expected) {
    while (At < Lines.size() && Lines[At] != E) {
      ++At;
    }
    if (At == Lines.size()) {
      return ::testing::AssertionFailure() << "missing or out of order: [" << E << "] in\n" << Text;
    }
    ++At;
  }
  return ::testing::AssertionSuccess();
}

// None of the lines is in the text.
inline ::testing::AssertionResult Lacks_Lines(const std::string& Text,
                                              const std::vector<std::string>& Absent) {
  const std::vector<std::string> Lines = Lines_Of(Text);
  for (const std::string& A : Absent) {
    for (const std::string& L : Lines) {
      if (L == A) {
        return ::testing::AssertionFailure() << "unexpected: [" << A << "] in\n" << Text;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

class Bindgen_Test : public ::testing::Test {
protected:
  Bindgen_Test() : Here(Dir.Path) {}
  ~Bindgen_Test() override = default;

  void SetUp() override {
    Output::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Snames::Enter_Preset_Names();
    Csets::Initialize();
    Osint::Initialize();
    Osint::B::Initialize();
    Osint::Add_Command_Line_File("main.ali", 0);
    Osint::B::Next_ALI_File();
    ALI::Initialize();
    ALI::Reset_Library_Tables();
    Bindgen::Initialize_Tables();
    Binderr::Reset_Counts();
    ALI::Cumulative_Restrictions = {};
    Order.Init();
    Opt::Search_Primary_Directory = false;
    Osint::Append_Library_Directory("lib");
  }

  void TearDown() override {
    Opt::Bind_Main_Program = true;
    Opt::Bind_For_Library = false;
    Opt::Mirkelan_Mode = false;
    Opt::Minimal_Binder = false;
    Opt::No_Main_Subprogram = false;
    Opt::Force_Elaboration_Flag_Checks = false;
    Opt::List_Linker_Options = false;
    Opt::List_Object_Files = false;
    Opt::Object_List_File_Name.reset();
    Opt::Zero_Formatting = false;
    Opt::Shared_Runtime = false;
    Opt::No_Run_Time_Mode = false;
    Opt::Configurable_Run_Time_Mode = false;
    Opt::No_Default_Library_Dirs = false;
    Opt::Sec_Stack_Used = false;
    Opt::Detect_Blocking = false;
    Opt::Stand_Alone_Interface_Seen = false;
    Opt::Main_Program_Names = {"adafinal", "adainit", "ada_main"};
    Targparm::Command_Line_Args = true;
    Targparm::Exit_Status_Supported = true;
    Targparm::Suppress_Standard_Library = false;
    Targparm::Configurable_Run_Time = false;
    Opt::Search_Primary_Directory = true;
    Opt::Time_Slice_Set = false;
    Opt::Exception_Tracebacks = false;
    Opt::Symbolic_Tracebacks = false;
    Opt::Default_Primary_Stack_Size = -1;
    Opt::Default_Exit_Status = 0;
    Opt::Alternate_Main_Name_Given = false;
    Opt::Alternate_Main_Name.reset();
    Targparm::Use_Ada_Main_Program_Name = false;
    ALI::Cumulative_Restrictions = {};
    Binderr::Reset_Counts();
    Order.Free_Storage();
    Output::Initialize();
  }

  // Writes the library information file Name with Text, and its object
  // unless No_Object, then reads it.
  void Library_File(const std::string& Name, const std::string& Text, bool No_Object = false) {
    Dir.Write(Name, Text);
    if (!No_Object) {
      Dir.Write(Name.substr(0, Name.rfind('.')) + ".o");
    }
    const Types::Name_Id File = Namet::Find_Or_Add_Name_Of_Text(Name);
    Opt::Search_Primary_Directory = true;
    const Osint::Library_Text Loaded = Osint::Load_Library_Info(File, true);
    Opt::Search_Primary_Directory = false;
    ASSERT_NE(Loaded.Text, nullptr) << Name;
    ALI::Scan_ALI(File, Loaded, false, "X", false, true);
    std::free(Loaded.Text);
  }

  // Puts the units of these names, in this order, in the elaboration order.
  void Elaborate(const std::vector<std::string>& Units) {
    const int32_t Before = Order.Last();
    for (const std::string& U : Units) {
      for (ALI::Unit_Entry_Index J = 1; J <= ALI::Last_Unit_Entry(); ++J) {
        if (Namet::Name_Text(ALI::Unit[J].Unit_Name) == U) {
          Order.Add_Item(J);
          ALI::Unit[J].Elab_Position = Order.Last();
        }
      }
    }
    ASSERT_EQ(Order.Last() - Before, static_cast<int32_t>(Units.size()));
  }

  // A library information text: Head before the P line (an M line), then
  // the unit lines.
  static std::string Ali(const std::string& Units, const std::string& Head = "") {
    return "V \"VURL Lib v12\"\n" + Head + "P ZX\nRN\n\n" + Units +
           "\nD x.adb 20240101000000 11111111\n";
  }

  // A main procedure that withs a package with elaboration code in spec and
  // body, and a package without body whose spec has elaboration code.
  void Small_Program() {
    Library_File("main.ali", "V \"VURL Lib v12\"\nM P W=b\nP ZX\nRN\n\n"
                             "U main%b main.adb 11111111 NE SU\nW p%s p.adb p.ali\n"
                             "W q%s q.ads q.ali\n\nD main.adb 20240101000000 11111111\n");
    Library_File("p.ali", "V \"VURL Lib v12\"\nP ZX\nRN\n\nU p%b p.adb 22222222 EE PK\n\n"
                          "U p%s p.ads 33333333 EE PK\n\nD p.adb 20240101000000 22222222\n");
    Library_File("q.ali", "V \"VURL Lib v12\"\nP ZX\nRN\n\nU q%s q.ads 44444444 EE PK\n\n"
                          "D q.ads 20240101000000 44444444\n");
    Elaborate({"q%s", "p%s", "p%b", "main%b"});
  }

  // Writes the generated files as "b~main.ad?" and returns the spec and the
  // body.
  std::pair<std::string, std::string> Generate() {
    Bindgen::Write_Binder_Program("b~main.adb", Order);
    return {Read_File(Dir / "b~main.ads"), Read_File(Dir / "b~main.adb")};
  }

  Osint_Run Run{{"vurlbind"}};
  Scratch_Directory Dir;
  Scoped_Directory_Change Here;
  Bindo::Unit_Order Order{1, 100, 100, "Test.Order"};
};

} // namespace Test_Support
