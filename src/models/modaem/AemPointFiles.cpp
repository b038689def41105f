/*
 * Writes the points where MODAEM is to report heads, stores the heads of observation points in the
 * attribute tables, and removes result files. The script files are written first, into the folder
 * that then takes the point files. Coordinates go out less the shared model offset, which must be
 * in force by then.
 */
#include "models/modaem/AemPointFiles.h"

#include <cstdio>

#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "models/modaem/AemBackgroundMesh.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemInputFile.h"
#include "models/modaem/AemResultFiles.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemScriptText.h"

namespace {

constexpr const char* kResultFiles[] = {"mypoints.out", "myobs.out",   "myflow.out",  "inquiry.wl0", "inquiry.ls1",
                                        "inquiry.ls2",  "inquiry.aqu", "modaem.tr0", "modaem.out.html"};

}  // namespace

void aemWriteMeshPointFiles(std::string& folder, const std::vector<ETreeItem*>& items, AemElementMaps& maps) {
  aemWriteInputFiles(folder, items, false, maps);
  EAemBackgroundMesh& mesh = aemGetBackgroundMesh();
  {
    AemFile points = aemCreateInputFile(folder + "mypoints.dat", "wb");
    std::vector<double> xy;
    xy.reserve(2 * static_cast<std::size_t>(mesh.GetNumPoints()));
    for (int k = 0; k < mesh.GetNumPoints(); ++k) {
      const Point3d p = mesh.GetPoint(k);
      xy.push_back(p.x - aemModelOffset.x);
      xy.push_back(p.y - aemModelOffset.y);
    }
    // The result is not tested here because a failed write surfaces as an ioError when the file is
    // finished.
    aemWriteDoubles(points.get(), xy);
    aemFinishInputFile(points, folder + "mypoints.dat");
  }
  AemFile observations = aemCreateInputFile(folder + "myobs.dat", "wb");
  aemWriteObservationPoints(observations.get(), items, true);
  aemFinishInputFile(observations, folder + "myobs.dat");
}

// One walk serves writing and reading, because the files hold no ids: the third head belongs to
// the third "obs. pt" visited. Coverages, points and their types must therefore not change between
// the two calls.
void aemWriteObservationPoints(std::FILE* file, const std::vector<ETreeItem*>& items, bool write) {
  for (const coveragerec* c : feCoveragesOfItems(items)) {
    ECovAtts* atts = fcGetCoverageAtts(c);
    if (!atts || atts->GetNumObservationTypes() <= 0) continue;
    std::string measure;
    atts->GetObsMeasureName(0, measure);
    EAttTable* table = atts->GetTable(FK_POINT);
    for (const fpointrec* p = c->points.head; p; p = p->next) {
      if (aemType(*atts, FK_POINT, p->info->id) != "obs. pt") continue;
      if (write) {
        if (!aemWriteDoubles(file, {p->x - aemModelOffset.x, p->y - aemModelOffset.y})) return;
        continue;
      }
      std::vector<double> head;
      // A head is read even for a coverage without a point table, to stay in step with the file.
      // If the file runs short, the remaining points keep their values.
      if (!aemReadDoubles(file, 1, head)) return;
      if (table) table->SetDoubleValueByName(table->FindRowById(p->info->id), "Computed " + measure, head[0]);
    }
  }
}

void aemDeleteResultFiles(const std::string& folder) {
  // Names are appended directly, so the folder must end in a separator. The result is ignored, as
  // a file that does not exist is no error.
  for (const char* name : kResultFiles) std::remove((folder + name).c_str());
}
