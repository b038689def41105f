#pragma once
// The one-step datasets the horizons conversion puts on its scatter sets.
#include <string>
#include <vector>

class functionrec;
struct scatterrec;

// A scalar dataset of the set's points with one time step holding the values (and, when given, one
// activity flag per point), made the set's active dataset. Null after the failure has been reported.
functionrec* bhiAddHorizonDataSet(scatterrec& set, const std::string& name, const std::vector<float>& values,
                                  const std::vector<unsigned char>& active);
