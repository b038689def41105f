#pragma once
// The values of ZOPA-backed datasets (load mode 1), read from the dataset's group on every request.
// A step record of such a dataset keeps in its file position the row of its step in the group, so
// sorting the records by time never mixes up their values. Every read that fails (file or group
// missing, counts that do not fit the object, a library error) marks the dataset unreadable and
// returns false with empty outputs.
#include <hdf5.h>

#include <vector>

#include "data/VectorValue.h"

class functionrec;

// Fills the step records from the open group: reference time, one record per stored time with its
// minimum, maximum and time, sorted by time, step 0 current. Throws ZQFileError.
void fniLoadZopaHeader(functionrec& dataset, hid_t group);

// Scalar values: floats (float-values flag set) or the group's integers converted to float.
bool fniReadZopaScalarStep(functionrec& dataset, int step, std::vector<float>& values,
                           std::vector<unsigned char>& active);
// Float64 values; only for groups of floating-point values.
bool fniReadZopaScalarStep(functionrec& dataset, int step, std::vector<double>& values,
                           std::vector<unsigned char>& active);
bool fniReadZopaVectorStep(functionrec& dataset, int step, std::vector<EVector3f>& values,
                           std::vector<unsigned char>& active);
// One value (index from 1) and its flag (1 when the group has no flags); floating-point groups only.
bool fniReadZopaScalarDatum(functionrec& dataset, int step, int index, double& value, unsigned char* active);
