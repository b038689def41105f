#include "models/modflow/runs/StochasticRunSets.h"

#include <cstdio>
#include <filesystem>

#include "base/Messages.h"
#include "base/numerics/Random.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/mf2kfiles/ResultFile.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/observations/ObservationFiles.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/HufSetLoading.h"
#include "models/modflow/tree/HufSets.h"

namespace {

std::string numbered(const std::string& base, int run) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", run);
  return base + number;
}

// The tree folder whose children are the sets of a set method; empty for parameter randomization.
const std::string& setFolderPath(const EMfSimulation& s) {
  static const std::string none;
  if (s.sto1 == kStochasticMaterialSets) return s.stoObjects[0].text;
  if (s.sto1 == kStochasticHufSets) return s.stoObjects[1].text;
  return none;
}

void listNumberedSuperFiles(EMfSimulation& s, int count) {
  s.stochasticRun.realisationFiles.clear();
  for (int i = 1; i <= count; ++i) s.stochasticRun.realisationFiles.push_back(numbered(s.name, i) + ".mfs");
}

bool writeRealisationSet(EMfSimulation& s, int run, std::string& name) {
  mfExportRequest request;
  request.mode = 3;
  request.numbered = 1;
  request.index = run;
  request.name = &name;
  return mfExportSimulation(s, request);
}

bool usesMultArrays(const EMfSimulation& s) {
  for (const EMf2kParam& p : s.parameters)
    if (p.GetEffectiveArrayType(s.runMethod) == kArrayTypeMultiple) return true;
  return false;
}

// The one input set that all realisations run on when only solutions are saved.
bool writeInputSet(EMfSimulation& s) {
  mfExportRequest request;
  request.mode = 2;
  return mfExportSimulation(s, request);
}

// The table holds a row of count values for every parameter.
bool runValuesCurrent(const EMfSimulation& s, int count) {
  return s.runValues.size() == s.parameters.size() && !s.runValues.empty() &&
         static_cast<int>(s.runValues.front().size()) == count;
}

void drawRunValues(EMfSimulation& s, int count) {
  s.stochasticRun.seed = gnTimeSeed();
  s.randomGenerator.Seed(static_cast<unsigned>(s.stochasticRun.seed));
  s.runValues.clear();
  for (const EMf2kParam& p : s.parameters) {
    std::vector<double> values;
    p.GenerateRunValues(s.sto2, count, values, s.randomGenerator);
    s.runValues.push_back(std::move(values));
  }
}

bool prepareParameterRuns(EMfSimulation& s, int count) {
  if (EMf2kParam::CountArrayOrRandomized(s.parameters, s.runMethod) == 0) {
    utMessage(MSG_WARNING, "No stochastic parameters were found.");
    return false;
  }
  if (!runValuesCurrent(s, count)) {
    utMessage(MSG_WARNING, std::string("The stochastic values for this simulation are out of date. ") +
                               "KVX will randomize the values before running the " + "MODFLOW simulation.");
    drawRunValues(s, count);
  }
  if (s.sto4) {
    // The realisations rewrite the multiplier arrays from the key arrays of the last write; a
    // project reopened since keeps none, and every realisation would run on the first one's arrays.
    if (usesMultArrays(s) && s.keyArrayFiles.empty() && !writeInputSet(s)) return false;
    listNumberedSuperFiles(s, count);
    return true;
  }
  s.stochasticRun.realisationFiles.clear();
  bool written = true;
  for (int i = 1; i <= count && written; ++i) {
    EMf2kParam::SetRunValues(s.parameters, s, i - 1, 0);
    std::string name;
    written = writeRealisationSet(s, i, name);
    s.stochasticRun.realisationFiles.push_back(name);
  }
  // The model itself keeps the user's values; each realisation's are in its files.
  EMf2kParam::SetRunValues(s.parameters, s, -1, 0);
  return written;
}

