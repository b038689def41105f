/*
 * Moves the project's objects from one coordinate system to another, kind by kind in a fixed
 * order, while showing progress. The command gnConvertAllCoordinates first deals with CAD data,
 * units and an empty project, then has the installed wizard choose both systems and passes them to
 * gnConvertAllObjects. There a shared status links the steps: after a failure the later ones are
 * skipped, but kinds already converted stay converted. Contours, labels, view and redraw are
 * brought up to date whatever the status.
 */
#include "app/transform/AllCoordConversion.h"

#include <string>
#include <utility>
#include <vector>

#include "app/transform/KindConversions.h"
#include "app/transform/ObjectCoordConversion.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/units/Units.h"
#include "core/view/DataExtents.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/CadData.h"
#include "display/contour/ContourListOwners.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/grid/GridFrame.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "gis/coords/CoordinateSystem.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"
#include "gis/shapefile/Shapefile.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Holds the one installed wizard. Being a local static it is constructed on first use, so it can
// be set at any point of start-up; until then it is empty, which the command checks for.
CoordConversionWizard& wizard() {
  static CoordConversionWizard installed;
  return installed;
}

// Module kinds whose active dataset is applied again after their objects moved.
enum : int { kTinModule = 0, kBoreholeModule = 1, kScatter2DModule = 5, kScatter3DModule = 8 };

bool unitsRefused() {
  enum : int { kInches = 1, kCentimetres = 3 };
  const int units = gnGetCurrentLengthUnits(nullptr);
  return units == kInches || units == kCentimetres;
}

// Yes lets the drawing go (the file stays on disk); No keeps it and ends the command.
bool letCadDataGo() {
  // Without CAD data the command may go on, and no question is asked.
  if (!dxHaveCADData()) return true;
  bool yes = false;
  utAskYesNo(MSG_WARNING,
             std::string("CAD data exists in project.  KVX does not support coordinate") +
                 " conversions on CAD data.  If you continue, all DXF data will " +
                 "be removed from the project but remain on disk.  Continue?",
             &yes, nullptr);
  if (!yes) return false;
  dxDeleteCADData();
  ETreeItem* root = ptGetRootItem(SLOT_CAD);
  // The explorer node is removed separately from the data, and may be absent even though there was
  // data.
  if (root) ptDeleteItem(root, false);
  return true;
}

// Keeps the order of the sets and drops those without a first point. The result holds the same
// pointers, so the sets still belong to their list.
template <class List>
std::vector<typename List::value_type> nonEmptySets(const List& sets) {
  std::vector<typename List::value_type> kept;
  for (auto* set : sets)
    if (set->points.head) kept.push_back(set);
  return kept;
}

// Gathers the linked records into a vector, the form the converter takes. The pointers are
// borrowed; converting through them changes the project's own boreholes.
std::vector<boreholerec*> allBoreholes() {
  std::vector<boreholerec*> boreholes;
  for (boreholerec* borehole = bhGetBoreholeList(); borehole; borehole = borehole->next) boreholes.push_back(borehole);
  return boreholes;
}

std::vector<coveragerec*> allCoverages() {
  std::vector<coveragerec*> coverages;
  for (coveragerec* coverage = feCoverageList.head; coverage; coverage = coverage->next) coverages.push_back(coverage);
  return coverages;
}

// Serves only to choose the closing message; the drawing objects are converted without asking it.
bool anyDrawingObject() {
  for (DrawingListKind kind : {DrawingListKind::Lines, DrawingListKind::Shapes, DrawingListKind::Texts})
    if (!mwDrawingList(kind).empty()) return true;
  return false;
}

// The run's progress: each step's message replaces the text and starts the bar again from 0.
class StepProgress {
 public:
  StepProgress() { m_progress.Begin("Performing coordinate conversions...", 0.01); }
  // One progress object serves the whole run, so the current bar is ended before the next begins.
  void Done(const char* text) {
    m_progress.End();
    m_progress.Begin(text, 0.01);
  }
  void Finish(const char* text) {
    m_progress.SetMessage(text);
    m_progress.Update(1.0);
  }

 private:
  EProgress m_progress;
};

}  // namespace

void gnSetCoordConversionWizard(CoordConversionWizard installed) { wizard() = std::move(installed); }

