/*
 * Checks how far a coverage's points stretch the data extents of the view. Each round stores one
 * point and its attributes, computes the extents through the registered provider and compares the
 * x and z ranges.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ConModFixture.h"
#include "base/geom/Point3d.h"
#include "core/view/DataExtents.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CoverageExtents.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"

namespace {

using CoverageExtentsTest = ConModTest;

// A well that places its screen reaches down to the screen's bottom; any other point, or a well
// without "Use screen", counts by its own place only.
TEST_F(CoverageExtentsTest, AWellWithItsScreenCountsDownToTheScreenBottom) {
  // The provider list is global, so the entry is taken out again at the end.
  maRegisterExtentsProvider("coverages", 14, fcAddCoverageExtents);
  struct Case {
    const char* type;
    int useScreen;
    double lowestZ;
  };
  for (const Case& c : {Case{"well", 1, -30}, Case{"well", 0, 5}, Case{"obs. pt", 1, 5}}) {
    // Points of an earlier round would widen the box, so each round starts with an empty list.
    CoverageBuilder::FreeCoverageList();
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, fcNewConceptModel(ptGetMapRoot()));
    if (!fcGetCoverageAtts(coverage)) fcNewCoverageAtts(coverage);
    ECovAtts& atts = *fcGetCoverageAtts(coverage);
    atts.RebuildTables();
    EAttTable& table = *atts.GetTable(FK_POINT);
    // Columns that the rebuilt tables already have are left as they are.
    for (auto [name, type] : {std::pair{"Type", ATT_STRING}, {"Use screen", ATT_INT}, {"Bot. scr.", ATT_DOUBLE}})
      if (!atts.HasColumn(FK_POINT, name)) table.AddColumn(EAttColumn({name, type, ATT_EDIT_NONE, 0}));
    fpointrec* point = nullptr;
    const Point3d at{1, 2, 5};
    feNewFeaturePoint(coverage, &point, 'p', &at);
    const int id = point->info->id;
    ASSERT_TRUE(atts.SetStringValue(FK_POINT, id, "Type", c.type));
    atts.SetIntValue(FK_POINT, id, "Use screen", c.useScreen);
    // The bottom is -30 in all three rounds, so only the type and the switch decide. The first
    // gives z from -30 to 5, the others just 5.
    atts.SetDoubleValue(FK_POINT, id, "Bot. scr.", -30);

    bool empty = true;
    ComputeDataExtents(&empty, 0, kExtentsAllParts);
    ASSERT_FALSE(empty) << c.type;
    double minX, minZ, maxX, maxZ;
    GetDataExtents(&minX, nullptr, &minZ, &maxX, nullptr, &maxZ);
    EXPECT_EQ(std::vector<double>({minX, maxX, minZ, maxZ}), std::vector<double>({1, 1, c.lowestZ, 5}))
        << c.type << " use screen " << c.useScreen;
  }
  maUnregisterExtentsProvider("coverages");
}

}  // namespace
