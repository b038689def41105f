// "Map -> Model" in the running program: it opens on the scope it is given; Cancel leaves the scope
// and the project's modified flag alone, OK (changed or not) hands the choice back and marks the
// project modified.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include "app/frame/RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "map/commands/ui/CDlgMapToModel.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int IDC_ACTIVE_ONLY = 5, IDC_APPLICABLE = 6, IDC_VISIBLE = 7;

class MapToModelDialogTest : public RunningProgramFixture {};

TEST_F(MapToModelDialogTest, CancelKeepsTheScopeAndOkHandsItBack) {
  start({"zelt"});
  const struct {
    const char* name;
    int clicked;  // 0: none
    bool ok;
    int scope;
  } cases[] = {
      {"Cancel after a click", IDC_VISIBLE, false, 1},
      {"OK unchanged", 0, true, 1},
      {"OK on the active coverage", IDC_ACTIVE_ONLY, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setProjectModifiedFlags(PM_DATA, 0);
    bool opened = false, startChecked = false;
    whenModal([&](QWidget* dialog) {
      opened = dialog->windowTitle() == "Map -> Model";
      startChecked = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_APPLICABLE))->isChecked();
      if (c.clicked) qobject_cast<QAbstractButton*>(kitDialogItem(dialog, c.clicked))->click();
      QMetaObject::invokeMethod(dialog, c.ok ? "accept" : "reject", Qt::QueuedConnection);
    });
    int scope = 1;
    EXPECT_EQ(feDoMapToModelDialog(scope), c.ok);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(startChecked);
    EXPECT_EQ(scope, c.scope);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.ok);
  }
}

}  // namespace
