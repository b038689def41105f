// The LPF, BCF and HUF dialogs as they open on a simulation, and the HUF unit commands.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "data/materials/MaterialList.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ui/DlgMf2kLPF.h"
#include "models/modflow/simulation/ui/DlgMf2khuf.h"
#include "models/modflow/simulation/ui/Mf2kBCF.h"
#include "models/modflow/tree/HufRealizationSets.h"
#include "models/modflow/tree/HufSets.h"
#include "models/modflow/tree/ModflowTreeFixture.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives the three flow package dialogs through their numeric control ids on a small simulation
// built by the test, then compares what the controls show, what the dialog object holds and what
// reaches the stored record. Dialogs are either constructed and shown directly, or opened by
// mfEditHUFPackage with a whenModal callback registered beforehand, because the checks after that
// call expect the dialog to be closed. Array sheets are replaced by ArrayEditors callbacks, which
// are state shared with the application and must be installed before the button that uses them is
// pressed. Loops that build several simulations delete the simulation and the grid at the end of a
// pass, so that the next pass starts afresh.
class FlowDialogsTest : public ModflowFixture {
 protected:
  // Qt needs an application object before the first widget is constructed, so it is made once
  // before the tests of the suite.
  static void SetUpTestSuite() { ensureApplication(); }
  // Runs after a failed ASSERT as well. The installed editors may hold references to locals of the
  // test body, so they must be dropped before a later test could call them.
  void TearDown() override {
    mfSetArrayEditors({});
    mlDeleteAllMaterials();
    ModflowFixture::TearDown();
  }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  // A control that does not exist counts as disabled. An expectation of false therefore does not
  // show that the control is there, while an expectation of true does.
  static bool enabled(QWidget* dialog, int id) { return item(dialog, id) && item(dialog, id)->isEnabled(); }
  // Returns a null string for a missing control or one that is no button, so a wrong id fails the
  // comparison instead of dereferencing null.
  static QString text(QWidget* dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(item(dialog, id));
    return button ? button->text() : QString();
  }
  static QStringList entries(QWidget* dialog, int id) {
    QStringList list;
    if (auto* combo = qobject_cast<QComboBox*>(item(dialog, id)))
      for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
    return list;
  }
};

