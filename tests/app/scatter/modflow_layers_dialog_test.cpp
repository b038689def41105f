// The name and subdivision count of "MODFLOW Layers -> Scatter Points": invalid characters are taken
// out with a warning, and OK refuses an empty name and a negative count.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "app/scatter/ui/DlgModflowLayersToScatter.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "core/project/ProjectState.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// Each test arms a callback with whenModal and then calls scRunModflowLayersDialog, which returns
// once the callback has ended the dialog with OK or Cancel. The name and the count go in as
// variables that are read again afterwards, so they show what the dialog handed back. A
// RecordingUserInterface collects the warnings in order, and the project's modified flags, cleared
// at the start of each test, tell whether the run counted as a change.
constexpr int kNameEdit = 125, kCountEdit = 6;

// The profile is chosen only while no application object exists, ahead of ensureApplication; a
// later test in the same process finds qApp set and skips it.
void modflowLayersDialogStartApplication() {
  if (!qApp) drUseCompatibilityProfile();
  ensureApplication();
}

void pressOk(QWidget* dialog) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click(); }

TEST(ModflowLayersDialog, InvalidCharactersEmptyNamesAndNegativeCountsAreRefused) {
  modflowLayersDialogStartApplication();
  setProjectModifiedFlags(PM_ALL, 0);
  RecordingUserInterface ui;
  std::string name = "Layers";
  int subdivisions = 1;
  QString cleaned, title;
  bool nameRefused = false, countRefused = false;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* nameEdit = qobject_cast<QLineEdit*>(kitDialogItem(dialog, kNameEdit));
    auto* count = dynamic_cast<CEditZELTInt*>(kitDialogItem(dialog, kCountEdit));
    nameEdit->clear();
    // Key events go in one at a time, as from a user, so the check on typing gets to run: "top|1"
    // loses its bar and "top1" is left.
    QTest::keyClicks(nameEdit, "top|1");
    cleaned = nameEdit->text();

    nameEdit->clear();
    // Focus goes to the count first, so finding it on the name edit after OK proves that the
    // refusal moved it there.
    count->setFocus();
    pressOk(dialog);
    nameRefused = dialog->isVisible() && nameEdit->hasFocus();

    nameEdit->setText("Surfaces");
    count->SetInt(-1);
    pressOk(dialog);
    countRefused = dialog->isVisible() && count->hasFocus();

    count->SetInt(4);
    pressOk(dialog);
  });
  ASSERT_TRUE(scRunModflowLayersDialog(name, subdivisions));
  EXPECT_EQ(title, "MODFLOW Layers -> Scatter Points");
  EXPECT_EQ(cleaned, "top1");
  EXPECT_TRUE(nameRefused);
  EXPECT_TRUE(countRefused);
  EXPECT_EQ(name, "Surfaces");
  EXPECT_EQ(subdivisions, 4);
  EXPECT_TRUE(testProjectModifiedFlags(0x1));
  // One warning for each refusal, in the order they were provoked: the typed bar, the empty name,
  // then the count of -1.
  ASSERT_EQ(ui.messages.size(), 3U);
  EXPECT_EQ(ui.messages[0].text,
            "You have entered one of the following invalid characters:\n\n"
            "                     /  \\  !  *  ?  \"  <  >  |\n\n"
            "             It will be removed from the name");
  EXPECT_EQ(ui.messages[1].text, "The Scatter Set needs a name");
  EXPECT_EQ(ui.messages[2].text, "The number of vertical subdivisions per layer must be 0 or more.");
  for (const MessageBoxRequest& message : ui.messages) EXPECT_EQ(message.icon, MessageIcon::Warning);
  setProjectModifiedFlags(PM_ALL, 0);
}

TEST(ModflowLayersDialog, CancelKeepsTheNameTheCountAndTheProject) {
  modflowLayersDialogStartApplication();
  setProjectModifiedFlags(PM_ALL, 0);
  std::string name = "Layers";
  int subdivisions = 3;
  whenModal([](QWidget* dialog) {
    dynamic_cast<CEditZELTInt*>(kitDialogItem(dialog, kCountEdit))->SetInt(7);
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_CANCEL))->click();
  });
  EXPECT_FALSE(scRunModflowLayersDialog(name, subdivisions));
  EXPECT_EQ(name, "Layers");
  EXPECT_EQ(subdivisions, 3);
  EXPECT_FALSE(testProjectModifiedFlags(0x1));
}

}  // namespace
