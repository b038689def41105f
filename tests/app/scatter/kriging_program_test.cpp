// Kriging in the running program: from the interpolation options to the kriging options, search
// options and variogram editor (with what each kriging dialog enables and stores), then
// Interpolate -> Active TIN with kriging, the jackknife and its summary, and Gaussian simulations
// run by the test's own field generator.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "app/scatter/ui/DlgJackknifeSummary.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/GaussOptions.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/ui/DlgKrigopts.h"
#include "geom/scatter/kriging/ui/DlgKrigvaropts.h"
#include <QMessageBox>
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "geom/tin/Tin.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Command numbers for trigger(), except kSolutionNameEdit, which is a control number looked up
// with kitDialogItem inside the Gaussian options dialog.
enum {
  kInterpOptions2D = 37169, kKrigingProgramInterpolateToTin2D = 37177, kJackknife2D = 37168, kSummary2D = 37171,
  kGaussianOptions = 37902, kRunGaussian = 37952, kSolutionNameEdit = 125,
};

// Clicks the enabled button with the text (the option dialog has three "Options...").
void krigingProgramPress(QWidget* dialog, const QString& text) {
  // The text must match exactly, down to the two spaces in "Standard  Variogram". Disabled buttons
  // are passed over, so among several "Options..." the first one that can be used is clicked. When
  // the click opens a modal dialog, click() returns only after that dialog has closed, so its
  // whenModal handler has to be registered before this call.
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->text() == text && button->isEnabled()) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

// Unlike krigingProgramPress, this also finds disabled buttons, which the checks on isEnabled()
// need. With no match it records a failure and returns null, so callers assert on the result
// before using it.
QAbstractButton* krigingProgramButton(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->text() == text) return button;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// Starts the program on one scatter set and one TIN written to temporary files. The interpolation
// options and the kriging data are global, so SetUp resets them before the program starts, and a
// test that changes other global records has to put them back itself.
class KrigingProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    gInterpOptions2D() = EInterpOptions(true, false);
    krResetKrigingData();
    // Both streams are temporaries, destroyed at the end of their statements, so the files are
    // flushed and closed before start() names them. The six points span 10 by 10 and their values
    // run from 1 to 4; later expectations rest on both facts.
    std::ofstream(scatterFile) << "SCAT2D\nXYD 6 wells 1 conc\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n5 5 2.5\n8 3 2\n";
    // The three vertices lie inside the square of the scatter points, so each one is interpolated
    // from data around it.
    std::ofstream(tinFile) << "TIN\nBEGT\nTNAM \"surface\"\nMAT 1\nVERT 3\n2 2 0 0\n9 2 0 0\n5 8 0 0\nENDT\n";
    start({"zelt", "-f", scatterFile.string(), tinFile.string()});
    // The files are read while events are processed, so the wait is for both objects. conc() and
    // tnGetActiveTin() are used without further waiting once this has passed.
    ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1 && tnGetTinCount() == 1; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    krResetKrigingData();
    std::filesystem::remove(scatterFile);
    std::filesystem::remove(tinFile);
  }
  // Waits until the command is enabled before triggering it. The dialog it opens may appear only
  // later, so tests register their handler first and then wait with processUntil for a result. A
  // failed ASSERT here leaves only this helper, not the test that called it.
  void trigger(int id) {
    ASSERT_TRUE(processUntil([this, id] { return command(id)->isEnabled(); }));
    triggerWhenAccepted(id);
  }
  // The first dataset of the active set, looked up afresh on each call. It stays "conc" after a
  // jackknife because new datasets go behind it. There must be an active set, which SetUp has
  // waited for.
  static functionrec* conc() { return scGetActiveScatterSet(scGet2DScatterList())->points.scalars.head(); }

  std::filesystem::path folder = std::filesystem::temp_directory_path();
  // The process number keeps test processes running at the same time from sharing files. folder
  // and tag must stay declared above the two paths, since members are initialised in the order of
  // declaration.
  std::string tag = std::to_string(QCoreApplication::applicationPid());
  std::filesystem::path scatterFile = folder / ("zelt-krig-" + tag + ".xy");
  std::filesystem::path tinFile = folder / ("zelt-krig-" + tag + ".tin");
};

