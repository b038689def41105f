#pragma once
// The lines of a list parameter's definition (RIV, DRN, GHB, WEL), gathered stress period by stress
// period from the cells that hold its key.
#include <map>
#include <set>
#include <string>
#include <vector>

// A parameter's lines of one stress period; empty for a period without its key. padding is a line
// that acts nowhere (the first line's cell with its factor 0), to fill an instance up to NLST.
struct mflistperiodlines {
  std::string text, padding;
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
// instance's) in every period that names it, and every instance holds NLST lines: when every period
// with lines has the same ones they are written once; when they differ each set is an instance ("SP"
// and its first period's number), filled up to the largest set with its padding line. Each period
// with lines adds their own count to linesPerPeriod and the parameter to paramsPerPeriod (both sized
// to the periods).
mflistdefinition mfListParameterLines(const std::vector<mflistperiodlines>& periods, std::vector<int>& linesPerPeriod,
                                      std::vector<int>& paramsPerPeriod);

// What the periods name of a written definition: its NLST and the instance each period names (see
// mflistdefinition::instanceOf).
struct mflistnamed {
  int count = 0;
  std::vector<std::string> instanceOf;
};
// Per parameter name.
using mflistinstances = std::map<std::string, mflistnamed>;

// The period's usage line of the parameter: its name, and the instance of a time-varying one (for a
// period that reuses the one before, the instance of the last period with lines).
std::string mfListParameterUse(const mflistinstances& instances, const std::string& name, int period);

// Item 2's MXACTR (MXACTW): the most list entries MODFLOW-2000 holds active in a period, its own
// lines (ITMP; a negative one keeps the period before's) and the NLST of each parameter it names,
// and never less than conditions.
int mfListActiveMaximum(int conditions, const std::vector<int>& itmp, const std::vector<std::set<std::string>>& named,
                        const mflistinstances& instances);
