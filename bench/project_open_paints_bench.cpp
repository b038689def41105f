// Opening a project that holds a 2D mesh of 10^6 triangles (1000 x 500 squares, each cut in two) in the
// running program, File > Open's path from the shown window to the mesh drawn: the longest stretch in
// which the main window paints nothing (the goal: under a second), the longest wait of an event posted
// to the menu bar (how long a click on a menu title could go unanswered), the number of paints and the
// whole time. Run it where Qt finds a display (e.g. under xvfb-run). The project is written first by the
// program itself, from a MESH2D file, into the temporary folder, and removed afterwards. The same for
// projects with a 2D grid of 1000 x 1000 and 2000 x 2000 cells, until the cells' list is shown, and for
// the large project of a 4000 x 2500 cell 2D grid, a 1000 x 1000 vertex lattice TIN and the mesh, until
// all three are drawn (7.7 GB at its peak: run it alone).
// Runs on the shared machine (Xvfb, Mesa's software renderer, load 5-13 of 15 cores), one run a line:
// - Before the progress let the menu bar answer (the window painted its progress bar only): the large
//   project 3.76 s unpainted, the menu bar's longest wait 56.8 s (the whole open of 56.8 s); the mesh
//   0.94-1.09 s unpainted, menu 2.1-2.2 s; grid 10^6 cells 0.20 s unpainted, menu 5.3-5.4 s (the whole
//   open, the lists' build was not busy).
// - Now (every progress display is busy and lets the menu bar answer every 50 ms; the TIN's read and
//   edges, the mesh's cells and boundary show progress; the grid's zone lists are sized once, which
//   took 2.3 s of copying without progress; the grid lists' progress every 1 % instead of 2 %):
//   mesh 0.73-0.88 s unpainted, menu 0.17-0.26 s, open 3.2-3.5 s; grid 10^6 cells 0.18-0.20 s and menu
//   0.18-0.20 s; grid 4 x 10^6 cells 0.61-0.70 s and menu 0.61-0.70 s, open 22-27 s; the large project
//   2.28-4.60 s unpainted and menu 0.92-4.59 s (both at their longest in the first picture), open
//   58.5-61.7 s. On the way: with only the busy reads answering (a redraw's lists were not busy), the
//   large project's menu waited 1.1-1.6 s and the mesh's 2.1-2.2 s; the grid lists' 2 % steps took
//   1-1.3 s each, unpainted.
//   What stays unpainted longest in the large project: the first picture of the whole scene, 2-4 s
//   in Mesa's software renderer (a single frame of 2 x 10^7 grid edges, the TIN's and the mesh's),
//   which no progress can divide; then the data extents and the selection scans over the grid's 10^7
//   nodes between the reads and the first list (0.6-0.9 s).
// - With the grid's cell edges drawn straight from its cells (load 18-24): the large project 3.0-3.3 s
//   unpainted and menu 1.4-1.5 s, open 48-55 s. Its stretches of more than 0.3 s: 1.2 s from File >
//   Open to the mesh's first progress, 1.6 s after the TIN's read at 98 %, 1.0 s before the grid's
//   cell edges showed progress (their zones and the cells sorted into them), and the first picture,
//   3.0 s, the longest. With that sorting under the edges' progress: 0.48 s there; the open 44 s, the
//   first picture 3.7 s, the start 1.3 s, after the TIN 1.25 s, menu 1.3 s.
// - The start was the 2D grid's build (1.25 s of its 10^7 nodes and cells, no progress), after the
//   TIN the data extents' scan of the grid's nodes (0.72 s). With progress in both (load 19-24): the
//   large project 2.3-2.8 s unpainted, all of it the first picture, and menu 0.53-0.59 s (0.83-0.95 s
//   with the build's progress alone), open 35-47 s.
// - Later (load 3-11, twelve runs): the large project 0.74-1.25 s unpainted (median 0.83), the first
//   picture still the longest, and menu 0.13-0.41 s (median 0.17), open 8.3-13.4 s; three runs paired
//   with an earlier build of the program: 0.82-0.92 s against 0.78-0.91 s, the same.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMenuBar>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "app/frame/ui/CMainKVXFrame.h"
#include "app/shell/ui/CMdiApp.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "base/text/GuidText.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ProjectTree.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectWriter.h"
#include "lattice_tin.h"
#include "platform/BusyState.h"
#include "platform/Profile.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/events/EventWait.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 1000, kRows = 500, kElements = 2 * kColumns * kRows;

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

