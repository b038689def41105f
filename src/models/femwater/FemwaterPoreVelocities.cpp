/*
 * Divides the Darcy velocity at each node by porosity times moisture content, giving the velocity
 * that particles are tracked with. The datasets come from the solution folder of the mesh's active
 * dataset, the porosity from the materials of the elements around each node. Inputs are checked
 * one after another, and the first that fails ends the work with a warning and false. The result
 * sits in a shared vector that is written only once the checks have passed.
 */
#include "models/femwater/FemwaterPoreVelocities.h"

#include <cmath>
#include <string>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeServices.h"
#include "data/tree/TreeItem.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterSolution.h"

namespace {

constexpr double kZero = 1e-6;
const char* const kNoVelocity = "Could not compute pathlines because no nodal velocity data set exists.";
const char* const kNoMoisture = "Could not compute pathlines because no moisture content data set exists.";

bool nearZero(double v) { return std::fabs(v) <= kZero; }

bool warn(const char* text) {
  utMessage(MSG_WARNING, text);
  return false;
}

// The solution folder of the active dataset, or null when it is not a FEMWATER dataset in one.
const ETreeItem* solutionFolder(functionrec* active) {
  if (!active || fnGetSolutionModel(active) != SOLUTION_FEMWATER) return nullptr;
  const auto* node = dynamic_cast<const ETreeItem*>(active->GetTreeItem());
  return node ? ptGetParentItem(node) : nullptr;
}

// The mean effective porosity ratio of the elements around each node, at id - 1; false when every
// element's ratio is 0.
bool meanPorosityRatios(const meshrec& mesh, std::vector<float>& ratios) {
  // Ids that no node uses keep the ratio 0.
  ratios.assign(static_cast<std::size_t>(mesh.nodes.maxNodeId), 0.0f);
  bool allZero = true;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    double sum = 0.0;
    int count = 0;
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
      // Counted before the material is looked up, so an element without FEMWATER material data
      // enters the mean as 0: one element with ratio 0.5 and one without data give 0.25.
      ++count;
      const materialrec* material = mlFindMaterialById(use->element->material);
      if (!material || !material->femwater) continue;
      const double ratio = material->femwater->effPorosityRatio;
      allZero = allZero && nearZero(ratio);
      sum += ratio;
    }
    if (n->id >= 1 && n->id <= mesh.nodes.maxNodeId && count > 0)
      ratios[static_cast<std::size_t>(n->id - 1)] = static_cast<float>(sum / count);
  }
  return !allZero;
}

}  // namespace

std::vector<std::array<float, 3>>& fwPoreVelocities() {
  static std::vector<std::array<float, 3>> velocities;
  return velocities;
}

bool fwComputePoreVelocities() {
  meshrec& mesh = me3DMesh();
  const ETreeItem* folder = solutionFolder(mesh.nodes.scalarDataSets.GetActive(true));
  if (!folder) return warn(kNoVelocity);
  functionrec *velocity = nullptr, *moisture = nullptr;
  std::vector<functionrec*> datasets;
  fnGetSolutionFunctions(folder, datasets);
  for (functionrec* d : datasets) {
    // The first match of each kind wins; a scalar dataset with the velocity code is passed over
    // because three components are needed.
    if (!velocity && d->dataCode == FW_KIND_VELOCITY && d->valueKind != VALUE_KIND_SCALAR) velocity = d;
    if (!moisture && d->dataCode == FW_KIND_MOISTURE) moisture = d;
    if (velocity && moisture) break;
  }
  if (!velocity) return warn(kNoVelocity);
  if (!moisture) return warn(kNoMoisture);
  std::vector<EVector3f> v;
  std::vector<unsigned char> active;
  if (!velocity->GetVectorValues(velocity->GetCurrentTimestep(), v, active) || v.empty()) return warn(kNoVelocity);
  const int step = moisture->GetCurrentTimestep();
  // Tested on the step's maximum, before the values themselves are requested.
  if (nearZero(moisture->GetTimestepMax(step)))
    return warn("Cannot compute pathlines because moisture content values are all 0.0.");
  std::vector<float> theta;
  if (!moisture->GetScalarValues(step, theta, active) || theta.empty()) return warn(kNoMoisture);
  std::vector<float> ratios;
  if (!meanPorosityRatios(mesh, ratios))
    return warn("Cannot compute pathlines because Effective porosity values are all 0.0.  Change the value in the "
                "'Edit|Materials|FEMWATER Transport' tab.");
  std::vector<std::array<float, 3>>& pore = fwPoreVelocities();
  // Zero is what remains for nodes skipped below or lying beyond the end of either dataset.
  pore.assign(ratios.size(), {0.0f, 0.0f, 0.0f});
  for (std::size_t j = 0; j < pore.size() && j < v.size() && j < theta.size(); ++j) {
    const float t = theta[j], e = ratios[j];
    if (nearZero(t) || nearZero(e)) continue;
    // Index j stands for node id j + 1 in all three arrays. With ratio 0.5 and moisture content
    // 0.4, d is 0.2, and a Darcy component of 0.6 becomes 3.
    const float d = e * t;
    pore[j] = {v[j].x / d, v[j].y / d, v[j].z / d};
  }
  return true;
}
