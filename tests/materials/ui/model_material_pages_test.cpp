// The model pages of the materials editor: which ones a project's conceptual models bring, the values
// each page shows and stores, the unsaturated-flow page's buttons and its curve generator.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/materials/ConductivityType.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/materials/MaterialSettings.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/materials/ui/MaterialPages.h"
#include "data/materials/ui/MaterialSheetPage.h"
#include "data/materials/ui/UnsatFlowPage.h"
#include "data/series/ui/ButtonXYSeries.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/ui/FemwaterMaterialPages.h"
#include "models/seep2d/ui/Seep2dMaterialPage.h"
#include "models/wash123d/ui/WashMaterialPages.h"
#include "plots/series/XYSeries.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// Builds the material pages from the registered page entries and works them by control id, either
// alone or inside the modal materials editor. A test loads a materialrec into a page, changes
// controls, stores the page back and compares the record. The project tree, the XY series, the
// conductivity choice and the FEMWATER record are global, so the fixture resets them around each
// test. A handler for a modal dialog has to be queued with whenModal before the call that opens
// the dialog, because that call returns only once the dialog has closed.
class ModelMaterialPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    ptResetTree();
    xyDeleteAllSeries();
    mlResetConductivityType();
    mlMaterialSettings(2);
    // With 1 the run is transient, which keeps the compressibility edit enabled. The
    // load-and-store test relies on this, and the steady test sets it to 0 itself.
    fwRecord().steadyTransient = 1;
    // Registration runs before every test. The exact title lists expected below hold only as long
    // as repeating it adds no second entry for a page.
    fwRegisterMaterialPages();
    spRegisterMaterialPage();
    wsRegisterMaterialPages();
  }
  void TearDown() override {
    ptResetTree();
    xyDeleteAllSeries();
    mlResetConductivityType();
    fwRecord().steadyTransient = 0;
  }

  // Adds one more model under the map root and leaves earlier ones alone, so two calls give a
  // project with two models. Only ptResetTree clears them.
  static void addConceptModel(const std::string& model, int flow3d, int transport3d, int flow2d) {
    EConModKVX& m = *fcNewConceptModel(ptGetMapRoot())->GetModel();
    m.m_model = model;
    m.m_flow3d = flow3d;
    m.m_transport3d = transport3d;
    m.m_flow2d = flow2d;
  }
  // Lists the titles in the order of the page entries. A page is made only when its entry says it
  // is shown, and it is destroyed as soon as its title has been read.
  static std::vector<std::string> shownTitles() {
    std::vector<std::string> titles;
    for (const MaterialPageEntry& entry : mlMaterialPages())
      if (entry.shown()) {
        std::unique_ptr<CMaterialPage> page(entry.make());
        titles.push_back(page->windowTitle().toStdString());
      }
    return titles;
  }
  // Looks a page up by slot and does not ask shown(), so a test can build a FEMWATER or WASH123D
  // page with no such model in the project. An unregistered slot gives null, so callers pass slots
  // that SetUp has registered.
  static std::unique_ptr<CMaterialPage> page(int slot) {
    for (const MaterialPageEntry& entry : mlMaterialPages())
      if (entry.slot == slot) return std::unique_ptr<CMaterialPage>(entry.make());
    return nullptr;
  }
  // Null when the control is missing or is another kind of widget, which lets a caller tell a
  // wrong id from a wrong value.
  static CEditZELTFloat* edit(QWidget* page, int id) { return dynamic_cast<CEditZELTFloat*>(kitDialogItem(page, id)); }
  // Goes through QAbstractButton::click, so the connected slots run as for a user's click, and a
  // disabled button does nothing. The id must belong to a button. In the dialogs here 1 is OK and
  // 2 is Cancel.
  static void click(QWidget* page, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(page, id))->click(); }
  // The name matters: a page decides by it whether the material may be edited, so it must differ
  // from the placeholder name "0000000".
  static materialrec sand() {
    materialrec m(3, nullptr, 0);
    m.name = "sand";
    return m;
  }
  RecordingUserInterface ui;
};

