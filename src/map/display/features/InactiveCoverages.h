#pragma once
// "Show inactive coverages" in the project tree: off, only the active coverage is drawn and the
// map's items lose their check boxes; on, the items report their own visibility again.
#include <string>
#include <vector>

void feApplyInactiveCoverageDisplay(bool show);
// True when a conceptual model under the map root has the flow model "MODAEM".
bool feProjectHasModaemModel();
// The flow-model names of the conceptual models under the map root, "NONE" left out, each once.
std::vector<std::string> feProjectFlowModelNames();
