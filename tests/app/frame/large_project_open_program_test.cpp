// Opening a project with a large 2D mesh in the running program: the read runs on the UI thread, yet
// the main window keeps painting its progress while it reads and a menu of its menu bar opens, its
// items greyed; nothing else runs before the read is over (input to other windows is dropped, the
// program's own posted work waits), and the mesh is drawn once its lists are built. A large 2D grid's
// lists show their progress too, and drawing a grid of 10^6 cells keeps the window painting and
// takes no more memory than the grid itself.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "RunningProgramFixture.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/view/DataExtents.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/process/FakeProgram.h"
#include "platform/ui/PostedWork.h"
#include "support/Flat2DGrid.h"
#include "support/ModalDialogs.h"
#include "wingui/redraw/RedrawRequests.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator interface (GCC ships no header for it).
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();
std::size_t __sanitizer_get_allocated_size(const volatile void* block);
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
}
#endif

namespace {

constexpr int kLargeProjectOpenProgramFileOpen = 37447, kLargeProjectOpenProgramFileSaveAs = 37451;
// Big enough that the read takes a few hundred milliseconds even in an optimised build, and that the
// mesh's display lists are built with progress.
constexpr int kColumns = 320, kRows = 160, kElements = 2 * kColumns * kRows;

// A MESH2D file of columns x rows unit squares, each cut in two.
void writeSquaresMeshFile(const std::string& path) {
  std::ofstream out(path);
  out << "MESH2D\n";
  const auto node = [](int i, int j) { return j * (kColumns + 1) + i + 1; };
  int id = 0;
  for (int j = 0; j < kRows; ++j)
    for (int i = 0; i < kColumns; ++i) {
      out << "E3T " << ++id << ' ' << node(i, j) << ' ' << node(i + 1, j) << ' ' << node(i + 1, j + 1) << " 1\n";
      out << "E3T " << ++id << ' ' << node(i, j) << ' ' << node(i + 1, j + 1) << ' ' << node(i, j + 1) << " 1\n";
    }
  for (int j = 0; j <= kRows; ++j)
    for (int i = 0; i <= kColumns; ++i) out << "ND " << node(i, j) << ' ' << i << ' ' << j << " 0\n";
}

// Notes the percentages the status bar's progress bar shows each time it is painted, and how often
// the graphics window paints while the bar is up.
class PaintsDuringRead : public QObject {
 public:
  PaintsDuringRead(QProgressBar* bar, QWidget* graphics) : bar_(bar), graphics_(graphics) {
    qApp->installEventFilter(this);
  }
  ~PaintsDuringRead() override { qApp->removeEventFilter(this); }
  std::set<int> percents;
  int graphicsPaints = 0;
  std::function<void()> onFirstPaint;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && bar_->isVisible()) {
      if (watched == bar_) {
        if (percents.empty() && onFirstPaint) onFirstPaint();
        percents.insert(bar_->value());
      } else if (watched == graphics_) {
        ++graphicsPaints;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QProgressBar* bar_;
  QWidget* graphics_;
};

// Watches, while the status bar's progress bar is up, for the menu being shown (noting whether all its
// command items are greyed then) and for mouse presses that reach the graphics window's own handling.
class InputDuringRead : public QObject {
 public:
  InputDuringRead(QProgressBar* bar, QMenu* menu, QWidget* graphics) : bar_(bar), menu_(menu), graphics_(graphics) {
    menu_->installEventFilter(this);
    graphics_->installEventFilter(this);
  }
  ~InputDuringRead() override {
    graphics_->removeEventFilter(this);
    menu_->removeEventFilter(this);
  }
  bool menuShown = false;
  bool itemsGreyed = false;
  int elementsWhenShown = -1;
  int graphicsPresses = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!bar_->isVisible()) return QObject::eventFilter(watched, event);
    if (watched == menu_ && event->type() == QEvent::Show && !menuShown) {
      menuShown = true;
      elementsWhenShown = me2DMesh().elements.count;
      itemsGreyed = true;
      for (QAction* item : menu_->actions())
        if (CommandActions::commandIdOf(item) && item->isEnabled()) itemsGreyed = false;
    } else if (watched == graphics_ && event->type() == QEvent::MouseButtonPress) {
      ++graphicsPresses;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QProgressBar* bar_;
  QMenu* menu_;
  QWidget* graphics_;
};

// The memory the process holds, and its peak since the last reset. With AddressSanitizer the heap
// is counted (its quarantine keeps freed blocks resident, so the resident size would count those);
// else the resident size.
#if defined(__SANITIZE_ADDRESS__)
std::atomic<bool> heapWatched{false};
std::atomic<long long> heapSinceReset{0}, heapPeak{0};
void onMalloc(const volatile void*, std::size_t size) {
  if (!heapWatched) return;
  const long long now = heapSinceReset += static_cast<long long>(size);
  for (long long peak = heapPeak; now > peak && !heapPeak.compare_exchange_weak(peak, now);) {
  }
}
void onFree(const volatile void* block) {
  if (heapWatched) heapSinceReset -= static_cast<long long>(__sanitizer_get_allocated_size(block));
}
double heldBytes() { return double(__sanitizer_get_current_allocated_bytes()); }
void resetPeakBytes() {
  static const bool hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
  ASSERT_TRUE(hooked);
  heapSinceReset = heapPeak = 0;
  heapWatched = true;
}
double peakBytesSinceReset() {
  heapWatched = false;
  return heldBytes() - double(heapSinceReset) + double(heapPeak);
}
#else
double statusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return 1024.0 * std::stod(line.substr(key.size() + 1));
  return 0.0;
}
double heldBytes() { return statusBytes("VmRSS"); }
void resetPeakBytes() { std::ofstream("/proc/self/clear_refs") << "5"; }
double peakBytesSinceReset() { return statusBytes("VmHWM"); }
#endif

bool pictureDrawn(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != picture.pixel(0, 0)) return true;
  return false;
}

