// DEM files in the running program: File > Open of a DEM written by GDAL shows the import dialog for
// its type with the DEM's rectangle on the clip canvas; dragging the clip rectangle moves it, and OK
// with a name makes a 2D scatter set contoured by "elevations". An Arc grid opened as scatter points
// shows its own title, units and counts; one opened as a grid becomes the 2D grid.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractButton>
#include <QCheckBox>
#include <QtTest/QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "GdalDemFiles.h"
#include "RunningProgramFixture.h"
#include "data/DataSet.h"
#include "io/datafiles/dem/SdtsTestTransfer.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "io/datafiles/dem/import/DemImportState.h"
#include "platform/process/FakeProgram.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Plays a user opening DEM files in the running program, then checks what the program holds
// afterwards. A test writes its input files, calls start, and hands openFile a callback for the
// next window; callbacks nest through whenModal, one level for each further window. What a
// callback reads from widgets is copied into the test's locals, since the windows are gone when
// the expectations run. Those expectations wait behind processUntil, which must see both the
// expected state and, where nothing is created, the last window closed.
constexpr int kFileOpen = 37447;

class DemImportProgramTest : public RunningProgramFixture {
 protected:
  // The import state is reached through free functions and so outlives the fixture. Clearing it
  // here, after the base class has finished, keeps one test's DEMs out of the next test.
  void TearDown() override {
    RunningProgramFixture::TearDown();
    dmiCloseDTEDFiles();
    dmClearDEMData();
  }
  // File > Open of the path; then answers the next window the command shows.
  void openFile(const std::string& path, std::function<void(QWidget*)> then) {
    // A failed ASSERT in this helper leaves only the helper, not the test, so the test still goes
    // on to its own processUntil.
    ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
    // The handler is registered before the command is triggered, so the file dialog finds it
    // waiting. It captures path and then by value, because it may run after openFile has returned.
    whenModal([path, then](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      // "fileNameEdit" is the object name inside Qt's own file dialog, so the lookup depends on
      // that dialog and not a native one being shown.
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
      // Must come before accept: closing the file dialog lets the command go on to its next
      // window, which needs its handler by then.
      whenModal(then);
      // QFileDialog declares accept as protected while QDialog has it public. The cast makes the
      // call possible, and being virtual it still runs the file dialog's own version.
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(kFileOpen);
  }
  // Looks up a dialog item by its number and checks its widget type. A wrong number or type is
  // recorded with the id, but a null pointer still comes back, since ASSERT cannot be used in a
  // function that returns a value. Callers use the result at once, so the id has to exist in the
  // dialog.
  template <typename T>
  static T* item(QWidget* dialog, int id) {
    auto* found = dynamic_cast<T*>(kitDialogItem(dialog, id));
    EXPECT_NE(found, nullptr) << id;
    return found;
  }
  static std::string label(QWidget* dialog, int id) { return item<QLabel>(dialog, id)->text().toStdString(); }
  FakeProgramFolder dir;
};

TEST_F(DemImportProgramTest, AUsgsDemOpensIntoTheClipCanvasAndBecomesAScatterSet) {
  if (!writeGdalDemFiles(dir.folder())) GTEST_SKIP() << "GDAL's Python bindings are not installed";
  start({"zelt"});
  // Collected while the dialog is open and compared after it has closed. The defaults are false
  // and 0, so a callback that never ran fails the checks.
  struct Shown {
    std::string title, entry;
    bool radios = false, smooth = false, drawn = false;
    double movedX = 0, movedY = 0, width = 0, height = 0;
  } shown;
  double width = 0, height = 0;
  bool named = false;
  openFile(dir.folder() + "usgs.dem", [&](QWidget* dialog) {
    // A reference to the live state, so the later reads see the drag. The corner before the drag
    // has to be copied by value for the same reason.
    const demimportrec& state = dmDEMImportState();
    shown.title = dialog->windowTitle().toStdString();
    shown.radios = item<QRadioButton>(dialog, 72)->isEnabled() && item<QRadioButton>(dialog, 73)->isEnabled();
    shown.smooth = item<QCheckBox>(dialog, 76)->isChecked();
    shown.entry = item<QListWidget>(dialog, 10)->item(0)->text().toStdString();
    auto* canvas = item<CCanvasWindowZELT>(dialog, 20);
    // The DEM's rectangle is drawn in colour 6 (selected) over the background.
    const QImage picture = canvas->grab().toImage();
    // Compares the canvas centre with a pixel just inside the frame, which stands for the
    // background. Equal colours would mean that no rectangle covers the centre.
    shown.drawn = picture.pixelColor(canvas->width() / 2, canvas->height() / 2) != picture.pixelColor(CANVAS_FRAME_WIDTH, CANVAS_FRAME_WIDTH);
    const double xmin = state.xmin, ymin = state.ymin;
    width = state.xmax - state.xmin, height = state.ymax - state.ymin;
    const QPoint middle(canvas->width() / 2, canvas->height() / 2);
    QTest::mousePress(canvas, Qt::LeftButton, {}, middle);
    // The move is built by hand so that it carries the left button as held, which makes it a drag;
    // the button that caused the event is NoButton, as Qt has it for moves. sendEvent delivers it
    // before the next line runs.
    QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(20, -10)), canvas->mapToGlobal(QPointF(middle + QPoint(20, -10))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, middle + QPoint(20, -10));
    // The pointer went 20 pixels right and 10 up. Widget y grows downwards and the DEM's y
    // northwards, so the offset (20, -10) has to give a positive change in both x and y.
    shown.movedX = state.xmin - xmin, shown.movedY = state.ymin - ymin;
    shown.width = state.xmax - state.xmin, shown.height = state.ymax - state.ymin;
    // Clicked only after the drag has been measured, because the button may lay the clip rectangle
    // out anew.
    item<QPushButton>(dialog, 21)->click();  // Enclose All DEM(s)
    // Accepts the name question with the name it already offers, which is why the set is later
    // expected to be called "usgs.dem".
    whenModal([&](QWidget* question) {
      named = true;
      static_cast<QDialog*>(question)->accept();
    });
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1; }));
  EXPECT_EQ(shown.title, "Importing USGS DEMs");
  EXPECT_TRUE(shown.radios);
  EXPECT_TRUE(shown.smooth);
  EXPECT_EQ(shown.entry, "usgs.dem");
  EXPECT_TRUE(shown.drawn);
  EXPECT_GT(shown.movedX, 0.0);
  EXPECT_GT(shown.movedY, 0.0);
  // The width is a difference of two shifted coordinates, so it is compared with a small tolerance
  // and not exactly.
  EXPECT_NEAR(shown.width, width, 1e-6) << "moved, not resized";
  EXPECT_NEAR(shown.height, height, 1e-6);
  EXPECT_TRUE(named);
  scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetName(), "usgs.dem");
  EXPECT_EQ(set->points.count, 121);
  functionrec* contoured = set->points.scalars.GetActive(true);
  ASSERT_NE(contoured, nullptr);
  EXPECT_EQ(contoured->GetName(), "elevations");
  // Once the set has been named and made, the import keeps no grid. Cancelling the name leaves
  // one, as the last test shows.
  EXPECT_FALSE(dmDEMImportState().HasGrid());
}

