/*
 * Holds the contents of a mesh record for the length of a scope. The constructor moves nodes and
 * elements, and on request the data sets with their flags, into a private record; the destructor
 * moves them back unless Keep was called.
 */
#include "map/commands/MeshSetAside.h"

#include <utility>

#include "data/DataSetLifecycle.h"

EMeshSetAside::EMeshSetAside(meshrec& mesh, bool withDataSets)
    : mesh_(mesh), saved_(mesh.moduleKind), withDataSets_(withDataSets), hadTreeItem_(mesh.treeItem != nullptr) {
  saved_.TakeNodesAndElementsFrom(mesh_);
  if (!withDataSets_) return;
  saved_.nodes.scalarDataSets = std::move(mesh_.nodes.scalarDataSets);
  saved_.nodes.vectorDataSets = std::move(mesh_.nodes.vectorDataSets);
  saved_.elementDataSets = std::move(mesh_.elementDataSets);
  // The exchange also clears the flag in the workspace, which no longer has the data sets it
  // described.
  saved_.nodes.datasetsCurrent = std::exchange(mesh_.nodes.datasetsCurrent, false);
  saved_.nodes.elevationPending = std::exchange(mesh_.nodes.elevationPending, false);
}

EMeshSetAside::~EMeshSetAside() {
  if (!restore_) return;
  mesh_.TakeNodesAndElementsFrom(saved_);
  // A tree item the workspace made for a mesh that had none goes again.
  if (!hadTreeItem_) mesh_.DeleteTreeItem();
  if (!withDataSets_) return;
  // Data sets made in the workspace are deleted first, since the assignments below overwrite the
  // lists that hold them.
  fnDeleteFunctionList(mesh_.nodes.scalarDataSets);
  fnDeleteFunctionList(mesh_.nodes.vectorDataSets);
  fnDeleteFunctionList(mesh_.elementDataSets);
  mesh_.nodes.scalarDataSets = std::move(saved_.nodes.scalarDataSets);
  mesh_.nodes.vectorDataSets = std::move(saved_.nodes.vectorDataSets);
  mesh_.elementDataSets = std::move(saved_.elementDataSets);
  mesh_.nodes.datasetsCurrent = saved_.nodes.datasetsCurrent;
  mesh_.nodes.elevationPending = saved_.nodes.elevationPending;
}
