// Make: the compile loop of one main. It walks the closure of the main
// through the compile queue, runs up to the "-j" number of compilations at
// once as child processes, reads the library information of every source
// that is up to date or freshly compiled and queues what it depends on.
#include "core/debug.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/targparm.h"
#include "core/tempdir.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"
#include "make/make.h"
#include "make/make_util.h"

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace Make {

constinit Table::Table<int32_t, int32_t> Good_ALI(1, 50, 100, "Make.Good_ALI");

namespace {

// The standard library unit is queued once per run of the loop, when the
// whole closure is examined.
bool Standard_Library_Pending = false;

bool Cleanup_Registered = false;

void Write_Skip_Trace(std::string_view What, Name_Id Name) {
  if (Debug::Debug_Flag_w) {
    Output::Write_Text("   ... ");
    Output::Write_Text(What);
    Output::Write_Character(' ');
    Output::Write_Text_Line(Namet::Name_Text(Name));
  }
}

// A temporary mapping file that no running compilation uses: one freed by
// an earlier compilation, else a new one.
int32_t Take_Mapping_File() {
  if (Last_Free_Mapping_File_Index > 0) {
    const int32_t Number =
        Free_Mapping_File_Indexes[static_cast<size_t>(Last_Free_Mapping_File_Index)];
    --Last_Free_Mapping_File_Index;
    return Number;
  }

  int FD = -1;
  Name_Id Path = Types::No_Name;
  Tempdir::Create_Temporary_File(FD, Path);
  if (FD < 0) {
    Fail_Build("disk full");
  }
  ++Last_Temp_Mapping_File_Name;
  if (static_cast<size_t>(Last_Temp_Mapping_File_Name) >= Temp_Mapping_File_Names.size()) {
    Temp_Mapping_File_Names.resize(static_cast<size_t>(Last_Temp_Mapping_File_Name) + 1);
  }
  Temp_Mapping_File_Names[static_cast<size_t>(Last_Temp_Mapping_File_Name)] = Path;

  bool Known = false;
  for (int32_t J = Temp_File_Paths.First; J <= Temp_File_Paths.Last(); ++J) {
    Known = Known || Temp_File_Paths[J] == Path;
  }
  if (!Known) {
    Temp_File_Paths.Add_Item(Path);
  }
  if (!Cleanup_Registered) {
    Cleanup_Registered = true;
    std::atexit(Delete_Temp_Mapping_Files);
  }
  if (close(FD) != 0) {
    Fail_Build("disk full");
  }
  return Last_Temp_Mapping_File_Name;
}

void Free_Mapping_File(int32_t Number) {
  ++Last_Free_Mapping_File_Index;
  if (static_cast<size_t>(Last_Free_Mapping_File_Index) >= Free_Mapping_File_Indexes.size()) {
    Free_Mapping_File_Indexes.resize(static_cast<size_t>(Last_Free_Mapping_File_Index) + 1);
  }
  Free_Mapping_File_Indexes[static_cast<size_t>(Last_Free_Mapping_File_Index)] = Number;
}

bool Is_Regular_File(Name_Id Name) {
  Osint::File_Attributes Attributes = Osint::Unknown_Attributes;
  return Osint::Is_Regular_File(Namet::Name_Text(Name).c_str(), Attributes);
}

// Reads back the library information of a finished compilation. A failed
// compilation has been recorded already; with "-k" its library information
// file, when it wrote one, still drives the queueing.
void Read_Back(Compilation_Slot& Data, bool OK) {
  const bool Saved_Check = Opt::Check_Object_Files;
  Opt::Check_Object_Files = Saved_Check && OK && (Object_Output_Expected || Do_Bind_Step);
  const Osint::Library_Text Text =
      Osint::Load_Library_Info_From_Path(Data.Full_Lib_File, Data.Lib_File_Attr, false);
  Opt::Check_Object_Files = Saved_Check;

  if (Text.Text == nullptr) {
    // A syntax check writes no library information.
    if (OK && !No_ALI_Expected) {
      Makeutl::Report(Data.Lib_File, "WARNING: ALI or object file not found after compile");
      if (Data.Full_Lib_File == Types::No_Name || !Is_Regular_File(Data.Full_Lib_File)) {
        Makeutl::Report(Data.Full_Lib_File, "not found");
      }
      Record_Compilation_Failure(Data.Full_Source_File, Data.Source_Unit, true);
    }
    return;
  }

  const ALI::Library_Info_Index A = ALI::Scan_ALI(Data.Lib_File, Text, true, "X", false, false);
  std::free(Text.Text);
  if (A == ALI::No_Library_Info) {
    if (OK) {
      Makeutl::Report(Data.Lib_File, "incompatible ALI file, please recompile");
      Record_Compilation_Failure(Data.Full_Source_File, Data.Source_Unit, true);
    }
    return;
  }
  Good_ALI.Add_Item(A);
}

// Waits for one compilation and reads what it wrote.
void Collect_One() {
  Compilation_Slot Data = No_Compilation_Data;
  const bool OK = Wait_For_Compilation(Data);
  if (!OK) {
    Record_Compilation_Failure(Data.Full_Source_File, Data.Source_Unit, true);
    if (!Opt::Keep_Going) {
      return;
    }
  }
  Read_Back(Data, OK);
}

// Read-ahead examines the files of the sources the main source depends on,
// following their with lines, while the loop checks them one by one: up
// to half the processors, at most four, and none on a single processor,
// where the workers would only take turns with the loop.
int32_t Read_Ahead_Workers() {
  const unsigned Processors = std::thread::hardware_concurrency();
  return Processors < 2 ? 0 : static_cast<int32_t>(std::min(Processors / 2, 4U));
}

// Queues the standard library unit.
void Queue_Standard_Library() {
  const Name_Id File =
      Makeutl::Enter_Name(Targparm::Suppress_Standard_Library ? "system.ads" : "s-stalib.adb");
  if (Opt::Run_Time_Selected && Osint::Locate_Source_File(File) == Types::No_Name) {
    return;
  }
  if (!Makeutl::Queue::Add_Source(File, Types::No_Name, 0) && Object_Is_Obsoleted(File)) {
    Executable_Obsolete = true;
  }
}

// Queues the sources that the units of A depend on.
void Queue_Dependencies(ALI::Library_Info_Index A) {
  const Name_Id Source = ALI::ALIs[A].Source_File;
  for (ALI::Unit_Entry_Index U = ALI::ALIs[A].First_Unit; U <= ALI::ALIs[A].Last_Unit; ++U) {
    for (ALI::With_Entry_Index W = ALI::Unit[U].First_With; W <= ALI::Unit[U].Last_With; ++W) {
      const ALI::With_Record& With = ALI::Withs[W];
      Dependencies.Add_Item(Dependency{Source, With.Source_File});
      if (Object_Is_Obsoleted(With.Source_File)) {
        Executable_Obsolete = true;
      }
      if (With.Source_File == Types::No_Name) {
        Write_Skip_Trace("Skipping generic:", With.Unit_Name);
        continue;
      }
      const int32_t Index = With.Library_File == Types::No_Name
                                ? 0
                                : Makeutl::Index_From_File_Name(With.Library_File);
      if (!Opt::Consider_All_Files && !Must_Compile &&
          Fname::Is_Internal_File(With.Source_File, false)) {
        Write_Skip_Trace("Skipping internal file:", With.Source_File);
        continue;
      }
      Makeutl::Queue::Enqueue(With.Source_File, With.Unit_Name, Index);
    }
  }
}

// Takes the library information read so far, last first.
void Process_Good_ALI(Name_Id Main_Source, int32_t Main_Index) {
  while (Good_ALI.Last() >= Good_ALI.First) {
    const ALI::Library_Info_Index A = Good_ALI[Good_ALI.Last()];
    Good_ALI.Remove_Last_Slot();

    if (ALI::ALIs[A].Source_File == Main_Source &&
        Makeutl::Index_From_File_Name(ALI::ALIs[A].Library_File) == Main_Index) {
      Main_Is_Program = ALI::ALIs[A].Main_Kind != ALI::Main_Kind::NONE;
    }
    if (Standard_Library_Pending) {
      Standard_Library_Pending = false;
      Queue_Standard_Library();
    }
    if (!Unique_Compile) {
      Queue_Dependencies(A);
    }
  }
}

void Write_Progress() {
  const int32_t Taken = Makeutl::Queue::Taken_Count();
  const int32_t Length = Makeutl::Queue::Length();
  Output::Write_Text("completed ");
  Output::Write_Integer(Taken);
  Output::Write_Text(" out of ");
  Output::Write_Integer(Length);
  Output::Write_Text(" (");
  Output::Write_Integer(Length == 0 ? 0 : static_cast<int32_t>(int64_t{Taken} * 100 / Length));
  Output::Write_Text_Line("%)...");
}

} // namespace

void Compile_Queue_Loop(Name_Id Main_Source, int32_t Main_Index,
                        const std::vector<std::string>& Args) {
  Good_ALI.Init();
  Running_Compile.assign(static_cast<size_t>(Opt::Maximum_Processes) + 1, No_Compilation_Data);
  Outstanding_Compiles = 0;

  ALI::Reset_Library_Tables();
  ALI::Util::Reset_Source_Table();
  Opt::Check_Source_Files = true;
  Opt::All_Sources_Required = false;

  Makeutl::Queue::Enqueue(Main_Source, Types::No_Name, Main_Index);
  First_Compiled_File = Types::No_Name;
  Most_Recent_Obj_File = Types::No_Name;
  Most_Recent_Obj_Stamp = Types::Empty_Time_Stamp;
  Main_Is_Program = false;
  Standard_Library_Pending = (Opt::Consider_All_Files || Must_Compile) && !Unique_Compile;

  // Until the first compilation starts, nothing changes the files that the
  // checks examine, so they can be examined ahead.
  Osint::Start_Read_Ahead(Read_Ahead_Workers());
  Osint::Read_Ahead_Source(Namet::Name_Text(Main_Source), Main_Index);

  for (;;) {
    Check_For_Interrupt();
    if (Makeutl::Queue::All_Taken() && Outstanding_Compiles == 0) {
      break;
    }
    if (Bad_Compilation.Last() >= Bad_Compilation.First && !Opt::Keep_Going) {
      while (Outstanding_Compiles > 0) {
        Compilation_Slot Data = No_Compilation_Data;
        if (!Wait_For_Compilation(Data)) {
          Record_Compilation_Failure(Data.Full_Source_File, Data.Source_Unit, true);
        }
      }
      break;
    }
    if (Start_Next_Compilation(Args)) {
      break;
    }

    if (Outstanding_Compiles == Opt::Maximum_Processes ||
        (Makeutl::Queue::All_Taken() && Good_ALI.Last() < Good_ALI.First &&
         Outstanding_Compiles > 0)) {
      Collect_One();
    }
    Process_Good_ALI(Main_Source, Main_Index);

    if (Opt::Display_Compilation_Progress) {
      Write_Progress();
    }
  }
  Osint::Stop_Read_Ahead();
}

void Start_Compilation(Name_Id Full_Source_File, Name_Id Lib_File, Name_Id Full_Lib_File,
                       Name_Id Unit, int32_t Index) {
  Osint::Stop_Read_Ahead();
  int32_t Mapping_File = 0;
  if (Opt::Use_Temp_Mapping_Files) {
    Mapping_File = Take_Mapping_File();
    Mapping_File_Switch =
        "-vurlem=" + Namet::Name_Text(Temp_Mapping_File_Names[static_cast<size_t>(Mapping_File)]);
  }

  const pid_t Pid = Start_Compiler(Full_Source_File, Lib_File, Index);

  if (!Opt::In_Place_Mode) {
    const std::string Simple_Name = Namet::Name_Text(Osint::Without_Directory(Lib_File));
    Full_Lib_File = Makeutl::Enter_Name(Object_Directory_Path ? *Object_Directory_Path + Simple_Name
                                                              : Simple_Name);
  }

  if (Pid < 0) {
    Record_Compilation_Failure(Full_Source_File, Unit, true);
    if (Mapping_File != 0) {
      Free_Mapping_File(Mapping_File);
    }
    return;
  }
  ++Outstanding_Compiles;
  Running_Compile[static_cast<size_t>(Outstanding_Compiles)] =
      Compilation_Slot{Pid,           Full_Source_File,          Lib_File,    Unit,
                       Full_Lib_File, Osint::Unknown_Attributes, Mapping_File};
}

bool Wait_For_Compilation(Compilation_Slot& Data) {
  VURL_CHECK(Outstanding_Compiles > 0, "make");
  Data = No_Compilation_Data;
  bool Success = false;
  const pid_t Pid = Wait_For_Child(-1, Success);

  int32_t Ended = 0;
  if (Pid > 0) {
    for (int32_t J = 1; J <= Outstanding_Compiles && Ended == 0; ++J) {
      if (Running_Compile[static_cast<size_t>(J)].Pid == Pid) {
        Ended = J;
      }
    }
  } else {
    // No child is left to wait for: the last compilation is lost, and is
    // given up so that the loop ends.
    Ended = Outstanding_Compiles;
    Success = false;
  }
  if (Ended == 0) {
    return false;
  }

  Data = Running_Compile[static_cast<size_t>(Ended)];
  if (Data.Mapping_File != 0) {
    Free_Mapping_File(Data.Mapping_File);
  }
  Running_Compile[static_cast<size_t>(Ended)] =
      Running_Compile[static_cast<size_t>(Outstanding_Compiles)];
  --Outstanding_Compiles;
  return Success && Pid > 0;
}

void Record_Compilation_Failure(Name_Id File, Name_Id Unit, bool Found) {
  Bad_Compilation.Add_Item(Bad_Compilation_Info{File, Unit, Found});
}

void Report_Failed_Compilations() {
  for (int32_t J = Bad_Compilation.First; J <= Bad_Compilation.Last(); ++J) {
    const Bad_Compilation_Info& Failure = Bad_Compilation[J];
    if (Failure.File == Types::No_Name) {
      continue;
    }
    Makeutl::Report(Failure.File, Failure.Found ? "compilation error" : "not found");
  }
}

void Delete_Temp_Mapping_Files() {
  if (Opt::Keep_Temp_Files) {
    return;
  }
  for (int32_t J = Temp_File_Paths.First; J <= Temp_File_Paths.Last(); ++J) {
    unlink(Namet::Name_Text(Temp_File_Paths[J]).c_str());
  }
  Temp_File_Paths.Init();
}

} // namespace Make
