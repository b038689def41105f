// Placeholders of the kind mappers that later work fills: rainfall and evapotranspiration, point
// sources and sinks, discharge cross sections and the river network. Until then they map nothing,
// so the passes run their other steps as they will with them.
#include "models/wash123d/maptowash/WashKindMappers.h"

void fmiWash2DSourceSink(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs2DBcEntry>&, double) {}
void fmiWash2DDischargeSections(const coveragerec*, const ECovAtts&, double, FmWash2DSections&) {}
void fmiWash2DRainfallET(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs2DBcEntry>&) {}
void fmiWash1DRainfallET(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&) {}
void fmiWash3DDischargeSections(const coveragerec*, const ECovAtts&, FmWash3DSections&) {}
void fmWashBuildRiverReaches(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&) {}
void fmiWash1DSourceSink(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&) {}
void fmiWash1DArcEndBcs(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&) {}
void fmiWash1DCrossSectionCheck(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&) {}
void fmiWash1DReachCheck(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&) {}
void fmiWash1DLakes(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&) {}
void fmiWash1DGateStructures(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&) {}
