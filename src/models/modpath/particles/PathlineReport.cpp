#include "models/modpath/particles/PathlineReport.h"

#include <cstdio>
#include <functional>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "models/modpath/particles/ParticleSet.h"

namespace {

std::string pathlineReportReal(double value) { return ouFormatReal(value, -1, 15, 0); }

// Each path point with its particle, in report order.
void forEachPathPoint(const std::vector<const EParticleSet*>& sets,
                      const std::function<void(const EParticle&, const mpPathPoint&)>& visit) {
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
    const int row = table.GetNumRows() - 1;
    table.SetStringValue(row, 0, std::to_string(p.id));
    table.SetStringValue(row, 1, pathlineReportReal(point.x));
    table.SetStringValue(row, 2, pathlineReportReal(point.y));
    table.SetStringValue(row, 3, pathlineReportReal(point.z));
    table.SetStringValue(row, 4, pathlineReportReal(point.t));
  });
  return table;
}

bool daWriteParticleFile(const std::string& path, const std::vector<const EParticleSet*>& sets) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    utMessage(MSG_ERROR, "Error: Could not open the file, " + path + ", for writing.  Check permission.");
    return false;
  }
  std::fputs("Particle Index\tX\tY\tZ\tTime\n", file);
  forEachPathPoint(sets, [file](const EParticle& p, const mpPathPoint& point) {
    std::fprintf(file, "%d\t%s\t%s\t%s\t%s\t\n", p.id, pathlineReportReal(point.x).c_str(), pathlineReportReal(point.y).c_str(),
                 pathlineReportReal(point.z).c_str(), pathlineReportReal(point.t).c_str());
  });
  return std::fclose(file) == 0;
}