// The MODFLOW page is there even with no conceptual model. For WASH123D the transport page comes
// with either 3D switch: flow3d = 1 alone brings both 3D pages, while transport3d = 1 alone brings
// only transport.
TEST_F(ModelMaterialPagesTest, TheProjectsConceptualModelsBringTheirPages) {
  struct Case {
    const char* model;
    int flow3d, transport3d, flow2d;
    std::vector<std::string> titles;
  };
  const std::vector<Case> cases{
      {nullptr, 0, 0, 0, {"MODFLOW"}},
      {"MODFLOW", 1, 1, 1, {"MODFLOW"}},  // a MODFLOW model's switches name no WASH123D page
      {"FEMWATER", 1, 0, 0, {"MODFLOW", "FEMWATER Flow", "FEMWATER Transport"}},
      {"SEEP2D", 1, 0, 0, {"MODFLOW", "SEEP2D"}},
      {"WASH123D", 1, 0, 0, {"MODFLOW", "WASH 3D Flow", "WASH 3D Transport"}},
      {"WASH123D", 0, 1, 0, {"MODFLOW", "WASH 3D Transport"}},
      {"WASH123D", 0, 0, 1, {"MODFLOW", "WASH 2D/1D Flow"}},
      {"WASH123D", 0, 0, 0, {"MODFLOW"}},
  };
  for (const Case& c : cases) {
    // Models would otherwise pile up from case to case, and the pages of an earlier model would
    // still be listed.
    ptResetTree();
    if (c.model) addConceptModel(c.model, c.flow3d, c.transport3d, c.flow2d);
    EXPECT_EQ(shownTitles(), c.titles) << (c.model ? c.model : "none") << c.flow3d << c.transport3d << c.flow2d;
  }
}

// Sends 2.5 from the record to the edit and 7.25 from the edit to the record. Both are exact in
// binary, so the comparisons need no tolerance.
TEST_F(ModelMaterialPagesTest, EachPageShowsAndStoresItsModelsValues) {
  struct Case {
    int slot;
    int control;
    // Returns a reference so that one accessor can both set the field before the load and read it
    // after the store. The lambdas spell out double& because a deduced return type would be a
    // plain double.
    std::function<double&(materialrec&)> value;
  };
  const std::vector<Case> cases{
      {MATPAGE_FEMWATER_FLOW, IDC_UNSAT_KXZ, [](materialrec& m) -> double& { return m.femwater->kxz; }},
      {MATPAGE_FEMWATER_FLOW, IDC_UNSAT_COMPRESSIBILITY,
       [](materialrec& m) -> double& { return m.femwater->compressibility; }},
      {MATPAGE_WASH3D_FLOW, IDC_UNSAT_KYZ, [](materialrec& m) -> double& { return m.wash->kyz; }},
      {MATPAGE_WASH3D_FLOW, IDC_UNSAT_PONDING_DEPTH, [](materialrec& m) -> double& { return m.wash->pondingDepth; }},
      {MATPAGE_WASH3D_FLOW, IDC_UNSAT_MIN_PRESSURE_HEAD,
       [](materialrec& m) -> double& { return m.wash->minPressureHead; }},
      {MATPAGE_SEEP2D, 1875, [](materialrec& m) -> double& { return m.seep2d->k2; }},
      {MATPAGE_SEEP2D, 44, [](materialrec& m) -> double& { return m.seep2d->vgAlpha; }},
      {MATPAGE_SEEP2D, 1843, [](materialrec& m) -> double& { return m.seep2d->ho; }},
      {MATPAGE_WASH2D_FLOW, 2636, [](materialrec& m) -> double& { return m.wash->yyEddyViscosity2D; }},
      {MATPAGE_WASH2D_FLOW, 2638, [](materialrec& m) -> double& { return m.wash->manning1D; }},
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.slot) + "/" + std::to_string(c.control);
    std::unique_ptr<CMaterialPage> p = page(c.slot);
    materialrec m = sand();
    c.value(m) = 2.5;
    p->LoadMaterial(m);
    CEditZELTFloat* e = edit(p.get(), c.control);
    // Stops the test here, since each later step dereferences the edit.
    ASSERT_NE(e, nullptr) << where;
    EXPECT_TRUE(e->isEnabled()) << where;
    EXPECT_EQ(e->GetDouble(), 2.5) << where;
    e->SetDouble(7.25, -1);
    p->StoreMaterial(m);
    EXPECT_EQ(c.value(m), 7.25) << where;

    // The page and edit are the ones just found enabled, so this also shows that a later load can
    // disable controls again.
    materialrec placeholder = sand();
    // Only the name sets this record apart from the sand above, so the name alone makes it the
    // placeholder.
    placeholder.name = "0000000";
    p->LoadMaterial(placeholder);
    EXPECT_FALSE(e->isEnabled()) << where << ": the placeholder material greys the page";
  }
}

