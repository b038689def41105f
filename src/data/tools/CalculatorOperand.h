#pragma once
// What the data calculator's evaluation works with: the records of its operand stack and the object
// whose scalar list supplies the operands and receives every dataset the evaluation makes.
#include <functional>
#include <string>

class EDataSetNode;
class ETreeItem;
class functionlisttype;
class functionrec;

struct dsOperand {
  double value = 0.0;             // a constant's value; 0 for a dataset
  functionrec* dataset = nullptr;  // null for a constant
  int step = -1;                  // chosen step index; -1 for all steps
  bool allSteps = true;
  bool isDataset = false;
  bool isTemporary = false;  // made by an earlier operation of this evaluation; deleted when consumed
  bool negate = false;       // a leading minus not yet applied to the dataset's values
};

struct CalculatorTarget {
  functionlisttype* list = nullptr;  // the object's scalar list
  int numValues = 0;                 // values per time step
  int numActive = 0;                 // activity flags per time step (== numValues: one per value)
  int moduleKind = -1;               // module of the object; decides the binary file's object type
  std::string name;                  // every dataset the evaluation makes carries it
  ETreeItem* parent = nullptr;       // tree item the new datasets go under
  std::function<EDataSetNode*()> newItem;  // a fresh dataset node for each new dataset; empty: none
};
