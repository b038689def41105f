/*
 * Runs the real program in the test process and checks the File menu's recent files, files dropped
 * on the graphics window, the prompts in the status bar and two docked panes. The fixture puts its
 * own file opener in place of the program's, so choosing or dropping a file only records its path
 * in a list that the tests compare. The menu is read back as plain texts, so one comparison covers
 * order, numbering, separator and key. The recent list also lives in the profile, which is why it
 * is emptied before each test, and why a test that needs stored entries writes them before
 * starting the program.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/RecentFileList.h"
#include "core/project/ProjectFileEntries.h"
#include "platform/process/FakeProgram.h"
#include "uikit/ui/SizingControlBarCFZELT.h"
#include "wingui/dialogs/DroppedFiles.h"
#include "wingui/output/MenuPrompts.h"
#include "wingui/output/RecentFiles.h"

namespace {

constexpr int kRecentFilesAndPromptsFileOpen = 37447, kFileSave = 37450;

// A File menu item's text with the desktop's key beside it, as the menu bar shows it.
std::string withKey(const std::string& text, QKeySequence::StandardKey key) {
  // A desktop without a standard key for the action gives an empty string; the text then stays
  // bare, with no trailing tab.
  const QString shown = QKeySequence(key).toString(QKeySequence::NativeText);
  return shown.isEmpty() ? text : text + "\t" + shown.toStdString();
}

class RecentFilesAndPromptsTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    CRecentFileList().WriteList();  // an empty list from earlier tests' profile
  }
  // The program installs its own file opener at start-up; the test's replaces it afterwards.
  void start(std::vector<std::string> arguments) {
    RunningProgramFixture::start(std::move(arguments));
    // The path is recorded before the verdict, so the list holds attempts, failed ones included. A
    // path fails when it contains "unreadable" anywhere; the file need not exist.
    daSetFileOpener([this](const std::string& path) {
      opened.push_back(path);
      return path.find("unreadable") == std::string::npos;
    });
  }
  void TearDown() override {
    // The opener holds a pointer to this fixture, so it is taken out while the fixture still
    // exists.
    daSetFileOpener({});
    wnResetMenuPrompts();
    RunningProgramFixture::TearDown();
  }
  std::string makeFile(const std::string& name) {
    const std::string path = dir.folder() + name;
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before its path is handed on.
    std::ofstream(path) << "x";
    return path;
  }
  // Looked up anew on each call, since a module switch loads another main menu and a kept pointer
  // could name the old one.
  QMenu* fileMenu() { return app->frame()->menuBar()->actions().first()->menu(); }
  // The File menu's items after "Print...": the recent files with their separator, and "Exit".
  std::vector<std::string> fileMenuTail() {
    const QList<QAction*> items = fileMenu()->actions();
    std::vector<std::string> texts;
    // If the Print item is missing, indexOf gives -1 and the loop starts at 0: the whole menu
    // comes back and the comparison fails with its texts shown.
    for (qsizetype i = items.indexOf(fileMenuItem("Print...\tCTRL+P")) + 1; i < items.size(); ++i)
      texts.push_back(items[i]->isSeparator() ? "-" : items[i]->text().toStdString());
    return texts;
  }
  // The text must match exactly, with the tab, the key and any & in it. Gives null when no item
  // matches.
  QAction* fileMenuItem(const QString& text) {
    for (QAction* item : fileMenu()->actions())
      if (item->text() == text) return item;
    return nullptr;
  }

  FakeProgramFolder dir;
  std::vector<std::string> opened;
};

TEST_F(RecentFilesAndPromptsTest, RecentFilesStandBeforeExitOpenWhenChosenAndGoWhenUnreadable) {
  start({"zelt"});
  const std::string first = makeFile("first.kvj"), second = makeFile("second.kvj");
  const std::string exit = withKey("Exit", QKeySequence::Quit);
  // With no recent files the separator is missing too, not just the entries.
  EXPECT_EQ(fileMenuTail(), std::vector<std::string>{exit});
  ouAddRecentFile(first);
  ouAddRecentFile(second);
  std::vector<std::string> listed;
  ouGetRecentFiles(listed);
  EXPECT_EQ(listed, (std::vector<std::string>{second, first}));
  // A module switch loads another main menu, which gets the entry as well.
  tnSetCurrentModule(MODULE_MAP);
  const std::vector<std::string> shown{"-", "&1 " + cmAbbreviatePath(second, 32), "&2 " + cmAbbreviatePath(first, 32),
                                       exit};
  EXPECT_EQ(fileMenuTail(), shown);

  // shown[2] is the "&2" entry, the older file; its full path must reach the opener although the
  // menu shows an abbreviated one.
  fileMenuItem(QString::fromStdString(shown[2]))->trigger();
  EXPECT_EQ(opened, std::vector<std::string>{first});

  // Deleting the file alone changes nothing in the menu; the list is checked when the menu is
  // about to open. The remaining file then moves from number 2 to 1, in the menu and in the
  // profile, and File2 becomes empty.
  std::filesystem::remove(second);
  emit fileMenu()->aboutToShow();
  EXPECT_EQ(fileMenuTail(), (std::vector<std::string>{"-", "&1 " + cmAbbreviatePath(first, 32), exit}));
  EXPECT_EQ(ouGetProfileString("Recent", "File1", ""), first);
  EXPECT_EQ(ouGetProfileString("Recent", "File2", ""), "");

  std::filesystem::remove(first);
  emit fileMenu()->aboutToShow();
  EXPECT_EQ(fileMenuTail(), std::vector<std::string>{exit});
}

TEST_F(RecentFilesAndPromptsTest, AFileAfterAnEmptySlotOfTheProfileIsStillListed) {
  const std::string kept = makeFile("kept.kvj");
  // Written before the start, so the program finds File1 empty and File2 filled when it loads the
  // list.
  ouWriteProfileString("Recent", "File2", kept);
  start({"zelt"});
  // The entry keeps the number of its slot, "&2", even as the only one, and opening the menu does
  // not renumber it.
  const std::vector<std::string> shown{"-", "&2 " + cmAbbreviatePath(kept, 32),
                                       withKey("Exit", QKeySequence::Quit)};
  EXPECT_EQ(fileMenuTail(), shown);
  emit fileMenu()->aboutToShow();
  EXPECT_EQ(fileMenuTail(), shown) << "an empty slot is skipped, not taken for the end of the list";
}

TEST_F(RecentFilesAndPromptsTest, TheRecentFileValueSetsHowManyFilesAreKept) {
  start({"zelt"});
  std::vector<std::string> files;
  for (const char* name : {"a.kvj", "b.kvj", "c.kvj", "d.kvj"}) files.push_back(makeFile(name));
  // A refused size returns 1 and an accepted one 0.
  for (int refused : {0, -1, 17}) EXPECT_EQ(ouSetRecentFileValue(refused), 1) << refused;
  EXPECT_EQ(ouSetRecentFileValue(2), 0);
  // With room for two, adding a, b, c, d pushes out the oldest each time and leaves d, c.
  for (const std::string& file : files) ouAddRecentFile(file);
  std::vector<std::string> listed;
  ouGetRecentFiles(listed);
  EXPECT_EQ(listed, (std::vector<std::string>{files[3], files[2]}));
  EXPECT_EQ(ouGetProfileString("Recent", "File3", ""), "");
  EXPECT_EQ(fileMenuTail().size(), 4u) << "a separator, two files and Exit";
}

TEST_F(RecentFilesAndPromptsTest, DroppedFilesOpenInOrderUpToTheFirstThatFails) {
  start({"zelt"});
  CGraphicsWindow& surface = app->frame()->graphicsWindow()->graphics();
  // sendEvent delivers at once, so the mime data on the stack outlives both events.
  auto drop = [&surface](const std::vector<std::string>& names) {
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& name : names) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(name)));
    data.setUrls(urls);
    // A drop reaches only the window that took the drag when it entered.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &event);
  };
  // The second file fails, so the third is not tried, and it must not stay waiting for a later
  // drop either.
  drop({"/data/a.kvj", "/data/unreadable.grd", "/data/c.kvj"});
  EXPECT_EQ(opened, (std::vector<std::string>{"/data/a.kvj", "/data/unreadable.grd"}));
  EXPECT_FALSE(wnHasDroppedFiles());

  opened.clear();
  // Files dropped while the program is busy are discarded, not kept until it is free again.
  ouSetBusy(true);
  drop({"/data/a.kvj"});
  ouSetBusy(false);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(wnHasDroppedFiles());
}

TEST_F(RecentFilesAndPromptsTest, HoveredItemsShowTheirPromptAndTheLastIdComesBack) {
  start({"zelt"});
  QStatusBar* status = app->frame()->statusBar();
  wnSetMenuItemPrompt(kRecentFilesAndPromptsFileOpen, "Opens any file");
  QAction* open = fileMenuItem(QString::fromStdString(withKey("Open...", QKeySequence::Open)));
  ASSERT_NE(open, nullptr);
  open->hover();
  EXPECT_EQ(status->currentMessage(), "Opens any file");
  // Save has no prompt here, so hovering it must clear the text left by Open. Its id is remembered
  // all the same, for the check below.
  fileMenuItem("Save\tCTRL+S")->hover();
  EXPECT_EQ(status->currentMessage(), "");

  const std::string text = "Reading the file";
  // The call returns the id shown before it: first Save, the last item hovered, then 0 from this
  // call. A text that is passed in is shown as it is; with null the prompt set for the id is used.
  EXPECT_EQ(app->frame()->SetMessageString(0, &text), kFileSave);
  EXPECT_EQ(status->currentMessage(), "Reading the file");
  EXPECT_EQ(app->frame()->SetMessageString(kRecentFilesAndPromptsFileOpen, nullptr), 0);
  EXPECT_EQ(status->currentMessage(), "Opens any file");
}

TEST_F(RecentFilesAndPromptsTest, TheExplorerAndTimeStepPanesAreCaptionedBars) {
  start({"zelt"});
  for (QDockWidget* pane : {app->frame()->explorerPane(), app->frame()->timeStepPane()}) {
    ASSERT_NE(dynamic_cast<CSizingControlBarCFZELT*>(pane), nullptr) << pane->objectName().toStdString();
    // Qt gives null here unless a title bar of the pane's own was installed.
    EXPECT_NE(pane->titleBarWidget(), nullptr);
  }
}

}  // namespace
