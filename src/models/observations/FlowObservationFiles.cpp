#include "models/observations/FlowObservationFiles.h"

void obDeleteFlowObsFiles() {}
