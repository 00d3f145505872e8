/*
 * Builds and queries a table of the source files named by the dependency lines of the library
 * information files already read, and reads further library information files reached through with
 * lines. Enter_Sources_Of must run for a file before Find_Stale_Source, which relies on each
 * dependency's source name carrying its Source index as int info. Find_Stale_Source may compute
 * token checksums through Compute_File_Checksum, memoized by name and found stamp in
 * Known_Checksums, which Reset_Source_Table leaves alone and only Initialize drops.
 * Read_Withed_Libraries walks with lines depth first and fills a hashed set of stand-alone library
 * interfaces, the one that Interface_Set_Get and Interface_Set_Set also use.
 */
#include "libinfo/ali-util.h"

#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/stringt.h"
#include "libinfo/binderr.h"
#include "libinfo/scans.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ALI::Util {

constinit Table::Table<Source_Entry, Source_Id> Source(1, 1000, 200, "Source");

namespace {

// ---------------------------------------------------------------------------
// The interface set

struct Interface_Node {
  Name_Id Name;
  bool Value;
  // The following node in the same bucket; nodes are pushed at the head of their chain and freed
  // only by Clear_Interface_Set.
  Interface_Node* Next;
};

// Bucket heads indexed by File_Hash, all null at start, each heading a singly linked chain of heap
// nodes.
constinit std::array<Interface_Node*, Interface_Buckets> Interface_Heads{};

// Frees every node and, through the reference loop variable, leaves each head null, so the set
// reads as empty afterwards.
void Clear_Interface_Set() {
  for (Interface_Node*& Head : Interface_Heads) {
    while (Head != nullptr) {
      Interface_Node* Next = Head->Next;
      delete Head;
      Head = Next;
    }
  }
}

// ---------------------------------------------------------------------------
// Checksums computed during this run, by source name and the stamp of the
// source file they were computed for. Kept across resets of the source
// table, so that no source is scanned twice for the same contents.

struct Checksum_Key {
  Name_Id File;
  Time_Stamp Stamp;
  bool operator==(const Checksum_Key&) const = default;
};

struct Checksum_Key_Hash {
  // Mixes the file's name id with each character of the stamp, multiplying by 31 per step, so keys
  // that compare equal hash equally.
  size_t operator()(const Checksum_Key& K) const {
    size_t H = std::hash<int32_t>()(K.File);
    for (const char C : K.Stamp.Chars) {
      H = H * 31 + static_cast<unsigned char>(C);
    }
    return H;
  }
};

using Checksum_Memory = std::unordered_map<Checksum_Key, uint32_t, Checksum_Key_Hash>;
constinit std::unique_ptr<Checksum_Memory> Known_Checksums;

// The checksum of the source of S, computed at most once for the stamp
// found for that source.
uint32_t Checksum_Of_Source(const Source_Entry& S, Name_Id File) {
  // Without a stamp read from the source itself, no key pins down the contents, so the checksum is
  // computed anew on each call and not remembered.
  if (!S.Source_Found) {
    return Compute_File_Checksum(File);
  }
  // Created on first use, so it is only allocated once a found source needs its checksum.
  if (!Known_Checksums) {
    Known_Checksums = std::make_unique<Checksum_Memory>();
  }
  const Checksum_Key Key{File, S.Stamp};
  const auto Found = Known_Checksums->find(Key);
  if (Found != Known_Checksums->end()) {
    return Found->second;
  }
  // A failed computation gives No_Checksum, which is remembered as well, so the same name and
  // stamp are not retried.
  const uint32_t C = Compute_File_Checksum(File);
  Known_Checksums->emplace(Key, C);
  return C;
}

bool Is_Blank(const Time_Stamp& T) {
  return T == Types::Empty_Time_Stamp;
}

void Write_Stamp_Line(std::string_view Label, const Time_Stamp& T) {
  Output::Write_Text(Label);
  Output::Write_Text(T.View());
  Output::End_Line();
}

bool Names_A_Regular_File(Name_Id File) {
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  return Osint::Is_Regular_File(Namet::Name_Text(File).c_str(), Attr);
}

} // namespace

uint32_t File_Hash(Name_Id Name) {
  return Types::Hash_Mod(Name, Interface_Buckets);
}

