/*
 * Builds solids from the element layers of a mesh extruded between horizon surfaces. The menu
 * handler checks that a TIN exists, runs the wizard and hands the conversion object to
 * bhHorizonsToSolids, which interpolates, intersects the surfaces, extrudes and then walks the
 * element layers. The project's meshes are moved aside just before the steps that need them and
 * come back in the destructor, so they return when the conversion object goes out of scope.
 * Failures travel as HorException to a single handler, which removes the solids made so far.
 */
#include "app/horizons/HorizonsToSolids.h"

#include <cstdio>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/geometry/TriList.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tree/FolderItems.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "geom/tin/items/TinTreeItem.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// A static inside the function exists from the first call on, so the wizard can be installed
// without depending on the order in which static objects are initialised.
std::function<bool(EHorizonsOptions&)>& solidsWizard() {
  static std::function<bool(EHorizonsOptions&)> wizard;
  return wizard;
}

// Moves the user's mesh aside when it has nodes, leaving the global one empty.
void saveMesh(meshrec& mesh, std::unique_ptr<meshrec>& saved) {
  // An empty mesh leaves saved null, which restoreMesh later reads as nothing to give back.
  if (mesh.nodes.numNodes == 0) return;
  try {
    saved = std::make_unique<meshrec>(mesh.moduleKind);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("bhHorizonsToSolids");
    throw HorException(HorException::kAbort);
  }
  saved->TakeContentsFrom(mesh);
}

// Empties the scratch mesh and gives the user's mesh back; true when a mesh with nodes came back.
bool restoreMesh(meshrec& mesh, std::unique_ptr<meshrec>& saved, bool usedAsScratch) {
  if (usedAsScratch) mesh.Reset();
  if (saved) {
    mesh.TakeContentsFrom(*saved);
    saved.reset();
    return mesh.nodes.numNodes > 0;
  }
  if (usedAsScratch) mesh.DeleteTreeItem();
  return false;
}

struct LayerSurface {
  std::vector<Point3d> points;
  std::vector<trianglerec> triangles;
};

// Corners are indices into surface.points. The -1 entries mark normals, neighbours and part as not
// set; type is 1 for half of a four-sided face and 0 for a whole triangular one.
void addTriangle(LayerSurface& surface, int a, int b, int c, int type) {
  trianglerec t;
  t.corner[0] = a, t.corner[1] = b, t.corner[2] = c;
  t.cornerNormal[0] = t.cornerNormal[1] = t.cornerNormal[2] = -1;
  t.faceNormal = -1;
  t.neighbor[0] = t.neighbor[1] = t.neighbor[2] = -1;
  t.type = type;
  t.partId = -1;
  surface.triangles.push_back(t);
}

}  // namespace

void bhSetSolidsWizard(std::function<bool(EHorizonsOptions&)> wizard) { solidsWizard() = std::move(wizard); }

bool EHorizons::RunSolidsWizard(EHorizonsOptions& persistent) { return RunWizard(solidsWizard(), persistent); }

EHtoSolids::~EHtoSolids() {
  restoreMesh(me2DMesh(), saved2DMesh, working2DMesh);
  meshrec& mesh3D = me3DMesh();
  // Only a mesh that came back with nodes needs its tree item, zone centroids and boundary lists
  // again.
  if (restoreMesh(mesh3D, saved3DMesh, working3DMesh)) {
    mesh3D.GetTreeItem();
    mlComputeMaterialzoneCentroids(mesh3D.elements, mesh3D.materialZones, mesh3D.numMaterialZones);
    bdBuildAllMeshboundaryTrilists(0.0, 1.0, nullptr);
    bdBuildBoundarySelectionLists(mesh3D.boundaryNodes, mesh3D.boundaryFaces, false, true);
  }
}

