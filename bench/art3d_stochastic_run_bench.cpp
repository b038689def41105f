// The ART3D stochastic run dialog taking 10000 lines of the solver's output (run numbers, drawn
// parameter values into the run table, solved steps and other lines into the list), beside
// appending the same lines to a run dialog's output list alone, in the same run. The target: the
// dialog within 3x of the bare list (counter "ratio").
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/launch/ui/RunOutputList.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/ui/CDlgART3DStochWrap.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"
#include "offscreen_application.h"

namespace {

constexpr int kLines = 10000, kSteps = 20;
// Each run prints its number, its seven drawn values, its steps and two more lines.
constexpr int kLinesPerRun = 1 + 7 + kSteps + 2;
constexpr int kRuns = kLines / kLinesPerRun + 1;

void setUp() {
  static bool done = false;
  if (done) return;
  done = true;
  benchStartOffscreenApplication();
  static RecordingUserInterface ui;
  artSimulationRecord& s = artSimulation();
  s.exists = true;
  s.parameters = artDefaultParameters();
  artAppendSpecies("PCE");
  artAppendSpecies("TCE");
}

std::vector<std::string> solverLines() {
  std::vector<std::string> lines;
  for (int run = 1; lines.size() < static_cast<std::size_t>(kLines); ++run) {
    std::string number = std::to_string(run);
    lines.push_back("  Stochastic run number " + std::string(7 - number.size(), ' ') + number);
    for (const char* value : {"  Retard = 2.75", "  Velocity = 1.5", "  Alpha x = 10.25", "  Alpha y / Alpha x = 0.1",
                              "  Alpha z / Alpha x = 0.01", "  k_PCE = 0.03", "  Co_TCE = 99.5"})
      lines.emplace_back(value);
    for (int step = 1; step <= kSteps; ++step) lines.push_back("  Solving timestep " + std::to_string(step));
    lines.emplace_back("  Mass balance checked");
    lines.emplace_back("  ");
  }
  lines.resize(kLines);
  return lines;
}

void BM_StochasticDialogAgainstTheList(benchmark::State& state) {
  setUp();
  const std::vector<std::string> lines = solverLines();
  std::vector<QString> texts;
  for (const std::string& line : lines) texts.push_back(QString::fromStdString(line));
  std::unique_ptr<CDlgART3DStochWrap> dialog;
  std::unique_ptr<QListWidget> list;
  timeAgainstReference(
      state, [&] { dialog = std::make_unique<CDlgART3DStochWrap>("", "run.art", kRuns, kSteps, 2); },
      [&] {
        for (const std::string& line : lines) dialog->TakeOutputLine(line);
      },
      [&] { list = std::make_unique<QListWidget>(); },
      [&] {
        for (const QString& text : texts) lnAddRunOutputLine(list.get(), text, 14);
      });
}
BENCHMARK(BM_StochasticDialogAgainstTheList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
