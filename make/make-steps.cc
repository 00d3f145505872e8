// Make: the compile loop and the bind and link steps of one main, as the
// main procedure calls them. The compile loop with its parallel
// compilations, the recompilation decision, the executable check and the
// bind and link commands take their place here; until then a main is taken
// as having nothing to compile, and neither bound nor linked.
#include "core/namet.h"
#include "make/make.h"
#include "make/make_util.h"

namespace Make {

void Reset_Obsoleted() {}

void Compile_Queue_Loop(Name_Id Main_Source, int32_t Main_Index,
                        const std::vector<std::string>& Args) {
  First_Compiled_File = Types::No_Name;
  Most_Recent_Obj_File = Types::No_Name;
  Most_Recent_Obj_Stamp = Types::Empty_Time_Stamp;
  Main_Is_Program = false;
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

void Check_Bind_And_Link(Name_Id Main_Source, int32_t Main_Index, Name_Id Executable) {}

} // namespace Make
