// The WASH123D feature-properties dialogs: the dialog each coverage type opens, the 3D cells and
// filters with two chemicals, the 2D downstream flux curves, and the 1D river nodes, structures
// and arc groups.
#include "MeshFeatureProps.h"

#include <algorithm>

#include "base/units/Units.h"
#include "data/series/ui/DlgXYSeries.h"
#include "map/conmod/ConceptModelRecords.h"
#include "models/wash123d/ui/CDlgFPropWS1D.h"
#include "models/wash123d/ui/CDlgFPropWS2D.h"
#include "models/wash123d/ui/CDlgFPropWS3D.h"
#include "models/wash123d/ui/CDlgFPropWSRech.h"
#include "models/wash123d/ui/WashFeatureProperties.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/CurveCell.h"

namespace {

// The kinds for the 2D and 3D dialogs, which have no arc groups.
const std::vector<std::string> WASH_PROPS_GUI_MESH_KINDS = {"Points", "Nodes", "Arcs", "Polygons"};
// The kinds for the 1D dialog, where "Arc Groups" stands between the arcs and the polygons.
const std::vector<std::string> ALL_KINDS = {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"};

using WashProps = MeshFeatureProps;

// The type is used twice, as the type of the coverage and as the start of a column name: "ET"
// leads to the column "ET rate". What the dialog shows is gathered while it is open and compared
// after the command has returned.
TEST_F(WashProps, RainfallAndEtOpenTheRateDialogAndOtherTypesNothing) {
  conmod().m_model = "WASH123D";
  for (const char* type : {"Rainfall", "ET"}) {
    SCOPED_TRACE(type);
    coveragerec* c = coverage("WASH123D", {}, type);
    box(c, 0.0);
    QStringList kinds, offered;
    std::string heading;
    // Starts as true so that the check for false below fails if the callback never reaches the
    // dialog.
    bool enabledFilter = true;
    whenModal([&](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgFPropWSRech*>(modal);
      // A fatal assertion leaves only the callback, not the test, so after a wrong dialog the
      // checks below still run and fail on the empty lists.
      ASSERT_NE(dialog, nullptr);
      for (int i = 0; i < dialog->FeatureTypeCombo()->count(); ++i) kinds << dialog->FeatureTypeCombo()->itemText(i);
      showKind(*dialog, "Polygons");
      offered = filters(*dialog);
      enabledFilter = dialog->TypeFilterCombo()->isEnabled();
      heading = dialog->Grid()->GetItemText(0, column(*dialog, std::string(type) + " rate"));
      dialog->OnCancel();
    });
    // False is the answer to Cancel here, and further down it is also the answer when no dialog
    // opens. The result alone does not tell the two apart; the gathered kinds and heading do.
    EXPECT_FALSE(fcEditWash123dFeatureProps(c, type));
    EXPECT_EQ(kinds, (QStringList{"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"}));
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_FALSE(enabledFilter);
    EXPECT_EQ(heading, std::string(type) + " rate\n(ft/d)");
  }
  coveragerec* other = coverage("WASH123D", {}, "NONE");
  EXPECT_FALSE(fcEditWash123dFeatureProps(other, "NONE")) << "opens nothing, so no modal dialog waits";
}

// Base for the 3D tests, whose dialogs need transport and chemicals in the conceptual model before
// they are constructed.
class Wash3DProps : public MeshFeatureProps {
 protected:
  // Call it once in a test and before the dialog is made. The chemicals are appended to the
  // model's list, so a second call would leave tce and dce in it twice.
  coveragerec* subsurface() {
    conmod().m_transport3d = 1;
    for (const char* name : {"tce", "dce"}) {
      wschemicalrec chemical;
      chemical.name = name;
      conmod().m_chemicals.push_back(chemical);
    }
    return coverage("WASH123D", {"Flow BC", "Transport BC", "Discharge Cross Section"}, "3D");
  }
};

// The rows are "variable flux", "spec. head" and "enforced total head", in that order. The Head
// cell of the "spec. head" arc is off while the Head cells of its nodes are on, so the two kinds
// must not share one rule.
TEST_F(Wash3DProps, ArcCellsFollowTheirFlowTypeAndEnforcedHeadHidesNothing) {
  coveragerec* c = subsurface();
  arc(c, 0.0, {{"Flow bc", "variable flux"}});
  arc(c, 10.0, {{"Flow bc", "spec. head"}});
  arc(c, 20.0, {{"Flow bc", "enforced total head"}});
  CDlgFPropWS3D dialog(c);
  open(dialog, WASH_PROPS_GUI_MESH_KINDS);
  showKind(dialog, "Arcs");
  for (const char* name : {"Head", "Flux rate"}) {
    EXPECT_TRUE(enabled(dialog, 0, name)) << name;
    EXPECT_FALSE(enabled(dialog, 1, name)) << name;
  }
  const EAttTable& arcs = *dialog.GetWorkingTable();
  // Elsewhere a chosen type hides the rows of other types. This one must leave all three rows
  // visible, although only the last one holds it.
  chooseType(dialog, "enforced total head");
  for (int c2 = 1; c2 < arcs.GetNumColumns(); ++c2) {
    const std::string name = arcs.GetColumnName(c2);
    // Column 0, the columns whose name begins with "Node" and those with " TS" in the name are
    // left out of the check, so nothing is said here about their width.
    if (name.find("Node") == 0 || name.find(" TS") != std::string::npos) continue;
    EXPECT_GT(dialog.Grid()->columnWidth(c2), 0) << name;
  }
  EXPECT_EQ(visibleRows(dialog), (std::vector<bool>{true, true, true}));
  showKind(dialog, "Nodes");
  const EAttTable& nodes = *dialog.GetWorkingTable();
  for (int t = 0; t < nodes.GetNumRows(); ++t) {
    std::string flow;
    nodes.GetStringValueByName(t, "Flow bc", flow);
    // On the nodes two flow types open the Head cell; those of the "variable flux" arc keep it
    // closed.
    EXPECT_EQ(enabled(dialog, t, "Head"), flow == "spec. head" || flow == "enforced total head") << flow;
  }
  dialog.hide();
}

// Each chemical brings one column for its concentration and one for its mass flux, named by the
// chemical and in the order of the model's list. Row 0 has the concentration type and row 1 the
// mass flux type, so each pair of columns is seen both enabled and disabled.
TEST_F(Wash3DProps, TwoChemicalsColumnsFollowTheTransportTypeAndItsFilter) {
  coveragerec* c = subsurface();
  const int conc = box(c, 0.0, "spec. head"), flux = box(c, 10.0, "spec. flux");
  // box takes the flow type only, so the transport type is written to the polygon afterwards and
  // before the dialog reads the coverage.
  setText(c, FK_POLYGON, conc, "Transport bc", "spec. conc.");
  setText(c, FK_POLYGON, flux, "Transport bc", "spec. mass flux");
  CDlgFPropWS3D dialog(c);
  open(dialog, WASH_PROPS_GUI_MESH_KINDS);
  showKind(dialog, "Polygons");
  std::vector<std::string> concentrations, massFluxes;
  dialog.GetSpeciesColumns(concentrations, massFluxes);
  // The size and order are settled with fatal checks because the loops below run over these lists
  // and would pass without testing a thing if they were empty.
  ASSERT_EQ(concentrations, (std::vector<std::string>{"tce conc.", "dce conc."}));
  ASSERT_EQ(massFluxes, (std::vector<std::string>{"tce mass flux", "dce mass flux"}));
  for (const auto& name : concentrations) {
    EXPECT_TRUE(enabled(dialog, 0, name));
    EXPECT_FALSE(enabled(dialog, 1, name));
  }
  for (const auto& name : massFluxes) {
    EXPECT_FALSE(enabled(dialog, 0, name));
    EXPECT_TRUE(enabled(dialog, 1, name));
  }
  std::string units;
  // The label is fetched from the program, so the expected heading follows the units in force
  // instead of a fixed text.
  gnGetUnitsLabel(20450, units);
  EXPECT_EQ(dialog.Grid()->GetItemText(0, column(dialog, "tce conc.")), "tce conc.\n" + units);
  // A transport type in the filter also takes the flow columns away, and of the transport columns
  // it leaves those for the mass flux.
  chooseType(dialog, "spec. mass flux");
  for (const char* hidden : {"tce conc.", "dce conc.", "Flow bc", "Flux rate", "Head"})
    EXPECT_FALSE(shown(dialog, hidden)) << hidden;
  for (const auto& name : massFluxes) EXPECT_TRUE(shown(dialog, name));
  EXPECT_EQ(visibleRows(dialog), (std::vector<bool>{false, true}));
  dialog.hide();
}

using Wash2DProps = MeshFeatureProps;

// Two separate arcs give four nodes, two of them on the downstream arc. Once an edit of the flow
// type is reported, those two must hold a curve of their own and the other two none. The test then
// tries to turn the curves into constants and at last cancels the dialog.
TEST_F(Wash2DProps, ADownstreamFluxNodeIsGivenACurveAndKeepsIt) {
  conmod().m_flow2d = 1;
  coveragerec* c = coverage("WASH123D", {"Flux Boundary"}, "2D");
  arc(c, 0.0, {{"Flow bc", "downstream flux bndy"}});
  arc(c, 10.0, {{"Flow bc", "upstream flux bndy"}});
  CDlgFPropWS2D dialog(c);
  open(dialog, WASH_PROPS_GUI_MESH_KINDS);
  showKind(dialog, "Nodes");
  // The node view of today's columns holds no "Flux"; one is given to it here.
  EAttTable& nodes = *dialog.GetWorkingTable();
  // The call adds more than the value column: the loop also brings in "Flux TS", where the id of a
  // row's curve is kept.
  AttColumns extra;
  attAppendSeriesValue(extra, "Flux");
  for (const EAttColumn& added : extra) nodes.AddColumn(added);
  // -1 means that the row has no curve. Every row starts with it, so another id found later must
  // have come from the dialog.
  for (int t = 0; t < nodes.GetNumRows(); ++t) nodes.SetIntValueByName(t, "Flux TS", -1);
  // The working table got its columns without the dialog's knowledge, so the grid is brought up to
  // date in this order: the columns, the rows in them, then the states of the cells.
  dialog.BuildColumns();
  dialog.FillRows();
  dialog.UpdateCellStates();
  const int flowBc = column(dialog, "Flow bc"), flux = column(dialog, "Flux");
  // Grid row 1 lies above the table's rows, which begin at 2, and stands for all of them. The
  // notice therefore makes the dialog go over every node.
  dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, 1, flowBc);
  std::vector<int> made;
  for (int t = 0; t < nodes.GetNumRows(); ++t) {
    std::string flow;
    int series = -1;
    nodes.GetStringValueByName(t, "Flow bc", flow);
    nodes.GetIntValueByName(t, "Flux TS", series);
    const auto* cell = dynamic_cast<CGridCellFltXYCrv*>(dialog.Grid()->GetCell(t + 2, flux));
    ASSERT_NE(cell, nullptr);
    const bool downstream = flow == "downstream flux bndy";
    EXPECT_EQ(cell->GetMode() == CURVE_TRANSIENT, downstream) << flow;
    EXPECT_EQ(series != -1, downstream) << flow;
    if (!downstream) continue;
    made.push_back(series);
    // A new curve is not empty but begins with the single point 0, 0.
    EXPECT_EQ(xyGetNumPoints(series), 1);
    EXPECT_EQ(xyGetXValue(series, 0), 0.0);
    EXPECT_EQ(xyGetYValue(series, 0), 0.0);
    auto* edited = dynamic_cast<CGridCellFltXYCrv*>(dialog.Grid()->GetCell(t + 2, flux));
    // A downstream flux may not be a constant, so the dialog must undo this change when the edit
    // ends, and warn.
    edited->SetMode(CURVE_CONSTANT);
    dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, t + 2, flux);
    EXPECT_EQ(edited->GetMode(), CURVE_TRANSIENT) << "turned back to a curve";
  }
  EXPECT_EQ(made.size(), 2u) << "both ends of the downstream arc";
  // Counts only the messages with this text, so that other messages do not disturb the result.
  const auto warned = std::count_if(ui.messages.begin(), ui.messages.end(), [](const auto& message) {
    return message.text == "You must specify a curve for this type of BC.";
  });
  EXPECT_EQ(warned, 2) << "once for each node turned back";
  dialog.OnCancel();
  // The curves are kept in a store outside the dialog and would survive it. A deleted id answers
  // with zero points, against one point before.
  for (int series : made) EXPECT_EQ(xyGetNumPoints(series), 0) << "Cancel deletes the curves the dialog made";
}

