/*
 * Writes a small three-colour loop with AviWriter and plays it in the player window inside an MDI
 * area, checking what appears on screen. The tests find the label, slider and buttons as child
 * widgets and read the shown frame from one pixel of the label. The player is reached through
 * global functions: the area must be installed before a loop is played and taken out before it is
 * destroyed. Closing takes effect through the event loop, so the tests wait for the player to
 * vanish before they go on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSlider>
#include <QToolButton>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>
#include <set>

#include "app/ui/graphics/GuiFixture.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/output/AviWriter.h"
#include "wingui/output/FilmLoop.h"
#include "wingui/output/FilmPlayer.h"
#include "wingui/output/ui/FilmPlayerWindow.h"
#include "wingui/windows/ui/QtLegacyWindow.h"

namespace {

// Processes events until the condition holds; false after ten seconds (busy machines are slow).
bool waitUntil(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  // The condition is tested before the first events run, so one that already holds costs no time.
  while (!condition()) {
    if (timer.elapsed() > 10000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The frames of the loops below: red, green and blue, exact in 5 bits a channel.
constexpr uint32_t colours[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};

// A loop of three 24 x 16 frames, one in each colour.
bool writeColourLoop(const std::string& file) {
  AviWriter writer;
  if (!writer.create(file, {24, 16, 1, 20, 10000, "test"})) return false;
  for (uint32_t colour : colours)
    if (!writer.writeFrame({24, 16, std::vector<uint32_t>(24 * 16, colour)})) return false;
  // Closing is part of the result: a loop that cannot be finished counts as not written.
  return writer.close();
}

TEST(FilmPlayerWindow, ALoopFromTheAviWriterPlaysInAChildWindowOfTheClientArea) {
  // The application object must exist before the first widget is made.
  ensureGraphicsApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string file = folder.filePath("loop.avi").toStdString();
  ASSERT_TRUE(writeColourLoop(file));

  QMdiArea area;
  area.resize(300, 200);
  area.show();
  drInstallFilmPlayer(&area);
  ASSERT_EQ(drPlayFilmLoopFile(file, true), 3);
  QMdiSubWindow* player = drFilmPlayerSubWindow();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(drPlayFilmLoopFile(file, true), 0) << "one player at a time";

  // Every frame comes on screen in turn as the loop runs.
  auto* view = player->widget()->findChild<QLabel*>("filmFrame");
  ASSERT_NE(view, nullptr);
  std::set<QRgb> seen;
  EXPECT_TRUE(waitUntil([&] {
    const QPixmap shown = view->pixmap();
    // The mask drops the alpha byte, so the pixel compares with plain red, green and blue. The set
    // ignores repeats, so its size reaches 3 only when all the colours were shown.
    if (!shown.isNull()) seen.insert(shown.toImage().pixel(5, 5) & 0xFFFFFF);
    return player->isVisible() && seen.size() == 3;
  }));
  EXPECT_EQ(seen, (std::set<QRgb>{0xFF0000, 0x00FF00, 0x0000FF}));
  EXPECT_EQ(view->size(), QSize(24, 16));

  // Pause holds the frame; Step shows the next one; the slider follows and shows the frame it is moved to.
  const auto shownColour = [view] { return view->pixmap().toImage().pixel(5, 5) & 0xFFFFFF; };
  auto* pause = player->widget()->findChild<QToolButton*>();
  ASSERT_NE(pause, nullptr);
  ASSERT_EQ(pause->text(), "Pause");
  pause->click();
  EXPECT_EQ(pause->text(), "Play");
  auto* slider = player->widget()->findChild<QSlider*>();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->maximum(), 2);
  const int held = slider->value();
  const QRgb heldColour = shownColour();
  QApplication::processEvents(QEventLoop::AllEvents, 300);
  EXPECT_EQ(shownColour(), heldColour) << "a paused loop stays on its frame";
  QToolButton* step = nullptr;
  for (QToolButton* button : player->widget()->findChildren<QToolButton*>())
    if (button->text() == "Step") step = button;
  ASSERT_NE(step, nullptr);
  step->click();
  // Wraps round, so a step from frame 2 shows frame 0.
  EXPECT_EQ(slider->value(), (held + 1) % 3);
  EXPECT_EQ(shownColour(), colours[(held + 1) % 3] & 0xFFFFFF);
  // Marks the slider as held, as in a drag by the user; Qt then reports the new value as a slider
  // movement too.
  slider->setSliderDown(true);
  slider->setValue(held);
  slider->setSliderDown(false);
  EXPECT_EQ(shownColour(), heldColour) << "the slider shows the frame it was moved to";

  player->close();
  // From here on the view, slider and button pointers belong to a closed window and are not used
  // again.
  ASSERT_TRUE(waitUntil([] { return drFilmPlayerSubWindow() == nullptr; }));
  EXPECT_EQ(drPlayFilmLoopFile(file, true), 3) << "a closed player makes room for a new one";

  // Closing the film loop, as every new recording does first, closes the player: the file it shows
  // may be written over next.
  drCloseFilmLoop();
  EXPECT_TRUE(waitUntil([] { return drFilmPlayerSubWindow() == nullptr; }));
  // Takes the area out of the layer before it goes out of scope.
  drInstallFilmPlayer(nullptr);
}

TEST(FilmPlayerWindow, SeekingShowsTheFrameAndHoldsThereWithinTheLoopOnly) {
  ensureGraphicsApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string file = folder.filePath("seek.avi").toStdString();
  ASSERT_TRUE(writeColourLoop(file));

  QMdiArea area;
  area.resize(300, 200);
  area.show();
  drInstallFilmPlayer(&area);
  // Asked before a loop is played, while the installed area is still empty.
  EXPECT_EQ(wnSeekAviWindow(1), -1) << "no player window is open";
  ASSERT_EQ(drPlayFilmLoopFile(file, true), 3);
  QMdiSubWindow* player = drFilmPlayerSubWindow();
  ASSERT_NE(player, nullptr);
  auto* view = player->widget()->findChild<QLabel*>("filmFrame");
  auto* slider = player->widget()->findChild<QSlider*>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(slider, nullptr);
  const auto shownColour = [view] { return view->pixmap().toImage().pixel(5, 5) & 0xFFFFFF; };

  const struct {
    // Frames 0 to 2 exist. The refused ones come last, after frame 1, which must stay on screen.
    int frame, result;
  } cases[] = {{2, 1}, {0, 1}, {1, 1}, {3, -1}, {-1, -1}};
  for (const auto& c : cases) {
    const int before = slider->value();
    EXPECT_EQ(wnSeekAviWindow(c.frame), c.result) << c.frame;
    // A refused seek leaves the slider and the picture where they were.
    const int expected = c.result == 1 ? c.frame : before;
    EXPECT_EQ(slider->value(), expected) << c.frame;
    EXPECT_EQ(shownColour(), colours[expected] & 0xFFFFFF) << c.frame;
  }
  // The loop stays on the frame it was moved to.
  QApplication::processEvents(QEventLoop::AllEvents, 300);
  EXPECT_EQ(shownColour(), colours[1] & 0xFFFFFF);

  player->close();
  ASSERT_TRUE(waitUntil([] { return drFilmPlayerSubWindow() == nullptr; }));
  EXPECT_EQ(wnSeekAviWindow(0), -1) << "the player was closed";
  drInstallFilmPlayer(nullptr);
}

// Graphics window 0 as an MDI child of the client area, for the player to open over.
class GraphicsStandIn final : public QtLegacyWindow {
 public:
  // Only borrows the sub-window, which belongs to the MDI area.
  explicit GraphicsStandIn(QMdiSubWindow* child) : child_(child) {}
  void show() override {}
  void activate() override {}
  void postRedrawMessage(int) override {}
  void validate() override {}
  void destroy() override {}
  void showCursor(int) override {}

 protected:
  // The frame is the whole sub-window and the client only the widget inside it; the other
  // overrides do nothing because the test needs just the position.
  QWidget* frameWidget() const override { return child_; }
  QWidget* clientWidget() const override { return child_->widget(); }

 private:
  QMdiSubWindow* child_;
};

TEST(FilmPlayerWindow, TheLoopOpensOverTheGraphicsWindowAndAChartsLoopAtTheClientsCorner) {
  ensureGraphicsApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string file = folder.filePath("placed.avi").toStdString();
  ASSERT_TRUE(writeColourLoop(file));

  QMdiArea area;
  area.resize(400, 300);
  area.show();
  QMdiSubWindow* graphics = area.addSubWindow(new QWidget);
  graphics->setGeometry(70, 50, 200, 150);
  graphics->show();
  // Declared before the record is attached and still alive when it is destroyed, since the record
  // is given its address.
  GraphicsStandIn standIn(graphics);
  windowrec* record = wnAttachGraphicsWindow(0, &standIn);
  drDrawingRecord drawing;
  drRegisterGraphicsWindow(0, -1, &drawing);
  drInstallFilmPlayer(&area);

  const struct {
    bool fromChart;
    // The ordinary loop opens at the graphics window's corner, set to (70, 50) above; the chart's
    // loop opens at (0, 0) although the same window is there.
    QPoint at;
  } cases[] = {{false, {70, 50}}, {true, {0, 0}}};
  for (const auto& c : cases) {
    ASSERT_EQ(drPlayFilmLoopFile(file, c.fromChart), 3) << c.fromChart;
    QMdiSubWindow* player = drFilmPlayerSubWindow();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->pos(), c.at) << c.fromChart;
    // Closed in each round, because a second loop is refused while a player is open.
    player->close();
    ASSERT_TRUE(waitUntil([] { return drFilmPlayerSubWindow() == nullptr; }));
  }

  // Takes the player's area, the drawing and the window record out of the layer while the local
  // objects behind them still exist.
  drInstallFilmPlayer(nullptr);
  drUnregisterGraphicsWindow(0, -1);
  wnDestroyWindowRecord(record);
}

}  // namespace
