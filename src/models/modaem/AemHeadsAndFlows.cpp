/*
 * Runs MODAEM as a child process on a named model and brings back heads at points and flows across
 * arcs. Points and segments go out less aemModelOffset, so the offset is computed before anything
 * is written, and the answers are matched to them purely by order. Failures travel as ioError to
 * the public function, which shows them and then removes the work folder however the run ended.
 */
#include "models/modaem/AemHeadsAndFlows.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/IoExceptions.h"
#include "core/launch/Redirect.h"
#include "core/prefs/ModelExecutables.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemModelCoverages.h"
#include "models/modaem/AemPointFiles.h"
#include "models/modaem/AemResultFiles.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemWorkFiles.h"
#include "platform/BusyState.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr auto kPollInterval = std::chrono::milliseconds(100);

// The deleter closes the file when an exception leaves the block early; a failed fopen gives an
// empty pointer, which the callers test.
File open(const std::string& path, const char* mode) { return File(std::fopen(path.c_str(), mode), &std::fclose); }

ETreeItem* findModel(const std::string& name) {
  std::vector<ETreeItem*> models;
  ptFindItemsOfKind(ptGetMapRoot(), TI_CONMOD, models);
  for (ETreeItem* item : models) {
    auto* model = dynamic_cast<ETreeItemConMod*>(item);
    // The name alone does not decide: an item of the same name whose model is not "MODAEM" is
    // passed over, and the first match wins.
    if (model && model->GetName() == name && model->GetModel() && model->GetModel()->GetModel() == "MODAEM")
      return model;
  }
  return nullptr;
}

std::vector<double> planPoints(const std::vector<Point3d>& points) {
  std::vector<double> xy;
  for (const Point3d& p : points) {
    xy.push_back(p.x - aemModelOffset.x);
    xy.push_back(p.y - aemModelOffset.y);
  }
  return xy;
}

// The segments of every arc, start node to end node; counts gets each arc's number of segments.
std::vector<double> segments(const std::vector<const farcrec*>& arcs, std::vector<std::size_t>& counts) {
  std::vector<double> ends;
  for (const farcrec* arc : arcs) {
    const std::vector<Point3d> points = feGetArcMpoints(arc);
    // An arc without segments still gets its entry, 0, so that counts[a] belongs to arcs[a]. An
    // arc of 4 points counts 3 and writes 12 numbers, because each inner point ends one segment
    // and starts the next.
    counts.push_back(points.empty() ? 0 : points.size() - 1);
    for (std::size_t k = 1; k < points.size(); ++k) {
      for (const Point3d* p : {&points[k - 1], &points[k]}) {
        ends.push_back(p->x - aemModelOffset.x);
        ends.push_back(p->y - aemModelOffset.y);
      }
    }
  }
  return ends;
}

class AemSilentRun : public CRedirect {
 public:
  // Covers every way out of runModaem, so no child process outlives the run object.
  ~AemSilentRun() override { TerminateChildProcess(); }
};

void runModaem(const std::string& folder) {
  AemSilentRun run;
  if (!run.StartChildProcess(CommandLine{{GetModelExecutablePath(MODEL_MODAEM)}}, folder)) return;
  // Escape is looked at once per poll interval. A cancelled run returns just like a finished one;
  // what happens next depends on the result files found in the folder.
  while (run.IsChildRunning()) {
    if (ouEscapePressed()) {
      run.TerminateChildProcess();
      return;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

void storeObservedFlows(const std::vector<const farcrec*>& arcs, const std::vector<std::size_t>& counts,
                        const std::vector<double>& flows) {
  std::size_t next = 0;
  for (std::size_t a = 0; a < arcs.size(); ++a) {
    double sum = 0.0;
    // The flows of all arcs lie in one sequence: with counts 2 and 1, the first arc takes flows 0
    // and 1, the second flow 2. The sum comes before the test for a table, since an arc that is
    // skipped must still use up its flows.
    for (std::size_t k = 0; k < counts[a]; ++k) sum += flows[next++];
    ECovAtts* atts = arcs[a]->owner ? fcGetCoverageAtts(arcs[a]->owner) : nullptr;
    EAttTable* table = atts ? atts->GetTable(FK_ARC) : nullptr;
    if (!table) continue;
    const int row = table->FindRowById(arcs[a]->id);
    table->SetIntValueByName(row, "Obs. flow", 1);
    // The sign is turned: segment flows of 3 and -1 are stored as -2.
    table->SetDoubleValueByName(row, "Obs. flow rate", -sum);
  }
}

bool computeHeadsAndFlows(ETreeItem* model, const std::vector<Point3d>& points, std::vector<double>& heads,
                          const std::vector<const farcrec*>& arcs, std::string& folder) {
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(model, TI_COVER, items);
  aemComputeOffset(items);
  AemElementMaps maps;
  // folder is the caller's string, so its value outlasts an exception and the cleanup can still
  // find the folder.
  aemWriteInputFiles(folder, items, true, maps);
  // The checks after the run only ask whether the files exist, so results left from before would
  // pass for new ones.
  aemDeleteResultFiles(folder);
  {
    File file = open(folder + "mypoints.dat", "wb");
    // The file is released only for the checked close; if the write itself failed, the pointer
    // still owns the file and closes it. Either way it is closed before MODAEM starts.
    if (!file || !aemWriteDoubles(file.get(), planPoints(points)) || !ioCloseWrittenFile(file.release()))
      throw ioError("Could not write input point file for MODAEM.\n");
  }
  std::vector<std::size_t> counts;
  {
    File file = open(folder + "myflow.dat", "wb");
    if (!file || !aemWriteDoubles(file.get(), segments(arcs, counts)) || !ioCloseWrittenFile(file.release()))
      throw ioError("Could not write flow input file for MODAEM.\n");
  }
  runModaem(folder);
  std::error_code error;
  if (!std::filesystem::exists(folder + "modaem.out.html", error))
    throw ioError("Could not read output file for MODAEM.\nMake sure MODAEM runs correctly on its own.");
  // A missing "mypoints.out" is no error: the result is just false, without a warning. A missing
  // "myflow.out" likewise leaves the arc tables untouched. A file that is there but cannot be read
  // in full stops with a message.
  bool answered = false;
  if (File file = open(folder + "mypoints.out", "rb")) {
    if (!aemReadDoubles(file.get(), points.size(), heads)) throw ioError("Could not read points output file for MODAEM.\n");
    answered = true;
  }
  if (File file = open(folder + "myflow.out", "rb")) {
    std::size_t total = 0;
    for (std::size_t n : counts) total += n;
    std::vector<double> flows;
    if (!aemReadDoubles(file.get(), total, flows)) throw ioError("Could not read flow output file for MODAEM.\n");
    storeObservedFlows(arcs, counts, flows);
  }
  return answered;
}

}  // namespace

bool aemComputeHeadsAndFlows(const std::string& name, const std::vector<Point3d>& points, std::vector<double>& heads,
                             const std::vector<const farcrec*>& arcs) {
  heads.clear();
  ETreeItem* model = findModel(name);
  if (!model) return false;
  std::string folder;
  bool answered = false;
  try {
    answered = computeHeadsAndFlows(model, points, heads, arcs, folder);
  } catch (const ioError& e) {
    // An ioError with an empty text ends the run without a message.
    if (*e.what()) utMessage(MSG_WARNING, e.what());
  }
  if (!folder.empty()) aemRemoveWorkFiles(folder);
  return answered;
}