// findChildren returns siblings in the order they were added to their parent, so these lists fix
// the order of the groups, edits and labels as well as their contents.
TEST_F(ModelMaterialPagesTest, TheWashSurfacePageGroupsItsEditsBy2DAnd1DFlow) {
  std::unique_ptr<CMaterialPage> p = page(MATPAGE_WASH2D_FLOW);
  std::vector<std::string> titles;
  std::vector<std::vector<int>> idsPerGroup;
  for (QGroupBox* box : p->findChildren<QGroupBox*>()) {
    titles.push_back(box->title().toStdString());
    std::vector<int> ids;
    // Searching from the box and not from the page keeps the ids of the two groups apart. Entry i
    // of idsPerGroup belongs to entry i of titles.
    for (CEditZELTFloat* e : box->findChildren<CEditZELTFloat*>()) ids.push_back(kitControlId(e));
    idsPerGroup.push_back(ids);
  }
  EXPECT_EQ(titles, std::vector<std::string>({"2D Flow", "1D Flow"}));
  EXPECT_EQ(idsPerGroup, std::vector<std::vector<int>>({{2634, 2635, 2636, 2637}, {2638, 2639}}));
  std::vector<std::string> labels;
  // Only captions end in a colon. Any other label on the page is left out of the comparison.
  for (QLabel* label : p->findChildren<QLabel*>())
    if (label->text().endsWith(':')) labels.push_back(label->text().toStdString());
  EXPECT_EQ(labels, std::vector<std::string>({"Manning's roughness coefficient:", "XX-eddy viscosity:",
                                              "YY-edy viscosity:", "XY-eddy viscosity:",
                                              "Manning's roughness coefficient:", "XX-eddy viscosity:"}));
}

// Row 0 is the header. Below it columns 0 and 2 hold text and column 1 the value. An entry that is
// not a number gives way to the value the cell had when the edit began: with "4" in the cell,
// typing "-" leaves 4.0.
TEST_F(ModelMaterialPagesTest, SheetPagesGreyTheirLabelsAndRestoreAValueLeftWithoutANumber) {
  const QColor face = QApplication::palette().color(QPalette::Button);
  // Taken from the palette in use, so the check holds under whatever colours the application runs
  // with.
  const GridColor grey = gridRgb(face.red(), face.green(), face.blue());
  struct Case {
    int slot;
    // Null leaves the loaded 2.5 in place, while an empty string clears the cell first. The two
    // therefore end differently after a bad entry: 2.5 and 0.
    const char* start;  // the Value cell's text when the edit begins
    const char* typed;
    double kept;
  };
  const std::vector<Case> cases{
      {MATPAGE_FEMWATER_TRANSPORT, nullptr, "abc", 2.5},  // the material's value
      {MATPAGE_FEMWATER_TRANSPORT, "", "k", 0.0},         // no value at the start: 0
      {MATPAGE_FEMWATER_TRANSPORT, nullptr, "6.5", 6.5},  // a number is taken
      {MATPAGE_WASH3D_TRANSPORT, nullptr, "x", 2.5},
      {MATPAGE_WASH3D_TRANSPORT, "4", "-", 4.0},
  };
  for (const Case& c : cases) {
    const std::string where = std::to_string(c.slot) + " " + c.typed;
    std::unique_ptr<CMaterialPage> p = page(c.slot);
    auto* sheet = dynamic_cast<CMaterialSheetPage*>(p.get());
    ASSERT_NE(sheet, nullptr) << where;
    materialrec m = sand();
    // Both records get the same value, so one material serves the FEMWATER and the WASH123D page.
    // Bulk density is what each of them shows in row 1.
    if (m.femwater) m.femwater->bulkDensity = 2.5;
    if (m.wash) m.wash->bulkDensity = 2.5;
    p->LoadMaterial(m);
    CSpreadSheetZELT* grid = sheet->Grid();
    for (int r = 1; r < grid->GetRowCount(); ++r)
      for (int column : {0, 2}) EXPECT_EQ(grid->GetCell(r, column)->GetBackColor(), grey) << where << " row " << r;
    EXPECT_EQ(grid->GetCell(1, 1)->GetBackColor(), GRID_DEFAULT_COLOR) << where << ": the values stay editable";
    // Must come before the focus moves to the cell, because the text present when the edit begins
    // is what a bad entry falls back to.
    if (c.start) grid->SetItemText(1, 1, c.start);
    grid->SetFocusCell(1, 1);
    grid->PasteText(c.typed);
    const auto* value = dynamic_cast<const CGridCellFltCtrl*>(grid->GetCell(1, 1));
    // GetData gives a pointer that is null for a cell without a number, so it is tested before the
    // value is read.
    ASSERT_TRUE(value && value->GetData()) << where << ": the cell never stays empty";
    EXPECT_EQ(*value->GetData(), c.kept) << where;
  }
}

