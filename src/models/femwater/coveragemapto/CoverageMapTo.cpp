/*
 * Transfers polygon materials to the shown mesh elements and arc elevations to the nodes of the 2D
 * mesh. Both material commands run the same checks, then walk the polygons through one template,
 * whose lookup argument finds the elements of a polygon in the right mesh. After that they bring
 * the mesh's material zones into line with the element materials. The elevation command has a
 * simpler check and writes node heights directly. A command that gets past its checks ends by
 * flagging the mesh display, marking the project data modified and asking for a redraw.
 */
#include "models/femwater/coveragemapto/CoverageMapTo.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/NodeList.h"
#include "data/materials/MaterialZones.h"
#include "display/contour/ContourListOwners.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr const char* kMaterial = "Material";

// The first record of the polygon list is passed over, so the walk starts at the second one; null
// when the list holds fewer than two.
const fpolyrec* firstPolygon(const coveragerec* coverage) {
  return coverage->polygons.head ? coverage->polygons.head->next : nullptr;
}

// The checks both material commands make, in order; the first that fails warns and answers false.
bool materialsCanBeMapped(const coveragerec* coverage, const meshrec& mesh, const std::string& dimension) {
  if (!coverage) return false;
  if (mesh.elements.count == 0) {
    utMessage(MSG_WARNING, "You must have " + dimension + " mesh elements to execute this command. Aborting.");
    return false;
  }
  // Two is the least count that leaves a polygon after the skipped first record.
  if (coverage->polygons.count < 2) {
    utMessage(MSG_WARNING, "You must have polygons defined in the coverage to execute this command. Aborting.");
    return false;
  }
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts || !firstPolygon(coverage)) return false;
  int material = 0;
  // Only the first polygon is tested for a material; later ones without a value are passed over
  // during the assignment.
  if (!atts->GetIntValue(FK_POLYGON, firstPolygon(coverage)->id, kMaterial, material)) {
    utMessage(MSG_WARNING,
              "You must have materials assigned to the polygons in the coverage to execute this command. Aborting.");
    return false;
  }
  bool anyShown = false;
  for (const elementrec* e = mesh.elements.head; e && !anyShown; e = e->next)
    anyShown = (e->flags & ELEMENT_SHOWN) != 0;
  if (!anyShown || !mesh.visible) {
    utMessage(MSG_WARNING,
              "At least one " + dimension + " mesh element must be visible to execute this command. Aborting.");
    return false;
  }
  return true;
}

// Every polygon with a material gives it to the elements the lookup finds in it.
template <class Lookup>
void assignMaterials(const coveragerec* coverage, Lookup elementsIn) {
  // Dereferenced without a test, so materialsCanBeMapped must have succeeded for this coverage
  // first.
  const ECovAtts& atts = *fcGetCoverageAtts(coverage);
  bool first = true;
  for (const fpolyrec* p = firstPolygon(coverage); p; p = p->next) {
    std::vector<elementrec*> elements;
    // The lookup runs before the material is read, so "first" is true for the first polygon of the
    // list even when that polygon has no material.
    elementsIn(p, elements, first);
    first = false;
    int material = 0;
    if (!atts.GetIntValue(FK_POLYGON, p->id, kMaterial, material)) continue;
    for (elementrec* e : elements) e->material = material;
  }
}

void changed() {
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

}  // namespace

void fmMapToVisible3DElements(const coveragerec* coverage) {
  meshrec& mesh = me3DMesh();
  if (!materialsCanBeMapped(coverage, mesh, "3D")) return;
  assignMaterials(coverage, [](const fpolyrec* p, std::vector<elementrec*>& elements, bool first) {
    fmGet3DElementsInPolygon(p, elements, first, ELEMENT_SHOWN);
  });
  // Zones are added to the list already there, for shown elements only, as the lookup was limited
  // to those.
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->flags & ELEMENT_SHOWN) mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, e->material);
  mdSet3DMeshDispAttsChanged(true);
  changed();
}

void fmMapToVisible2DElements(const coveragerec* coverage) {
  meshrec& mesh = me2DMesh();
  if (!materialsCanBeMapped(coverage, mesh, "2D")) return;
  assignMaterials(coverage, [](const fpolyrec* p, std::vector<elementrec*>& elements, bool) {
    fmGet2DElementsInPolygon(p, elements, ELEMENT_SHOWN);
  });
  // Here the zone list is emptied and built again from all elements, hidden ones included.
  mlFreeMaterialzoneList(mesh.materialZones, mesh.numMaterialZones);
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, e->material);
  mdSet2DMeshDispAttsChanged(true);
  changed();
}

void fmMapTo2DMeshElevations(const coveragerec* coverage) {
  if (!coverage || me2DMesh().nodes.numNodes == 0) return;
  const double tolerance = fmCompute2DNodeTolerance();
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    std::vector<noderec*> nodes;
    std::vector<double> fractions, elevations;
    fmGet2DNodesAlongArc(a, tolerance, nodes, fractions, &elevations);
    // Nodes and elevations are parallel lists, so index i must mean the same node in both.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->z = elevations[i];
  }
  cnFreeContourListsOf(ContourListOwner::Mesh2D);
  mdSet2DMeshDispAttsChanged(true);
  changed();
}
