// The FEMWATER and SEEP2D feature-properties dialogs: the "BC type:" lists and the type they open
// on, the cells a row's type enables, the columns and rows a type hides, the arcs' zones, Cancel,
// and the map's command reaching them.
#include "MeshFeatureProps.h"

#include "map/conmod/ui/FeatureProperties.h"
#include "models/femwater/ui/CDlgFPropFW.h"
#include "models/seep2d/ui/CDlgFPropSP.h"
#include "uikit/sheet/ComboCell.h"

namespace {

// These four names are handed to open before a test picks one of them, by the same text, through
// showKind.
const std::vector<std::string> MESH_KINDS = {"Points", "Nodes", "Arcs", "Polygons"};
const std::set<std::string> FEMWATER_BCS = {"Wells", "Flow BC", "Transport BC"};

using FemwaterProps = MeshFeatureProps;

// The arc is given no values, so the offered list cannot come from its row. It follows the two
// model switches, even though the coverage also has "Flow BC".
TEST_F(FemwaterProps, WithoutFlowTheArcsOfferOnlyTheTransportTypes) {
  conmod().m_flow3d = 0;
  conmod().m_transport3d = 1;
  coveragerec* c = coverage("FEMWATER", FEMWATER_BCS);
  arc(c, 0.0, {});
  CDlgFPropFW dialog(c);
  open(dialog, MESH_KINDS);
  showKind(dialog, "Arcs");
  EXPECT_EQ(filters(dialog), (QStringList{"ANY/NONE", "spec. conc.", "spec. mass flux", "variable conc."}));
  dialog.hide();
}

// Each case makes two arcs with the listed flow types and a third with "variable flux" that a
// selection leaves out. The filter opens on a type only when the shown rows agree on it: two rows
// of "spec. flux" give "spec. flux", while "spec. flux" beside "spec. head" gives "ANY/NONE". With
// transport on, the rows also hold a transport NONE, and that already counts as a second type.
TEST_F(FemwaterProps, TheArcsOpenOnTheOneTypeTheirShownRowsHold) {
  const struct {
    const char* name;
    bool transport;
    std::vector<std::string> flows;
    QString opened;
  } cases[] = {
      {"one flow type, no transport", false, {"spec. flux", "spec. flux"}, "spec. flux"},
      {"one flow type beside the transport NONE", true, {"spec. flux", "spec. flux"}, "ANY/NONE"},
      {"two flow types", false, {"spec. flux", "spec. head"}, "ANY/NONE"},
      {"every row NONE", false, {"NONE", "NONE"}, "ANY/NONE"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    conmod().m_transport3d = test.transport;
    coveragerec* c = coverage("FEMWATER", FEMWATER_BCS);
    double y = 0.0;
    // The increment comes before the call, so the two arcs stand at 10 and 20 and the third below
    // at 30.
    for (const std::string& flow : test.flows) arc(c, y += 10.0, {{"Flow bc", flow}});
    arc(c, y + 10.0, {{"Flow bc", "variable flux"}});
    // The third arc is left out by a selection of the first two.
    seSetFeatureCandidates([](seFeatureKind) { return std::vector<int>{}; });
    // The test counts on the head of the list and its successor being the two arcs made first, the
    // ones that hold the case's flow types.
    for (int id : {c->arcs.head->id, c->arcs.head->next->id}) seToggleFeatureArc(id, false);
    CDlgFPropFW dialog(c);
    open(dialog, MESH_KINDS);
    showKind(dialog, "Arcs");
    // If the dialog showed all the arcs, the "variable flux" row would count as well and the
    // expected type below would prove nothing, so the case stops here.
    ASSERT_EQ(dialog.ShowCombo()->currentText(), "Selected");
    EXPECT_EQ(dialog.TypeFilterCombo()->currentText(), test.opened);
    if (test.opened == "spec. flux") {
      for (const char* hidden : {"Transport bc", "Conc.", "Mass flux"}) EXPECT_FALSE(shown(dialog, hidden)) << hidden;
      EXPECT_TRUE(shown(dialog, "Flux rate"));
      // Ten characters are the nine of "Flux rate" and the line break, which leaves the unit on
      // the second line out of the comparison.
      EXPECT_EQ(dialog.Grid()->GetItemText(0, column(dialog, "Flux rate")).substr(0, 10), "Flux rate\n");
    }
    dialog.ShowCombo()->setCurrentIndex(0);
    dialog.OnFeatureTypeChange();  // the same kind: nothing is rebuilt
    EXPECT_EQ(dialog.TypeFilterCombo()->currentText(), test.opened) << "unchanged until the kind is shown again";
    dialog.hide();
    // The selection is held outside the dialog and the coverage, so it is dropped before the next
    // case toggles the arcs of its own coverage.
    seClearSelectedFeatures(true);
  }
}

// Row 0 is the well and row 1 the observation point. The same four columns are asked of both, so
// the cells must follow the type of their own row and not the column as a whole.
TEST_F(FemwaterProps, WellsEnableTheirScreenRateAndConcAndTheObservationFilterHidesThem) {
  conmod().m_transport3d = 1;
  coveragerec* c = coverage("FEMWATER", FEMWATER_BCS, "NONE", {"Head"});
  point(c, 0.0, "well (super node)");
  point(c, 10.0, "obs. pt");
  CDlgFPropFW dialog(c);
  open(dialog, MESH_KINDS);
  showKind(dialog, "Points");
  for (const char* name : {"Top scr.", "Bot. scr.", "Flow rate", "Conc."}) {
    EXPECT_TRUE(enabled(dialog, 0, name)) << name;
    EXPECT_FALSE(enabled(dialog, 1, name)) << name;
  }
  chooseType(dialog, "obs. pt");
  for (const char* hidden : {"Flow rate", "Top scr.", "Bot. scr."}) EXPECT_FALSE(shown(dialog, hidden)) << hidden;
  EXPECT_EQ(visibleRows(dialog), (std::vector<bool>{false, true}));
  dialog.hide();
}

// Two arcs without a common end give four node rows. The expected state of the Head cell is worked
// out from the text in the row itself, so it does not matter in which order the arcs' ends land in
// the table.
TEST_F(FemwaterProps, NodesShowTheirArcsTypeReadOnlyAndTakeAHeadOnlyForSpecifiedHead) {
  coveragerec* c = coverage("FEMWATER", FEMWATER_BCS);
  arc(c, 0.0, {{"Flow bc", "spec. head"}});
  arc(c, 10.0, {{"Flow bc", "spec. flux"}});
  CDlgFPropFW dialog(c);
  open(dialog, MESH_KINDS);
  showKind(dialog, "Nodes");
  const EAttTable& nodes = *dialog.GetWorkingTable();
  ASSERT_EQ(nodes.GetNumRows(), 4);
  for (int t = 0; t < nodes.GetNumRows(); ++t) {
    std::string flow;
    nodes.GetStringValueByName(t, "Flow bc", flow);
    EXPECT_FALSE(enabled(dialog, t, "Flow bc"));
    EXPECT_EQ(enabled(dialog, t, "Head"), flow == "spec. head") << flow;
  }
  dialog.hide();
}

// A stored -1 stands for "All zones" and a positive number for a material id. The Cancel round has
// to run first: the OK round changes the second arc from 4 to 7, and Cancel is checked against the
// 4.
TEST_F(FemwaterProps, ZonesAreChosenAsAllZonesOrAMaterialAndCancelKeepsTheCoverage) {
  // The ids differ from the places in the list on purpose of the check: entry 0 is "All zones",
  // entry 1 is material 4 and entry 2 is material 7. A dialog that stored the entry number would
  // leave 2 instead of 7.
  for (int id : {4, 7}) mlAddMaterial(id);
  coveragerec* c = coverage("FEMWATER", FEMWATER_BCS);
  const int first = arc(c, 0.0, {})->id, second = arc(c, 10.0, {})->id;
  atts(c).SetIntValue(FK_ARC, first, "Zones", -1);
  atts(c).SetIntValue(FK_ARC, second, "Zones", 4);
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    CDlgFPropFW dialog(c);
    open(dialog, MESH_KINDS);
    showKind(dialog, "Arcs");
    const int zones = column(dialog, "Zones");
    // GetCell counts grid rows, and two of them stand above the table's rows, so grid row 2 is the
    // first arc and grid row 3 the second.
    auto* cell = dynamic_cast<CGridCellCombo*>(dialog.Grid()->GetCell(2, zones));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetText(), "All zones");
    ASSERT_EQ(cell->GetOptions().size(), 3u);
    EXPECT_EQ(cell->GetOptions().front(), "All zones");
    auto* other = dynamic_cast<CGridCellCombo*>(dialog.Grid()->GetCell(3, zones));
    other->SetData(2);  // the third entry: the second material
    // SetData changes the cell directly, so the end of the edit is reported by hand for the dialog
    // to take the new choice over.
    dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, 3, zones);
    if (ok) {
      // The coverage is read only after both calls, so the test does not settle which of the two
      // writes the values.
      dialog.OnOK();
      dialog.StoreTables();
    } else {
      dialog.OnCancel();
    }
    int value = 0;
    atts(c).GetIntValue(FK_ARC, first, "Zones", value);
    // "All zones" has to go back as -1 in both rounds, not as its list entry 0.
    EXPECT_EQ(value, -1);
    atts(c).GetIntValue(FK_ARC, second, "Zones", value);
    EXPECT_EQ(value, ok ? 7 : 4);
  }
}

