#pragma once
// How many values and activity flags a step of a dataset needs on each kind of object.

struct DataSetOwnerShape;

// By binary object type code, from the registered owner (the boreholes from their sample-point
// count); codes without one (and unknown codes) leave both outputs unchanged.
void fnGetObjectSizes(int objectType, int& numValues, int& numActive);
// The same from an object's shape, for the object subsystems themselves.
void fnGetShapeSizes(int objectType, const DataSetOwnerShape& shape, int& numValues, int& numActive);
// The borehole module says how many sample points all boreholes have; null forgets it.
void fnSetSamplePointCounter(int (*count)());