// An SDTS transfer opens by its catalogue and lists that file; its cells, one record a row from the
// north, become scatter points holding at each post what GDAL's SDTS driver reads there.
TEST_F(DemImportProgramTest, AnSdtsTransferOpensByItsCatalogueAndHoldsWhatGdalReads) {
  sdtstest::Transfer transfer;
  transfer.rows = 20, transfer.columns = 30;
  transfer.cells.assign(20, std::vector<int>(30));
  // Values run from -100 to 399 and change by 11 a column and 37 a row before wrapping, so a
  // shifted or transposed read shows up. Row 0, column 0 holds -100; row 19, column 29 holds (703
  // + 319) % 500 - 100 = -78.
  for (int r = 0; r < 20; ++r)
    for (int c = 0; c < 30; ++c) transfer.cells[r][c] = (r * 37 + c * 11) % 500 - 100;
  const double west = 500000, north = 4000000;
  transfer.Place(west, north);
  transfer.Write(dir.folder());
  if (!writeGdalOracle(dir.folder(), "1234CATD.DDF")) GTEST_SKIP() << "GDAL's Python bindings are not installed";
  const GdalBand band = readGdalOracle(dir.folder() + "1234CATD.DDF");
  // The sizes are asserted before the loop below indexes band.values by row and column.
  ASSERT_EQ(band.rows, 20);
  ASSERT_EQ(band.cols, 30);
  start({"zelt"});
  std::string title, entry;
  openFile(dir.folder() + "1234CATD.DDF", [&](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    entry = item<QListWidget>(dialog, 10)->item(0)->text().toStdString();
    item<QCheckBox>(dialog, 76)->setChecked(false);  // the cells as read, not smoothed
    whenModal([&](QWidget* question) { static_cast<QDialog*>(question)->accept(); });
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1; }));
  EXPECT_EQ(title, "Importing USGS DEMs");
  EXPECT_EQ(entry, "1234CATD.DDF");
  scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->points.count, 20 * 30);
  functionrec* elevations = set->points.scalars.GetActive(true);
  ASSERT_NE(elevations, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(elevations->GetScalarValues(0, values, active));
  // n advances with the point list, so values[n] belongs to the point v.
  int n = 0;
  for (const vertexrec* v = set->points.head; v; v = v->next, ++n) {
    // Recovers the cell from the post's position, rounding away floating-point error: with a
    // spacing of 30, x = 500090 gives column 3. Rows are counted southwards from north, so the
    // subtraction is the other way round.
    const int column = static_cast<int>(std::lround((v->x - west) / transfer.xhrs));
    const int row = static_cast<int>(std::lround((north - v->y) / transfer.yhrs));
    ASSERT_TRUE(row >= 0 && row < 20 && column >= 0 && column < 30) << v->x << " " << v->y;
    EXPECT_EQ(values[static_cast<std::size_t>(n)], band.values[row][column]) << row << " " << column;
  }
}

