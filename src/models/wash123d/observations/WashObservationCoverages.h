#pragma once
// The coverages of the WASH123D conceptual models that carry observations, in tree order.
#include <string>
#include <vector>

class coveragerec;
class ECovAtts;

struct EWsObservationCoverage {
  coveragerec* coverage;
  ECovAtts* atts;
  int dimension;  // 1, 2 or 3 for the coverage types "1D", "2D", "3D"; 0 for any other
};

// Every coverage below a WASH123D conceptual model whose attributes have an observation measure.
std::vector<EWsObservationCoverage> wsObservationCoverages();
