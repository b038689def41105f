/*
 * Reads MODPATH response files and particle files, both for the open dispatcher and for the
 * project's cards. Each pair of entry points shares one reader, which refuses with a warning when
 * no MODFLOW simulation is in memory, so a project has to read its simulation before these cards.
 */
#include "app/grid/ModpathFileReaders.h"

#include <cstdio>
#include <string>

#include "base/Messages.h"
#include "io/project/OpenFile.h"
#include "io/project/ProjectReader.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/ParticleFile.h"
#include "models/modpath/files/ResponseImport.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The file kinds of the open dispatcher.
constexpr int kModpathKind = 32, kParticleKind = 60;

bool readResponseFile(const std::string& path) {
  if (!mfSimulation()) {
    utMessage(MSG_WARNING, "A MODFLOW simulation must be in memory in order to read in a MODPATH response file.");
    return false;
  }
  // Comes after the simulation check, so a refused read leaves the present MODPATH data alone.
  mpDeleteSimulation();
  const bool read = mpiImportResponseFile(path) == 1;
  drRequestRedraw(0);
  return read;
}

bool readParticleFile(const std::string& path) {
  if (!mfSimulation()) {
    utMessage(MSG_WARNING, "A MODFLOW simulation must be in memory in order to read in a particle file.");
    return false;
  }
  const bool read = mpReadParticleFile(path);
  drRequestRedraw(0);
  return read;
}

}  // namespace

void mpInstallModpathFileReaders() {
  daSetFileReader(kModpathKind, [](const FileReadRequest& request) {
    // The importer opens the file itself.
    return readResponseFile(request.fullPath);
  });
  daSetFileReader(kParticleKind, [](const FileReadRequest& request) { return readParticleFile(request.fullPath); });
  // Card readers return nothing, so the bool is dropped and the string argument is left unused.
  daSetProjectCardReader("modpath", [](const std::string& path, std::string&) { readResponseFile(path); });
  daSetProjectCardReader("ptk", [](const std::string& path, std::string&) { readParticleFile(path); });
}
