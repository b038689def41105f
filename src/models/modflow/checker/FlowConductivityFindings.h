#pragma once
// The checker's findings that leave cells of the current simulation without horizontal flow: zero
// or negative horizontal conductivity in the cells, and under the BCF zero or negative
// transmissivity. Map -> MODFLOW and the run warn with them before MODFLOW would drop the cells.
#include <string>
#include <vector>

// The texts of those findings, one a record; a run of one message is cut after maxMessages lines
// by the checker's own note. Empty without a simulation or under the HUF.
std::vector<std::string> mfFlowConductivityFindings(int maxMessages);
