/*
 * Checks that scatter points survive a round trip through an editable table: the table is built
 * from the points, its cells are changed by column name, and it is applied back to them. Rows and
 * points belong together by position, so the same vector goes into both calls. The points are
 * plain records on the stack and need no set or list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/attributes/AttTable.h"
#include "geom/scatter/ScatterPointProperties.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"

namespace {

// The value starts at -1, which no expected cell holds, so a failed read cannot pass as a match.
int intAt(const EAttTable& table, int row, int column) {
  int value = -1;
  EXPECT_TRUE(table.GetIntValue(row, column, value));
  return value;
}

std::string textAt(const EAttTable& table, int row, int column) {
  std::string value;
  EXPECT_TRUE(table.GetStringValue(row, column, value));
  return value;
}

// The table shows each point's id, label and fixed flag, and the edits come back: a cleared flag
// clears only the fixed bit, so the next card file writes 0 for that point.
TEST(ScatterPointPropertiesTest, EditedLabelsAndFixedFlagsReachThePoints) {
  // The bits a new vertexrec starts with. freePoint is given no flags below, yet is expected to
  // end with these plus the fixed bit.
  const int created = VERTEX_ACTIVE | VERTEX_SYMBOL | VERTEX_NEW;
  vertexrec fixedPoint, freePoint;
  fixedPoint.id = 7, fixedPoint.name = "well";
  // The selected bit is added to show that applying the table leaves unrelated bits alone.
  fixedPoint.flags = static_cast<unsigned char>(created | VERTEX_SELECTED | VERTEX_FIXED);
  freePoint.id = 3, freePoint.name = "";
  const std::vector<vertexrec*> points{&fixedPoint, &freePoint};

  EAttTable table = scBuildPointPropertiesTable(points);
  ASSERT_EQ(table.GetNumColumns(), 4);
  EXPECT_EQ(table.GetColumnName(0), "");
  EXPECT_EQ(table.GetColumnName(1), "Number");
  EXPECT_EQ(table.GetColumnName(2), "Label");
  EXPECT_EQ(table.GetColumnName(3), "Fixed Pilot Point");
  ASSERT_EQ(table.GetNumRows(), 2);
  struct Row {
    int number, id;
    std::string label;
    int fixed;
  };
  // The unnamed first column counts rows from 1, while the second shows the point's own id: row 1
  // holds point 7.
  const Row expected[] = {{1, 7, "well", 1}, {2, 3, "", 0}};
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(intAt(table, r, 0), expected[r].number) << r;
    EXPECT_EQ(intAt(table, r, 1), expected[r].id) << r;
    EXPECT_EQ(textAt(table, r, 2), expected[r].label) << r;
    EXPECT_EQ(intAt(table, r, 3), expected[r].fixed) << r;
  }

  // The two rows are edited in opposite directions, one flag cleared and one set.
  table.SetIntValueByName(0, "Fixed Pilot Point", 0);
  table.SetStringValueByName(0, "Label", "old well");
  table.SetIntValueByName(1, "Fixed Pilot Point", 1);
  table.SetStringValueByName(1, "Label", "pilot");
  scApplyPointPropertiesTable(table, points);

  EXPECT_EQ(fixedPoint.name, "old well");
  EXPECT_FALSE(fixedPoint.flags & VERTEX_FIXED);
  // Compares the whole flag byte, so a bit lost or gained by the edit fails here.
  EXPECT_EQ(fixedPoint.flags, created | VERTEX_SELECTED);
  EXPECT_EQ(freePoint.name, "pilot");
  EXPECT_EQ(freePoint.flags, created | VERTEX_FIXED);
}

}  // namespace
