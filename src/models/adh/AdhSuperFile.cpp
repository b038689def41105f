/*
 * Reads and writes the ADH super file, a list of cards that names the geometry and condition files
 * and the sets. Writing derives the three file names from one path and stops at the first failure.
 * Reading sets the current simulation aside, fills a fresh one card by card, and then either drops
 * the old one or puts it back with its series. The mesh itself goes through functions handed in by
 * adSetMeshFiles, so those have to be set before geometry can be read or written.
 */
#include "models/adh/AdhSuperFile.h"

#include <type_traits>
#include <utility>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "core/files/CardFiles.h"
#include "core/project/ProjectState.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhBcFile.h"
#include "models/adh/AdhCards.h"
#include "models/adh/AdhSimulation.h"
#include "plots/series/XYSeries.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Without a read or write function the geometry step is passed over and counts as success.
adhmeshfiles& meshFiles() {
  static adhmeshfiles files;
  return files;
}

std::string withoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
}

void writeQuoted(std::FILE* f, const char* card, const std::string& text) {
  std::fprintf(f, "%s \"%s\"\n", card, text.c_str());
}

// A line looks like NSET 3 "inlet" 12: id, name, member count. The callers name the set type
// explicitly because it cannot be deduced from a lambda passed for the function pointer. nameSet
// reads the id and name and ignores the count.
template <class Set>
void writeSetNames(std::FILE* f, const char* card, const std::vector<Set>& sets, size_t (*count)(const Set&)) {
  for (const Set& set : sets) std::fprintf(f, "%s %d \"%s\" %zu\n", card, set.id, set.name.c_str(), count(set));
}

// The name of the set card's id; a set saved without members has no member card, so the card makes it.
template <class Set>
bool nameSet(std::vector<Set>& sets, int at, std::string& line) {
  int id = 0;
  std::string name;
  if (!ioReadInt(line, id) || !ioReadToken(line, name)) return false;
  if (at < 0) {
    sets.emplace_back();
    sets.back().id = id;
    // faceSetFaceLists needs an entry for the new face set, even an empty one, or later sets would
    // be paired with the wrong lists.
    if constexpr (std::is_same_v<Set, adhfacesetrec>) adSimulation().faceSetFaceLists.emplace_back();
    at = static_cast<int>(sets.size()) - 1;
  }
  sets[at].name = name;
  return true;
}

// Takes the line by value, so the id is still there for nameSet to read. A missing id gives 0
// here, and nameSet then fails on the same line.
int peekId(std::string line) {
  int id = 0;
  return ioReadInt(line, id) ? id : 0;
}

// A referenced file of the super file: a bare name lies in the super file's folder.
std::string besideSuperFile(const std::string& name, const std::string& folder) {
  // The folder is joined as it stands and must end with its separator: "/data/" and "run.3dm" give
  // "/data/run.3dm".
  if (name.empty() || isPathSeparator(name.front())) return name;
  return folder + name;
}

// The cards after ADHSUP; message holds the warning of a failing card, empty when it has none.
bool readCards(std::FILE* file, const std::string& folder, bool skipGeometry, std::string& message) {
  adhsimrec& sim = adSimulation();
  std::string line;
  while (ioReadLine(line, file)) {
    const int number = ioGetLineNumber(file);
    const int keyword = adiGetCardKeyword(line);
    std::string name;
    switch (keyword) {
      case AD_KEY_ADHGEO: {
        // The card is passed over without opening the file, and the flags keep the size they got
        // from the mesh already loaded.
        if (skipGeometry) break;
        ioReadToken(line, name);
        const std::string path = besideSuperFile(name, folder);
        CardFile mesh(std::fopen(path.c_str(), "r"));
        if (!mesh) {
          message = "Could not open the file: " + name + ". Cannot finish reading ADH superfile.";
          return false;
        }
        if (meshFiles().read) meshFiles().read(mesh.get(), path);
        // The mesh may now have another number of nodes, so the flags are made anew to match it.
        adReinitNodeFlags();
        break;
      }
      case AD_KEY_ADHBC:
        ioReadToken(line, name);
        // Returns with an empty message, so adReadSuperFile adds no warning of its own for a
        // failed condition file.
        if (!adiReadADHBCFile(besideSuperFile(name, folder))) return false;
        break;
      case AD_KEY_NSET:
        // Set before the attempt, so that a failure returns with the text ready; the clear after
        // the switch removes it when the card was read.
        message = "Can not read line " + std::to_string(number) + " containing node set.";
        if (!nameSet(sim.nodeSets, adFindNodeSet(peekId(line)), line)) return false;
        break;
      case AD_KEY_FSET:
        message = "Can not read line " + std::to_string(number) + " containing face set.";
        if (!nameSet(sim.faceSets, adFindFaceSet(peekId(line)), line)) return false;
        break;
      case AD_KEY_ESET:
        message = "Can not read line " + std::to_string(number) + " containing edge set.";
        if (!nameSet(sim.edgeSets, adFindEdgeSet(peekId(line)), line)) return false;
        break;
      // Cards of other kinds are skipped and do not fail the read.
      default: break;
    }
    message.clear();
  }
  return true;
}

}  // namespace

