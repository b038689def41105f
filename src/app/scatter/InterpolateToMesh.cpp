/*
 * Interpolates a scatter set's dataset to the nodes of a 2D or 3D mesh, one block of nodes at a
 * time. NodeExclusions settles which nodes take the default value, interpolateBlock runs the
 * driver on a block's rows, and NodeResults gathers the blocks' values by node id. Datasets are
 * added after the last block has succeeded, so a stopped run leaves the mesh's datasets as they
 * were. Exclusions and results share the indexing by id - 1, which lets them work with blocks
 * whose ids have gaps.
 */
#include "app/scatter/InterpolateToMesh.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/scatter/InterpolateToObject.h"
#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kMesh2D = 3;
constexpr int kInterpolateToMeshMainGraphicsWindow = 0;
constexpr const char* kRoutine = "scInterpolateFromScatteredDataToNodelist";

// A node none of whose elements is shown (or that no element uses) is hidden.
bool nodeHidden(const noderec& node) {
  // One shown element is enough to make the node visible; a node without links falls through to
  // hidden.
  for (const elementlinkrec* l = node.elementUses; l; l = l->next)
    if (l->element && (l->element->flags & ELEMENT_SHOWN)) return false;
  return true;
}

// One byte per node id (id - 1), 1 for a hidden node; empty when no node is hidden.
std::vector<unsigned char> hiddenNodesById(const meshrec& mesh) {
  std::vector<unsigned char> hidden(static_cast<size_t>(mesh.nodes.maxNodeId), 0);
  bool any = false;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (n->id >= 1 && n->id <= mesh.nodes.maxNodeId && nodeHidden(*n)) hidden[n->id - 1] = 1, any = true;
  // An empty vector is how Any learns that nothing is hidden, which spares each block a list of
  // exclusions made up of zeros.
  if (!any) hidden.clear();
  return hidden;
}

// The nodes that take the default extrapolation value instead of an interpolated one. On a mesh of
// subdomains the blocks hold the nodes of every subdomain while only those of the shown subdomains
// are in memory: a node not in memory belongs to unloaded subdomains only.
class NodeExclusions {
 public:
  NodeExclusions(const meshrec& mesh, const EInterpOptions& options) {
    if (options.defaultToHidden) hidden_ = hiddenNodesById(mesh);
    // Without subdomains no node can be unloaded, so loaded_ stays empty and Of goes by the hidden
    // flags alone.
    if (!options.defaultToUnloaded || !mesh.subdomains) return;
    unloadedApply_ = true;
    loaded_.assign(static_cast<size_t>(mesh.nodes.maxNodeId), 0);
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
      if (n->id >= 1 && n->id <= mesh.nodes.maxNodeId) loaded_[n->id - 1] = 1;
  }
  bool Any() const { return !hidden_.empty() || unloadedApply_; }
  unsigned char Of(int id) const {
    // An id below 1 wraps to a huge index here, so the size tests that follow also catch it.
    const auto at = static_cast<size_t>(id - 1);
    if (at < hidden_.size() && hidden_[at]) return 1;
    // An id past the end of loaded_ counts as unloaded too. With a last id of 10 in memory and
    // node 4 absent, Of(4) and Of(12) both give 1.
    return unloadedApply_ && (at >= loaded_.size() || !loaded_[at]) ? 1 : 0;
  }

 private:
  std::vector<unsigned char> hidden_;
  std::vector<unsigned char> loaded_;
  bool unloadedApply_ = false;
};

// Results by node id: every block's values land at id - 1, the extremes span the blocks.
class NodeResults {
 public:
  explicit NodeResults(int lastNodeId) : lastNodeId_(lastNodeId) {}

  // Copies one block's results to their nodes' places and widens the extremes. The first block
  // fixes the number of steps, the times and whether errors and extremes are kept, so later blocks
  // must have the same shape. False, after the report, when memory runs out.
  bool Merge(const sciInterpResults& block, const std::vector<MeshNodeRow>& rows) {
    try {
      if (merged_.steps == 0) start(block);
    } catch (const std::bad_alloc&) {
      utOutOfMemory(kRoutine);
      return false;
    }
    // The arrays must reach the block's highest id before the loop below writes to them by id.
    int lastId = 0;
    for (const MeshNodeRow& row : rows) lastId = std::max(lastId, row.id);
    try {
      grow(lastId);
    } catch (const std::bad_alloc&) {
      utOutOfMemory(kRoutine);
      return false;
    }
    for (int s = 0; s < merged_.steps; ++s) {
      for (size_t r = 0; r < rows.size(); ++r) {
        // Row order becomes id order: rows with ids 5 and 9 put block values 0 and 1 at places 4
        // and 8.
        merged_.values[s][rows[r].id - 1] = block.values[s][r];
        if (!block.errors.empty()) merged_.errors[s][rows[r].id - 1] = block.errors[s][r];
      }
      for (int e = 0; e < 2; ++e) {
        if (block.min[e].empty()) continue;
        merged_.min[e][s] = std::min(merged_.min[e][s], block.min[e][s]);
        merged_.max[e][s] = std::max(merged_.max[e][s], block.max[e][s]);
      }
    }
    return true;
  }
  const sciInterpResults& Get() const { return merged_; }

