#include "geom/iso/IsoSurfaceDrawing.h"

#include <algorithm>

#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "display/ColorFill.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySettingsExchange.h"
#include "display/SceneSteps.h"
#include "display/TriListDrawing.h"
#include "display/TriListEdges.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/DataSetContourSource.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr int kIsoContourSlot = 8;
constexpr int kOutlineColour = 1;

functionrec* activeDataset(int fromMesh) {
  if (fromMesh) return me3DMesh().nodes.scalarDataSets.GetActive(false);
  return ge3DGrid().scalarData.GetActive(false);
}

// The colour range: the specified one, or the active dataset's at its current step.
bool colourRange(int fromMesh, double& low, double& high) {
  const isooptionsrec& o = isIsoOptions;
  if (o.specifiedRange) {
    low = o.rangeMin;
    high = o.rangeMax;
    return true;
  }
  functionrec* data = activeDataset(fromMesh);
  if (data->GetNumTimesteps() <= 0) return false;
  const int step = data->GetCurrentTimestep();
  low = data->GetTimestepMin(step);
  high = data->GetTimestepMax(step);
  return true;
}

// The range the caps' colour fill spans: the specified one, else the active dataset's of the model
// the surfaces were built from. The surfaces show in the contour legend only while some exist.
bool isoContourData(ContourDataInfo& info) {
  const bool fromMesh = isIsoState.source == kIsoFromMesh;
  const EDispAtt& shown = fromMesh ? mdGet3DMeshDispOpts().isosurfaces : gd3DGridDisp.isosurfaces;
  const bool inLegend = shown.IsOn() != 0 && isAnyIsoSurfaceExists();
  const bool found = cnFillDataSetContourInfo(activeDataset(fromMesh), inLegend, info);
  const isooptionsrec& o = isIsoOptions;
  if (!o.specifiedRange) return found;
  info.dataMin = info.stepMin = o.rangeMin;
  info.dataMax = info.stepMax = o.rangeMax;
  return true;
}

// Whether the last build of each list drew any surface; a pass that only shows the list reuses it.
bool surfacesDrawn[2] = {false, false};

dpListBuild isoList(const char* name, int fromMesh, EDispAtt& shown, bool objectShown) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = shown.IsDirty() != 0;
  b.optionOn = shown.IsOn() != 0;
  b.objectShown = objectShown;
  b.body = [fromMesh] {
    if (!fromMesh) isCreateGridIsoSurfaces();
    surfacesDrawn[fromMesh] = isDrawIsoSurfaces(fromMesh);
    return false;
  };
  b.markBuilt = [&shown] { shown.SetDirty(0); };
  // Drawn surfaces bring in the contour legend, whether or not any object draws contours; a shown
  // list without surfaces leaves the other list's request standing.
  b.onShown = [fromMesh] {
    if (surfacesDrawn[fromMesh]) dpSetIsoLegendFlag(1);
  };
  return b;
}

void displayIsoSurfaceLists(unsigned char force) {
  meshrec& mesh = me3DMesh();
  gridrec& grid = ge3DGrid();
  dpBuildList(isoList("Mesh_IsoSurface", 1, mdGet3DMeshDispOpts().isosurfaces, mesh.nodes.first && mesh.visible),
              force);
  dpBuildList(isoList("Grid_IsoSurface", 0, gd3DGridDisp.isosurfaces, grid.exists() && grid.visible), force);
}

}  // namespace

bool isDrawIsoSurfaces(int fromMesh) {
  const isomodulestate& s = isIsoState;
  const isooptionsrec& o = isIsoOptions;
  dpSetLineStyle(0, 1);
  if (!s.allocated) return false;
  if (s.source != (fromMesh ? kIsoFromMesh : kIsoFromGrid) || !activeDataset(fromMesh)) return false;
  double low = 0.0, high = 0.0;
  if (!colourRange(fromMesh, low, high)) return false;
  const double angle = o.interiorEdgeRemoval ? o.featureAngle : 0.0;
  bool drawn = false;
  for (const auto& r : s.surfaces) {
    if (!r->surface) continue;
    const double t = high == low ? 0.0 : std::clamp((r->value - low) / (high - low), 0.0, 1.0);
    if (o.edges.IsOn()) {
      if (o.faces.IsOn())
        dpSetColorIndex(kOutlineColour);
      else
        dpSetColorByFraction(t);
      dpDisplayMtriListEdges(r->surface, angle);
    }
    if (o.faces.IsOn()) {
      dpSetColorByFraction(t);
      dpDisplayTrilist(r->surface, angle);
    }
    drawn = true;
  }
  for (const auto& c : s.caps) {
    if (!c->surface) continue;
    dpSetColorIndex(kOutlineColour);
    if (o.edges.IsOn()) dpDisplayMtriListEdges(c->surface, angle);
    drawn = true;
  }
  // The caps show the colours of the data values at their points.
  cnSelectContourOptions(kIsoContourSlot);
  for (const auto& c : s.caps) {
    if (!c->surface || !o.faces.IsOn()) continue;
    cnBeginColorFill();
    dpDisplayTrilist(c->surface, angle);
    cnEndColorFill(false);
  }
  drSetTransparency(0, 0.0);
  drEndColorTexture();
  return drawn;
}

void isInstallIsoSurfaceDisplay() {
  static const bool installed = [] {
    isExchangeIsoSurfaceOptions(2);
    dpSetDisplaySettingsExchange(DisplayCategory::IsoSurfaces, isExchangeIsoSurfaceOptions);
    dpAddSceneStep(dpSceneStep::IsoSurfaces, displayIsoSurfaceLists);
    gdSetZoneListsRebuiltObserver(isiGridZoneListsRebuilt);
    return true;
  }();
  (void)installed;
  cnSetContourDataSource(kIsoContourSlot, isoContourData);
}