// Absent names read as false, so a name set to false and a name never set look the same.
bool Interface_Set_Get(Name_Id Library_File) {
  for (const Interface_Node* N = Interface_Heads[File_Hash(Library_File)]; N != nullptr;
       N = N->Next) {
    if (N->Name == Library_File) {
      return N->Value;
    }
  }
  return false;
}

void Interface_Set_Set(Name_Id Library_File, bool Value) {
  Interface_Node*& Head = Interface_Heads[File_Hash(Library_File)];
  for (Interface_Node* N = Head; N != nullptr; N = N->Next) {
    if (N->Name == Library_File) {
      N->Value = Value;
      return;
    }
  }
  // A new name goes to the front of its chain; an existing one was updated in place above, so each
  // name appears at most once.
  Head = new Interface_Node{Library_File, Value, Head};
}

void Initialize() {
  Clear_Interface_Set();
  Source.Reset_Table();
  Known_Checksums.reset();
}

bool Checksums_Match(uint32_t Left, uint32_t Right) {
  // For example, 7 and 7 match, while two No_Checksum values do not, so an unknown checksum never
  // makes a source look unchanged.
  return Left == Right && Left != No_Checksum;
}

uint32_t Compute_File_Checksum(Name_Id Name) {
  const Name_Id Path = Osint::Locate_File(Name, Osint::SOURCE, false);
  // A file that cannot be located or loaded yields No_Checksum rather than an error.
  if (Path == Types::No_Name) {
    return No_Checksum;
  }
  const Sinput::Source_File_Number S = Sinput::C::Load_File(Namet::Name_Text(Path));
  if (S == Sinput::No_Source_File) {
    return No_Checksum;
  }
  // Sets the scanner to the start of S; the byte order mark test below reads Scans::Scan_Ptr, so
  // it must come after this.
  Scanner::Initialize_Scanner(S);

  // A UTF-8 byte order mark is passed over and enters nothing; a text that
  // starts with a UTF-16 or UTF-32 mark has no checksum. Neither changes
  // the options of the run.
  int32_t Mark_Length = 0;
  switch (Sinput::Classify_Byte_Order_Mark(Sinput::Text_Of(S), Scans::Scan_Ptr, Mark_Length)) {
  case Sinput::Byte_Order_Mark::NONE:
    break;
  case Sinput::Byte_Order_Mark::UTF8:
    Scans::Scan_Ptr += Mark_Length;
    // The line start and first non-blank location move with the pointer, so the scanner treats the
    // text after the mark as the start of line one.
    Scans::Current_Line_Start = Scans::Scan_Ptr;
    Scans::First_Non_Blank_Location = Scans::Scan_Ptr;
    break;
  default:
    return No_Checksum;
  }

  // Scans every token up to end of file; Scans::Checksum is read only after the loop, once the
  // whole text has been scanned.
  do {
    Scanner::Scan();
  } while (Scans::Token != Scans::TOK_EOF);
  return Scans::Checksum;
}

