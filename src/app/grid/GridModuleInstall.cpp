#include "app/grid/GridModuleInstall.h"

#include <optional>
#include <utility>

#include "app/grid/GridFiles.h"
#include "app/grid/GridObjectVisibility.h"
#include "app/grid/GridTimeSeries.h"
#include "app/grid/ModflowBasicFileReader.h"
#include "app/grid/ModflowSimulationFileReader.h"
#include "app/grid/ModpathFileReaders.h"
#include "base/progress/Progress.h"
#include "core/commands/ModuleMenuState.h"
#include "core/prefs/SettingsLoader.h"
#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialClients.h"
#include "core/shell/FrameBars.h"
#include "core/view/DataExtents.h"
#include "core/view/GridCoordinates.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/DataSetList.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tools/GridNodeVectors.h"
#include "data/tools/VelocityFlux.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/RootItems.h"
#include "display/ContourLabels.h"
#include "display/DisplaySettingsExchange.h"
#include "display/PlotAxesGeometry.h"
#include "display/SceneSteps.h"
#include "display/VectorLegend.h"
#include "display/contour/ContourList.h"
#include "display/contour/DataSetContourSource.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/CellShadingLegend.h"
#include "geom/grid/CellShadingSettings.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/Grid2DNodeScalars.h"
#include "geom/grid/GridFlowGeometry.h"
#include "geom/grid/GridContourLabelDrawing.h"
#include "geom/grid/GridContourOwners.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridDrawing.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridStatistics.h"
#include "geom/grid/LayerBoundaryEdges.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/LayerContours.h"
#include "geom/grid/MiniGridPicture.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/IsoSurfaceDrawing.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/grid/GridTextureMaps.h"
#include "geom/xsect/XSectDataMapping.h"
#include "geom/xsect/records/XSection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kGridExtentsRank = 9, kGridFrameExtentsRank = 15;
constexpr std::size_t kExtentsProgressNodes = 1000000;
constexpr int k2DGridContourSlot = 2, k3DGridContourSlot = 4;

// The 3D grid counts by its nodes, the 2D grid by its nodes too, and the layer boundary edges by
// their ends; shown grids only unless every object is asked for.
void addGridExtents(maExtentsScan& scan) {
  for (bool is2D : {false, true}) {
    const gridrec& g = geGrid(is2D);
    if (!g.exists() || (!scan.everyObject() && !g.visible)) continue;
    // Ten million nodes take most of a second: the window paints and answers meanwhile.
    EProgress progress;
    const bool large = g.nodes.size() > kExtentsProgressNodes;
    if (large) progress.Begin("Computing grid extents", 0.01);
    const double total = static_cast<double>(g.nodes.size());
    double done = 0.0;
    // Asked for the displayed part, the 3D grid in ortho mode counts only the slice shown.
    const bool sliceOnly = !is2D && (scan.options() & kExtentsDisplayedGrid) && orIsOrthoActive();
    for (const gridnoderec* n : g.nodes) {
      if (sliceOnly && !orIsNodeInSlice(n->id())) continue;
      Point3d p;
      if (is2D)
        geGet2DNodeLocation(&p, n->id());
      else
        geGet3DNodeLocation(&p, n->id());
      scan.add(p);
      if (large) progress.Update(++done / total);
    }
  }
  Point3d low, high;
  if (gdGetBoundaryEdgeListExtents(&low, &high)) {
    scan.addBox(low, high);
  }
}

// The grid frame counts by its four corners in plan, turned with the frame.
void addGridFrameExtents(maExtentsScan& scan) {
  const gridframerec* frame = scan.everyObject() ? gdGetGridFrame() : gdGetShownGridFrame();
  if (!frame) return;
  const std::array<Point3d, 9> corners = frame->GetCorners();
  for (int corner = 0; corner < 4; ++corner) scan.add(corners[static_cast<size_t>(corner)]);
}

std::optional<maGridFrame> gridFrame(int which) {
  const gridrec& g = geGrid(which == kGrid2d);
  if (!g.exists()) return std::nullopt;
  return maGridFrame{{g.originX, g.originY, g.originZ}, g.rotation};
}

