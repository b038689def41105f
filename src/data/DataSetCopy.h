#pragma once
// Copying every dataset of one object onto another object whose values correspond one to one (a
// mesh built from a grid, a scatter set or a TIN, or the reverse), and reducing a mesh's datasets to
// the nodes that are kept when its nodes become a scatter set or a TIN. Each copy gets a binary
// file of its own; the source datasets are not changed.
#include <functional>

#include "data/DataSetNode.h"

class ETreeItem;
class functionlisttype;
struct nodelistrec;
struct noderec;

// Copies each scalar dataset of source into target, with nd values and nc flags per step, the copy
// files naming the target's binary object type. Copies' nodes go under parent. Grid nodes that
// become scatter points get one flag each, set when any cell around the node is active; flags that
// do not fit nc are left out. False when a dataset could not be copied: the copies made so far are
// deleted again, and what target held before stays.
bool fnCopyScalarFunctionList(functionlisttype& target, functionlisttype& source, int nd, int nc, int sourceType,
                              int targetType, ETreeItem* parent, const DataSetNodeMaker& makeNode = {});
// The same for vector datasets; each copy's node goes under the parent of its source's node.
bool fnCopyVectorFunctionList(functionlisttype& target, functionlisttype& source, int nd, int nc, int sourceType,
                              int targetType, const DataSetNodeMaker& makeNode = {});

// What a reduction needs of the tree and of the mesh.
struct DataSetStripServices {
  // Parent of the new datasets' nodes when the source dataset has no parent node.
  ETreeItem* moduleRoot = nullptr;
  DataSetNodeMaker makeNode;
  // Rebuilds the mesh's node elevation dataset; without it a pending rebuild stays pending.
  std::function<void(nodelistrec& mesh)> buildNodeElevation;
  // When set, the nodes whose values are kept, in place of those not marked for removal.
  std::function<bool(const noderec& node)> keepNode;
};
// Fills scalars and vectors with datasets holding the values of the mesh's nodes that are not
// marked for removal (bit 0x10), or those the services keep, in node order. moduleKind 3 is the
// 2D mesh, any other the 3D mesh.
// A dataset whose file cannot be written, or one of whose steps cannot be read, is reported and
// keeps the steps made before.
void fnStripFunctionList(nodelistrec& mesh, int moduleKind, functionlisttype& scalars, functionlisttype& vectors,
                         const DataSetStripServices& services = {});
