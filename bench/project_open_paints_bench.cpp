// Opening a project that holds a 2D mesh of 10^6 triangles (1000 x 500 squares, each cut in two) in the
// running program, File > Open's path from the shown window to the mesh drawn: the longest stretch in
// which the main window paints nothing (the goal: under a second), the number of paints and the whole
// time. Run it where Qt finds a display (e.g. under xvfb-run). The project is written first by the
// program itself, from a MESH2D file, into the temporary folder, and removed afterwards. Runs on the
// shared machine (Xvfb, Mesa's software renderer, load ~13 of 15 cores): longest unpainted stretch
// 0.48-0.58 s (the cells' list compiling), the open 1.2-1.5 s of which the read 0.25-0.33 s, 60-75
// paints; with progress in the read only (none while the lists compiled), 1.04-1.09 s unpainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/frame/ui/CMainKVXFrame.h"
#include "app/shell/ui/CMdiApp.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectWriter.h"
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

// Whether the picture is one colour: the mesh's lines would show.
bool pictureIsBlank(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != picture.pixel(0, 0)) return false;
  return true;
}

void BM_OpenLargeMeshProject(benchmark::State& state) {
  int argc = 1;
  char name[] = "bench";
  char* argv[] = {name, nullptr};
  drUseCompatibilityProfile();
  QApplication application(argc, argv);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("zelt-open-bench-" + std::to_string(QCoreApplication::applicationPid()));
  std::filesystem::create_directories(folder);
  ouSetProfileFile((folder / "ZELT.ini").string());
  bool welcome = false;
  ExchangeWelcomeDialog(1, &welcome);
  const std::string meshFile = (folder / "squares.2dm").string(), project = (folder / "squares.kvj").string();
  writeSquaresMeshFile(meshFile);
  {
    RunningProgram writer({"zelt", "-f", meshFile});
    if (me2DMesh().elements.count != kElements || !daiWriteHdf5Project(project, -1, PW_PROJECT)) {
      state.SkipWithError("the project could not be written");
      std::filesystem::remove_all(folder);
      return;
    }
  }
  for (auto _ : state) {
    RunningProgram program({"zelt"});
    CGraphicsWindow& graphics = program.frame().graphicsWindow()->graphics();
    processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; });
    PaintTimes paints(&program.frame());
    const auto start = Clock::now();
    daOpenFile(project, true);
    processUntil([&] {
      const drDisplayList* cells = graphics.record().lists.find("2dMesh_Cells");
      return cells && cells->shown && !mdGet2DMeshDispOpts().meshElement.IsDirty();
    });
    // The lists are seen shown once the whole drawing is done and the window takes events again.
    const auto end = Clock::now();
    if (me2DMesh().elements.count != kElements || pictureIsBlank(graphics.grabPicture())) {
      state.SkipWithError("the mesh was not read or not drawn");
      break;
    }
    auto last = start;
    double longest = 0.0;
    for (const auto& time : paints.times) {
      longest = std::max(longest, std::chrono::duration<double>(time - last).count());
      last = time;
    }
    longest = std::max(longest, std::chrono::duration<double>(end - last).count());
    state.counters["longest_unpainted_s"] = longest;
    state.counters["paints"] = static_cast<double>(paints.times.size());
    state.counters["open_s"] = std::chrono::duration<double>(end - start).count();
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_OpenLargeMeshProject)->Unit(benchmark::kMillisecond)->Iterations(1);
