#pragma once
// A MODFLOW simulation for the checks: cells by row, column and layer, the records of one check and
// the codes among them.
#include <algorithm>
#include <vector>

#include "edit/selection/GridSelections.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/checks/LayerRepair.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowFixture.h"

using Records = std::vector<mcErrorRecord>;

inline bool operator==(const mcErrorRecord& a, const mcErrorRecord& b) {
  return a.code == b.code && a.first == b.first && a.second == b.second;
}
inline std::ostream& operator<<(std::ostream& out, const mcErrorRecord& r) {
  return out << "{" << r.code << "," << r.first << "," << r.second << "}";
}

class CheckerFixture : public ModflowFixture {
 protected:
  void TearDown() override {
    mcSetNoLayerErrors(0);
    mcAllowHiddenCellSelection = 0;
    ModflowFixture::TearDown();
  }
  // A simulation of the periods (transient when more than one): rows, columns, layers.
  // A simulation made before is dropped first.
  void simulation(int rows, int columns, int layers, int periods = 1) {
    if (mfSimulation()) {
      mfDeleteSimulation(true);
      mfModelData().reset();
      daDelete3DGridData(0);
    }
    newSimulation(columns, rows, layers);
    if (periods > 1) {
      mfSimulation()->steadyState = 0;
      mfSetNumStressPeriods(periods);
    }
  }
  static mfcellrec& cell(int row, int column, int layer) { return *mfCellRecord(geGet3DCell(row, column, layer)); }
  static int id(int row, int column, int layer) { return static_cast<int>(geGet3DCell(row, column, layer)->id()); }
  static void forEachCell(const std::function<void(mfcellrec&, int k)>& set) {
    for (gridcellrec* c : ge3DGrid().cells) set(*mfCellRecord(c), c->k());
  }
  static void layerType(int k, int type) { mfBcfRecord()->layers[static_cast<size_t>(k - 1)].layerType = type; }

  static Records run(void (*check)(mcErrorList&, mcCheckOptions), bool suppress = false) {
    mcErrorList list;
    check(list, {static_cast<unsigned char>(suppress ? 1 : 0), 1, 0});
    return list.records;
  }
  static std::vector<int> codes(const Records& records) {
    std::vector<int> c;
    for (const mcErrorRecord& r : records) c.push_back(r.code);
    return c;
  }
  static int count(const Records& records, int code) {
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [code](const mcErrorRecord& r) { return r.code == code; }));
  }
};