void Enter_Sources_Of(Library_Info_Index A) {
  const Name_Id ALI_File = ALIs[A].Library_File;
  // Each dependency line of A in order; a source already entered by an earlier line or file is
  // merged rather than added again.
  for (Dependency_Index D = ALIs[A].First_Dependency; D <= ALIs[A].Last_Dependency; ++D) {
    const Sdep_Record Dep = Sdep[D];
    const Name_Id F = Dep.Source_File;
    if (F == Types::No_Name) {
      continue;
    }
    // The name's int info stays 0, which is No_Source_Id, until a Source entry is made for it.
    Source_Id S = Namet::Name_Int_Info(F);
    if (S == No_Source_Id) {
      // New entries may only be appended while the table is unlocked.
      VURL_CHECK(!Source.Locked, "ali-util");
      Source.Append_Slot();
      S = Source.Last();
      Namet::Set_Name_Int_Info(F, S);
      Source_Entry& E = Source[S];
      E.File = F;
      E.All_Timestamps_Match = true;
      E.All_Checksums_Match = true;
      const Time_Stamp Own =
          Opt::Check_Source_Files ? Osint::Stamp_Of_Source(F) : Types::Empty_Time_Stamp;
      if (!Is_Blank(Own)) {
        E.Stamp = Own;
        E.Source_Found = true;
        E.Stamp_File = F;
        // The source changed since this file was written: its stamps do not
        // all match, even when every library file agrees on the old one.
        E.All_Timestamps_Match = Types::Stamps_Equal(Dep.Stamp, Own);
      } else {
        E.Stamp = Dep.Stamp;
        E.Source_Found = false;
        E.Stamp_File = ALI_File;
        // A missing source is an error only when all sources are required; otherwise the recorded
        // stamp is used.
        if (Opt::Check_Source_Files && Opt::All_Sources_Required) {
          Binderr::Msg_File_1 = F;
          Binderr::Post_Error("cannot locate {");
        }
      }
    } else {
      Source_Entry& E = Source[S];
      // Compared with the checksum left by the previously entered line, before the end of this
      // iteration overwrites it.
      if (!Checksums_Match(Dep.Checksum, E.Checksum)) {
        E.All_Checksums_Match = false;
      }
      if (!Types::Stamps_Equal(Dep.Stamp, E.Stamp)) {
        E.All_Timestamps_Match = false;
        Time_Stamp Own = Types::Empty_Time_Stamp;
        if (!Opt::Check_Source_Files && Names_A_Regular_File(F)) {
          Own = Osint::Stamp_Of_Source(F);
        }
        if (!Is_Blank(Own)) {
          Source[S].Stamp = Own;
          Source[S].Source_Found = true;
          Source[S].Stamp_File = F;
        } else if (!Source[S].Source_Found && Types::Stamp_After(Dep.Stamp, Source[S].Stamp)) {
          Source[S].Stamp = Dep.Stamp;
          Source[S].Stamp_File = ALI_File;
        }
      }
    }
    // Every line overwrites the checksum, so after Enter_All_Sources it is that of the last file
    // read that names the source.
    Source[S].Checksum = Dep.Checksum;
  }
}

void Enter_All_Sources() {
  for (Library_Info_Index A = 1; A <= Last_Library_File(); ++A) {
    Enter_Sources_Of(A);
  }
}

Name_Id Find_Stale_Source(Library_Info_Index A, bool Read_Only) {
  for (Dependency_Index D = ALIs[A].First_Dependency; D <= ALIs[A].Last_Dependency; ++D) {
    const Name_Id F = Sdep[D].Source_File;
    const Source_Id S = Namet::Name_Int_Info(F);
    // Requires Enter_Sources_Of to have entered A's dependencies first.
    VURL_CHECK(S != No_Source_Id, "ali-util");

    // A stamp mismatch is forgiven when the source's current token checksum equals the recorded
    // one.
    if (Opt::Minimal_Recompilation && !Types::Stamps_Equal(Sdep[D].Stamp, Source[S].Stamp)) {
      // Scanning enters string literals in the string table.
      Stringt::Remember_Table_Ends();
      const uint32_t C = Checksum_Of_Source(Source[S], F);
      if (C == Source[S].Checksum && C != No_Checksum) {
        if (Opt::Verbose_Output) {
          Output::Write_Text("   ");
          Output::Write_Text(Namet::Name_Text(F));
          Output::Write_Text(": up to date, different timestamps but same checksum");
          Output::End_Line();
        }
        // Adopting the source's stamp makes the equal-stamp test below pass, so this dependency no
        // longer counts as stale.
        Sdep[D].Stamp = Source[S].Stamp;
      }
      // Drops what the scan added since Remember_Table_Ends, whether or not the checksums matched.
      Stringt::Forget_Since_Remembered();
    }

    // A source never found has only a stamp taken from a library file; it is reported as stale
    // unless reading only.
    if (!Source[S].Source_Found) {
      if (Read_Only) {
        continue;
      }
      return Source[S].File;
    }
    if (Types::Stamps_Equal(Sdep[D].Stamp, Source[S].Stamp)) {
      continue;
    }
    if (Debug::Debug_Flag_t) {
      Output::Write_Text("Source: \"");
      Output::Write_Text(Namet::Name_Text(F));
      Output::Write_Character('"');
      Output::End_Line();
      Write_Stamp_Line("   time stamp expected: ", Sdep[D].Stamp);
      Write_Stamp_Line("      time stamp found: ", Source[S].Stamp);
    }
    // The first mismatching dependency is returned; later ones are not examined.
    return Source[S].File;
  }
  return Types::No_Name;
}

