/*
 * Decides which observation files a simulation needs and writes them next to a base path, leaving
 * the contents of the head and flow files to their own writers. The flow features are collected
 * once per export and then used both to test a kind and to write it. Paths that fail gather in a
 * filefailures object, so one bad file does not stop the rest. The installer hands the export to
 * the package set writer and gives the name file tests built on the same predicates, so the names
 * listed follow the same conditions as the files written.
 */
#include "models/modflow/observations/ObservationFiles.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/Messages.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/observations/BcCellGroups.h"
#include "models/modflow/observations/FlowObservationFile.h"
#include "models/modflow/observations/HeadObservationFile.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationPackages.h"

namespace {

// These are compared with the storeIndex of the flow observation kinds, so the two numberings must
// agree.
constexpr int kObservationFilesRiver = 0, kObservationFilesDrain = 1, kObservationFilesGeneralHead = 2, kObservationFilesSpecifiedHead = 5;

// A package is on when its slot in the basic record's iunit array is not zero. Without a basic
// record, or for an unlisted index, the answer is false.
bool packageOn(int storeIndex) {
  const mfbasicrec* basic = mfPackages().basic.get();
  if (!basic) return false;
  const mfiunitslots& unit = mfIunitSlots();
  switch (storeIndex) {
    // The order of the tests matters: the model data is checked for null before its boundary store
    // is asked for.
    case kObservationFilesRiver: return basic->iunit[unit.riv1] != 0 && mfModelData() && mfModelData()->GetBcStore();
    case kObservationFilesDrain: return basic->iunit[unit.drn1] != 0;
    case kObservationFilesGeneralHead: return basic->iunit[unit.ghb1] != 0;
    case kObservationFilesSpecifiedHead: return basic->iunit[unit.chd1] != 0;
    default: return false;
  }
}

// The package test comes first, so the features are not examined for a kind that is off.
bool kindHasObservations(int storeIndex, const mfflowobsfeaturemap& features) {
  return packageOn(storeIndex) && mfKindHasFlowObservations(storeIndex, features);
}

// The store index of a boundary kind known by its flow-observation labels.
int storeIndexOfLabels(const std::vector<std::string>& labels) {
  // The first label alone decides. The leading space is part of the text, so "river" without it
  // gives -1.
  if (labels.empty()) return -1;
  const std::string& label = labels.front();
  if (label == " river") return kObservationFilesRiver;
  if (label == " drain" || label == " seepage face") return kObservationFilesDrain;
  if (label == " gen. head") return kObservationFilesGeneralHead;
  if (label == " spec. head") return kObservationFilesSpecifiedHead;
  return -1;
}

// Opens and closes output files and remembers the paths that failed. An empty Failed() means that
// nothing went wrong.
class filefailures {
 public:
  // An open file, or null after the warning.
  std::FILE* Open(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
      utMessage(MSG_WARNING, "Could not open " + path + " for writing!");
      Add(path);
    }
    return f;
  }
  // fclose stands first in the condition so that the file is closed even when written is false.
  // Its result counts because buffered text may reach the disk only then. A path is added once
  // even if both tests fail.
  void Close(std::FILE* f, const std::string& path, bool written) {
    if (std::fclose(f) != 0 || !written) Add(path);
  }
  const std::string& Failed() const { return failed_; }

 private:
  // The separator is left out before the first path, which gives "a.hob, a.rvob".
  void Add(const std::string& path) { failed_ += (failed_.empty() ? "" : ", ") + path; }
  std::string failed_;
};

}  // namespace

// With basePath "run/model.dat" and run 7 the file is "run/model007.obs" and its line "model007
// 3"; with run -1 they are "run/model.obs" and "model 3".
bool mfWriteObsProcessFile(const std::string& basePath, int run) {
  std::filesystem::path path(basePath);
  path.replace_extension();
  std::string name = path.string();
  if (run != -1) {
    // Sixteen bytes hold the longest 32-bit int, 11 characters with its sign, and the terminator.
    char number[16];
    std::snprintf(number, sizeof number, "%03d", run);
    name += number;
  }
  name += ".obs";
  std::FILE* f = std::fopen(name.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "%s 3\n", std::filesystem::path(name).stem().string().c_str());
  return std::fclose(f) == 0;
}

bool mfHasFlowObservationsOfKind(int storeIndex) {
  mfflowobsfeaturemap features;
  mfCollectFlowObsFeatures(features, mfFlowObsTypeList());
  return kindHasObservations(storeIndex, features);
}

// Unlike mfWriteObsProcessFile, base keeps whatever extension it has: "run/m.x" gives
// "run/m.x.obs" with the text "m.x  3".
bool mfExportObservations(EMfSimulation& simulation, const std::string& base, std::string& failed) {
  filefailures files;
  const std::string obs = base + ".obs";
  if (std::FILE* f = files.Open(obs)) {
    std::fprintf(f, "%s  3", std::filesystem::path(base).filename().string().c_str());
    files.Close(f, obs, true);
  }
  // False keeps the use marks in force, so coverages not marked for MODFLOW do not bring about a
  // head file.
  if (mfCoveragesHaveHeadObservations(false)) {
    const std::string hob = base + ".hob";
    if (std::FILE* f = files.Open(hob)) {
      mfWriteHeadObservations(f, simulation.groupWeights[0]);
      files.Close(f, hob, true);
    }
  }
  mfflowobsfeaturemap features;
  mfCollectFlowObsFeatures(features, mfFlowObsTypeList());
  bool warnOnce = true;
  // These are kind codes, not store indexes. The kind record translates a code into its store
  // index, file extension and group weight index.
  for (int code : {1, 2, 3, 0}) {
    const mfflowobskind& kind = *mfFlowObsKind(code);
    if (!kindHasObservations(kind.storeIndex, features)) continue;
    const std::string path = base + kind.extension;
    if (std::FILE* f = files.Open(path)) {
      // A false result still goes through Close, which releases the file and puts its path among
      // the failures.
      const bool written =
          mfWriteFlowObservations(f, code, simulation.groupWeights[kind.weightIndex], features, path, warnOnce);
      files.Close(f, path, written);
    }
  }
  failed = files.Failed();
  return failed.empty();
}

void mfInstallObservationWriters() {
  mfSetPackageFileWriter(kSlotObservations,
                         [](EMfSimulation& s, const std::string& base, int, mfpackagesetstate& set) {
                           return mfExportObservations(s, base, set.failedFile);
                         });
  ObservationTests tests;
  tests.headObservations = [](int ignoreUseMark) { return mfCoveragesHaveHeadObservations(ignoreUseMark != 0); };
  tests.flowObservations = [](const std::vector<std::string>& labels) {
    const int index = storeIndexOfLabels(labels);
    // Labels that match no kind give -1 and are answered here without collecting features.
    return index >= 0 && mfHasFlowObservationsOfKind(index);
  };
  mfSetObservationTests(std::move(tests));
}
