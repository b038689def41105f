#include "models/modflow/simulation/OptimalValues.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <utility>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"

namespace {

struct namedvalue {
  std::string name;
  double value;
};

std::string lowerExtension(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// "sc%dv%d": the scatter index and the point number. Only this form names a pilot point, so a
// parameter whose own name begins with "sc" keeps its value.
bool pilotPointName(const std::string& name, int& index, int& point) {
  if (name.size() <= 2 || std::tolower(static_cast<unsigned char>(name[0])) != 's' ||
      std::tolower(static_cast<unsigned char>(name[1])) != 'c')
    return false;
  char v = 0;
  int used = 0;
  return std::sscanf(name.c_str() + 2, "%d%c%d%n", &index, &v, &point, &used) == 3 && (v == 'v' || v == 'V') &&
         static_cast<size_t>(used) + 2 == name.size();
}

// The ".par" lines after the header: a name and a number first on each.
bool readPar(std::FILE* f, std::vector<namedvalue>& values, std::string& error) {
  std::string line;
  if (!ioReadLine(line, f)) return true;
  for (int number = 2; ioReadLine(line, f); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    namedvalue v;
    if (!ioReadToken(line, v.name) || v.name.empty() || !ioReadDouble(line, v.value)) {
      error = "line " + std::to_string(number);
      return false;
    }
    values.push_back(v);
  }
  return true;
}

// A block opens at each "PARAMETER:" line; its value is the real after the integer on the line
// before the next block, or on the file's last line.
void readPa(std::FILE* f, std::vector<namedvalue>& values) {
  std::string line, previous, open;
  auto close = [&](std::string last) {
    std::string skipped;
    double value = 0.0;
    if (!open.empty() && ioReadToken(last, skipped) && ioReadDouble(last, value)) values.push_back({open, value});
  };
  while (ioReadLine(line, f)) {
    std::string rest = line, first;
    if (ioReadToken(rest, first) && first == "PARAMETER:") {
      close(previous);
      open.clear();
      ioReadToken(rest, open);
    }
    previous = line;
  }
  close(previous);
}

}  // namespace

bool mfReadOptimalValues(const std::string& path, mfparameterlist& parameters, mfpilotpointtables& tables,
                         std::string& error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!file) {
    error = "Could not open PAR file.";
    return false;
  }
  const std::string ext = lowerExtension(path);
  std::vector<namedvalue> values;
  if (ext == "par" && !readPar(file.get(), values, error)) return false;
  if (ext == "_pa") readPa(file.get(), values);
  for (const namedvalue& v : values) {
    int index = 0, point = 0;
    if (pilotPointName(v.name, index, point)) {
      const auto table = tables.find(index);
      if (table != tables.end() && point >= 1 && point <= static_cast<int>(table->second.size()))
        table->second[static_cast<size_t>(point) - 1] = static_cast<float>(v.value);
      continue;
    }
    // Names holding "999" are passed over in a PEST file only; a "_pa" block takes any parameter name.
    if (ext == "par" && v.name.find("999") != std::string::npos) continue;
    if (EMf2kParam* p = EMf2kParam::FindByName(parameters, v.name)) p->startValue = p->currentValue = v.value;
  }
  return true;
}
