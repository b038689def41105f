#pragma once
// The values of the data calculator's operations on datasets, computed step by step in single
// precision. Inactive values give 0 in the result and stay out of its range. A value whose result is
// undefined (see CalculatorArithmetic.h) becomes inactive where the result carries one activity flag
// per value; where it cannot (flags per cell), the operation fails with the fault's message.
// Every routine reports its failures itself and returns false after a report.
#include <vector>

#include "data/DataSetList.h"
#include "data/tools/CalculatorOperand.h"

// One operand a dataset, the other a constant, in the order written (v - q or q - v). One result
// step per step of an all-steps operand, else one for its chosen step; the result's steps take the
// times of the operand's steps and a copy of their activity flags.
bool dsiDoUnaryScalarOperation(const dsOperand& left, const dsOperand& right, const CalculatorTarget& target,
                               int code, int truncPass, EDataSetList::ScalarSteps& result);
// Two datasets; times are the result's step times (dsiCheckRange). Each operand reads its step t when
// it stands for several steps, else its chosen step. A result flag is active where both operands'
// flags are; an operand without flags leaves the other's.
bool dsiDoBinaryScalarOperation(const dsOperand& left, const dsOperand& right, const CalculatorTarget& target,
                                int code, int truncPass, const std::vector<double>& times,
                                EDataSetList::ScalarSteps& result);
// `ave`, `min` or `max` over all steps of one dataset: one step, active where any step is active.
bool dsiComputeTimestepOperation(const dsOperand& operand, const CalculatorTarget& target, int code,
                                 EDataSetList::ScalarSteps& result);