// Isotropic copies kxx to the other two diagonal terms and zeroes the rest: kxx = 4, kyy = 2, kxy
// = 1 becomes 4, 4, 4 and 0, 0, 0. The permeability choice goes to the global conductivity type
// and not into the material.
TEST_F(ModelMaterialPagesTest, IsotropicPermeabilityAndTheCompressibilityOfASteadyRun) {
  std::unique_ptr<CMaterialPage> transient = page(MATPAGE_FEMWATER_FLOW);
  materialrec m = sand();
  m.femwater->kxx = 4.0;
  m.femwater->kxy = 1.0;
  m.femwater->kyy = 2.0;
  transient->LoadMaterial(m);
  click(transient.get(), IDC_UNSAT_ISOTROPIC);
  click(transient.get(), IDC_UNSAT_PERMEABILITY);
  transient->StoreMaterial(m);
  const femwatermatrec& f = *m.femwater;
  EXPECT_EQ(std::vector<double>({f.kxx, f.kyy, f.kzz, f.kxy, f.kxz, f.kyz}), std::vector<double>({4, 4, 4, 0, 0, 0}));
  EXPECT_EQ(mlGetConductivityType(), 1) << "one choice for every material";
  EXPECT_TRUE(edit(transient.get(), IDC_UNSAT_COMPRESSIBILITY)->isEnabled());

  fwRecord().steadyTransient = 0;
  // A second page is built after the switch to a steady run, so it starts from the new setting. It
  // also shows the permeability choice that the first page stored, as the last check confirms.
  std::unique_ptr<CMaterialPage> steady = page(MATPAGE_FEMWATER_FLOW);
  steady->LoadMaterial(m);
  EXPECT_FALSE(edit(steady.get(), IDC_UNSAT_COMPRESSIBILITY)->isEnabled()) << "a steady run has no compressibility";
  EXPECT_TRUE(kitDialogItem(steady.get(), IDC_UNSAT_PERMEABILITY)->property("checked").toBool());
}

// FEMWATER and WASH123D share one conductivity/permeability choice, shown on both flow pages: the
// choice made on either page is the one OK keeps, whichever page the editor stores last.
TEST_F(ModelMaterialPagesTest, TheConductivityChoiceOfEitherFlowPageIsKept) {
  struct Case {
    const char* page;  // the page whose radio button is clicked
    int before;
    int clicked;
    int after;
  };
  const std::vector<Case> cases{
      {"FEMWATER Flow", 0, IDC_UNSAT_PERMEABILITY, 1},
      {"WASH 3D Flow", 0, IDC_UNSAT_PERMEABILITY, 1},
      {"FEMWATER Flow", 1, IDC_UNSAT_CONDUCTIVITY, 0},
      {"WASH 3D Flow", 1, IDC_UNSAT_CONDUCTIVITY, 0},
  };
  // Both models stay for all cases, so the editor holds both flow pages each time and the page
  // that was not clicked could overwrite the choice.
  addConceptModel("FEMWATER", 0, 0, 0);
  addConceptModel("WASH123D", 1, 0, 0);
  for (const Case& c : cases) {
    const std::string where = std::string(c.page) + " " + std::to_string(c.before);
    mlDeleteAllMaterials();
    // Two materials are needed because the handler moves to the second row before it presses OK.
    mlAddMaterial(1);
    mlAddMaterial(2);
    mlSetConductivityType(c.before);
    bool found = false;
    // Capturing by reference is sound because the handler runs inside mlEditMaterials below, while
    // the locals of this pass are still alive.
    whenModal([&](QWidget* editor) {
      for (CUnsatFlowPage* flow : editor->findChildren<CUnsatFlowPage*>())
        if (flow->windowTitle() == c.page) {
          found = true;
          click(flow, c.clicked);
        }
      // Another row first, as a user looks at the next material: its pages are stored and loaded.
      auto* rows = qobject_cast<QTreeWidget*>(kitDialogItem(editor, IDC_MATERIALS_LIST));
      rows->setCurrentItem(rows->topLevelItem(1));
      // OK closes the editor and makes mlEditMaterials return true.
      click(editor, 1);
    });
    EXPECT_TRUE(mlEditMaterials(OPEN_FEMWATER_FLOW)) << where;
    EXPECT_TRUE(found) << where;
    EXPECT_EQ(mlGetConductivityType(), c.after) << where;
  }
  mlDeleteAllMaterials();
}

