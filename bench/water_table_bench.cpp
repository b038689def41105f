// "Extract 2D Water Table Data Set" over all 10 steps of a pressure head on a 3D mesh of two layers
// of unit hexahedra under a 2D mesh of 10^5 nodes (316 x 317), against reading those 10 steps. The
// target: counter "ratio" (the extraction over the reading) at most 1.5.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/Questions.h"
#include "geom/mesh/record/MeshRecord.h"
#include "hexahedron_lattice.h"
#include "models/femwater/WaterTableExtraction.h"
#include "paired_timing.h"
#include "platform/RecordingUserInterface.h"

namespace {

// These count cells, so each direction has one more node: two layers of hexahedra need three
// layers of nodes.
constexpr int kNx = 315, kNy = 316, kNz = 2, kSteps = 10;

// Every step.
class AllSteps : public QuestionDialogs {
 public:
  bool askYesNoDontAskAgain(const std::string&, bool&) override { return true; }
  // Accepts with the first choice, so the extraction runs without waiting for a user.
  bool askRadioGroup(const std::string&, const std::string&, const std::string&, int& selected,
                     const std::string&) override {
    selected = 0;
    return true;
  }
  // Declines and leaves the selection untouched.
  bool askComboBox(const std::string&, const std::string&, const std::vector<std::string>&, int&) override {
    return false;
  }
};

// Quadrilaterals over the top of the lattice.
void build2DMesh(meshrec& mesh) {
  // Kept row by row, so that node (i, j) is found at j * (kNx + 1) + i when the quadrilaterals are
  // made.
  std::vector<noderec*> nodes;
  for (int j = 0; j <= kNy; ++j)
    for (int i = 0; i <= kNx; ++i) {
      noderec* n = noNewNode(&mesh.nodes, true, false);
      n->x = i, n->y = j, n->z = kNz;
      nodes.push_back(n);
    }
  for (int j = 0; j < kNy; ++j)
    for (int i = 0; i < kNx; ++i) {
      elementrec* quad = nullptr;
      elNewElement(&mesh.elements, &quad, 1, 4, -1);
      const std::size_t a = static_cast<std::size_t>(j * (kNx + 1) + i);
      // Counter-clockwise from the lower left. A row holds 316 nodes, so for a = 0 the corners are
      // 0, 1, 317 and 316.
      noderec* corners[4] = {nodes[a], nodes[a + 1], nodes[a + kNx + 2], nodes[a + kNx + 1]};
      for (int c = 0; c < 4; ++c) quad->nodes[static_cast<std::size_t>(c)] = corners[c];
      // Takes only the element, so its four corners must already be filled in.
      noAddElementToNodes(quad);
    }
  mesh.UpdateIds();
}

// Heads rising through the layers and over the steps, so that most columns cross.
functionrec* pressureHead(meshrec& mesh) {
  const int perLayer = (kNx + 1) * (kNy + 1);
  std::vector<std::vector<float>> steps(kSteps);
  for (int s = 0; s < kSteps; ++s)
    for (int k = 0; k <= kNz; ++k)
      for (int n = 0; n < perLayer; ++n) steps[s].push_back(static_cast<float>(1.0 - k + 0.1 * s + 1e-6 * n));
  std::vector<double> times;
  for (int s = 0; s < kSteps; ++s) times.push_back(s);
  functionrec* f = fnNewFunctionToScalarListFromVectors(&mesh.nodes.scalarDataSets, 6, "pressure", DATASET_NONE,
                                                        steps, std::vector<float>(kSteps, -10.0f),
                                                        std::vector<float>(kSteps, 10.0f), times, {}, nullptr, nullptr);
  // The extraction is called without arguments, so the heads it is to work on are made the active
  // data set here.
  mesh.nodes.scalarDataSets.SetActive(f);
  return f;
}

void BM_WaterTableAgainstReadingTheSteps(benchmark::State& state) {
  RecordingUserInterface ui;
  AllSteps dialogs;
  // The pointer refers to a local object, so it is taken back before the function returns.
  utSetQuestionDialogs(&dialogs);
  meshrec &m2 = me2DMesh(), &m3 = me3DMesh();
  build2DMesh(m2);
  buildHexahedronLattice(m3, kNx, kNy, kNz);
  m3.UpdateIds();
  functionrec* heads = pressureHead(m3);
  std::vector<float> values;
  std::vector<unsigned char> active;
  // The first callable empties the 2D mesh's data sets before an extraction, so that results do
  // not pile up from one run to the next. The reference changes nothing and needs no such step.
  timeAgainstReference(
      state, [&] { fnDeleteFunctionList(m2.nodes.scalarDataSets); }, [] { fwExtractWaterTable(); }, [] {},
      [&] {
        for (int s = 0; s < kSteps; ++s) benchmark::DoNotOptimize(heads->GetScalarValues(s, values, active));
      });
  // Both meshes are global and outlive this function, so their data sets, contents and tree items
  // are removed for whichever benchmark runs next.
  fnDeleteFunctionList(m2.nodes.scalarDataSets);
  fnDeleteFunctionList(m3.nodes.scalarDataSets);
  m2.Reset();
  m3.Reset();
  m2.DeleteTreeItem();
  m3.DeleteTreeItem();
  ptResetTree();
  utSetQuestionDialogs(nullptr);
}
// With manual time the library reports only the durations handed to it, which leaves the mesh
// building out.
BENCHMARK(BM_WaterTableAgainstReadingTheSteps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
