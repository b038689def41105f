/*
 * Draws the flow lines of a SEEP2D solution by letting the flow-line dataset stand in for the
 * mesh's node values during one contouring pass. The scene step runs buildFlowLinesList, which
 * makes dpDrawSeep2dFlowLines the body of a display list; that function checks its conditions,
 * gets the spacing from spFlowLineInterval and contours the elements. They share the flowLines
 * attribute of the display options: a new dataset or new head contours mark it dirty, and a build
 * clears the mark.
 */
#include "models/seep2d/Seep2dFlowLines.h"

#include <cmath>

#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dLentNodeValues.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/seep2d/Seep2dSolutionKinds.h"

namespace {

constexpr int kFlowLineSlot = 6;

seep2dmatrec baseMaterialProperties() {
  const materialrec* material = mlFindMaterialById(spDisplayOptions().baseMaterial);
  return material && material->seep2d ? *material->seep2d : seep2dmatrec{};
}

// The body's drawn flag is dropped here; the list builder only learns whether the contouring was
// aborted.
void buildFlowLinesList(unsigned char force) {
  seep2ddispoptsrec& o = spDisplayOptions();
  dpListBuild b;
  b.name = "Seep2d_FlowLines";
  b.needsRebuild = o.flowLines.IsDirty() != 0;
  b.optionOn = o.flowLines.IsOn() != 0;
  b.objectShown = spMeshShown();
  b.body = [] {
    bool drawn = false;
    return dpDrawSeep2dFlowLines(drawn);
  };
  b.markBuilt = [&o] { o.flowLines.SetDirty(0); };
  dpBuildList(b, force);
}

// The flow lines stand on the total head the 2D mesh shows: another dataset shown draws them anew
// (or not at all).
void followMeshDataSet(bool vector, int moduleKind) {
  if (!vector && moduleKind == MK_MESH2D) spDisplayOptions().flowLines.SetDirty(1);
}

}  // namespace

// Heads from 10 to 20 with 4 contours give a drop of 2; with Q = 8, k1 = 4 and k2 = 1 there are 8
// / (2 x 2) = 2 channels, so a flow range of 8 gives an interval of 4. Equal head limits make the
// count infinite or NaN and a negative Q makes it negative; these end as 0.
double spFlowLineInterval(const EContourOptions& heads, double totalFlowRate, double k1, double k2, double flowRange) {
  const double drop = (heads.GetMaxValue() - heads.GetMinValue()) / (heads.GetNumValues(kValuesInUse) + 1);
  const double channels = totalFlowRate / (drop * std::sqrt(k1 * k2));
  return channels > 0.0 && std::isfinite(channels) ? flowRange / channels : 0.0;
}

// drawn is set to true but never to false, so the caller must start it at false.
bool dpDrawSeep2dFlowLines(bool& drawn) {
  functionrec* flowLines = spGetFlowLineDataset(SEEP_KIND_FLOWLINE);
  if (!flowLines) return false;
  seep2ddispoptsrec& options = spDisplayOptions();
  const seep2dmatrec base = baseMaterialProperties();
  if (base.k1 == 0.0 || base.k2 == 0.0) {
    options.flowLines.SetOn(0);
    return false;
  }
  functionlisttype& datasets = me2DMesh().nodes.scalarDataSets;
  functionrec* heads = datasets.GetActive(false);
  if (!options.flowLines.IsOn() || !heads || solutionKind(*heads) != SEEP_KIND_TOTAL_HEAD) return false;
  drawn = true;
  cnSelectContourOptions(k2DMeshContourSlot);
  // Computed before the flow-line dataset is lent to the mesh, because it depends on the range and
  // number of the head contours.
  const double interval =
      spFlowLineInterval(cnGetContourOptions(k2DMeshContourSlot), spAnalysis().totalFlowRate, base.k1, base.k2,
                         flowLines->maximum - flowLines->minimum);
  // Contoured into lists of its own while it stands in for the heads.
  const Seep2dLentNodeValues lent(flowLines);
  cnGetContourOptions(kFlowLineSlot).SetLineAttributes(options.flowLines);
  cnMakeContourOptionsCurrent(kFlowLineSlot);
  cnSelectFlowLineContourOptions(interval);
  dpSetDispAtt(options.flowLines);
  ContourListPtr contours;
  bool aborted = false;
  // Without a channel there is no spacing to contour with, so the pass is skipped and aborted
  // stays false.
  if (interval > 0.0) mdDrawMeshContours(me2DMesh().elements, contours, nullptr, &aborted);
  cnSelectFlowLineContourOptions(0.0);
  return aborted;
}

void spInstallSeep2DFlowLines() {
  // The initializer of the static runs on the first call only, so a later call adds no second
  // scene step.
  static const bool installed = (dpAddSceneStep(dpSceneStep::Seep2dFlowLines, buildFlowLinesList), true);
  (void)installed;
  fnAddActiveRefreshFollower(followMeshDataSet);
  // New head contours space the flow lines anew.
  for (const ContourOwnerAction action : {ContourOwnerAction::FreeLists, ContourOwnerAction::MarkForRebuild})
    cnSetContourOwnerAction(ContourListOwner::FlowLines, action, [] { spDisplayOptions().flowLines.SetDirty(1); });
}