// OK on the generator hands three new series to the page, and StoreMaterial then writes their ids
// to the material. Cancel leaves the ids at -1, which here stands for no curve.
TEST_F(ModelMaterialPagesTest, GeneratedCurvesBecomeTheMaterialsOnOkOnly) {
  for (const bool accept : {true, false}) {
    xyDeleteAllSeries();
    std::unique_ptr<CMaterialPage> p = page(MATPAGE_FEMWATER_FLOW);
    materialrec m = sand();
    m.femwater->moistureCurve = m.femwater->relCondCurve = m.femwater->waterCapCurve = -1;
    p->LoadMaterial(m);
    whenModal([accept](QWidget* generator) {
      // The curves are computed in both passes, so the Cancel pass shows that curves already made
      // are still not taken over.
      click(generator, 3);  // Compute Curves
      click(generator, accept ? 1 : 2);
    });
    // Opens the generator and returns only after the handler above has closed it, so the store
    // that follows sees the final ids.
    click(p.get(), IDC_UNSAT_GENERATE_CURVES);
    p->StoreMaterial(m);
    const int ids[3] = {m.femwater->moistureCurve, m.femwater->relCondCurve, m.femwater->waterCapCurve};
    for (int c = 0; c < 3; ++c) {
      if (!accept) {
        EXPECT_EQ(ids[c], -1) << "Cancel keeps the material's curves";
        continue;
      }
      ASSERT_TRUE(xySeriesExists(ids[c])) << c;
      EXPECT_GT(xyGetNumPoints(ids[c]), 1) << c;
      EXPECT_FALSE(xyGetDateTimeFlag(ids[c])) << "pressure heads are no dates";
      // The button on the page must show the same series as the one stored in the record.
      EXPECT_EQ(dynamic_cast<CButtonXYSeries*>(kitDialogItem(p.get(), IDC_UNSAT_MOISTURE_CURVE + 0))->SeriesId(),
                m.femwater->moistureCurve);
    }
  }
}

// Two modal dialogs are nested here. The editor's handler renames the row, queues a second handler
// for the generator and then opens it. Both dialogs end with Cancel, so the name must come from
// the row's text and not from a stored material.
TEST_F(ModelMaterialPagesTest, TheCurveGeneratorTakesTheNameTypedInTheEditor) {
  addConceptModel("FEMWATER", 0, 0, 0);
  mlDeleteAllMaterials();
  mlAddMaterial(1);
  bool named = false;
  whenModal([&named](QWidget* editor) {
    auto* rows = qobject_cast<QTreeWidget*>(kitDialogItem(editor, IDC_MATERIALS_LIST));
    rows->topLevelItem(0)->setText(0, "clay");
    // Queued inside the editor's handler, right before the click that opens the generator, so that
    // it meets the generator and not the editor.
    whenModal([&named](QWidget* generator) {
      // Once a label matches, the flag stays true for the labels that follow.
      for (const QLabel* label : generator->findChildren<QLabel*>()) named = named || label->text() == "clay";
      click(generator, 2);
    });
    click(editor, IDC_UNSAT_GENERATE_CURVES);
    click(editor, 2);
  });
  mlEditMaterials(OPEN_FEMWATER_FLOW);
  mlDeleteAllMaterials();
  EXPECT_TRUE(named) << "the generator names the material as the editor's row now does";
}

}  // namespace