bool processUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(600)) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// The program as a user starts it, closed again as File > Exit does on an unmodified project.
class RunningProgram {
 public:
  explicit RunningProgram(std::vector<std::string> arguments) {
    daResetProjectState();
    tnResetModuleState();
    ouResetBusy();
    app_ = std::make_unique<CMdiApp>();
    started_ = app_->InitInstance(std::move(arguments));
    app_->frame()->onClosed = [this] { closed_ = true; };
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
  }
  ~RunningProgram() {
    setProjectModifiedFlags(PM_ALL, 0);
    if (!wnIsStopped()) {
      app_->frame()->close();
      processUntil([] { return wnIsStopped() != 0; });
      processUntil([this] { return closed_; });
    }
    app_.reset();
    ptResetTree();
  }
  bool started() const { return started_; }
  CMainKVXFrame& frame() { return *app_->frame(); }

 private:
  std::unique_ptr<CMdiApp> app_;
  bool started_ = false;
  bool closed_ = false;
};

// The times of the paints of every widget of the watched window.
class PaintTimes : public QObject {
 public:
  explicit PaintTimes(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintTimes() override { qApp->removeEventFilter(this); }
  std::vector<Clock::time_point> times;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_)
      times.push_back(Clock::now());
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
};

// How long the menu bar waits for its input: a thread posts an event to the menu bar, waits until the
// bar has it, and starts again 10 ms later; the longest wait is the longest stretch in which a click
// on a menu title could not have opened its menu.
class MenuBarProbe : public QObject {
 public:
  explicit MenuBarProbe(QWidget* bar) : bar_(bar) {
    bar_->installEventFilter(this);
    thread_ = std::thread([this] { run(); });
  }
  ~MenuBarProbe() override {
    running_ = false;
    thread_.join();
    bar_->removeEventFilter(this);
  }
  double longestWait() const { return longest_.load(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == kProbe) {
      delivered_ = true;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static constexpr QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 911);
  void run() {
    while (running_) {
      delivered_ = false;
      const auto posted = Clock::now();
      QCoreApplication::postEvent(bar_, new QEvent(kProbe));
      while (!delivered_ && running_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      const double wait = std::chrono::duration<double>(Clock::now() - posted).count();
      if (wait > longest_.load()) longest_ = wait;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  QWidget* bar_;
  std::atomic<bool> running_{true}, delivered_{false};
  std::atomic<double> longest_{0.0};
  std::thread thread_;
};

// Whether the picture is one colour: the mesh's lines would show.
bool pictureIsBlank(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != picture.pixel(0, 0)) return false;
  return true;
}

// A fresh program for the bench's runs: a QApplication, a profile of its own in a temporary folder.
class BenchFolder {
 public:
  BenchFolder() : application_(argc_, argv_) {
    drUseCompatibilityProfile();
    folder_ = std::filesystem::temp_directory_path() /
              ("zelt-open-bench-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder_);
    ouSetProfileFile((folder_ / "ZELT.ini").string());
    bool welcome = false;
    ExchangeWelcomeDialog(1, &welcome);
  }
  ~BenchFolder() { std::filesystem::remove_all(folder_); }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  int argc_ = 1;
  char name_[6] = "bench";
  char* argv_[2] = {name_, nullptr};
  QApplication application_;
  std::filesystem::path folder_;
};

// Opens the project in a new program through File > Open's path and waits until `drawn` says the
// object is drawn: the longest stretch in which the main window painted nothing, the paints and the
// whole time. False when the picture stays blank.
bool measureOpen(benchmark::State& state, const std::string& project, const std::function<bool(CGraphicsWindow&)>& drawn) {
  RunningProgram program({"zelt"});
  CGraphicsWindow& graphics = program.frame().graphicsWindow()->graphics();
  processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; });
  // The window's last resizes are taken before the open: one in the middle of the drawing would
  // leave its picture to the redraw that follows.
  auto size = std::make_pair(graphics.record().width, graphics.record().height);
  auto sameSince = Clock::now();
  processUntil([&] {
    const auto now = std::make_pair(graphics.record().width, graphics.record().height);
    if (now != size) size = now, sameSince = Clock::now();
    return Clock::now() - sameSince > std::chrono::milliseconds(500);
  });
  PaintTimes paints(&program.frame());
  MenuBarProbe menuBar(program.frame().menuBar());
  const auto start = Clock::now();
  daOpenFile(project, true);
  // The lists are seen shown once the whole drawing is done and the window takes events again.
  processUntil([&] { return drawn(graphics); });
  const auto end = Clock::now();
  if (pictureIsBlank(graphics.grabPicture())) return false;
  auto last = start;
  double longest = 0.0;
  for (const auto& time : paints.times) {
    longest = std::max(longest, std::chrono::duration<double>(time - last).count());
    last = time;
  }
  longest = std::max(longest, std::chrono::duration<double>(end - last).count());
  state.counters["longest_unpainted_s"] = longest;
  state.counters["paints"] = static_cast<double>(paints.times.size());
  state.counters["longest_menu_wait_s"] = menuBar.longestWait();
  state.counters["open_s"] = std::chrono::duration<double>(end - start).count();
  return true;
}

void BM_OpenLargeMeshProject(benchmark::State& state) {
  BenchFolder folder;
  const std::string meshFile = folder.path("squares.2dm"), project = folder.path("squares.kvj");
  writeSquaresMeshFile(meshFile);
  {
    RunningProgram writer({"zelt", "-f", meshFile});
    if (me2DMesh().elements.count != kElements || !daiWriteHdf5Project(project, -1, PW_PROJECT)) {
      state.SkipWithError("the project could not be written");
      return;
    }
  }
  for (auto _ : state) {
    int elements = 0;  // read while the program runs
    const bool shown = measureOpen(state, project, [&elements](CGraphicsWindow& graphics) {
      const drDisplayList* cells = graphics.record().lists.find("2dMesh_Cells");
      elements = me2DMesh().elements.count;
      return cells && cells->shown && !mdGet2DMeshDispOpts().meshElement.IsDirty();
    });
    if (!shown || elements != kElements) {
      state.SkipWithError("the mesh was not read or not drawn");
      break;
    }
  }
}

// The same for a project holding a 2D grid of side x side cells (written by the program from a grid
// it builds), until its cells' list is shown: the cells' edges and faces are drawn with progress.
void BM_OpenLarge2DGridProject(benchmark::State& state) {
  BenchFolder folder;
  const int side = int(state.range(0));
  const std::string project = folder.path("grid.kvj");
  {
    RunningProgram writer({"zelt"});
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = p.numCellsY = side;
    p.lengthX = p.lengthY = double(side);
    if (!fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false) || !daiWriteHdf5Project(project, -1, PW_PROJECT)) {
      state.SkipWithError("the project could not be written");
      return;
    }
  }
  for (auto _ : state) {
    std::size_t cellCount = 0;  // read while the program runs
    const bool shown = measureOpen(state, project, [&cellCount](CGraphicsWindow& graphics) {
      const drDisplayList* cells = graphics.record().lists.find("2dGrid_Cells");
      cellCount = ge2DGrid().cells.size();
      return cells && cells->shown && !(ge2DGrid().displayDirty & kGridListCells);
    });
    if (!shown || cellCount != std::size_t(side) * std::size_t(side)) {
      state.SkipWithError(shown ? "the grid was not read whole" : "the grid was not drawn");
      break;
    }
  }
}

// The large project: the squares mesh of 10^6 elements, a 2D grid of 4000 x 2500 cells and
// a lattice TIN of 1000 x 1000 vertices, until the mesh's, the grid's and the TIN's lists are shown.
void BM_OpenLargeCombinedProject(benchmark::State& state) {
  BenchFolder folder;
  const std::string meshFile = folder.path("squares.2dm"), project = folder.path("large.kvj");
  constexpr int kGridColumns = 4000, kGridRows = 2500, kTinSide = 1000;
  writeSquaresMeshFile(meshFile);
  {
    RunningProgram writer({"zelt", "-f", meshFile});
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = kGridColumns;
    p.numCellsY = kGridRows;
    p.lengthX = double(kGridColumns);
    p.lengthY = double(kGridRows);
    makeLatticeTin(kTinSide);
    if (me2DMesh().elements.count != kElements || !fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false) ||
        !daiWriteHdf5Project(project, -1, PW_PROJECT)) {
      state.SkipWithError("the project could not be written");
      return;
    }
  }
  for (auto _ : state) {
    std::size_t cells = 0, vertices = 0;
    int elements = 0;
    const bool shown = measureOpen(state, project, [&](CGraphicsWindow& graphics) {
      const std::vector<drDisplayList>& lists = graphics.record().lists.lists();
      cells = ge2DGrid().cells.size();
      elements = me2DMesh().elements.count;
      const tinrec* tin = tnGetFirstTin();
      vertices = tin ? std::size_t(tin->vertices.count) : 0;
      const auto shownList = [&lists](const std::string& name) {
        return std::any_of(lists.begin(), lists.end(), [&name](const drDisplayList& l) { return l.shown && l.name == name; });
      };
      return shownList("2dGrid_Cells") && !(ge2DGrid().displayDirty & kGridListCells) && shownList("2dMesh_Cells") &&
             !mdGet2DMeshDispOpts().meshElement.IsDirty() && tin && shownList("TIN_" + utGuidToText(tin->guid) + "_tri");
    });
    if (!shown || cells != std::size_t(kGridColumns) * kGridRows || elements != kElements ||
        vertices != std::size_t(kTinSide) * kTinSide) {
      state.SkipWithError("the project was not read or not drawn");
      break;
    }
  }
}

}  // namespace

BENCHMARK(BM_OpenLargeMeshProject)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenLarge2DGridProject)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenLargeCombinedProject)->Unit(benchmark::kMillisecond)->Iterations(1);
