/*
 * Turns the simulation record into the files the simulator reads. Both forms of chWriteSimulation
 * fetch the current simulation and pass it to chWriteInputFiles, which sends the files one after
 * another through writeFile. The content arrives there as a callable, so opening, closing and
 * catching the error number are done in one place.
 */
#include "models/utchem/UtchemInputFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "core/project/ProjectState.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemBiologicalCards.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemPhysicalCards.h"
#include "models/utchem/UtchemReservoirCards.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemWellCards.h"

namespace {

// Opens the file for writing, lets write fill it and closes it; false with the file and the error
// when it cannot be opened, written or closed.
template <typename Write>
bool writeFile(const std::string& path, chwritefailure* failure, Write write) {
  // Cleared first because successful library calls do not reset it, so a number left by an earlier
  // call is not reported as this file's error.
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    if (failure) *failure = {path, errno};
    return false;
  }
  write(file);
  // Buffered output may reach the disk only at the close, so success is judged there; the callable
  // itself returns nothing.
  const bool written = ioCloseWrittenFile(file);
  if (!written && failure) *failure = {path, errno};
  return written;
}

// The order of the calls is the order of the sections in the file. The record is not const because
// a section may fit its arrays before writing them.
void writeInputFile(std::FILE* file, chsimrec& sim) {
  chiWriteHeader(file, sim);
  chiWriteSimulationFlags(file, sim);
  chiWriteGridBlocks(file, sim);
  chiWriteComponents(file, sim);
  chiWriteOutputOptions(file, sim);
  chiWriteReservoirProperties(file, sim);
  chiWritePhysicalProperties(file, sim);
  chiWriteBiologicalData(file, sim);
  chiWriteWellData(file, sim);
}

}  // namespace

std::string chDimensionFileText(const chsimrec& sim) {
  const chgridcounts n = chGetGridCounts();
  const int no = static_cast<int>(sim.napl.size()), ntw = static_cast<int>(sim.waterTracers.size()),
            nta = static_cast<int>(sim.otherTracers.size()), noth = static_cast<int>(sim.otherSpecies.size());
  char values[256];
  std::string text = chCardText(sim.title.runNumber).substr(0, 6);
  text += "\nNX  NY  NZ  N  NWELL\n";
  // N is 8 plus the optional species: 2 NAPLs, 1 water tracer and no others give 11.
  std::snprintf(values, sizeof values, "%d  %d  %d  %d  %d\n", n.nx, n.ny, n.nz, 8 + no + ntw + nta + noth,
                static_cast<int>(sim.wells.size()));
  text += values;
  std::snprintf(values, sizeof values, "NTW  NTA\n%d   %d\n", ntw, nta);
  text += values;
  std::snprintf(values, sizeof values, "NO  NPHASE\n%d  3\n", no);
  text += values;
  return text + "NSUB   MSUB\n0   0\n";
}

bool chWriteInputFiles(chsimrec& sim, const std::string& superFilePath, chwritefailure* failure) {
  std::string base = superFilePath;
  ioRemoveExtension(base);
  const std::string inputPath = base + ".utc";
  const auto text = [](const std::string& content) {
    return [content](std::FILE* file) { std::fputs(content.c_str(), file); };
  };
  // The well section reads the first period's flags; an imported file may have left none.
  if (sim.time.periods.empty()) {
    utMessage(MSG_ERROR, "The simulation needs at least one injection period.");
    if (failure) *failure = {};
    return false;
  }
  // A super file that already has the input file's path would be overwritten by the last write
  // below, so it is skipped.
  if (superFilePath != inputPath && !writeFile(superFilePath, failure, text(chSuperFileText(sim)))) return false;
  if (!writeFile(base + ".hdd", failure, text(chDimensionFileText(sim)))) return false;
  return writeFile(inputPath, failure, [&sim](std::FILE* file) { writeInputFile(file, sim); });
}

bool chWriteSimulation() {
  chsimrec* sim = chGetSimulation();
  if (!sim || sim->superFileName.empty()) return false;
  chwritefailure failure;
  if (!chWriteInputFiles(*sim, chGetSuperFilePath(), &failure)) {
    // An empty path means the missing periods were already reported, so no second message is
    // shown.
    if (!failure.path.empty())
      utMessage(MSG_ERROR, "The file " + failure.path + " could not be written: " + std::strerror(failure.error) + ".");
    return false;
  }
  setProjectModifiedFlags(PM_UTCHEM, 0);
  return true;
}

bool chWriteSimulation(const std::string& path, chwritefailure* failure) {
  chsimrec* sim = chGetSimulation();
  return sim && chWriteInputFiles(*sim, path, failure);
}