// Base for the 1D tests, with the flow switched on and a coverage that has stages for the nodes
// and structures for the arcs.
class Wash1DProps : public MeshFeatureProps {
 protected:
  coveragerec* channels() {
    conmod().m_flow1d = 1;
    return coverage("WASH123D", {"Specified Stage", "Structures"}, "1D");
  }
};

// The two arcs share the middle node, so the river has its ends at the first and last node. The
// stage is given to all three nodes and must go back to "NONE" on the middle one.
TEST_F(Wash1DProps, SpecifiedStageOnEveryNodeStaysOnlyOnTheRiverEnds) {
  coveragerec* c = channels();
  fpointrec *up = node(c, 0.0, 0.0), *middle = node(c, 10.0, 0.0), *down = node(c, 20.0, 0.0);
  for (farcrec* a : {arc(c, up, middle), arc(c, middle, down)}) setText(c, FK_ARC, a->id, "Flow bc", "river");
  CDlgFPropWS1D dialog(c);
  open(dialog, ALL_KINDS);
  showKind(dialog, "Nodes");
  EXPECT_TRUE(filters(dialog).contains("spec. stage"));
  // Grid row 1 is the row for all, so a single edit puts the type on every node. The one refused
  // node leads to one message for the whole edit.
  edit(dialog, 1, "Node bc", "spec. stage");
  const EAttTable& nodes = *dialog.GetWorkingTable();
  ASSERT_EQ(nodes.GetNumRows(), 3);
  for (int t = 0; t < 3; ++t) {
    int id = 0;
    std::string type;
    nodes.GetIntValueByName(t, "ID", id);
    nodes.GetStringValueByName(t, "Node bc", type);
    EXPECT_EQ(type, id == middle->info->id ? "NONE" : "spec. stage") << id;
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "One or more nodes have had an invalid boundary condition applied. These boundary conditions will be "
            "set to\"NONE\"");
  chooseType(dialog, "spec. stage");
  // The second row is the middle node, whose type is "NONE" by now.
  EXPECT_EQ(visibleRows(dialog), (std::vector<bool>{true, false, true})) << "the nodes filter on their own type";
  dialog.hide();
}