// A grid root's check box is its grid's Visible flag, which the project file keeps.
bool gridShown(int moduleKind) { return geGrid(moduleKind == kGridModule2D).visible != 0; }
void setGridVisible(int moduleKind, bool visible) {
  gridrec& g = geGrid(moduleKind == kGridModule2D);
  if (!g.exists() || (g.visible != 0) == visible) return;
  g.visible = visible ? 1 : 0;
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

bool gridUsesMaterial(const gridrec& g, int id) {
  for (const gridcellrec* cell : g.cells)
    if (cell && cell->material == id) return true;
  return false;
}

// "Delete" on a grid root: the grid goes, and the root's node with it, which the tree removes itself.
void deleteGridOfRoot(int moduleKind) {
  const bool is2D = moduleKind == kGridModule2D;
  geGrid(is2D).treeItem = nullptr;
  if (is2D)
    daDelete2DGridData();
  else
    daDelete3DGridData(0);
  drRequestRedraw(0);
}

// While the layer contours show a model's input array instead of the dataset, the array's range is
// what the contours span.
bool modelArrayContourData(bool contoursOn, ContourDataInfo& info) {
  const datasourcerec& source = gdLayerContourOpts.source;
  static constexpr struct {
    int source;
    GridModel model;
    const char* name;
  } kArraySources[] = {{kSourceModflow, GridModel::Modflow, "MODFLOW data"},
                       {kSourceModpath, GridModel::Modpath, "MODPATH data"},
                       {kSourceTransport, GridModel::Transport, "MT3D data"}};
  for (const auto& a : kArraySources) {
    if (source.source != a.source || !fdiGridModelExists(a.model)) continue;
    double high = 0.0, low = 0.0;
    if (!gdiGetLayerContourDataRange(high, low)) return false;
    info.name = a.name;
    info.nameStands = true;
    if (const char* title = gdGetArrayLegendTitle(source)) info.legendTitle = title;
    info.contoursOn = contoursOn;
    info.dataMin = info.stepMin = low;
    info.dataMax = info.stepMax = high;
    info.stepTime.clear();
    return true;
  }
  return false;
}

bool hasData(const gridrec& g) { return g.exists() && (g.scalarData.count() > 0 || g.vectorData.count() > 0); }

// Before elevations are read program-wide: a grid without its elevation dataset gets one, and the
// 3D grid's is rebuilt when its geometry changed since. The 2D grid's is the dataset last made active,
// whose values its nodes stand at: it is never overwritten here.
void updateGridElevation(bool is2D) {
  gridrec& g = geGrid(is2D);
  if (!g.exists() || (g.scalarData.secondActive() && (is2D || !g.geometryChanged))) return;
  geBuildGridElevations(is2D);
}

}  // namespace

