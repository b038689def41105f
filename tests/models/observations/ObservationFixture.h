#pragma once
// A coverage of a conceptual model with chosen measurements, the 3D grid's dataset list with
// solution folders under the grid's root, and helpers that make solution datasets.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "platform/RecordingUserInterface.h"
#include "plots/observe/ObservationServices.h"

class ObservationFixture : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    fnResetDataSetOwners();
    geInstallGridDataSetOwners();
    gridRoot = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  }
  void TearDown() override {
    daDelete3DGridData(0);
    ptResetTree();
    fnDeleteFunctionList(ge3DGrid().scalarData);
    fnResetDataSetOwners();
    fnSetDataSetItemServices({});
    ConModTest::TearDown();
  }

  // A coverage of a new conceptual model of the simulator, observing the measurements.
  coveragerec* observingCoverage(const std::set<std::string>& measurements, const std::string& simulator = "MODFLOW") {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = simulator;
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
    if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.SetObsTypes(measurements);
    atts.RebuildTables();
    return coverage;
  }
  static ECovAtts& atts(const coveragerec* coverage) { return *fcGetCoverageAtts(coverage); }
  static fpointrec* pointAt(coveragerec* coverage, Point3d at, const std::string& type = "obs. pt") {
    fpointrec* point = nullptr;
    feNewFeaturePoint(coverage, &point, 'p', &at);
    EAttTable& table = *atts(coverage).GetTable(FK_POINT);
    table.SetStringValueByName(table.FindRowById(point->info->id), "Type", type);
    return point;
  }

  // A dataset of the 3D grid's list inside the folder, with the solution reader's kind code; made
  // active. Step s holds the values of steps[s] at the times 10 s (or the given ones).
  functionrec* dataset(ETreeItem* folder, const std::string& name, int kindCode,
                       std::vector<std::vector<float>> steps = {{1, 2, 3}}, std::vector<double> times = {}) {
    EDataSetList::ScalarSteps s;
    s.name = name;
    s.nc = static_cast<int>(steps[0].size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      s.times.push_back(times.empty() ? 10.0 * double(i) : times[i]);
      s.minima.push_back(0), s.maxima.push_back(1);
    }
    s.values = std::move(steps);
    functionrec* d = fnNewFunctionToScalarList(&ge3DGrid().scalarData, MK_GRID3D, s, folder, pool.Make(false), nullptr);
    if (d) d->dataCode = kindCode;
    return d;
  }
  ETreeItemSolution* solution(const std::string& file, int model) {
    return fnNewSolution(gridRoot, MK_GRID3D, file, model);
  }

  RecordingUserInterface ui;
  EDataSetNodePool pool;
  ETreeItem* gridRoot = nullptr;
};
