#pragma once
// One vector dataset from three scalar datasets of the same object, one per component. The three
// must agree in steps, reference time, sizes, object type and step times; each step's range is
// that of the vectors' magnitudes.
#include <string>
#include <vector>

#include "data/FileBackedDataSets.h"

class ETreeItem;

// The message of a selection that does not hold exactly three scalar dataset nodes.
inline constexpr const char* SCALAR_TO_VECTOR_SELECTION_TEXT =
    "You must have 3 scalar data sets selected to create a vector data set";

// The scalar dataset nodes among the selection; the command needs exactly three.
std::vector<ETreeItem*> fnSelectedScalarItems(const std::vector<ETreeItem*>& selection);

// Which row (selected dataset) supplies each of X, Y and Z. Choosing a component for a row hands
// the component it gave up to the row that held the new one, so the rows stay a permutation.
class ScalarComponentRows {
 public:
  // Row r supplies component r at first.
  ScalarComponentRows() = default;
  void Choose(int row, int component);
  int ComponentOf(int row) const { return m_component[row]; }
  int RowOf(int component) const;

 private:
  int m_component[3] = {0, 1, 2};
};

// The vector dataset from the X, Y and Z dataset nodes, in the X node's object's vector list beside
// the X node. Each refused check is shown and leaves nothing; null then.
functionrec* fnConvertScalarsToVector(const std::vector<ETreeItem*>& xyz, const std::string& name);

// Creates the vector dataset; per-step ranges left empty are the magnitudes' ranges.
functionrec* fnNewFunctionToVectorListFromVectors(functionlisttype* list, int moduleKind, VectorSteps steps,
                                                  ETreeItem* parent, EDataSetNode* item);