// Having a structure opens the rule cell, and only the right rule opens the flow cell. The river
// arc serves as the counterpart whose rule cell stays closed.
TEST_F(Wash1DProps, AGateStructureTakesAFlowOnlyByTheSpecifiedFlowRuleAndArcGroupsHaveNoFilter) {
  coveragerec* c = channels();
  const int gate = arc(c, 0.0, {{"Flow bc", "single gate structure"}})->id;
  arc(c, 10.0, {{"Flow bc", "river"}});
  CDlgFPropWS1D dialog(c);
  open(dialog, ALL_KINDS);
  showKind(dialog, "Arcs");
  EXPECT_TRUE(filters(dialog).contains("mutiple gate structure"));
  // The row is looked up by the arc's id. With just two arcs in the table the other one is then
  // row 1 - gateRow, whichever comes first.
  const int gateRow = dialog.GetWorkingTable()->FindRowById(gate);
  EXPECT_TRUE(enabled(dialog, gateRow, "Structure Rule"));
  EXPECT_FALSE(enabled(dialog, gateRow, "Structure Flow"));
  EXPECT_FALSE(enabled(dialog, 1 - gateRow, "Structure Rule"));
  auto* rule = dynamic_cast<CGridCellCombo*>(dialog.Grid()->GetCell(gateRow + 2, column(dialog, "Structure Rule")));
  ASSERT_NE(rule, nullptr);
  // Entry 1 is the specified flow rule. As above, the end of the edit is reported by hand, and
  // only then is the flow cell expected to open.
  rule->SetData(1);
  dialog.OnGridNotify(dialog.Grid(), GRID_END_EDIT, gateRow + 2, column(dialog, "Structure Rule"));
  EXPECT_TRUE(enabled(dialog, gateRow, "Structure Flow"));
  showKind(dialog, "Arc Groups");
  EXPECT_FALSE(dialog.TypeFilterCombo()->isEnabled());
  dialog.hide();
}

}  // namespace

