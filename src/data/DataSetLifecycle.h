#pragma once
// Creating and deleting datasets. A new dataset has no steps, current step -1, no reference time,
// an unbounded range, the name "Dataset" and a unique file name in the temporary folder.
#include <memory>

class ETreeItem;
class EDataSetNode;
class functionlisttype;
class functionrec;
struct timesteprec;

// A dataset appended to the list. With a node and a parent the node is inserted under the parent
// and linked to the dataset; when the tree refuses it the dataset has no node.
functionrec* fnNewFunction(functionlisttype& list, EDataSetNode* item, ETreeItem* parent);
// A dataset that belongs to no list (and has no node).
std::unique_ptr<functionrec> fnNewFunction();
timesteprec* fnAddTimestep(functionrec* dataset);

// Removes the dataset from the list, deletes its own backing file and its tree node, frees it and
// clears the pointer. A dataset that is not in the list is reported and left alone.
void fnDeleteFunction(functionlisttype& list, functionrec** dataset);
void fnDeleteFunction(std::unique_ptr<functionrec>& dataset);
// Deletes every dataset of the list, the active one last.
void fnDeleteFunctionList(functionlisttype& list);
