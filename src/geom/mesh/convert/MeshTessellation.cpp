/*
 * Replaces the elements of the 3D mesh with tetrahedra spanned by its existing nodes. The nodes
 * are copied to vertices that carry the node ids, the vertices are tetrahedralized, and the ids on
 * the resulting corners lead back to the mesh nodes. The new elements are completed in a separate
 * list before the old ones are deleted, so a failure up to that point leaves the old elements in
 * place.
 */
#include "geom/mesh/convert/MeshTessellation.h"

#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraRecords.h"
#include "geom/tin/tetra/Tetrahedralize.h"

namespace {

// The new elements, numbered 1, 2, 3 ... in list order, unlinked; false after a report.
bool buildElements(const tetralistrec& tetras, const std::vector<noderec*>& nodeOfId, int material,
                   elementlisttype& built) {
  for (const tetrarec* t = tetras.head; t; t = t->next) {
    elementrec* e = nullptr;
    elNewElement(&built, &e, material, 4, -1);
    if (!e) return false;
    // The id of each corner is used directly as an index, so it must lie between 0 and the
    // maxNodeId the table was sized for.
    for (int k = 0; k < 4; ++k)
      e->nodes[static_cast<std::size_t>(k)] = nodeOfId[static_cast<std::size_t>(t->vertex[k]->id)];
  }
  elRenumberElements(&built);
  elResetLastElementId(&built);
  return true;
}

}  // namespace

bool ttAddTetralistToMesh(const tetralistrec& tetras, int material, int maxNodeId) {
  meshrec& mesh = me3DMesh();
  elementlisttype built;
  bool ready = false;
  try {
    // One slot more than the highest id, because ids index the table directly: maxNodeId 7 needs
    // slots 0 to 7.
    std::vector<noderec*> nodeOfId(static_cast<std::size_t>(maxNodeId) + 1, nullptr);
    for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (n->id >= 0 && n->id <= maxNodeId) nodeOfId[static_cast<std::size_t>(n->id)] = n;
    ready = buildElements(tetras, nodeOfId, material, built);
    // Entering the zone may allocate too, so it happens while the old elements can still be kept.
    if (ready && built.head) mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, material);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("ttAddTetralistToMesh");
    ready = false;
  }
  if (!ready) {
    elFreeAllElements(&built);
    return false;
  }
  elDeleteAllElements(&mesh.elements);
  // From here the mesh holds the new elements, and built must not be freed.
  mesh.elements = built;
  // Nodes learn of their elements only now, so a build given up earlier leaves no node pointing at
  // a freed element.
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    elComputeCentroid(e);
    noAddElementToNodes(e);
  }
  // The elements are whole by now; zone centres that could not be updated only show where they were.
  try {
    mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("ttAddTetralistToMesh");
  }
  noComputeMaxNodeId(&mesh.nodes);
  mesh.shellListCurrent = false;
  bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  mdSet3DMeshDispAttsChanged(true);
  return true;
}

bool ttTesselateMeshNodes() {
  EWaitCursor busy;
  busy.Begin();
  vertexlistrec vertices;
  tetralistrec tetras;
  int maxNodeId = 0;
  try {
    for (const noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) {
      // The new elements have four corner nodes each, so midside nodes take no part in the
      // tessellation.
      if (n->flags & NODE_MIDSIDE) continue;
      vertexrec* v = nullptr;
      vrAddVertex(vertices, v, false);
      v->x = n->x, v->y = n->y, v->z = n->z;
      v->id = n->id;
      if (n->id > maxNodeId) maxNodeId = n->id;
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("ttTesselateMeshNodes");
    return false;
  }
  ttTetrate(vertices, tetras);
  // An empty result stops here, before the existing elements would be replaced by nothing. The
  // elements refer to mesh nodes, not to vertices or tetra records, so the tetra list can be freed
  // either way.
  const bool made = tetras.head && ttAddTetralistToMesh(tetras, mlGetDefaultMaterialId(), maxNodeId);
  taFreeTetraList(tetras);
  return made;
}
