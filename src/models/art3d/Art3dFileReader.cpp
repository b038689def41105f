/*
 * Reads an ART3D simulation file card by card into artSimulation(). artReadSimulation checks the
 * first line, then turns the first word of each line into a code; the GRIDFILE card makes the
 * simulation and applyCard handles the cards after it. Card order matters: NUMSPEC creates the
 * species that SPECNAMES, YIELD and PARAM then fill. A failure before a simulation exists puts the
 * old folder and name back, while one after it keeps what was read so far.
 */
#include "models/art3d/Art3dSimulationFile.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/RelativePaths.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/units/Units.h"
#include "geom/grid/GridRecord.h"
#include "models/art3d/Art3dNewSimulation.h"
#include "models/art3d/Art3dSimulation.h"

namespace {

// The position plus one is the card's code, so this order must match the ART_CARD_ values: ART3D
// gives 1 and YIELD gives 7.
constexpr const char* kCardNames[] = {"ART3D", "GRIDFILE", "OBSCOV", "SOURCE", "SPECNAMES", "NUMSPEC",
                                      "YIELD", "TIME",     "UNITS",  "REFTIME", "SIMTYPE",  "STOCH",
                                      "MAXITER", "MAXFUNCALLS", "ABSTOL", "RELTOL", "PARAM", "OBS"};

// unique_ptr does not call its deleter on a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct ReadState {
  std::FILE* file;
  bool keepCurrentGrid;
  std::uintmax_t fileBytes;
};

// The GRIDFILE card: the grid (read into a new grid only once its file parsed whole), then the
// simulation on it. False when reading must stop.
bool readGridCard(std::string& line, const ReadState& state) {
  // The card's path is ignored here and the simulation is made on the grid already present.
  if (state.keepCurrentGrid) return artNewSimulation(false);
  std::string gridPath;
  ioReadToken(line, gridPath);
  // A relative grid path is resolved against the simulation's folder, which is why
  // artReadSimulation sets the path before it reads any card.
  ioMakeFullPath(artSimulation().folder, gridPath);
  File grid(gridPath.empty() ? nullptr : std::fopen(gridPath.c_str(), "r"));
  if (!grid) {
    utMessage(MSG_ERROR, "Grid file does not exist.");
    return false;
  }
  bool replace = true;
  if (ge3DGrid().exists()) utMessageOkCancel(MSG_WARNING, "Only one 3D grid can be displayed; delete existing grid?", &replace);
  // If replace comes back false, the file is not read and the simulation is made on the existing
  // grid.
  if (replace) {
    const Art3dGridFileAccess& access = artGridFileAccess();
    if (!access.read || access.read(grid.get(), gridPath) != 0) {
      utMessage(MSG_ERROR, "Grid file does not exist.");
      return false;
    }
  }
  return artNewSimulation(false);
}

// NUMSPEC: n species more, bounded by the file's size so a bad count never allocates n x n yields.
bool readNumSpec(std::string& line, const ReadState& state) {
  int n = 0;
  // A card without a readable number is passed over and reading goes on.
  if (!ioReadInt(line, n)) return true;
  // Species already present count too: with 3 of them and a file of 500 bytes, NUMSPEC 600 gives
  // 603 and is refused. If the file size could not be had, the bound is 0 and any positive count
  // is refused.
  const std::size_t total = artSimulation().species.size() + static_cast<std::size_t>(n < 0 ? 0 : n);
  if (n < 0 || total > state.fileBytes) {
    char text[64];
    std::snprintf(text, sizeof text, "NUMSPEC %d is out of range.", n);
    utMessage(MSG_ERROR, text);
    return false;
  }
  for (int i = 0; i < n; ++i) artAppendSpecies("New Species");
  return true;
}

// Takes its rows straight from the file, one line per species, so the main loop resumes after
// them. Two species use up two lines. A row with too few numbers ends early, and the next species
// still starts on its own line.
void readYields(const ReadState& state) {
  std::vector<EArt3dSpecies>& species = artSimulation().species;
  for (EArt3dSpecies& s : species) {
    std::string line;
    if (!ioReadLine(line, state.file)) return;
    for (double& y : s.yields)
      if (!ioReadDouble(line, y)) break;
  }
}

// The fixed parameters are tried first, then each species by prefix: for a species named TCE,
// "kTCE" finds its decay and "cTCE" its source concentration. The species must therefore have
// their names before their PARAM cards come. The pointer is valid only while these vectors keep
// their size.
EArt3dParam* findParam(const std::string& name) {
  artSimulationRecord& s = artSimulation();
  for (int i = 0; i < ART_NUM_PARAMETERS && i < static_cast<int>(s.parameters.size()); ++i)
    if (name == artParameterName(i)) return &s.parameters[i];
  for (EArt3dSpecies& species : s.species) {
    if (name == "k" + species.name) return &species.decay;
    if (name == "c" + species.name) return &species.sourceConc;
  }
  return nullptr;
}

