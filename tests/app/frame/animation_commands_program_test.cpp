// Film loops in the running program: a moving-view film recorded from the main graphics window, a
// film that cannot be made, and Display > Play Animation..., which plays the last film in the player
// window.
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <QLabel>
#include <QMessageBox>
#include <filesystem>
#include <fstream>

#include "RunningProgramFixture.h"
#include "app/animation/FilmLoopRecording.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "platform/UserInterface.h"
#include "support/Flat2DGrid.h"
#include "geom/animation/AnimationOpts.h"
#include "wingui/output/AviReader.h"
#include "wingui/output/FilmLoop.h"
#include "plots/animation/AnimationState.h"
#include "core/view/ViewRecord.h"
#include "wingui/output/AviWriter.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/WindowImage.h"
#include "wingui/output/ui/FilmPlayerWindow.h"

namespace {

constexpr int kPlayAnimation = 37820;

// The program's own service, with the Escape key held once the film holds the given number of frames.
class EscapeAtFrame : public UserInterface {
 public:
  // Members initialise in declaration order, so inner_ takes the service in place before
  // setUserInterface puts this object there. Taken the other way round, inner_ would refer to this
  // object and every forwarded call would recurse without end.
  explicit EscapeAtFrame(int frames) : inner_(userInterface()), frames_(frames) { setUserInterface(this); }
  // Hands the former service back. It is held by reference, so it has to outlive this object, and
  // nested instances must end in reverse order.
  ~EscapeAtFrame() override { setUserInterface(&inner_); }
  int messageBox(const MessageBoxRequest& request) override { return inner_.messageBox(request); }
  void beep() override {}
  void setWaitCursor(bool busy) override { inner_.setWaitCursor(busy); }
  void setStatusBarMessage(const std::string& text, int kind) override { inner_.setStatusBarMessage(text, kind); }
  void clearStatusBarMessage() override { inner_.clearStatusBarMessage(); }
  void setStatusBarPrompt(const std::string& text) override { inner_.setStatusBarPrompt(text); }
  void updateMainWindowTitle() override { inner_.updateMainWindowTitle(); }
  void flushDrawing() override { inner_.flushDrawing(); }
  // Reads as held from the given count onwards, not for a single poll: with frames_ at 3, counts
  // 0, 1 and 2 answer false and 3 or more answer true.
  bool escapePressed() override { return drGetFilmLoopFrameCounter() >= frames_; }

 private:
  UserInterface& inner_;
  int frames_;
};

class AnimationCommandsTest : public RunningProgramFixture {
 protected:
  // The player window and the film are closed while the program still runs, since the base
  // TearDown resets app. The options and the animation state are globals and would otherwise carry
  // over into the next test.
  void TearDown() override {
    if (QMdiSubWindow* player = drFilmPlayerSubWindow()) player->close();
    drCloseFilmLoop();
    flFilmLoopOptions = EAnimationOpts();
    flResetAnimationState();
    RunningProgramFixture::TearDown();
  }
};

TEST_F(AnimationCommandsTest, PlayAnimationPlaysTheLastFilm) {
  start({"zelt"});
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Setting the global film name by hand stands in for a recording: a small film written here
  // becomes the last film.
  flFilmFileName = folder.filePath("kvx.avi").toStdString();
  AviWriter writer;
  ASSERT_TRUE(writer.create(flFilmFileName, {24, 16, 2, 10, 10000, "test"}));
  // The pixel count, 24 * 16 = 384, must match the width and height given to create; the loop
  // writes two frames of one colour each.
  for (uint32_t colour : {0x00FF0000u, 0x0000FF00u})
    ASSERT_TRUE(writer.writeFrame({24, 16, std::vector<uint32_t>(24 * 16, colour)}));
  ASSERT_TRUE(writer.close());

  // Unlike runInModule, this loop does not call updateCommands: the command has to become enabled
  // through the program's own event processing within processUntil's ten seconds.
  ASSERT_TRUE(processUntil([this] { return command(kPlayAnimation)->isEnabled(); }));
  triggerWhenAccepted(kPlayAnimation);
  EXPECT_TRUE(processUntil([] { return drFilmPlayerSubWindow() && drFilmPlayerSubWindow()->isVisible(); }))
      << "the player window shows the film";
}

TEST_F(AnimationCommandsTest, AMovingViewFilmHasOneFramePerFrameAtItsRate) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A reference to the global options, not a copy, so the settings below are what flRecordFilmLoop
  // finds.
  EAnimationOpts& o = flFilmLoopOptions;
  o.filmFileName = folder.filePath("moving.avi").toStdString();
  o.movingView = true;
  o.numberOfFrames = 12;
  ECameraView first, last;
  first.FromCurrentView();
  last = first;
  // Frames count from 0, so 11 is the last of the 12.
  last.frame = 11;
  last.bearing += 90;
  last.width *= 2;
  o.keyViews = {first, last, last};
  o.keyViews[2].frame = 30;  // beyond the film: never reaches the camera
  EXPECT_EQ(flRecordFilmLoop(), 0);
  // The film stays open after recording and is closed before AviReader opens the file.
  EXPECT_EQ(drCloseFilmLoop(), 1);
  EXPECT_EQ(flFilmFileName, o.filmFileName);
  AviReader film;
  ASSERT_TRUE(film.open(o.filmFileName));
  EXPECT_EQ(film.frameCount(), 12);
  EXPECT_DOUBLE_EQ(film.framesPerSecond(), 10.0);
  // Both sides are rounded up to a multiple of 4 by integer division: 1001 gives 1004 / 4 * 4 =
  // 1004, while 1000 gives 1003 / 4 * 4 = 1000.
  EXPECT_EQ(film.width(), (graphics.record().width + 3) / 4 * 4);
  EXPECT_EQ(film.height(), (graphics.record().height + 3) / 4 * 4);
  EXPECT_NEAR(maGetObliqueTheta(), last.bearing, 1e-9) << "the last frame shows the last key view";
}

