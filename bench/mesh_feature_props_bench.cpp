// Opening the feature properties of a FEMWATER coverage of 10000 arcs on its arcs and formatting the
// grid (type lists, filter, cell states and headings), beside the plain mesh dialog over the same
// coverage: the FEMWATER rules should cost at most as much again.
#include <benchmark/benchmark.h>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "models/femwater/ui/CDlgFPropFW.h"
#include "platform/RecordingUserInterface.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "offscreen_application.h"

namespace {

// Measures opening a properties dialog, switching it to arcs and closing it, for the plain mesh
// dialog and the FEMWATER one. Both go through the same template and the same coverage, which is
// built on the first call and kept for the whole run, so the difference between the two times
// comes from the dialog class.
constexpr int kArcs = 10000;

coveragerec* femwaterCoverage() {
  static coveragerec* coverage = nullptr;
  // Later calls return here, so the application start, the model and the 10,000 arcs are made
  // once, outside the timing loops.
  if (coverage) return coverage;
  benchStartOffscreenApplication();
  static RecordingUserInterface ui;
  fcInstallAttributeLayer();
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "FEMWATER";
  model->GetModel()->m_transport3d = 1;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  ECovAtts& atts = *fcGetCoverageAtts(coverage);
  atts.SetBcTypes({"Flow BC", "Transport BC"});
  atts.RebuildTables();
  const char* types[] = {"spec. head", "spec. flux", "variable flux", "NONE"};
  for (int i = 0; i < kArcs; ++i) {
    // Each arc gets two nodes of its own: arc i = 7 runs from (0, 7) to (10, 7). No arcs touch,
    // and the coverage ends with 20,000 nodes.
    fpointrec *start = nullptr, *end = nullptr;
    const Point3d a{0.0, double(i), 0.0}, b{10.0, double(i), 0.0};
    feNewFeaturePoint(coverage, &start, 'n', &a);
    feNewFeaturePoint(coverage, &end, 'n', &b);
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    arc->startNode = start;
    arc->endNode = end;
    feLinkArcToNodes(arc);
    // The row has to exist before FindRowById can look it up.
    atts.AddFeatureRow(arc->id, FK_ARC);
    EAttTable& arcs = *atts.GetTable(FK_ARC);
    // The four types take turns, giving 2,500 arcs of each, so the grid formats a mix of cell
    // states.
    arcs.SetStringValueByName(arcs.FindRowById(arc->id), "Flow bc", types[i % 4]);
  }
  return coverage;
}

template <class Dialog>
void openOnArcs(benchmark::State& state) {
  coveragerec* coverage = femwaterCoverage();
  for (auto _ : state) {
    // Construction and destruction both fall inside the timed pass.
    Dialog dialog(coverage);
    for (const char* kind : {"Points", "Nodes", "Arcs", "Polygons"}) dialog.AddFeatureType(kind);
    dialog.CollectSelections();
    dialog.show();
    dialog.FeatureTypeCombo()->setCurrentIndex(dialog.FeatureTypeCombo()->findText("Arcs"));
    // Called directly, so the switch to arcs does not rest on the combo box's signal being
    // connected.
    dialog.OnFeatureTypeChange();
    benchmark::DoNotOptimize(dialog.GetWorkingTable()->GetNumRows());
    dialog.hide();
  }
}

void BM_MeshDialogOnArcs(benchmark::State& state) { openOnArcs<CDlgFPropMesh>(state); }
BENCHMARK(BM_MeshDialogOnArcs)->Unit(benchmark::kMillisecond);

void BM_FemwaterDialogOnArcs(benchmark::State& state) { openOnArcs<CDlgFPropFW>(state); }
BENCHMARK(BM_FemwaterDialogOnArcs)->Unit(benchmark::kMillisecond);

}  // namespace
