#pragma once
// The coverages whose observation points and measurements an ART3D simulation may write.
#include <string>
#include <vector>

class coveragerec;

// The coverages with at least one observation measurement, in coverage order.
std::vector<const coveragerec*> artObservationCoverages();
int artCountObservationCoverages();
// The first coverage (in coverage order) with an "ART3D" observation measurement: its GUID text,
// or empty.
std::string artPickObservationCoverage();
// The observation coverage whose GUID text is given; null when none has it.
const coveragerec* artFindObservationCoverage(const std::string& guidText);
