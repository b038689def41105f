// The window never loses the user's work: an exception that leaves an event handler, also inside a
// dialog of the File menu, is reported and the program goes on; Escape, Cancel and the close button of
// those dialogs leave the project as it was; a save that New asks for writes a named project to its
// own file, and its Cancel keeps an unnamed one.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "support/Flat2DGrid.h"
#include "support/ModalDialogs.h"
#include "wingui/startup/LayerStartup.h"

namespace {

constexpr int kFileNew = 37445, kWorkKeptProgramFileOpen = 37447, kImportDatabase = 37444, kFileSave = 37450, kWorkKeptProgramFileSaveAs = 37451,
              kExit = 37440;

enum class Closing { Escape, Cancel, CloseButton };

const char* nameOf(Closing how) {
  switch (how) {
    case Closing::Escape: return "Escape";
    case Closing::Cancel: return "Cancel";
    case Closing::CloseButton: return "close button";
  }
  return "";
}

// The dialog's Cancel button, whatever kind of dialog it is.
QAbstractButton* cancelButton(QWidget* dialog) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->isVisible() && button->text().remove('&') == "Cancel") return button;
  return nullptr;
}

// Closes the dialog the way the user chose. Escape is pressed and held: the drawing that follows the
// dialog's closing must not take it for the user stopping the drawing.
void closeDialog(QWidget* dialog, Closing how) {
  switch (how) {
    case Closing::Escape:
      QTest::keyPress(dialog, Qt::Key_Escape);
      break;
    case Closing::Cancel: {
      QAbstractButton* cancel = cancelButton(dialog);
      ASSERT_NE(cancel, nullptr) << dialog->windowTitle().toStdString();
      cancel->click();
      break;
    }
    case Closing::CloseButton:
      dialog->close();
      break;
  }
}

class WorkKeptProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    daDelete2DGridData();
    RunningProgramFixture::TearDown();
    std::filesystem::remove_all(folder);
  }
  // An unnamed project holding a 2D grid, modified.
  void startWithWork() {
    start({"zelt"});
    ASSERT_TRUE(buildFlat2DGrid(4, 4, 40.0, 40.0));
    setProjectModifiedFlags(PM_DATA, 1);
    name = daGetProjectFileName();
  }
  void expectWorkKept(const std::string& what) {
    EXPECT_FALSE(wnIsStopped()) << what;
    EXPECT_TRUE(ge2DGrid().exists()) << what;
    EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << what;
    EXPECT_EQ(daGetProjectFileName(), name) << what;
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("zelt-work-kept-" + std::to_string(QCoreApplication::applicationPid()));
  std::string name;
};

TEST_F(WorkKeptProgramTest, TheFileMenusDialogsSurviveAFailingHandlerAndCloseWithoutChangingTheProject) {
  ASSERT_NO_FATAL_FAILURE(startWithWork());
  for (int id : {kFileNew, kWorkKeptProgramFileOpen, kWorkKeptProgramFileSaveAs, kImportDatabase, kExit})
    for (Closing how : {Closing::Escape, Closing::Cancel, Closing::CloseButton}) {
      const std::string what = std::to_string(id) + " closed by " + nameOf(how);
      SCOPED_TRACE(what);
      bool opened = false, reported = false, escapeHeldAfterClosing = false;
      whenModal([&](QWidget* dialog) {
        opened = true;
        // A handler fails while the dialog is open: its report comes up over the dialog and goes.
        whenModal([&](QWidget* report) {
          auto* box = qobject_cast<QMessageBox*>(report);
          reported = box && box->text().contains("a handler failed");
          // The report has OK alone, which Escape and the close button stand for.
          closeDialog(report, how == Closing::Cancel ? Closing::CloseButton : how);
        });
        QTimer::singleShot(0, dialog, [] { throw std::runtime_error("a handler failed"); });
        ASSERT_TRUE(processUntil([&] { return reported && QApplication::activeModalWidget() == dialog; }));
        closeDialog(dialog, how);
        escapeHeldAfterClosing = ouEscapePressed() != 0;
      });
      triggerWhenAccepted(id);
      // Exit's question comes from the application thread, a moment after the command.
      ASSERT_TRUE(
          processUntil([&] { return opened && !QApplication::activeModalWidget() && FrameAcceptsCommands(); }));
      QTest::keyRelease(app->frame(), Qt::Key_Escape);
      EXPECT_TRUE(reported) << "the failure is reported";
      EXPECT_FALSE(escapeHeldAfterClosing) << "the Escape that closed a dialog stops no drawing";
      expectWorkKept(what);
    }
}

TEST_F(WorkKeptProgramTest, NewAsksToSaveTheUnnamedProjectAndCancellingTheSaveKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(startWithWork());
  bool saveAsShown = false;
  whenModal([&](QWidget* question) {
    whenModal([&](QWidget* saveAs) {
      saveAsShown = true;
      closeDialog(saveAs, Closing::Cancel);
    });
    for (QAbstractButton* button : qobject_cast<QMessageBox*>(question)->buttons())
      if (button->text().remove('&') == "Yes") button->click();
  });
  triggerWhenAccepted(kFileNew);
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && FrameAcceptsCommands(); }));
  EXPECT_TRUE(saveAsShown) << "an unnamed project is saved under a name the user gives";
  expectWorkKept("New, Yes, Cancel");
}

TEST_F(WorkKeptProgramTest, ANamedProjectIsSavedToItsOwnFileBySaveAndByNew) {
  ASSERT_NO_FATAL_FAILURE(startWithWork());
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "kept.kvj";
  daSetProjectPath(file.string());
  daSetProjectLoaded(true);
  // Any dialog that comes up is a fault: it is noted and sent away.
  bool dialogShown = false;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        dialog && !qobject_cast<QMessageBox*>(dialog)) {
      dialogShown = true;
      dialog->reject();
    }
  });
  guard.start(10);

  triggerWhenAccepted(kFileSave);
  ASSERT_TRUE(processUntil([&] { return std::filesystem::exists(file) && testProjectModifiedFlags(PM_ALL) == 0; }));
  EXPECT_FALSE(dialogShown) << "Save of a named project asks for no name";

  std::filesystem::remove(file);
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* question) {
    for (QAbstractButton* button : qobject_cast<QMessageBox*>(question)->buttons())
      if (button->text().remove('&') == "Yes") button->click();
  });
  triggerWhenAccepted(kFileNew);
  ASSERT_TRUE(processUntil([] { return !ge2DGrid().exists() && FrameAcceptsCommands(); }));
  EXPECT_TRUE(std::filesystem::exists(file)) << "New saved the named project to its own file";
  EXPECT_FALSE(dialogShown);
}

}  // namespace
