#pragma once
// Time steps of scalar datasets in the number type the caller needs: one step read as floats,
// doubles or ints whatever type "Values" holds, and steps of integer values written with their
// range. An integer step is written whole or not at all, like the float steps.
#include <hdf5.h>

// n values of step `step` (from 0): the stored type first, then one fallback (ints fall back to the
// float path and truncate toward zero). The successful read's status; throws ZQFileError.
int zqReadScalarValuesAsFloat(hid_t group, int step, int n, float* values);
int zqReadScalarValuesAsDouble(hid_t group, int step, int n, double* values);
int zqReadScalarValuesAsInt(hid_t group, int step, int n, int* values);

// Appends one step of k ints with the given range: "Times" (doubles), "Values" [steps, k] and
// "Mins", "Maxs" (native ints). -4302 for k < 1; -9901 when only one of "Mins" and "Maxs" exists;
// -4304 for a step of another width. Never throws.
int zqWriteIntScalarTimestepMinMax(hid_t group, double time, int k, const int* values, int min, int max);
// The range leaves out values equal to the group's one-int dataset "nullvalue"; when every value is
// null it is stored as 2147483647 and -2147483648.
int zqWriteIntScalarTimestep(hid_t group, double time, int k, const int* values);
