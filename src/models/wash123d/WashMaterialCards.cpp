/*
 * Prints the material cards of one model file, chosen by its kind. wsiWriteMaterialCards picks the
 * writer; each writer collects the material ids its mesh uses, looks up their properties through
 * washProperties and prints a card line for each. Ids without a material or without these
 * properties are left out.
 */
#include "models/wash123d/WashMaterialCards.h"

#include <set>
#include <vector>

#include "core/files/CardFiles.h"
#include "data/materials/MP1Card.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/series/XYSeriesFiles.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "plots/series/XYSeries.h"

namespace {

std::string real(double value) { return daFormatCardReal(value); }

// The pointer belongs to the material record, so it is used at once and not kept. Null covers both
// a missing material and one without these properties.
const washmatrec* washProperties(int id) {
  const materialrec* material = mlGetMaterialById(id);
  return material ? material->wash.get() : nullptr;
}

// The 3D mesh's material zones in their list order; the elements' materials when the zones are not
// built.
std::vector<int> zonesOf3DMesh() {
  const meshrec& mesh = me3DMesh();
  std::vector<int> ids;
  for (const materialzone* z = mesh.materialZones.get(); z; z = z->next.get()) ids.push_back(z->id);
  if (ids.empty()) {
    // A set gives each material once, in ascending order, whereas the zone list keeps its own
    // order.
    std::set<int> materials;
    mesh.CountMaterials(materials);
    ids.assign(materials.begin(), materials.end());
  }
  return ids;
}

void write3DFlow(std::FILE* file) {
  // In the 3D flow file MP1 carries a single flag; the 2D and 1D writers use the same card name
  // for one line per material.
  std::fprintf(file, "MP1 %d\n", mlGetMP1Flag());
  std::set<int> written;
  for (int id : zonesOf3DMesh()) {
    const washmatrec* w = washProperties(id);
    if (!w) continue;
    std::fprintf(file, "MP2 %d %s %s %s %s %s %s %s %s\n", id, real(w->kxx).c_str(), real(w->kyy).c_str(),
                 real(w->kzz).c_str(), real(w->kxy).c_str(), real(w->kxz).c_str(), real(w->kyz).c_str(),
                 real(w->compressibility).c_str(), real(w->effPorosity).c_str());
    std::fprintf(file, "SP1 %d %d %d %d %s %s\n", id, w->moistureCurve, w->relCondCurve, w->waterCapCurve,
                 real(w->pondingDepth).c_str(), real(w->minPressureHead).c_str());
    // SP1 names curves by id, and several materials may share one. If materials 1 and 2 both use
    // curve 5, it is written after material 1 and skipped after material 2. An id without a series
    // is not added to the set.
    for (int curve : {w->moistureCurve, w->relCondCurve, w->waterCapCurve})
      if (xySeriesExists(curve) && written.insert(curve).second) xyWriteSeriesById(file, curve);
  }
}

void write3DTransport(std::FILE* file) {
  for (int id : zonesOf3DMesh())
    if (const washmatrec* w = washProperties(id))
      std::fprintf(file, "MP5 %d %s %s %s %s %s 1.0 1.0 1.0\n", id, real(w->bulkDensity).c_str(),
                   real(w->longDispersivity).c_str(), real(w->transLongDispRatio).c_str(), real(w->tortuosity).c_str(),
                   real(w->effPorosity).c_str());
}

void write2DFlow(std::FILE* file) {
  std::set<int> materials;
  me2DMesh().CountMaterials(materials);
  for (int id : materials)
    if (const washmatrec* w = washProperties(id))
      std::fprintf(file, "MP1 %d %s %s %s %s\n", id, real(w->manning2D).c_str(), real(w->xxEddyViscosity2D).c_str(),
                   real(w->yyEddyViscosity2D).c_str(), real(w->xyEddyViscosity2D).c_str());
}

void write1DFlow(std::FILE* file) {
  const E1DMesh* mesh = ptGet1DMesh();
  // Without a 1D mesh no card is written, and the caller still gets true.
  if (!mesh) return;
  // Elements repeat their material, so the set reduces them to one card each.
  const std::set<int> materials(mesh->elementMaterials.begin(), mesh->elementMaterials.end());
  for (int id : materials)
    if (const washmatrec* w = washProperties(id))
      std::fprintf(file, "MP1 %d %s %s\n", id, real(w->manning1D).c_str(), real(w->xxEddyViscosity1D).c_str());
}

}  // namespace

bool wsiWriteMaterialCards(std::FILE* file, const std::string& kind) {
  if (!file) return false;
  // The kind has to match exactly; another text writes nothing and still gives true. Only a null
  // file gives false.
  if (kind == "3bc") write3DFlow(file);
  if (kind == "3tp") write3DTransport(file);
  if (kind == "2bc") write2DFlow(file);
  if (kind == "1bc") write1DFlow(file);
  return true;
}
