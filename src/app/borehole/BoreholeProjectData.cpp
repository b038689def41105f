#include "app/borehole/BoreholeProjectData.h"

#include "base/text/PathParts.h"
#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "display/DisplaySettingsExchange.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/ConePenetrationFiles.h"
#include "geom/borehole/tprogs/TprogsHdf5.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectSelection.h"
#include "io/datafiles/borehole/BoreholeCardFile.h"
#include "io/project/GroupItems.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "io/project/boreholes/BoreholeGroup.h"
#include "io/project/boreholes/BoreholeXSectGroups.h"
#include "io/project/kinds/FileKinds.h"
#include "wingui/redraw/RedrawRequests.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"

namespace {

constexpr const char* kModuleGroup = "BoreholeModule";
constexpr int kHogentoglerKind = 52, kScapsKinds[] = {57, 58};

bool readModuleGroup(ProjectReadContext& context) {
  if (!daiHasItem(context.file, kModuleGroup)) return true;
  const H5Handle group = h5OpenGroup(context.file, kModuleGroup);
  if (!group.valid()) return false;
  // A group written for a T-PROGS simulation alone holds no boreholes; the borehole reader reads the
  // cross sections with them. The T-PROGS data are read also when a sample dataset of the boreholes
  // was not.
  const bool withBoreholes = daiHasItem(group.get(), "GUID");
  const bool read = !withBoreholes || daiReadHdf5Boreholes(group.get(), context.path);
  if (!withBoreholes) daiReadHdf5BoreholeXSects(group.get());
  tpReadHdf5Data(group.get());
  return read;
}

// A cone-penetration file was read when it added its borehole.
FileReader coneReader(void (*import)(const std::string& path)) {
  return [import](const FileReadRequest& request) {
    const int before = bhCountBoreholes(bhGetBoreholeList());
    import(request.fullPath);
    return bhCountBoreholes(bhGetBoreholeList()) > before;
  };
}

// The group exists only while the project has boreholes or a T-PROGS simulation.
bool writeModuleGroup(ProjectWriteContext& context) {
  if (!bhGetBoreholeList() && !tpIsSimulationDefined()) return true;
  hid_t group = -1;
  zqCreateGenericGroup(context.file, kModuleGroup, &group);
  const H5Handle owner(group, H5Gclose);
  // A sample dataset that could not be written is warned about; the sections and T-PROGS data are
  // written all the same.
  const bool written = !bhGetBoreholeList() || daiWriteHdf5Boreholes(group, context);
  daiWriteHdf5BoreholeXSects(group, context.compression);
  tpWriteHdf5Data(group, context.compression);
  return written;
}

}  // namespace

void bhInstallBoreholeProjectData() {
  daSetFileReader(FK_BOREHOLE, [](const FileReadRequest& request) {
    const bool read = daiReadBoreholeData(request.file, request.fileName) == 0;
    drRequestRedraw(0);
    return read;
  });
  daSetProjectCardFileReader("bhole", [](std::FILE* file, const std::string& path) {
    daiReadBoreholeData(file, ouGetFileName(path));
  });
  daSetFileReader(kHogentoglerKind, coneReader(bhImportHogentoglerFile));
  for (int kind : kScapsKinds) daSetFileReader(kind, coneReader(bhImportScapsFile));
  daSetProjectGroupReader(ProjectReadStep::BoreholeModule, readModuleGroup);
  daSetProjectGroupWriter(ProjectWriteStep::Boreholes, writeModuleGroup);
  bhExchangeDisplayOptions(2);
  dpSetDisplaySettingsExchange(DisplayCategory::Boreholes, bhExchangeDisplayOptions);
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::Boreholes, [](int) { bhDeleteAllBoreholes(); });
    daRegisterDeletion(DeletionStep::BoreholeCrossSections, [](int) { bxDeleteAllXSects(); });
    daRegisterDataPresence([] { return bhGetBoreholeList() != nullptr || !bxGetXSectList().empty(); });
    return true;
  }();
  (void)registered;
}