// A GRIDFLOAT pair opens by either of its files: the header names the grid, the ".flt" holds its floats;
// the header has the Arc keys, or the BIL keys of GDAL's EHdr driver.
TEST_F(DemImportProgramTest, AGridFloatOpensByItsDataFileAsByItsHeader) {
  // The length is passed because the data begins with a zero byte, which would end a plain C
  // string at once. Four floats of 4 bytes make 16, lowest byte first, as the header's LSBFIRST
  // says.
  const std::string floats("\x00\x00\xc0\x3f\x00\x00\x20\x40\x00\x00\x60\x40\x00\x00\x90\x40", 16);  // 1.5 2.5 3.5 4.5
  // The unnamed stream is destroyed at the end of the statement, so the file is complete on disk
  // before the program opens it.
  std::ofstream(dir.folder() + "grid.hdr")
      << "ncols 2\nnrows 2\nxllcenter 0\nyllcenter 0\ncellsize 10\nNODATA_value -9999\nbyteorder LSBFIRST\n";
  std::ofstream(dir.folder() + "grid.flt", std::ios::binary) << floats;
  // GDAL's "float.flt" holds 11 values and one missing.
  const bool gdal = writeGdalDemFiles(dir.folder() + "gdal");
  start({"zelt"});
  // The first two cases open the same pair by either file and expect the header's name in the
  // list. The third needs GDAL's files, and its expected name has no folder because the list shows
  // file names only.
  const struct {
    const char* chosen;
    const char* header;
    int points;
  } cases[] = {{"grid.flt", "grid.hdr", 4}, {"grid.hdr", "grid.hdr", 4}, {"gdal/float.flt", "float.hdr", 11}};
  for (const auto& c : cases) {
    // The count of 11 marks the GDAL case, so without the bindings just this one is left out and
    // the test is not skipped.
    if (!gdal && c.points == 11) continue;
    std::string title, entry;
    openFile(dir.folder() + c.chosen, [&](QWidget* dialog) {
      title = dialog->windowTitle().toStdString();
      entry = item<QListWidget>(dialog, 10)->item(0)->text().toStdString();
      item<QCheckBox>(dialog, 76)->setChecked(false);  // the posts as read, not smoothed
      whenModal([](QWidget* question) { static_cast<QDialog*>(question)->accept(); });
      static_cast<QDialog*>(dialog)->accept();
    });
    // Also waits for the frame to take commands again, because the next round triggers File > Open
    // once more.
    ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1 && FrameAcceptsCommands(); })) << c.chosen;
    EXPECT_EQ(entry, c.header) << c.chosen;
    EXPECT_EQ(title, "Importing NED GRIDFLOAT File") << c.chosen;
    scatterrec* set = scGet2DScatterList().active;
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->points.count, c.points) << c.chosen;
    // Without this the next round would find count == 1 at once and check the old set.
    scDeleteAllScatterSets(scGet2DScatterList());
    dmClearDEMData();
  }
}

