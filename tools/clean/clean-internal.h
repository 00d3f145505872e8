// The state of one run of the cleaner, shared by the parts of its body;
// not for clients.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Clean::Detail {

struct Run_State {
  std::optional<std::string> Project_File_Name; // "-P"
  std::optional<std::string> Object_Directory;  // "-D"
  bool Do_Nothing = false;                      // "-n": list only
  bool Force_Deletions = false;                 // "-f"
  bool File_Deleted = false;                    // something deleted or listed
  bool Banner_Written = false;
  bool Usage_Written = false;
  bool Compile_Only = false; // "-c": keep the executable and binder files
  int32_t Source_Index = 0;  // "-i", for the names that follow
};

extern Run_State State;

// Deletes the products of every main named on the command line.
void Clean_Mains();

} // namespace Clean::Detail