// An edit that leaves one common type in every row moves the filter to that type, but only in the
// column the filter works on. The polygons show the first half, the points the second.
TEST_F(FemwaterProps, TypingOneFlowTypeIntoEveryPolygonSwitchesTheFilterButAPointTypeDoesNot) {
  coveragerec* c = coverage("FEMWATER", FEMWATER_BCS, "NONE", {"Head"});
  box(c, 0.0, "spec. head");
  box(c, 10.0, "spec. flux");
  point(c, 0.0, "well");
  point(c, 10.0, "obs. pt");
  CDlgFPropFW dialog(c);
  open(dialog, MESH_KINDS);
  showKind(dialog, "Polygons");
  ASSERT_EQ(dialog.TypeFilterCombo()->currentText(), "ANY/NONE");
  // The row counts as in the grid, so 2 is the first polygon, the one with "spec. head". After the
  // edit both polygons hold "spec. flux", and the filter goes from "ANY/NONE" to that type.
  edit(dialog, 2, "Flow bc", "spec. flux");
  EXPECT_EQ(dialog.TypeFilterCombo()->currentText(), "spec. flux");
  EXPECT_TRUE(enabled(dialog, 0, "Flux rate"));
  EXPECT_FALSE(enabled(dialog, 0, "Head"));

  showKind(dialog, "Points");
  ASSERT_EQ(dialog.TypeFilterCombo()->currentText(), "ANY/NONE");
  // Grid row 3 is the second point, the observation point. Both points are then "well", which
  // would switch the filter if "Type" were its column.
  edit(dialog, 3, "Type", "well");
  EXPECT_EQ(dialog.TypeFilterCombo()->currentText(), "ANY/NONE") << "the points' type column is not the filter's";
  dialog.hide();
}

