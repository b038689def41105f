/*
 * Moves the triangle lists held by the iso-surface and cap records into one combined list, which
 * becomes the layer of a new cross section. The section and its layer are created first; then the
 * lists are taken, merged and given neighbours and extents, and last the active datasets are
 * mapped onto the points through a mesh or grid adapter.
 */
#include "geom/iso/IsoToXSection.h"

#include "base/Messages.h"
#include "core/geometry/CombineTriLists.h"
#include "core/geometry/TriList.h"
#include "geom/grid/GridAdapters.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "core/geometry/TriangleNormals.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/MeshXSectAdapter.h"
#include "geom/xsect/records/XSection.h"

namespace {

// The surfaces of the records chained in order (surfaces, then caps), the records reset.
trilistrec* takeSurfaces() {
  isomodulestate& s = isIsoState;
  trilistrec* first = nullptr;
  // tail points at the link to fill next, so the first surface lands in first and later ones in
  // the preceding surface's next, with no special case for an empty chain.
  trilistrec** tail = &first;
  auto take = [&tail](trilistrec*& surface) {
    if (!surface) return;
    soComputeTriListExtents(surface);
    surface->next = nullptr;
    *tail = surface;
    tail = &surface->next;
    // The chain holds the list from here on; clearing the record's pointer keeps the record from
    // referring to it too.
    surface = nullptr;
  };
  for (auto& r : s.surfaces) {
    take(r->surface);
    r->rebuild = 0;
    r->value = kIsoUnset;
  }
  for (auto& c : s.caps) {
    take(c->surface);
    c->rebuild = 0;
    c->exists = 0;
    c->lower = c->upper = kIsoUnset;
  }
  return first;
}

}  // namespace

xsectrec* isiConvertIsoSurfaceToXSection() {
  if (!isIsoState.allocated || !isAnyIsoSurfaceExists()) return nullptr;
  xsectrec* section = xsNewXSection(1, isIsoState.source == kIsoFromMesh ? XSECT_MESH : XSECT_GRID);
  if (!section) return nullptr;
  section->visible = 1;
  xlayerrec* layer = xsNewXLayer(section->layers);
  if (!layer) {
    xsDeleteXSection(section);
    return nullptr;
  }
  section->layers = layer;
  // The surfaces are taken only once section and layer exist, so a failure up to here leaves the
  // records as they were.
  layer->sectionList = prCombineTriangleLists(takeSurfaces());
  if (!layer->sectionList || !isBuildTrilistNeighbors(layer->sectionList)) {
    utOutOfMemory("isiConvertIsoSurfaceToXSection");
    xsDeleteXSection(section);
    return nullptr;
  }
  trilistrec& list = *layer->sectionList;
  soComputeTriListExtents(&list);
  section->centre = {(list.min.x + list.max.x) / 2, (list.min.y + list.max.y) / 2, (list.min.z + list.max.z) / 2};
  list.pointFlags.assign(list.points.size(), -1);  // no face of a point's cell known yet
  // The section shows the active datasets of the model it was cut from.
  if (section->sourceKind == XSECT_MESH) {
    MeshXSectAdapter mesh(me3DMesh());
    fnMapFunctionToMeshXSections(mesh, section);
  } else {
    Grid3DXSectAdapter grid;
    fnMapFunctionToGridXSections(grid, section);
  }
  return section;
}
