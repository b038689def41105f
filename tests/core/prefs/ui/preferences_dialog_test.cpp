/*
 * Drives the preferences dialog as a user would: pages are chosen, buttons clicked and keys typed,
 * and the dialog is then accepted or rejected. EditPreferences() returns only when the dialog has
 * closed, so runDialog() queues a step that runs inside the dialog's own event loop. Other tests
 * build a single page, where Load() fills the controls from the record and Store() puts them back.
 * Pages and dialog share prefsrec(), while messages and queued answers go through the recording
 * interface. Hooks such as the help frame and the file name asker point at locals of a test and
 * must be cleared before it ends.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "base/io/ProgramFolders.h"
#include "base/units/Units.h"
#include "core/prefs/ModelExecutables.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/prefs/ui/CDlgPrefsBHs.h"
#include "core/prefs/ui/CDlgPrefsGeneral.h"
#include "core/prefs/ui/CDlgPrefsImagesCad.h"
#include "core/prefs/ui/CDlgPrefsModels.h"
#include "core/prefs/ui/CDlgPrefsScat.h"
#include "core/settings/SettingsStore.h"
#include "platform/Profile.h"
#include "uikit/KitFrame.h"
#include "platform/RecordingUserInterface.h"
#include "platform/process/FakeProgram.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// QApplication keeps referring to argc and argv for as long as it lives, so these cannot be locals
// of the set-up function.
int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

class PreferencesDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Qt allows one application object per process, so one made by an earlier suite is used again,
    // and it is left alive for later suites.
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override {
    ouSetProfileFile(dir.folder() + "profile.ini");
    prefsrec() = PreferencesRecord{};
    // The values differ from the factory ones, 6 against 1 and 0.5 against 0.97, so a test can
    // tell an undone change from a reset.
    prefsrec().general.compressionFactor = 6;
    prefsrec().tins.minLengthRatio = 0.5;
  }
  void TearDown() override { ouSetProfileFile(""); }

  // Runs the dialog; the step acts on it once it is up and closes it.
  static bool runDialog(int page, std::function<void(CDlgPreferences&)> step) {
    // A zero timer fires only when an event loop runs. The next loop is the dialog's own, so by
    // then the dialog is the active modal widget.
    QTimer::singleShot(0, [step] {
      auto* dialog = qobject_cast<CDlgPreferences*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      step(*dialog);
    });
    return EditPreferences(page);
  }

  static QAbstractButton* button(QWidget& page, const QString& text) {
    // The text must match in full, including any & that marks a shortcut key, and the first match
    // wins. The result is null when there is none.
    for (auto* b : page.findChildren<QAbstractButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
  // The field a form row labels.
  static QWidget* field(QWidget& page, const QString& label) {
    // QFormLayout makes a field the buddy of the text label it creates for the row, so the label's
    // text is enough to find the control.
    for (auto* l : page.findChildren<QLabel*>())
      if (l->text() == label) return l->buddy();
    return nullptr;
  }

  FakeProgramFolder dir;
  RecordingUserInterface ui;
};

TEST_F(PreferencesDialogTest, EveryPageFitsOneSizeWithItsNamesInFullAndEveryModelRowShows) {
  runDialog(PREFS_MODELS, [](CDlgPreferences& d) {
    auto* list = d.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    auto* models = dynamic_cast<CDlgPrefsModels*>(d.CurrentPage());
    ASSERT_NE(models, nullptr);
    QTableWidget* grid = models->Grid();
    const int last = grid->rowCount() - 1;
    // The bottom edge of the last row must lie inside the viewport: a row at 180 with a height of
    // 20 needs at least 200 pixels.
    EXPECT_LE(grid->rowViewportPosition(last) + grid->rowHeight(last), grid->viewport()->height())
        << "the last model's row is cut off";
    // Taken on the models page, and each page in turn is held to it.
    const QSize size = d.size();
    for (int page = 0; page < PREFS_PAGE_COUNT; ++page) {
      list->setCurrentRow(page);
      // Layout changes arrive as posted events, so they must be handled before the size is
      // compared, or a resize still waiting would go unseen.
      QApplication::processEvents();
      EXPECT_EQ(d.size(), size) << "page " << page;
      for (int row = 0; row < list->count(); ++row)
        EXPECT_LE(list->visualItemRect(list->item(row)).right(), list->viewport()->width()) << row;
    }
    d.reject();
  });
}

// A path too long for its cell is shortened in the middle, so the executable's own name stays in view.
TEST_F(PreferencesDialogTest, AShortenedExecutablePathKeepsItsFileName) {
  CDlgPrefsModels page(prefsrec());
  page.Load();
  EXPECT_EQ(page.Grid()->textElideMode(), Qt::ElideMiddle);
}

TEST_F(PreferencesDialogTest, CancelUndoesChangesOnEveryPageAndAFactoryReset) {
  // The reset button asks for confirmation, so the answer has to be waiting before the dialog
  // opens.
  ui.queueAnswer(IDOK);
  const bool accepted = runDialog(-1, [](CDlgPreferences& d) {
    EXPECT_EQ(d.CurrentPageIndex(), PREFS_GENERAL);
    // These changes go straight into the shared data, so Cancel must put back what was there when
    // the dialog opened; dropping the contents of the controls would not be enough.
    prefsrec().scatter2d.defaultValue = 9;  // as a page would
    modelExecutables().useModelWrapper = 0;
    for (auto* b : d.findChildren<QAbstractButton*>())
      if (b->text() == "Restore Factory Preferences") b->click();
    // The reset acts at once, before OK: the factor goes from 6 to 1 here, and Cancel must bring
    // the 6 back.
    EXPECT_EQ(prefsrec().general.compressionFactor, 1);
    d.reject();
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(prefsrec().general.compressionFactor, 6);
  EXPECT_DOUBLE_EQ(prefsrec().tins.minLengthRatio, 0.5);
  EXPECT_DOUBLE_EQ(prefsrec().scatter2d.defaultValue, 0);
  EXPECT_EQ(modelExecutables().useModelWrapper, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "This will change all your preferences back to their original factory settings.");
}

TEST_F(PreferencesDialogTest, FactoryResetThenOkWritesTheFactoryValues) {
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(runDialog(PREFS_TINS, [](CDlgPreferences& d) {
    EXPECT_EQ(d.CurrentPageIndex(), PREFS_TINS);
    for (auto* b : d.findChildren<QAbstractButton*>())
      if (b->text() == "Restore Factory Preferences") b->click();
    d.accept();
  }));
  // OK must leave the factory 1 in the record and, as text, in the profile; the 6 from SetUp()
  // must return in neither.
  EXPECT_EQ(prefsrec().general.compressionFactor, 1);
  EXPECT_EQ(ouGetProfileString("Preferences", "ZOPA Compression Factor", ""), "1");
}

TEST_F(PreferencesDialogTest, HelpOpensTheDialogsTopic) {
  struct HelpFrame : KitFrame {
    std::string helpFilePath() override { return "zelt.chm"; }
    // Help of the other kind is noted as -1, so the one number checked below covers both the kind
    // of help and its topic.
    void openHelp(const std::string&, bool html, int context) override { opened.push_back(html ? context : -1); }
    void setProjectModifiedFlags(unsigned) override {}
    std::string controlHint(int, int) override { return {}; }
    void clearControlHint(int, int) override {}
    std::vector<int> opened;
  } frame;
  setKitFrame(&frame);
  runDialog(PREFS_GENERAL, [](CDlgPreferences& d) {
    for (auto* b : d.findChildren<QAbstractButton*>())
      if (b->text() == "Help...") b->click();
    d.reject();
  });
  // The frame is a local, so it is unhooked before the test returns.
  setKitFrame(nullptr);
  EXPECT_EQ(frame.opened, std::vector<int>{4539});
}

TEST_F(PreferencesDialogTest, PageControlsAreEnabledByTheirRules) {
  // field() gives the control a label belongs to; here the label itself is wanted, because its own
  // enabled state is checked. The cast gives both returns the same type, which the lambda needs to
  // deduce its result.
  const auto labelled = [](QWidget& page, const QString& text) {
    for (auto* label : page.findChildren<QLabel*>())
      if (label->text() == text) return label;
    return static_cast<QLabel*>(nullptr);
  };

  // Scatter sets: each group only while a set of its kind exists.
  const struct {
    bool has2d, has3d;
  } scatterCases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : scatterCases) {
    // The page asks once per kind, with true for 3D and false for 2D. The case is captured by
    // value, so the registered query does not depend on the loop variable.
    SetScatterSetsExistQuery([c](bool threeD) { return threeD ? c.has3d : c.has2d; });
    CDlgPrefsScat page(prefsrec());
    page.Load();
    EXPECT_EQ(page.Group2D()->isEnabled(), c.has2d) << c.has2d << c.has3d;
    EXPECT_EQ(page.Group3D()->isEnabled(), c.has3d) << c.has2d << c.has3d;
  }
  // With no query registered the page takes it that no sets exist, and the group stays disabled.
  SetScatterSetsExistQuery({});
  CDlgPrefsScat noQuery(prefsrec());
  noQuery.Load();
  EXPECT_FALSE(noQuery.Group2D()->isEnabled());

  // Images / CAD: the specify box with shapes; the size, its label and its units with a specified size.
  const struct {
    int pointDrawing;
    bool specified, specifyEnabled, sizeEnabled;
  } cadCases[] = {{0, true, false, false}, {1, false, true, false}, {1, true, true, true}};
  // Units are shared by the program, so they are reset for the label to read "(ft)".
  gnResetUnits();
  // Two settings decide together. With point drawing 0 the box is disabled, and so is the size,
  // even when a size is specified; with 1 the box is enabled and the size follows it.
  for (const auto& c : cadCases) {
    prefsrec().images.cadPointDrawing = c.pointDrawing;
    prefsrec().images.specifyCadSymbolSize = c.specified;
    CDlgPrefsImagesCad page(prefsrec());
    page.Load();
    EXPECT_EQ(button(page, "Specify CAD symbols size")->isEnabled(), c.specifyEnabled) << c.pointDrawing << c.specified;
    QLabel* size = labelled(page, "Size:");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->isEnabled(), c.sizeEnabled) << c.pointDrawing << c.specified;
    QLabel* units = labelled(page, "(ft)");
    ASSERT_NE(units, nullptr) << "the size's units label";
    EXPECT_EQ(units->isEnabled(), c.sizeEnabled) << c.pointDrawing << c.specified;
  }

  // General: the compression factor with compression.
  for (bool compress : {false, true}) {
    prefsrec().general.useCompression = compress;
    CDlgPrefsGeneral page(prefsrec());
    page.Load();
    EXPECT_EQ(labelled(page, "Compression factor:")->isEnabled(), compress);
  }
}

TEST_F(PreferencesDialogTest, BoreholeOverlapStaysBelowTheRowsPerLiftAndTheRatioFollowsTheSpacing) {
  const std::vector<std::string> overlapError{"Overlapping rows per lift must be less than the rows per lift."};
  prefsrec().boreholes.rowsPerLift = 4;
  // An overlap of 4 is not less than 4 rows per lift, so Load() reports it and lowers the field to
  // 3, the largest value allowed.
  prefsrec().boreholes.liftOverlap = 4;
  CDlgPrefsBHs page(prefsrec());
  page.Load();
  // Taking the texts also empties the list, so each later check sees only the messages since the
  // one before.
  EXPECT_EQ(ui.takeMessageTexts(), overlapError) << "checked when the page opens";
  auto* overlap = qobject_cast<QSpinBox*>(field(page, "Rows overlapped between lifts:"));
  QWidget* ratio = field(page, "Default spacing/length ratio:");
  ASSERT_NE(overlap, nullptr);
  ASSERT_NE(ratio, nullptr);
  EXPECT_EQ(overlap->value(), 3);

  // A spacing choice checks the overlap again; the ratio is only for the default spacing.
  const struct {
    const char* spacing;
    int overlap, overlapAfter;
    bool refused, ratioEnabled;
  } cases[] = {{"Prompt for vertex spacing", 9, 3, true, false},
               {"Do not redistribute vertices", 2, 2, false, false},
               {"Use default spacing", 4, 3, true, true},
               {"Use default spacing", 0, 0, false, true}};
  // With 4 rows per lift, 9 and 4 are refused and become 3, while 2 and 0 are kept without a
  // message. The click must come after setValue(), because it is the click that starts the check.
  for (const auto& c : cases) {
    overlap->setValue(c.overlap);
    button(page, c.spacing)->click();
    EXPECT_EQ(ui.takeMessageTexts(), c.refused ? overlapError : std::vector<std::string>{}) << c.spacing << c.overlap;
    EXPECT_EQ(overlap->value(), c.overlapAfter) << c.spacing << c.overlap;
    EXPECT_EQ(ratio->isEnabled(), c.ratioEnabled) << c.spacing;
  }
  ASSERT_TRUE(page.Store());
  // Store() keeps the state the last case left: an overlap of 0 and the default spacing, which is
  // stored as 2.
  EXPECT_EQ(prefsrec().boreholes.liftOverlap, 0);
  EXPECT_EQ(prefsrec().boreholes.xsectVertexSpacing, 2);
}

// Return typed into a page stays in the page: the field keeps what was typed, a focused button of the
// page is not pressed and the dialog stays open until its own OK.
TEST_F(PreferencesDialogTest, ReturnInsideAPageNeitherClosesTheDialogNorPressesAFocusedButton) {
  class CountedAsks final : public FileNameAsker {
   public:
    // Answers as if the user had cancelled, so a press is counted but no path changes and no real
    // dialog opens.
    bool askFileNames(const FileNameRequest&, std::string&, std::vector<std::string>&) override {
      ++asked;
      return false;
    }
    int asked = 0;
  } chooser;
  setFileNameAsker(&chooser);
  const bool accepted = runDialog(PREFS_GENERAL, [&chooser](CDlgPreferences& d) {
    // A step that stops early still lets the dialog go.
    struct Closer {
      CDlgPreferences& dialog;
      // After accept() the dialog is already hidden. Without the test for that, reject() would
      // replace the accepted result.
      ~Closer() {
        if (dialog.isVisible()) dialog.reject();
      }
    } closer{d};
    // A widget gets the keyboard focus only in an active window, so the key steps have to wait for
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* tolerance = qobject_cast<QDoubleSpinBox*>(field(*d.CurrentPage(), "Filled contour tolerance:"));
    ASSERT_NE(tolerance, nullptr);
    // Qt has separate codes for Return and the keypad's Enter. Each types its own number, so the
    // second pass cannot succeed on what the first one left.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      tolerance->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&] { return tolerance->hasFocus(); }, 5000));
      // Selecting the old number makes the typed text replace it instead of being inserted into
      // it.
      tolerance->selectAll();
      QTest::keyClicks(tolerance, key == Qt::Key_Return ? "0.25" : "0.125");
      QTest::keyClick(tolerance, key);
      ASSERT_TRUE(d.isVisible()) << "key " << key << " in a field";
    }
    EXPECT_DOUBLE_EQ(tolerance->value(), 0.125) << "the field took the typed value";

    d.findChild<QListWidget*>()->setCurrentRow(PREFS_MODELS);
    auto* models = dynamic_cast<CDlgPrefsModels*>(d.CurrentPage());
    ASSERT_NE(models, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return models->isVisible(); }, 5000));
    // Column 2 holds the Browse... button of the row, and column 1 its path.
    auto* browse = qobject_cast<QAbstractButton*>(models->Grid()->cellWidget(0, 2));
    ASSERT_NE(browse, nullptr);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      browse->setFocus();
      ASSERT_TRUE(QTest::qWaitFor([&] { return browse->hasFocus(); }, 5000));
      QTest::keyClick(browse, key);
      EXPECT_EQ(chooser.asked, 0) << "key " << key << " on a focused Browse... button";
      ASSERT_TRUE(d.isVisible()) << "key " << key << " on a focused Browse... button";
    }
    // Space presses a focused button in Qt. The one request counted here shows that the zeros
    // above come from the keys and not from a button that does nothing.
    QTest::keyClick(browse, Qt::Key_Space);
    EXPECT_EQ(chooser.asked, 1) << "the button still works from the keyboard";
    d.accept();
  });
  setFileNameAsker(nullptr);
  EXPECT_TRUE(accepted);
  EXPECT_DOUBLE_EQ(prefsrec().general.filledContourTolerance, 0.125);
}

// Browsing for an executable runs the program's own file dialog, which every file is chosen through.
TEST_F(PreferencesDialogTest, BrowseChoosesTheExecutableThroughTheProgramsFileDialog) {
  class ChosenFile final : public FileNameAsker {
   public:
    // The folder and the name are handed back apart and appear joined in the grid: "/opt/sim/" and
    // "mf2k" become "/opt/sim/mf2k".
    bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
      asked.push_back(request);
      folder = "/opt/sim/";
      names = {"mf2k"};
      return true;
    }
    std::vector<FileNameRequest> asked;
  } chooser;
  setFileNameAsker(&chooser);
  // A dialog of another kind would wait for the user: it is closed, and the test fails.
  QTimer closer;
  // click() would not return while a modal dialog is open, but timers still fire in that dialog's
  // event loop, so this can close it.
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  closer.start(50);
  CDlgPrefsModels page(prefsrec());
  page.Load();
  QTableWidget* grid = page.Grid();
  const struct {
    QString path;
    std::string folder;
  } cases[] = {{NOT_DEFINED_PATH, ouGetProgramDirectory() + "models"}, {"/usr/local/bin/mt3d", "/usr/local/bin"}};
  // An undefined path starts the search in the program's models folder; a defined one starts it in
  // its own folder, so "/usr/local/bin/mt3d" gives "/usr/local/bin".
  for (const auto& c : cases) {
    chooser.asked.clear();
    grid->item(0, 1)->setText(c.path);
    qobject_cast<QAbstractButton*>(grid->cellWidget(0, 2))->click();
    ASSERT_EQ(chooser.asked.size(), 1u) << c.path.toStdString();
    EXPECT_TRUE(chooser.asked[0].open);
    EXPECT_EQ(chooser.asked[0].title, "Select Model Executable");
    EXPECT_EQ(chooser.asked[0].path, c.folder);
    EXPECT_EQ(grid->item(0, 1)->text(), "/opt/sim/mf2k");
  }
  setFileNameAsker(nullptr);
}

}  // namespace