bool prepareSetRuns(EMfSimulation& s, int count) {
  const std::string& folderPath = setFolderPath(s);
  if (folderPath.empty()) return false;
  // The set current before the runs is the one the model gets back when the runs are closed.
  if (s.sto1 == kStochasticMaterialSets)
    s.stochasticRun.currentMaterialSet = ptGetItemNamePath(ptGetActiveMaterialSetItem());
  else
    s.stochasticRun.currentHufSet = ptGetItemNamePath(ptGetActiveHufSetItem());
  const ETreeItem* folder = ptFindItemByFullPath(folderPath);
  const ETreeItem* first = folder ? ptGetFirstChildItem(folder) : nullptr;
  if (!first) return false;
  s.stochasticRun.runSet = ptGetItemNamePath(first);
  listNumberedSuperFiles(s, count);
  return true;
}

// Makes the set the one the model uses: the cells take a material set's ids, a HUF set loads.
bool activateSet(const EMfSimulation& s, ETreeItem& set) {
  if (s.sto1 == kStochasticMaterialSets) {
    set.MakeActive();
    return true;
  }
  auto* huf = dynamic_cast<ETreeItemHufSet*>(&set);
  return huf && hufLoadSet(*huf);
}

}  // namespace

bool EMfSimulation::mfExportStochasticRuns(int& count) {
  count = 0;
  if (sto1 == kStochasticParameters && parameters.empty()) {
    utMessage(MSG_WARNING, std::string("The stochastic method is set to Parameter ") +
                               "Randomization. There are no parameters defined. Aborting.");
    return false;
  }
  count = mfStochasticRealisationCount(*this);
  return sto1 == kStochasticParameters ? prepareParameterRuns(*this, count) : prepareSetRuns(*this, count);
}

bool EMfSimulation::mfGetStochasticRunSuperFile(int run, std::string& superFile, bool advance) {
  superFile.clear();
  if (sto1 == kStochasticParameters) {
    const int runs = runValues.empty() ? 0 : static_cast<int>(runValues.front().size());
    if (runValues.size() != parameters.size() || run < 1 || run > runs) return false;
    if (!sto4) {
      if (run > static_cast<int>(stochasticRun.realisationFiles.size())) return false;
      superFile = stochasticRun.realisationFiles[static_cast<size_t>(run) - 1];
      return true;
    }
    EMf2kParam::SetRunValues(parameters, *this, run - 1, 0);
    WriteRealizationMultArrays(run - 1);
    superFile = name + ".mfs";
    return mfExportStochasticRunOutputs(*this, name, run);
  }
  ETreeItem* set = nullptr;
  if (advance) {
    set = ptFindItemByFullPath(stochasticRun.runSet);
    if (!set || !activateSet(*this, *set)) return false;
  }
  const bool written = writeRealisationSet(*this, run, superFile);
  if (set)
    if (const ETreeItem* next = ptGetNextSiblingItem(set)) stochasticRun.runSet = ptGetItemNamePath(next);
  return written;
}

bool mfExportStochasticRunOutputs(const EMfSimulation& s, const std::string& basePath, int run) {
  bool written = mfWriteNameFile(s, basePath, run, true);
  written = mfWriteResultFile(s, basePath, run, false) && written;
  written = mfWriteModel(s, basePath, false) && written;
  const mfoutputrec* output = mfPackages().output.get();
  if (!output || output->transportLinkFile)
    written = mfWriteLinkFile(basePath, run, s.standardLinkHeader) && written;
  written = mfWriteRealization(s, basePath, run) && written;
  return s.WriteSenFile(basePath + ".snn", true) && written;
}

bool mfWriteRealization(const EMfSimulation& s, const std::string& basePath, int run) {
  if (!s.HasObservations(0)) return true;
  // The writer takes the super file's path and removes its extension, so a dot in the model's own
  // name stays in the file and its OUTNAM, as in the name file's OBS entry.
  bool written = mfWriteObsProcessFile(basePath + ".mfs", run);
  for (const mfobservationfile& file : mfObservationInputFiles()) {
    const std::string extension = std::string(".") + file.extension;
    const std::string from = basePath + extension, to = numbered(basePath, run) + extension;
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      // The run would read a stale or missing observation file.
      utMessage(MSG_WARNING, "The observation file " + from + " could not be copied to " + to + ".");
      written = false;
    }
  }
  return written;
}