class LargeProjectOpenTest : public RunningProgramFixture {};

TEST_F(LargeProjectOpenTest, WindowPaintsProgressWhileTheMeshIsReadAndRunsNothingElse) {
  FakeProgramFolder dir;
  const std::string meshFile = dir.folder() + "squares.2dm", project = dir.folder() + "squares.kvj";
  writeSquaresMeshFile(meshFile);
  start({"zelt", "-f", meshFile});
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count == kElements; }, std::chrono::seconds(60)));
  daSetProjectName(dir.folder(), "squares");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kLargeProjectOpenProgramFileSaveAs);
  ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0; }, std::chrono::seconds(60)));
  stop();

  startAndShowGraphics();
  ASSERT_EQ(me2DMesh().elements.count, 0);
  auto* bar = app->frame()->statusBar()->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  QWidget& graphics = app->frame()->graphicsWindow()->graphics();
  PaintsDuringRead paints(bar, &graphics);
  QMenuBar* menuBar = app->frame()->menuBar();
  QAction* fileMenu = nullptr;
  for (QAction* title : menuBar->actions())
    if (title->menu() && findMenuItem(title->menu(), kLargeProjectOpenProgramFileOpen)) fileMenu = title;
  ASSERT_NE(fileMenu, nullptr);
  InputDuringRead input(bar, fileMenu->menu(), &graphics);
  // A repaint asked for during the read is done during it, and a click on a menu title opens its menu;
  // a click in the graphics window is dropped, and the program's own work posted then waits for its end.
  int elementsSeenByPostedWork = -1;
  paints.onFirstPaint = [&] {
    graphics.update();
    const QPoint title = menuBar->actionGeometry(fileMenu).center();
    postMouse(*menuBar, QEvent::MouseButtonPress, title, Qt::LeftButton);
    postMouse(*menuBar, QEvent::MouseButtonRelease, title, Qt::LeftButton);
    const QPoint middle(graphics.width() / 2, graphics.height() / 2);
    postMouse(graphics, QEvent::MouseButtonPress, middle, Qt::LeftButton);
    postMouse(graphics, QEvent::MouseButtonRelease, middle, Qt::LeftButton);
    ouPostUiWork(app->frame(), [&] { elementsSeenByPostedWork = me2DMesh().elements.count; });
  };
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(project));
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kLargeProjectOpenProgramFileOpen);
  ASSERT_TRUE(processUntil([] { return me2DMesh().elements.count == kElements; }, std::chrono::seconds(60)));
  // Painted at two or more stages of the read, each between its start and its end.
  std::set<int> midway;
  for (int percent : paints.percents)
    if (percent > 0 && percent < 100) midway.insert(percent);
  EXPECT_GE(midway.size(), 2u) << "paints of the progress bar during the read: " << paints.percents.size();
  EXPECT_GE(paints.graphicsPaints, 1);
  ASSERT_FALSE(paints.percents.empty());
  ASSERT_TRUE(processUntil([&] { return elementsSeenByPostedWork >= 0; }));
  EXPECT_EQ(elementsSeenByPostedWork, kElements);
  // The File menu was open while the mesh was still being read, its commands greyed.
  EXPECT_TRUE(input.menuShown);
  EXPECT_NE(input.elementsWhenShown, kElements);
  EXPECT_TRUE(input.itemsGreyed);
  EXPECT_EQ(input.graphicsPresses, 0);
  fileMenu->menu()->close();
  // Progress painted while the lists compiled leaves their drawing in the graphics window's context.
  const auto cellsBuilt = [this] {
    return displayListShown("2dMesh_Cells") && !mdGet2DMeshDispOpts().meshElement.IsDirty();
  };
  ASSERT_TRUE(processUntil(cellsBuilt, std::chrono::seconds(60)));
  const QImage picture = app->frame()->graphicsWindow()->graphics().grabPicture();
  bool drawn = false;
  for (int y = 0; y < picture.height() && !drawn; ++y)
    for (int x = 0; x < picture.width() && !drawn; ++x) drawn = picture.pixel(x, y) != picture.pixel(0, 0);
  EXPECT_TRUE(drawn);
  EXPECT_FALSE(bar->isVisible());
}

