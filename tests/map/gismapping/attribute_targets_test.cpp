// The targets a GIS field may be mapped to, per feature kind.
#include <gtest/gtest.h>

#include "GisMappingFixture.h"
#include "map/gismapping/AttributeMappingTargets.h"

namespace {

using Names = std::vector<std::string>;

// The column type is the same throughout because these tests look only at names.
EAttColumn column(const std::string& name) { return EAttColumn({name, ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}); }

using AttributeMappingTargets = GisMappingTest;

TEST_F(AttributeMappingTargets, ColumnsOfEachKindAfterTheFixedTargets) {
  atts->GetTable(FK_ARC)->AddColumn(column("H"));
  // The name ends in TS, which marks a time-series column, so it is left out of the expected arc
  // targets.
  atts->GetTable(FK_ARC)->AddColumn(column("HeadTS"));
  // The arc targets draw on both the arc and the arc group table. H is in both and must appear
  // once.
  atts->GetTable(FK_ARCGROUP)->AddColumn(column("H"));
  atts->GetTable(FK_POINT)->AddColumn(column("Elevation"));
  atts->GetTable(FK_POINT)->AddColumn(column("b"));
  atts->GetTable(FK_POINT)->AddColumn(column("C"));
  atts->GetTable(FK_POLYGON)->AddColumn(column("HK"));
  Names points, arcs, polygons;
  feGetAttributeMappingTargets(coverage(), points, arcs, polygons);
  // "ID" and time-series columns go, H is listed once, upper case sorts before lower case.
  EXPECT_EQ(arcs, (Names{"Not mapped", "Elevation", "H", "Name"}));
  // Elevation appears twice: once as a fixed target and once as the column added above. Duplicates
  // are not removed between the fixed targets and the columns.
  EXPECT_EQ(points, (Names{"Not mapped", "Elevation", "C", "Elevation", "Name", "b"}));
  EXPECT_EQ(polygons, (Names{"Not mapped", "Elevation", "HK", "Name"}));
}

TEST_F(AttributeMappingTargets, FixedTargetsAloneWithoutAnAttributeSetAndEveryFieldStartsUnmapped) {
  fcDeleteCoverageAtts(coverage());
  // The stale entry shows that the lists are replaced, not added to.
  Names points{"stale"}, arcs, polygons;
  feGetAttributeMappingTargets(coverage(), points, arcs, polygons);
  for (const Names& names : {points, arcs, polygons}) EXPECT_EQ(names, (Names{"Not mapped", "Elevation"}));
  // Even a field whose name equals a target, such as Elevation, starts unmapped.
  for (const char* field : {"Elevation", "HK", "type"})
    for (int kind : {FK_POINT, FK_ARC, FK_POLYGON}) EXPECT_EQ(feGetDefaultAttributeTarget(field, kind), "Not mapped");
}

}  // namespace
