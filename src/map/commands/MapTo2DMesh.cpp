/*
 * Meshes polygons of a coverage into the program's 2D mesh, in one pass for the marked polygons or
 * one pass per subdomain. feMapTo2DMesh makes its checks first, sets the old mesh aside when
 * replacing, lets choosePolygons settle the selection and runs meshSubdomain for each table entry.
 * With several entries a builder collects the partial meshes and the mesh adopts them at the end.
 * The selected marks on the polygons carry the choice from step to step, and the active coverage
 * is switched for the run.
 */
#include "map/commands/MapTo2DMesh.h"

#include <memory>
#include <string>

#include "base/Messages.h"
#include "core/prefs/Preferences.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/edit/NodeCreation.h"
#include "geom/mesh/edit/TriangleMerging.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"
#include "map/commands/MeshSetAside.h"
#include "map/commands/MeshSubdomains.h"
#include "map/commands/MeshingAttributes.h"
#include "map/edit/MapTo2DMeshSetup.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "map/features/PointRefinement.h"
#include "map/meshgen/MapToMesh.h"
#include "map/meshgen/MeshingPolygons.h"

namespace {

constexpr const char* kOnlySubdomain = "Only one subdomain";

struct BuilderDeleter {
  void operator()(ESubDomainMeshBuilder* builder) const { meDeleteSubdomainBuilder(&builder); }
};
using BuilderHolder = std::unique_ptr<ESubDomainMeshBuilder, BuilderDeleter>;

// The universal polygon alone is nothing to mesh, so a second entry is required.
bool hasPolygons(const coveragerec* coverage) {
  return coverage->polygons.head && coverage->polygons.head->next;
}

void clearPolygonMarks(coveragerec* coverage) {
  for (fpolyrec* p = coverage->polygons.head; p; p = p->next) p->selected = 0;
}

void clearSelections(coveragerec* coverage) {
  seUnselectAll(true);
  clearPolygonMarks(coverage);
}

// The marked polygons after the universal one, which heads the list.
std::vector<fpolyrec*> markedPolygons(coveragerec* coverage) {
  std::vector<fpolyrec*> marked;
  for (fpolyrec* p = coverage->polygons.head->next; p; p = p->next)
    if (p->selected) marked.push_back(p);
  return marked;
}

// The polygons to mesh, confirmed: interactively through the set-up (which also empties the mesh);
// quietly by the selection question alone. With subdomains each subdomain marks its own polygons
// later, so the marks made before the command ask nothing here.
bool choosePolygons(coveragerec* coverage, bool subdomains, bool replace, meshrec& mesh) {
  if (subdomains) clearPolygonMarks(coverage);
  if (!myiGetQuietFlag()) {
    int deleted = 0;
    return feMapTo2DMeshSetup(&deleted);
  }
  int dataSetNeeded = 0, meshable = 0;
  // The selection is settled before the deletion, so a refusal here deletes nothing.
  if (!feSelectPolygonsToMesh(coverage, &dataSetNeeded, &meshable)) return false;
  if (replace) meDeleteAllNodesAndElements(mesh);
  return true;
}

// Every plain point of the coverage (no refinement record) inside a marked polygon becomes a node.
void insertCoveragePoints(coveragerec* coverage, meshrec& mesh) {
  // Held by reference, so the writes below change the program's own preference; the old value has
  // to go back after the loop.
  bool& insertMode = prefsrec().mesh2d.insertNodesIntoTriangulation;
  const bool previous = insertMode;
  insertMode = true;
  meNodeOptions options;
  options.interpolateZ = false;
  options.insertIntoMesh = true;
  fecoveragepolycache cache;
  // The polygon cache is built once before the loop and released after it, so each point costs
  // only a test.
  fePointInFeatPoly(cache, {0.0, 0.0}, kPipBuild, coverage, false);
  for (fpointrec* p = coverage->points.head; p; p = p->next) {
    if (feGetPointRefinement(p)) continue;
    const fpolyrec* polygon = fePointInFeatPoly(cache, {p->x, p->y}, kPipTest, coverage, false);
    if (!polygon || !polygon->selected) continue;
    // With interpolation off, the node is given the point's own elevation.
    options.defaultZ = p->z;
    meiCreateNode2D(mesh, p->x, p->y, options);
  }
  fePointInFeatPoly(cache, {0.0, 0.0}, kPipRelease, coverage, false);
  insertMode = previous;
}

bool meshSubdomain(coveragerec* coverage, const std::vector<fpolyrec*>& polygons, meshrec& mesh) {
  // Exactly this entry's polygons must be marked, because insertCoveragePoints goes by the marks;
  // marks left from another subdomain would let in points outside this one.
  clearPolygonMarks(coverage);
  for (fpolyrec* p : polygons) p->selected = 1;
  if (!feTransferMeshingAttributes(coverage, true)) return false;
  mesh.SetVisible(true, true);
  const bool meshed = meiMapPolygonsToMesh(false, true, true, true, mesh);
  if (meshed) {
    // The points go in while the marks still stand, and before the merge, which then works on the
    // elements as the insertion left them.
    insertCoveragePoints(coverage, mesh);
    if (feGetMergeAfterMeshing()) meMergeTriangles(mesh.elements, mesh, false);
  }
  // Pairs with the transfer made with true above, and runs whether or not the meshing succeeded.
  feTransferMeshingAttributes(coverage, false);
  clearSelections(coverage);
  return meshed;
}

// A run over several subdomains frees the mesh's own elements after each one, so subdomains count
// as contents too.
bool meshHasContents(const meshrec& mesh) { return mesh.elements.head || mesh.subdomains; }

}  // namespace

