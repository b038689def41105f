#pragma once
// Whether a feature carries transport source values for Map -> MT3D.
#include <string>
#include <vector>

class ECovAtts;

// True when, for a "mass loading" feature with mass-rate columns, some species has a rate other
// than 0 or a series; otherwise the same with the concentrations, when the table has those columns.
bool mfiHasTransportSourceValues(int kind, int featureId, const std::string& sourceType,
                                 const std::vector<std::string>& species, const ECovAtts& atts);
