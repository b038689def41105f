/*
 * Writes and reads the text super file that lists a run's outputs, and counts the realisations a
 * stochastic run lists. The writer makes either an index of numbered realisation files with their
 * stochastic results file, or a plain list chosen by the simulation's output settings. Reading
 * recurses from an index into the files it names, with one shared set of visited paths, and hands
 * stochastic results files to their own parser. Read failures go through refuse, so the first one
 * ends the whole read with a warning.
 */
#include "models/modflow/mf2kfiles/ResultFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "base/text/PathParts.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Realisation result files name no further ones; anything deeper than this is a broken file set.
constexpr int kMaxResultFileDepth = 4;

// Compared with sto2; with any other value the realisation count is the stored sto3.
enum { kLatinHypercube = 1 };

// A negative number means an unnumbered run and leaves the name as it is. Three digits are a
// minimum width: "run" with 7 gives "run007", with 1000 "run1000".
std::string numbered(const std::string& name, int number) {
  if (number < 0) return name;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", number);
  return name + digits;
}

// The walk counts the set itself along with what lies below it, hence the 1 taken off at the end.
// An empty path or one that finds no item gives 0.
int itemsBelow(const std::string& setPath) {
  ETreeItem* set = setPath.empty() ? nullptr : ptFindItemByFullPath(setPath);
  if (!set) return 0;
  int count = 0;
  for (ETreeIterator it(set); it.Current(); it.Next()) ++count;
  return count - 1;
}

// The tree item whose path the "SIM" card names: the active HUF set, or the active material set of
// an LPF simulation whose flow data come from materials.
const ETreeItem* simulationSet(const EMfSimulation& s) {
  // HUF is asked first, so the material set matters only to a simulation without it. A null result
  // leaves the "SIM" card out.
  if (s.UsesHUF()) return ptGetActiveHufData(nullptr);
  const mfbcfrec* flow = mfBcfRecord().get();
  if (s.UsesLPF() && flow && flow->dataArraysOrMaterials != 0) return ptGetActiveMaterialSetItem();
  return nullptr;
}

std::string lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values, which bytes above 127 can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string firstWord(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  return word;
}

// The file name after the card: the text between double quotes, or the next word.
std::string namedFile(const std::string& line) {
  const size_t open = line.find('"');
  if (open != std::string::npos) {
    const size_t close = line.find('"', open + 1);
    // Blanks inside the quotes are kept: RSL "my run001.mfr" gives my run001.mfr. Without a
    // closing quote the rest of the line is the name.
    return line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  }
  std::istringstream words(line);
  std::string card, name;
  words >> card >> name;
  return name;
}

bool getLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  // The files are opened in binary mode, so the carriage return of a Windows line end is still
  // there and would stick to the last word.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool refuse(const std::string& path, const std::string& why) {
  utMessage(MSG_WARNING, "The file \"" + path + "\" could not be read: " + why + ".");
  return false;
}

// Brings different spellings of one path to the same text, so that the visited set recognises
// them. If the path cannot be resolved, it is compared as given.
std::string canonical(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path found = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : found.string();
}

// Holds references to the caller's results, so entries appended before a failure stay there. The
// set of visited paths lives for one top-level read.
struct ResultReader {
  std::vector<std::string>& realisationFiles;
  std::vector<int>& convergedFlags;
  double& seed;
  std::set<std::string> met;

  bool read(const std::string& path, int depth) {
    if (depth > kMaxResultFileDepth) return refuse(path, "result files are nested too deep");
    // This refuses a file that names itself, directly or through another, and also one listed
    // twice side by side.
    if (!met.insert(canonical(path)).second) return refuse(path, "it is named a second time");
    std::ifstream file(path, std::ios::binary);
    std::string line;
    if (!file || !getLine(file, line)) return refuse(path, "it does not open");
    if (line.find("KVX RESULT FILE") == std::string::npos) return refuse(path, "it is no result file");
    const std::string folder = ouGetFilePath(path);
    while (getLine(file, line)) {
      const std::string card = firstWord(line);
      if (card.empty()) continue;
      // The name may stand anywhere in the first word and case counts, so HED"run.hed" without a
      // blank still matches HED.
      const auto is = [&card](const char* name) { return card.find(name) != std::string::npos; };
      if (is("HED") || is("DRW") || is("CCF") || is("SAR") || is("DSS") || is("SIM")) continue;
      if (is("GAGE")) {
        // The lines up to "ENDG" are bare file names and would be refused as unknown cards. If
        // "ENDG" is missing, the rest of the file is skipped.
        while (getLine(file, line) && firstWord(line).find("ENDG") == std::string::npos) {
        }
      } else if (is("RSL")) {
        const std::string realisation = folder + namedFile(line);
        // The path is recorded before its file is read, so the order is that of the "RSL" lines,
        // with nested files after the one that names them.
        realisationFiles.push_back(realisation);
        if (!read(realisation, depth + 1)) return false;
      } else if (is("MFO") || is("MTO")) {
        const std::string results = folder + namedFile(line);
        std::ifstream in(results, std::ios::binary);
        if (!in) return refuse(results, "it does not open");
        if (!mfReadStochasticResults(in, results, convergedFlags, seed)) return false;
      } else {
        return refuse(path, "the card \"" + card + "\" is unknown");
      }
    }
    return true;
  }
};

}  // namespace

