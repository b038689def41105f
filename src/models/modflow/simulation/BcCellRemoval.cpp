/*
 * Hands the cell ids to the model data, one list package type at a time. Removal by name
 * translates the name and goes on through removal by type, while removal for the whole model runs
 * through all six types and then the transport point sources.
 */
#include "models/modflow/simulation/BcCellRemoval.h"

#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

struct NamedPackage {
  const char* name;
  int type;
};
// Type 4 has no name here. Names must match exactly; any other text removes nothing.
constexpr NamedPackage kPackages[] = {{"river", 0}, {"drain", 1}, {"gen. head", 2}, {"well", 3}, {"spec. head", 5}};

}  // namespace

void mfRemoveBcCellsById(const std::vector<int>& ids, int type) {
  if (ids.empty() || !mfSimulation() || !mfModelData()) return;
  mfModelData()->RemoveBcCells(type, ids);
}

void mfRemoveBcCellsByName(const std::vector<int>& ids, const std::string& packageName) {
  for (const NamedPackage& package : kPackages)
    if (packageName == package.name) mfRemoveBcCellsById(ids, package.type);
}

void mfRemoveCellsFromModel(const std::vector<int>& ids) {
  EMfModelData* data = mfModelData().get();
  if (!data || ids.empty()) return;
  for (int type : {1, 0, 2, 3, 4, 5}) data->RemoveBcCells(type, ids);
  data->RemoveMt3dPointSourcesAtCells(ids);
}
