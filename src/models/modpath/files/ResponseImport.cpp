/*
 * Reads a MODPATH response file answer by answer into the MODPATH option records and the particle
 * sets. mpiImportResponseFile checks the first line, imports the name file and then lets
 * ResponseImport::run go through the questions in MODPATH's order, since an answer is known by its
 * position alone. A step that fails shows its message and throws ImportFailed, which ends the run
 * and puts the MODPATH data back to fresh defaults. After a good run the direction, start time and
 * tracking time are copied from the options to the particle sets.
 */
#include "models/modpath/files/ResponseImport.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PeriodStepFromTime.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modpath/data/CellParticles.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/files/AnswerLines.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/files/NameFileImport.h"
#include "models/modpath/files/StartingLocations.h"
#include "models/modpath/particles/Particles.h"

namespace {

struct ResponseImportFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A failed step: its message is already shown.
struct ImportFailed {};

// Subregion counts above the particle dialog's limit are refused.
constexpr int kMaxSubregionCount = 100;

// Walks through the answers of one open file. line() moves to the next answer line; integer(),
// real() and text() take the next value from the current one. The ask functions and option() do
// both, so they suit lines with a single value, while a line with several needs one line() and
// then a read for each value.
class ResponseImport {
 public:
  // The grid size is taken once, here, and serves as the limit for subregions and zone cells. The
  // object must therefore be made after anything that could change the grid.
  explicit ResponseImport(mpAnswerFile& in) : in_(in) { geGet3DGridDimensions(&nrow_, &ncol_, &nlay_); }

  void run();

 private:
  // The label and the description serve the message alone. Nothing compares the label with the
  // file, so an answer out of place shows up only when its value does not fit.
  void line(const std::string& label, const char* what) {
    if (!mpiNextAnswerLine(in_, "Cannot read line containing " + std::string(what) + " (" + label + ")"))
      throw ImportFailed{};
  }
  // Never returns: callers may use the value after a check without an else branch. The line number
  // reported is that of the answer line being read.
  [[noreturn]] void fail(const std::string& message) {
    mfiReportReadError(in_.name, in_.lineNumber, message);
    throw ImportFailed{};
  }
  int integer(const std::string& label, const char* what) {
    int v = 0;
    if (!mpiReadAnswerInt(in_, v)) fail("Failed reading " + std::string(what) + " (" + label + ")");
    return v;
  }
  double real(const std::string& label, const char* what) {
    double v = 0.0;
    if (!mpiReadAnswerDouble(in_, v)) fail("Failed reading " + std::string(what) + " (" + label + ")");
    return v;
  }
  std::string text(const std::string& label, const char* what) {
    std::string v;
    if (!mpiReadAnswerString(in_, v)) fail("Failed reading " + std::string(what) + " (" + label + ")");
    return v;
  }
  // The first letter decides: "y", "Yes" and "YES" are yes, and anything else, such as "n" or "1",
  // is no and not an error.
  bool yes(const std::string& label, const char* what) {
    const std::string v = text(label, what);
    return !v.empty() && (v[0] == 'y' || v[0] == 'Y');
  }
  // One answer line holding one value.
  int askInt(const char* label, const char* what) { return line(label, what), integer(label, what); }
  bool askYes(const char* label, const char* what) { return line(label, what), yes(label, what); }
  double askReal(const char* label, const char* what) { return line(label, what), real(label, what); }
  // Both limits are allowed values. The result is the number as it stands in the file, counting
  // from 1; callers subtract 1 where the stored option counts from 0.
  int option(const char* label, const char* what, int low, int high, const char* outOfRange) {
    const int v = askInt(label, what);
    if (v < low || v > high) fail(outOfRange);
    return v;
  }
  // Maximum tracking time and its conversion factor.
  void maxTime(const char* label) {
    // The stored time already includes the factor: an answer of "10 365.25" gives a
    // maxTrackingTime of 3652.5. The factor itself goes to a field shared with the reference time
    // and the time interval, so the last of these questions in the file sets it.
    line(label, "maximum tracking time");
    const double time = real(label, "maximum tracking time");
    const double factor = real(label, "maximum tracking time units conversion factor");
    general().maxTrackingTime = time * factor;
    particleOptions().timeFactor = factor;
  }
  // Reads from the current line without fetching a new one, so several counts can stand side by
  // side. 0 and 100 are accepted; -1 and 101 end the import.
  int count(const char* label, const char* what) {
    const int v = integer(label, what);
    if (v < 0 || v > kMaxSubregionCount) fail(std::string(what) + " is out of range (" + label + ")");
    return v;
  }
  void subregions();
  void zoneChanges();

