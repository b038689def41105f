// The array buttons of the global options and the flow-package dialogs in the running program: each
// opens the array editor on its array and layer, and only an accepted edit changes the grid.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <map>
#include <set>

#include "ModflowProgramFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

constexpr int kGlobalOptions = 37479, kFlowPackage = 37483;
constexpr int kOk = 1, kCancel = 2, kLayerField = 1853;

class ModflowArrayButtonsProgramTest : public ModflowProgramFixture {
 protected:
  static QWidget* control(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(control(dialog, id))->click(); }
  // Triggers the MODFLOW item with the dialog's actions queued and waits until the program is free.
  void run(int id, const std::function<void(QWidget*)>& action) {
    QAction* item = enabledModflowItem(id);
    ASSERT_TRUE(item);
    whenModal(action);
    item->trigger();
    ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && commandsAccepted(); }));
  }
  // The array editor's title and shown layer as a button of the dialog opens it, closed by button.
  struct opened {
    QString title, layer;
  };
  static opened clickArrayButton(QWidget* dialog, int button, int closeWith) {
    opened shown;
    whenModal([&shown, closeWith](QWidget* sheet) {
      shown.title = sheet->windowTitle();
      if (auto* layer = qobject_cast<QLineEdit*>(control(sheet, kLayerField))) shown.layer = layer->text();
      click(sheet, closeWith);
    });
    click(dialog, button);
    return shown;
  }
};

TEST_F(ModflowArrayButtonsProgramTest, IboundOpensLayerOneAndOnlyOkMarksTheGridDrawing) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  opened cancelled, accepted;
  unsigned dirtyAfterCancel = 1, dirtyAfterOk = 0;
  run(kGlobalOptions, [&](QWidget* dialog) {
    ge3DGrid().displayDirty = 0;
    cancelled = clickArrayButton(dialog, 1841, kCancel);
    dirtyAfterCancel = ge3DGrid().displayDirty;
    accepted = clickArrayButton(dialog, 1841, kOk);
    dirtyAfterOk = ge3DGrid().displayDirty;
    click(dialog, kCancel);
  });
  EXPECT_EQ(cancelled.title, "Ibound Array");
  EXPECT_EQ(cancelled.layer, "1");
  EXPECT_EQ(dirtyAfterCancel, 0u);
  EXPECT_NE(dirtyAfterOk, 0u);
}

// The bottoms of the top layer lie apart from the tops of the layer below: an accepted top edit joins
// them, unless the simulation takes its layers from BCF.
TEST_F(ModflowArrayButtonsProgramTest, TopElevationJoinsTheBottomsOnlyWithoutBcf) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  for (bool bcf : {true, false}) {
    for (gridcellrec* c : ge3DGrid().cells) {
      if (c->k() == 1) mfCellRecord(c)->bottom = -3.0;
      if (c->k() == 2) mfCellRecord(c)->top = -5.0;
    }
    mfSimulation()->usesLpf = !bcf;
    mfPackages().basic->iunit[mfIunitSlots().bcf3] = bcf ? 1 : 0;
    opened shown;
    run(kGlobalOptions, [&](QWidget* dialog) {
      shown = clickArrayButton(dialog, 1843, kOk);
      click(dialog, kCancel);
    });
    EXPECT_EQ(shown.layer, "1") << bcf;
    for (const gridcellrec* c : ge3DGrid().cells)
      if (c->k() == 1) {
        ASSERT_EQ(mfCellRecord(c)->bottom, bcf ? -3.0 : -5.0) << bcf << " " << c->id();
      }
  }
}

TEST_F(ModflowArrayButtonsProgramTest, LpfVerticalButtonOpensTheMaterialsEditorWithMaterialIds) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  QString opened;
  run(kFlowPackage, [&](QWidget* dialog) {
    click(dialog, 1026);  // "Use material IDs"
    whenModal([&opened](QWidget* editor) {
      opened = editor->windowTitle();
      static_cast<QDialog*>(editor)->reject();
    });
    click(dialog, 54);
    click(dialog, kCancel);
  });
  EXPECT_EQ(opened, "Material Properties");
}

// The buttons the layer's type enables open their arrays on the dialog's layer.
TEST_F(ModflowArrayButtonsProgramTest, BcfButtonsOpenTheirArraysOnTheShownLayer) {
  start({"zelt"});
  newSimulationFromMenu({5, 4, 2, 100.0, 100.0, 20.0});
  mfSimulation()->usesLpf = false;
  std::map<int, opened> shown;
  run(kFlowPackage, [&](QWidget* dialog) {
    qobject_cast<QLineEdit*>(control(dialog, kLayerField))->setText("2");
    for (int button : {52, 53, 55, 51, 56, 58})
      if (control(dialog, button)->isEnabled()) shown[button] = clickArrayButton(dialog, button, kCancel);
    click(dialog, kCancel);
  });
  ASSERT_TRUE(shown.count(52));
  EXPECT_EQ(shown[52].title, "Transmissivity");
  std::set<QString> titles;
  for (const auto& [button, o] : shown) {
    EXPECT_EQ(o.layer, "2") << button;
    titles.insert(o.title);
  }
  EXPECT_EQ(titles.size(), shown.size());
}

}  // namespace
