#pragma once
// A data set at any time: a step whose time it is unchanged, before the first or after the last step
// that step, and between two steps linearly. While a film is recorded other modules take their
// values this way at the animation time.
#include <vector>

#include "data/VectorValue.h"

class EDataSet;

// A value is active when it is active in both steps; a step without flags counts as all active, and
// with neither step flagged the result has none. False, with both outputs empty, when the data set
// has no steps or a step cannot be read.
bool fliInterpolateScalarDataSet(double time, EDataSet& dataSet, std::vector<float>& values,
                                 std::vector<unsigned char>& active);
bool fliInterpolateVectorDataSet(double time, EDataSet& dataSet, std::vector<EVector3f>& vectors,
                                 std::vector<unsigned char>& active);
