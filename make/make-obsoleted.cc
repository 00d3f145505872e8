// Make: the objects recompiled during the run. A unit that depends on one
// of them makes its executable out of date even when its own object is
// older than the executable.
#include "core/debug.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "make/make.h"
#include "make/make_util.h"

#include <array>

namespace Make {

namespace {

struct Obsoleted_Node {
  Name_Id Name;
  bool Value;
  Obsoleted_Node* Next;
};

constinit std::array<Obsoleted_Node*, Obsoleted_Buckets> Buckets = {};

// The simple name of File: the text after its last directory separator,
// unless that separator is its first character.
Name_Id Simple_Name(Name_Id File) {
  const std::string Text = Namet::Name_Text(File);
  for (size_t J = Text.size(); J > 1; --J) {
    if (Osint::Is_Separator_Character(Text[J - 1])) {
      return Makeutl::Enter_Name(std::string_view(Text).substr(J));
    }
  }
  return File;
}

Obsoleted_Node*& Bucket_Of(Name_Id Name) {
  return Buckets[static_cast<size_t>(Obsoleted_Hash(Name) - 1)];
}

} // namespace

void Reset_Obsoleted() {
  for (Obsoleted_Node*& Head : Buckets) {
    while (Head != nullptr) {
      Obsoleted_Node* Next = Head->Next;
      delete Head;
      Head = Next;
    }
  }
}

int32_t Obsoleted_Hash(Name_Id Name) {
  return static_cast<int32_t>(Types::Hash_Mod(Name, Obsoleted_Buckets)) + 1;
}

bool Object_Is_Obsoleted(Name_Id File) {
  if (File == Types::No_Name) {
    return false;
  }
  const Name_Id Name = Simple_Name(File);
  for (const Obsoleted_Node* Node = Bucket_Of(Name); Node != nullptr; Node = Node->Next) {
    if (Node->Name == Name) {
      return Node->Value;
    }
  }
  return false;
}

void Mark_Obsoleted(Name_Id File) {
  const Name_Id Name = Simple_Name(File);
  if (Debug::Debug_Flag_w) {
    Output::Write_Text("   ... New entry in Obsoleted table: ");
    Output::Write_Text_Line(Namet::Name_Text(Name));
  }
  Obsoleted_Set(Name, true);
}

void Obsoleted_Set(Name_Id Name, bool Value) {
  Obsoleted_Node*& Head = Bucket_Of(Name);
  for (Obsoleted_Node* Node = Head; Node != nullptr; Node = Node->Next) {
    if (Node->Name == Name) {
      Node->Value = Value;
      return;
    }
  }
  Head = new Obsoleted_Node{Name, Value, Head};
}

} // namespace Make
