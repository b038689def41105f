#pragma once
// The lines of a list parameter's definition (RIV, DRN, GHB, WEL), gathered stress period by stress
// period from the cells that hold its key.
#include <map>
#include <string>
#include <vector>

// A parameter's lines of one stress period; empty for a period without its key.
struct mflistperiodlines {
  std::string text;
  int count = 0;
};

// What a definition holds: its NLST, the text after its definition line (with the instance names of
// a time-varying one), the lines in all (MXL's share), and per period the instance it names (empty
// for a plain definition or a period without lines).
struct mflistdefinition {
  int count = 0, lines = 0, instances = 0;  // instances 0: not time-varying
  std::string text;
  std::vector<std::string> instanceOf;
};

// The definition of the periods' lines. MODFLOW-2000 applies all of a definition's lines (or an
// instance's) in every period that names it: when every period with lines has the same ones they are
// written once; when they differ and are as many in each, each set is an instance ("SP" and its
// first period's number); else the periods' lines follow each other. Each period with lines adds their
// count to linesPerPeriod and the parameter to paramsPerPeriod (both sized to the periods).
// Per parameter name, the instance each period names (see mflistdefinition::instanceOf).
using mflistinstances = std::map<std::string, std::vector<std::string>>;

// The period's usage line of the parameter: its name, and the instance of a time-varying one (for a
// period that reuses the one before, the instance of the last period with lines).
std::string mfListParameterUse(const mflistinstances& instances, const std::string& name, int period);

mflistdefinition mfListParameterLines(const std::vector<mflistperiodlines>& periods, std::vector<int>& linesPerPeriod,
                                      std::vector<int>& paramsPerPeriod);