  // These dereference without a check and rely on mpiImportResponseFile having called
  // mpNewSimulation before the object is used.
  static mpGeneralOptions& general() { return *mpGetGeneralOptions(); }
  static mpOutputOptions& output() { return *mpGetOutputOptions(); }
  static mpParticleOptions& particleOptions() { return *mpGetParticleOptions(); }

  mpAnswerFile& in_;
  int nrow_ = 0, ncol_ = 0, nlay_ = 0;
  // MODPATH's own number: 1 for a starting locations file, 2 for particles generated in
  // subregions. run() reads it early and acts on it after the zone questions.
  int startingOption_ = 1;
  bool constantHeadCells_ = false;
};

// Takes row, column, layer, all from 1. A cell without a MODFLOW record gives 0 and so counts as
// inactive.
int iboundAt(int i, int j, int k) {
  const gridcellrec* cell = geGet3DCell(i, j, k);
  return mfCellRecord(cell) ? mfCellRecord(cell)->ibound : 0;
}

void ResponseImport::run() {
  // The simulation, not the response file, tells which questions to expect, and no simulation
  // counts as steady. A file made for the other kind of simulation is read out of step.
  const bool steady = !mfSimulation() || mfSimulation()->steadyState != 0;
  if (steady) {
    general().stopAtTime =
        askYes("2.1.41", "option to stop computing paths after specified time") ? 1 : 0;
    if (general().stopAtTime) maxTime("2.1.30");
  } else {
    const int reference = option("2.1.2A", "reference time option for releasing particles", 1, 2,
                                 "Reference time option for releasing particles is out of range (2.1.2A)");
    // Option 1 gives the period, step and fraction directly, on two lines. Option 2 gives a time
    // and a factor, from which the same three values are worked out, so code further on can use
    // them in either case.
    if (reference == 1) {
      line("2.1.2", "reference time stress period and time step");
      general().refPeriod = integer("2.1.2", "reference time stress period");
      general().refStep = integer("2.1.2", "reference time time step");
      general().refFraction = askReal("2.1.32", "reference time relative fraction");
    } else {
      line("2.1.31", "reference time and time units conversion factor");
      const double time = real("2.1.31", "reference time");
      const double factor = real("2.1.31", "maximum tracking time units conversion factor");
      general().refTime = time * factor;
      particleOptions().timeFactor = factor;
      // The set is released from the period and step, so they follow the time given.
      mfGetPeriodStepFromTime(general().refTime, &general().refPeriod, &general().refStep, &general().refFraction);
    }
    line("2.1.42", "option to stop computing paths after specified time");
    general().stopAtTime = yes("2.1.42", "option to stop computing paths after specified value of tracking time");
    if (general().stopAtTime) maxTime("2.1.33");
    option("2.1.3", "option for reading head and flow rate data", 1, 2,
           "Option for reading head and flow rate data is out of range (2.1.3)");
    // The composite budget file's name follows only where the file gives one: the writer gives none.
    std::string probe = in_.line;
    // Remembers the place so that the line read next can be given back. The position, the line
    // number and the text have to be restored together, or later messages would name the wrong
    // line.
    const long before = std::ftell(in_.file);
    const int lineBefore = in_.lineNumber;
    if (mpiNextAnswerLine(in_, "Cannot read line containing name for the composite budget file (2.1.36)")) {
      std::string rest = in_.line;
      double number = 0.0;
      // A number here is the answer to the next question, the output mode: with "2" on the line
      // the file is wound back and option() below reads that "2" again. Anything else is taken as
      // the budget file's name, read to check that it is there and then dropped. The test works on
      // a copy because reading may use up the text, and text() still needs it.
      if (ioReadDouble(rest, number)) {
        std::fseek(in_.file, before, SEEK_SET);
        in_.lineNumber = lineBefore;
        in_.line = probe;
      } else {
        text("2.1.36", "name for the composite budget file");
      }
    } else {
      throw ImportFailed{};
    }
  }
  const int mode = option("2.1.6", "output mode", 1, 3, "Output mode is out of range (2.1.6)");
  output().mode = mode - 1;
  // mode is the file's number and output().mode the stored one, lower by 1: mode == 2 here and
  // output().mode == 1 below both mean pathlines.
  if (mode == 2)
    output().atTimes = askYes("2.1.43", "option to compute locations at specifed points in time") ? 1 : 0;
  if (output().mode == 2 || (output().mode == 1 && output().atTimes)) {
    const int how = option("2.1.7", "option to specify points in time", 1, 2,
                           "Option to specify points in time is out of range (2.1.7)");
    output().timeOption = how - 1;
    // With option 2, points read from a file, no further answer is taken here and the stored
    // interval and limit stay as they were.
    if (how == 1) {
      line("2.1.34", "constant interval");
      const double interval = real("2.1.34", "constant interval");
      const double factor = real("2.1.34", "constant interval time units conversion factor");
      output().timeInterval = interval * factor;
      particleOptions().timeFactor = factor;
      output().maxTimePoints = askInt("2.1.8", "maximum number of time points allowed");
    }
  }
  startingOption_ = option("2.1.9", "starting location option", 1, 2, "Starting location option is out of range (2.1.9)");
  std::string locations;
  mpGetFileName(locations, kMpLocations, 1, "");
  if (startingOption_ == 1) {
    // Type 0 marks the old kind of locations file. The flag is also what keeps the file from being
    // imported further down.
    particleOptions().oldLocationsFile = mpiStartingLocationFileType(locations) == 0 ? 1 : 0;
  } else {
    particleOptions().oldLocationsFile = 0;
    // A yes brings one more line, the file name. It is stepped over to stay in line with the
    // questions, and its value is not used.
    if (askYes("2.1.44", "option to store interally generated particles"))
      line("2.1.40", "name for the starting location file");
  }
  const int direction = option("2.1.10", "particle tracking direction", 1, 2,
                               "Particle tracking direction is out of range (2.1.10)");
  // Has to be stored before subregions() runs, which leaves out the release question for backward
  // tracking.
  general().backward = direction == 2 ? 1 : 0;
  const int weakSink = option("2.1.11", "weak sink option", 1, 3, "Weak sink option is out of range (2.1.11)");
  particleOptions().weakSink = weakSink - 1;
  if (weakSink == 3) {
    const double fraction = askReal("2.1.35", "weak sink fraction");
    // Both 0 and 1 are accepted. The check comes before the assignment, so a value out of range is
    // never stored.
    if (fraction < 0.0 || fraction > 1.0) fail("Weak sink fraction is out of range (2.1.35)");
    particleOptions().weakSinkFraction = fraction;
  }
  particleOptions().stopInZone = askYes("2.1.45", "option to stop particles in specific zone") ? 1 : 0;
  if (particleOptions().stopInZone) {
    particleOptions().zone = option("2.1.12", "zone number", 1, 1000, "Zone number is out of range (2.1.12)");
    if (output().mode == 0)
      particleOptions().endpointsInZoneOnly =
          option("2.1.13", "option for recording endpoints", 1, 2,
                 "Option for recording endpoints is out of range (2.1.13)") == 2;
  }
  // The particles are loaded only now, when the options above have been read. An old-style file is
  // left alone, with just the flag set.
  if (startingOption_ == 1 && !particleOptions().oldLocationsFile) {
    if (!mpiImportStartingLocationsFile(locations)) {
      utWaitCursor(0);
      utMessage(MSG_ERROR, "Error reading the specified starting locations file.  Particle data is incomplete, does "
                           "not exist, or is invalid.");
      throw ImportFailed{};
    }
  }
  // Subregions come before zone changes because their answers stand in that order in the file.
  if (startingOption_ == 2) subregions();
  if (particleOptions().stopInZone) zoneChanges();
  general().computeBudgets = askYes("3.1.4", "option for volumetric budget") ? 1 : 0;
  if (general().computeBudgets) general().budgetTolerance = askReal("3.1.1", "volumetric budget error tolerance");
  // The last two answers must be present, but their values are not kept: a file that ends before
  // them fails to import.
  line("3.1.2", "option to check cell data");
  text("3.1.2", "option to check cell data");
  line("3.1.3", "summary option for particles");
  text("3.1.3", "summary option for particles");
}

// Reads one or more subregions and generates particles in the cells of each. A subregion without
// usable cells still has all its lines read, so that the next one starts at the right place.
void ResponseImport::subregions() {
  constantHeadCells_ = askYes("2.1.46", "option to place particles in constant head cells");
  // Backward tracking has no release question, so nothing is read for it and release at one time,
  // option 1, is assumed.
  const int release = general().backward ? 1
                                         : option("2.1.14A", "option for releasing particles", 1, 2,
                                                  "Option for releasing particles is out of range (2.1.14A)");
  do {
    line("2.1.14", "subregion J,I,K coordinates");
    // The file gives columns (J) before rows (I), each as minimum then maximum. Declarators are
    // evaluated from left to right, so the two reads in one declaration keep that order.
    int minJ = integer("2.1.14", "minimum J coordinate"), maxJ = integer("2.1.14", "maximum J coordinate");
    int minI = integer("2.1.14", "minimum I coordinate"), maxI = integer("2.1.14", "maximum I coordinate");
    const int minK = integer("2.1.14", "minimum K coordinate");
    int maxK = integer("2.1.14", "maximum K coordinate");
    // A maximum below 1 or beyond the grid means the last index: in a grid of 50 columns, "0 0"
    // for J covers columns 1 to 50. A minimum above the maximum is not swapped and simply selects
    // no cells.
    if (maxJ < 1 || maxJ > ncol_) maxJ = ncol_;
    if (maxI < 1 || maxI > nrow_) maxI = nrow_;
    if (maxK < 1 || maxK > nlay_) maxK = nlay_;
    // minK is left as it is, because a value below 1 has a meaning of its own in the loop below.
    minJ = std::max(minJ, 1), minI = std::max(minI, 1);
    std::vector<gridcellrec*> cells;
    for (int j = minJ; j <= maxJ; ++j)
      for (int i = minI; i <= maxI; ++i) {
        int first = minK, last = maxK;
        // A minimum layer below 1 means the uppermost cell of the column with a nonzero IBOUND,
        // and maxK then plays no part. With IBOUND 0, 0, 1 from the top, first and last both
        // become 3; a column of zeros is passed over.
        if (minK < 1) {
          first = last = 0;
          for (int k = 1; k <= nlay_ && first == 0; ++k)
            if (iboundAt(i, j, k) != 0) first = last = k;
          if (first == 0) continue;
        }
        for (int k = first; k <= last; ++k) {
          const int ibound = iboundAt(i, j, k);
          // Negative IBOUND marks a constant head cell, which is used only if the first answer
          // allowed it. A column whose uppermost nonzero cell has constant head therefore gives
          // nothing when it did not; the search does not go on to the layer below.
          if (ibound != 0 && (ibound > 0 || constantHeadCells_))
            if (gridcellrec* cell = geGet3DCell(i, j, k)) cells.push_back(cell);
        }
      }
    const int location = option("2.1.15", "option for cell particle location", 1, 2,
                                "Option for cell particle location is out of range (2.1.15)");
    mpParticleDistribution d;
    d.nx = d.ny = d.nz = 0;
    d.face1Ny = d.face1Nz = d.face2Ny = d.face2Nz = d.face3Nx = d.face3Nz = d.face4Nx = d.face4Nz = 0;
    if (location == 1) {
      line("2.1.16", "3-D particle array");
      d.nx = count("2.1.16", "3-D particle array component: NX");
      d.ny = count("2.1.16", "3-D particle array component: NY");
      d.nz = count("2.1.16", "3-D particle array component: NZ");
    } else {
      line("2.1.47", "particle face numbers");
      std::vector<int> faces;
      // The line holds as many face numbers as wanted; the loop ends when no further integer can
      // be read from it.
      for (int face = 0; mpiReadAnswerInt(in_, face);) {
        if (face < 1 || face > 6) fail("Particle face number is out of range (2.1.47)");
        faces.push_back(face);
      }
      // Row n - 1 belongs to face n and holds its question, the names of its two directions and
      // the counts to fill. The rows must stay in face order.
      struct FaceCounts {
        const char* label;
        const char* first;
        const char* second;
        int* a;
        int* b;
      } const table[] = {{"2.1.17", "NY", "NZ", &d.face1Ny, &d.face1Nz}, {"2.1.18", "NY", "NZ", &d.face2Ny, &d.face2Nz},
                         {"2.1.19", "NX", "NZ", &d.face3Nx, &d.face3Nz}, {"2.1.20", "NX", "NZ", &d.face4Nx, &d.face4Nz},
                         {"2.1.21", "NX", "NY", &d.face5Nx, &d.face5Ny}, {"2.1.22", "NX", "NY", &d.face6Nx, &d.face6Ny}};
      // The count lines are read in rising face order, whatever order the faces were listed in:
      // after "5 1" the line for face 1 is read first, then that for face 5. A face listed twice
      // is asked for once.
      for (int face = 1; face <= 6; ++face) {
        if (std::find(faces.begin(), faces.end(), face) == faces.end()) continue;
        const FaceCounts& f = table[face - 1];
        const std::string n = std::to_string(face);
        line(f.label, ("face " + n + " components").c_str());
        *f.a = count(f.label, ("2-D particle face " + n + " component: " + f.first).c_str());
        *f.b = count(f.label, ("2-D particle face " + n + " component: " + f.second).c_str());
      }
    }
    // The release line must hold four numbers, which are checked for being readable and not
    // stored.
    if (release == 2) {
      line("2.1.53A", "particle release info");
      real("2.1.53A", "particle release starting time");
      real("2.1.53A", "particle release final time");
      real("2.1.53A", "particle release final time");
      real("2.1.53A", "particle release conversion factor");
    }
    if (!cells.empty()) mpGenerateCellParticles(location == 1 ? kWithinCell : kOnCellFaces, d.Counts(), cells);
  } while (askYes("2.1.53", "option to specify another subregion"));
  seClearSelectedGridCells(false);
}

// Steps through the zone code answers, each change being one of three types with its own lines.
// The values are read to keep the place in the file and to report bad ones; no IBOUND value is
// changed here.
void ResponseImport::zoneChanges() {
  if (!askYes("2.1.54", "option to change zone codes")) return;
  do {
    const int type = option("2.1.23", "type of zone code change", 1, 3,
                            "Option for zone code change is out of range (2.1.23)");
    if (type == 1) {
      option("2.1.24", "layer number", 1, nlay_, "Layer number for zone code modification is out of range (2.1.24)");
      askInt("2.1.25", "new zone code");
    } else if (type == 2) {
      line("2.1.26", "cell indices");
      const struct {
        const char* name;
        int high;
      } parts[] = {{"J", ncol_}, {"I", nrow_}, {"K", nlay_}};
      for (const auto& part : parts) {
        const int v = integer("2.1.26", ("cell index component (" + std::string(part.name) + ")").c_str());
        if (v < 1 || v > part.high)
          fail("Cell index component (" + std::string(part.name) + ") out of range (2.1.26)");
      }
      askInt("2.1.27", "new zone code");
    } else {
      line("2.1.28", "cell region indices");
      for (const char* part : {"min J", "max J", "min I", "max I", "min K", "max K"})
        integer("2.1.28", ("cell region component (" + std::string(part) + ")").c_str());
      askInt("2.1.29", "new zone code");
    }
    // The answer line and its value name the question differently.
    line("2.1.55", "option to specify more code changes");
  } while (yes("2.1.55", "option to specify more zone code changes"));
}

// Fresh data and no files matching them.
void resetModpathData() {
  mpDeleteSimulation();
  modpathFilesWritten() = false;
  // New data is made only where there is a MODFLOW simulation to go with it; otherwise the MODPATH
  // data stays deleted.
  if (mfSimulation()) mpNewSimulation();
}

}  // namespace