// A face belongs to a layer's skin when no element of the same layer lies across it. Two mesh
// fields are borrowed for this: faceMask flags the elements of the current layer, and node->number
// holds a node's vertex index, -1 while it has none. nodeLayers must hold one entry more than
// elementLayers, as layer i lies between node layers i and i + 1.
bool EHtoSolids::ConvertMeshToSolids() {
  ETreeItem* folder = nullptr;
  if (options.putInNewFolder) {
    ETreeItem* root = soGetOrCreateSolidsRoot();
    folder = root ? ptNewFolder(root, false) : nullptr;
    if (folder) folder->SetName(options.newFolderName);
    madeFolder = folder;
  }
  for (auto& layer : nodeLayers)
    for (noderec* node : layer) node->number = -1;
  for (auto& layer : elementLayers)
    for (elementrec* element : layer) element->faceMask = 0;
  const int layers = static_cast<int>(elementLayers.size());
  EProgress progress;
  std::string name;
  for (int i = 0; i < layers; ++i) {
    // The whole layer is flagged before its faces are looked at; otherwise a neighbour later in
    // the list would pass for outside and the shared face would be added.
    for (elementrec* e : elementLayers[i]) e->faceMask = 1;  // in this layer
    LayerSurface surface;
    auto indexOf = [&](noderec* node) {
      if (node->number < 0) {
        node->number = static_cast<int>(surface.points.size());
        surface.points.push_back({node->x + offset.x, node->y + offset.y, node->z + offset.z});
      }
      return node->number;
    };
    for (elementrec* e : elementLayers[i]) {
      // Pinched elements give no faces but keep their flag, so a neighbour's face towards one
      // counts as interior.
      if (e->mark & HOR_MARK_PINCHED) continue;
      for (int f = 0; f < elNumFaces(e); ++f) {
        const elementrec* across = elGetAdjacentElement(e, f);
        if (across && across->faceMask) continue;
        noderec* n[4] = {nullptr, nullptr, nullptr, nullptr};
        int count = 0;
        elGetFaceNodes(e, f, &n[0], &n[1], &n[2], &n[3], &count);
        // This has to come before indexOf, which would give the second node a vertex of its own
        // and split the surface there.
        if (count == 4) {
          // A node at the very place of an indexed node of the face shares its vertex.
          for (int p = 0; p < 4; ++p)
            for (int q = 0; q < 4 && n[p]->number < 0; ++q)
              if (q != p && n[q]->number >= 0 && n[q]->x == n[p]->x && n[q]->y == n[p]->y && n[q]->z == n[p]->z)
                n[p]->number = n[q]->number;
        }
        // A quad with vertices 0, 1, 2, 3 becomes (0, 1, 2) and (2, 3, 0): both halves run round
        // the face in the same direction, so they face the same way.
        const int a = indexOf(n[0]), b = indexOf(n[1]), c = indexOf(n[2]);
        addTriangle(surface, a, b, c, count == 4 ? 1 : 0);
        if (count == 4) addTriangle(surface, c, indexOf(n[3]), a, 1);
      }
    }
    if (!surface.points.empty() && !surface.triangles.empty()) {
      solidrec* solid = soNewSolid(true, "", "", folder);
      // Recorded at once, so that RemoveMadeSolids still finds this solid when the list allocation
      // below fails.
      if (solid) madeSolids.push_back(solid);
      trilistrec* list = solid ? soInitTriList() : nullptr;
      if (!list) {
        char text[128];
        std::snprintf(text, sizeof text, "Allocation failed in %s", "EHtoSolids::ConvertMeshToSolids");
        throw HorException(text);
      }
      const int material = elementLayers[i].front()->material;
      solid->material = material;
      for (const auto& [id, position] : horizonPositions) {
        if (position != i) continue;
        const materialrec* record = mlFindMaterialById(material);
        // Numbers count from the last layer: with 3 layers, i = 0 gets 3 and i = 2 gets 1.
        name = (record ? record->name : std::string()) + " " + std::to_string(layers - i);
        break;
      }
      soSetSolidName(solid, name);
      list->points = std::move(surface.points);
      list->triangles = std::move(surface.triangles);
      list->numPoints = static_cast<int>(list->points.size());
      list->numTriangles = static_cast<int>(list->triangles.size());
      soComputeTriListExtents(list);
      list->normals = soComputeTriListNormals(list->triangles, list->points, list->numTriangles, list->numPoints,
                                              list->numNormals, false);
      soSetSolidTriList(solid, list);
      soUpdateSolidMeasures(solid);
    }
    // Both marks are undone before the next layer: the flag so that these elements count as
    // outside, the numbers because node layer i + 1 is shared and the next solid needs vertices of
    // its own.
    for (elementrec* e : elementLayers[i]) e->faceMask = 0;
    for (int t : {i, i + 1})
      for (noderec* node : nodeLayers[t]) node->number = -1;
    progress.Begin("Extruding Solids...");
    // Conversion covers the last 30 percent of the bar: with 4 layers the first one ends at 0.775.
    progress.Update(0.7 + 0.3 * (i + 1) / layers);
  }
  return true;
}

