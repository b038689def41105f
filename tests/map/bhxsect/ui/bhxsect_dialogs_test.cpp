// The dialogs of the borehole cross sections on their own: the editor's working copy and its return
// to the stored form, and the snap dialog's refusal of one TIN for both sides.
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "data/tree/ProjectTree.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "map/bhxsect/BhXSect.h"
#include "map/bhxsect/BhXSectCreate.h"
#include "map/bhxsect/BhXSectPanel.h"
#include "map/bhxsect/ui/CDlgBHXSect.h"
#include "map/bhxsect/ui/CDlgSnapToTin.h"
#include "map/features/FeatureRecords.h"
#include "support/ModalDialogs.h"
#include "support/SmallTins.h"
#include "uikit/ui/KitControl.h"

namespace {

class BoreholeXSectDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    ptResetTree();
    bhInstallBoreholeTreeItems();
  }
  void TearDown() override {
    bxResetXSects();
    bhDeleteAllBoreholes();
    tnDeleteAllTins();
    ptResetTree();
  }
  static boreholerec* hole(const char* name, double x, double y) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, false, nullptr, nullptr, false);
    b->SetName(name, false);
    bhAddContact(b, x, y, 100, 1, 1, 1);
    bhAddContact(b, x, y, 0, 2, 2, 2);
    bhSetEndPoints(b);
    return b;
  }
  static double largestX(coveragerec* panel) {
    double x = -1e300;
    bxForEachPanelPoint(panel, [&x](fpointrec* p) { x = std::max(x, p->x); });
    return x;
  }
  static void waitClosed(bool& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(done && !QApplication::activeModalWidget()) && std::chrono::steady_clock::now() < deadline)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(done);
  }
};

TEST_F(BoreholeXSectDialogsTest, EditorWorksAtPlanLengthAndStoresUnitWidthAfterMirroredOk) {
  boreholerec* left = hole("L", 0, 0);
  hole("R", 150, 200);
  bhxsectlist pending;
  bxNewXSect(pending.emplace_back(), left, bhGetBoreholeList()->next);
  bxCommitNewXSects(pending, false);
  bhxsectrec& record = bxGetXSectList().back();
  double widthInEditor = 0.0;
  bool done = false;
  whenModal([&](QWidget* dialog) {
    auto* editor = static_cast<CDlgBHXSect*>(dialog);
    widthInEditor = largestX(editor->WorkingCopy().panel);
    static_cast<QPushButton*>(kitDialogItem(dialog, CDlgBHXSect::kMirrorButton))->click();
    // Zooming changes the view only.
    editor->PressTool(CDlgBHXSect::kZoom);
    done = true;
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  EXPECT_EQ(bxRunXSectEditor(&record), 1);
  waitClosed(done);
  EXPECT_NEAR(widthInEditor, 250.0, 1e-9);
  EXPECT_NEAR(largestX(record.panel), 1.0, 1e-12);
  EXPECT_EQ(record.leftHole, left);
  EXPECT_EQ(record.mirrored, 0);
  EXPECT_DOUBLE_EQ(record.hScale, 1.0);
}

TEST_F(BoreholeXSectDialogsTest, SnapDialogRefusesOneTinForTopAndBottom) {
  makeSmallTin("ground", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {{1, 2, 3}});
  QString warning;
  bool refused = false, stillOpen = false;
  whenModal([&](QWidget* dialog) {
    for (int id : {CDlgSnapToTin::kSnapTop, CDlgSnapToTin::kSnapBottom})
      static_cast<QCheckBox*>(kitDialogItem(dialog, id))->setChecked(true);
    for (int id : {CDlgSnapToTin::kTopTree, CDlgSnapToTin::kBottomTree})
      static_cast<QListWidget*>(kitDialogItem(dialog, id))->setCurrentRow(0);
    whenModal([&, dialog](QWidget* box) {
      warning = static_cast<QMessageBox*>(box)->text();
      refused = true;
      QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
      whenReady([dialog] { return QApplication::activeModalWidget() == dialog; },
                [&stillOpen, dialog] {
                  stillOpen = dialog->isVisible();
                  QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                },
                "the snap dialog did not stay open");
    });
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  bxSnapChoice choice;
  EXPECT_FALSE(bxAskSnapChoice(false, choice));
  EXPECT_TRUE(refused);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(warning, "The Top and Bottom TIN's you are snapping to must be different!");
}

}  // namespace