 private:
  // The blocks of a mesh of subdomains may hold ids beyond the last id of the nodes in memory.
  void grow(int lastId) {
    // The arrays only ever grow, and all steps grow together. Ids that no block delivers keep 0.
    if (lastId <= lastNodeId_) return;
    lastNodeId_ = lastId;
    for (auto& step : merged_.values) step.resize(static_cast<size_t>(lastId), 0.0f);
    for (auto& step : merged_.errors) step.resize(static_cast<size_t>(lastId), 0.0f);
  }
  void start(const sciInterpResults& block) {
    merged_.steps = block.steps;
    merged_.times = block.times;
    const std::vector<float> none(static_cast<size_t>(lastNodeId_), 0.0f);
    merged_.values.assign(block.steps, none);
    if (!block.errors.empty()) merged_.errors.assign(block.steps, none);
    for (int e = 0; e < 2; ++e) {
      if (block.min[e].empty()) continue;
      // Starting from the opposite ends of the float range lets the first block's extremes replace
      // both values in Merge.
      merged_.min[e].assign(block.steps, 3.4028235e38f);
      merged_.max[e].assign(block.steps, -3.4028235e38f);
    }
  }

  int lastNodeId_;
  sciInterpResults merged_;
};

// Runs the driver over one block of nodes; false when the run is to end.
bool interpolateBlock(const std::vector<MeshNodeRow>& rows, const NodeExclusions& exclusions, int meshKind,
                      EInterpOptions& options, NodeResults& results) {
  std::vector<double> targets;
  std::vector<unsigned char> excluded;
  try {
    // Three coordinates per row, stored flat: 100 rows give 300 doubles.
    targets.reserve(3 * rows.size());
    if (exclusions.Any()) excluded.reserve(rows.size());
  } catch (const std::bad_alloc&) {
    utOutOfMemory(kRoutine);
    return false;
  }
  for (const MeshNodeRow& row : rows) {
    targets.insert(targets.end(), {row.x, row.y, row.z});
    // Pushed in step with the targets, so excluded[r] belongs to the target of row r.
    if (exclusions.Any()) excluded.push_back(exclusions.Of(row.id));
  }
  sciInterpRequest request;
  request.targets = &targets;
  request.targetKind = meshKind;
  request.excluded = exclusions.Any() ? &excluded : nullptr;
  sciInterpResults block;
  bool abort = false;
  if (!sciInterpolateToPoints(request, options, block, abort) || abort) return false;
  // The outcome is kept until the block's arrays have been freed, so they are released also when
  // merging fails.
  const bool merged = results.Merge(block, rows);
  sciFreeInterpScalarArrays(block);
  return merged;
}

}  // namespace

void scInterpolateFromScatteredDataToNodelist(bool noDialog, int meshKind, int scatterKind, bool fromTree,
                                              bool makeTreeItems) {
  meshrec& mesh = meshKind == kMesh2D ? me2DMesh() : me3DMesh();
  if (mesh.nodes.numNodes == 0) {
    utMessage(MSG_WARNING, "No mesh nodes defined can not continue.");
    return;
  }
  EInterpOptions& options = sciModuleInterpOptions(scatterKind);
  scatterrec* set = sciGetInterpolationScatterSet(fromTree, scatterKind == SCATTER_KIND_2D);
  if (!set) return;
  options.SetScatterSetName(set->name);
  functionrec* dataSet = nullptr;
  std::string name;
  const char* caption = meshKind == kMesh2D ? "Interpolate to 2D Mesh" : "Interpolate to 3D Mesh";
  if (!sciConfirmInterpolation(noDialog, caption, options, set, scatterKind, name, dataSet)) return;

  // Built after the confirmation, which is handed the options that decide the exclusions.
  const NodeExclusions exclusions(mesh, options);
  NodeResults results(mesh.nodes.maxNodeId);
  mesh.OpenNodeBlocks(true);
  bool interpolated = true;
  for (int block = 0; interpolated && block < mesh.GetNodeBlockCount(); ++block) {
    const std::vector<MeshNodeRow> rows = mesh.ReadNodeBlock(block);
    // A block without rows counts as done and does not end the run. A failed block clears the
    // flag, which ends the loop but still lets CloseNodeBlocks be reached.
    interpolated = rows.empty() || interpolateBlock(rows, exclusions, meshKind, options, results);
  }
  mesh.CloseNodeBlocks();
  // Values merged from earlier blocks are dropped with results when a later block fails.
  if (!interpolated) return;

  sciAddInterpolatedDataSets({meshKind, &mesh.nodes.scalarDataSets, makeTreeItems ? mesh.GetTreeItem() : nullptr}, name,
                             options, *dataSet, results.Get());
  if (meshKind == kMesh2D) {
    EMesh2DDispOpts& display = mdGet2DMeshDispOpts();
    display.contours.SetOn(1);
    display.changed = 1;
  }
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(kInterpolateToMeshMainGraphicsWindow);
}