TEST_F(DemImportProgramTest, AnArcGridAsScatterPointsShowsItsTitleUnitsCountsAndGoesWithDelete) {
  std::ofstream arc(dir.folder() + "square.asc");
  arc << "ncols 101\nnrows 101\nxllcorner 0\nyllcorner 0\ncellsize 1\nNODATA_value -9999\n";
  // Writes 10201 values, cycling through 0 to 6. A line ends after each 101st value, first at n =
  // 100, then at n = 201.
  for (int n = 0; n < 101 * 101; ++n) arc << (n % 7) << (n % 101 == 100 ? "\n" : " ");
  // The stream is a named variable that lives until the test ends, so it is closed here to put its
  // last buffered values on disk.
  arc.close();
  start({"zelt"});
  std::string asked, title, total, clipped;
  // Each flag starts as the opposite of what is expected, so a callback that never runs cannot
  // pass.
  bool radios = true, smooth = true, deleted = false;
  openFile(dir.folder() + "square.asc", [&](QWidget* question) {
    asked = question->windowTitle().toStdString();
    whenModal([&](QWidget* dialog) {
      title = dialog->windowTitle().toStdString();
      radios = item<QRadioButton>(dialog, 72)->isEnabled();
      smooth = item<QCheckBox>(dialog, 76)->isChecked();
      // The new thinning replaces the selected text, and moving the focus to another field then
      // ends the edit as a user would. The counts are read only after that.
      auto* thinning = item<QLineEdit>(dialog, 68);
      thinning->setFocus();
      thinning->selectAll();
      QTest::keyClicks(thinning, "2");
      item<QLineEdit>(dialog, 23)->setFocus();
      // Copied before Delete is clicked, which sets both counts to 0.
      total = label(dialog, 2862), clipped = label(dialog, 27);
      item<QPushButton>(dialog, 17)->click();  // Delete the only DEM
      deleted = item<QListWidget>(dialog, 10)->count() == 0 && !item<QPushButton>(dialog, 17)->isEnabled() &&
                label(dialog, 2862) == "Approximate total points 0" && label(dialog, 27) == "Approximate clipped points 0";
      static_cast<QDialog*>(dialog)->reject();
    });
    static_cast<QDialog*>(question)->accept();  // "Import as scatter points"
  });
  // Cancel creates nothing to wait for, so the wait is on the text the callback stored and on the
  // last window closing.
  ASSERT_TRUE(processUntil([&] { return !clipped.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(asked, "ARCINFO data");
  EXPECT_EQ(title, "Importing ArcInfo Grid");
  EXPECT_FALSE(radios);
  EXPECT_FALSE(smooth);
  EXPECT_EQ(total, "Approximate total points 10201");
  // Thinning by 2 in both directions keeps about a quarter of the posts: 10201 / 4 = 2550.25,
  // shown as 2550. The total is not thinned.
  EXPECT_EQ(clipped, "Approximate clipped points 2550");
  EXPECT_TRUE(deleted) << "an empty list, Delete disabled, counts of 0";
  EXPECT_EQ(scGet2DScatterList().count, 0);
  EXPECT_EQ(dmDEMImportState().demCount(), 0) << "Cancel leaves no DEMs";
}

TEST_F(DemImportProgramTest, AnArcGridAsAGridBecomesThe2DGridShowingItsDataSet) {
  std::ofstream(dir.folder() + "site.asc") << "ncols 3\nnrows 2\nxllcorner 1000\nyllcorner 2000\ncellsize 5\n"
                                              "NODATA_value -9999\n1 2 3\n4 -9999 6\n";
  start({"zelt"});
  std::string asked;
  openFile(dir.folder() + "site.asc", [&](QWidget* question) {
    asked = question->windowTitle().toStdString();
    // Scatter points are the preset choice, as the test above gets them by accepting alone, so the
    // grid choice has to be checked before accept.
    for (QRadioButton* choice : question->findChildren<QRadioButton*>())
      if (choice->text() == "Import as a grid") choice->setChecked(true);
    static_cast<QDialog*>(question)->accept();
  });
  ASSERT_TRUE(processUntil([&] { return ge2DGrid().exists() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(asked, "ARCINFO data");
  gridrec& grid = ge2DGrid();
  EXPECT_EQ(grid.countX, 3);
  EXPECT_EQ(grid.countY, 2);
  EXPECT_EQ(grid.originX, 1000.0);
  functionrec* shown = grid.scalarData.GetActive(false);
  ASSERT_NE(shown, nullptr);
  // The data set is named after the file without its extension, while the scatter set of the first
  // test keeps "usgs.dem" whole.
  EXPECT_EQ(shown->GetName(), "site");
  EXPECT_EQ(shown->GetTimestepMax(0), 6.0);
  EXPECT_EQ(scGet2DScatterList().count, 0);
}

// Three imports build on each other's state: the first leaves a grid behind, the second is offered
// it and is cancelled, the third is refused. Their order cannot be changed.
TEST_F(DemImportProgramTest, AKeptGridIsOfferedToTheNextImportAndOneOfAnotherTypeClosesIt) {
  std::ofstream(dir.folder() + "small.asc") << "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n"
                                               "NODATA_value -9999\n1 2\n";
  std::ofstream(dir.folder() + "other.dem") << "not a grid of the same kind\n";
  start({"zelt"});
  bool nameAsked = false;
  openFile(dir.folder() + "small.asc", [&](QWidget* question) {
    whenModal([&](QWidget* dialog) {
      // The third window asks for the name. Rejecting it after the import dialog was accepted is
      // what leaves a grid held but not turned into a set.
      whenModal([&](QWidget* name) {
        nameAsked = true;
        static_cast<QDialog*>(name)->reject();
      });
      static_cast<QDialog*>(dialog)->accept();
    });
    static_cast<QDialog*>(question)->accept();
  });
  ASSERT_TRUE(processUntil([&] { return nameAsked && !QApplication::activeModalWidget(); }));
  ASSERT_TRUE(dmDEMImportState().HasGrid()) << "kept when the name was cancelled";

  // Kept on Yes, the grid's DEM joins the new file; Cancel puts back what was held.
  int listed = 0;
  bool cancelled = false;
  openFile(dir.folder() + "small.asc", [&](QWidget* question) {
    whenModal([&](QWidget* keep) {
      whenModal([&](QWidget* dialog) {
        // Two entries: the kept DEM and the file just opened, even though both are small.asc.
        listed = item<QListWidget>(dialog, 10)->count();
        cancelled = true;
        static_cast<QDialog*>(dialog)->reject();
      });
      // The button is found by its text with the mnemonic '&' removed, so "&Yes" matches too.
      for (QAbstractButton* button : keep->findChildren<QAbstractButton*>())
        if (button->text().remove('&') == "Yes") button->click();
    });
    static_cast<QDialog*>(question)->accept();
  });
  ASSERT_TRUE(processUntil([&] { return cancelled && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(listed, 2);
  // Cancel returns to the one DEM held before. In the Arc grid test nothing was held, and there
  // the same Cancel leaves 0.
  EXPECT_EQ(dmDEMImportState().demCount(), 1);
  EXPECT_TRUE(dmDEMImportState().HasGrid());

  // "none" means the callback has not run. A message box without the label gives an empty string
  // instead, so the wait ends in that case too and the comparison reports it.
  std::string warned = "none";
  openFile(dir.folder() + "other.dem", [&](QWidget* message) {
    // "qt_msgbox_label" is the object name Qt gives the text label of a QMessageBox.
    const auto* text = message->findChild<QLabel*>("qt_msgbox_label");
    warned = text ? text->text().toStdString() : "";
    static_cast<QDialog*>(message)->accept();
  });
  ASSERT_TRUE(processUntil([&] { return warned != "none" && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(warned, "New DEM files do not match existing DEM(s) type and will not be read in.");
  EXPECT_EQ(scGet2DScatterList().count, 0);
  EXPECT_TRUE(dmDEMImportState().HasGrid());
}

}  // namespace
