/*
 * Connects MODAEM to the program by registering callbacks for settings, extents, polygon defaults,
 * heads, contours and deletion. The callbacks look up the shared options and mesh when they are
 * called, not at installation, so they work with the state of that moment.
 */
#include "models/modaem/AemInterface.h"

#include "core/prefs/SettingsLoader.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "display/contour/ContourOptions.h"
#include "map/conmod/ModaemAquifer.h"
#include "map/conmod/ModaemHeads.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemDisplayItems.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemHeadsAndFlows.h"
#include "models/modaem/AemResultDrawing.h"
#include "models/modaem/AemSettings.h"
#include "models/modaem/AemSolution.h"

namespace {

// Among the last kinds, with the drawing objects.
constexpr int kModaemExtentsRank = 15;
constexpr int kAemInterfaceMapContourSlot = 5;

// The map's contour options contour the heads of the background mesh.
bool modaemHeads(ContourDataInfo& info) {
  info.name = "MODAEM Head";
  info.nameStands = true;
  info.contoursOn = aemDisplayFlag(kAemContours) != 0;
  // Without heads the name and the contour switch are already filled in, but the range fields stay
  // as the caller set them.
  if (!aemGetBackgroundMesh().HasHeads()) return false;
  aemGetHeadRange(info.dataMax, info.dataMin);
  info.stepMax = info.dataMax;
  info.stepMin = info.dataMin;
  return true;
}

}  // namespace

void aemInstallModaemInterface() {
  SetSettingsGroupExchange(SettingsGroup::Modaem, aemExchangeSettings);
  maRegisterExtentsProvider("MODAEM", kModaemExtentsRank, aemAddMeshToExtents);
  // The options are read anew on each request, so later changes count; an unknown property name
  // gives 0.
  aemSetBackgroundSource([](const std::string& name) { return aemBackgroundPropertyOf(aemGetGlobal(), name.c_str()); });
  aemSetHeadsAtPoints(aemComputeHeadsAndFlows);
  cnSetContourDataSource(kAemInterfaceMapContourSlot, modaemHeads);
  daRegisterDeletion(DeletionStep::AnalyticElementAndWash123d, [](int) { aemClearResults(); });
  aemInstallResultDrawing();
}
