#include "plots/flow/SolutionSensitivities.h"

#include <fstream>

#include "base/io/FileNames.h"
#include "base/io/TokenReader.h"
#include "plots/flow/FlowPlotSources.h"

bool obReadScaledSensitivities(const std::string& solution, std::vector<std::string>& names,
                                 std::vector<double>& values) {
  std::string path = plFlowSources().SolutionFile(solution);
  if (path.empty()) return false;
  ioRemoveExtension(path);
  std::ifstream file(path + "._sc", std::ios::binary);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    std::string name;
    double value = 0.0;
    // A line without a name and a number (a title line, a name alone) costs only itself.
    if (!ioReadToken(line, name) || !ioReadDouble(line, value)) continue;
    names.push_back(name);
    values.push_back(value);
  }
  return true;
}
