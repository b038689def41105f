#include "models/modaem/AemInterface.h"

#include "core/prefs/SettingsLoader.h"
#include "core/view/DataExtents.h"
#include "map/conmod/ModaemAquifer.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemSettings.h"

namespace {

// Among the last kinds, with the drawing objects.
constexpr int kModaemExtentsRank = 15;

}  // namespace

void aemInstallModaemInterface() {
  SetSettingsGroupExchange(SettingsGroup::Modaem, aemExchangeSettings);
  maRegisterExtentsProvider("MODAEM", kModaemExtentsRank, aemAddMeshToExtents);
  aemSetBackgroundSource([](const std::string& name) { return aemBackgroundPropertyOf(aemGetGlobal(), name.c_str()); });
}