TEST_F(KrigingProgramTest, OptionsEditorAndKrigingToTheTin) {
  // Filled in by the handlers and checked after the dialogs have closed; a title still empty means
  // its dialog never came up.
  QString searchTitle, editorTitle;
  bool fitted = false;
  // Interpolation Options: Kriging, then its Options...
  whenModal([&](QWidget* options) {
    krigingProgramPress(options, "Kriging");
    // The handlers nest as the dialogs do: each is registered just before the click that opens its
    // dialog, and that click returns only when the inner dialog has been answered. Registering one
    // later would leave the dialog waiting with nobody to close it.
    whenModal([&](QWidget* kriging) {
      EXPECT_EQ(kriging->windowTitle(), "Kriging Options");
      whenModal([&](QWidget* search) {
        searchTitle = search->windowTitle();
        krigingProgramPress(search, "OK");
      });
      krigingProgramPress(kriging, "Search Options...");
      whenModal([&](QWidget* editor) {
        editorTitle = editor->windowTitle();
        // This click is what creates the experimental variogram and the single model structure
        // that are checked below; the dataset had neither when the dialog opened.
        krigingProgramPress(editor, "Standard  Variogram");
        krigingProgramPress(editor, "OK");
      });
      krigingProgramPress(kriging, "Edit Variograms...");
      krigingProgramPress(kriging, "OK");
    });
    krigingProgramPress(options, "Options...");
    // Set only after the click on "Options..." has returned, so true means that the kriging,
    // search and editor dialogs have all been through. The outer OK is still to come, which is why
    // the wait below also asks that no modal dialog is left.
    fitted = true;
    krigingProgramPress(options, "OK");
  });
  trigger(kInterpOptions2D);
  ASSERT_TRUE(processUntil([&fitted] { return fitted && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(searchTitle, "Search Options");
  EXPECT_EQ(editorTitle, "Variogram Editor");
  EXPECT_EQ(gInterpOptions2D().method, IN_KRIGING);
  const EKrigingData* data = krGetKrigingData(conc(), 0);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->expVariograms.size(), 1u);
  ASSERT_EQ(data->structures.size(), 1u);
  const EExpVariogram& variogram = *data->expVariograms[0];
  EXPECT_EQ(variogram.name, "semivariogram_1");
  // The starting model is scaled from the experimental variogram: a maxGamma of 2 would give a
  // contribution of 1.25, and a maxDistance of 8 a range of 6.
  EXPECT_DOUBLE_EQ(data->structures[0]->contribution, 0.625 * variogram.maxGamma);
  EXPECT_DOUBLE_EQ(data->structures[0]->range, 0.75 * variogram.maxDistance);

  // Interpolate -> Active TIN with kriging: the errors first, then the estimates.
  whenModal([](QWidget* dialog) { krigingProgramPress(dialog, "OK"); });
  tinrec* tin = tnGetActiveTin();
  // Counted before the command, so the wait asks for exactly two more datasets whatever the TIN
  // already carried.
  const int before = tin->vertices.scalars.count();
  trigger(kKrigingProgramInterpolateToTin2D);
  ASSERT_TRUE(processUntil([tin, before] { return tin->vertices.scalars.count() == before + 2; }));
  // The estimates are expected to become the active dataset although the errors are added before
  // them.
  functionrec* made = tin->vertices.scalars.GetActive(false);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "conc_krig");
  std::vector<std::string> names;
  for (functionrec* d = tin->vertices.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
  ASSERT_GE(names.size(), 2u);
  // Only the last two names are compared, so datasets the TIN had before do not matter. The size
  // check above keeps end() - 2 within the vector.
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"conc_krig_err", "conc_krig"}));
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(made->GetScalarValues(0, values, active));
  ASSERT_EQ(values.size(), 3u);
  // The data run from 1 to 4. Kriging weights can be negative, so an estimate may pass the data a
  // little; the bounds allow half a unit on each side.
  for (float v : values) {
    EXPECT_GT(v, 0.5f);
    EXPECT_LT(v, 4.5f);
  }

  // Jackknifing adds two datasets to the set; the summary compares conc with itself.
  whenModal([](QWidget* dialog) { krigingProgramPress(dialog, "OK"); });
  trigger(kJackknife2D);
  // conc, its errors and its estimates make three.
  ASSERT_TRUE(processUntil([] { return scGetActiveScatterSet(scGet2DScatterList())->points.scalars.count() == 3; }));
  QString mean, rms;
  whenModal([&](QWidget* dialog) {
    auto* summary = dynamic_cast<CDlgJackknifeSummary*>(dialog);
    ASSERT_NE(summary, nullptr);
    // Statistic 0 is the mean error and 2 the root mean square. They are copied out before "Done"
    // closes the dialog.
    mean = summary->StatisticText(0);
    rms = summary->StatisticText(2);
    krigingProgramPress(summary, "Done");
  });
  trigger(kSummary2D);
  // A mean that is no longer empty shows that the handler ran; without that test the wait could
  // end before the dialog had opened.
  ASSERT_TRUE(processUntil([&mean] { return !mean.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(mean, "0");  // the active dataset against itself
  EXPECT_EQ(rms, "0");
}

// A step without kriging data starts from the diagonal of its own points, whatever radius an
// earlier set or run left in the working record.
TEST_F(KrigingProgramTest, ANewKrigingRecordTakesItsOwnPointsDiagonalAsSearchRadius) {
  // None of the three values is near the expected 14.14, so a radius taken over from the working
  // record would show in each pass.
  for (double left : {-1.0, 1.0, 5000.0}) {
    SCOPED_TRACE(left);
    // Removes the record that the pass before stored. Otherwise the dialog would find kriging data
    // for the step and the new record would not be tested.
    krSetKrigingData(conc(), 0, nullptr);
    krWorkingKrigingData().searchRadius = left;
    whenModal([](QWidget* kriging) { krigingProgramPress(kriging, "OK"); });
    // Called directly rather than through a command: it returns once the handler has closed the
    // dialog, so no wait is needed before the data are read.
    krRunKrigingOptionsDialog(true, conc(), 0, scGetActiveScatterSet(scGet2DScatterList()), nullptr);
    const EKrigingData* data = krGetKrigingData(conc(), 0);
    ASSERT_NE(data, nullptr);
    // The points span 10 by 10, so the diagonal is sqrt(100 + 100), about 14.14.
    EXPECT_DOUBLE_EQ(data->searchRadius, std::sqrt(200.0));
  }
}

// Kriging Options and its sub-dialogs: what each enables, and what OK and Cancel store.
TEST_F(KrigingProgramTest, KrigingDialogsEnableAndStoreAsTheirChoicesSay) {
  // A reference to the global options, not a copy, so the checks inside the handlers see what a
  // dialog has stored while it is still open.
  krigingrec& k = krGetKrigingOptions();
  k = krigingrec{};
  krWorkingKrigingData().searchRadius = -1.0;
  // Lowered first, so that the check after the dialog sees a flag raised by the dialog and not one
  // left from loading the files.
  setProjectModifiedFlags(0x1, 0);
  struct DriftBox {
    const char* text;
    bool enabled;  // in 2D
  };
  const DriftBox driftBoxes[] = {{"Linear drift in X", true},          {"Linear drift in Z", false},
                                 {"Quadratic drift in Z", false},      {"Cross-quadratic drift in Y", true},
                                 {"Cross-quadratic drift in Z", false}};
  // Both start at the opposite of what is expected, so the test also fails when the search
  // dialog's handler does not run.
  bool octantWithNormal = true, octantWithOctant = false;
  whenModal([&](QWidget* kriging) {
    QAbstractButton* drift = krigingProgramButton(kriging, "Drift...");
    ASSERT_NE(drift, nullptr);
    // Ordinary is clicked first so that the click on Simple is a real change, from method 1 to 0.
    krigingProgramPress(kriging, "Ordinary Kriging");
    EXPECT_FALSE(drift->isEnabled());
    krigingProgramPress(kriging, "Simple Kriging");
    EXPECT_TRUE(drift->isEnabled());
    EXPECT_EQ(k.method, 0);  // a click stores the choice at once
    whenModal([&](QWidget* dialog) {
      for (const DriftBox& box : driftBoxes) {
        QAbstractButton* check = krigingProgramButton(dialog, box.text);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->isEnabled(), box.enabled) << box.text;
      }
      krigingProgramButton(dialog, "Linear drift in X")->click();
      krigingProgramPress(dialog, "OK");
    });
    drift->click();
    // Linear drift in X is the first drift flag. It is already stored here, after the drift
    // dialog's OK, with the kriging dialog still open.
    EXPECT_EQ(k.drift[0], 1);
    whenModal([&](QWidget* search) {
      QWidget* perOctant = kitDialogItem(search, 14);
      // Read before and after "Octant" is pressed: control 14 is off under the default search type
      // and comes on with the octant search.
      octantWithNormal = perOctant->isEnabled();
      krigingProgramPress(search, "Octant");
      octantWithOctant = perOctant->isEnabled();
      krigingProgramPress(search, "OK");
    });
    krigingProgramPress(kriging, "Search Options...");
    // Going back to ordinary kriging with drift[0] still 1 is what gives the check on the drift
    // flags below something to clear.
    krigingProgramPress(kriging, "Ordinary Kriging");
    krigingProgramPress(kriging, "OK");
  });
  krRunKrigingOptionsDialog(true, conc(), 0, scGetActiveScatterSet(scGet2DScatterList()), nullptr);
  EXPECT_FALSE(octantWithNormal);
  EXPECT_TRUE(octantWithOctant);
  EXPECT_EQ(k.searchType, 1);
  EXPECT_EQ(k.method, 1);
  for (int flag : k.drift) EXPECT_EQ(flag, 0);  // ordinary kriging keeps no drift term
  EXPECT_TRUE(testProjectModifiedFlags(0x1));
  // The step had no kriging data: the new record's radius is the diagonal of the points' extents.
  const EKrigingData* data = krGetKrigingData(conc(), 0);
  ASSERT_NE(data, nullptr);
  EXPECT_DOUBLE_EQ(data->searchRadius, std::sqrt(200.0));

  // Experimental Variogram: the type list stores at once, the edits and the name only on OK.
  EExpVariogram variogram;
  struct Answer {
    const char* button;
    bool accepted;
    std::string name;
  };
  // Both passes edit the same variogram. Cancel leaves the name "variogram" but keeps the new
  // type; OK then builds the name from the type and the number passed in, so correlogram and 3
  // give "correlogram_3".
  for (const Answer& answer : {Answer{"Cancel", false, "variogram"}, Answer{"OK", true, "correlogram_3"}}) {
    bool dipEnabled = true;
    whenModal([&](QWidget* dialog) {
      dipEnabled = kitDialogItem(dialog, 38)->isEnabled() || kitDialogItem(dialog, 39)->isEnabled() ||
                   kitDialogItem(dialog, 40)->isEnabled();
      qobject_cast<QComboBox*>(kitDialogItem(dialog, 7))->setCurrentIndex(KR_CORRELOGRAM);
      krigingProgramPress(dialog, answer.button);
    });
    EXPECT_EQ(krRunExpVariogramDialog(variogram, true, 3, nullptr), answer.accepted) << answer.button;
    EXPECT_FALSE(dipEnabled) << "the dip edits are off in 2D";
    EXPECT_EQ(variogram.variogramType, KR_CORRELOGRAM) << answer.button;
    EXPECT_EQ(variogram.name, answer.name) << answer.button;
  }
  // The options outlive the test, so they go back to their defaults for the next one.
  k = krigingrec{};
}

TEST_F(KrigingProgramTest, GaussianSimulationNeedsACellCentredGrid) {
  ASSERT_TRUE(fdiBuildUnit3DGrid(3, 4, 1));
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    krigingProgramPress(dialog, "Cancel");
  });
  trigger(kGaussianOptions);
  ASSERT_TRUE(processUntil([&title] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Gaussian Simulations Options");

  // The 3D grid is global too: the type is changed only for this run and set back at the end of
  // the test.
  ge3DGrid().gridType = kMeshCentred;
  QString information;
  whenModal([&information](QWidget* box) {
    information = qobject_cast<QMessageBox*>(box)->text();
    qobject_cast<QMessageBox*>(box)->accept();
  });
  trigger(kRunGaussian);
  // The text becomes non-empty only when the message box has appeared, so the wait cannot end
  // before the refusal.
  ASSERT_TRUE(processUntil([&information] { return !information.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(information, "Grid must be cell centered to run this simulation.");
  ge3DGrid().gridType = kCellCentred;
}

// Typing a character a name cannot hold into the solution name warns and drops it; OK with an
// empty name is refused and the dialog stays open.
TEST_F(KrigingProgramTest, TheSolutionNameLosesInvalidCharactersAndMustNotBeEmpty) {
  ASSERT_TRUE(fdiBuildUnit3DGrid(3, 4, 1));
  const std::string before = gGaussOptions().name;
  QString warning, refusal, cleaned;
  bool stayedOpen = false, closed = false;
  // Registers a handler for the next message box, which keeps its text and accepts it. The
  // reference is to the caller's string, so it stays valid after this lambda returns, and it must
  // live until the box has been shown.
  const auto answer = [](QString& text) {
    whenModal([&text](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      text = message->text();
      message->accept();
    });
  };
  whenModal([&](QWidget* dialog) {
    auto* name = qobject_cast<QLineEdit*>(kitDialogItem(dialog, kSolutionNameEdit));
    ASSERT_NE(name, nullptr);
    name->clear();
    answer(warning);
    // The keys go in one at a time. The slash brings up the warning in the middle of the typing,
    // and the handler has to close it before the "b" can arrive, which leaves "ab".
    QTest::keyClicks(name, "a/b");
    cleaned = name->text();
    name->clear();
    answer(refusal);
    krigingProgramPress(dialog, "OK");
    // Read between the refused OK and the Cancel, the only moment that tells whether the refusal
    // kept the dialog open.
    stayedOpen = dialog->isVisible();
    krigingProgramPress(dialog, "Cancel");
    closed = true;
  });
  trigger(kGaussianOptions);
  ASSERT_TRUE(processUntil([&closed] { return closed && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(cleaned, "ab");
  EXPECT_TRUE(warning.startsWith("You have entered one of the following invalid characters:")) << warning.toStdString();
  EXPECT_TRUE(warning.endsWith("\n\n             It will be removed from the name"));
  EXPECT_EQ(refusal, "Please enter a name");
  EXPECT_TRUE(stayedOpen);
  // The dialog ended with Cancel, so neither "ab" nor the empty name may reach the options.
  EXPECT_EQ(gGaussOptions().name, before);
}

// Copying the data set's variogram over one already set asks first, as a warning with Yes and No.
TEST_F(KrigingProgramTest, CopyingTheDataSetVariogramOverASetOneAsksYesOrNo) {
  ASSERT_TRUE(fdiBuildUnit3DGrid(3, 4, 1));
  // Gives conc a kriging record to copy from; with variogramSet at 1 there is also one to
  // overwrite, which is the case that brings up the question.
  krSetKrigingData(conc(), 0, std::make_unique<EKrigingData>());
  gGaussOptions().variogramSet = 1;
  QString question;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool closed = false;
  whenModal([&](QWidget* dialog) {
    whenModal([&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      question = message->text();
      buttons = message->standardButtons();
      icon = message->icon();
      message->button(QMessageBox::No)->click();
    });
    krigingProgramPress(dialog, "Copy Dataset Variogram");
    krigingProgramPress(dialog, "Cancel");
    closed = true;
  });
  trigger(kGaussianOptions);
  ASSERT_TRUE(processUntil([&closed] { return closed && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(question, "Do you wish to overwrite the current kriging data?");
  // Compares the whole set of buttons, so an extra one such as Cancel would fail as well.
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(icon, QMessageBox::Warning);
}

// The options dialog names the run "my run"; each run waits for the generator's dialog to say it
// finished and closes it. Ten realisations land in "my_run", the second run's in "my_run (2)", with
// the same fields since the seed was set once, by the dialog.
TEST_F(KrigingProgramTest, GaussianSimulationsRunTheGeneratorAndReadItsFields) {
  // 3 by 4 cells in 2 layers make 24 values, 12 to a layer.
  ASSERT_TRUE(fdiBuildUnit3DGrid(3, 4, 2));
  SetModelExecutablePath(MODEL_FIELDGEN, FAKE_FIELDGEN);
  EGaussOptions& options = gGaussOptions();
  // The options are global and may hold structures from an earlier test; the run is given exactly
  // one, with its default values.
  options.kriging.structures.clear();
  options.kriging.structures.push_back(std::make_unique<EVariogramStructure>());
  options.numRealizations = 10;
  options.truncate = 0;
  bool accepted = false;
  whenModal([&accepted](QWidget* dialog) {
    // The name edit is found by the text it shows, so this relies on the options still holding the
    // name "gaussian" when the dialog opens. The space typed here is stored as an underscore.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
      if (edit->text() == "gaussian") edit->setText("my run");
    krigingProgramPress(dialog, "OK");
    accepted = true;
  });
  trigger(kGaussianOptions);
  ASSERT_TRUE(processUntil([&accepted] { return accepted && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(options.name, "my_run");

  // Runs the simulation once and returns the tree folder with its fields, or null if none
  // appeared. It uses EXPECT because a gtest ASSERT cannot be used in a function that returns a
  // value; the caller asserts on the folders.
  const auto runOnce = [this](const char* folderName) -> ETreeItem* {
    QStringList lines;
    whenModal([&lines](QWidget* dialog) {
      auto* list = dialog->findChild<QListWidget*>();
      bool help = false;
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) help = help || button->text() == "Help...";
      EXPECT_TRUE(help) << "the run dialog has its Help button";
      // The generator runs while its dialog is open, so the handler only sets up a wait for the
      // last line. The lines are copied out before "Close", because the list belongs to the
      // dialog.
      whenReady([list] { return list->count() > 0 && list->item(list->count() - 1)->text() == "FIELDGEN finished."; },
                [dialog, list, &lines] {
                  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
                  krigingProgramPress(dialog, "Close");
                },
                "the generator did not finish");
    });
    trigger(kRunGaussian);
    ETreeItem* folder = nullptr;
    // A folder alone is not enough: the wait goes on until all ten datasets are in it and the
    // dialog is gone. The search is repeated at each poll, as the folder does not exist at first.
    EXPECT_TRUE(processUntil([&folder, folderName] {
      folder = ptFindDescendantOfKindNamed(ge3DGrid().treeItem, TI_FOLDER, folderName, true);
      return folder && ptCountChildrenOfKind(folder, TI_FUNC) == 10 && !QApplication::activeModalWidget();
    }));
    EXPECT_TRUE(lines.contains("Simulation 10 of 10")) << lines.join("|").toStdString();
    EXPECT_FALSE(lines.contains("Executable crashed!"));
    return folder;
  };
  ETreeItem* first = runOnce("my_run");
  ETreeItem* second = runOnce("my_run (2)");
  ASSERT_TRUE(first && second);
  // Collects the name and first-step values of each dataset in the folder, in tree order. Children
  // that are not datasets are skipped.
  const auto fields = [](ETreeItem* folder) {
    std::vector<std::pair<std::string, std::vector<float>>> found;
    for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) {
      auto* node = dynamic_cast<ETreeItemFunc*>(c);
      if (!node) continue;
      functionrec* dataset = node->GetDataSet();
      std::vector<float> values;
      std::vector<unsigned char> active;
      dataset->GetScalarValues(0, values, active);
      found.emplace_back(dataset->GetName(), values);
    }
    return found;
  };
  const auto firstFields = fields(first);
  ASSERT_EQ(firstFields.size(), 10u);
  // The number is padded to two digits for ten realisations, so 1 gives "01" and 10 gives "10".
  EXPECT_EQ(firstFields.front().first, "my_run01");
  EXPECT_EQ(firstFields.back().first, "my_run10");
  ASSERT_EQ(firstFields.front().second.size(), 24u);
  // Index 12 is the first cell of the second layer, straight below or above index 0.
  EXPECT_EQ(firstFields.front().second[0], firstFields.front().second[12]);  // layer 2 repeats layer 1
  // Compares names as well as values, exactly: the "(2)" is on the folder only, and its datasets
  // are again my_run01 to my_run10.
  EXPECT_EQ(fields(second), firstFields);
  // The run's folder is emptied; nothing was left beside the generator.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(FAKE_FIELDGEN).parent_path() / "inputdata.gss"));
}

}  // namespace