void readParam(std::string& line) {
  std::string name;
  if (!ioReadToken(line, name)) return;
  EArt3dParam* p = findParam(name);
  if (!p) return;
  // Read into a local so that a line without this field leaves the stored distribution alone.
  int distribution = p->distribution;
  // The chain stops at the first missing field, which lets one reader take the shorter lines as
  // well: a line with only a value sets just that, and one ending after the vary flag leaves
  // distribution and deviation untouched.
  if (ioReadDouble(line, p->value) && ioReadDouble(line, p->minValue) && ioReadDouble(line, p->maxValue) &&
      ioReadBool(line, p->vary) && ioReadInt(line, distribution)) {
    p->distribution = distribution;
    ioReadDouble(line, p->stdDev);
  }
}

void readReferenceTime(std::string& line) {
  reftimerec t;
  // An unreadable time leaves the output control as it was.
  if (!fnReadRefTime(line, t)) return;
  EArt3dOutputControl& oc = *artSimulation().outputControl;
  oc.refDate = fnDateFromRefTime(t);
  oc.useDates = t.used ? 1 : 0;
}

// One card of a simulation that exists. False when reading must stop.
bool applyCard(int code, std::string& line, const ReadState& state) {
  artSimulationRecord& s = artSimulation();
  EArt3dRunOpts& run = *s.runOpts;
  switch (code) {
    case ART_CARD_OBSCOV: ioReadToken(line, run.obsCoverage); break;
    case ART_CARD_SOURCE: ioReadDouble(line, run.sourceYs) && ioReadDouble(line, run.sourceZs); break;
    case ART_CARD_NUMSPEC: return readNumSpec(line, state);
    case ART_CARD_SPECNAMES:
      for (EArt3dSpecies& species : s.species)
        if (!ioReadToken(line, species.name)) break;
      break;
    case ART_CARD_YIELD: readYields(state); break;
    case ART_CARD_TIME: ioReadDouble(line, s.outputControl->totalTime) && ioReadInt(line, s.outputControl->numSteps); break;
    case ART_CARD_UNITS: gnReadUnitsCard(line); break;
    case ART_CARD_REFTIME: readReferenceTime(line); break;
    case ART_CARD_SIMTYPE: ioReadInt(line, run.simType); break;
    case ART_CARD_STOCH: ioReadInt(line, run.numRuns); break;
    case ART_CARD_MAXITER: ioReadInt(line, run.maxIter); break;
    case ART_CARD_MAXFUNCALLS: ioReadInt(line, run.maxFunCalls); break;
    case ART_CARD_ABSTOL: ioReadDouble(line, run.absTol); break;
    case ART_CARD_RELTOL: ioReadDouble(line, run.relTol); break;
    case ART_CARD_PARAM: readParam(line); break;
    // Words with no case of their own are skipped, so an unfamiliar card does not end the reading.
    default: break;
  }
  return true;
}

}  // namespace

// The comparison is exact, including upper and lower case.
int artKeywordCode(const std::string& token) {
  for (std::size_t i = 0; i < std::size(kCardNames); ++i)
    if (token == kCardNames[i]) return static_cast<int>(i) + 1;
  return ART_CARD_OTHER;
}

bool artReadSimulation(const std::string& path, bool keepCurrentGrid) {
  EWaitCursor busy;
  busy.Begin();
  File file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_WARNING, "Could not open " + path + ".  Aborting.");
    return false;
  }
  std::string line, token;
  // Tested before anything in artSimulation() is touched, so a file of another kind leaves the
  // current simulation unchanged.
  if (!ioReadLine(line, file.get()) || !ioReadToken(line, token) || artKeywordCode(token) != ART_CARD_ART3D) {
    utMessage(MSG_ERROR, "This is not an ART3D simulation file.");
    return false;
  }
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  const ReadState state{file.get(), keepCurrentGrid, error ? 0 : bytes};
  // A file that makes no simulation leaves the one it did not replace under that one's own path, so
  // that saving the project never writes it over the refused file.
  const std::string keptFolder = artSimulation().folder, keptName = artSimulation().name;
  const auto refuse = [&keptFolder, &keptName] {
    artSimulation().folder = keptFolder;
    artSimulation().name = keptName;
    return false;
  };
  artSetSimulationPath(path);
  // The simulation is made by the GRIDFILE card; a card before it has nothing to apply to.
  bool created = false;
  while (ioReadLine(line, file.get())) {
    if (!ioReadToken(line, token)) continue;
    const int code = artKeywordCode(token);
    if (code == ART_CARD_GRIDFILE) {
      created = readGridCard(line, state);
      if (!created) return refuse();
      continue;
    }
    // A card that stops the reading still returns true, since the simulation exists by then and is
    // kept with the cards applied so far.
    if (created && !applyCard(code, line, state)) return true;
  }
  // Reaching the end without a GRIDFILE card counts as a refusal; refuse() runs only in that case.
  return created || refuse();
}
