#pragma once
// Checking a dataset's values after a simulator run.
#include <cstddef>

class functionrec;

// Whether every one of the values is finite.
bool fniAllFinite(const float* values, std::size_t count);

// Reads every step until a value that is not finite turns up; such a dataset is marked unreadable.
// With showMessage the first one found is reported. Returns whether the message was shown.
bool fniCheckDataSetValues(functionrec* dataset, bool showMessage);
