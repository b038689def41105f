#pragma once
// A coverage in the global list under a conceptual model of the given simulator (none for
// "NONE"), with helpers that add nodes and arcs through the feature code, so that rows follow.
#include <string>

#include "ConModFixture.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"

class SimulatorCoverageTest : public ConModTest {
 protected:
  void MakeCoverage(const std::string& simulator) {
    ETreeItem* parent = ptGetMapRoot();
    if (simulator != "NONE") {
      ETreeItemConMod* item = fcNewConceptModel(parent);
      model = item->GetModel();
      model->m_model = simulator;
      parent = item;
    }
    feNewFeatureCoverage(&coverage, &feCoverageList, true, parent);
    atts = fcGetCoverageAtts(coverage);
  }
  void Choose(std::set<std::string> bcs, std::set<std::string> areal = {}, std::set<std::string> obs = {}) {
    atts->SetBcTypes(bcs);
    atts->SetArealTypes(areal);
    atts->SetObsTypes(obs);
    atts->RebuildTables();
  }
  std::vector<std::string> Columns(int kind) const {
    std::vector<std::string> names;
    atts->GetColumnNames(kind, names);
    return names;
  }
  // The built column list of a kind without the leading common columns.
  std::vector<std::string> Built(int kind, size_t skip) {
    std::vector<std::string> names = Columns(kind);
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(std::min(skip, names.size())));
    return names;
  }
  fpointrec* Node(double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &p, 'n', &at);
    return p;
  }
  fpointrec* Point(double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &p, 'p', &at);
    return p;
  }
  farcrec* Arc(fpointrec* start, fpointrec* end) {
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    arc->startNode = start;
    arc->endNode = end;
    feLinkArcToNodes(arc);
    atts->AddFeatureRow(arc->id, FK_ARC);
    return arc;
  }

  coveragerec* coverage = nullptr;
  EConModKVX* model = nullptr;
  ECovAtts* atts = nullptr;
};
