/*
 * Writes the current simulation as a text file of cards, with its grid in a .3dg file beside it.
 * artWriteSimulation opens the file, has the grid written through the installed access functions,
 * and passes the relative grid path to writeCards. The cards go out in an order the reader depends
 * on: the grid first, then the species count before names, yields and parameters.
 */
#include "models/art3d/Art3dSimulationFile.h"

#include <cstdio>
#include <utility>

#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "base/io/RelativePaths.h"
#include "base/text/PathParts.h"
#include "base/text/QuoteIfBlank.h"
#include "base/units/Units.h"
#include "models/art3d/Art3dObservationCoverages.h"
#include "models/art3d/Art3dObservationSection.h"
#include "models/art3d/Art3dSimulation.h"

namespace {

// Shared by reader and writer. Its functions are empty until artSetGridFileAccess is called, so
// both test them before use.
Art3dGridFileAccess gridFiles;

// One PARAM line in the simulation type's form. A name with a blank (a species "kNew Species") is
// quoted, as on the SPECNAMES line, so that it reads back as one token.
void writeParam(std::FILE* f, const std::string& name, const EArt3dParam& p, int simType) {
  std::fprintf(f, "PARAM %s %g", utQuoteIfBlank(name).c_str(), p.value);
  if (simType == 1) {
    std::fprintf(f, " %g %g %d\n", p.minValue, p.maxValue, p.vary ? 1 : 0);
  } else if (simType == 2) {
    std::fprintf(f, " %g %g %d %d ", p.minValue, p.maxValue, p.vary ? 1 : 0, p.distribution);
    // The deviation applies only to distribution 0; the others write 0 in its place, so a type 2
    // line has the same number of fields either way.
    if (p.distribution == 0)
      std::fprintf(f, "%g\n", p.stdDev);
    else
      std::fprintf(f, "0\n");
  } else {
    std::fprintf(f, "\n");
  }
}

void writeReferenceTime(std::FILE* f, const EArt3dOutputControl& oc) {
  // The name may be null, which %s must not be given, hence the empty text below.
  const char* unit = gnUnitsName(UNITS_TIME, gnCurrentUnitsIndex(UNITS_TIME));
  const reftimerec t = fnRefTimeFromDate(oc.refDate);
  std::fprintf(f, "REFTIME %s %d %d %d %d %d %d %d\n", unit ? unit : "", oc.useDates, t.year, t.month, t.day, t.hour,
               t.minute, static_cast<int>(t.seconds));
}

void writeCards(std::FILE* f, const artSimulationRecord& s, const std::string& gridFile) {
  // Missing options or output control are replaced by default-constructed ones, so the cards can
  // be written without further null tests.
  const EArt3dRunOpts run = s.runOpts ? *s.runOpts : EArt3dRunOpts{};
  const EArt3dOutputControl oc = s.outputControl ? *s.outputControl : EArt3dOutputControl{};
  // A list of any other length is replaced by the defaults, which keeps params[i] within range in
  // the PARAM loop.
  const std::vector<EArt3dParam> params = s.parameters.size() == ART_NUM_PARAMETERS ? s.parameters : artDefaultParameters();
  const std::size_t n = s.species.size();
  std::fprintf(f, "ART3D\n");
  std::fprintf(f, "GRIDFILE \"%s\"\n", gridFile.c_str());
  std::fprintf(f, "OBSCOV \"%s\"\n", run.obsCoverage.c_str());
  std::fprintf(f, "SOURCE %g %g\n", run.sourceYs, run.sourceZs);
  std::fprintf(f, "NUMSPEC %d\n", static_cast<int>(n));
  std::fprintf(f, "SPECNAMES ");
  for (const EArt3dSpecies& species : s.species) std::fprintf(f, "\"%s\" ", species.name.c_str());
  std::fprintf(f, "\nYIELD\n");
  for (const EArt3dSpecies& species : s.species) {
    // Each row has n numbers, as many as there are species; a species with a shorter yields list
    // is filled up with 0.
    for (std::size_t j = 0; j < n; ++j) std::fprintf(f, "%g ", j < species.yields.size() ? species.yields[j] : 0.0);
    std::fprintf(f, "\n");
  }
  std::fprintf(f, "TIME %g %d\n", oc.totalTime, oc.numSteps);
  gnWriteUnitsCard(f);
  writeReferenceTime(f, oc);
  std::fprintf(f, "SIMTYPE %d\n", run.simType);
  if (run.simType == 2) std::fprintf(f, "STOCH %d\n", run.numRuns);
  if (run.simType == 1)
    std::fprintf(f, "MAXITER %d\nMAXFUNCALLS %d\nABSTOL %g\nRELTOL %g\n", run.maxIter, run.maxFunCalls, run.absTol,
                 run.relTol);
  for (int i = 0; i < ART_NUM_PARAMETERS; ++i) writeParam(f, artParameterName(i), params[i], run.simType);
  // The prefixes k and c are the ones the reader uses to find a species' decay and source
  // concentration again.
  for (const EArt3dSpecies& species : s.species) writeParam(f, "k" + species.name, species.decay, run.simType);
  for (const EArt3dSpecies& species : s.species) writeParam(f, "c" + species.name, species.sourceConc, run.simType);
  // The section is left out when no coverage is found for the name, though the OBSCOV card still
  // carries that name.
  if (const coveragerec* coverage = artFindObservationCoverage(run.obsCoverage))
    artWriteObservationSection(f, *coverage, s);
}

}  // namespace

void artSetGridFileAccess(Art3dGridFileAccess access) { gridFiles = std::move(access); }
const Art3dGridFileAccess& artGridFileAccess() { return gridFiles; }

bool artWriteSimulation(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  // The grid goes beside the file under its name, so a file written into a staging folder carries
  // its grid along.
  const std::string folder = ouGetFilePath(path);
  std::string name = ouGetFileName(path);
  ioRemoveExtension(name);
  // A simulation file run.txt puts its grid in run.3dg in the same folder. The folder text must
  // end in a separator, as none is added here.
  std::string gridFile = folder + name + ".3dg";
  // With no write function installed this counts as success. A grid that fails to write does not
  // stop the cards, but the result is then false.
  const bool gridWritten = !gridFiles.write || gridFiles.write(gridFile);
  // Made relative only after the grid is written, since writing needs the full path.
  ioMakeRelativePath(folder, gridFile);
  writeCards(file, artSimulation(), gridFile);
  // Closing stands first so that && cannot skip it when the grid failed.
  return ioCloseWrittenFile(file) && gridWritten;
}

bool artSaveSimulationFile() { return artWriteSimulation(artGetSimulationPath()); }