// Controls: 1027/1028 Kv or anisotropy radios, 54 vertical conductivity, 56 storage, 57 yield.
TEST_F(FlowDialogsTest, LpfOpensWithTheControlsItsLayersAndTimeAllow) {
  // The rows differ in the one condition that decides a control. With one layer there is no
  // vertical flow between layers, so both radios and button 54 are off; the material-id method
  // turns 54 on again under another caption. Steady flow turns off storage and yield, and a
  // confined layer (laytyp 0) turns off yield alone.
  struct Case {
    const char* name;
    int layers, entryMethod, layerType;
    bool steady;
    bool kv, anisotropy, vertical, storage, yield;
    const char* verticalText;
  } cases[] = {
      {"one layer", 1, 0, 1, false, false, false, false, true, true, "Vertical Anisotropy (Kh/Kv)..."},
      {"one layer, material ids", 1, 1, 1, false, false, false, true, true, true, "Material Properties..."},
      {"steady", 3, 0, 1, true, true, true, true, false, false, "Vertical Anisotropy (Kh/Kv)..."},
      {"transient, confined", 3, 0, 0, false, true, true, true, true, false, "Vertical Anisotropy (Kh/Kv)..."},
      {"transient, convertible", 3, 0, 1, false, true, true, true, true, true, "Vertical Anisotropy (Kh/Kv)..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newSimulation(4, 3, c.layers);
    mfbcfrec& record = *mfBcfRecord();
    record.dataArraysOrMaterials = c.entryMethod;
    // Index 0 is layer 1, the layer that the dialog's second argument opens on. The record is
    // filled before the dialog is constructed so that its opening state reflects the case.
    record.layers[0].laytyp = c.layerType;
    CDlgMf2kLPF dialog(record, 1, c.steady, nullptr);
    dialog.show();
    EXPECT_EQ(enabled(&dialog, 1027), c.kv);
    EXPECT_EQ(enabled(&dialog, 1028), c.anisotropy);
    EXPECT_EQ(enabled(&dialog, 54), c.vertical);
    EXPECT_EQ(text(&dialog, 54), c.verticalText);
    EXPECT_EQ(enabled(&dialog, 56), c.storage);
    EXPECT_EQ(enabled(&dialog, 57), c.yield);
    // Button 55 is hidden in the material-id method, not merely greyed, so the check is on
    // visibility instead of the enabled state.
    EXPECT_EQ(item(&dialog, 55)->isHidden(), c.entryMethod == 1);
    EXPECT_EQ(entries(&dialog, 46), (QStringList{"Harmonic Mean", "Log Mean", "Arith t X log(k)"}));
    dialog.OnCancel();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// Controls: 37/38 confined or convertible, 1027/1028 Kv or anisotropy, 46 averaging, 1853 layer.
TEST_F(FlowDialogsTest, LpfKeepsEachLayersChoicesAndOkStoresAll) {
  newSimulation(4, 3, 3);
  mfbcfrec& record = *mfBcfRecord();
  // Starts from zero in the three choices, so a value other than zero found afterwards was entered
  // through the dialog.
  for (auto& layer : record.layers) layer.laytyp = 0, layer.layvka = 0, layer.averaging = 0;
  CDlgMf2kLPF dialog(record, 1, false, nullptr);
  dialog.show();
  qobject_cast<QAbstractButton*>(item(&dialog, 38))->click();
  qobject_cast<QComboBox*>(item(&dialog, 46))->setCurrentIndex(2);
  // setText emits textChanged but not editingFinished, so the layer switch has to happen on the
  // change of text itself. Layer 1 was just made convertible with averaging 2; layer 2 must come
  // up with its own zeros, and the return to layer 1 must bring the 2 back.
  qobject_cast<QLineEdit*>(item(&dialog, 1853))->setText("2");
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(item(&dialog, 37))->isChecked());
  qobject_cast<QAbstractButton*>(item(&dialog, 1028))->click();
  qobject_cast<QLineEdit*>(item(&dialog, 1853))->setText("1");
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(item(&dialog, 38))->isChecked());
  EXPECT_EQ(qobject_cast<QComboBox*>(item(&dialog, 46))->currentIndex(), 2);
  qobject_cast<QLineEdit*>(item(&dialog, 1853))->setText("2");
  EXPECT_EQ(text(&dialog, 54), "Vertical Anisotropy (Kh/Kv)...");
  // accept() is a public virtual slot of QDialog, so a call through the base class still reaches
  // an override in the dialog.
  static_cast<QDialog&>(dialog).accept();
  // 1 is QDialog::Accepted. Storing is a separate step that the caller takes after an accepted
  // dialog, so the test stops here if OK was refused.
  ASSERT_EQ(dialog.result(), 1);
  mfStoreLPFDialog(dialog, record);
  EXPECT_EQ(record.layers[0].laytyp, 1);
  EXPECT_EQ(record.layers[0].averaging, 2);
  EXPECT_EQ(record.layers[1].layvka, 1);
  EXPECT_EQ(record.layers[1].laytyp, 0);
  EXPECT_EQ(record.layers[2].layvka, 0);
  EXPECT_EQ(record.dataArraysOrMaterials, 0);  // the vertical radios that follow are not its choices
  EXPECT_EQ(record.dryCellHead, -888.0f);
}

// Opens on layer 2 with values that differ from the first entry of their lists, so a dialog that
// ignored the record or read layer 1 would show something else.
TEST_F(FlowDialogsTest, BcfListsFourInterblockMethodsAndShowsTheLayersEntries) {
  newSimulation(4, 3, 2);
  mfbcfrec& record = *mfBcfRecord();
  record.layers[1].averaging = 3;
  record.layers[1].anisotropy = 2.5;
  record.layers[1].layerType = 2;
  record.wettingEquation = 1;
  CMf2kBCF dialog(record, 2, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "MODFLOW Block Centered Flow Package");
  // The averaging number is a position in the package's own list. Here 2 means "Arithmetic Mean"
  // and 3 means "Arith t X log(k)", whereas the LPF list has three entries and gives "Arith t X
  // log(k)" the number 2. A number therefore cannot be carried from one package to the other
  // unchanged.
  EXPECT_EQ(entries(&dialog, 46), (QStringList{"Harmonic Mean", "Log", "Arithmetic Mean", "Arith t X log(k)"}));
  EXPECT_EQ(qobject_cast<QComboBox*>(item(&dialog, 46))->currentIndex(), 3);
  EXPECT_EQ(qobject_cast<QComboBox*>(item(&dialog, 28))->currentIndex(), 1);
  // The four type radios start at 37 for type 0, so type 2 is control 37 + 2 = 39.
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(item(&dialog, 39))->isChecked());
  // The dialog holds the anisotropy of all layers from the start, not just that of the shown one:
  // entry 0 is layer 1 as the record had it, entry 1 is the 2.5 set above.
  EXPECT_EQ(dialog.m_anisotropy, (std::vector<double>{record.layers[0].anisotropy, 2.5}));
  dialog.OnCancel();
}