void fdiInstallGridModule() {
  // Iso-surfaces cut from the 3D grid go with it; their picture is made again.
  daSet3DGridIsoSurfaceClearing([] {
    isClearIsoSurfacesFrom(kIsoFromGrid);
    gd3DGridDisp.isosurfaces.SetDirty(1);
  });
  fnRegisterElevationUpdate(ElevationUpdateStep::Grid2D, [] { updateGridElevation(true); });
  fnRegisterElevationUpdate(ElevationUpdateStep::Grid3D, [] { updateGridElevation(false); });
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::Grids, [](int) {
      daDelete3DGridData(0);
      daDelete2DGridData();
    });
    // The frame's item owns the frame; it goes before the steps after it, not only with the tree.
    daRegisterDeletion(DeletionStep::GridFrame, [](int) {
      if (ETreeItem* frame = ptGetGridFrameItem()) ptDeleteItem(frame, false);
    });
    daRegisterDeletion(DeletionStep::RemainingCrossSectionsAndIsoSurfaces, [](int) { isFreeIsoSurfaces(); });
    maRegisterExtentsProvider("grids", kGridExtentsRank, addGridExtents);
    maRegisterExtentsProvider("grid frame", kGridFrameExtentsRank, addGridFrameExtents);
    daRegisterDataPresence([] { return ge2DGrid().exists() || ge3DGrid().exists() || gdGetGridFrame() != nullptr; });
    // A newly chosen scalar dataset of a grid becomes its node values (a cell-centred grid's from the
    // cells around them), the 2D grid's also its node elevations, and redraws every list of the grid,
    // its contours traced anew: a cell-centred grid's corner and midside values are made again from
    // the new cell values. The 3D grid's cross sections take the new node values. A newly chosen
    // vector dataset is drawn from the dataset itself; only the 3D grid's cross sections keep copies
    // of its vectors, mapped anew; the grid's arrows are drawn again. A grid's vector step without
    // activity flags scales its arrows and legend by the vectors of its active cells or nodes only.
    fnAddActiveRefresh([](bool vector, int moduleKind) {
      if (vector && (moduleKind == kGridModule2D || moduleKind == kGridModule3D)) {
        fnRefreshGridVectorStepRange(moduleKind);
        geGrid(moduleKind == kGridModule2D).displayDirty |= kGridListVectors;
      }
      if (vector && moduleKind == kGridModule3D) {
        xsMapDataSetsToXSections(XSECT_GRID);
        drRequestRedraw(0);
        return true;
      }
      if (vector || (moduleKind != kGridModule2D && moduleKind != kGridModule3D)) return false;
      gridrec& g = geGrid(moduleKind == kGridModule2D);
      if (moduleKind == kGridModule2D) {
        geSet2DNodeScalarsFromActiveDataSet();
        noApply2DGridElevations(g.scalarData.GetActive(true));
      } else {
        geSet3DNodeScalarsFromActiveDataSet();
      }
      if (moduleKind == kGridModule3D) {
        // The model symbols stand at the active cells and the dry cells follow the heads' step.
        gdMarkModelDisplaysDirty();
        xsMapDataSetsToXSections(XSECT_GRID);
        // Iso-surfaces built from the grid follow its new values.
        if (isIsoState.source == kIsoFromGrid) isUpdateIsoSurfaces(0);
      }
      cnFreeContourListRecord(g.contourList);
      cnFreeLinkedList(g.contourLabels);
      g.layerContoursBuilt = 0;
      g.displayDirty = ~0u;
      drRequestRedraw(0);
      return true;
    });
    SetSettingsGroupExchange(SettingsGroup::CreationDefaults, [](int mode) {
      fdiExchangeCreateGridDefaults(mode);
      fdiExchange2DGridDefaults(mode);
      fdiExchange3DGridDefaults(mode);
    });
    // The MODFLOW display options are not among them: the MODFLOW settings group alone exchanges them.
    SetSettingsGroupExchange(SettingsGroup::Grid3dDisplay, [](int mode) {
      gdExchange2DGridDispOpts(mode);
      gdExchange3DGridDispOpts(mode);
      gdMt3dDisp.Exchange(mode);
      gdUtchemDisp.Exchange(mode);
      gdExchangeCellShadingOptions(mode);
      gdExchangeLayerContourOptions(mode);
    });
    // The same records are the grids' part of the display settings that display themes keep.
    dpSetDisplaySettingsExchange(DisplayCategory::Grid2D, gdExchange2DGridDispOpts);
    dpSetDisplaySettingsExchange(DisplayCategory::Grid3D, [](int mode) {
      gdExchange3DGridDispOpts(mode);
      gdExchangeLayerContourOptions(mode);
      gdMt3dDisp.Exchange(mode);
      gdUtchemDisp.Exchange(mode);
    });
    dpSetDisplaySettingsExchange(DisplayCategory::CellShading, gdExchangeCellShadingOptions);
    dpAddSceneStep(dpSceneStep::Grid2D, dpDisplay2DGridLists);
    dpAddSceneStep(dpSceneStep::Grid2DTranslucent, dpDisplay2DGridTextureMap);
    dpAddSceneStep(dpSceneStep::Grid2DTranslucent, dpDisplay2DGridTranslucentLists);
    dpAddSceneStep(dpSceneStep::Grid3DTranslucent, dpDisplay3DGridTranslucentLists);
    gdInstallGridContourLabels();
    gdInstallGridContourOwners();
    dpAddSceneStep(dpSceneStep::Grid3D, dpDisplay3DGridLists);
    dpAddSceneStep(dpSceneStep::GridFrame, [](unsigned char force) {
      if (gridframerec* frame = gdGetGridFrame()) frame->BuildDisplayList(force != 0, false);
    });
    return true;
  }();
  (void)registered;
  geInstallGridDataSetOwners();
  // The 2D grid's value labels read the active dataset when their list is built: values typed into
  // the value editor show once the list is built again.
  DataSetItemServices services = fnGetDataSetItemServices();
  services.relabelEditedValues = [](int moduleKind) {
    if (moduleKind == kGridModule2D && gd2DGridDisp.scalarValue.IsOn())
      ge2DGrid().displayDirty |= kGridListScalarValues;
  };
  fnSetDataSetItemServices(std::move(services));
  gdInstallGridVisibility();
  gdInstallCellShadingLegend();
  isInstallIsoSurfaceDisplay();
  fdiInstallGridFiles();
  mpInstallModpathFileReaders();
  mfInstallModflowBasicFileReader();
  mfInstallModflowSimulationFileReader();
  elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
  elSetGridCellCornerQuery(geGet3DCellCornerLocations);
  geSetInactiveCellsDrawnQuery([] { return gd3DGridDisp.inactiveCell.IsOn() != 0; });
  maSetGridFrameSource(gridFrame);
  SetMiniGridSource([]() -> std::optional<MiniGridSlice> {
    if (!orIsOrthoActive()) return std::nullopt;
    return MiniGridSlice{orGetSliceLabel(), orGetNumSlices(), orGetCurrentSlice(),
                         {orGetStepButtonBitmap(0), orGetStepButtonBitmap(1)}};
  });
  SetMiniGridActions({orCanStep, orStepSlice, orSetCurrentSlice, orDrawMiniGrid});
  orSetSliceStepUnselect([] { seUnselectAll(true); });
  seInstallGridSelectionHighlights();
  gdInstallGridTimeSeriesSources();
  ptSetGridVisibilityRoutines(setGridVisible, gridShown);
  mlRegisterMaterialUser(ML_GRID2D, [](int id) { return gridUsesMaterial(geGrid(true), id); });
  mlRegisterMaterialUser(ML_GRID3D, [](int id) { return gridUsesMaterial(geGrid(false), id); });
  ptSetRootObjectDeleter(kGridModule2D, [] { deleteGridOfRoot(kGridModule2D); });
  ptSetRootObjectDeleter(kGridModule3D, [] { deleteGridOfRoot(kGridModule3D); });
  ptSetModuleStatistics(MK_GRID2D, [] { dpShowGridStatistics(true); });
  ptSetModuleStatistics(MK_GRID3D, [] { dpShowGridStatistics(false); });
  static const bool vectorSources = [] {
    arAddShownVectorSource([](arShownVectors& shown) {
      return ge2DGrid().exists() &&
             arFillShownVectors(ge2DGrid().vectorData.GetActive(true), gd2DGridDisp.vectors.IsOn() != 0, shown);
    });
    arAddShownVectorSource([](arShownVectors& shown) {
      return ge3DGrid().exists() &&
             arFillShownVectors(ge3DGrid().vectorData.GetActive(true), gd3DGridDisp.vectors.IsOn() != 0, shown);
    });
    return true;
  }();
  (void)vectorSources;
  fnSetFlowGridSource(geCurrentFlowGrid);
  axiSetGridLengthsSource([](int which) -> std::optional<Point3d> {
    const gridrec& g = which == kGrid3d ? ge3DGrid() : ge2DGrid();
    if (!g.exists()) return std::nullopt;
    return Point3d{g.lengthX, g.lengthY, g.lengthZ};
  });
  cnSetContourDataSource(k2DGridContourSlot, [](ContourDataInfo& info) {
    return ge2DGrid().exists() &&
           cnFillDataSetContourInfo(ge2DGrid().scalarData.GetActive(true), gd2DGridDisp.displayContours.IsOn() != 0, info);
  });
  cnSetContourDataSource(k3DGridContourSlot, [](ContourDataInfo& info) {
    if (!ge3DGrid().exists()) return false;
    const bool contoursOn = gd3DGridDisp.gridContours.IsOn() != 0;
    if (modelArrayContourData(contoursOn, info)) return true;
    return cnFillDataSetContourInfo(ge3DGrid().scalarData.GetActive(true), contoursOn, info);
  });
}

void fdiFillModuleMenuFacts(ModuleMenuFacts& facts) {
  const gridrec& g3 = ge3DGrid();
  const gridrec& g2 = ge2DGrid();
  facts.grid3dExists = g3.exists();
  facts.grid3dCellCentred = g3.gridType == kCellCentred;
  facts.grid3dHasData = hasData(g3);
  facts.grid3dHasCellFlow = !g3.ccfData.empty();
  facts.orthoMode = orGetOrthoMode() == 1;
  facts.grid2dExists = g2.exists();
  facts.grid2dHasData = hasData(g2);
}
