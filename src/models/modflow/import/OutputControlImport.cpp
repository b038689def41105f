/*
 * Reads an output-control file into the output record, either as keyword lines or as numeric
 * records in fixed columns. mfImportOutput opens the file, tries the word form when asked and
 * falls back to the numeric form from the top of the file. The numeric reader walks every time
 * step of every stress period, so the grid and the stress periods must be known before it runs.
 * The same numeric reader serves the import hook, which also receives a summary of the output that
 * the steps ask for.
 */
#include "models/modflow/import/OutputControlImport.h"

#include <algorithm>
#include <iterator>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"
#include "models/modflow/mf2kfiles/ImportHooks.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

namespace {

// The word form up to its PERIOD line; -1 when the first word is no keyword (read the numeric form).
int readWordForm(std::FILE* file, mfoutputrec& record) {
  std::string line, word, second, third;
  while (mf2kReadDataLine(line, file)) {
    // For a blank line find_first_not_of gives npos, so the min turns this into erasing the whole
    // line, and the next test skips it.
    line.erase(0, std::min(line.size(), line.find_first_not_of(" \t")));
    if (line.empty()) continue;
    if (!ioReadToken(line, word)) return 0;
    word = utLowerCase(word);
    if (word == "head" || word == "drawdown") {
      // The third word is taken off only to reach what follows: in HEAD PRINT FORMAT 10 it is
      // FORMAT, and the number read next is 10.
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
      record.saveCellByCell = 1;
    } else if (word == "period") {
      return 1;
    } else if (word != "ibound") {
      // Any line with an unknown first word gives up the word form, not just the first line.
      // Values set by earlier lines stay in the record until the numeric form overwrites them.
      return -1;
    }
  }
  return 0;
}

// The numeric form is always read in fixed columns, whatever the simulation's format.
class NumericReader : public EMfiPackageReader {
 public:
  NumericReader(std::FILE* file, const std::string& name) : EMfiPackageReader(name, file, false) {}

  // Four I10 fields of the current line, stored when values is given.
  bool fields(const char* const (&names)[4], int* values) {
    for (int i = 0; i < 4; ++i) {
      int ignored = 0;
      // Each readInt takes its ten columns off the current line, so the order of the names is the
      // order of the columns.
      if (!readInt(values ? values[i] : ignored)) return fail(line_, std::string("Failed reading ") + names[i] + ".");
    }
    return true;
  }

  bool read(mfoutputrec& record, mfoutputchoices* choices) {
    if (!next()) return fail(-1, "Cannot read line containing ihedfm, iddnfm, ihedun, iddnun.");
    // The current values go in first and are copied back even after a failure, so the fields read
    // before the bad one reach the record.
    int first[4] = {record.headFormat, record.drawdownFormat, record.headUnit, record.drawdownUnit};
    const bool firstRead = fields({"ihedfm", "iddnfm", "ihedun", "iddnun"}, first);
    record.headFormat = first[0], record.drawdownFormat = first[1], record.headUnit = first[2],
    record.drawdownUnit = first[3];
    if (!firstRead) return false;
    int rows = 0, columns = 0, layers = 0;
    geGet3DGridDimensions(&rows, &columns, &layers);
    const bool steady = mfSimulation() && mfSimulation()->steadyState != 0;
    const int periods = mfGetNumStressPeriods();
    // HDPR, DDPR, HDSV and DDSV as some layer sets them; a negative INCODE keeps the last step's.
    bool layerFlags[4] = {false, false, false, false};
    mfoutputchoices asked;
    asked.printHeads = asked.saveHeads = asked.printDrawdown = asked.saveDrawdown = asked.saveFlows = false;
    beginProgress("Reading MODFLOW Output Control File (%s)");
    for (int p = 0; p < periods; ++p) {
      // A steady simulation, or one without model data, is taken to have one step per period. The
      // count must match the file, since each step takes at least one line.
      const int steps = steady || !mfModelData() ? 1 : mfModelData()->GetNumTimeSteps(p);
      for (int s = 0; s < steps; ++s) {
        int codes[4] = {0, 0, 0, 0};
        if (!next()) return fail(-1, "Cannot read line containing incode, ihddfl, ibudfl, icbcfl.");
        if (!fields({"incode", "ihddfl", "ibudfl", "icbcfl"}, codes)) return false;
        // With three layers, an INCODE of -1 reads no flag line, 0 reads one line for all layers
        // and 1 reads three lines.
        const int flagLines = codes[0] < 0 ? 0 : codes[0] == 0 ? 1 : layers;
        if (flagLines > 0) std::fill(std::begin(layerFlags), std::end(layerFlags), false);
        for (int f = 0; f < flagLines; ++f) {
          int values[4] = {0, 0, 0, 0};
          if (!next()) return fail(-1, "Cannot read line containing hdpr, ddpr, hdsv, ddsv.");
          if (!fields({"hdpr", "ddpr", "hdsv", "ddsv"}, values)) return false;
          for (int m = 0; m < 4; ++m) layerFlags[m] = layerFlags[m] || values[m] != 0;
        }
        // IHDDFL switches the head and drawdown flags on for this step. When it is 0 the flags are
        // still remembered, because a later step with a negative INCODE may use them.
        if (codes[1] != 0) {
          asked.printHeads = asked.printHeads || layerFlags[0];
          asked.printDrawdown = asked.printDrawdown || layerFlags[1];
          asked.saveHeads = asked.saveHeads || layerFlags[2];
          asked.saveDrawdown = asked.saveDrawdown || layerFlags[3];
        }
        asked.saveFlows = asked.saveFlows || codes[3] != 0;
        advance();
      }
    }
    // MODFLOW saves only to a unit the first line names.
    asked.saveHeads = asked.saveHeads && record.headUnit > 0;
    asked.saveDrawdown = asked.saveDrawdown && record.drawdownUnit > 0;
    // The summary is handed over only after the last step was read, so a failed read leaves the
    // caller's choices as they were.
    if (choices) *choices = asked;
    return true;
  }
};

}  // namespace

int mfiImportNumericOutput(std::FILE* file, const std::string& fileName, mfoutputrec& record,
                           mfoutputchoices* choices) {
  return NumericReader(file, fileName).read(record, choices) ? 1 : 0;
}

int mfImportOutput(const std::string& path, mfoutputrec& record, bool wordForm) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  int read = wordForm ? readWordForm(file, record) : -1;
  if (read < 0) {
    // The word reader has already consumed lines, and the numeric form must start again at the
    // first one.
    std::rewind(file);
    record.fileName = ouGetFileName(path);
    read = mfiImportNumericOutput(file, path, record);
  }
  std::fclose(file);
  return read;
}

void mfiInstallOutputImporter(const std::string& path) {
  // The path is captured by value because the hook runs after this call has returned.
  mfSetImportOutput([path](std::FILE* file, mfoutputchoices& choices) {
    mfoutputrec* record = mfPackages().output.get();
    if (!record) return false;
    // The file read becomes the record's, so that a message names the file the user gave.
    if (!path.empty()) record->fileName = ouGetFileName(path);
    return mfiImportNumericOutput(file, path.empty() ? record->fileName : path, *record, &choices) == 1;
  });
}