// Controls: 37-40 layer types, 42 anisotropy, 46 averaging, 1853 layer, 52 Tran, 53 HY, 55 leakance, 58 wet/dry.
TEST_F(FlowDialogsTest, BcfFollowsItsLayersAndOkStoresEveryLayer) {
  newSimulation(4, 3, 3);
  mfbcfrec& record = *mfBcfRecord();
  // Layer 2 is not visited below, so its type must come through OK unchanged whatever it was at
  // the start.
  const int secondType = record.layers[1].layerType;
  CMf2kBCF dialog(record, 1, nullptr);
  dialog.show();
  EXPECT_EQ(item(&dialog, 1847), nullptr);
  EXPECT_TRUE(enabled(&dialog, 38));
  EXPECT_TRUE(enabled(&dialog, 53));
  EXPECT_FALSE(enabled(&dialog, 52));
  EXPECT_FALSE(enabled(&dialog, 58));
  // Button 2088 allows wetting. The wet/dry array button opens at once, without a layer change,
  // and the record's wettingAllowed is true after OK.
  qobject_cast<QAbstractButton*>(item(&dialog, 2088))->click();
  EXPECT_TRUE(enabled(&dialog, 58));
  qobject_cast<QAbstractButton*>(item(&dialog, 40))->click();
  qobject_cast<QComboBox*>(item(&dialog, 46))->setCurrentIndex(1);
  dlgSetItemDouble(&dialog, 42, 3.5, -1);
  qobject_cast<QLineEdit*>(item(&dialog, 1853))->setText("3");
  // Layer 3 is the bottom layer. Type 1, strictly unconfined, is open to the top layer but not
  // here, and leakance is off because it describes the link to a layer below, which the bottom one
  // lacks.
  EXPECT_FALSE(enabled(&dialog, 38));
  EXPECT_FALSE(enabled(&dialog, 55));
  EXPECT_TRUE(enabled(&dialog, 52));
  qobject_cast<QLineEdit*>(item(&dialog, 1853))->setText("9");  // out of range: layer 3 stays shown
  EXPECT_EQ(qobject_cast<QLineEdit*>(item(&dialog, 1853))->text(), "3");
  // Control 39 sets type 2 on layer 3. It also shows that the refused "9" left layer 3 as the
  // target of edits, since the stored type is checked in layers[2].
  qobject_cast<QAbstractButton*>(item(&dialog, 39))->click();
  dlgSetItemDouble(&dialog, 18, -999.0, -1);
  static_cast<QDialog&>(dialog).accept();
  ASSERT_EQ(dialog.result(), 1);
  mfStoreBCFDialog(dialog, record);
  // Packs two fields into one number: averaging 1 (the second list entry) times 10 plus layer type
  // 3 (radio 40) gives 13. Both were entered before the switch to layer 3, so this also checks
  // that leaving a layer keeps its values.
  EXPECT_EQ(record.layers[0].averaging * 10 + record.layers[0].layerType, 13);
  EXPECT_EQ(record.layers[0].anisotropy, 3.5);
  EXPECT_EQ(record.layers[1].layerType, secondType);
  EXPECT_EQ(record.layers[2].layerType, 2);
  EXPECT_EQ(record.dryCellHead, -999.0f);
  EXPECT_TRUE(record.wettingAllowed);
}

// A number outside 1 to the layer count is not taken: the edit shows the layer shown before again,
// whose values stay; text that is no number yet is left for the user to finish.
TEST_F(FlowDialogsTest, LpfAndBcfLayerEditFallsBackToTheShownLayer) {
  newSimulation(4, 3, 3);
  mfbcfrec& record = *mfBcfRecord();
  for (auto& layer : record.layers) layer.averaging = 0;
  // Layer 2 is the one with a value other than zero, so the averaging list tells which layer's
  // values are on show. The value 2 is a valid position in both dialogs' lists.
  record.layers[1].averaging = 2;
  CDlgMf2kLPF lpf(record, 2, false, nullptr);
  CMf2kBCF bcf(record, 2, nullptr);
  // The rows build on one another, so their order matters. "9", "0" and "-1" fall back to layer 2,
  // on which the dialogs open; "3" is taken and becomes the shown layer, so the "4" after it falls
  // back to 3, with that layer's averaging of 0.
  const struct {
    const char* typed;
    QString shown;
    int averaging;
  } cases[] = {{"9", "2", 2}, {"0", "2", 2}, {"-1", "2", 2}, {"", "", 2}, {"3", "3", 0}, {"4", "3", 0}};
  // The casts give the braced list a single element type, which the loop needs because the two
  // dialogs are different classes.
  for (QDialog* dialog : {static_cast<QDialog*>(&lpf), static_cast<QDialog*>(&bcf)}) {
    dialog->show();
    auto* edit = qobject_cast<QLineEdit*>(item(dialog, 1853));
    ASSERT_NE(edit, nullptr);
    for (const auto& c : cases) {
      edit->setText(c.typed);
      EXPECT_EQ(edit->text(), c.shown) << "typed " << c.typed;
      EXPECT_EQ(qobject_cast<QComboBox*>(item(dialog, 46))->currentIndex(), c.averaging) << "typed " << c.typed;
    }
    dialog->reject();
  }
}

// Sets the name and leaves the rest at the record's defaults. Tests that depend on a number,
// material, vertical choice or constant set it afterwards.
mfhufunitrec unit(const char* name) {
  mfhufunitrec u;
  u.name = name;
  return u;
}

TEST_F(FlowDialogsTest, DeletingAUnitSelectsTheSameRowOrTheNewLast) {
  newSimulation(4, 3, 2);
  // A selectedAfter of -1 stands for no selection. Deleting row 2 of three leaves rows 0 and 1, so
  // the selection moves to 1; deleting row 0 keeps row 0, which now holds "b".
  struct Case {
    std::vector<const char*> units;
    int selected;
    QStringList left;
    int selectedAfter;
  } cases[] = {
      {{"only"}, 0, {}, -1},
      {{"a", "b", "c"}, 2, {"a", "b"}, 1},
      {{"a", "b", "c"}, 0, {"b", "c"}, 0},
  };
  for (const Case& c : cases) {
    mfhufrec huf(2);
    for (const char* name : c.units) huf.units.push_back(unit(name));
    CDlgMf2khuf dialog(huf, 1, nullptr);
    dialog.show();
    auto* list = qobject_cast<QListWidget*>(item(&dialog, 1041));
    list->setCurrentRow(c.selected);
    dialog.OnDeleteUnit();
    QStringList left;
    for (int i = 0; i < list->count(); ++i) left << list->item(i)->text();
    EXPECT_EQ(left, c.left);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Reads the selected items instead of currentRow(), because in Qt the current row and the
    // selection are separate and may differ.
    EXPECT_EQ(selected.empty() ? -1 : list->row(selected.front()), c.selectedAfter);
    EXPECT_EQ(dialog.m_huf.units.size(), c.units.size() - 1);
    dialog.OnCancel();
  }
}

