/*
 * Holds the steps shared by the cone-penetration readers: line reading, the dataset count check,
 * progress display and the final creation of a borehole from columns of numbers. A reader advances
 * to a line with a field, takes its numbers, and hands over the finished columns once the whole
 * file is read. The project therefore changes at the last step, where a failure to add the
 * datasets removes the new borehole again.
 */
#include <cstdio>
#include <filesystem>

#include "base/Messages.h"
#include "base/io/TextReader.h"
#include "data/DataSetList.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/ConePenetrationFiles.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/SampleImport.h"
#include "wingui/redraw/RedrawRequests.h"

bool bhAddConePenetrationBorehole(std::vector<std::vector<float>>& columns, const std::vector<std::string>& names,
                                  const std::string& name, double x, double y, double topZ, bool depthIsElevation) {
  // At least one depth is needed, since the last sample point becomes the lower end of the
  // borehole.
  if (columns.empty() || columns[0].empty()) return false;
  int rows = static_cast<int>(columns[0].size());
  if (!bhRemoveDuplicateSamples(columns, rows)) return false;
  std::vector<Point3d> points;
  // With a top of 100, a depth of 2.5 gives z 97.5; a value that is already an elevation is used
  // as it stands.
  for (float depth : columns[0]) points.push_back({x, y, depthIsElevation ? depth : topZ - depth});
  const Point3d& last = points.back();
  boreholerec* b = bhNewBoreholeFromEnds(x, y, topZ, last.x, last.y, last.z);
  if (!b) return false;
  bhiAddSamplePoints(points, b);
  if (!bhAddSampleDataSets(b, columns, names)) {
    bhDeleteBorehole(b, bhGetBoreholeList(), nullptr);
    return false;
  }
  bhFillCurrentSampleDataScalarArrays(bhGetBoreholeList());
  b->SetName(name, true);
  drRequestRedraw(0);
  return true;
}

bool bhiSampleDataSetCountFits(size_t columns) {
  size_t existing = 0;
  for (functionrec* d = bhGetSampleDataSets().head(); d; d = d->next.get()) ++existing;
  // With no datasets in memory any column count fits; with 10 in memory, an 11-column file is
  // refused.
  if (existing == 0 || existing == columns) return true;
  utMessage(MSG_ERROR,
            "This borehole has a different number of data sets than are currently in memory.  Import aborted.");
  return false;
}

std::vector<double> bhiReadLineNumbers(ioTextReader& reader) {
  // A row such as "1.5 2 abc 4" yields two numbers, so a reader notices a bad field by comparing
  // the size with the columns it expects.
  std::vector<double> numbers;
  double value = 0.0;
  while (reader.NextDouble(value)) numbers.push_back(value);
  return numbers;
}

std::string bhiFileTitle(std::string_view path) {
  std::string name(path);
  // Makes backslash paths split on platforms where the separator is a slash; "C:\logs\cpt1.dat"
  // gives "cpt1".
  for (char& c : name)
    if (c == '\\') c = '/';
  return std::filesystem::path(name).stem().string();
}

void bhiReportUnreadableLine(int line) {
  char text[96];
  std::snprintf(text, sizeof text, "Could not read info on line %d.  Import aborted", line);
  utMessage(MSG_ERROR, text);
}

ConePenetrationProgress::ConePenetrationProgress(const ioTextReader& reader, const std::string& text)
    : reader_(reader) {
  if (reader.FileSize() <= 30000) return;
  shown_ = true;
  progress_.Begin(text.c_str(), 0.01);
}

void ConePenetrationProgress::Update() {
  // Skipped for small files, whose progress was never begun.
  if (shown_) progress_.Update(reader_.FractionRead());
}

bool bhiReadFieldLine(ioTextReader& reader) {
  std::string line;
  while (reader.ReadLine(&line))
    if (line.find_first_not_of(" ,\t\r") != std::string::npos) return true;
  return false;
}
