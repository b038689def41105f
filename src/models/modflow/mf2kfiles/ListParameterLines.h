#pragma once
// The lines of a list parameter's definition (RIV, DRN, GHB, WEL), gathered stress period by stress
// period from the cells that hold its key.
#include <string>
#include <vector>

// A parameter's lines of one stress period; empty for a period without its key.
struct mflistperiodlines {
  std::string text;
  int count = 0;
};

// The lines the definition holds. MODFLOW-2000 applies all of them in every period that names the
// parameter, so when every period with lines has the same ones they are written once; else the
// periods' lines follow each other. Each period with lines adds their count to linesPerPeriod and
// the parameter to paramsPerPeriod (both sized to the periods by the caller).
mflistperiodlines mfListParameterLines(const std::vector<mflistperiodlines>& periods, std::vector<int>& linesPerPeriod,
                                       std::vector<int>& paramsPerPeriod);
