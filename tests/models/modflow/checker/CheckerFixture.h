#pragma once
// A MODFLOW simulation for the checks: cells by row, column and layer, the records of one check and
// the codes among them.
#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/meshrefine/AllocationFailures.h"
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
    mcSetNoLayerErrors(1);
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
  // Runs the check with each of its allocations failing in turn, until a run needs no failure. No run
  // may let std::bad_alloc out; the records of each run that showed the out-of-memory message of the
  // routine go to `reported`, and some run must have shown it.
  void failEachAllocation(void (*check)(mcErrorList&, mcCheckOptions), const char* routine,
                          const std::function<void(const Records&)>& reported) {
    const std::string outOfMemory = utOutOfMemoryText(routine);
    bool finished = false, shown = false;
    for (long n = 1; n < 400 && !finished; ++n) {
      SCOPED_TRACE(n);
      ui.messages.clear();
      mcErrorList list;
      failAllocationAfter(n);
      bool escaped = false;
      try {
        check(list, {0, 1, 0});
      } catch (const std::bad_alloc&) {
        escaped = true;
      }
      finished = !allocationFailed();
      failAllocationAfter(0);
      EXPECT_FALSE(escaped);
      if (finished || !asked(outOfMemory)) continue;
      shown = true;
      reported(list.records);
    }
    EXPECT_TRUE(finished);
    EXPECT_TRUE(shown);
  }
  static int count(const Records& records, int code) {
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [code](const mcErrorRecord& r) { return r.code == code; }));
  }
};
