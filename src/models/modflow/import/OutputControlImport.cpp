#include "models/modflow/import/OutputControlImport.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Messages.h"
#include "base/io/FixedFields.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// The word form up to its PERIOD line; -1 when the first word is no keyword (read the numeric form).
int readWordForm(std::FILE* file, mfoutputrec& record, bool* compactBudget) {
  std::string line, word, second, third;
  while (ioReadLine(line, file)) {
    if ((!line.empty() && line[0] == '#') || (line.size() > 1 && line[1] == '#')) continue;
    line.erase(0, std::min(line.size(), line.find_first_not_of(" \t")));
    if (line.empty()) continue;
    if (!ioReadToken(line, word)) return 0;
    word = utLowerCase(word);
    if (word == "head" || word == "drawdown") {
      if (!ioReadToken(line, second) || !ioReadToken(line, third)) return 0;
      int& format = word == "head" ? record.headFormat : record.drawdownFormat;
      int& unit = word == "head" ? record.headUnit : record.drawdownUnit;
      long value = 0;
      if (utLowerCase(second) == "print") {
        if (!ioReadLong(line, value)) return 0;
        format = static_cast<int>(value);
      } else if (utLowerCase(second) == "save") {
        unit = 1;
      }
    } else if (word == "compact") {
      if (compactBudget) *compactBudget = true;
    } else if (word == "period") {
      return 1;
    } else if (word != "ibound") {
      return -1;
    }
  }
  return 0;
}

class NumericReader {
 public:
  NumericReader(std::FILE* file, const std::string& name) : file_(file), name_(name) {}
  bool fail(int line, const std::string& text) const {
    mfiReportReadError(name_, line, text);
    return false;
  }
  bool next() {
    ++line_;
    return ioReadLine(text_, file_);
  }
  // Four I10 fields of the current line.
  bool fields(const char* const (&names)[4], int* values) {
    for (int i = 0; i < 4; ++i) {
      int ignored = 0;
      if (!ioReadFixedInt(text_, 10, values ? values[i] : ignored))
        return fail(line_, std::string("Failed reading ") + names[i] + ".");
    }
    return true;
  }
  int line_ = 0;

 private:
  std::FILE* file_;
  const std::string& name_;
  std::string text_;
};

bool readNumeric(std::FILE* file, const std::string& name, mfoutputrec& record) {
  NumericReader in(file, name);
  if (!in.next()) return in.fail(-1, "Cannot read line containing ihedfm, iddnfm, ihedun, iddnun.");
  int first[4] = {record.headFormat, record.drawdownFormat, record.headUnit, record.drawdownUnit};
  const bool firstRead = in.fields({"ihedfm", "iddnfm", "ihedun", "iddnun"}, first);
  record.headFormat = first[0], record.drawdownFormat = first[1], record.headUnit = first[2], record.drawdownUnit = first[3];
  if (!firstRead) return false;
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  const bool steady = mfSimulation() && mfSimulation()->steadyState != 0;
  const int periods = mfGetNumStressPeriods();
  std::error_code error;
  const double size = static_cast<double>(std::filesystem::file_size(name, error));
  EProgress progress;
  const bool showProgress = !error && size > 30000;
  if (showProgress) progress.Begin(("Reading MODFLOW Output Control File (" + ouGetFileName(name) + ")").c_str());
  for (int p = 0; p < periods; ++p) {
    const int steps = steady || !mfModelData() ? 1 : mfModelData()->GetNumTimeSteps(p);
    for (int s = 0; s < steps; ++s) {
      int codes[4] = {0, 0, 0, 0};
      if (!in.next()) return in.fail(-1, "Cannot read line containing incode, ihddfl, ibudfl, icbcfl.");
      if (!in.fields({"incode", "ihddfl", "ibudfl", "icbcfl"}, codes)) return false;
      const int flagLines = codes[0] < 0 ? 0 : codes[0] == 0 ? 1 : layers;
      for (int f = 0; f < flagLines; ++f) {
        if (!in.next()) return in.fail(-1, "Cannot read line containing hdpr, ddpr, hdsv, ddsv.");
        if (!in.fields({"hdpr", "ddpr", "hdsv", "ddsv"}, nullptr)) return false;
      }
      if (showProgress) progress.Update(static_cast<double>(std::ftell(file)) / size);
    }
  }
  return true;
}

}  // namespace

int mfiImportNumericOutput(std::FILE* file, const std::string& fileName, mfoutputrec& record) {
  return readNumeric(file, fileName, record) ? 1 : 0;
}

int mfImportOutput(const std::string& path, mfoutputrec& record, bool wordForm, bool* compactBudget) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  int read = wordForm ? readWordForm(file, record, compactBudget) : -1;
  if (read < 0) {
    std::rewind(file);
    record.fileName = ouGetFileName(path);
    read = mfiImportNumericOutput(file, path, record);
  }
  std::fclose(file);
  return read;
}

void mfiInstallOutputImporter() {
  mfSetImportOutput([](std::FILE* file) {
    mfoutputrec* record = mfPackages().output.get();
    return record && mfiImportNumericOutput(file, record->fileName, *record) == 1;
  });
}
