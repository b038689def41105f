/*
 * Cuts a model at a fixed coordinate and stores the result as a new section. The two entry points
 * only choose the source kind, the cutting function and the name used in a memory report. The
 * shared routine turns the axis into a plane, cuts once per entry of the material list, and lays
 * the active datasets on the sections after the last layer is in place.
 */
#include "geom/xsect/XSectCoordAxis.h"

#include <new>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialList.h"
#include "geom/iso/PlaneSections.h"
#include "geom/xsect/XSectDataMapping.h"
#include "geom/xsect/records/XSection.h"

namespace {

using PlaneSection = trilistrec* (*)(double a, double b, double c, double d, int material);

void computeCoordAxisXSection(double value, int axis, int sourceKind, PlaneSection cutMaterial, const char* routine) {
  // The plane is ax + by + cz + d = 0, so a cut at y = 5 becomes 0, 1, 0, -5.
  double plane[4] = {0, 0, 0, 0};
  if (axis >= 0 && axis <= 2) {
    plane[axis] = 1;
    plane[3] = -value;
  }
  xsectrec* section = xsNewXSection(1, sourceKind);
  if (!section) return;
  for (int index = 0; mlGetMaterialByIndex(index); ++index) {
    const int material = mlGetMaterialId(index);
    trilistrec* list = cutMaterial(plane[0], plane[1], plane[2], plane[3], material);
    if (!list) continue;
    soComputeTriListExtents(list);
    try {
      list->pointFlags.assign(list->points.size(), -1);
    } catch (const std::bad_alloc&) {
      // Until a layer holds the list this routine must free it on every early return. Layers added
      // before the failure stay in the section.
      soFreeTriList(list);
      utOutOfMemory(routine);
      return;
    }
    xlayerrec* layer = xsNewXLayer(section->layers);
    if (!layer) {
      soFreeTriList(list);
      return;
    }
    section->layers = layer;
    layer->materialId = material;
    layer->sectionList = list;
    section->centre = {(list->min.x + list->max.x) / 2, (list->min.y + list->max.y) / 2,
                       (list->min.z + list->max.z) / 2};
  }
  // The section shows the active data sets of the model it was cut from.
  xsMapDataSetsToXSections(sourceKind);
}

}  // namespace

void xsComputeCoordAxisMeshXSection(double value, int axis) {
  computeCoordAxisXSection(value, axis, XSECT_MESH, isDefineMeshCrossSection, "xsComputeCoordAxisMeshXSection");
}

void xsComputeCoordAxisGridXSection(double value, int axis) {
  computeCoordAxisXSection(value, axis, XSECT_GRID, isDefineGridCrossSection, "xsComputeCoordAxisGridXSection");
}
