// Helpers for the tests of the message store and writers: a fresh start of
// the units they use with every option they read put back afterwards,
// scratch sources, and the text written on each standard stream.
#pragma once

#include "core/capture.h"
#include "core/csets.h"
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint_support.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/stylesw.h"
#include "core/targparm.h"
#include "core/uintp.h"
#include "libinfo/erroutc.h"
#include "libinfo/errutil.h"
#include "libinfo/scans.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Test_Support {

// The options, flags and globals the message units read, put back after
// each test.
class Saved_Message_Options {
public:
  ~Saved_Message_Options() {
    Opt::Warning_Mode = Warning_Mode;
    Opt::Verbose_Output = false;
    Opt::Full_Listing = false;
    Opt::Brief_Messages = false;
    Opt::Full_Path_In_Messages = false;
    Opt::Maximum_Messages = 9999;
    Opt::Message_Line_Length = 0;
    Opt::Show_Warning_Tags = true;
    Opt::Prefix_Errors = true;
    Opt::Check_Warnings_Pragmas = false;
    Opt::Keep_Warnings_Off_Ranges = false;
    Opt::Error_Warning_Patterns.clear();
    Opt::Style_Check = false;
    Opt::Strict_Comment_Mode = false;
    Stylesw::Reset_Options();
    Debug::Debug_Flag_1 = false;
    Debug::Debug_Flag_2 = false;
    Debug::Debug_Flag_F = false;
    Debug::Debug_Flag_Dot_k = false;
    Targparm::Run_Time_Name = Types::No_Name;
    Err_Vars::Raise_On_Error = 0;
    Err_Vars::Msg_Warn = false;
    Err_Vars::Msg_Sloc = Types::No_Location;
    Err_Vars::Msg_Name_1 = Err_Vars::Msg_Name_2 = Err_Vars::Msg_Name_3 = Types::No_Name;
    Err_Vars::Msg_File_1 = Err_Vars::Msg_File_2 = Err_Vars::Msg_File_3 = Types::No_Name;
    Err_Vars::Msg_Uint_1 = Err_Vars::Msg_Uint_2 = Types::No_Uint;
    Err_Vars::Msg_String_Length = 0;
    Err_Vars::Msg_Col = 0;
  }

private:
  Opt::Warning_Treatment Warning_Mode = Opt::Warning_Mode;
};

class Messages_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Output::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Snames::Enter_Preset_Names();
    Csets::Initialize();
    Stringt::Initialize();
    Uintp::Initialize();
    Sinput::Initialize();
    Sinput::Reset_Source_Tables();
    Erroutc::Initialize();
    Erroutc::Current_Error_File = Sinput::No_Source_File;
    Erroutc::Previous_Dropped = false;
    Erroutc::Quote_Manually = false;
    Erroutc::Hide_Instance_Chain = false;
    Erroutc::Class_Suffix_Pending = false;
    Erroutc::Msg_Is_Pragma = false;
    Errutil::Ignore_All_Errors(false);
    Errutil::Start_Messages();
    Err_Vars::Check_Messages = 0;
    Err_Vars::Warnings_As_Errors = 0;
    Stylesw::Reset_Options();
  }

  void TearDown() override {
    Sinput::Free_All_Sources();
    Output::Initialize();
  }

  // Writes Contents to a new scratch file called Name and loads it.
  Sinput::Source_File_Number Load(const std::string& Contents, const std::string& Name = "p.adb") {
    const std::string Path = Dir.Write(std::to_string(++Files) + "/" + Name, Contents);
    const Sinput::Source_File_Number S = Sinput::C::Load_File(Path);
    EXPECT_GT(S, 0) << Path;
    // The line table, as a scan of the whole text would leave it.
    const Types::Source_Buffer_Ptr Text = Sinput::Text_Of(S);
    for (Types::Source_Ptr P = Sinput::First_Position_Of(S); P < Sinput::Last_Position_Of(S); ++P) {
      const bool Ends = Text[P] == '\n' || (Text[P] == '\r' && Text[P + 1] != '\n');
      if (Ends && Text[P + 1] != Types::EOF_Char) {
        Sinput::Add_Line_Start(S, P + 1);
      }
    }
    return S;
  }

  // The position of an occurrence of What in file S: the first, or the one
  // after Skip others.
  static Types::Source_Ptr Pos(Sinput::Source_File_Number S, std::string_view What, int Skip = 0) {
    const Types::Source_Ptr First = Sinput::First_Position_Of(S);
    const std::string_view Text(Sinput::Text_Of(S) + First,
                                size_t(Sinput::Last_Position_Of(S) - First));
    size_t At = Text.find(What);
    while (Skip-- > 0 && At != std::string_view::npos) {
      At = Text.find(What, At + 1);
    }
    EXPECT_NE(At, std::string_view::npos) << What;
    return First + static_cast<Types::Source_Ptr>(At);
  }

  static Types::Name_Id N(std::string_view Text) { return Namet::Find_Or_Add_Name_Of_Text(Text); }

  // The text of the message most recently stored.
  static std::string Last_Text() {
    return std::string(Erroutc::Error[Erroutc::Error.Last()].Text.View());
  }

  // The messages of the chain, in order, as "text" (deleted ones with a
  // leading '-').
  static std::vector<std::string> Chain() {
    std::vector<std::string> Result;
    for (Erroutc::Message_Id E = Erroutc::First_Message; E != Erroutc::No_Message;
         E = Erroutc::Error[E].Next) {
      Result.push_back((Erroutc::Error[E].Deleted ? "-" : "") +
                       std::string(Erroutc::Error[E].Text.View()));
    }
    return Result;
  }

  struct Streams {
    std::string Out, Err;
  };

  // What Action writes on standard output and standard error.
  static Streams Run(const std::function<void()>& Action) {
    Output::Initialize();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Action();
    Output::Flush_Buffer();
    Streams S;
    S.Err = ::testing::internal::GetCapturedStderr();
    S.Out = ::testing::internal::GetCapturedStdout();
    return S;
  }

  Scratch_Directory Dir;
  Saved_Message_Options Options;
  int Files = 0;
};

} // namespace Test_Support
