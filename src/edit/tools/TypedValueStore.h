#pragma once
// How a value typed for selected entities goes into their object's active dataset: each entity's
// value at its id in the current step, and the dataset's range widened to it.
#include <vector>

class functionrec;

// The value a typed one replaces at an entity: the bar's old value, or the entity's own value where
// the bar showed the null value -9999 (the selection had no common value).
float ewiReplacedValue(float oldValue, float own);
// Writes the value at the id (from 1) into the dataset's current step and keeps its range, which
// the replaced value may have bounded.
void ewiStoreTypedValue(functionrec& dataset, int id, float value, float replaced);
// Writes the value at every id (from 1) into the dataset's current step and keeps its range. With
// the bar's null old value the cells held values of their own, any of which may have bounded the
// range: the step is then measured again once, after all the writes.
void ewiStoreTypedValues(functionrec& dataset, const std::vector<int>& ids, float value, float oldValue);
