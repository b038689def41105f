/*
 * Checks how the chosen attribute types of a coverage turn into table columns, and how rows get
 * and keep their values. Choose sets the types and rebuilds the tables; Columns and Built then
 * read the names back in order. Points and arcs go in through the fixture's helpers, so their rows
 * are made with whatever columns stand at that moment. Order therefore matters: layer defaults are
 * set before the rows are created, and a later Choose must carry existing rows over.
 */
#include <gtest/gtest.h>

#include "SimulatorCoverage.h"
#include "map/conmod/ColumnScheme.h"

namespace {

using Names = std::vector<std::string>;
using ColumnSchemeTest = SimulatorCoverageTest;

// Without a simulator "Wells" brings no flow columns, while "Color" and "Cluster Name" still do
// their part. Choosing nothing takes the table back to ID and Name.
TEST_F(ColumnSchemeTest, ACoverageWithoutAModelGetsTheCommonColumnsOnly) {
  MakeCoverage("NONE");
  Choose({"Wells"}, {"Color"}, {"Cluster Name"});
  EXPECT_EQ(Columns(FK_POINT), (Names{"ID", "Name", "Cluster Name", "Type"}));
  EXPECT_EQ(Columns(FK_ARC), (Names{"ID", "Name"}));
  EXPECT_EQ(Columns(FK_POLYGON), (Names{"ID", "Name", "Color"}));
  EXPECT_EQ(Columns(FK_ARCGROUP), (Names{"ID", "Name"}));
  Choose({}, {}, {});
  EXPECT_EQ(Columns(FK_POINT), (Names{"ID", "Name"}));
}

// The second "Head" and the second "ID" drop out, so "Elev." moves from position 5 to 3. The index
// must hold the positions after the removal.
TEST_F(ColumnSchemeTest, TheFirstColumnOfANameWinsInItsPlace) {
  AttColumns columns{attColumn("ID", ATT_INT, ATT_EDIT_NONE),         attColumn("Head", ATT_DOUBLE, ATT_EDIT_DOUBLE),
                     attColumn("Cond.", ATT_DOUBLE, ATT_EDIT_DOUBLE), attColumn("Head", ATT_INT, ATT_EDIT_INT, 1),
                     attColumn("ID", ATT_STRING, ATT_EDIT_NONE),      attColumn("Elev.", ATT_DOUBLE, ATT_EDIT_DOUBLE)};
  AttColumnIndex index;
  IndexUniqueColumns(index, columns);
  Names names;
  for (const EAttColumn& c : columns) names.push_back(c.GetName());
  EXPECT_EQ(names, (Names{"ID", "Head", "Cond.", "Elev."}));
  EXPECT_EQ(columns[1].GetValueType(), ATT_DOUBLE);
  // The kept "Head" is the plain double one; the dropped duplicate was flagged as a series.
  EXPECT_EQ(columns[1].GetXYSeriesFlag(), 0);
  EXPECT_EQ(index, (AttColumnIndex{{"ID", 0}, {"Head", 1}, {"Cond.", 2}, {"Elev.", 3}}));
}

TEST_F(ColumnSchemeTest, ARebuildKeepsUnchangedColumnsAndGivesTheOthersInitialValues) {
  MakeCoverage("MODFLOW");
  Choose({"Specified Head", "Observed Flow"});
  const fpointrec* p = Point(1, 1);
  const int id = p->info->id;
  atts->SetDoubleValue(FK_POINT, id, "Head-Stage", 7.5);
  atts->SetDoubleValue(FK_POINT, id, "Obs. flow rate", 5.0);
  atts->SetDoubleValue(FK_POINT, id, "Obs. flow interval", 3.0);
  // Row 0 is this point's row, as it is the first point in the table.
  ASSERT_TRUE(atts->GetTable(FK_POINT)->SetStringValueByName(0, "Type", "spec. head"));

  // "Specified Head" stays chosen, so its column is the same before and after and keeps 7.5. The
  // observed flow becomes transient, which changes the type of one of its columns.
  Choose({"Specified Head", "Trans. Observed Flow", "Refine points"});
  double value = 0.0;
  EXPECT_TRUE(atts->GetDoubleValue(FK_POINT, id, "Head-Stage", value));
  EXPECT_EQ(value, 7.5);
  EXPECT_TRUE(atts->GetDoubleValue(FK_POINT, id, "Obs. flow interval", value));
  EXPECT_EQ(value, 3.0);
  int series = 0;
  EXPECT_TRUE(atts->IsXYSeriesColumn(FK_POINT, "Obs. flow rate"));  // double became an int series: values lost
  EXPECT_TRUE(atts->GetIntValue(FK_POINT, id, "Obs. flow rate", series));
  // -1 means no series; the old 5.0 must not be taken for a series id.
  EXPECT_EQ(series, -1);
  EXPECT_TRUE(atts->GetDoubleValue(FK_POINT, id, "Bias", value));  // a new column on an existing row
  EXPECT_EQ(value, 1.1);
  std::string type;
  EXPECT_TRUE(atts->GetStringValue(FK_POINT, id, "Type", type));
  EXPECT_EQ(type, "spec. head");

  Choose({"Wells"});  // "spec. head" is no longer offered
  EXPECT_TRUE(atts->GetStringValue(FK_POINT, id, "Type", type));
  EXPECT_EQ(type, "NONE");
  EXPECT_FALSE(atts->HasColumn(FK_POINT, "Head-Stage"));
}

// A new row copies the coverage's layer range and takes fixed starting values elsewhere, so the
// range is set before the points are added.
TEST_F(ColumnSchemeTest, NewRowsTakeTheirInitialValues) {
  MakeCoverage("MODFLOW");
  atts->m_fromLayer = 2;
  atts->m_toLayer = 4;
  atts->m_obsOption = 1;
  Choose({"Wells", "Layer range"}, {"Color"}, {"Head"});
  // Skips the two leading columns, ID and Name.
  EXPECT_EQ(Built(FK_POINT, 2),
            (Names{"Type", "Flow rate", "Flow rate TS", "Auto assign layer", "From layer", "To layer", "Use screen",
                   "Top scr.", "Bot. scr.", "Layer", "Obs. Head", "Obs. Head interval", "Obs. Head conf(%)",
                   "Obs. Head std. dev", "Computed Head", "Residual Head"}));
  const int id = Point(0, 0)->info->id;
  Point(1, 0);
  const EAttTable& points = *atts->GetTable(FK_POINT);
  const int row = points.FindRowById(id);
  // Starts at -5, which no check below expects, so a missing column cannot pass for a starting
  // value.
  auto intAt = [&](const char* name) {
    int v = -5;
    points.GetIntValueByName(row, name, v);
    return v;
  };
  auto doubleAt = [&](const char* name) {
    double v = -5.0;
    points.GetDoubleValueByName(row, name, v);
    return v;
  };
  std::string text;
  points.GetStringValueByName(row, "Name", text);
  EXPECT_EQ(text, "point_" + std::to_string(id));
  points.GetStringValueByName(row, "Type", text);
  EXPECT_EQ(text, "NONE");
  EXPECT_EQ(intAt("Flow rate TS"), -1);
  EXPECT_EQ(intAt("From layer"), 2);
  EXPECT_EQ(intAt("To layer"), 4);
  EXPECT_EQ(intAt("Layer"), 1);
  EXPECT_EQ(doubleAt("Top scr."), -10.0);
  EXPECT_EQ(doubleAt("Bot. scr."), -20.0);
  EXPECT_EQ(doubleAt("Obs. Head interval"), 1.0);
  EXPECT_EQ(doubleAt("Obs. Head std. dev"), 0.51021);
  EXPECT_EQ(intAt("Obs. Head conf(%)"), 95);
  EXPECT_EQ(doubleAt("Computed Head"), -9999999.0);
  EXPECT_EQ(doubleAt("Residual Head"), 0.0);
  // The row is already there, so the count stays at the two points made above.
  atts->AddFeatureRow(id, FK_POINT);  // a feature has one row
  EXPECT_EQ(points.GetNumRows(), 2);
}

// Rows are added by id alone, without polygons in the coverage, since the colour is given when the
// row is made.
TEST_F(ColumnSchemeTest, EachNewPolygonTakesTheNextColour) {
  MakeCoverage("NONE");
  Choose({}, {"Color"});
  EAttTable& polygons = *atts->GetTable(FK_POLYGON);
  atts->AddFeatureRow(5, FK_POLYGON);
  atts->AddFeatureRow(6, FK_POLYGON);
  int first = 0, second = 0;
  polygons.GetIntValueByName(0, "Color", first);
  polygons.GetIntValueByName(1, "Color", second);
  EXPECT_NE(first, second);
  EXPECT_NE(first, 0);
}

TEST_F(ColumnSchemeTest, SyncingGivesEveryFeatureARowOnce) {
  MakeCoverage("MODFLOW");
  Point(0, 0);
  Point(1, 0);
  Arc(Node(0, 1), Node(1, 1));
  EAttTable& points = *atts->GetTable(FK_POINT);
  // An end of -1 runs to the last row, so the table is emptied while both points stay in the
  // coverage.
  points.EraseRows(0, -1);
  // Sets the types without a rebuild, so the "Flow rate" column found below must come from the
  // sync.
  atts->SetBcTypes({"Wells"});
  atts->SyncWithCoverage(coverage);
  EXPECT_EQ(points.GetNumRows(), 2);
  // The arc still had its row from the helper, and the sync must not add a second one.
  EXPECT_EQ(atts->GetTable(FK_ARC)->GetNumRows(), 1);
  EXPECT_TRUE(atts->HasColumn(FK_POINT, "Flow rate"));
}

// Builds a separate table: X, Y and Z go in at position 2, the other columns move up by three, and
// values are still found by point id.
TEST_F(ColumnSchemeTest, ThePointTableWithCoordinatesPutsThePositionsAfterTheName) {
  MakeCoverage("MODFLOW");
  Choose({"Wells"});
  const int id = Point(3, 4)->info->id;
  atts->SetDoubleValue(FK_POINT, id, "Flow rate", 2.0);
  EAttTable table;
  atts->GetPointTableWithCoordinates(table);
  Names names;
  for (int c = 0; c < 6; ++c) names.push_back(table.GetColumnName(c));
  EXPECT_EQ(names, (Names{"ID", "Name", "X", "Y", "Z", "Type"}));
  double value = 0.0;
  EXPECT_TRUE(table.GetDoubleValueById(id, "Y", value));
  // Y comes from the point's position (3, 4), not from a stored attribute.
  EXPECT_EQ(value, 4.0);
  EXPECT_TRUE(table.GetDoubleValueById(id, "Flow rate", value));
  EXPECT_EQ(value, 2.0);
  EXPECT_EQ(table.GetNumColumns(), atts->GetTable(FK_POINT)->GetNumColumns() + 3);
}

}  // namespace
