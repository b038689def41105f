#include "models/mt3d/TransportObservationData.h"

std::string mtGetSuperFileName() { return {}; }

void mtGetSpeciesNames(std::vector<std::string>& names) { names.clear(); }

bool mtHasTransportObservations() { return false; }
