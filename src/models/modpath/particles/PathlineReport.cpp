/*
 * Turns the pathlines of chosen particle sets into a report, either as a table of text cells or as
 * a tab-separated file. Both outputs walk the points through forEachPathPoint and format
 * coordinates and times with daFormatCardReal, so they agree in order and in digits.
 */
#include "models/modpath/particles/PathlineReport.h"

#include <cstdio>
#include <functional>

#include "core/files/CardFiles.h"
#include "models/modpath/particles/ParticleSet.h"

namespace {

// Each path point with its particle, in report order.
void forEachPathPoint(const std::vector<const EParticleSet*>& sets,
                      const std::function<void(const EParticle&, const mpPathPoint&)>& visit) {
  // Null entries are skipped, and a particle without a path adds nothing because its numPoints is
  // 0. Rows follow the order of sets, particles and points.
  for (const EParticleSet* s : sets) {
    if (!s) continue;
    for (const EParticle& p : s->particles)
      for (int i = 0; i < p.numPoints; ++i) visit(p, p.Path()[i]);
  }
}

}  // namespace

EAttTable mpBuildPathlineReportTable(const std::vector<const EParticleSet*>& sets) {
  EAttTable table;
  for (const char* name : {"Particle index", "X", "Y", "Z", "Cumulative Tracking Time"})
    table.AddColumn(EAttColumn(AttColumnDescription{name, ATT_STRING, ATT_EDIT_NONE, 0}));
  forEachPathPoint(sets, [&table](const EParticle& p, const mpPathPoint& point) {
    table.AppendRow();
    // AppendRow adds at the end, so the new row is the last one.
    const int row = table.GetNumRows() - 1;
    table.SetStringValue(row, 0, std::to_string(p.id));
    table.SetStringValue(row, 1, daFormatCardReal(point.x));
    table.SetStringValue(row, 2, daFormatCardReal(point.y));
    table.SetStringValue(row, 3, daFormatCardReal(point.z));
    table.SetStringValue(row, 4, daFormatCardReal(point.t));
  });
  return table;
}

// False when the file cannot be opened or when closing it fails; the result of the single writes
// is not looked at.
bool daWriteParticleFile(const std::string& path, const std::vector<const EParticleSet*>& sets) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return false;
  std::FILE* out = file.get();
  std::fputs("Particle Index\tX\tY\tZ\tTime\n", out);
  forEachPathPoint(sets, [out](const EParticle& p, const mpPathPoint& point) {
    // Each data line ends with a tab after the time, which the heading line does not have.
    std::fprintf(out, "%d\t%s\t%s\t%s\t%s\t\n", p.id, daFormatCardReal(point.x).c_str(), daFormatCardReal(point.y).c_str(),
                 daFormatCardReal(point.z).c_str(), daFormatCardReal(point.t).c_str());
  });
  // A full disk shows only when the buffered lines reach it: the export is not taken as written.
  return daCloseCardFileOrReport(file, path);
}