TEST_F(FlowDialogsTest, HufPackageWithoutDataWarnsAndCancelLeavesTheDataAsTheyWere) {
  newSimulation(4, 3, 2);
  // No HUF data have been created yet, so the call must end in the recorded warning; no modal
  // callback is waiting to close a dialog.
  mfEditHUFPackage(1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "HUF is not initialized");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);

  mfhufrec* huf = mfNewHUFData(2);
  huf->units = {unit("a"), unit("b")};
  // Cleared after the setup, so a flag found later was raised by the dialog and not by creating
  // the data.
  setProjectModifiedFlags(PM_MODFLOW, 0);
  // The unit is really deleted in the dialog before it is rejected. Two units afterwards thus show
  // that the deletion did not reach the stored data, and the flag must stay 0 as well.
  whenModal([](QWidget* dialog) {
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(dialog, 1041));
    list->setCurrentRow(0);
    static_cast<CDlgMf2khuf*>(dialog)->OnDeleteUnit();
    static_cast<QDialog*>(dialog)->reject();
  });
  mfEditHUFPackage(1);
  ASSERT_EQ(mfGetHUFData()->units.size(), 2u);
  EXPECT_EQ(mfGetHUFData()->units[0].name, "a");
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 0);

  whenModal([](QWidget* dialog) {
    qobject_cast<QListWidget*>(kitDialogItem(dialog, 1041))->setCurrentRow(0);
    static_cast<CDlgMf2khuf*>(dialog)->OnDeleteUnit();
    static_cast<QDialog*>(dialog)->accept();
  });
  mfEditHUFPackage(1);
  ASSERT_EQ(mfGetHUFData()->units.size(), 1u);
  EXPECT_EQ(mfGetHUFData()->units[0].name, "b");
  EXPECT_TRUE(mfHufChanged());
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
  // mfHufChanged() hands out a reference to a flag that outlives this test and that this class's
  // TearDown does not touch, so it is lowered here.
  mfHufChanged() = false;
}

