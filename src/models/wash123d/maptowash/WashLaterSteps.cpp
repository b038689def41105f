// Placeholders of the kind mappers that later work fills: the later steps of the river network.
// Until then they map nothing, so the passes run their other steps as they will with them.
#include "models/wash123d/maptowash/WashKindMappers.h"

void fmiWashMapLakes(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&, FmWashRiverNetwork&) {}

