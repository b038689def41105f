/*
 * Exports the active 3D and 2D scatter sets as tab-delimited text, one file per set. The active
 * dataset decides the layout: a steady one brings all the one-step datasets side by side, a
 * transient one is written alone with a column per step, and without one only the points are
 * written. Columns are collected before any output, because a non-detect line has to come first if
 * an inactive value was replaced. Rows then pick their values by point id.
 */
#include "io/datafiles/scatter/ScatterTextExport.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// The value that stands for an inactive point in the table.
constexpr float kInactiveValue = -999.0f;

struct ScatterTextExportFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Coordinates, times and values alike: up to 15 significant digits, so every stored float comes back whole.
std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

// One value column of the table; entry k belongs to the point with id k + 1.
struct Column {
  std::vector<float> values;
};

// The step's values with those of inactive points replaced; true when any was.
bool stepColumn(functionrec& dataset, int step, Column& column) {
  std::vector<unsigned char> active;
  dataset.GetScalarValues(step, column.values, active);
  bool replaced = false;
  // An empty flag vector means nothing is replaced. The change is made in the column's own vector,
  // which is what gets written.
  for (std::size_t i = 0; i < active.size() && i < column.values.size(); ++i) {
    if (active[i]) continue;
    column.values[i] = kInactiveValue;
    replaced = true;
  }
  return replaced;
}

void writePointStart(std::FILE* out, const vertexrec& v, bool is3D) {
  // An unnamed point is labelled with its id, so the label field is never empty: id 4 gives "4".
  const std::string label = v.name.empty() ? std::to_string(v.id) : v.name;
  std::fprintf(out, "\"%s\"\t%s\t%s\t", label.c_str(), real(v.x).c_str(), real(v.y).c_str());
  if (is3D) std::fprintf(out, "%s\t", real(v.z).c_str());
}

void writeRows(std::FILE* out, const scatterrec& set, const std::vector<Column>& columns, bool is3D) {
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    writePointStart(out, *v, is3D);
    for (const Column& c : columns) {
      const auto k = static_cast<std::size_t>(v->id - 1);
      // The point with id 3 takes values[2]. An id below 1 or past the end of the column writes 0;
      // the id test is needed because id 0 would wrap k round to a huge number.
      std::fprintf(out, "%s\t", real(v->id >= 1 && k < c.values.size() ? c.values[k] : 0.0f).c_str());
    }
    std::fputc('\n', out);
  }
}

void writeSet(std::FILE* out, scatterrec& set) {
  const bool is3D = set.kind != SCATTER_KIND_2D;
  // This works on the set's own list, so the export can change its order. Values stay with their
  // points because writeRows goes by id and not by position.
  vrSortVertexList(set.points);
  functionrec* active = set.points.scalars.GetActive(true);
  bool hasTransient = false, hasSteady = false;
  for (functionrec* d = set.points.scalars.head(); d; d = d->next.get())
    (d->GetNumTimesteps() >= 2 ? hasTransient : hasSteady) = true;
  std::vector<Column> columns;
  bool replaced = false;
  if (!active) {
    std::fputs(is3D ? "\"id\"\t\"x\"\t\"y\"\t\"z\"\t\n" : "\"id\"\t\"x\"\t\"y\"\t\n", out);
    writeRows(out, set, columns, is3D);
    return;
  }
  if (active->GetNumTimesteps() < 2) {
    if (hasTransient) {
      utMessage(MSG_WARNING,
                "This scatter point set has both transient and non-transient data sets.  Since the active data set is "
                "non-transient, all the non-transient data sets will be exported.  To export the others, make them "
                "the active data set.");
    }
    std::vector<std::string> names;
    for (functionrec* d = set.points.scalars.head(); d; d = d->next.get()) {
      // Skips transient datasets and also those without any step, for which there is no step 0 to
      // read.
      if (d->GetNumTimesteps() != 1) continue;
      columns.emplace_back();
      // stepColumn must stand on the left of ||: the other way round, once one column had a
      // replaced value the later ones would never be filled.
      replaced = stepColumn(*d, 0, columns.back()) || replaced;
      names.push_back(d->GetName());
    }
    if (replaced) std::fputs("NONDETECT -999\n", out);
    std::fputs(is3D ? "\"id\"\t\"x\"\t\"y\"\t\"z\"\t" : "\"id\"\t\"x\"\t\"y\"\t", out);
    for (const std::string& name : names) std::fprintf(out, "\"%s\"\t", name.c_str());
    std::fputc('\n', out);
    writeRows(out, set, columns, is3D);
    return;
  }
  const int steps = active->GetNumTimesteps();
  for (int step = 0; step < steps; ++step) {
    columns.emplace_back();
    replaced = stepColumn(*active, step, columns.back()) || replaced;
  }
  if (replaced) std::fputs("NONDETECT -999\n", out);
  std::fprintf(out, "\"%s\"\n", active->GetName().c_str());
  // Empty fields for the label and the coordinates, three in 2D and four in 3D, so that each time
  // stands above its own value column.
  std::fputs(is3D ? "\t\t\t\t" : "\t\t\t", out);
  for (int step = 0; step < steps; ++step) std::fprintf(out, "%s\t", real(active->GetTime(step)).c_str());
  std::fputc('\n', out);
  writeRows(out, set, columns, is3D);
  if (hasSteady) {
    utMessage(MSG_WARNING,
              "This scatter point set has both transient and non-transient data sets.  Since the active data set is "
              "transient, it is the only data set that will be exported.  To export the others, make them the active "
              "data set.");
  }
}

}  // namespace

// With both sets active, "wells.txt" becomes "wells3d.txt" and "wells2d.txt". The 3D file is
// written first and stays on disk if the 2D one then cannot be opened.
void scExportActiveScatterSetsAsText(const std::string& path) {
  scatterrec* set3D = scGetActiveScatterSet(scGet3DScatterList());
  scatterrec* set2D = scGetActiveScatterSet(scGet2DScatterList());
  if (!set3D && !set2D) {
    utMessage(MSG_WARNING, "There are no scatter points to export.");
    return;
  }
  const bool both = set3D && set2D;
  const std::string stem = std::filesystem::path(path).replace_extension().string();
  for (scatterrec* set : {set3D, set2D}) {
    if (!set) continue;
    const std::string name = both ? stem + (set == set3D ? "3d.txt" : "2d.txt") : path;
    std::unique_ptr<std::FILE, ScatterTextExportFileCloser> file(std::fopen(name.c_str(), "w"));
    if (!file) {
      char text[1100];
      std::snprintf(text, sizeof text, "ERROR: Could not open the file: '%s'", path.c_str());
      utMessage(MSG_WARNING, text);
      return;
    }
    writeSet(file.get(), *set);
  }
}