// A film without a name is recorded under a made name in the current folder, and Play afterwards
// takes that file whatever folder is current by then.
TEST_F(AnimationCommandsTest, AFilmWithoutANameIsRecordedWherePlayFindsIt) {
  startAndShowGraphics();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path().toStdString());
  EAnimationOpts& o = flFilmLoopOptions;
  o.filmFileName.clear();
  o.movingView = true;
  o.numberOfFrames = 2;
  ECameraView view;
  view.FromCurrentView();
  o.keyViews = {view};
  // The result is kept and checked after the folder is restored, so no failing check can leave the
  // process in the temporary folder, which is removed when the test body ends.
  const int recorded = flRecordFilmLoop();
  std::filesystem::current_path(before);
  EXPECT_EQ(recorded, 0);
  EXPECT_EQ(drCloseFilmLoop(), 1);
  const std::filesystem::path film = flFilmFileName;
  EXPECT_TRUE(film.is_absolute()) << flFilmFileName;
  // The temporary folder may be reached through a symbolic link; canonical resolves it so that the
  // same folder compares equal.
  EXPECT_EQ(film.parent_path(), std::filesystem::canonical(folder.path().toStdString()));
  AviReader reader;
  ASSERT_TRUE(reader.open(flFilmFileName));
  EXPECT_EQ(reader.frameCount(), 2);
}

// Recording must leave the global iso-surface records as they were even when it is cut short, so
// one surface and one cap get values first and are compared afterwards.
TEST_F(AnimationCommandsTest, EscapeInTheFourthFrameKeepsThreeFramesAndTheUsersIsoSurfaces) {
  startAndShowGraphics();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(isInitIsoSurface());
  isIsoState.surfaces[0]->value = 5.0;
  isIsoState.caps[1]->exists = 1;
  isIsoState.caps[1]->lower = 5.0;
  EAnimationOpts& o = flFilmLoopOptions;
  o.filmFileName = folder.filePath("stopped.avi").toStdString();
  o.movingView = true;
  o.numberOfFrames = 10;
  ECameraView view;
  view.FromCurrentView();
  o.keyViews = {view};
  {
    // The inner block limits the held Escape to the recording; the program's own service is back
    // before the film is closed and read.
    EscapeAtFrame escape(3);
    // A stopped recording returns 1, as a failed one does, yet the frames made so far remain a
    // readable film.
    EXPECT_EQ(flRecordFilmLoop(), 1);
  }
  EXPECT_EQ(drCloseFilmLoop(), 1);
  AviReader film;
  ASSERT_TRUE(film.open(o.filmFileName));
  EXPECT_EQ(film.frameCount(), 3) << "frames 0 .. 2";
  ASSERT_TRUE(isIsoState.allocated);
  EXPECT_EQ(isIsoState.surfaces[0]->value, 5.0);
  // The second surface was never given a value, so it must still count as unset.
  EXPECT_FALSE(isIsoValueSet(isIsoState.surfaces[1]->value));
  EXPECT_EQ(isIsoState.caps[1]->exists, 1);
  EXPECT_EQ(isIsoState.caps[1]->lower, 5.0);
  isFreeIsoSurfaces();
}

TEST_F(AnimationCommandsTest, AFilmThatCannotBeMadeWarnsOnceAndRecordsNothing) {
  startAndShowGraphics();
  flFilmLoopOptions.filmFileName = "/nonexistent-folder/for/film.avi";
  flFilmLoopOptions.numberOfFrames = 5;
  // Static, because the handler below captures nothing and could not name an automatic variable;
  // cleared because a static keeps its content if the test runs again in the same process.
  static std::vector<std::string> warnings;
  warnings.clear();
  // The handler is set up before recording starts, since a modal box holds up the call that shows
  // it until it is answered.
  whenModal([](QWidget* box) {
    warnings.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
    qobject_cast<QMessageBox*>(box)->accept();
  });
  EXPECT_EQ(flRecordFilmLoop(), 1);
  // Comparing the whole list checks the number of warnings as well as the text.
  EXPECT_EQ(warnings, (std::vector<std::string>{"There was a problem initializing the AVI file."}));
  EXPECT_TRUE(drGetFilmLoopFileName().empty()) << "no film open";
}

