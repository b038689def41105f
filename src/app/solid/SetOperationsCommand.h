#pragma once
// Solids > Set Operations...: combines the selected solids by union, difference or intersection and
// adds the results as new solids in the default material, deleting the inputs the user ticked.
#include <functional>
#include <string>

struct SetOpsValues {
  int operation = 0;     // 0 union, 1 difference (operand 1 minus operand 2), 2 intersection
  bool switched = false;  // operand 1 is the second selected solid
  std::string name = "New Solid";
  bool deleteFirst = false, deleteSecond = false;  // the boxes under operand 1 and operand 2
  std::string firstName = "Solid1", secondName = "Solid2";  // the first two selected solids
};

// The dialog that edits the values; false on Cancel.
void soSetSetOpsDialog(std::function<bool(SetOpsValues&)> dialog);
// The command over the selected solids in selection order.
void soSetOperationsCommand();
