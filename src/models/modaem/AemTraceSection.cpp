// The particle-trace request and the dry-well inquiry of a Solve's MODAEM script.
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemScriptText.h"

// Collects the trace lines of wells and particles first and writes the section only if there are
// some; false means that nothing was written.
bool aemWriteTraceSection(std::FILE* f, const std::vector<coveragerec*>& coverages, const AemWellIds& wellIds) {
  std::vector<std::string> lines;
  for (const coveragerec* c : coverages) {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    if (!atts || !atts->GetBcTypes().count("Wells")) continue;
    for (const fpointrec* p = c->points.head; p; p = p->next) {
      const auto id = wellIds.find(p);
      const int feature = p->info->id;
      // wellIds also numbers the "spec. head" points, so finding an id is not enough and the type
      // is checked too.
      if (id == wellIds.end() || aemType(*atts, FK_POINT, feature) != "well" ||
          aemInt(*atts, FK_POINT, feature, "Pathlines") == 0)
        continue;
      lines.push_back("  wl0 " + std::to_string(id->second) + " " +
                      std::to_string(aemInt(*atts, FK_POINT, feature, "Num. paths")) + " " +
                      aemReal(p->z - aemModelOffset.z) + " 0 0 0");
    }
  }
  for (const coveragerec* c : coverages) {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    if (!atts || !atts->GetBcTypes().count("Particle")) continue;
    for (const fpointrec* p = c->points.head; p; p = p->next)
      if (aemType(*atts, FK_POINT, p->info->id) == "particle")
        lines.push_back("   POI (" + aemReal(p->x - aemModelOffset.x) + ", " + aemReal(p->y - aemModelOffset.y) + ") " +
                        aemReal(p->z - aemModelOffset.z) + " 0.0 0.0 1");
  }
  if (lines.empty()) return false;
  const EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  const Point3d min = mesh.GetMinCorner(), max = mesh.GetMaxCorner();
  // Takes the mesh as 1.1 times the model's extent and cuts off 5 percent of that extent on each
  // side: a mesh from 0 to 110 gives a margin of 5 and a window from 5 to 105.
  const double mx = (max.x - min.x) / 1.1 * 0.05, my = (max.y - min.y) / 1.1 * 0.05;
  aemPutLine(f, "# trace particles");
  aemPutLine(f, "tr0");
  aemPutLine(f, "  fil modaem");
  aemPutLine(f, "  win " + aemPlanPoint(min.x + mx, min.y + my) + " " + aemPlanPoint(max.x - mx, max.y - my));
  // The first tuning value grows with the model: a size of 1000 gives 3.
  aemPutLine(f, "  tun " + aemReal(0.003 * aemModelSize) + " 10 0.1 10");
  for (const std::string& line : lines) aemPutLine(f, line);
  aemPutLine(f, "end");
  return true;
}

void aemWriteDryWellInquiry(const std::vector<coveragerec*>& coverages, std::FILE* f, const AemWellIds& wellIds) {
  if (coverages.empty()) return;
  aemPutLine(f, "# save out the dry well info");
  aemPutInquiry(f, "inquiry.wl0", "  WL0");
  // Keeps the points' own coordinates under their script numbers, without the model offset, so
  // readDryWells can turn the returned ids into places on the map.
  for (const auto& [point, id] : wellIds) aemWellLocations()[id] = Point3d{point->x, point->y, point->z};
}
