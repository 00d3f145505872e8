#include "bind/vurlbind.h"

#include "bind/bcheck.h"
#include "bind/bindgen.h"
#include "bind/bindusg.h"
#include "bind/order/bindo.h"
#include "bind/osint-b.h"
#include "core/casing.h"
#include "core/csets.h"
#include "core/debug.h"
#include "core/fmap.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/switch.h"
#include "core/targparm.h"
#include "core/vurlvsn.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"
#include "libinfo/binderr.h"

#include <cstdlib>

namespace Vurlbind {

namespace {

using Types::Name_Id;

constexpr std::string_view Tool_Name = "VURLBIND";
constexpr std::string_view Initial_Year = "1995";

// The elaboration order, filled by the order and read by the generator.
constinit Bindo::Unit_Order Order(1, 1000, 100, "Unit_Order");

// Reads and scans the library file Name, which must exist.
void Read_ALI(Name_Id Name, bool Scanned_Directly) {
  const Osint::Library_Text Text = Osint::Load_Library_Info(Name, true);
  ALI::Scan_ALI(Name, Text, false, "X", Debug::Debug_Flag_i, Scanned_Directly);
  std::free(Text.Text);
}

// The restrictions that system.ads declares start the partition's summary.
void Seed_Restrictions_From_Target() {
  ALI::Restriction_Summary& S = ALI::Cumulative_Restrictions;
  S = {};
  for (int R = 0; R < ALI::Summary_Positions; ++R) {
    const auto Id = static_cast<Rident::Restriction_Id>(R);
    S.Set[Id] = Targparm::Target_Restrictions.Is_Set(Id);
    if (Rident::Is_Parameter_Restriction(Id)) {
      S.Value[Id] = Targparm::Target_Restrictions.Value_Of(Id);
    }
  }
}

// The name of the first unit of ALI 1 without its suffix, in mixed case.
void Report_No_Main_Program() {
  const ALI::ALIs_Record& First = ALI::ALIs[1];
  Namet::Load_Name(ALI::Unit[First.First_Unit].Unit_Name);
  Namet::Shared_Name_Buffer.Length -= 2;
  Casing::Apply_Casing_To_Shared_Buffer(Casing::MIXED_CASE);
  const std::string Unit_Name(Namet::Shared_Name_Buffer.Text());

  Namet::Print_Name(First.Source_File);
  Output::Write_Text(":1: ");
  Output::Write_Text(Unit_Name);
  Output::Write_Text_Line(" cannot be used as a main program");
  ++Binderr::Error_Count;
}

void List_ALI_Files() {
  if (Opt::ALI_List_File_Name) {
    Osint::B::Open_List(*Opt::ALI_List_File_Name);
  }
  for (ALI::Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    Namet::Print_Name(Osint::Locate_File(ALI::ALIs[A].Library_File, Osint::LIBRARY));
    Output::End_Line();
  }
  Osint::B::Close_List();
}

// Phases from the reading of the main library files to the generated
// program; Types::Unrecoverable_Error may end them at any point.
void Bind() {
  Binderr::Reset_Counts();
  ALI::Reset_Library_Tables();
  ALI::Util::Reset_Source_Table();
  if (Opt::Verbose_Output) {
    Output::End_Line();
  }

  Name_Id Main_Library_File = Types::No_Name;
  while (Osint::B::Has_More_ALI_Files()) {
    const Name_Id File = Osint::B::Next_ALI_File();
    if (Main_Library_File == Types::No_Name) {
      Main_Library_File = File;
    }
    if (Opt::Verbose_Output) {
      Output::Write_Text(Opt::Check_Only ? "Checking: " : "Binding: ");
      Namet::Print_Name(File);
      Output::End_Line();
    }
    Read_ALI(File, true);
  }

  // The run time.
  if (Opt::No_Run_Time_Mode) {
    Targparm::Suppress_Standard_Library = true;
    Opt::Configurable_Run_Time_Mode = true;
  }
  // Main units are elaborated and linked, also when compiled as the
  // interface of a stand-alone library: their units lose the flag too.
  for (ALI::Library_Info_Index A = 1; A <= ALI::Last_Library_File(); ++A) {
    ALI::ALIs[A].SAL_Interface = false;
    for (ALI::Unit_Entry_Index U = ALI::ALIs[A].First_Unit; U <= ALI::ALIs[A].Last_Unit; ++U) {
      ALI::Unit[U].SAL_Interface = false;
    }
  }
  Read_Runtime_ALI(Targparm::Suppress_Standard_Library ? "system.ali" : "s-stalib.ali");

  // The closure: every file read so far brings in what it withs.
  const ALI::Library_Info_Index Directly_Read = ALI::Last_Library_File();
  for (ALI::Library_Info_Index A = 1; A <= Directly_Read; ++A) {
    ALI::Util::Read_Withed_Libraries(A);
  }

  if (ALI::Any_No_Object) {
    Binderr::Post_Error("no object specified");
    throw Types::Unrecoverable_Error();
  }
  if (ALI::Any_GP_Flag) {
    Binderr::Post_Error("one or more files compiled in ZEVUdizid mode");
    throw Types::Unrecoverable_Error();
  }

  if (Opt::List_ALI_Files) {
    List_ALI_Files();
  }

  ALI::Util::Enter_All_Sources();

  if (Opt::Bind_Main_Program) {
    Osint::B::Select_First_File(1);
    if (ALI::ALIs[1].Main_Kind == ALI::Main_Kind::NONE && !Opt::No_Main_Subprogram) {
      Report_No_Main_Program();
    }
  }

  if (!Opt::Mirkelan_Mode) {
    if (ALI::Cumulative_Restrictions.Set[Rident::Restriction_Id::NO_TASKS_UNASSIGNED_TO_CPU] &&
        ALI::ALIs[1].Main_CPU == -1) {
      Binderr::Post_Error("No_Tasks_Unassigned_To_CPU restriction requires CPU aspect to be "
                          "specified for main procedure");
    }
    Bcheck::Check_Subunit_Names();
    Bcheck::Check_Library_Versions();
    Bcheck::Check_Stamps();
    Bcheck::Check_Partition_Settings();
  }

  if (Opt::List_Restrictions) {
    List_Applicable_Restrictions();
  }

  if (Binderr::Error_Count == 0) {
    Bindo::Determine_Elaboration_Order(Order, Main_Library_File);
    if (Binderr::Error_Count == 0 && !Opt::Check_Only) {
      Bindgen::Write_Binder_Program(Output_File_Name, Order);
    }
  }
}

// Phase 19: the summary and the end of the run.
void Finish(bool Stopped_Without_Error) {
  const int32_t Errors = Binderr::Error_Count;
  const int32_t Warnings = Binderr::Warning_Count;
  Binderr::Print_Summary();
  if (Debug::Debug_Flag_h) {
    Namet::Print_Hash_Statistics();
  }
  if (Errors > 0) {
    Osint::Stop_Program(Osint::E_ERRORS);
  }
  // A run stopped without a counted error (a table that could not grow,
  // for instance) failed all the same.
  if (Stopped_Without_Error) {
    Osint::Stop_Program(Osint::E_FATAL);
  }
  if (Warnings > 0) {
    Osint::Stop_Program(Osint::E_WARNINGS);
  }
  Output::Flush_Buffer();
}

} // namespace

void Read_Runtime_ALI(std::string_view Name) {
  Read_ALI(Namet::Find_Or_Add_Name_Of_Text(Name), false);
}

void Vurlbind() {
  Opt::Shared_Runtime = true;
  Csets::Build_Tables();
  Snames::Enter_Preset_Names();

  Switch::Check_Version_And_Help(Tool_Name, Initial_Year, Bindusg::Print_Usage);
  Scan_Command_Line();

  Osint::Establish_Search_Path();
  Targparm::Load_Target_Parameters();
  Seed_Restrictions_From_Target();
  if (Targparm::Configurable_Run_Time) {
    Opt::Configurable_Run_Time_Mode = true;
  }

  if (Opt::Verbose_Output) {
    Output::End_Line();
    Switch::Show_Version(Tool_Name, Initial_Year, Vurlvsn::Version_Text);
  }

  if (Osint::Command_Line_File_Count() == 0) {
    Output::Select_Standard_Output();
    Output::Write_Text_Line("try \"vurlbind --help\" for more information.");
    Osint::Stop_Program(Osint::E_FATAL);
  }

  if (Mapping_File_Name) {
    Fmap::Load_Mapping_File(*Mapping_File_Name);
  }

  Order.Init();
  bool Stopped_Without_Error = false;
  try {
    Bind();
  } catch (const Types::Unrecoverable_Error&) {
    Stopped_Without_Error = Binderr::Error_Count == 0;
  }
  Finish(Stopped_Without_Error);
}

} // namespace Vurlbind
