// The area-sink section of the MODAEM script: one string per recharge polygon.
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemScriptText.h"

void aemWriteAreaSinks(std::FILE* f, const std::vector<coveragerec*>& coverages) {
  std::vector<coveragerec*> recharge;
  std::vector<fpolyrec*> polygons;
  for (coveragerec* c : coverages)
    if (const ECovAtts* atts = fcGetCoverageAtts(c); atts && atts->GetArealTypes().count("Recharge")) {
      recharge.push_back(c);
      for (fpolyrec* p : aemInnerPolygons(c)) polygons.push_back(p);
    }
  // Returns before any vertex is moved, so there is nothing to put back.
  if (polygons.empty()) return;
  AemSavedPositions saved;
  // The vertices stay moved while the rings are read below, and the last line of the function
  // returns them to their saved places.
  aemShiftOuterVertices(recharge, saved, -0.001 * aemModelSize);
  aemPutLine(f, "  as0 " + std::to_string(polygons.size()) + " 0");
  int id = 0;
  for (const fpolyrec* polygon : polygons) {
    const ECovAtts* atts = fcGetCoverageAtts(polygon->owner);
    if (!atts) continue;
    const std::vector<Point3d> ring = feGetPolygonMpoints(polygon);
    double rate = aemDouble(*atts, FK_POLYGON, polygon->id, "Recharge");
    // A volumetric recharge is turned into a rate per area: 500 over a net area of 2000 gives
    // 0.25.
    if (aemInt(*atts, FK_POLYGON, polygon->id, "Volumetric recharge") != 0) rate /= feGetPolygonNetArea(polygon);
    // Recharge is written with its sign reversed, so 0.25 goes out as -0.25. The ids count the
    // strings written, from 1.
    aemPutLine(f, "    str " + std::to_string(ring.size()) + " " + aemReal(-rate) + " " + std::to_string(++id));
    for (const Point3d& p : ring) aemPutLine(f, "      " + aemPlanPoint(p.x, p.y));
  }
  aemPutLine(f, "  end");
  aemShiftOuterVertices(recharge, saved, 0.0);
}
