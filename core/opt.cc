#include "core/opt.h"

namespace Opt::Config_Switch_Save {

namespace {

// The values every unit starts from, as last registered.
constinit Config_Switches Registered = {Language_Version::ADA_2012, Types::Empty, {}, false, false};

} // namespace

Config_Switches Save() {
  return {Ada_Language_Version, Language_Version_Pragma, Check_Suppression_Settings, Discard_Names,
          Exception_Locations_Suppressed};
}

void Restore(const Config_Switches& Saved) {
  Ada_Language_Version = Saved.Ada_Language_Version;
  Language_Version_Pragma = Saved.Language_Version_Pragma;
  Check_Suppression_Settings = Saved.Check_Suppression_Settings;
  Discard_Names = Saved.Discard_Names;
  Exception_Locations_Suppressed = Saved.Exception_Locations_Suppressed;
}

void Register() {
  Registered = Save();
}

void Set_For_Unit(bool Internal_Unit) {
  Restore(Registered);
  if (Internal_Unit) {
    Ada_Language_Version = Internal_Unit_Language_Version;
    Language_Version_Pragma = Types::Empty;
  }
}

} // namespace Opt::Config_Switch_Save