void adSetMeshFiles(adhmeshfiles files) { meshFiles() = std::move(files); }

bool adWriteSuperFile(const std::string& path) {
  CardFile file(std::fopen(path.c_str(), "w"));
  if (!file) {
    utMessage(MSG_WARNING, "Can not open file " + path + ".  Aborting save.");
    return false;
  }
  std::FILE* f = file.get();
  // The super file stores bare names, so the files can be moved together: "/data/run.ads" refers
  // to "run.3dm" and "run.adb".
  const std::string base = ouGetFileName(withoutExtension(path));
  const adhsimrec& sim = adSimulation();
  std::fputs("ADHSUP\n", f);
  writeQuoted(f, "ADHGEO", base + ".3dm");
  writeQuoted(f, "ADHBC", base + ".adb");
  writeSetNames<adhnodesetrec>(f, "NSET", sim.nodeSets, [](const adhnodesetrec& s) { return s.nodes.size(); });
  writeSetNames<adhfacesetrec>(f, "FSET", sim.faceSets, [](const adhfacesetrec& s) { return s.faces.size(); });
  writeSetNames<adhedgesetrec>(f, "ESET", sim.edgeSets, [](const adhedgesetrec& s) { return s.edges.size(); });
  return daCloseCardFile(file);
}

// The extension of the path does not matter, as it is replaced for each file. Files written before
// a failure stay on disk.
bool adWriteADHFiles(const std::string& path) {
  const std::string base = withoutExtension(path);
  if (!adWriteSuperFile(base + ".ads")) return false;
  if (!adWriteBCFile(base + ".adb")) return false;
  // A simulation whose mesh is not built yet has no geometry to write.
  return !meshFiles().write || me3DMesh().nodes.numNodes == 0 || meshFiles().write(base + ".3dm");
}

std::string adGetSimulationPath() { return adSimulation().folder + adSimulation().name; }

void adSetSimulationPath(const std::string& path) {
  adhsimrec& sim = adSimulation();
  sim.folder = ouGetFilePath(path);
  // "/data/run" and "/data/run.ads" both give the name "run.ads"; a path without a file name
  // leaves the name empty rather than ".ads".
  sim.name = withoutExtension(ouGetFileName(path));
  if (!sim.name.empty()) sim.name += ".ads";
}

bool adSaveSimulationFiles() { return adWriteADHFiles(adGetSimulationPath()); }

bool adReadSuperFile(const std::string& path, bool skipGeometry) {
  CardFile file(std::fopen(path.c_str(), "r"));
  if (!file) {
    utMessage(MSG_WARNING, "Could not open " + path + ". Aborting.");
    return false;
  }
  // Starts the line count at zero for this file, since readCards quotes line numbers in its
  // warnings.
  ioSetLineNumber(file.get(), 0);
  std::string line;
  if (!ioReadLine(line, file.get()) || adiGetCardKeyword(line) != AD_KEY_ADHSUP) {
    utMessage(MSG_ERROR, "This is not an ADH superfile.");
    return false;
  }
  // The file is read into a fresh simulation; the old one and its series come back on failure.
  adhsimrec old = std::move(adSimulation());
  std::vector<int> oldSeries;
  xyGetSeriesInList(kAdhSeriesList, oldSeries);
  // Moving the old series to another list keeps them apart from those read now, so either group
  // can be deleted without the other.
  for (int id : oldSeries) xySetSeriesList(id, "");
  // A moved-from record still holds its plain values and may hold leftovers, so it is replaced
  // whole. The solver choice is then carried over from the old one.
  adSimulation() = adhsimrec{};
  adSimulation().groundwater = old.groundwater;
  adSimulation().exists = true;
  // Needed for a read that skips the geometry or finds no geometry card; otherwise the flags are
  // made again after the mesh.
  adReinitNodeFlags();
  adSimulation().folder = ouGetFilePath(path);
  adSimulation().name = ouGetFileName(path);
  std::string message;
  const bool read = readCards(file.get(), adSimulation().folder, skipGeometry, message);
  if (read) {
    // The old series are deleted only now, when nothing can call for them to be put back.
    for (int id : oldSeries) xyDeleteSeries(id);
    setProjectModifiedFlags(PM_ADH, 0);
  } else {
    // The order matters: the list is emptied of newly read series before the old ones return to
    // it, or they would be deleted too.
    xyDeleteSeriesInList(kAdhSeriesList);
    for (int id : oldSeries) xySetSeriesList(id, kAdhSeriesList);
    adSimulation() = std::move(old);
    if (!message.empty()) utMessage(MSG_WARNING, message);
  }
  // Done after either outcome, because the display lists have to match whichever simulation is now
  // in place.
  adSetDisplayDirty(true);
  drRequestRedraw(0);
  return read;
}