// The dialog is reached through the map's command here, so the FEMWATER dialog has to be installed
// before the command runs.
TEST_F(FemwaterProps, TheMapCommandOpensTheFemwaterDialogOnTheSelectedArcs) {
  fwInstallFeatureProperties();
  coveragerec* c = coverage("FEMWATER", FEMWATER_BCS);
  arc(c, 0.0, {{"Flow bc", "spec. head"}});
  arc(c, 10.0, {{"Flow bc", "spec. flux"}});
  seSetFeatureCandidates([](seFeatureKind) { return std::vector<int>{}; });
  for (const farcrec* a = c->arcs.head; a; a = a->next) seToggleFeatureArc(a->id, false);
  QStringList offered;
  std::string heading;
  // The callback is set up before the command because the command does not return while its modal
  // dialog is open. The callback gathers what is checked afterwards and closes the dialog with OK.
  whenModal([&](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgFPropFW*>(modal);
    ASSERT_NE(dialog, nullptr);
    offered = filters(*dialog);
    heading = dialog->Grid()->GetItemText(0, column(*dialog, "Flux rate"));
    dialog->OnOK();
  });
  EXPECT_TRUE(fcDoFeaturePropertiesDialog(c));
  EXPECT_EQ(offered, (QStringList{"ANY/NONE", "spec. head", "spec. flux", "variable flux"}));
  EXPECT_EQ(heading, "Flux rate\n(ft/d)");
  // Takes the entry set for FEMWATER out again, so that it does not stay behind for tests that run
  // later in the same process.
  fcSetModelAttributeTable("FEMWATER", nullptr);
}

using Seep2dProps = MeshFeatureProps;

// The filter list and the options of an arc's type cell hold the same four types and differ only
// in the first entry, "ANY/NONE" against "NONE".
TEST_F(Seep2dProps, OnlyPointsFilterAndArcTypesOfferThePointList) {
  coveragerec* c = coverage("SEEP2D", {"Head", "Flow Rate", "Exit Face"}, "NONE", {"Head"});
  arc(c, 0.0, {{"Type", "flow rate"}});
  point(c, 0.0, "head");
  CDlgFPropSP dialog(c);
  open(dialog, MESH_KINDS);
  showKind(dialog, "Points");
  EXPECT_EQ(filters(dialog), (QStringList{"ANY/NONE", "head", "flow rate", "exit face", "obs. pt"}));
  EXPECT_TRUE(enabled(dialog, 0, "Head"));
  // The order matters: the loop ends on "Arcs", and the checks after it read the type cell and the
  // "Flow Rate" cell of the arc.
  for (const char* kind : {"Nodes", "Arcs"}) {
    showKind(dialog, kind);
    EXPECT_TRUE(filters(dialog).isEmpty()) << kind;
    EXPECT_FALSE(dialog.TypeFilterCombo()->isEnabled()) << kind;
  }
  auto* type = dynamic_cast<CGridCellCombo*>(dialog.Grid()->GetCell(2, column(dialog, "Type")));
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->GetOptions(), (std::vector<std::string>{"NONE", "head", "flow rate", "exit face", "obs. pt"}));
  EXPECT_TRUE(enabled(dialog, 0, "Flow Rate"));
  dialog.hide();
}

}  // namespace
