#pragma once
// One operator of the data calculator applied to its operands. Operations on datasets make a new
// dataset in the object's list; the consumed operands that earlier operations made are deleted, so
// that an evaluation leaves exactly one dataset behind. Failures are reported here.
#include <vector>

#include "data/tools/CalculatorOperand.h"

// Result of matching the steps of two dataset operands.
enum RangeMatch { RANGE_MATCH = 0, RANGE_MISMATCH = 1, RANGE_NO_MEMORY = 2 };

// The step times of a result of two datasets. An operand stands for several steps when it is an
// all-steps operand of a dataset with more than one. Two such operands must have the same number of
// steps at times equal within 1e-6 (the left one's times are taken); one gives its own times;
// neither gives one step at the time of the left operand's chosen step.
RangeMatch dsiCheckRange(const dsOperand& left, const dsOperand& right, std::vector<double>& times);

// Applies the code to the records; the result replaces left (a constant, or the new dataset as a
// temporary operand). The one-operand codes take a zero constant as right and ignore it.
bool dsiPerformOperations(const CalculatorTarget& target, int code, dsOperand& left, const dsOperand& right,
                          int truncPass);
// Reduces all steps of the operand's dataset to one (`ave`, `min`, `max`); the operand then refers
// to the new dataset.
bool dsiDoTimestepOperation(const CalculatorTarget& target, int code, dsOperand& operand);

// Deletes the operand's dataset when the evaluation made it.
void dsiReleaseOperand(const CalculatorTarget& target, const dsOperand& operand);
