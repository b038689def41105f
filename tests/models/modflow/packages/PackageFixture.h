#pragma once
// A transient simulation on a small grid whose list packages are filled by the test.
#include <vector>

#include "geom/grid/GridQueries.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/simulation/ModflowFixture.h"

class PackageFixture : public ModflowFixture {
 protected:
  // A transient simulation of nx x ny x nz cells with the given number of periods of length 10.
  void transient(int nx, int ny, int nz, int periods) {
    newSimulation(nx, ny, nz);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(periods);
    for (int p = 0; p < periods; ++p) {
      mfstressperiodrec r;
      r.length = 10.0;
      mfSetStressPeriod(p, kCallerInitialisation, r);
    }
  }
  // Cells of the type with value v of cell c in period p = 100 v + 10 c + p.
  void addCells(int type, const std::vector<int>& ids, const std::vector<std::string>& names = {}) {
    const int periods = mfModelData()->GetNumStressPeriods();
    std::vector<BcCellSeries> series(3);
    for (int v = 0; v < 3; ++v)
      for (size_t c = 0; c < ids.size(); ++c) {
        std::vector<double> values;
        for (int p = 0; p < periods; ++p) values.push_back(100.0 * v + 10.0 * c + p);
        series[v].push_back(values);
      }
    const int count = type == 0 ? 3 : type == 3 ? 1 : 2;
    ASSERT_TRUE(mfModelData()->AddBcCells(type, ids, {}, names, {}, {}, &series[0], count > 1 ? &series[1] : nullptr,
                                          count > 2 ? &series[2] : nullptr));
  }
  // Value v of every cell of the type in period p (from 0), as the store holds it.
  std::vector<double> stored(int type, int v, int p) {
    std::vector<BcCellSeries> values;
    EMfModelData& d = *mfModelData();
    const bool read = type == 0   ? d.GetRiverValues(&values)
                      : type == 1 ? d.GetDrainValues(&values)
                      : type == 2 ? d.GetGhbValues(&values)
                      : type == 3 ? d.GetWellValues(&values)
                      : type == 4 ? d.GetStreamValues(&values)
                                  : d.GetChdValues(&values);
    EXPECT_TRUE(read);
    std::vector<double> out;
    if (v < static_cast<int>(values.size()))
      for (const std::vector<double>& cell : values[v]) out.push_back(cell[p]);
    return out;
  }
  // Reaches in the segments given, seven values each, and segments 1..n with the tributaries and
  // flow 10 s + p of segment s in period p.
  void addStream(const std::vector<int>& reachSegments, const std::vector<std::vector<int>>& tributaries) {
    const int periods = mfModelData()->GetNumStressPeriods();
    std::vector<int> ids;
    for (size_t r = 0; r < reachSegments.size(); ++r) ids.push_back(static_cast<int>(r) + 1);
    std::vector<BcCellSeries> series(7, BcCellSeries(ids.size(), std::vector<double>(periods, 1.0)));
    ASSERT_TRUE(mfModelData()->AddStreamCells(ids, {}, {}, {}, {}, reachSegments, series));
    std::vector<int> segments, upstream;
    std::vector<std::vector<double>> flows;
    for (size_t s = 0; s < tributaries.size(); ++s) {
      segments.push_back(static_cast<int>(s) + 1);
      upstream.push_back(0);
      std::vector<double> f;
      for (int p = 0; p < periods; ++p) f.push_back(10.0 * s + p);
      flows.push_back(f);
    }
    ASSERT_TRUE(mfModelData()->SetStreamSegments(segments, flows, tributaries, upstream));
  }
  std::vector<std::vector<double>> storedFlows() {
    std::vector<int> segments, upstream;
    std::vector<std::vector<double>> flows;
    std::vector<std::vector<int>> tributaries;
    EXPECT_TRUE(mfModelData()->GetStreamSegments(&segments, &flows, &tributaries, &upstream));
    return flows;
  }
  std::vector<int> storedIds(int type) {
    std::vector<int> ids;
    mfModelData()->GetBcCellIds(type, &ids);
    return ids;
  }
  static int id(int i, int j, int k) { return geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder); }
};
