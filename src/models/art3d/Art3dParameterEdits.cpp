/*
 * Applies typed numbers to a transport parameter and loads estimated values from a file. Edits and
 * imports both clear the warning on entry, so a false result with an empty warning means a silent
 * refusal. A parameter is changed only after its checks have passed, which lets the caller restore
 * the cell from it.
 */
#include "models/art3d/Art3dParameterEdits.h"

#include <cstdio>
#include <memory>
#include <set>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/art3d/Art3dSimulation.h"

namespace {

struct Art3dParameterEditsFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The first token of the line that reads as a number.
bool firstNumber(std::string line, double& value) {
  std::string token;
  while (ioReadToken(line, token)) {
    // The number is tried on a copy, so the token itself is untouched; a line such as "retard 2.8"
    // gives 2.8.
    std::string one = token;
    if (ioReadDouble(one, value)) return true;
  }
  return false;
}

const char* valueName(int simType) { return simType == 1 ? "Start Value" : "Mean Value"; }

}  // namespace

bool artEditParameterNumber(EArt3dParam& p, int column, const std::string& text, int simType, std::string& warning) {
  warning.clear();
  double v = 0.0;
  std::string line = text;
  if (!ioReadDouble(line, v) || v < 0.0) return false;
  // Bounds matter only to a varied parameter in an estimation or stochastic run; otherwise numbers
  // are stored without comparing them.
  const bool ranged = simType != 0 && p.vary;
  switch (column) {
    case ART_COL_VALUE:
      if (ranged) {
        // With the range 2.6 to 3.0, typing 3.2 moves the maximum to 3.2 + 0.16 = 3.36 and leaves
        // the minimum alone.
        if (p.minValue >= v) p.minValue = v - 0.05 * v;
        if (p.maxValue <= v) p.maxValue = v + 0.05 * v;
      }
      p.value = v;
      return true;
    case ART_COL_MIN:
      // Equality is refused too: a minimum has to lie strictly below the value, and a maximum
      // strictly above it.
      if (ranged && p.value <= v) {
        warning = std::string("Min Value must be less than the ") + valueName(simType);
        return false;
      }
      p.minValue = v;
      return true;
    case ART_COL_MAX:
      if (ranged && p.value >= v) {
        warning = std::string("Max Value must be greater than the ") + valueName(simType);
        return false;
      }
      p.maxValue = v;
      return true;
    case ART_COL_STDDEV: p.stdDev = v; return true;
    default: return false;
  }
}

bool artParameterOutOfRange(const EArt3dParam& p) { return p.minValue > p.value || p.value > p.maxValue; }

bool artSameDecayValues(const std::vector<EArt3dSpecies>& species) {
  // insert reports false for a value already in the set. The comparison is exact, so nearly equal
  // rates count as different.
  std::set<double> seen;
  for (const EArt3dSpecies& s : species)
    if (!seen.insert(s.decay.value).second) return true;
  return false;
}

bool artImportParameters(const std::string& path, const std::vector<double*>& targets, std::string& warning) {
  warning.clear();
  std::unique_ptr<std::FILE, Art3dParameterEditsFileCloser> file(std::fopen(path.c_str(), "r"));
  if (!file) {
    warning = "The file, " + path + ", does not exist.";
    return false;
  }
  const std::string invalid = path + " is not a valid parameter file.";
  std::string line;
  if (!ioReadLine(line, file.get()) || line.find("PARAMETERS") == std::string::npos) warning = invalid;
  // Targets are filled in file order and must not be null. When a line fails, the earlier targets
  // keep their new values, the later ones their old values, and the result is still true.
  for (double* target : targets) {
    double value = 0.0;
    if (!ioReadLine(line, file.get()) || !firstNumber(line, value)) {
      warning = invalid;
      break;
    }
    *target = value;
  }
  return true;
}