// A large 2D grid's cell edges are compiled with progress: the status bar's bar is painted at two or
// more stages while they are built, and the grid is drawn at the end. Before, the window painted
// nothing from the start of the grid's lists to their end.
TEST_F(LargeProjectOpenTest, WindowPaintsProgressWhileALargeGridsListsAreBuilt) {
  constexpr int kSide = 200;  // 1.6 x 10^5 cell triangles, past the edges' progress threshold
  startAndShowGraphics();
  auto* bar = app->frame()->statusBar()->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  PaintsDuringRead paints(bar, &app->frame()->graphicsWindow()->graphics());
  ASSERT_TRUE(buildFlat2DGrid(kSide, kSide, kSide, kSide));
  tnSetCurrentModule(MK_GRID2D);
  FrameAllData(0, 0);
  drRequestRedraw(0);
  const auto cellsBuilt = [this] {
    return displayListShown("2dGrid_Cells") && !(ge2DGrid().displayDirty & kGridListCells);
  };
  ASSERT_TRUE(processUntil(cellsBuilt, std::chrono::seconds(120)));
  std::set<int> midway;
  for (int percent : paints.percents)
    if (percent > 0 && percent < 100) midway.insert(percent);
  EXPECT_GE(midway.size(), 2u) << "paints of the progress bar while the lists were built: " << paints.percents.size();
  const QImage picture = settledPicture();
  bool drawn = false;
  for (int y = 0; y < picture.height() && !drawn; ++y)
    for (int x = 0; x < picture.width() && !drawn; ++x) drawn = picture.pixel(x, y) != picture.pixel(0, 0);
  EXPECT_TRUE(drawn);
  EXPECT_FALSE(bar->isVisible());
  daDeleteAllData(0);
}

// A 2D grid of 10^6 cells drawn with the default display: from the redraw to the cells' list shown
// and the picture drawn, the drawing's peak takes about the memory the grid holds. Before, its
// triangle fans took about eight times the grid's. (How long the window goes without a paint on the
// way is the open bench's figure; the paints of the progress are the test above.)
TEST_F(LargeProjectOpenTest, DrawingAMillionCellGridStaysWithinTheGridsMemory) {
  constexpr int kSide = 1000;
  startAndShowGraphics();
  const double before = heldBytes();
  ASSERT_TRUE(buildFlat2DGrid(kSide, kSide, kSide, kSide));
  tnSetCurrentModule(MK_GRID2D);
  FrameAllData(0, 0);
  const double held = heldBytes();
  resetPeakBytes();
  drRequestRedraw(0);
  const auto cellsBuilt = [this] {
    return displayListShown("2dGrid_Cells") && !(ge2DGrid().displayDirty & kGridListCells);
  };
  ASSERT_TRUE(processUntil(cellsBuilt, std::chrono::seconds(300)));
  EXPECT_TRUE(pictureDrawn(app->frame()->graphicsWindow()->graphics().grabPicture()));
  const double peak = peakBytesSinceReset();
  // On the optimised build the drawing's peak stays under what the grid held with a record and a
  // pointer for each node and cell (48 bytes a cell; 0.8 of it); counted in the sanitizer's heap,
  // whose reallocations copy, the growing buffers of the list count twice. The bound stays that one
  // while the grid itself shrinks.
  constexpr double kGridBytesPerCellWithNodePointers = 48.0;
  EXPECT_LE(peak - held, 2.0 * kGridBytesPerCellWithNodePointers * kSide * kSide)
      << "the grid's own bytes per cell: " << (held - before) / (kSide * kSide)
      << ", the drawing's at its peak: " << (peak - held) / (kSide * kSide);
  daDeleteAllData(0);
}

}  // namespace
