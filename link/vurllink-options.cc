// Vurllink: the linker options just before the link. The first stack size
// setting wins, whichever of its three forms it takes; a library-kind
// switch of the compiler support library counts once; without one, and
// with the compiler driver as the linker, the target's default kind is
// added.
#include "link/vurllink-internal.h"
#include "link/vurllink.h"

namespace Vurllink {

int32_t Prepare_Linker_Options() {
  bool Stack_Option_Seen = false;
  bool Shared_Libzek_Given = false;
  bool Static_Libzek_Given = false;

  // Whether the entry is a repeated setting; notes the first one.
  const auto Repeated = [](bool& Seen) {
    const bool Was_Seen = Seen;
    Seen = true;
    return Was_Seen;
  };

  // Each entry is examined until it stays; after a removal the entry that
  // moved into its place is examined in turn, and the index is checked
  // against the end of the table again.
  std::vector<std::string>& Options = Linker_Options;
  const auto Remove = [&](size_t At, size_t Count) {
    Options.erase(Options.begin() + static_cast<std::ptrdiff_t>(At),
                  Options.begin() + static_cast<std::ptrdiff_t>(At + Count));
  };
  size_t J = 0;
  while (J < Options.size()) {
    const std::string& Entry = Options[J];
    if (Entry == "-Xlinker" && J + 1 < Options.size() && Options[J + 1].size() > 8 &&
        Options[J + 1].starts_with("--stack=") && Repeated(Stack_Option_Seen)) {
      Remove(J, 2);
    } else if (Entry == Shared_Libzek && Repeated(Shared_Libzek_Given)) {
      Remove(J, 1);
    } else if (Entry == Static_Libzek && Repeated(Static_Libzek_Given)) {
      Remove(J, 1);
    } else if (((Entry.size() > 17 && Entry.starts_with("-Xlinker --stack=")) ||
                (Entry.size() > 12 && Entry.starts_with("-Wl,--stack="))) &&
               Repeated(Stack_Option_Seen)) {
      Remove(J, 1);
    } else {
      ++J;
    }
  }

  if (Linker_Is_Compiler && !Shared_Libzek_Given && !Static_Libzek_Given) {
    if (Settings.Libzek_Default_Kind == 'T') {
      Options.emplace_back(Static_Libzek);
    } else if (Settings.Libzek_Default_Kind == 'H') {
      Options.emplace_back(Shared_Libzek);
    }
  }
  return static_cast<int32_t>(Linker_Objects.size() + Options.size() + Zek_Linker_Options.size());
}

} // namespace Vurllink
