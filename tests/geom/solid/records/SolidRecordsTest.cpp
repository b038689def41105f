/*
 * Checks the solid list itself: the defaults and place of a new solid, the cleaning of names,
 * deletion together with the selection, and measures taken from triangles. The tests work on the
 * global list that the fixture empties around them, so expected counts start from zero.
 */
#include <unistd.h>

#include "SolidFixture.h"
#include "base/text/GuidText.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"

namespace {

using SolidRecords = SolidTest;

TEST_F(SolidRecords, ANewSolidTakesTheDefaultsAndGoesLast) {
  solidrec* first = soNewSolid(false, "", "", nullptr);
  solidrec* solid = soNewSolid(true, "", "", nullptr);
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->name, "new solid");
  EXPECT_EQ(solid->material, 1);
  EXPECT_EQ(solid->beginLayer, 1);
  EXPECT_EQ(solid->endLayer, 1);
  EXPECT_EQ(solid->topCellBias, 0.8);
  EXPECT_EQ(solid->minCellThickness, 0.1);
  EXPECT_EQ(solid->visible, 1);
  EXPECT_EQ(solid->volume, -1.0);
  EXPECT_EQ(soGetFirstSolid(), first);
  EXPECT_EQ(first->next, solid);
  EXPECT_EQ(soGetSolidCount(), 2);
  // Two solids made with the same arguments must still differ in GUID.
  EXPECT_FALSE(solid->guid == first->guid);
}

TEST_F(SolidRecords, NamesAreCleanedAndABlankNameBecomesAGuid) {
  solidrec* solid = soNewSolid(false, "", "", nullptr);
  soSetSolidName(solid, "a/b*c");
  EXPECT_EQ(solid->name, "abc");
  // The last of these is blank only after cleaning, as its three characters are all dropped.
  for (const char* blank : {"   ", "", "/*?"}) {
    soSetSolidName(solid, blank);
    // A GUID in text has 32 hex digits and 4 hyphens, which makes 36 characters.
    EXPECT_EQ(solid->name.size(), 36u) << "from \"" << blank << "\"";
    EXPECT_FALSE(utParseGuid(solid->name) == Guid{}) << solid->name;
  }
}

TEST_F(SolidRecords, DeletingKeepsTheOthersInOrderAndLeavesNothingSelected) {
  solidrec* a = newBox("a", 1);
  solidrec* b = newBox("b", 1);
  solidrec* c = newBox("c", 1);
  seInsertSolidIntoSelectedSolids(a, false);
  seInsertSolidIntoSelectedSolids(c, false);
  // The call clears the caller's pointer, so the address can't be used again, and returns the 2
  // solids that remain.
  EXPECT_EQ(soDeleteSolid(a), 2);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(soGetFirstSolid(), b);
  EXPECT_EQ(b->next, c);
  ASSERT_EQ(seSelectedSolids().size(), 1u) << "the deleted solid left the selection";
  // Only c is still selected here, so b must be the one left.
  soDeleteSelectedSolids();
  EXPECT_EQ(soGetSolids(), std::vector<solidrec*>{b});
  EXPECT_TRUE(seSelectedSolids().empty());
  xsectrec section;
  seInsertXSectIntoSelectedXSects(&section, false);
  soDeleteAllSolids();
  EXPECT_EQ(soGetSolidCount(), 0);
  EXPECT_EQ(soGetFirstSolid(), nullptr);
  EXPECT_TRUE(seSelectedXSects().empty()) << "no cross section stays selected";
  // Deleting from a list that is already empty must change nothing.
  soDeleteAllSolids();
  EXPECT_EQ(soGetSolidCount(), 0);
}

TEST_F(SolidRecords, MeasuresComeFromTheTriangles) {
  solidrec* solid = newBox("box", 10);
  // An edge of 10 gives 10 * 10 * 10 = 1000 for the volume and 6 * 100 = 600 for the area; the box
  // starts at the origin, so its centre is at 5.
  EXPECT_NEAR(solid->volume, 1000.0, 1e-9);
  EXPECT_NEAR(solid->area, 600.0, 1e-9);
  EXPECT_NEAR(solid->centroid.z, 5.0, 1e-9);
  EXPECT_EQ(solid->max.x, 10.0);
  soSetSolidVolume(solid, 0);
  EXPECT_NEAR(solid->volume, 1000.0, 1e-9) << "0 asks for the computed volume";
  soSetSolidVolume(solid, 5);
  EXPECT_EQ(soGetSolidVolume(solid), 5.0);
  EXPECT_EQ(soGetSolidTriangleCount(solid), 12);
  EXPECT_EQ(soGetSolidPointCount(solid), 8);

  solidrec* empty = soNewSolid(false, "", "", nullptr);
  // Without triangles the getters answer 0, not the -1 that marks a volume not yet computed.
  EXPECT_EQ(soGetSolidTriangleCount(empty), 0);
  EXPECT_EQ(soGetSolidVolume(empty), 0.0);
}

}  // namespace
