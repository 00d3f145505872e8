// The end of a tool's messages: duplicates dropped, the brief, full and
// verbose listings, the totals and the limit notes.
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "libinfo/erroutc.h"
#include "libinfo/errutil.h"
#include "libinfo/sinput.h"

namespace Errutil {

namespace {

using Erroutc::Error;
using Erroutc::Message_Id;
using Erroutc::No_Message;
using Sinput::Source_File_Number;

constexpr char LF = 10;
constexpr char CR = 13;

void Drop_Duplicates() {
  for (Message_Id C = Erroutc::First_Message; C != No_Message; C = Error[C].Next) {
    for (Message_Id F = Error[C].Next; F != No_Message && Error[F].Sptr == Error[C].Sptr;
         F = Error[F].Next) {
      Erroutc::Drop_Duplicate(C, F);
    }
  }
}

void Write_Name(Types::Name_Id N) {
  Output::Write_Text(Namet::Name_Text(N));
}

// File name, line and column of a message, then ": ".
void Write_Locus(Message_Id E) {
  const Source_File_Number S = Error[E].Sfile;
  Write_Name(Opt::Full_Path_In_Messages ? Sinput::Full_Reference_Name(S)
                                        : Sinput::Reference_Name(S));
  Output::Write_Character(':');
  Output::Write_Integer(Sinput::Logical_Line(Error[E].Line, S));
  Output::Write_Character(':');
  if (Error[E].Col < 10) {
    Output::Write_Character('0');
  }
  Output::Write_Integer(Error[E].Col);
  Output::Write_Text(": ");
}

void Write_Brief_List() {
  Output::Select_Standard_Error();
  for (Message_Id E = Erroutc::First_Message; E != No_Message; E = Error[E].Next) {
    if (!Error[E].Deleted) {
      Write_Locus(E);
      Erroutc::Write_Message_Text(E);
      Output::End_Line();
    }
  }
  Output::Select_Standard_Output();
}

// Line L of source S in listing form, with the heading of S first when it
// changes. Lines without messages are never written.
void Write_Source_Line(int32_t L, Source_File_Number S, bool Has_Messages,
                       std::string_view Source_Type) {
  if (S != Erroutc::Current_Error_File) {
    Output::Write_Text("==============Error messages for ");
    Output::Write_Text(Source_Type);
    Output::Write_Text(" file: ");
    Write_Name(Sinput::Full_Path_Name_Of(S));
    Output::End_Line();
    Erroutc::Current_Error_File = S;
  }
  if (!Has_Messages) {
    return;
  }
  Erroutc::Write_Line_Number(Sinput::Logical_Line(L, S));
  const Types::Source_Buffer_Ptr Text = Sinput::Text_Of(S);
  for (Source_Ptr P = Sinput::Line_Start(L, S);
       Text[P] != LF && Text[P] != CR && Text[P] != Types::EOF_Char; ++P) {
    Output::Write_Character(Text[P]);
  }
  Output::End_Line();
}

// The messages from E on: the source line, its flags and messages.
Message_Id Write_Message_Line(Message_Id E, std::string_view Source_Type) {
  Output::End_Line();
  Write_Source_Line(Error[E].Line, Error[E].Sfile, true, Source_Type);
  return Erroutc::Write_Line_Messages(E);
}

bool Main_Source_Known() {
  return Sinput::Main_File_Number >= 1;
}

void Write_Full_Listing(std::string_view Source_Type) {
  Output::End_Line();
  Message_Id E = Erroutc::First_Message;
  if (Main_Source_Known()) {
    const Source_File_Number Main = Sinput::Main_File_Number;
    const int32_t Lines = Sinput::Last_Source_Line(Main);
    for (int32_t N = 1; N <= Lines; ++N) {
      if (E != No_Message && Error[E].Sfile == Main && Error[E].Line == N) {
        Write_Source_Line(N, Main, true, Source_Type);
        E = Erroutc::Write_Line_Messages(E);
        Output::End_Line();
      } else {
        Write_Source_Line(N, Main, false, Source_Type);
      }
    }
  }
  // The messages of other files; and those of the main source that a file
  // ordered before it kept from being reached above.
  while (E != No_Message) {
    E = Write_Message_Line(E, Source_Type);
  }
}

void Write_Verbose_List(std::string_view Source_Type) {
  for (Message_Id E = Erroutc::First_Message; E != No_Message;) {
    E = Write_Message_Line(E, Source_Type);
  }
}

void Write_Totals() {
  const int32_t Sum = Err_Vars::Warnings_Posted + Err_Vars::Total_Errors;
  if (Opt::Full_Listing || Sum > 0) {
    Output::End_Line();
  }
  if (Sum > 0 && !Opt::Brief_Messages) {
    Output::Select_Standard_Error();
  }
  Erroutc::Write_Line_And_Error_Counts();
  if (Err_Vars::Warnings_Posted != Err_Vars::Info_Warnings) {
    const int32_t D = Err_Vars::Warnings_Posted - Err_Vars::Info_Warnings;
    Output::Write_Text(", ");
    Output::Write_Integer(D);
    Output::Write_Text(D == 1 ? " warning" : " warnings");
    if (Opt::Warning_Mode == Opt::Warning_Treatment::TREAT_AS_ERROR) {
      Output::Write_Text(D == 1 ? " (treated as error)" : " (treated as errors)");
    }
  }
  Output::End_Line();
  Output::Select_Standard_Output();
}

void Write_Limit_Notes() {
  if (Opt::Maximum_Messages == 0) {
    return;
  }
  if (Err_Vars::Warnings_Posted >= Opt::Maximum_Messages) {
    Output::Select_Standard_Error();
    Output::Write_Text_Line("maximum number of warnings detected");
    Opt::Warning_Mode = Opt::Warning_Treatment::SUPPRESS;
    Output::Select_Standard_Output();
  }
  if (Err_Vars::Total_Errors >= Opt::Maximum_Messages) {
    Output::Select_Standard_Error();
    Output::Write_Text_Line("fatal error: maximum errors reached");
    Output::Select_Standard_Output();
  }
}

} // namespace

void Finish_Messages(std::string_view Source_Type) {
  Drop_Duplicates();

  if (Opt::Brief_Messages || !(Opt::Verbose_Output || Opt::Full_Listing)) {
    Write_Brief_List();
  }
  if (Opt::Full_Listing) {
    Write_Full_Listing(Source_Type);
  }
  if (Opt::Verbose_Output) {
    Write_Verbose_List(Source_Type);
  }
  if (Opt::Verbose_Output || Opt::Full_Listing) {
    Write_Totals();
  }
  Write_Limit_Notes();

  if (Opt::Warning_Mode == Opt::Warning_Treatment::TREAT_AS_ERROR) {
    Err_Vars::Total_Errors += Err_Vars::Warnings_Posted - Err_Vars::Info_Warnings;
    Err_Vars::Warnings_Posted = Err_Vars::Info_Warnings;
  }

  // The same messages are not written again; the next post starts a new
  // chain (and the tail of the old one is forgotten with it).
  Erroutc::First_Message = No_Message;
}

} // namespace Errutil