// The wet/dry sheet writes into the simulation while the dialog is open: OK keeps what it gave the
// cells and the layer's record, Cancel gives both back as they were.
TEST_F(FlowDialogsTest, HufWetDryEditsLastOnlyThroughOk) {
  const struct {
    bool accept;
    double cellValue;
  } cases[] = {{false, 0.5}, {true, 7.0}};
  // Four values are kept apart on purpose: cells start at 0.5, the layer's constant is 0.25, and
  // the editor writes 7.0 into the cells and 1.0 into the constant. After Cancel a cell must show
  // 0.5; 0.25 would mean it was refilled from the constant instead of restored.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accept ? "OK" : "Cancel");
    newSimulation(3, 2, 2);
    mfSimulation()->usesHuf = true;
    mfhufrec* huf = mfNewHUFData(2);
    huf->wetDryArrays[0].value = 0.25;
    for (const gridcellrec* cell : ge3DGrid().cells) mfSetCellWetDry(*mfCellRecord(cell), 0.5);
    ArrayEditors editors;
    // Stands in for the sheet and returns true, as after its OK. It changes both the values and
    // the constant, so Cancel on the outer dialog has two things to undo.
    editors.editArray = [](ArrayEditRequest& r) {
      for (auto& row : r.reals[0])
        for (double& v : row) v = 7.0;
      r.constants[0] = 1.0;
      return true;
    };
    mfSetArrayEditors(editors);
    whenModal([accept = c.accept](QWidget* dialog) {
      static_cast<CDlgMf2khuf*>(dialog)->OnEditWetDry();
      if (accept)
        static_cast<QDialog*>(dialog)->accept();
      else
        static_cast<QDialog*>(dialog)->reject();
    });
    mfEditHUFPackage(1);
    // The dialog opens on layer 1, so only cells with k() == 1 may change. Cells of layer 2 keep
    // 0.5 after OK too.
    for (const gridcellrec* cell : ge3DGrid().cells)
      EXPECT_EQ(mfCellWetDry(*mfCellRecord(cell)), cell->k() == 1 ? c.cellValue : 0.5) << "cell " << cell->id();
    const arrayrec& first = mfGetHUFData()->wetDryArrays[0];
    if (!c.accept) {
      EXPECT_EQ(first.kind, kArrayConstant);
      EXPECT_EQ(first.value, 0.25);
    }
    mfSetArrayEditors({});
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// Each name goes through the list's own label editor; the rename arrives once the editor is closed.
TEST_F(FlowDialogsTest, RenamingAUnitThroughItsLabel) {
  newSimulation(4, 3, 2);
  // The second member is the expected warning, or null where the name is taken. Row 0 is already
  // called "a", so typing "a" again counts as a duplicate: the unit's own name is part of the
  // comparison. Ten characters are accepted and eleven refused.
  const std::pair<const char*, const char*> cases[] = {
      {"a", "HUF unit name allready exists"},
      {"abcdefghij", nullptr},
      {"abcdefghijk", "Hydrogeologic Unit names must have less than 10 characters."},
      {"", nullptr},
  };
  for (const auto& [name, warning] : cases) {
    SCOPED_TRACE(name);
    mfhufrec huf(2);
    huf.units = {unit("a"), unit("b")};
    CDlgMf2khuf dialog(huf, 1, nullptr);
    dialog.show();
    auto* list = qobject_cast<QListWidget*>(item(&dialog, 1041));
    list->setCurrentRow(0);
    // Opens the list's in-place editor, which is then found as a child widget of the list.
    list->editItem(list->item(0));
    auto* editor = list->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(name);
    // Emptied just before the commit, so the count checked below covers this rename alone.
    ui.messages.clear();
    // Emitting the delegate's signal hands the text over without real key presses or a change of
    // focus.
    emit list->itemDelegate()->commitData(editor);
    const std::string expected = warning ? "a" : name;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // What to wait for depends on the case. A refused name leaves "a" in place, which would look
    // finished at once, so there the warning is awaited; an accepted name is awaited in the unit.
    // The loop ends as soon as either arrives, and after 30 seconds the expectations below report
    // the failure.
    auto done = [&] { return warning ? !ui.messages.empty() : dialog.m_huf.units[0].name == expected; };
    while (std::chrono::steady_clock::now() < deadline && !done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(dialog.m_huf.units[0].name, expected);
    EXPECT_EQ(list->item(0)->text().toStdString(), expected);
    ASSERT_EQ(ui.messages.size(), warning ? 1u : 0u);
    if (warning) {
      EXPECT_EQ(ui.messages[0].text, warning);
    }
    dialog.OnCancel();
  }
}

// The editor sees the surface as one layer with its constant; what it gives back lands in the unit.
TEST_F(FlowDialogsTest, TopOfTheSelectedUnitGoesThroughTheArrayEditor) {
  newSimulation(3, 2, 1);
  std::string title;
  ArrayEditors editors;
  // The values are indexed by layer, column and row from 0. The callback changes one cell and the
  // constant, so the checks can tell which of the two ended up where.
  editors.editArray = [&title](ArrayEditRequest& r) {
    title = r.title;
    EXPECT_EQ(r.units, "None");
    EXPECT_EQ(r.reals.size(), 1u);
    EXPECT_EQ(r.constants, std::vector<double>{4.0});
    r.reals[0][2][1] = 9.0;  // column 3, row 2
    r.constants[0] = 5.0;
    return true;
  };
  mfSetArrayEditors(editors);
  mfhufrec huf(1);
  huf.units = {unit("a")};
  huf.units[0].constants[kHufTop] = 4.0;
  CDlgMf2khuf dialog(huf, 1, nullptr);
  dialog.show();
  qobject_cast<QListWidget*>(item(&dialog, 1041))->setCurrentRow(0);
  dialog.OnEditTop();
  EXPECT_EQ(title, "Edit Top");
  const mfhufunitrec& top = dialog.m_huf.units[0];
  EXPECT_EQ(top.constants[kHufTop], 5.0);
  // The grid has 3 columns and 2 rows, hence 6 values. Cell (0, 0) still holds 4.0 although the
  // constant is now 5.0: the sheet was filled from the old constant before the editor ran, and the
  // new one does not overwrite it. The thickness array stays empty because just the top was
  // edited.
  ASSERT_EQ(top.arrays[kHufTop].values.size(), 6u);
  EXPECT_EQ(top.arrays[kHufTop].at(2, 1), 9.0);
  EXPECT_EQ(top.arrays[kHufTop].at(0, 0), 4.0);
  EXPECT_TRUE(top.arrays[kHufThickness].values.empty());
  dialog.OnCancel();
}

TEST_F(FlowDialogsTest, NewUnitsFollowTheLastNumberAndAreSelected) {
  newSimulation(4, 3, 2);
  // With units numbered 1 and 3 the next is 3 + 1 = 4. It is neither the free number 2 nor the
  // unit count plus one, which would be 3.
  struct Case {
    std::vector<int> numbers;
    QString added;
  } cases[] = {{{}, "unit_1"}, {{1, 3}, "unit_4"}};
  for (const Case& c : cases) {
    mfhufrec huf(2);
    for (int number : c.numbers) {
      huf.units.push_back(unit(("u" + std::to_string(number)).c_str()));
      huf.units.back().number = number;
    }
    CDlgMf2khuf dialog(huf, 1, nullptr);
    dialog.show();
    qobject_cast<QAbstractButton*>(item(&dialog, 124))->click();
    auto* list = qobject_cast<QListWidget*>(item(&dialog, 1041));
    // Stops the test if no row was added, before the last row is dereferenced.
    ASSERT_EQ(list->count(), static_cast<int>(c.numbers.size()) + 1);
    EXPECT_EQ(list->item(list->count() - 1)->text(), c.added);
    EXPECT_TRUE(list->item(list->count() - 1)->isSelected());
    EXPECT_TRUE(enabled(&dialog, 53));
    EXPECT_EQ(dialog.m_huf.units.back().verticalChoice, 1);
    dialog.OnCancel();
  }
}

// The unit commands follow the selection of a unit: 17 delete, 53 top, 54 thickness, 1015 material,
// 55 edit materials and 1953 adjust elevations; 124 new needs none.
TEST_F(FlowDialogsTest, UnitCommandsAreEnabledOnlyWithAUnitSelected) {
  newSimulation(4, 3, 2);
  // With units present the first is selected on opening, so the second row needs no click. In the
  // third, clearSelection() drops the selection without removing any unit, which shows that the
  // commands depend on the selection and not on the list having entries.
  const struct {
    const char* state;
    int units;
    bool clearSelection;
    bool unitCommands;
  } cases[] = {
      {"no units", 0, false, false},
      {"first unit selected on opening", 2, false, true},
      {"selection cleared", 2, true, false},
  };
  for (const auto& c : cases) {
    mfhufrec huf(2);
    for (int u = 0; u < c.units; ++u) huf.units.push_back(unit(("u" + std::to_string(u)).c_str()));
    CDlgMf2khuf dialog(huf, 1, nullptr);
    dialog.show();
    if (c.clearSelection) qobject_cast<QListWidget*>(item(&dialog, 1041))->clearSelection();
    for (int id : {17, 53, 54, 1015, 55, 1953}) EXPECT_EQ(enabled(&dialog, id), c.unitCommands) << c.state << ", " << id;
    EXPECT_TRUE(enabled(&dialog, 124)) << c.state;
    dialog.OnCancel();
  }
}

// With a stored HUF set active the units are only shown: 124 new, 17 delete, 1015 material, 55 edit
// materials and 1953 adjust elevations are off, and 53 top opens a sheet that cannot be changed.
class HufStoredSetDialogTest : public ModflowTreeFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // This class derives from the tree fixture and not from FlowDialogsTest, so it has to drop the
  // editors and the materials itself.
  void TearDown() override {
    mfSetArrayEditors({});
    mlDeleteAllMaterials();
    ModflowTreeFixture::TearDown();
  }
};

TEST_F(HufStoredSetDialogTest, AStoredSetsUnitsCanBeViewedButNotEdited) {
  newSimulation(3, 2, 2);
  mfSimulation()->usesLpf = false;
  mfSimulation()->usesHuf = true;
  mfhufrec* huf = mfNewHUFData(2);
  // Gives two units whole arrays on the 3 by 2 grid: tops of 40 and 90, from 10 times the material
  // id, and a thickness of 1.
  for (int material : {4, 9}) {
    mfhufunitrec& u = mfAppendHufUnit(*huf, material);
    u.arrays[kHufTop] = {3, 2, std::vector<double>(6, 10.0 * material)};
    u.arrays[kHufThickness] = {3, 2, std::vector<double>(6, 1.0)};
  }
  // The order matters: the units' datasets come first, then the item that will hold the run, and
  // then the set built from realization 1, which becomes the run's first child.
  mfBuildHufUnitDatasets();
  ETreeItem* run = mfNewHufSimItem("Run", ptGetHufDataFolder());
  ASSERT_TRUE(mfBuildHufSetFromRealization(1, run));
  bool viewOnly = false;
  ArrayEditors editors;
  editors.editArray = [&viewOnly](ArrayEditRequest& r) {
    viewOnly = r.viewOnly;
    return true;
  };
  mfSetArrayEditors(editors);
  // Filled after the set was built, since the second row looks up that child. The loop checks for
  // null before activating it.
  const struct {
    const char* state;
    ETreeItem* active;
    bool editable;
  } cases[] = {
      {"default set", ptGetDefaultHufData(), true},
      {"stored set", ptGetFirstChildItem(run), false},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.active, nullptr) << c.state;
    // Must come before the dialog is constructed, because the dialog is given whatever
    // mfGetHUFData() returns at that point.
    c.active->MakeActive();
    CDlgMf2khuf dialog(*mfGetHUFData(), 1, nullptr);
    dialog.show();
    for (int id : {124, 17, 1015, 55, 1953})
      EXPECT_EQ(kitDialogItem(&dialog, id)->isEnabled(), c.editable) << c.state << ", " << id;
    for (int id : {53, 54}) EXPECT_TRUE(kitDialogItem(&dialog, id)->isEnabled()) << c.state << ", " << id;
    // No row is chosen here: the first unit is selected on opening. The view buttons stay enabled
    // in both cases, and the request's viewOnly carries the difference to the sheet.
    dialog.OnEditTop();
    EXPECT_EQ(viewOnly, !c.editable) << c.state;
    dialog.OnCancel();
  }
}

