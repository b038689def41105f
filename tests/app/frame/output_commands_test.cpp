/*
 * Drives the output commands of the running program (pop-up menus, Page Setup, Print and Screen
 * Capture) and checks the page layout, the written file, the clipboard and the stored preferences
 * they leave behind. A test first arms whenModal with an answer and then calls choose, since the
 * command's dialog is up while the command runs and the polling timer has to close it from within.
 * A fake printer or a fixed file name takes the place of what the user's machine would supply.
 * Both are handed to the program as plain pointers, so they are withdrawn before the objects
 * behind them go.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/CommandRouter.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/ui/CDlgCopyToClipScale.h"
#include "core/project/DeleteAllData.h"
#include "core/settings/SettingsExchange.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/output/FakePrinter.h"
#include "wingui/output/MenuPrompts.h"
#include "wingui/output/PrintWindow.h"
#include "wingui/output/ui/CPshPrint.h"
#include "wingui/output/ui/PopupChooser.h"
#include "wingui/output/ui/PopupMenus.h"
#include "wingui/output/ui/PrintWindow.h"

namespace {

constexpr int kPageSetup = 37724, kPrint = 37448, kScreenCapture = 37352;
constexpr int kPasteText = 37868, kFrameImage = 37315;

// The save dialog's answer: a fixed file, or Cancel when the name is empty.
class FixedFileName final : public FileNameAsker {
 public:
  // The request is kept before the name is looked at, so a test can also inspect what was asked
  // for when the answer was Cancel.
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    asked = request;
    if (name.empty()) return false;
    folder = this->folder;
    names = {name};
    return true;
  }
  std::string folder, name;
  FileNameRequest asked;
};

class OutputCommandsTest : public RunningProgramFixture {
 protected:
  // The printer is a member of the fixture and is destroyed after this call, so the program has to
  // let go of it first.
  void TearDown() override {
    drSetPrinterAccess(nullptr);
    RunningProgramFixture::TearDown();
  }
  // Starts the program and waits until its graphics window draws.
  void startDrawing() {
    start({"zelt"});
    ASSERT_TRUE(processUntil([this] { return graphics().record().isOpenGL(); }));
  }
  void startWithPrinter() {
    startDrawing();
    drSetPrinterAccess(&printer);
  }
  CGraphicsWindow& graphics() { return app->frame()->graphicsWindow()->graphics(); }
  // Chooses the command in the main menu, as the user does.
  void choose(int id) {
    QAction* item = findMenuItem(app->frame()->menuBar(), id);
    // A failed ASSERT leaves this helper but not the test that called it; the checks after the
    // call still run and report their own failures.
    ASSERT_NE(item, nullptr) << id;
    item->trigger();
  }
  // Runs act on the next modal window once it is up.
  void whenModal(std::function<void(QWidget*)> act) {
    // Drops the answer armed earlier. Without this, one that never met its dialog would act on the
    // next dialog together with the new one.
    modalPoll.disconnect();
    QObject::connect(&modalPoll, &QTimer::timeout, [this, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      // Stopped before act runs, because act may process events itself or close the dialog, and a
      // further tick would then answer a second time.
      modalPoll.stop();
      act(modal);
    });
    modalPoll.start(10);
  }

  FakePrinter printer;
  QTimer modalPoll;
};

TEST_F(OutputCommandsTest, PopUpsByNumberComeFromTheProgramsMenus) {
  start({"zelt", "-dm", "tin"});
  bool framed = false;
  // The handler holds a reference to the local flag, which is why it is removed at the end of the
  // test.
  cmSetCommandHandler(kFrameImage, [&framed] { framed = true; });
  QWidget* owner = app->frame()->graphicsWindow();
  {
    PopupChooser user(1);
    // The chooser counts from 0: in the list Screen Capture, Frame, New, number 1 is Frame. The
    // paste command named in the last argument is left out of the menu.
    EXPECT_EQ(ouTrackPopupMenu(536, owner, -1, -1, true, {kPasteText}), kFrameImage);
    EXPECT_EQ(user.shown, (std::vector<std::string>{"Screen Capture", "Frame", "New"}));
    EXPECT_FALSE(framed) << "the returning form only tells the choice";
  }
  {
    // With nothing left out, the paste command stands before Frame again and moves it from
    // position 1 to 2. This form answers 1 for success, not the chosen command's id.
    PopupChooser user(2);
    EXPECT_EQ(ouTrackPopupMenu(536, owner, -1, -1, false, {}), 1);
    EXPECT_TRUE(framed) << "the posting form runs the chosen command";
  }
  EXPECT_EQ(ouGetMenuItemText(-1, 0), "&File") << "the main menu is the frame's";
  cmRemoveCommandHandler(kFrameImage);
}

TEST_F(OutputCommandsTest, PageSetupOpensTheSheetForGraphicsWindowZero) {
  startWithPrinter();
  QString caption;
  whenModal([&caption](QWidget* sheet) {
    ASSERT_NE(dynamic_cast<CPshPrint*>(sheet), nullptr);
    caption = sheet->windowTitle();
    auto* cancel = dynamic_cast<QAbstractButton*>(kitDialogItem(sheet, IDC_KIT_CANCEL));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
  });
  choose(kPageSetup);
  EXPECT_EQ(caption, "Page Setup");
  // The sheet was cancelled, yet the layout is filled in: it is prepared for the window when the
  // sheet comes up, not when it is confirmed.
  EXPECT_EQ(drPrintLayout().windowNumber, 0);
  EXPECT_EQ(drPrintLayout().windowItem, -1);
  EXPECT_GT(drPrintLayout().pictureWidth, 0);
}

// The test's printer answers for its measurements only; the print system does not know it, so the
// job is refused instead of going to whatever printer the system would take.
TEST_F(OutputCommandsTest, PrintLaysOutGraphicsWindowZeroForThePrinter) {
  startWithPrinter();
  QString seen;
  whenModal([&seen](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(message, nullptr);
    seen = message->text();
    message->accept();
  });
  choose(kPrint);
  EXPECT_EQ(seen, "Unable To Identify Printer");
  // The refusal comes after the printer was chosen and the page laid out, so both can still be
  // checked here.
  EXPECT_TRUE(drPrinterChosen());
  EXPECT_EQ(drPrintLayout().windowNumber, 0);
  EXPECT_GT(drPrintLayout().scaleX, 0.0) << "the layout is fitted to the printer's paper";
}

// Without a printer, Page Setup lays out a PDF page and Print writes it to the file the user names.
TEST_F(OutputCommandsTest, WithoutAPrinterPrintWritesAPdfFile) {
  // The PDF page stands in when the system has no default printer, so a machine that has one would
  // take the other path.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  startDrawing();
  drSetPrinterAccess(drQtPrinterAccess());
  QString caption;
  whenModal([&caption](QWidget* sheet) {
    caption = sheet->windowTitle();
    auto* ok = dynamic_cast<QAbstractButton*>(kitDialogItem(sheet, IDC_KIT_OK));
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  choose(kPageSetup);
  EXPECT_EQ(caption, "Page Setup");
  EXPECT_EQ(drPrintLayout().printerName, "PDF File");
  EXPECT_GT(drPrintLayout().scaleX, 0.0);

  QTemporaryDir dir;
  FixedFileName files;
  setFileNameAsker(&files);
  // The command before may have returned while the program is not yet ready for the next one;
  // choosing too early could lose the command.
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  // The name in files is still empty, so the asker answers Cancel; the request it recorded shows
  // that a save dialog for a pdf was meant.
  choose(kPrint);
  EXPECT_FALSE(files.asked.open);
  EXPECT_EQ(files.asked.defaultExtension, "pdf");
  EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "Cancel writes nothing";

  files.folder = dir.path().toStdString() + "/";
  files.name = "view.pdf";
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  choose(kPrint);
  // The asker is a local object, so the program must not keep its address beyond the test.
  setFileNameAsker(nullptr);
  QProcess pdfinfo;
  // A separate PDF reader judges the file: it has to open it without error and count exactly one
  // page. The test needs the pdfinfo tool on the path.
  pdfinfo.start("pdfinfo", {dir.filePath("view.pdf")});
  ASSERT_TRUE(pdfinfo.waitForFinished(30000));
  const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
  EXPECT_EQ(pdfinfo.exitCode(), 0) << pdfinfo.readAllStandardError().toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
}

TEST_F(OutputCommandsTest, ScreenCaptureCopiesAtTheConfirmedScale) {
  startDrawing();
  prefsrec().images.showCopyScaleDialog = true;
  const double storedScale = prefsrec().images.copyBitmapScale;
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  QSize window;  // as the copy takes it, right after the dialog (the frame may still settle its size)
  int asked = 0;
  std::vector<QPoint> placed;
  // The user types the scale, may tick "Don't show this dialog again", and presses OK or Cancel.
  auto answer = [this, &window, &asked, &placed](double scale, bool dontAskAgain, bool confirm) {
    whenModal([this, &window, &asked, &placed, scale, dontAskAgain, confirm](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgCopyToClipScale*>(modal);
      ASSERT_NE(dialog, nullptr);
      // Counts the dialogs that really came up, which later proves that the last copy went without
      // one.
      ++asked;
      window = QSize(graphics().record().width, graphics().record().height);
      auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(dialog, CDlgCopyToClipScale::IDC_SCALE));
      auto* check = dynamic_cast<QAbstractButton*>(kitDialogItem(dialog, CDlgCopyToClipScale::IDC_DONT_SHOW_AGAIN));
      auto* button = dynamic_cast<QAbstractButton*>(kitDialogItem(dialog, confirm ? IDC_KIT_OK : IDC_KIT_CANCEL));
      ASSERT_TRUE(edit && check && button);
      edit->SetDouble(scale, -1);
      check->setChecked(dontAskAgain);
      // The position is noted before the move, so the second entry shows where the program itself
      // opened the dialog. A first one at (100, 80) is dragged to (117, 91), and the second has to
      // open there although the first was cancelled.
      placed.push_back(dialog->pos());
      // The user drags it aside; it comes up there the next time.
      dialog->move(placed.back() + QPoint(17, 11));
      button->click();
    });
  };
  auto commandsWait = [] { return processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }); };
  // Cancel comes with a changed scale and a ticked box, so the checks below show that neither is
  // taken over.
  answer(3.0, true, false);
  choose(kScreenCapture);
  EXPECT_EQ(clipboard->text(), "before") << "Cancel copies nothing";
  EXPECT_TRUE(prefsrec().images.showCopyScaleDialog) << "Cancel keeps asking";
  EXPECT_EQ(prefsrec().images.copyBitmapScale, storedScale) << "Cancel keeps the scale";
  ASSERT_TRUE(commandsWait());
  answer(2.0, true, true);
  choose(kScreenCapture);
  // A scale of 2 doubles both sides: a window of 800 x 600 gives a picture of 1600 x 1200.
  EXPECT_EQ(clipboard->image().size(), window * 2);
  EXPECT_FALSE(prefsrec().images.showCopyScaleDialog);
  // The choice outlives the program: the profile holds the new scale and no longer asks.
  bool storedAsk = true;
  double storedProfileScale = 0.0;
  // Both variables start with values the checks reject, so an entry missing from the profile
  // cannot pass for a stored one.
  stExchangeBool("Preferences", "Show Copy Scale Dlg", &storedAsk, 0, 1);
  stExchangeDouble("Preferences", "Copy Bitmap Scale", &storedProfileScale, 0, 1);
  EXPECT_FALSE(storedAsk);
  EXPECT_EQ(storedProfileScale, 2.0);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[1], placed[0] + QPoint(17, 11)) << "the dialog opens where it was left";
  ASSERT_TRUE(commandsWait());
  // Text takes the place of the copied picture, so the picture checked at the end must come from
  // the third command.
  clipboard->setText("again");
  // Should the dialog come after all, it is closed rather than left blocking the test, and both
  // the count of 3 and the fivefold size would give it away.
  answer(5.0, false, false);  // answers only a dialog that should not come
  choose(kScreenCapture);
  EXPECT_EQ(asked, 2) << "once the box is ticked, the copy no longer asks";
  EXPECT_EQ(clipboard->image().size(), QSize(graphics().record().width, graphics().record().height) * 2);
}

TEST_F(OutputCommandsTest, ANewProjectForgetsThePrinterAndTheRunTimePrompts) {
  startWithPrinter();
  // A printer, a margin and a prompt are set first, so that the reset has something to undo; 2.5
  // differs from the 1.0 expected afterwards.
  ASSERT_TRUE(drChoosePrinter(0, -1));
  drPrintLayout().left = 2.5;
  wnSetMenuItemPrompt(39424, "Run the script");
  daDeleteAllData(0);
  EXPECT_FALSE(drPrinterChosen());
  EXPECT_EQ(drPrintLayout().left, 1.0);
  std::string prompt;
  // An answer of 0 means that no prompt is stored for the item.
  EXPECT_EQ(wnGetMenuItemPrompt(39424, &prompt), 0);
}

}  // namespace