void EHtoSolids::RemoveMadeSolids() {
  for (solidrec* solid : madeSolids) soDeleteSolid(solid);
  madeSolids.clear();
  if (madeFolder) ptDeleteItem(madeFolder, false);
}

bool bhHorizonsToSolids(EHtoSolids& conversion) {
  EProgress progress;
  progress.Begin("");
  try {
    conversion.offset = {0, 0, 0};
    const ETreeItem* tinRoot = ptGetModuleRoot(MK_TIN);
    if (!tinRoot) throw HorException(HorException::kAbort);
    const EHorizonsOptions& options = conversion.options;
    conversion.primaryTin = bhiFindTinByPath(options.primaryTinPath);
    if (options.topMode == HOR_FROM_TIN) conversion.topTin = bhiFindTinByPath(options.topTinPath);
    if (options.bottomMode == HOR_FROM_TIN) conversion.bottomTin = bhiFindTinByPath(options.bottomTinPath);
    if (!conversion.primaryTin) throw HorException(HorException::kAbort);
    if (soGetSolidCount() > 0 && !options.putInNewFolder) {
      bool deleteSolids = false;
      utAskYesNo(MSG_WARNING,
                 "You currently have solids defined in the solids module. "
                 "Would you like to delete these solids before continuing?",
                 &deleteSolids, nullptr);
      if (deleteSolids) soDeleteAllSolids();
    }
    conversion.CollectHorizons();
    const auto& positions = conversion.horizonPositions;
    // A map whose sole key is 0 names no horizon. Nothing has been made at this point, so a plain
    // return needs no clean-up.
    if (positions.empty() || (positions.size() == 1 && positions.count(0))) {
      utMessage(MSG_ERROR, "Error, all horizon ids are zero. Aborting.");
      return false;
    }
    conversion.BuildHorizonScatterSet();
    int n = 0;
    bhiInterpolateToPrimaryTin(conversion, n);
    if (n < 2) throw HorException(HorException::kAbort);
    saveMesh(me2DMesh(), conversion.saved2DMesh);
    progress.SetMessage("Intersecting surfaces...");
    progress.Update(0.4);
    conversion.IntersectSurfaces(n, true);
    saveMesh(me3DMesh(), conversion.saved3DMesh);
    conversion.ExtrudeSolids();
    conversion.ConvertMeshToSolids();
    progress.Update(1.0);
    return true;
  } catch (const HorException& e) {
    conversion.RemoveMadeSolids();
    progress.Update(1.0);
    // Aborts and exceptions with an empty text end the run without a message.
    if (!e.IsAbort() && *e.what()) utMessage(MSG_WARNING, e.what());
    return false;
  }
}

void bhDoHorizonsToSolids() {
  EHtoSolids conversion;
  EWaitCursor wait;
  if (tnGetTinCount() == 0) {
    utMessage(MSG_WARNING, "You must have a TIN to perform this command. Aborting.");
    return;
  }
  if (!conversion.RunSolidsWizard(bhSolidsHorizonsOptions())) return;
  if (bhHorizonsToSolids(conversion)) drRequestRedraw(0);
}