// Controls: 1925/40 confined or convertible, 1853 layer, 1923 wetting, 23 wetting factor, 18 HDRY,
// 1924 wetting equation, 1015 material, 1027 Kv, 53/54 top and thickness, 1953 adjust elevations.
// "Delete..." on the last unit selects the one before it; on the only unit it leaves none selected
// and the unit's controls disabled, "New..." still enabled.
TEST_F(FlowDialogsTest, HufDeletingTheLastUnitSelectsThePreviousAndTheOnlyOneLeavesNone) {
  newSimulation(4, 3, 2);
  mfhufrec huf(2);
  huf.units = {unit("a"), unit("b"), unit("c")};
  CDlgMf2khuf dialog(huf, 1, nullptr);
  dialog.show();
  auto* list = qobject_cast<QListWidget*>(item(&dialog, 1041));
  auto selectedNames = [list] {
    QStringList names;
    for (const QListWidgetItem* entry : list->selectedItems()) names << entry->text();
    return names;
  };
  list->setCurrentRow(2);
  // The steps form a chain with no selection made in between: "c" goes and "b" is selected, "b"
  // goes and "a" is selected, "a" goes and nothing is left. A wrong selection would delete the
  // wrong unit in the next step.
  const struct {
    QStringList left, selected;
  } steps[] = {{{"a", "b"}, {"b"}}, {{"a"}, {"a"}}, {{}, {}}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.left.join(",").toStdString());
    // A click on a disabled button does nothing in Qt, so this also checks that the delete command
    // stays enabled while a unit is selected.
    qobject_cast<QAbstractButton*>(item(&dialog, 17))->click();
    QStringList names;
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    EXPECT_EQ(names.join(",").toStdString(), step.left.join(",").toStdString());
    EXPECT_EQ(selectedNames().join(",").toStdString(), step.selected.join(",").toStdString());
  }
  EXPECT_TRUE(dialog.m_huf.units.empty());
  for (int id : {17, 53, 54, 1015, 55, 1953}) EXPECT_FALSE(enabled(&dialog, id)) << id;
  EXPECT_TRUE(enabled(&dialog, 124));
}

