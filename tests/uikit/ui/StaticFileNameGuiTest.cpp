/*
 * Checks how a file name field gains a browse button, makes room for it and takes over the path
 * the user picks. File questions go to a scripted asker that records each request and answers from
 * preset strings, so no file dialog opens; the folder test runs a real QFileDialog instead. A
 * chosen file reaches the parent widget as a notice carrying the field's control id. The askers
 * are global, so the fixture installs its own before each test and clears them afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "uikit/FolderChooser.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitBitmaps.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/KitNotices.h"
#include "uikit/ui/QtFolderAsker.h"
#include "uikit/ui/StaticFileName.h"
#include "wingui/dialogs/FileNames.h"
#include "support/ModalDialogs.h"

namespace {

namespace fs = std::filesystem;

int staticFileNameGuiArgc = 1;
char staticFileNameGuiName[] = "zelt-test";
char* staticFileNameGuiArgv[] = {staticFileNameGuiName, nullptr};

// Stands in for the file dialog. An empty answerFolder plays the user's cancel, and since that is
// the starting state, a test has to set an answer before a choice can succeed.
class ScriptedFileNames : public FileNameAsker {
 public:
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    // Recorded ahead of the cancel check, so a cancelled request can be inspected too.
    requests.push_back(request);
    if (answerFolder.empty()) return false;
    folder = answerFolder;
    names = {answerName};
    return true;
  }
  std::vector<FileNameRequest> requests;
  std::string answerFolder, answerName;
};

class FileNameDialog : public QWidget, public KitNoticeReceiver {
 public:
  FileNameDialog() {
    resize(400, 100);
    // The OK button is here to be measured: the browse button is expected to take its height. Both
    // children belong to this widget through Qt's parent ownership.
    new CButtonZELT("OK", 1, this);
    fileName = new CStaticFileName(40, this);
    fileName->setGeometry(10, 50, 300, 20);
  }
  long OnKitNotice(KitNotice notice, int controlId, QWidget*, int) override {
    // Keeps the ids of file name notices alone, so a test can check both who sent one and how many
    // came.
    if (notice == KIT_FILE_NAME_SET) setIds.push_back(controlId);
    return 0;
  }
  CStaticFileName* fileName;
  std::vector<int> setIds;
};

class StaticFileNameGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(staticFileNameGuiArgc, staticFileNameGuiArgv);
  }
  void SetUp() override { setFileNameAsker(&files); }
  // The asker points into this fixture, which is destroyed after the test, so the global pointer
  // must be cleared before then.
  void TearDown() override {
    setFileNameAsker(nullptr);
    setFolderAsker(nullptr);
  }
  ScriptedFileNames files;
};

TEST_F(StaticFileNameGuiTest, BrowseButtonTakesItsRoomOnceAndFollowsTheStatic) {
  FileNameDialog dialog;
  CStaticFileName* fileName = dialog.fileName;
  fileName->AttachBrowseButton(0, true, "Text (*.txt)|*.txt|", "Browse...");
  QWidget* first = fileName->BrowseButton();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(kitControlId(first), CStaticFileName::kFirstBrowseId);
  EXPECT_EQ(first->x(), 10);
  EXPECT_EQ(first->height(), kitDialogItem(&dialog, 1)->height()) << "as high as the OK button";
  // The button takes the static's old left edge at 10, and the static starts one pixel after it.
  EXPECT_EQ(fileName->x(), 10 + first->width() + 1);
  const QRect narrowed = fileName->geometry();

  fileName->AttachBrowseButton(1, true, "Text (*.txt)|*.txt|", "Browse...");
  // Compared with the geometry after the first attach: room for the new button is counted from the
  // full width, not from the already narrowed one.
  EXPECT_EQ(fileName->geometry(), narrowed) << "attaching again does not narrow the static twice";
  fileName->AttachBrowseButton(2, true, "", 9300);  // no such bitmap: no button
  EXPECT_EQ(fileName->BrowseButton(), nullptr);
  // Losing the button gives the static its full 300 pixels back.
  EXPECT_EQ(fileName->geometry(), QRect(10, 50, 300, 20));

  kitAddBitmap(9301, QImage(16, 16, QImage::Format_RGB32));
  fileName->AttachBrowseButton(2, true, "", 9301);
  ASSERT_NE(fileName->BrowseButton(), nullptr);
  // The 16 pixel bitmap gets a border of 4 on each side, which makes 24. The gap after a bitmap
  // button is 4, not 1, so the static starts at 38.
  EXPECT_EQ(fileName->BrowseButton()->size(), QSize(24, 24));
  EXPECT_EQ(fileName->x(), 10 + 24 + 4);

  // isVisible is true just when the parents are shown as well, so the checks on hiding and showing
  // need the dialog on screen.
  dialog.show();
  fileName->setEnabled(false);
  EXPECT_FALSE(fileName->BrowseButton()->isEnabled());
  fileName->setEnabled(true);
  EXPECT_TRUE(fileName->BrowseButton()->isEnabled());
  fileName->hide();
  EXPECT_FALSE(fileName->BrowseButton()->isVisible());
  fileName->show();
  EXPECT_TRUE(fileName->BrowseButton()->isVisible());
}

// A static that a layout places gets its button in front of it in that layout, inside the window.
TEST_F(StaticFileNameGuiTest, InALayoutTheButtonGoesInFrontOfTheStatic) {
  for (const bool grid : {false, true}) {
    SCOPED_TRACE(grid ? "grid" : "row");
    QWidget window;
    auto* label = new QLabel("Filename:", &window);
    auto* fileName = new CStaticFileName(40, &window);
    if (grid) {
      auto* cells = new QGridLayout(&window);
      cells->addWidget(label, 0, 0);
      cells->addWidget(fileName, 0, 1);
    } else {
      auto* row = new QHBoxLayout(&window);
      row->addWidget(label);
      row->addWidget(fileName, 1);
    }
    fileName->AttachBrowseButton(0, false, "Text (*.txt)|*.txt|", "...");
    fileName->AttachBrowseButton(0, false, "Text (*.txt)|*.txt|", "...");  // again: one button
    window.resize(400, 60);
    window.show();
    QWidget* button = fileName->BrowseButton();
    ASSERT_NE(button, nullptr);
    // The layout places its widgets when the window is shown, so positions are compared after this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The search covers all descendants, so an old button left behind by the second attach would
    // make this 2.
    EXPECT_EQ(window.findChildren<QAbstractButton*>().size(), 1);
    EXPECT_TRUE(window.rect().contains(button->geometry()));
    EXPECT_GE(button->x(), label->geometry().right()) << "not over the label";
    // QRect::right() is x + width - 1, the last column inside the button, so touching the static
    // without overlap still passes.
    EXPECT_LE(button->geometry().right(), fileName->x()) << "before the static";
  }
}

TEST_F(StaticFileNameGuiTest, BrowsingShowsTheChosenPathAndTellsTheParent) {
  FileNameDialog dialog;
  CStaticFileName* fileName = dialog.fileName;
  fileName->SetFileName("/data/site/wells.txt");
  fileName->AttachBrowseButton(0, false, "Text (*.txt)|*.txt|", "Browse...");
  fileName->SetNoOverwritePrompt();
  dialog.show();

  // No answer is set yet, so this click ends as a cancel. The request shows the current path split
  // into folder and name, and the false given to AttachBrowseButton turned into a Save question.
  QTest::mouseClick(fileName->BrowseButton(), Qt::LeftButton);
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_FALSE(files.requests[0].open);
  EXPECT_EQ(files.requests[0].title, "Save");
  EXPECT_EQ(files.requests[0].path, "/data/site/");
  EXPECT_EQ(files.requests[0].initialName, "wells.txt");
  EXPECT_FALSE(files.requests[0].overwritePrompt);
  EXPECT_EQ(fileName->GetFileName(), "/data/site/wells.txt") << "cancel changes nothing";
  EXPECT_TRUE(dialog.setIds.empty());

  files.answerFolder = "/data/other/";
  files.answerName = "pumps.txt";
  fileName->AttachBrowseButton(0, true, "Text (*.txt)|*.txt|", "Browse...");
  // The answer's folder already ends in a slash, and folder and name are joined into the new path.
  QTest::mouseClick(fileName->BrowseButton(), Qt::LeftButton);
  EXPECT_EQ(files.requests.back().title, "Open");
  EXPECT_EQ(fileName->GetFileName(), "/data/other/pumps.txt");
  // Exactly one notice: the cancelled click before sent none.
  EXPECT_EQ(dialog.setIds, std::vector<int>{40});
}

TEST_F(StaticFileNameGuiTest, FolderBrowseRunsTheFolderDialog) {
  const fs::path before = fs::temp_directory_path();
  fs::current_path(before);  // an earlier test may have left a folder that is gone now
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path folder = before / ("zelt-browse-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  kitInstallFolderChooser();
  FileNameDialog dialog;
  dialog.fileName->AttachBrowseButton(0, true, "", "Folder...", true);
  dialog.show();
  QString title;
  // Capturing locals by reference works because Browse() blocks until the dialog is done, so they
  // outlive the callback.
  whenModal([&](QWidget* modal) {
    auto* chooser = qobject_cast<QFileDialog*>(modal);
    if (!chooser) return ADD_FAILURE() << "no folder dialog";
    title = chooser->windowTitle();
    chooser->setDirectory(QString::fromStdString(folder.string()));
    // QFileDialog::accept is protected, so it is called by name through the meta-object. Queueing
    // it lets this callback return before the dialog closes.
    QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
  });
  // Ends a chooser that never takes the answer; it lives only as long as this test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* stuck = QApplication::activeModalWidget()) stuck->close();
  });
  guard.start(30000);
  EXPECT_TRUE(dialog.fileName->Browse());
  EXPECT_EQ(title, "Select directory");
  EXPECT_EQ(dialog.fileName->GetFileName(), folder.string() + "/") << "the folder alone, with its separator";
  EXPECT_EQ(fs::current_path(), folder);
  // Folder mode goes past the file name asker entirely.
  EXPECT_TRUE(files.requests.empty());
  // Browsing made the new folder the current directory, so the process must leave it before it is
  // removed.
  fs::current_path(before);
  fs::remove_all(folder);
}

}  // namespace
