/*
 * Converts layers of the CAD drawing in memory into TIN points or into a new coverage. Both entry
 * points fetch the CAD data, have chooseLayers fill a LayerChoice from the dialog or from the
 * layers' current visibility, and clear the data's unconverted array through startConversion. They
 * then convert the ticked layers one by one, but the coverage path makes a single call for the
 * whole drawing when every layer is ticked.
 */
#include "io/datafiles/cad/ui/CadLayerConversion.h"

#include <QApplication>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "display/CadData.h"
#include "display/CadLayers.h"
#include "io/datafiles/cad/CadEntityConversion.h"
#include "io/datafiles/cad/ui/DlgDxfSelectLayers.h"
#include "map/edit/CoincidentPoints.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kCoincidentTolerance = 0.0001;

// names and ticked run in parallel: a nonzero ticked[i] selects the layer names[i].
struct LayerChoice {
  std::vector<std::string> names;
  std::vector<unsigned char> ticked;
  std::string name;
};

// The dialog's choice, or every visible layer and the given name when not interactive; false on Cancel.
bool chooseLayers(LayerChoice& choice, bool interactive, const std::string& title, const std::string& prompt,
                  const std::string& label) {
  dxGetCADLayerNames(choice.names);
  dxGetCADLayerVisibility(choice.ticked);
  if (!interactive) return true;
  CDlgDxfSelectLayers dialog(choice.names, choice.ticked, title, prompt, label, "CAD layers", false,
                             QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  choice.ticked = dialog.GetFlags();
  choice.name = dialog.GetName();
  return true;
}

// A conversion's report lists what it skipped itself.
dxConversion startConversion(ECADData& data, coveragerec* coverage) {
  data.unconverted.fill(0);
  return dxConversion{data.drawing, coverage, data.unconverted};
}

}  // namespace

bool dxCADToTIN(std::vector<Point3d>& points, std::string& tinName, bool interactive) {
  points.clear();
  ECADData* data = dxGetCADDataObject();
  if (!data) {
    utMessage(MSG_WARNING, "No CAD data in memory.");
    return false;
  }
  LayerChoice choice{{}, {}, tinName};
  // Cancel also returns true, with points already cleared and tinName unchanged, so a caller tells
  // it from a failure by the result and not from a conversion without points.
  if (!chooseLayers(choice, interactive, "CAD -> TIN", "Select the layers you want to include in the TIN.",
                    "TIN name:"))
    return true;
  tinName = choice.name;
  dxConversion conversion = startConversion(*data, nullptr);
  // The shorter list ends the loop, so a layer without a flag is left out.
  for (std::size_t i = 0; i < choice.names.size() && i < choice.ticked.size(); ++i)
    if (choice.ticked[i]) dxiConvertLayer(points, choice.names[i], conversion);
  return true;
}

bool dxCADToFeatureObjects(bool interactive) {
  ECADData* data = dxGetCADDataObject();
  if (!data) return false;
  LayerChoice choice{{}, {}, "CAD"};
  if (!chooseLayers(choice, interactive, "CAD -> Feature Objects",
                    "Select the layers you want to create Feature Objects from.", "Coverage name:"))
    return true;
  // Created only after the dialog is accepted, so that Cancel leaves no empty coverage behind.
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, nullptr);
  if (!coverage) return false;
  dxConversion conversion = startConversion(*data, coverage);
  // An empty list does not count as all ticked; flags 1, 1, 0 give false and lead to two
  // single-layer calls below.
  bool all = !choice.ticked.empty();
  for (unsigned char ticked : choice.ticked) all = all && ticked;
  if (all) {
    dxiConvertLayerToCoverage({}, true, conversion);
  } else {
    for (std::size_t i = 0; i < choice.names.size() && i < choice.ticked.size(); ++i)
      if (choice.ticked[i]) dxiConvertLayerToCoverage(choice.names[i], false, conversion);
    dxiReportUnconverted(data->unconverted);
  }
  feSetActiveCoverage(coverage, true);
  coverage->SetName(choice.name);
  // Runs once after all layers are converted, so points that meet across different layers are
  // compared too.
  feCleanCoincidentNodesAndVertices(kCoincidentTolerance, coverage);
  // The new coverage is saved with the project.
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
  return true;
}
