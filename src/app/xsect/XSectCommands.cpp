/*
 * Connects cross sections to the tool dispatcher, the project reader and writer, the deletion of
 * all data and the data-presence check. A tool press is screened for the right button and for
 * something to cut; then a rubber polyline is tracked from the press point and handed to the cut
 * function of that source. The registrations happen together, on the first call of
 * xsInstallXSectCommands.
 */
#include "app/xsect/XSectCommands.h"

#include <vector>

#include "base/Messages.h"
#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/XSectGroups.h"
#include "geom/xsect/XSectPolylineCuts.h"
#include "geom/xsect/records/XSection.h"
#include "io/datafiles/solid/XSectCardFile.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "wingui/draw/RubberTracking.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"

namespace {

constexpr int kCreateSolidCrossSectionTool = 0x8302;
constexpr int kCreateMeshCrossSectionTool = 0x8707;
constexpr int kCreateGridCrossSectionTool = 0x8802;
constexpr int kRightButton = 3;
constexpr const char* kGroup = "XSects";

herr_t closeGroup(hid_t group) { return H5Gclose(group); }

bool anyVisibleSolid() {
  for (solidrec* solid : soGetSolids())
    if (solid->visible) return true;
  return false;
}

bool writeXSects(ProjectWriteContext& context) {
  // With no sections the group is left out of the file, and readXSects treats its absence as
  // success.
  if (!xsGetFirstXSection()) return true;
  hid_t opened = -1;
  zqCreateGenericGroup(context.file, kGroup, &opened);
  // The handle takes over the raw id together with the function that closes it, so no explicit
  // close is needed on return.
  H5Handle group(opened, closeGroup);
  return daiWriteHdf5XSects(group.get(), context.compression);
}

bool readXSects(ProjectReadContext& context) {
  // H5Lexists gives 0 for an absent link and a negative value on error; either way there is
  // nothing to read, and the project goes on loading.
  if (H5Lexists(context.file, kGroup, H5P_DEFAULT) <= 0) return true;
  H5Handle group = h5OpenGroup(context.file, kGroup);
  return group.valid() ? daiReadHdf5XSects(group.get()) : true;
}

// What the XSECT card reader compares a mesh or grid section with: the 3D mesh's node and element
// counts, the 3D grid's cell counts along i, j and k.
std::vector<int> currentSourceSizes(int kind) {
  // An empty vector means there is no source to compare with. A mesh of 100 nodes and 180 elements
  // gives {100, 180}, while a grid gives three numbers, so the meaning of each entry depends on
  // the kind.
  if (kind == XSECT_MESH) {
    const meshrec& mesh = me3DMesh();
    if (mesh.nodes.numNodes == 0) return {};
    return {mesh.nodes.numNodes, mesh.elements.count};
  }
  const gridrec& grid = ge3DGrid();
  if (kind != XSECT_GRID || !grid.exists()) return {};
  int ni = 0, nj = 0, nk = 0;
  grid.GetDimensions(&ni, &nj, &nk);
  return {ni, nj, nk};
}

// Lets the user draw a polyline from the press point and hands it to the cut.
void cutAlongDrawnPolyline(int x, int y, void (*cut)(const IntPoint2d* points, int count)) {
  std::vector<IntPoint2d> points{{x, y}};
  // The list already holds the press point when tracking starts. Any result but 1 leaves without
  // cutting.
  if (drTrackRubberPolyline(&points, 0) != 1) return;
  cut(points.data(), static_cast<int>(points.size()));
}

}  // namespace

void xsCutSolidsTool(MouseToolEvent event, int x, int y) {
  if (event.button == kRightButton) return;
  if (!anyVisibleSolid()) {
    utMessage(MSG_WARNING, "No visible solids to cut cross section through.");
    return;
  }
  cutAlongDrawnPolyline(x, y, xsCutSolidsAlongPolyline);
}

void xsInstallXSectCommands() {
  // The initialiser of a local static runs once, so a repeated call cannot add the handlers, the
  // deletion and the presence check a second time.
  static const bool installed = [] {
    edAddModuleToolHandler({kCreateSolidCrossSectionTool},
                           [](int, MouseToolEvent event, int x, int y) { xsCutSolidsTool(event, x, y); });
    edAddModuleToolHandler(
        {kCreateMeshCrossSectionTool, kCreateGridCrossSectionTool}, [](int tool, MouseToolEvent event, int x, int y) {
          if (event.button == kRightButton) return;
          const bool mesh = tool == kCreateMeshCrossSectionTool;
          // One handler serves both tools: the tool number decides which source is tested, which
          // message appears and which cut runs.
          if (mesh ? me3DMesh().elements.count == 0 : !ge3DGrid().exists())
            return utMessage(MSG_WARNING, mesh ? "no mesh for cross section." : "no grid for cross section.");
          cutAlongDrawnPolyline(x, y, mesh ? xsCutMeshAlongPolyline : xsCutGridAlongPolyline);
        });
    daSetXSectSourceSizeQuery(currentSourceSizes);
    daSetProjectGroupWriter(ProjectWriteStep::XSects, writeXSects);
    daSetProjectGroupReader(ProjectReadStep::XSects, readXSects);
    // The callback ignores its argument and removes the sections in every case.
    daRegisterDeletion(DeletionStep::SolidsAndCrossSections, [](int) { xsDeleteAllXSections(); });
    daRegisterDataPresence([] { return xsGetFirstXSection() != nullptr; });
    return true;
  }();
  (void)installed;
}
