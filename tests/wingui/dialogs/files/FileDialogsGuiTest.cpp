/*
 * Runs the open and save calls against real Qt file dialogs and compares the returned buffers with
 * what was entered. A test hands its steps to answer() first, because the call that follows
 * returns only once the dialog has closed. The steps check how the dialog was set up, then accept
 * or reject it, which lets the call finish. The fixture makes a folder with three small files for
 * the dialogs to work on and clears the asker afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/BusyState.h"
#include "support/ModalDialogs.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/dialogs/ui/QtFileNameAsker.h"
#include "wingui/ui/QtGuiThreadCaller.h"

namespace {

namespace fs = std::filesystem;

// QApplication keeps a reference to argc and uses argv for as long as it lives, so both must
// outlast the suite.
int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

class FileDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override {
    wnInstallFileDialogs();
    dir = fs::path(::testing::TempDir()) / ("zelt-filedlg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* f : {"a.txt", "b.txt", "c.dat"}) std::ofstream(dir / f) << "x";
    home = fs::current_path();
  }
  void TearDown() override {
    // The next test's dialogs find the application idle, with no dialog of ours left up or undeleted.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    // deleteLater only posts an event; sending those events here destroys the dialogs before the
    // next test begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setActiveWindow(nullptr);
    setFileNameAsker(nullptr);
    ouResetBusy();
    // Going back first keeps the process from standing in the folder about to be removed.
    fs::current_path(home);
    fs::remove_all(dir);
  }
  fs::path dir;
  fs::path home;
};

// Runs the steps on the file dialog once it is up.
void answer(std::function<void(QFileDialog*)> steps) {
  whenModal([steps](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return ADD_FAILURE() << "the dialog up is not a file dialog";
    steps(dialog);
  });
}

void typeAndAccept(QFileDialog* dialog, const QString& text) {
  dialog->findChild<QLineEdit*>("fileNameEdit")->setText(text);
  // accept is protected in QFileDialog, hence the call by name. Being queued, it runs once the
  // steps have returned to the event loop.
  QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
}

TEST_F(FileDialogsTest, MultipleOpenOfTwoFilesFromTheApplicationThreadQuotesBoth) {
  // The length is given because the text holds NULs: 13 + 6 + 13 + 6 for the four strings with
  // their NULs, then two closing ones, make 40.
  const std::string filter("Text (*.txt)\0*.txt\0Data (*.dat)\0*.dat\0\0", 40);
  answer([](QFileDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Open");
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(dialog->selectedNameFilter(), dialog->nameFilters()[0]);
    EXPECT_EQ(ouIsBusy(), 0) << "the layer is idle while the dialog is up";
    typeAndAccept(dialog, "\"a.txt\" \"b.txt\"");
  });
  QtGuiThreadCaller uiThread;
  std::string path = dir.string() + "/";
  std::string list;
  int result = -1;
  std::atomic<bool> done = false;
  ouSetBusy(true);
  // The dialog needs this thread's event loop, so the call is made from another thread while this
  // one keeps processing events; joining at once would leave both waiting. The results are read
  // after the join.
  std::thread asking([&] {
    result = ouGetOpenFileName("Open", path, list, filter, 0, "", true, false);
    done = true;
  });
  while (!done) QTest::qWait(20);
  asking.join();
  EXPECT_EQ(ouIsBusy(), 1) << "the busy count comes back";
  ASSERT_EQ(result, 1);
  // Paths compare by element and a trailing slash adds an empty one, so the folder must come back
  // here without its slash.
  EXPECT_EQ(fs::path(path), dir);
  EXPECT_EQ(list, "\"a.txt\" \"b.txt\"");
}

TEST_F(FileDialogsTest, SaveStartsWithTheListsNameAndGivesFolderAndName) {
  const std::string filter("Data (*.dat)\0*.dat\0All files (*.*)\0*.*\0\0", 41);
  answer([](QFileDialog* dialog) {
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "result.dat")
        << "the starting name takes the type's extension";
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite)) << "no overwrite prompt asked for";
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  std::string path = dir.string() + "/";
  std::string list = "result";
  ASSERT_EQ(ouGetSaveFileName("Save", path, list, filter, 0, "", false, false), 1);
  EXPECT_EQ(path, dir.string() + "/");
  EXPECT_EQ(list, "result.dat");
}

TEST_F(FileDialogsTest, OpenCompletesABareNameWithTheDefaultExtensionAndCancelKeepsBuffers) {
  const std::string filter("All files (*.*)\0*.*\0\0", 22);
  // Callers name the extension bare or as their filter's pattern ("*.fws").
  for (const char* extension : {"dat", ".dat", "*.dat"}) {
    answer([](QFileDialog* dialog) { typeAndAccept(dialog, "c"); });
    std::string folder = dir.string() + "/";
    std::string chosen;
    ASSERT_EQ(ouGetOpenFileName("Open", folder, chosen, filter, 0, extension, false, false), 1) << extension;
    EXPECT_EQ(chosen, "c.dat") << extension;
  }

  answer([](QFileDialog* dialog) { dialog->reject(); });
  std::string path = "/keep/";
  std::string list = "keep.txt";
  EXPECT_EQ(ouGetOpenFileName("Open", path, list, filter, 0, "", false, false), 0);
  EXPECT_EQ(path, "/keep/");
  EXPECT_EQ(list, "keep.txt");
}

}  // namespace
