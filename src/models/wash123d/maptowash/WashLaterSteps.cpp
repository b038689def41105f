// Placeholders of the kind mappers that later work fills: the later steps of the river network.
// Until then they map nothing, so the passes run their other steps as they will with them.
#include "models/wash123d/maptowash/WashKindMappers.h"

void fmiWash1DLakes(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&, FmWashRiverNetwork&) {}
void fmiWash1DGateStructures(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&, FmWashRiverNetwork&) {}

