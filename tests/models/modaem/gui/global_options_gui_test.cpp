// Map > MODAEM > Global Options... in the running program: the dialog, its property grid and the
// background-flow group, and OK taking the copy over.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/ui/CDlgAemGlobal.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/GridCtrl.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kGlobalOptions = 37767;
using D = CDlgAemGlobal;

class ModaemGlobalOptionsProgram : public RunningProgramFixture {
 public:
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  static QString label(QWidget* dialog, int id) { return qobject_cast<QLabel*>(item(dialog, id))->text(); }
  static QLineEdit* edit(QWidget* dialog, int id) { return qobject_cast<QLineEdit*>(item(dialog, id)); }
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(item(dialog, id))->click(); }
  static void closeWith(QWidget* dialog, const QString& text) {
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->text() == text) return b->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  // Types the value into a grid cell as an ended edit does.
  static std::string typeInGrid(QWidget* dialog, int row, const std::string& text) {
    auto* grid = dynamic_cast<CGridCtrl*>(item(dialog, D::IDC_PROPERTIES));
    grid->SetItemText(row, 1, text);
    dynamic_cast<D*>(dialog)->OnGridNotify(grid, GRID_END_EDIT, row, 1);
    return grid->GetItemText(row, 1);
  }
};

TEST_F(ModaemGlobalOptionsProgram, TheMenuCommandOpensTheDialogWhoseFlowGroupFollowsItsChoices) {
  start({"zelt"});
  aemGetGlobal().SetDefaults();
  // The item of the Map module's MODAEM menu itself.
  tnSetCurrentModule(MK_MAP);
  QAction* menuItem = nullptr;
  ASSERT_TRUE(processUntil([&] {
    app->frame()->actions().updateCommands();
    menuItem = findMenuItem(app->frame()->menuBar(), kGlobalOptions);
    return menuItem && menuItem->isEnabled() && FrameAcceptsCommands();
  }));
  EXPECT_EQ(menuItem->text().toStdString().rfind("Global Options...", 0), 0u);
  bool seen = false;
  whenModal([&](QWidget* dialog) {
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), "MODAEM Global Options");
    auto* grid = dynamic_cast<CGridCtrl*>(item(dialog, D::IDC_PROPERTIES));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetItemText(0, 0), "Property");
    EXPECT_EQ(grid->GetItemText(0, 1), "Value");
    EXPECT_EQ(grid->GetItemText(4, 0), "Porosity");
    // Unacceptable values restore the kept one; the base takes a negative value.
    EXPECT_EQ(typeInGrid(dialog, 4, "1"), "0.3");
    EXPECT_EQ(typeInGrid(dialog, 2, "0"), "100.0");
    EXPECT_EQ(typeInGrid(dialog, 3, "-2"), "1.0");
    EXPECT_EQ(typeInGrid(dialog, 1, "-15"), "-15");
    EXPECT_EQ(typeInGrid(dialog, 4, "0.25"), "0.25");

    for (int id : {D::IDC_REF_X, D::IDC_REF_Y, D::IDC_REF_HEAD, D::IDC_FLOW_FIRST})
      EXPECT_FALSE(item(dialog, id)->isEnabled());
    edit(dialog, D::IDC_REF_HEAD)->setText("3");
    click(dialog, D::IDC_USE_REFERENCE);
    for (int id : {D::IDC_REF_X, D::IDC_REF_Y, D::IDC_REF_HEAD, D::IDC_FLOW_FIRST})
      EXPECT_TRUE(item(dialog, id)->isEnabled());
    EXPECT_EQ(label(dialog, D::IDC_REF_X_LABEL), "X:");
    EXPECT_EQ(label(dialog, D::IDC_REF_HEAD_LABEL), "Head:");
    EXPECT_EQ(label(dialog, D::IDC_FLOW_FIRST_LABEL), "Magnitude:");
    QLineEdit* first = edit(dialog, D::IDC_FLOW_FIRST);
    first->selectAll();
    QTest::keyClicks(first, "7.5");
    click(dialog, D::IDC_BY_COMPONENTS);
    EXPECT_EQ(label(dialog, D::IDC_FLOW_FIRST_LABEL), "X component:");
    EXPECT_EQ(label(dialog, D::IDC_FLOW_SECOND_LABEL), "Y component:");
    EXPECT_EQ(first->text().toDouble(), 1.0);
    click(dialog, D::IDC_BY_MAGNITUDE);
    EXPECT_EQ(first->text().toDouble(), 7.5);
    // Twice more: the head becomes base plus thickness whatever was typed.
    edit(dialog, D::IDC_REF_HEAD)->setText("3");
    click(dialog, D::IDC_USE_REFERENCE);
    click(dialog, D::IDC_USE_REFERENCE);
    EXPECT_EQ(edit(dialog, D::IDC_REF_HEAD)->text().toDouble(), 85.0);
    closeWith(dialog, "OK");
  });
  // The options are saved with the project, so taking them over asks for a save like any edit.
  setProjectModifiedFlags(PM_ALL, 0);
  menuItem->trigger();
  ASSERT_TRUE(processUntil([&] { return seen && !QApplication::activeModalWidget(); }));
  const EAemGlobal& g = aemGetGlobal();
  EXPECT_EQ(g.baseElevation, -15.0);
  EXPECT_EQ(g.porosity, 0.25);
  EXPECT_EQ(g.flowMagnitude, 7.5);
  EXPECT_EQ(g.refHead, 85.0);
  EXPECT_TRUE(g.useRefPointAndFlow);
  EXPECT_EQ(g.flowAsComponents, 0);
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));

  // Cancel keeps the options, and the project as unchanged as it was.
  setProjectModifiedFlags(PM_ALL, 0);
  whenModal([](QWidget* dialog) {
    click(dialog, D::IDC_USE_REFERENCE);
    closeWith(dialog, "Cancel");
  });
  runInModule(MK_MAP, kGlobalOptions);
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(aemGetGlobal().useRefPointAndFlow);
  EXPECT_FALSE(testProjectModifiedFlags(PM_ALL));

  aemGetGlobal().SetDefaults();
}

}  // namespace
