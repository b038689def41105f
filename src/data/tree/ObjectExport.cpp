/*
 * Finds the one object kind that the chosen nodes share, gathers the objects of that kind and
 * passes them to the exporter registered for it. Mixed kinds end the export before any exporter
 * runs.
 */
#include "data/tree/ObjectExport.h"

#include <map>

#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"

namespace {

std::map<int, ObjectExporter>& exporters() {
  static std::map<int, ObjectExporter> byKind;
  return byKind;
}

// The kind of the first node that is an object itself, else the one kind below the first node that
// holds objects; every other node must agree.
int singleObjectKind(const std::vector<ETreeItem*>& nodes) {
  // Also the result for an empty node list; in the loop it means that no node has set the kind
  // yet.
  int kind = TI_NO_SINGLE_KIND;
  for (const ETreeItem* node : nodes) {
    int own = node->GetKind();
    if (!ptIsDataObjectKind(own)) {
      const KindScan scan = ptScanObjectKinds(node);
      if (!scan.single()) return TI_NO_SINGLE_KIND;
      own = scan.kind;
    }
    if (kind != TI_NO_SINGLE_KIND && kind != own) return TI_NO_SINGLE_KIND;
    kind = own;
  }
  return kind;
}

}  // namespace

void ptSetObjectExporter(int kind, ObjectExporter exporter) {
  exporters()[kind] = std::move(exporter);
  // Repeated with every registration, each time with the same action.
  ptSetExplorerAction("Export...", ptExportObjectsOf);
}

void ptExportObjects(const std::string& defaultName, int kind, std::vector<ETreeItem*> nodes) {
  // An object selected together with its folder is gathered twice, once as a node and once from
  // below the folder; it must reach the exporter once.
  ptRemoveRepeatedIds(nodes);
  auto it = exporters().find(kind);
  if (it != exporters().end()) it->second(defaultName, nodes);
}

void ptExportObjectsOf(const std::vector<ETreeItem*>& nodes) {
  const int kind = singleObjectKind(nodes);
  if (kind == TI_NO_SINGLE_KIND) return;
  std::vector<ETreeItem*> objects;
  for (ETreeItem* node : nodes)
    if (node->GetKind() == kind) objects.push_back(node);
  for (ETreeItem* node : nodes) ptFindItemsOfKind(node, kind, objects);
  ptExportObjects("untitled", kind, std::move(objects));
}