namespace {

// The x title of the curve editor that the dialog's curve button opens for the row.
std::string curveAxisOf(CDlgFPropWS2D& dialog, int column, int tableRow) {
  // Stays empty if no curve editor appears, and the comparison in the calling test then fails.
  std::string title;
  whenModal([&title](QWidget* modal) {
    auto* editor = dynamic_cast<CDlgXyseries*>(modal);
    ASSERT_NE(editor, nullptr);
    // Read inside the callback, because the editor is closed before EditXYSeries returns.
    title = editor->Grid()->GetItemText(0, 1);
    editor->OnCancel();
  });
  // The editor is opened from -1, no curve, so its axis title cannot come from a stored curve.
  int id = -1;
  dialog.EditXYSeries(id, column, tableRow);
  return title;
}

// Both rows use the same "Flux" column, and the flow type of the row decides what the curve runs
// against: depth for the downstream arc in row 0, time for the upstream arc in row 1. The length
// unit is asked of the program, so the test holds for any unit setting.
TEST_F(Wash2DProps, TheDownstreamFluxIsARatingCurveAgainstDepth) {
  conmod().m_flow2d = 1;
  coveragerec* c = coverage("WASH123D", {"Flux Boundary"}, "2D");
  arc(c, 0.0, {{"Flow bc", "downstream variable bndy"}});
  arc(c, 10.0, {{"Flow bc", "upstream flux bndy"}});
  CDlgFPropWS2D dialog(c);
  open(dialog, WASH_PROPS_GUI_MESH_KINDS);
  showKind(dialog, "Arcs");
  std::string length;
  gnFormatLengthUnits(length);
  EXPECT_EQ(curveAxisOf(dialog, column(dialog, "Flux"), 0), "Depth (" + length + ")");
  EXPECT_EQ(curveAxisOf(dialog, column(dialog, "Flux"), 1), "Time");
  dialog.hide();
}

}  // namespace
