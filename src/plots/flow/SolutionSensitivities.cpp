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
  std::vector<std::string> readNames;
  std::vector<double> readValues;
  std::string line;
  while (std::getline(file, line)) {
    if (line.find_first_not_of(" \t\r,") == std::string::npos) continue;
    std::string name;
    double value = 0.0;
    if (!ioReadToken(line, name) || !ioReadDouble(line, value)) return false;  // a short line spoils the file
    readNames.push_back(name);
    readValues.push_back(value);
  }
  names.insert(names.end(), readNames.begin(), readNames.end());
  values.insert(values.end(), readValues.begin(), readValues.end());
  return true;
}
