#pragma once
// What a dataset needs of its project-tree node. The project explorer's scalar and vector dataset
// nodes implement this; the dataset code reaches the tree through it alone.
#include <functional>
#include <string>

class ETreeItem;
class functionlisttype;
class functionrec;

// Tree kinds the dataset code tests.
enum DataSetTreeKind {
  TREE_KIND_SCALAR_DATASET = 1,
  TREE_KIND_VECTOR_DATASET = 2,
  TREE_KIND_SOLUTION_FOLDER = 5,
  TREE_KIND_MATERIAL_SET = 18,
};

class EDataSetNode {
 public:
  virtual ~EDataSetNode() = default;

  virtual int GetTreeKind() const = 0;
  // Module kind of the node's branch: 0 TIN ... 11 1D mesh, -1 outside any module.
  virtual int GetModuleKind() const = 0;
  // Makes the node the bold active node of its module kind and the active child of its parent.
  virtual void Activate() = 0;
  // Applies the tree's name rules to the text and returns the name the node ends up with.
  virtual std::string Rename(const std::string& text) = 0;
  // The dataset the node shows, and the list that owns it (null when not set).
  virtual void SetDataSet(functionrec* dataset) = 0;
  virtual void SetOwnerList(functionlisttype* list) = 0;
  virtual functionlisttype* GetOwnerList() const = 0;
  // Inserts the node under the parent; false when the tree refuses it.
  virtual bool InsertUnder(ETreeItem* parent) = 0;
  // Removes the node from the tree; the tree frees it.
  virtual void RemoveFromTree() = 0;
  // The node's path of names from the tree root, as unreadable datasets are listed.
  virtual std::string GetPath() const = 0;
  // Name of the parent node (the solution folder of a solution dataset).
  virtual std::string GetParentName() const = 0;
  // The node's parent item; null when the node is not in the tree.
  virtual ETreeItem* GetParentItem() const = 0;
};

// Makes the tree node of a new dataset (a vector dataset node or a scalar one); the tree owns it
// once inserted. An empty maker makes datasets without nodes.
using DataSetNodeMaker = std::function<EDataSetNode*(bool vector)>;