bool feMapTo2DMesh(coveragerec* coverage, bool replace) {
  coveragerec* remembered = feGetActiveCoverage();
  if (!coverage) coverage = remembered;
  if (!coverage) return false;
  if (!hasPolygons(coverage)) {
    utMessage(MSG_ERROR, "There are no map polygons to convert.");
    return false;
  }
  // The options go into the polygons before the set-up counts what is meshable, and a coverage
  // without attributes stops here, before anything of the old mesh is touched.
  if (!feTransferMeshingAttributes(coverage, true)) {
    utMessage(MSG_WARNING, "Coverage " + coverage->name + " has no attributes to mesh with.");
    return false;
  }
  // The transfer above was only a trial; meshSubdomain makes its own for each entry.
  feTransferMeshingAttributes(coverage, false);
  MeshSubdomainTable table;
  const bool subdomains = fmGetMeshSubdomains(coverage, table);
  BuilderHolder builder;
  if (subdomains) {
    if (!feCheckSubdomainAdjacency(coverage, table)) return false;
    ESubDomainMeshBuilder* made = nullptr;
    if (!meCreateSubdomainBuilder(&made, true)) return false;
    builder.reset(made);
  }
  meshrec& mesh = me2DMesh();
  feSetActiveCoverage(coverage, false);
  std::unique_ptr<EMeshSetAside> old;
  // Keep is called on this holder only at the very end, once the new mesh is known to have
  // contents; a return before that leaves it without the call.
  if (replace) old = std::make_unique<EMeshSetAside>(mesh, false);
  if (!choosePolygons(coverage, subdomains, replace, mesh)) {
    if (coverage != remembered) feSetActiveCoverage(remembered, false);
    return false;
  }
  // The marks are read only now because choosePolygons may change them. A run without subdomains
  // becomes a table of one entry, so the loop below serves both cases.
  if (!subdomains) table[kOnlySubdomain] = markedPolygons(coverage);
  mesh.FreeSubdomains();
  if (replace && !myiGetQuietFlag()) mesh.GetTreeItem();
  const bool several = table.size() > 1;
  bool meshed = false;
  for (const auto& [name, polygons] : table) {
    // The call stands to the left of the or, so it runs for every entry even after one has
    // succeeded; one success is enough for meshed.
    meshed = meshSubdomain(coverage, polygons, mesh) || meshed;
    if (!several) continue;
    // The partial mesh is handed over under its name and then emptied, so the next subdomain
    // starts without these nodes. With three entries this happens three times; with one, the
    // result simply stays in the mesh.
    meAddMeshToSubdomainBuilder(builder.get(), &mesh, name);
    mesh.FreeNodesAndElements();
  }
  if (subdomains && several && builder && builder->ElementCount() > 0) {
    // The holder still owns the builder during the adoption and deletes it when the function
    // returns.
    mesh.AdoptSubdomainBuilder(builder.get(), true);
    mesh.LoadAdoptedSubdomains();
  }
  if (coverage != remembered) feSetActiveCoverage(remembered, false);
  if (!meshed || !meshHasContents(mesh)) return false;
  if (old) old->Keep();
  feMapTo2DMeshDone(mesh);
  mdSet2DMeshDispAttsChanged(true);
  return true;
}

namespace {

bool runMeshOptions() {
  int deleted = 0;
  // Cancel returns before the insertion mode is touched.
  if (!feMapTo2DMeshSetup(&deleted)) return false;
  meiSetInsertionMode(MESH_INSERT_ADD);
  return true;
}

}  // namespace

// Only the function is handed over here; the set-up opens when it is called.
void feInstallMapMeshOptions() { meiSetMapMeshOptionsDialog(runMeshOptions); }