TEST_F(FlowDialogsTest, HufKeepsLayerTypesUnitChoicesAndWettingOnOk) {
  newSimulation(4, 3, 2);
  // Both materials must exist before the dialog fills its list. The list is addressed by position,
  // which mlGetMaterialIndex derives from the id, so ids 3 and 8 are not used as rows.
  mlEnsureMaterial(3);
  mlEnsureMaterial(8);
  mfhufrec huf(2);
  huf.units = {unit("a")};
  huf.units[0].materialId = 3;
  huf.units[0].verticalChoice = 1;
  CDlgMf2khuf dialog(huf, 1, nullptr);
  dialog.show();
  EXPECT_FALSE(enabled(&dialog, 23));
  EXPECT_TRUE(enabled(&dialog, 1953));
  EXPECT_EQ(entries(&dialog, 1924), (QStringList{"h=BOT+WETFCT[Hn-BOT]", "h=BOT+WETFCT[THRESH]"}));
  auto* materials = qobject_cast<QComboBox*>(item(&dialog, 1015));
  EXPECT_EQ(materials->currentIndex(), mlGetMaterialIndex(3));
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(item(&dialog, 2132))->isChecked());
  // Sets layer 2 to confined and returns to layer 1, which must still be convertible. The two
  // layers end up as {1, 0}, and layer 1, the last one shown, is kept as dialogLayer.
  qobject_cast<QLineEdit*>(item(&dialog, 1853))->setText("2");
  qobject_cast<QAbstractButton*>(item(&dialog, 1925))->click();
  qobject_cast<QLineEdit*>(item(&dialog, 1853))->setText("1");
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(item(&dialog, 40))->isChecked());
  qobject_cast<QAbstractButton*>(item(&dialog, 1923))->click();
  EXPECT_TRUE(enabled(&dialog, 23));
  dlgSetItemDouble(&dialog, 18, -777.0, -1);
  dlgSetItemDouble(&dialog, 23, 0.5, -1);
  auto* equations = qobject_cast<QComboBox*>(item(&dialog, 1924));
  equations->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
  // signal is sent by hand here and for the materials list below.
  emit equations->activated(1);
  materials->setCurrentIndex(mlGetMaterialIndex(8));
  emit materials->activated(mlGetMaterialIndex(8));
  qobject_cast<QAbstractButton*>(item(&dialog, 1027))->click();
  static_cast<QDialog&>(dialog).accept();
  ASSERT_EQ(dialog.result(), 1);
  // Unlike LPF and BCF there is no store step here; the accepted values are read from the dialog's
  // own m_huf.
  const mfhufrec& kept = dialog.m_huf;
  EXPECT_EQ(kept.layerTypes, (std::vector<int>{1, 0}));
  EXPECT_EQ(kept.wettingAllowed, 1);
  EXPECT_EQ(kept.dryCellHead, -777.0);
  EXPECT_EQ(kept.wettingFactor, 0.5);
  EXPECT_EQ(kept.wettingEquation, 1);
  EXPECT_EQ(kept.dialogLayer, 1);
  EXPECT_EQ(kept.units[0].materialId, 8);
  // Radio 1027 turns the unit's initial vertical choice of 1, shown above as control 2132, into 0.
  EXPECT_EQ(kept.units[0].verticalChoice, 0);
}

