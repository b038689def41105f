/*
 * Builds the arrow lists of section layers from the vectors stored at their points. For a section
 * the old lists are freed, the arrow building is begun with the vector datasets of its source, and
 * each layer's points and vectors are then copied into flat arrays and handed over. Beginning must
 * come before the layers are filled, and the data extents are computed again once the layers are
 * done.
 */
#include "geom/xsect/XSectArrows.h"

#include <new>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "core/view/DataExtents.h"
#include "data/DataSetList.h"
#include "display/ArrowListBuild.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/xsect/records/XSection.h"

namespace {

functionlisttype* sourceVectors(int sourceKind) {
  if (sourceKind == XSECT_MESH) return &me3DMesh().nodes.vectorDataSets;
  if (sourceKind == XSECT_GRID) return &ge3DGrid().vectorData;
  return nullptr;
}

void freeArrows(xsectrec& section) {
  for (xlayerrec* layer = section.layers; layer; layer = layer->next) soFreeTriList(layer->arrowList);
}

bool hasVectors(const trilistrec* list) {
  // A list with fewer vectors than points is refused, so one index can safely read both arrays
  // later.
  return list && !list->points.empty() && list->pointVectors.size() >= list->points.size();
}

// Fills the layers' lists once the automatic sizes are set.
bool buildLayers(xsectrec& section) {
  for (xlayerrec* layer = section.layers; layer; layer = layer->next) {
    if (!hasVectors(layer->sectionList)) continue;
    const trilistrec& list = *layer->sectionList;
    ArrowPoints points;
    try {
      for (std::size_t k = 0; k < list.points.size(); ++k) {
        const Point3d& v = list.pointVectors[k];
        const Point3d& p = list.points[k];
        // Both arrays take three numbers per point, so point k fills entries 3k to 3k + 2 in each
        // and the two must grow together.
        points.vectors.insert(points.vectors.end(),
                              {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)});
        points.positions.insert(points.positions.end(), {p.x, p.y, p.z});
      }
    } catch (const std::bad_alloc&) {
      utOutOfMemory("arCreateAllCrossSectionArrows");
      return false;
    }
    arFinishArrowList(layer->arrowList, points, false);
  }
  return true;
}

bool beginSection(xsectrec& section) {
  // Freeing comes before the checks, so old arrows are dropped even when no new ones can be begun.
  freeArrows(section);
  functionlisttype* vectors = sourceVectors(section.sourceKind);
  trilistrec* unused = nullptr;
  return vectors && arBeginArrowList(*vectors, unused, true);
}

void recomputeExtents() {
  bool empty = false;
  ComputeDataExtents(&empty, 0, 0);
}

}  // namespace

bool xsCreateXSectionArrows(xsectrec& section) {
  // Having nothing to build counts as success, and the extents are then left as they were.
  if (!beginSection(section)) return true;
  const bool built = buildLayers(section);
  recomputeExtents();
  return built;
}

void arCreateAllCrossSectionArrows(int sourceKind) {
  if (!sourceVectors(sourceKind)) return;
  for (xsectrec* s = xsGetFirstXSection(); s; s = s->next) {
    if (s->sourceKind != sourceKind) continue;
    if (!beginSection(*s)) continue;
    // Leaving the loop instead of the function still lets the extents take in the sections built
    // so far.
    if (!buildLayers(*s)) break;
  }
  recomputeExtents();
}
