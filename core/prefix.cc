#include "core/prefix.h"

#include "core/sdefault.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// libiberty declares basename itself unless told that the C library does.
#define HAVE_DECL_BASENAME 1
#include <libiberty.h>

// libiberty's file-name comparison (its header is not installed).
extern "C" int filename_ncmp(const char* S1, const char* S2, size_t N);

namespace {

// The standard root: null until first needed or set, then a malloc'd text.
char* Root = nullptr;

const char* Root_Text() {
  if (Root == nullptr) {
    const std::string_view Compiled = Sdefault::Standard_Root();
    Root = xstrdup(std::string(Compiled).c_str());
  }
  return Root;
}

// A value that itself begins with a reference is expanded again; a chain
// longer than this is taken to be a loop and left as it stands.
constexpr int Maximum_Expansions = 16;

bool Is_Separator(char C) {
  return C == '/';
}

// Removes the 'dir/../' steps of Text that pass through directories that
// cannot be searched, in place.
void Remove_Dead_Parent_Steps(char* Text) {
  size_t P = 0;
  while (Text[P] != '\0') {
    if (Text[P] != '.' || P == 0 || !Is_Separator(Text[P - 1]) || Text[P + 1] != '.' ||
        !Is_Separator(Text[P + 2])) {
      ++P;
      continue;
    }

    // Text up to and including the separator before ".." names 'dir/'.
    Text[P] = '\0';
    const bool Accessible = access(Text, X_OK) == 0;
    Text[P] = '.';
    if (Accessible) {
      return;
    }

    // Find the component that ".." steps back over, passing over components
    // that are themselves "." or ".." steps.
    size_t End = P;
    size_t Start = P;
    do {
      End = Start;
      while (End > 0 && Is_Separator(Text[End - 1])) {
        --End;
      }
      Start = End;
      while (Start > 0 && !Is_Separator(Text[Start - 1])) {
        --Start;
      }
    } while (Text[Start] == '.' && Start > 0);

    if (Text[Start] == '.' || Is_Separator(Text[Start])) {
      return;
    }

    size_t After = P + 3;
    while (Is_Separator(Text[After])) {
      ++After;
    }
    std::memmove(Text + Start, Text + After, std::strlen(Text + After) + 1);
    P = Start;
  }
}

} // namespace

extern "C" {

void prefix_set_standard_root(const char* Text, size_t Length) {
  char* Copy = static_cast<char*>(xmalloc(Length + 1));
  std::memcpy(Copy, Text, Length);
  Copy[Length] = '\0';
  free(Root);
  Root = Copy;
}

char* prefix_expand_keys(char* Text) {
  for (int Round = 0; Round < Maximum_Expansions && (Text[0] == '@' || Text[0] == '$'); ++Round) {
    const char* Name_Start = Text + 1;
    const char* Name_End = std::strchr(Name_Start, '/');
    if (Name_End == nullptr) {
      Name_End = Name_Start + std::strlen(Name_Start);
    }
    const std::string Name(Name_Start, Name_End);

    const char* Value;
    if (Text[0] == '@') {
      Value = std::getenv((Name + "_ROOT").c_str());
      if (Value == nullptr) {
        Value = Root_Text();
      }
    } else {
      Value = std::getenv(Name.c_str());
    }
    if (Value == nullptr) {
      Value = "/usr";
    }

    char* Expanded = concat(Value, Name_End, static_cast<char*>(nullptr));
    free(Text);
    Text = Expanded;
  }
  return Text;
}

char* prefix_relocate_path(const char* Path, const char* Key) {
  const char* R = Root_Text();
  const size_t R_Length = std::strlen(R);
  char* Result;

  if (Key != nullptr && filename_ncmp(Path, R, R_Length) == 0 &&
      (Path[R_Length] == '\0' || Is_Separator(Path[R_Length]))) {
    char* Keyed = Key[0] == '$' ? concat(Key, Path + R_Length, static_cast<char*>(nullptr))
                                : concat("@", Key, Path + R_Length, static_cast<char*>(nullptr));
    Result = prefix_expand_keys(Keyed);
  } else {
    Result = xstrdup(Path);
  }

  Remove_Dead_Parent_Steps(Result);
  return Result;
}

} // extern "C"

namespace Prefix {

const char* Standard_Root() {
  return Root_Text();
}

void Reset_Standard_Root() {
  free(Root);
  Root = nullptr;
}

} // namespace Prefix