// Film frames are stored in a lossy code: colours match within a few steps of each channel. Frames
// hold blue in the low byte, the standard colours red.
bool nearColour(uint32_t framePixel, uint32_t packed) {
  // Channel c sits in byte 2 - c of the frame pixel and in byte c of the packed colour: pure red
  // is 0x00FF0000 in a frame and 0x000000FF packed. The casts to int let a difference go negative
  // instead of wrapping. A difference of 12 still matches, 13 does not, and the top byte is
  // ignored.
  for (int c = 0; c < 3; ++c)
    if (std::abs(static_cast<int>(framePixel >> (8 * (2 - c)) & 0xFF) - static_cast<int>(packed >> (8 * c) & 0xFF)) > 12)
      return false;
  return true;
}

TEST_F(AnimationCommandsTest, ATransientGridFilmShowsTheClockTopRightInItsFirstFrame) {
  startAndShowGraphics();
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20, 20));
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.nc = 9;
  // Every step is constant, at 1, 2 and 3, so its minimum and maximum are the same number.
  steps.values = {std::vector<float>(9, 1.0f), std::vector<float>(9, 2.0f), std::vector<float>(9, 3.0f)};
  steps.times = {0, 10, 20};
  steps.minima = {1, 2, 3};
  steps.maxima = {1, 2, 3};
  ASSERT_NE(fnNewFunctionToScalarList(&ge2DGrid().scalarData, kGridModule2D, steps, nullptr, nullptr, nullptr), nullptr);
  tnSetCurrentModule(MK_GRID2D);
  QTemporaryDir folder;
  EAnimationOpts& o = flFilmLoopOptions;
  o.filmFileName = folder.filePath("clock.avi").toStdString();
  // Runs once the data set exists and the grid module is current; the choices that follow come
  // after it so that it cannot overwrite them.
  o.InitForModule();
  o.transientOrSteady = 0;
  o.displayClock = true;
  const uint32_t kClockFace = drGetStandardColorPacked(13);
  settledPicture();  // the window has shown its first picture
  EXPECT_EQ(flRecordFilmLoop(), 0);
  EXPECT_EQ(drCloseFilmLoop(), 1);
  AviReader film;
  ASSERT_TRUE(film.open(o.filmFileName));
  EXPECT_EQ(film.frameCount(), 3) << "one frame per time step";
  drBitmap first;
  ASSERT_TRUE(film.readFrame(0, &first));
  // The film's width is the window's rounded up to whole blocks.
  const int width = film.width(), side = static_cast<int>(0.12 * width);
  // Pixels lie row by row: in a film 1000 wide the clock's side is 120, the first point checked is
  // (885, 3) and its index is 3 * 1000 + 885 = 3885.
  const auto at = [&first](int x, int y) { return first.pixels[static_cast<std::size_t>(y * first.width + x)]; };
  EXPECT_TRUE(nearColour(at(width - side + 5, 3), kClockFace)) << "the clock's square";
  // Rules out a frame filled with the clock's colour, which would pass the check above.
  EXPECT_FALSE(nearColour(at(3, 3), kClockFace)) << "the rest of the top row is the picture";
  // The fixture's TearDown has no call that deletes the 2D grid, so the test does it.
  daDelete2DGridData();
}

TEST_F(AnimationCommandsTest, StepsOutsideTheRangeWarnAndLeaveAnOlderFilmAlone) {
  startAndShowGraphics();
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20, 20));
  EDataSetList::ScalarSteps steps;
  steps.name = "Head";
  steps.nc = 9;
  steps.values.assign(3, std::vector<float>(9, 1.0f));
  steps.times = {0, 10, 20};
  steps.minima = steps.maxima = {1, 1, 1};
  ASSERT_NE(fnNewFunctionToScalarList(&ge2DGrid().scalarData, kGridModule2D, steps, nullptr, nullptr, nullptr), nullptr);
  tnSetCurrentModule(MK_GRID2D);
  QTemporaryDir folder;
  const std::string film = folder.filePath("older.avi").toStdString();
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // recording starts.
  std::ofstream(film) << "an older film";
  EAnimationOpts& o = flFilmLoopOptions;
  o.filmFileName = film;
  o.InitForModule();  // as the wizard prepares its copy
  ASSERT_TRUE(o.animateDataSet);
  o.transientOrSteady = 0;
  // The steps lie at 0, 10 and 20, so a range of 25 to 30 holds none of them.
  o.beginTime = 25;
  o.endTime = 30;
  static std::vector<std::string> warnings;
  warnings.clear();
  whenModal([](QWidget* box) {
    warnings.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
    qobject_cast<QMessageBox*>(box)->accept();
  });
  EXPECT_EQ(flRecordFilmLoop(), 1);
  EXPECT_EQ(warnings, (std::vector<std::string>{"Data set time steps are not in the time range specified."}));
  std::ifstream in(film);
  std::string text;
  std::getline(in, text);
  // The old text survives only if the range is refused before the file is opened for writing.
  EXPECT_EQ(text, "an older film");
  daDelete2DGridData();
}

}  // namespace
