/*
 * Builds the coverages that feature-properties tests need and drives the dialog the way a user
 * would. A test first makes a coverage, which sets the simulator and builds the attribute tables,
 * then adds features and their values, selects them and calls open(). The remaining helpers read
 * or change the dialog through column names, so tests do not depend on column positions. The
 * concept model made in SetUp is shared by every coverage of a test.
 */
#pragma once
// A conceptual model of a mesh simulator with coverages built by hand (free points, arcs between
// nodes, box polygons), and a feature-properties dialog shown over chosen kinds as the command
// shows it, with the grid read by column name.
#include <gtest/gtest.h>

#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/ui/CDlgFPropMesh.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"

class MeshFeatureProps : public ConModTest {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    ConModTest::SetUp();
    mlDeleteAllMaterials();
    model = fcNewConceptModel(ptGetMapRoot());
  }
  void TearDown() override {
    // The selection and its candidates refer to features of the coverages, so they are dropped
    // before the base class tears the map down.
    seClearSelectedFeatures(true);
    seSetFeatureCandidates(nullptr);
    mlDeleteAllMaterials();
    ConModTest::TearDown();
  }

  EConModKVX& conmod() { return *model->GetModel(); }
  coveragerec* coverage(const std::string& simulator, std::set<std::string> bcs, const std::string& type = "NONE",
                        std::set<std::string> obs = {}) {
    // The simulator belongs to the one shared concept model, so a later call with another name
    // changes it for earlier coverages too.
    conmod().m_model = simulator;
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    ECovAtts& a = atts(c);
    a.m_coverageType = type;
    a.SetBcTypes(std::move(bcs));
    a.SetObsTypes(std::move(obs));
    // The columns follow from the types set above. Rebuilding has to come last, or setText would
    // not find them.
    a.RebuildTables();
    return c;
  }
  static ECovAtts& atts(coveragerec* c) { return *fcGetCoverageAtts(c); }
  static void setText(coveragerec* c, int kind, int id, const std::string& column, const std::string& value) {
    EAttTable& table = *atts(c).GetTable(kind);
    // A missing column is reported under its name, and the test goes on.
    EXPECT_TRUE(table.SetStringValueByName(table.FindRowById(id), column, value)) << column;
  }
  static fpointrec* node(coveragerec* c, double x, double y, unsigned char type = 'n') {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(c, &p, type, &at);
    return p;
  }
  static fpointrec* point(coveragerec* c, double x, const std::string& type) {
    // At y = 50 the free points stay well away from the boxes, which lie between y = 0 and 5.
    fpointrec* p = node(c, x, 50.0, 'p');
    setText(c, FK_POINT, p->info->id, "Type", type);
    return p;
  }
  static farcrec* arc(coveragerec* c, fpointrec* start, fpointrec* end) {
    farcrec* a = nullptr;
    feNewFeatureArc(c, &a);
    a->startNode = start;
    a->endNode = end;
    feLinkArcToNodes(a);
    // The arc needs a row of its own in the attribute table before setText can look it up by id.
    atts(c).AddFeatureRow(a->id, FK_ARC);
    return a;
  }
  // A horizontal arc from x = 0 to 10 at the given y, with each column and value pair stored in
  // its row.
  static farcrec* arc(coveragerec* c, double y, const std::vector<std::pair<std::string, std::string>>& values) {
    farcrec* a = arc(c, node(c, 0.0, y), node(c, 10.0, y));
    for (const auto& [column, value] : values) setText(c, FK_ARC, a->id, column, value);
    return a;
  }
  // A 5 by 5 square starting at (x0, 0). Without a flow condition the row keeps its defaults.
  // Returns the polygon's id.
  static int box(coveragerec* c, double x0, const std::string& flowBc = "") {
    fpolyrec* polygon = CoverageBuilder::Box(c, x0, 0.0, x0 + 5.0, 5.0);
    atts(c).AddFeatureRow(polygon->id, FK_POLYGON);
    if (!flowBc.empty()) setText(c, FK_POLYGON, polygon->id, "Flow bc", flowBc);
    return polygon->id;
  }

  // The features must be selected beforehand, because CollectSelections reads the selection once,
  // for the kinds added just above it.
  static void open(CDlgFProp& dialog, const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) dialog.AddFeatureType(kind);
    dialog.CollectSelections();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  static void showKind(CDlgFProp& dialog, const QString& kind) {
    dialog.FeatureTypeCombo()->setCurrentIndex(dialog.FeatureTypeCombo()->findText(kind));
    // Changing the index from code is followed by a direct call of the handler, so the switch does
    // not rely on a signal.
    dialog.OnFeatureTypeChange();
  }
  static QStringList filters(CDlgFProp& dialog) {
    QStringList texts;
    for (int i = 0; i < dialog.TypeFilterCombo()->count(); ++i) texts << dialog.TypeFilterCombo()->itemText(i);
    return texts;
  }
  static void chooseType(CDlgFProp& dialog, const QString& type) {
    CComboBoxZELT* filter = dialog.TypeFilterCombo();
    const int index = filter->findText(type);
    ASSERT_GE(index, 0) << type.toStdString();
    filter->setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, so setCurrentIndex alone would leave
    // the filter without effect.
    emit filter->activated(index);
  }
  static int column(CDlgFProp& dialog, const std::string& name) {
    return dialog.GetWorkingTable()->GetColumnIndex(name);
  }
  // Absent columns count as hidden.
  static bool shown(CDlgFProp& dialog, const std::string& name) {
    const int c = column(dialog, name);
    return c >= 0 && dialog.Grid()->columnWidth(c) > 0;
  }
  static bool enabled(CDlgFProp& dialog, int tableRow, const std::string& name) {
    const int c = column(dialog, name);
    EXPECT_GE(c, 0) << name;
    // Two grid rows, the titles and "All", come before the data: table row 0 is grid row 2.
    return !(dialog.Grid()->GetItemState(tableRow + 2, c) & CELL_DISABLED);
  }
  static std::vector<bool> visibleRows(CDlgFProp& dialog) {
    std::vector<bool> rows;
    // A row that the filter hides stays in the table with a height of 0, so the result has one
    // entry per table row.
    for (int t = 0; t < dialog.GetWorkingTable()->GetNumRows(); ++t) rows.push_back(dialog.Grid()->rowHeight(t + 2) > 0);
    return rows;
  }
  // A combo or text cell edited to the text, as the grid reports the end of the edit.
  static void edit(CDlgFProp& dialog, int gridRow, const std::string& name, const std::string& text) {
    // Takes a grid row, unlike enabled(): pass 1 for "All" and 2 for the first table row.
    const int c = column(dialog, name);
    ASSERT_GE(c, 0) << name;
    dialog.Grid()->GetCell(gridRow, c)->SetText(text);
    // SetText changes only the cell; the dialog reacts to the notification that the edit has
    // ended.
    dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, gridRow, c);
  }

  RecordingUserInterface ui;
  ETreeItemConMod* model = nullptr;
};
