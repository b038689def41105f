/*
 * Imports a UTCHEM run by reading its files from front to back. chImportSimulation derives the
 * file names, reads the super file if asked, and hands the open input file to importInputFile.
 * That function parses the opening cards into a staged record, then replaces the project's
 * simulation and applies the grid; later sections go straight into the live record. The readers
 * share the file position, each taking up where the one before it stopped, so the calls must keep
 * the order of the cards.
 */
#include "models/utchem/UtchemImport.h"

#include <memory>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/OpenFile.h"
#include "data/RefTime.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridRecord.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemCardRecognition.h"
#include "models/utchem/UtchemImportBiology.h"
#include "models/utchem/UtchemImportHeader.h"
#include "models/utchem/UtchemImportLines.h"
#include "models/utchem/UtchemImportProperties.h"
#include "models/utchem/UtchemImportWells.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSolution.h"
#include "models/utchem/UtchemWellSeries.h"

namespace {

struct superfile {
  double origin[3] = {0.0, 0.0, 0.0};
  double rotation = 0.0;
  reftimerec referenceTime;
};

// False when the file is not a UTCHEM super file (after the warning) or a line is missing.
bool readSuperFile(std::FILE* file, superfile& s) {
  std::string line, token;
  if (!chiReadLine(file, line)) return false;
  if (line.find("UTCHEM") == std::string::npos) {
    utMessage(MSG_WARNING, "This is not a utchem superfile.");
    return false;
  }
  // The first token of the line is dropped so that the numbers behind it can be read; the two
  // lines after it are treated the same way.
  if (!chiReadLine(file, line) || !ioReadToken(line, token)) return false;
  for (double& value : s.origin) ioReadDouble(line, value);
  if (!chiReadLine(file, line) || !ioReadToken(line, token)) return false;
  ioReadDouble(line, s.rotation);
  if (!chiReadLine(file, line) || !ioReadToken(line, token)) return false;
  return fnReadRefTime(line, s.referenceTime);
}

// The opening cards into a record that is not yet the project's.
bool readOpening(std::FILE* file, chsimrec& sim, chigridblock& grid) {
  chiReadRunNumberAndTitle(file, sim);
  // The order matters: chiReadGridBlocks picks its reader by the coordinate flag that
  // chiReadSimulationFlags stores.
  return chiReadSimulationFlags(file, sim) && chiReadGridBlocks(file, sim, grid) && chiGridBlocksUsable(grid) &&
         chiReadComponents(file, sim);
}

// The sections after the opening cards, in their order; false at the first that fails.
bool readSections(std::FILE* file, chsimrec& sim, EProgress& progress) {
  if (chiReadCardHeader(file) != CH_SECTION_OUTPUT || !chiReadOutputOptions(file, sim)) return false;
  progress.Update(0.4);
  if (chiReadCardHeader(file) != CH_SECTION_RESERVOIR || !chiReadReservoirProperties(file, sim)) return false;
  progress.Update(0.6);
  if (chiReadCardHeader(file) != CH_SECTION_PHYSICAL || !chiReadPhysicalProperties(file, sim)) return false;
  progress.Update(0.7);
  if (sim.importedFlags[CH_IMP_IBIO] != 0 && !chiReadBiologicalData(file, sim)) return false;
  progress.Update(0.8);
  // A failure here is reported but does not fail the sections, and the series are still
  // synchronised with the wells read so far.
  if (!chiReadWellData(file, sim)) utMessage(MSG_WARNING, "Error reading well data.");
  chSyncWellSeries(sim);
  progress.Update(1.0);
  return true;
}

// Reads the opening cards into a new record, makes it the project's simulation and fits the grid.
bool importInputFile(std::FILE* file, const superfile* super) {
  EProgress progress;
  progress.Begin("UTCHEM - Reading Reservoir Data", 0.01, 0.01);
  auto staged = std::make_unique<chsimrec>();
  chigridblock block;
  if (!readOpening(file, *staged, block)) return false;
  progress.Update(0.2);
  if (!chNewSimulation(false)) return false;
  chsimrec& sim = *chGetSimulation();
  sim = std::move(*staged);
  gridrec& grid = ge3DGrid();
  // Taken from the current grid before chiApplyGridBlocks can delete its data; they place the new
  // grid when there is no super file.
  double origin[3] = {grid.originX, grid.originY, grid.originZ};
  double rotation = grid.rotation;
  if (super) {
    for (int a = 0; a < 3; ++a) origin[a] = super->origin[a];
    rotation = super->rotation;
    sim.time.referenceTime = super->referenceTime;
    sim.time.useRefTime = super->referenceTime.used ? 1 : 0;
    // chiApplyGridBlocks returns early when the cell counts match and then ignores origin and
    // rotation, so an existing grid has to be moved here.
    if (grid.exists()) {
      grid.originX = origin[0], grid.originY = origin[1], grid.originZ = origin[2];
      grid.rotation = rotation;
      geSetGridRotationMatrix(grid);
    }
  }
  if (!chiApplyGridBlocks(block, origin, rotation)) {
    // The old grid is gone and no new one was built, so the simulation that depended on it is
    // removed too.
    chDeleteSimulation();
    return false;
  }
  progress.Update(0.3);
  readSections(file, sim, progress);
  return true;
}

}  // namespace

bool chiReadInputFile(std::FILE* file) { return importInputFile(file, nullptr); }

bool chImportSimulation(int kind, const std::string& path) {
  std::string base = path;
  ioRemoveExtension(base);
  superfile super;
  bool superRead = false;
  if (kind == kChSuperFileKind) {
    // A super file that cannot be opened is passed over without a message, while one that opens
    // but does not parse ends the import.
    if (FilePtr file = openFile(base + ".uts", "rb")) {
      if (!readSuperFile(file.get(), super)) return false;
      superRead = true;
    }
  }
  FilePtr input = openFile(base + ".utc", "rb");
  if (!input) {
    utMessage(MSG_ERROR, "The UTCHEM input file " + base + ".utc could not be opened.");
    return false;
  }
  if (!importInputFile(input.get(), superRead ? &super : nullptr)) return false;
  input.reset();
  chReadSolution(path);
  FrameAllData(0, 0);
  fnRefreshActiveFunction(false, kGridModule3D);
  setProjectModifiedFlags(PM_DATA, 1);
  // The stored path is that of the input file, also when a super file was read.
  chSetSuperFilePath(base + ".utc");
  return true;
}