bool gnConvertAllObjects(const ECoordinateSystem& from, const ECoordinateSystem& to) {
  EWaitCursor busy;
  busy.Begin();
  StepProgress progress;
  bool status = true;
  // Each step runs only while every earlier one succeeded; its text follows whether it ran or not.
  auto step = [&](const char* text, const auto& convert) {
    // The status is tested on entry only. Whatever follows the conversion inside a step, such as
    // refreshing the active dataset, therefore runs even when that conversion has just failed.
    if (status) convert();
    if (text) progress.Done(text);
  };

  step("TINs converted.", [&] {
    status = gnConvertTins(tnGetTins(), from, to, false);
    fnRefreshActiveFunction(false, kTinModule);
  });
  step("Boreholes converted.", [&] {
    status = gnConvertBoreholes(allBoreholes(), from, to);
    // The holes are drawn as wide as their new spread asks.
    bhComputeDefaultWidth(bhGetBoreholeList());
    fnRefreshActiveFunction(false, kBoreholeModule);
  });
  step("Solids converted.", [&] { status = gnConvertSolids(soGetSolids(), from, to, false); });
  step("2D meshes converted.", [&] { status = gnConvert2DMesh(from, to, false); });
  step("2D grids converted.", [&] { status = gnConvert2DGrid(from, to); });
  step("2D scatter points converted.", [&] {
    // Empty 2D sets are filtered out here, while the 3D step below passes its sets unfiltered.
    status = gnConvertScatterSets(nonEmptySets(scGetScatterSets(scGet2DScatterList())), from, to, false);
    fnRefreshActiveFunction(false, kScatter2DModule);
  });
  step("3D meshes converted.", [&] { status = gnConvert3DMesh(from, to, false); });
  step("3D grids converted.", [&] { status = gnConvert3DGrid(from, to); });
  step("3D scatter points converted.", [&] {
    status = gnConvertScatterSets(scGetScatterSets(scGet3DScatterList()), from, to, false);
    fnRefreshActiveFunction(false, kScatter3DModule);
  });
  step("Features converted.", [&] { status = gnConvertCoverages(allCoverages(), from, to, false); });
  step("Images converted.", [&] {
    // Without images the status is left as it was, which at this point is true.
    if (imGetImageCount() > 0) status = gnConvertImageCoordinates(false, from, to, 0);
  });
  // The frame and the GIS layers only show where things are; their failures do not end the run.
  step("Grid frame converted.", [&] {
    if (gridframerec* frame = gdGetGridFrame()) frame->ConvertCoordinates(from, to);
  });
  step("GIS objects converted.", [&] {
    // The conversion works through the layer's explorer item, so a layer that has none is passed
    // over.
    for (EShapefile* layer : giGetShapefileLayers())
      if (ETreeItem* item = layer->GetTreeItem()) gnConvertShapefileCoordinates(*item, from, to);
  });
  step("Xsections converted.", [&] { status = gnConvertXSectionCoordinates(from, to); });
  // No text of its own: the message for the drawing objects is given by Finish, together with the
  // end of the run.
  step(nullptr, [&] { status = gnConvertDrawingObjectCoordinates(from, to); });

  progress.Finish(status && anyDrawingObject() ? "Drawing objects converted.  Coordinate conversion complete."
                                               : "Coordinate conversion complete.");
  busy.End();
  // Contours and every label, those placed by hand too, stand where the objects were.
  cnFreeAllContourLists();
  cnFreeAllContourLabels();
  // The view still frames the old coordinates, so it is fitted again to where the objects are now.
  // This has to follow the last conversion.
  FrameAllData(0, 0);
  if (imGetImageCount() > 0) txInvalidateTextures();
  drRequestRedraw(0);
  return status;
}

// The order of the checks matters. CAD data is let go before the extents are computed, so a
// project that held nothing else is then reported as having nothing to convert. The wizard comes
// last, when there is something to convert and its extents are known.
void gnConvertAllCoordinates() {
  if (!letCadDataGo()) return;
  if (unitsRefused()) {
    utMessage(MSG_WARNING, "You must change your units to feet or meters to convert coordinates.");
    return;
  }
  bool empty = true;
  ComputeDataExtents(&empty, kExtentsEveryObject, kExtentsAllParts);
  if (empty) {
    utMessage(MSG_ERROR, "There is nothing to convert.");
    return;
  }
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  // Null stands in for the two z limits, because the wizard is given only the plan extents.
  GetDataExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
  ECoordinateSystem from, to;
  // The wizard takes its limits as x pair then y pair, unlike the call above, which returns both
  // minima before the maxima. All four are doubles, so a mix-up would still compile. A missing
  // wizard and a false answer both end the command with nothing converted.
  if (!wizard() || !wizard()(minX, maxX, minY, maxY, from, to)) return;
  gnConvertAllObjects(from, to);
}
