/*
 * Saves and loads particle sets and porosity as blocks that are told apart by their first word.
 * Writing passes one open file to the MODFLOW and then the FEMWATER particles and adds the
 * porosity layers last. Reading checks the heading, then hands each block to the matching reader,
 * which continues from the shared file position. MODFLOW sets must come before the porosity block,
 * because reading them replaces the MODPATH records.
 */
#include "models/modpath/files/ParticleFile.h"

#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "base/text/LowerCase.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/PorosityArrays.h"
#include "models/modpath/particles/Particles.h"

namespace {

struct ParticleFileFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string defaultName(const std::string& path) {
  std::string name = path;
  if (name.empty()) mpGetFileName(name, kMpParticleFile, 1, "");
  return name;
}

// Takes a copy, so the caller's line stays whole; a blank line gives an empty token.
std::string firstToken(std::string line) {
  std::string token;
  ioReadToken(line, token);
  return utLowerCase(token);
}

}  // namespace

void mpWriteParticleFile(const std::string& path) {
  const std::string name = defaultName(path);
  std::unique_ptr<std::FILE, ParticleFileFileCloser> file(std::fopen(name.c_str(), "w"));
  if (!file) {
    utMessage(MSG_ERROR, "Could not write particle file: " + name);
    return;
  }
  std::fprintf(file.get(), "PARTTRACK\n");
  mpModflowParticles().WriteCards(file.get());
  mpFemwaterParticles().WriteCards(file.get());
  if (mpGetLayerData()) {
    std::fprintf(file.get(), "POROSITY\n");
    const bool binary = mfSimulation() && mfSimulation()->useBinary;
    const mfarraytarget target{name};
    // The layer number is added to the suffix, giving "mdp1", "mdp2" and so on.
    mpWritePorosityArrays(file.get(), binary, "mdp", target);
  }
  // The sets would be lost without a word.
  ioCloseWrittenFileOrReport(file.release(), name);
}

bool mpReadParticleFile(const std::string& path) {
  const std::string name = defaultName(path);
  utWaitCursor(1);
  std::unique_ptr<std::FILE, ParticleFileFileCloser> file(std::fopen(name.c_str(), "r"));
  if (!file) {
    utWaitCursor(0);
    utMessage(MSG_ERROR, "Could not read particle file: " + name);
    return false;
  }
  ioSetLineNumber(file.get(), 0);
  std::string line;
  // Passes over blank lines before the heading.
  while (ioReadLine(line, file.get()) && firstToken(line).empty()) {
  }
  if (firstToken(line) != "parttrack") {
    utWaitCursor(0);
    utMessage(MSG_ERROR, "Unrecognized file " + name);
    return false;
  }
  int nrow = 0, ncol = 0, nlay = 0;
  geGet3DGridDimensions(&nrow, &ncol, &nlay);
  while (ioReadLine(line, file.get())) {
    const std::string card = firstToken(line);
    if (card == "begset" || card == "begset_fw") {
      // The card line has already been taken, so the file steps back one line to let ReadCards
      // start at it.
      ioBackUpLines(file.get(), 1);
      if (card == "begset") {
        // Fresh MODPATH records, so that the porosity arrays after the sets fill new layer data.
        mpNewSimulation();
        mpModflowParticles().ReadCards(file.get(), name);
      } else {
        mpFemwaterParticles().ReadCards(file.get(), name);
      }
    } else if (card == "porosity") {
      const mfarraysource source = mpiArraySource(name);
      // The layer count comes from the current grid, and each layer that fails gives its own
      // message.
      for (int k = 1; k <= nlay; ++k)
        if (!mpReadPorosityLayer(file.get(), k, source)) utMessage(MSG_ERROR, "Error reading porosity arrays in " + name);
    }
  }
  if (mpModflowParticles().GetNumSets() > 0) mpModflowParticles().RebuildTreeItems(true);
  utWaitCursor(0);
  return true;
}