// Controls: 53 "Material IDs..." in the material-ID method.
TEST_F(FlowDialogsTest, LpfRebuildsTheGridDisplayOnlyAfterTheMaterialEditorsOk) {
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    newSimulation(4, 3, 2);
    mfbcfrec& record = *mfBcfRecord();
    record.dataArraysOrMaterials = 1;
    ArrayEditors editors;
    // Both passes press OK on the dialog itself; what differs is the answer of the materials
    // editor opened from it.
    editors.editMaterials = [accepted](mfintarray3d&, int) { return accepted; };
    mfSetArrayEditors(editors);
    CDlgMf2kLPF dialog(record, 1, false, nullptr);
    dialog.show();
    qobject_cast<QAbstractButton*>(item(&dialog, 53))->click();
    EXPECT_EQ(dialog.m_materialIdsChanged, accepted);
    // Cleared between the editor and OK, so that a dirty display found afterwards was caused by
    // accepting the dialog.
    ge3DGrid().displayDirty = 0;
    static_cast<QDialog&>(dialog).accept();
    ASSERT_EQ(dialog.result(), 1);
    EXPECT_EQ(ge3DGrid().displayDirty != 0, accepted);
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// Each array button edits its kind at the layer shown; buttons that the layer or the time would
// grey are switched on here, the kinds being the point.
TEST_F(FlowDialogsTest, ArrayButtonsEditTheirKindAtTheShownLayer) {
  const struct {
    const char* name;
    bool lpf;
    int verticalRadio;  // LPF: 1027 Kv, 1028 anisotropy
    std::vector<std::pair<int, int>> buttonKinds;
  } cases[] = {
      {"LPF with Kv", true, 1027,
       {{53, kArrayHorizontalK}, {54, kArrayVerticalK}, {55, kArrayHorizontalAnisotropy},
        {56, kArraySpecificStorage}, {57, kArraySpecificYield}, {58, kArrayWetDry}}},
      {"LPF with anisotropy factors", true, 1028, {{54, kArrayVerticalAnisotropy}}},
      {"BCF", false, 0,
       {{52, kArrayTransmissivity}, {53, kArrayHydraulicConductivity}, {55, kArrayLeakance},
        {51, kArrayPrimaryStorage}, {56, kArraySecondaryStorage}, {58, kArrayWetDry}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newSimulation(4, 3, 3);
    mfbcfrec& record = *mfBcfRecord();
    record.dataArraysOrMaterials = 0;
    std::vector<ArrayEditRequest> asked;
    ArrayEditors editors;
    // Copies the request, because the reference belongs to the caller, and returns false as if
    // cancelled, so no edited array is handed back between one button and the next.
    editors.editArray = [&asked](ArrayEditRequest& r) {
      asked.push_back(r);
      return false;
    };
    mfSetArrayEditors(editors);
    std::unique_ptr<QDialog> dialog;
    if (c.lpf)
      dialog = std::make_unique<CDlgMf2kLPF>(record, 1, false, nullptr);
    else
      dialog = std::make_unique<CMf2kBCF>(record, 1, nullptr);
    dialog->show();
    // The dialog opened on layer 1, so a request for layer 2 shows that the buttons follow the
    // edit and not the opening layer.
    qobject_cast<QLineEdit*>(item(dialog.get(), 1853))->setText("2");
    if (c.verticalRadio) qobject_cast<QAbstractButton*>(item(dialog.get(), c.verticalRadio))->click();
    for (const auto& [id, kind] : c.buttonKinds) {
      asked.clear();
      item(dialog.get(), id)->setEnabled(true);
      qobject_cast<QAbstractButton*>(item(dialog.get(), id))->click();
      ASSERT_EQ(asked.size(), 1u) << id;
      // The array kind is recognized by the title, which must equal the name of the expected kind.
      // For LPF, button 54 asks for a different kind depending on the radio clicked above.
      EXPECT_EQ(asked[0].title, mfGetArrayName(kind, false)) << id;
      EXPECT_EQ(asked[0].layer, 2) << id;
    }
    dialog->reject();
    // The dialog was constructed with a reference to the simulation's record, so it is destroyed
    // before the simulation is deleted.
    dialog.reset();
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

// With material ids the LPF conductivity buttons open the layer's ids and the materials editor.
TEST_F(FlowDialogsTest, LpfMaterialButtonsOpenTheLayersIdsAndTheMaterialsEditor) {
  newSimulation(4, 3, 3);
  mfbcfrec& record = *mfBcfRecord();
  record.dataArraysOrMaterials = 1;
  int arrays = 0, idsLayer = 0;
  ArrayEditors editors;
  // The comma operator runs the left side first, so the call is counted and then answered with
  // false. The editor below notes its layer the same way.
  editors.editArray = [&arrays](ArrayEditRequest&) { return ++arrays, false; };
  editors.editMaterials = [&idsLayer](mfintarray3d&, int layer) { return idsLayer = layer, false; };
  mfSetArrayEditors(editors);
  CDlgMf2kLPF dialog(record, 2, false, nullptr);
  dialog.show();
  qobject_cast<QAbstractButton*>(item(&dialog, 53))->click();
  EXPECT_EQ(idsLayer, 2);
  bool materialsEditor = false;
  // Registered before the click, because button 54 opens a modal dialog and the click does not
  // return until that dialog is closed.
  whenModal([&materialsEditor](QWidget* modal) {
    materialsEditor = true;
    static_cast<QDialog*>(modal)->reject();
  });
  qobject_cast<QAbstractButton*>(item(&dialog, 54))->click();
  EXPECT_TRUE(materialsEditor);
  EXPECT_EQ(arrays, 0) << "no array editor in the material-id method";
  dialog.OnCancel();
}

}  // namespace