// The order matters: the data must exist before the title is stored, and the name file must be
// imported before the answers are read, since they depend on the simulation and the grid size. The
// FILE is closed on every way out, including a thrown failure.
int mpiImportResponseFile(const std::string& path) {
  if (!mpNewSimulation()) return 0;
  std::unique_ptr<std::FILE, ResponseImportFileCloser> file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  mpBaseFileName() = path;
  mpAnswerFile in{file.get(), ouGetFileName(path), "", 0};
  if (!ioReadLine(in.line, in.file)) {
    mfiReportReadError(in.name, -1, "Cannot read first line of MODPATH response file.");
    return 0;
  }
  if (in.line.find("MODPATH") == std::string::npos) {
    utMessage(MSG_WARNING, "This is not a MODPATH response file");
    return 0;
  }
  // The first line was read directly rather than through mpiNextAnswerLine, so the count is set by
  // hand.
  in.lineNumber = 1;
  mpGetFileData()->title = in.line;
  // "V3" in the title line sets this flag, and it has to be set before the name file import below.
  mpGridItemsInMainFile() = in.line.find("V3") != std::string::npos;
  if (!mpiNextAnswerLine(in, "Cannot read line containing name filename (4.2.1).")) return 0;
  std::string nameFile;
  if (!mpiReadAnswerString(in, nameFile)) {
    mfiReportReadError(in.name, in.lineNumber, "Failed reading name filename (4.2.1)");
    return 0;
  }
  // A name that does not start with "/" is taken relative to the folder of the response file, not
  // to the current folder.
  if (!nameFile.empty() && nameFile[0] != '/') nameFile = ouGetFilePath(path) + nameFile;
  if (!mpImportNameFile(nameFile)) return 0;
  try {
    ResponseImport(in).run();
  } catch (const ImportFailed&) {
    resetModpathData();
    return 0;
  }
  // Set after the last step that can fail: the files on disk and the data in memory now describe
  // the same input.
  modpathFilesWritten() = true;
  EParticles& particles = mpModflowParticles();
  const mpGeneralOptions& g = *mpGetGeneralOptions();
  particles.SetDirection(g.backward, -1);
  // The file counts periods from 1 and this call from 0, so period 1 is passed as 0; the step is
  // passed unchanged. A steady simulation has no reference time, and the start time is left alone.
  if (mfSimulation() && mfSimulation()->steadyState == 0)
    particles.SetStartTime(mfGetTimeInTimeStep(g.refPeriod - 1, g.refStep, g.refFraction), -1);
  particles.SetTrackingTimeMode(g.stopAtTime ? 1 : 0, -1);
  // Without a stop time no maximum was read, so the duration of the particle sets keeps its value.
  if (g.stopAtTime) particles.SetDuration(g.maxTrackingTime, -1);
  return 1;
}
