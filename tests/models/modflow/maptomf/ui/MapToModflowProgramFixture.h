#pragma once
// The running program with MODFLOW coverages made as the map module makes them: an active coverage of
// source/sink kinds under a MODFLOW conceptual model, typed arcs between new nodes, and the
// coverage's "Map To" > "MODFLOW/MODPATH"; TearDown frees the coverages and their attributes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/frame/ModflowProgramFixture.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/TopologyLinks.h"

class MapToModflowProgramFixture : public ModflowProgramFixture {
 protected:
  static constexpr int kMapToModflow = 37401;

  void TearDown() override {
    processUntil([] { return commandsAccepted(); });
    CoverageBuilder::FreeCoverageList();
    fcDeleteAllCoverageAtts();
    ModflowProgramFixture::TearDown();
  }

  // An active MODFLOW coverage of the source/sink kinds.
  static coveragerec* mappedCoverage(const std::set<std::string>& kinds) {
    ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
    model->GetModel()->m_model = "MODFLOW";
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, model);
    ECovAtts& atts = *fcGetCoverageAtts(c);
    atts.SetBcTypes(kinds);
    atts.RebuildTables();
    feSetActiveCoverage(c, false);
    return c;
  }
  // An arc of the type between two new nodes.
  static farcrec* typedArc(coveragerec* c, Point3d p, Point3d q, const std::string& type) {
    fpointrec *a = nullptr, *b = nullptr;
    feNewFeaturePoint(c, &a, 'n', &p);
    feNewFeaturePoint(c, &b, 'n', &q);
    farcrec* arc = nullptr;
    feNewFeatureArc(c, &arc);
    arc->startNode = a;
    arc->endNode = b;
    arc->labelPoint = Point3d{(p.x + q.x) / 2, (p.y + q.y) / 2, 0.0};
    feLinkArcToNodes(arc);
    ECovAtts& atts = *fcGetCoverageAtts(c);
    atts.AddFeatureRow(arc->id, FK_ARC);
    EAttTable& arcs = *atts.GetTable(FK_ARC);
    arcs.SetStringValueByName(arcs.FindRowById(arc->id), "Type", type);
    return arc;
  }
  // The coverage's "Map To" > "MODFLOW/MODPATH".
  void mapFromTheExplorer(coveragerec* c) {
    app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(c->treeItem),
                                                        Qt::NoModifier);
    ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
    ptRunContextCommand(ptPrepareContextMenu(c->treeItem, 0, 0), kMapToModflow);
  }
};
