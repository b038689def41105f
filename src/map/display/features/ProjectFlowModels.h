#pragma once
// The flow models of the project's conceptual models.
#include <string>
#include <vector>

// The flow-model names of the conceptual models under the map root, "NONE" left out, each once,
// in byte order.
std::vector<std::string> feProjectFlowModelNames();
// True when a conceptual model under the map root has the flow model "MODAEM".
bool feProjectHasModaemModel();
