#include "models/seep2d/Seep2dCheck.h"

#include <set>
#include <utility>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/modflow/checker/OtherModelCheckers.h"
#include "models/seep2d/Seep2dInputFile.h"
#include "models/seep2d/Seep2dSimulation.h"

namespace {

enum {
  kNegativePressures = -7, kBoundaryConditions = -6, kMaterials = -5, kAnalysisOptions = -4, kMeshQuality = -3,
  kNoErrors = -2, kNoWarnings = -1, kBandwidth = 1, kNodeGap = 2, kElementGap = 3, kLooseNode = 4,
  kBadMaterial = 5, kK1Contrast = 6, kK2Contrast = 7, kKroContrast = 8, kVgNContrast = 9, kNegativeK1 = 10,
  kNegativeK2 = 11, kNegativeKro = 12, kNegativeAlpha = 13, kNegativeN = 14, kHeadBelowNode = 15,
};
constexpr double kContrast = 1000.0;

seep2dmatrec properties(int materialId) {
  const materialrec* material = mlFindMaterialById(materialId);
  return material && material->seep2d ? *material->seep2d : seep2dmatrec{};
}

bool contrasts(double a, double b) { return a > 0.0 && b > 0.0 && (a > kContrast * b || b > kContrast * a); }

struct ContrastPass {
  int code;
  double seep2dmatrec::*value;
};
constexpr ContrastPass kContrastPasses[] = {{kK1Contrast, &seep2dmatrec::k1},
                                            {kK2Contrast, &seep2dmatrec::k2},
                                            {kKroContrast, &seep2dmatrec::kro},
                                            {kVgNContrast, &seep2dmatrec::vgN}};

class Seep2dCheck {
 public:
  Seep2dCheck(mcErrorList& records, bool errorsOnly) : records_(records), errorsOnly_(errorsOnly) {}

  void run() {
    plainSection(kAnalysisOptions);
    mesh();
    materials();
    plainSection(kBoundaryConditions);
    heads();
  }

 private:
  void add(int code, int first = -1, int second = -1) { mcAddError(records_, code, first, second); }
  void warning(int code, int first = -1, int second = -1) {
    if (!errorsOnly_) add(code, first, second);
  }

  // A section without checks.
  void plainSection(int header) {
    add(header);
    warning(kNoWarnings);
    add(kNoErrors);
  }

  void mesh() {
    meshrec& m = me2DMesh();
    add(kMeshQuality);
    noComputeMaxNodeId(&m.nodes);
    if (!errorsOnly_) {
      const int bandwidth = spiComputeBandwidth();
      if (bandwidth > static_cast<int>(0.4 * m.nodes.maxNodeId) && bandwidth > 20)
        add(kBandwidth, bandwidth);
      else
        add(kNoWarnings);
    }
    const int before = records_.count();
    std::set<int> nodeIds, elementIds;
    for (const noderec* n = m.nodes.first.get(); n; n = n->next.get()) nodeIds.insert(n->id);
    for (const elementrec* e = m.elements.head; e; e = e->next) elementIds.insert(e->id);
    gaps(nodeIds, m.nodes.numNodes, kNodeGap);
    gaps(elementIds, m.elements.count, kElementGap);
    for (const noderec* n = m.nodes.first.get(); n; n = n->next.get())
      if (!n->elementUses) add(kLooseNode, n->id);
    if (records_.count() == before) add(kNoErrors);
  }

  // Every id from the smallest up to the largest that none carries, when the count falls short of it.
  void gaps(const std::set<int>& ids, int count, int code) {
    if (ids.empty() || count == *ids.rbegin()) return;
    for (int id = *ids.begin(); id < *ids.rbegin(); ++id)
      if (!ids.count(id)) add(code, id);
  }

  void materials() {
    const meshrec& m = me2DMesh();
    const int unconfinedModel = spAnalysis().unconfinedModel;
    add(kMaterials);
    if (!errorsOnly_) {
      const int beforeWarnings = records_.count();
      // One pass per property, so that the warnings of one kind stand together in the list (and
      // its limit on lines of one kind holds); the kro pass notes the negative values as well.
      for (const ContrastPass& pass : kContrastPasses) contrastPass(m, pass);
      // The section says so when it found nothing to warn of, as the others do.
      if (records_.count() == beforeWarnings) add(kNoWarnings);
    }
    const int before = records_.count();
    std::set<int> used;
    for (const elementrec* e = m.elements.head; e; e = e->next) used.insert(e->material);
    for (int i = 0; i < mlGetNumMaterials(); ++i) {
      const int id = mlGetMaterialId(i);
      if (!used.count(id)) continue;
      const seep2dmatrec p = properties(id);
      if (p.k1 <= 0.0 || p.k2 <= 0.0 || (unconfinedModel == SEEP_VAN_GENUCHTEN && p.vgN <= 0.0) ||
          (unconfinedModel == SEEP_LINEAR_FRONT && p.kro <= 0.0))
        add(kBadMaterial, id);
    }
    if (records_.count() == before) add(kNoErrors);
  }

  void negatives(const seep2dmatrec& p) {
    if (p.kro < 0.0) add(kNegativeKro);
    if (p.k1 < 0.0) add(kNegativeK1);
    if (p.k2 < 0.0) add(kNegativeK2);
    if (p.vgAlpha < 0.0) add(kNegativeAlpha);
    if (p.vgN < 0.0) add(kNegativeN);
  }

  // Every pair of elements across a side, once, whose values of the pass's property contrast.
  void contrastPass(const meshrec& m, const ContrastPass& pass) {
    std::set<std::pair<const elementrec*, const elementrec*>> compared;
    for (const elementrec* e = m.elements.head; e; e = e->next) {
      const seep2dmatrec a = properties(e->material);
      if (pass.code == kKroContrast) negatives(a);
      for (int k = 0, corner = 0; k < elNumCorners(e); ++k, corner = elNextCorner(e, corner)) {
        const elementrec* other = elGetEdgeNeighbor(e, corner);
        if (other && compared.insert(std::minmax(e, other)).second &&
            contrasts(a.*pass.value, properties(other->material).*pass.value))
          add(pass.code, e->id, other->id);
      }
    }
  }

  void heads() {
    add(kNegativePressures);
    const double datum = spAnalysis().datum;
    const int before = records_.count();
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
      if (n->seep2dBc && n->seep2dBc->type == 0 && n->seep2dBc->value + datum < n->y) add(kHeadBelowNode, n->id);
    const bool none = records_.count() == before;
    add(kNoWarnings);
    if (none) add(kNoErrors);
  }

  mcErrorList& records_;
  bool errorsOnly_;
};

}  // namespace

int spRunSeep2DCheck(mcErrorList& records, mcCheckOptions options) {
  if (!mcStartErrorList(records, 20, "spRunSeep2DCheck")) return 0;
  if (!spMeshExists()) return 0;
  Seep2dCheck(records, options.suppressWarnings != 0).run();
  return records.count();
}

void spInstallSeep2DCheck() {
  mcSetCheckCallbacks(SEEP_CHECK_MODEL, {spRunSeep2DCheck, spBuildSeep2DCheck, spSelectSeep2DCheckObjects});
}