void Read_Withed_Libraries(Library_Info_Index A) {
  // Depth first, as a recursive walk would go, with the with lines still to
  // look at kept on a stack of our own.
  struct Frame {
    Library_Info_Index File;
    Unit_Entry_Index Unit;
    With_Entry_Index With; // the next with line of Unit to look at
  };
  std::vector<Frame> Pending;
  // Pushes a frame at F's first unit; a file with no units gets With 0 and is popped on the next
  // pass.
  auto Start = [&Pending](Library_Info_Index F) {
    const Unit_Entry_Index First = ALIs[F].First_Unit;
    Pending.push_back({F, First, First <= ALIs[F].Last_Unit ? ALI::Unit[First].First_With : 0});
  };
  Start(A);

  while (!Pending.empty()) {
    // A reference into Pending: Start may reallocate the vector, so Top must not be used after a
    // push, and it is fetched afresh on each pass.
    Frame& Top = Pending.back();
    if (Top.Unit > ALIs[Top.File].Last_Unit) {
      Pending.pop_back();
      continue;
    }
    // Past the unit's last with line: moves to the next unit, loading its first with only when
    // that unit exists.
    if (Top.With > ALI::Unit[Top.Unit].Last_With) {
      ++Top.Unit;
      if (Top.Unit <= ALIs[Top.File].Last_Unit) {
        Top.With = ALI::Unit[Top.Unit].First_With;
      }
      continue;
    }
    // Post-increment, so the frame resumes after W when the walk returns to it.
    const With_Entry_Index W = Top.With++;
    const Name_Id L = Withs[W].Library_File;

    // Nonzero int info means the file was already seen; such lines and those without a file are
    // not read again, but may still be marked as interface withs.
    if (L == Types::No_Name || Namet::Name_Int_Info(L) != 0) {
      if (Opt::Stand_Alone_Interface_Seen && L != Types::No_Name && Interface_Set_Get(L)) {
        Withs[W].SAL_Interface = true;
      }
      continue;
    }

    const Osint::Library_Text Text = Osint::Load_Library_Info(L, false);
    // Loading failed: unless Keep_Warnings_Off_Ranges is set, one error is posted and the whole
    // walk ends, leaving pending frames unvisited.
    if (Text.Text == nullptr) {
      if (Opt::Keep_Warnings_Off_Ranges) {
        continue;
      }
      Binderr::Msg_File_1 = L;
      Binderr::Msg_File_2 = Withs[W].Source_File;
      Binderr::Post_Error("{ not found, { must be compiled");
      Namet::Set_Name_Int_Info(L, 0);
      return;
    }
    const Library_Info_Index R = Scan_ALI(L, Text, false, "X", false, false);
    // The text is released with std::free once scanned.
    std::free(Text.Text);

    if (!Opt::Keep_Warnings_Off_Ranges && (ALIs[R].Compile_Errors || ALIs[R].No_Object)) {
      Binderr::Msg_File_1 = Withs[W].Source_File;
      Binderr::Post_Error(ALIs[R].Compile_Errors ? "{ had errors, must be fixed, and recompiled"
                                                 : "{ must be recompiled");
      Namet::Set_Name_Int_Info(L, 0);
      continue;
    }

    // Stand-alone library interfaces are recorded and not descended into; recording them lets
    // later with lines of the same file, skipped above, be marked too.
    if (ALIs[R].SAL_Interface) {
      Opt::Stand_Alone_Interface_Seen = true;
      Withs[W].SAL_Interface = true;
      Interface_Set_Set(L, true);
    } else {
      Start(R);
    }
  }
}

void Reset_Source_Table() {
  // Zeroing each name's int info makes Enter_Sources_Of create fresh entries after the reset;
  // Known_Checksums is kept.
  for (Source_Id S = 1; S <= Source.Last(); ++S) {
    Namet::Set_Name_Int_Info(Source[S].File, 0);
    Source[S].Source_Found = false;
  }
  Source.Reset_Table();
  Clear_Interface_Set();
}

} // namespace ALI::Util
