#pragma once
// A 2D scatter set of pilot points for the parameter tests, and an HK parameter that uses it.
#include <utility>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "geom/tin/VertexList.h"
#include "models/modflow/simulation/Mf2kParam.h"

// The set "pilots": the points at (x, y) with one dataset "k" of the values at time 0 (none when
// values is empty). The set and the kept interpolation weights go with the holder.
class TestPilotPoints {
 public:
  TestPilotPoints(const std::vector<std::pair<double, double>>& points, const std::vector<float>& values) {
    set = scCreateScatterSet(scGet2DScatterList(), false);
    if (!set) return;
    set->name = "pilots";
    for (const auto& [x, y] : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = x;
      v->y = y;
    }
    if (values.empty()) return;
    EDataSetList::ScalarSteps steps;
    steps.name = "k";
    steps.values = {values};
    steps.times = {0.0};
    set->points.scalars.SetActive(set->points.scalars.NewScalarDataSet(SCATTER_KIND_2D, steps, nullptr, nullptr));
  }
  ~TestPilotPoints() {
    inFreePointWeights();
    if (set) scDeleteScatterSet(scGet2DScatterList(), set);
  }
  TestPilotPoints(const TestPilotPoints&) = delete;
  TestPilotPoints& operator=(const TestPilotPoints&) = delete;

  // HK_1 (key -1) on the set with plain inverse distance weights.
  static EMf2kParam Parameter(int scatterIndex) {
    EMf2kParam hk("HK_1", kParamHK, -1, 1.0);
    hk.usesPilotPoints = true;
    hk.scatterIndex = scatterIndex;
    hk.PilotPoints().is2D = true;
    hk.PilotPoints().scatterSetName = "pilots";
    hk.PilotPoints().idw.nodalFunction = 0;
    return hk;
  }

  scatterrec* set = nullptr;
};
