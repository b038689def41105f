/*
 * Searches depth first for a table with a low error, keeping a copy of the table for each open
 * choice on a stack, so that a branch is undone by moving an index back. Explore walks down the
 * rows and calls Branch at an invalid one, which pushes a copy and calls Explore again, until the
 * row passes the lift's window or is the bottom row. Partial tables then compete for a place in
 * retained, which feeds the next lift, and complete ones for best. Run ends when a lift retains
 * nothing or a stop is requested.
 */
#include "geom/borehole/horizons/HorizonOptimizer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

EHorizonOptimizer::EHorizonOptimizer(const EHorizonTable& table, const EAutoHorSettings& autoSettings)
    : settings(autoSettings), working(table) {
  if (settings.startFromScratch) working.Compact();
  stack.push_back(working);
}

// A lift must move down at least one row, or the search would never leave its first window.
int EHorizonOptimizer::WindowStart(int l) const {
  return std::max(settings.rowsPerLift - settings.rowsOverlapped, 1) * (l - 1);
}

// Windows of neighbouring lifts share rowsOverlapped rows: with 5 rows per lift and 2 overlapped
// the step is 3, so lift 1 covers rows 0 to 4 and lift 2 rows 3 to 7.
int EHorizonOptimizer::WindowEnd(int l) const {
  return std::max(settings.rowsPerLift - settings.rowsOverlapped, 1) * l + std::max(settings.rowsOverlapped, 0) - 1;
}

void EHorizonOptimizer::Run(EHorizonOptimizerView& progress) {
  view = &progress;
  iteration = 0;
  lift = 1;
  Explore(0);
  while (!retained.empty() && !Stopped()) {
    ++lift;
    iteration = 0;
    NextLift();
  }
  view = nullptr;
}

void EHorizonOptimizer::Push() {
  // States above current belong to an abandoned branch; they go first so that the copy lands right
  // after its parent.
  stack.resize(current + 1);
  stack.push_back(stack[current]);
  current = stack.size() - 1;
}

void EHorizonOptimizer::Explore(int row) {
  if (Stopped() || row >= Current().RowCount()) return;
  // Tested before the window, because a table whose bottom row lies inside the window is already
  // complete.
  if (Current().rows[row].horizonId == HT_BOTTOM_MARKER) {
    if (EvaluateFinal()) Current().Tidy();
    ReportProgress();
    return;
  }
  if (row > WindowEnd(lift)) {
    EvaluateLeaf(row);
    ReportProgress();
    return;
  }
  if (Current().rows[row].value != HT_ROW_INVALID) return Explore(row + 1);
  Branch(row);
}

// Tries each HGU of the row as the row's own, pushing the other units' cells down.
void EHorizonOptimizer::Branch(int row) {
  const std::size_t entry = current;
  std::set<int> tried;
  for (std::size_t k = 0; k < stack[entry].columns.size() && !Stopped(); ++k) {
    const EHorizonCell& cell = stack[entry].columns[k].cells[row];
    if (cell.IsEmpty() || tried.count(cell.hguId)) continue;
    tried.insert(cell.hguId);
    // The HGU is read before Push, which may reallocate the stack and leave cell dangling.
    choices[row] = cell.hguId;
    Push();
    Current().PushDownOtherHgus(static_cast<int>(k), row, false);
    Current().Validate(nullptr, WindowEnd(lift));
    Explore(row + 1);
    current = entry;
    k = static_cast<std::size_t>(-1);  // scan again from the first column
  }
  choices.erase(row);
  current = entry;
}

void EHorizonOptimizer::EvaluateLeaf(int row) {
  Current().Tidy();
  Current().Evaluate(settings, WindowEnd(lift));
  const double error = Current().error;
  if (retained.count(-error)) return;

  // Keep the state from before the choices made inside the overlap, which the next lift explores again.
  Choices kept = choices;
  std::size_t back = 0;
  // Each choice in this lift made one push, so one state is stepped back per erased choice. With 2
  // rows overlapped and a leaf at row 5, choices at rows 4 and 3 are undone. The walk stops at
  // state 0, since choices carried over from earlier lifts have no state on this stack.
  for (int r = row - 1; r >= row - settings.rowsOverlapped && current > 0; --r) {
    if (!kept.count(r)) continue;
    --current;
    ++back;
    kept.erase(r);
  }

  bool keep = retained.size() < static_cast<std::size_t>(settings.setsRetained) ||
              (!retained.empty() && -retained.begin()->first > error);
  // Of two tables with the same layout, the one with the lower error stays.
  for (auto it = retained.begin(); it != retained.end(); ++it) {
    if (!it->second.SameLayout(Current())) continue;
    if (-it->first <= error) {
      keep = false;
    } else {
      retainedChoices.erase(it->first);
      retained.erase(it);
      keep = true;
    }
    break;
  }
  if (keep) {
    retained[-error] = Current();
    retainedChoices[-error] = kept;
  }
  while (retained.size() > static_cast<std::size_t>(std::max(settings.setsRetained, 0))) {
    retained.erase(retained.begin());
    retainedChoices.erase(retainedChoices.begin());
  }
  // ReportProgress reads the leaf's own table next, so current must return to it.
  current += back;
}

bool EHorizonOptimizer::EvaluateFinal() {
  Current().Tidy();
  Current().Evaluate(settings);
  const double error = Current().error;
  if (best.count(-error)) return false;
  if (!best.empty() && error >= -best.begin()->first) return false;
  best[-error] = Current();
  while (best.size() > 1) best.erase(best.begin());
  return true;
}

void EHorizonOptimizer::NextLift() {
  Ranked tables;
  std::map<double, Choices> tableChoices;
  std::swap(tables, retained);
  std::swap(tableChoices, retainedChoices);
  if (const EHorizonTable* top = Best()) {
    const double ceiling = std::max(std::numeric_limits<double>::min(), top->error);
    for (auto it = tables.begin(); it != tables.end();) {
      if (-it->first < ceiling) {
        ++it;
        continue;
      }
      tableChoices.erase(it->first);
      it = tables.erase(it);
    }
  }
  if (tables.empty()) return;
  view->ResetPlot();
  for (auto& [key, table] : tables) {
    if (Stopped()) return;
    stack.assign(1, table);
    current = 0;
    choices = tableChoices[key];
    Explore(WindowStart(lift));
  }
}

void EHorizonOptimizer::ReportProgress() {
  const EHorizonTable& table = Current();
  char errorText[64];
  if (table.error == std::numeric_limits<double>::max())
    std::snprintf(errorText, sizeof errorText, "Invalid");
  else
    std::snprintf(errorText, sizeof errorText, "%.1lf", table.error);
  std::string chosen = ", ";
  for (const auto& [row, hgu] : choices) chosen += std::to_string(hgu) + " ";
  ++iteration;
  std::vector<char> line(chosen.size() + 160);
  std::snprintf(line.data(), line.size(), "%d,\t %d,\t %d,\t %.2lf,\t %s,\t %d%s", lift, iteration, settings.gaps,
                settings.slopes, errorText, settings.evalValid, chosen.c_str());
  view->AddLine(line.data());
  view->AddPoint(iteration, table.error);
}