int mfStochasticRealisationCount(const EMfSimulation& s) {
  switch (s.sto1) {
    case kStochasticParameters: {
      if (s.sto2 != kLatinHypercube) return s.sto3;
      if (s.parameters.empty()) return 0;
      return EMf2kParam::GetSegmentProduct(s.parameters, s.runMethod);
    }
    case kStochasticMaterialSets: return itemsBelow(s.stoObjects[0].text);
    case kStochasticHufSets: return itemsBelow(s.stoObjects[1].text);
    default: return 0;
  }
}

bool mfWriteResultFile(const EMfSimulation& s, const std::string& basePath, int runNumber, bool useSimulationPath) {
  // The simulation's path affects only where this file goes; the names written inside come from
  // basePath. With basePath "out/run" and run 7 they start with "run007".
  const std::string path = numbered(useSimulationPath ? s.name : basePath, runNumber) + ".mfr";
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!file) return false;  // the package set writer names it in its one report
  std::FILE* f = file.get();
  const std::string base = ouGetFileName(basePath);
  const std::string name = numbered(base, runNumber);
  std::fprintf(f, "KVX RESULT FILE\n");
  // Run number -1 of these two methods stands for the whole set: the file lists realisations 1 to
  // n and carries no output cards of its own. The names must match those that numbered gives the
  // single runs.
  if ((s.runMethod == 3 || s.runMethod == 4) && runNumber == -1) {
    const int n = mfStochasticRealisationCount(s);
    for (int i = 1; i <= n; ++i) std::fprintf(f, "RSL \"%s.mfr\"\n", numbered(base, i).c_str());
    std::fprintf(f, "MFO \"%s.%s\"\n", base.c_str(), "mfo");
    // release gives up ownership first, so the unique_ptr does not close the file a second time.
    return ioCloseWrittenFile(file.release());
  }
  if (s.saveHeads) std::fprintf(f, "HED \"%s.%s\"\n", name.c_str(), "hed");
  if (s.saveDrawdown) std::fprintf(f, "DRW \"%s.%s\"\n", name.c_str(), "drw");
  const mfoutputrec* output = mfPackages().output.get();
  // Without an output record the cell-by-cell file is named as well.
  if (!output || output->saveCellByCell) std::fprintf(f, "CCF \"%s.%s\"\n", name.c_str(), "ccf");
  const mfbasicrec* basic = mfPackages().basic.get();
  const mflakrec* lake = mfLakeRecord().get();
  // The gage block needs both the lake package's unit in the basic record and at least one lake.
  if (basic && basic->iunit[mfIunitSlots().lak3] != 0 && lake && lake->GetNumLakes() > 0) {
    std::fprintf(f, "GAGE\n");
    for (const std::string& gage : lake->GetNames())
      std::fprintf(f, "\"%s_%s.%s\"\n", name.c_str(), gage.c_str(), "gag");
    std::fprintf(f, "ENDG\n");
  }
  if (s.runMethod == 1 && s.sensitivityArrayUnit != 0) std::fprintf(f, "SAR \"%s.%s\"\n", name.c_str(), "_sar1");
  if (const ETreeItem* set = simulationSet(s)) std::fprintf(f, "SIM %s\n", ptGetItemNamePath(set).c_str());
  return ioCloseWrittenFile(file.release());
}

bool mfReadResultFile(const std::string& path, std::vector<std::string>& realisationFiles,
                      std::vector<int>& convergedFlags, double& seed) {
  ResultReader reader{realisationFiles, convergedFlags, seed, {}};
  return reader.read(path, 0);
}

bool mfReadStochasticResults(std::istream& file, const std::string& path, std::vector<int>& convergedFlags,
                             double& seed) {
  std::string line;
  if (!getLine(file, line) || line.find("KVX STOCHASTIC RESULTS") == std::string::npos)
    return refuse(path, "it is no stochastic results file");
  // A missing second line becomes empty text, which then fails the "numsims" check below.
  std::istringstream count(getLine(file, line) ? line : std::string());
  std::string word;
  long long n = -1;
  if (!(count >> word >> n) || lower(word) != "numsims" || n < 0)
    return refuse(path, "the line \"numsims\" with the number of realisations is missing");
  if (!getLine(file, line)) return refuse(path, "it ends early");
  std::istringstream third(line);
  // A run set closed within its first second has a blank elapsed-time line.
  word.clear();
  third >> word;
  word = lower(word);
  // The seed line is optional and pushes the rest down by one. For two realisations their lines
  // are 5 and 6 without it, 6 and 7 with it. Without it the caller's seed is left untouched.
  if (word == "seed") {
    if (!(third >> seed)) return refuse(path, "the seed does not read");
    if (!getLine(file, line)) return refuse(path, "it ends early");
  } else if (!word.empty() && word != "elapsed" && word != "total") {
    return refuse(path, "the line after \"numsims\" is unknown");
  }
  // One more line is passed over, unchecked, before the realisations begin.
  if (!getLine(file, line)) return refuse(path, "it ends early");
  for (long long i = 0; i < n; ++i) {
    if (!getLine(file, line)) return refuse(path, "it holds fewer realisations than \"numsims\" says");
    std::istringstream words(line);
    std::string first, second;
    words >> first >> second;
    // The whole second word must match, in either case. A blank line still counts as a realisation
    // and appends 0.
    convergedFlags.push_back(lower(second) == "converged" ? 1 : 0);
  }
  return true;
}
