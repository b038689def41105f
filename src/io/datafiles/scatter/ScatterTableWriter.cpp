/*
 * Writes one scatter set as a tab-delimited table: a title line, then one line per point. The 2D
 * and 3D entry points share writeTable and differ only in the z column. Dataset columns are
 * gathered in memory while their titles are written, and the point list is walked afterwards.
 * Values are matched to points by position in that list, not by point id.
 */
#include "io/datafiles/scatter/ScatterTableWriter.h"

#include <cstdio>

#include "base/text/FormatReal.h"
#include "core/files/CardFiles.h"
#include "data/DataSet.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// The decimals 15 significant digits need (7 for dataset values), at least one.
std::string tableReal(double value) { return ouFormatReal(value, -1, 15, 0); }

void writeTable(const std::string& fileName, scatterrec& set, const std::vector<functionrec*>& datasets, bool is3D) {
  CardFile file = daOpenCardFileForWriting(fileName);
  if (!file) return;
  std::FILE* out = file.get();
  std::fputs(is3D ? "X\tY\tZ\t" : "X\tY\t", out);
  std::vector<std::vector<float>> columns;
  const bool dates = ptTimeStepShowsDates();
  for (functionrec* dataset : datasets) {
    // A null entry gets neither a title nor a column, so titles and values stay aligned.
    if (!dataset) continue;
    const int steps = dataset->GetNumTimesteps();
    std::vector<std::string> labels;
    dataset->GetTimestepLabels(labels, dates);
    for (int step = 0; step < steps; ++step) {
      std::string title = dataset->GetName();
      // A one-step dataset "conc" is titled "conc"; with two or more steps, a step labelled "10"
      // gives "conc|10". A step beyond the labels supplied keeps the plain name.
      if (steps >= 2 && step < static_cast<int>(labels.size())) title += "|" + labels[static_cast<std::size_t>(step)];
      std::fprintf(out, "%s\t", title.c_str());
      std::vector<unsigned char> active;
      columns.emplace_back();
      dataset->GetScalarValues(step, columns.back(), active);
    }
  }
  std::fputc('\n', out);
  int index = 0;
  for (const vertexrec* v = set.points.head; v; v = v->next, ++index) {
    std::fprintf(out, "%s\t%s\t", tableReal(v->x).c_str(), tableReal(v->y).c_str());
    if (is3D) std::fprintf(out, "%s\t", tableReal(v->z).c_str());
    for (const std::vector<float>& column : columns) {
      // A column shorter than the point list is filled up with zeros: with 3 values, the fourth
      // point has index 3 and gets 0.
      const double value = index < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(index)] : 0.0;
      std::fprintf(out, "%s\t", ouFormatReal(value, -1, 15, FORMAT_SINGLE).c_str());
    }
    std::fputc('\n', out);
  }
  daCloseCardFileOrReport(file, fileName);
}

}  // namespace

void daWriteScatterText2D(const std::string& fileName, scatterrec& set, const std::vector<functionrec*>& datasets) {
  writeTable(fileName, set, datasets, false);
}

void daWriteScatterText3D(const std::string& fileName, scatterrec& set, const std::vector<functionrec*>& datasets) {
  writeTable(fileName, set, datasets, true);
}
