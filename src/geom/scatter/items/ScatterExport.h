#pragma once
// Exports of scatter sets chosen in the explorer: a save dialog whose file types depend on the kind
// and number of sets, then the tab-delimited table, the card file writer of the kind, or (one 2D
// set) a shapefile.
#include <string>
#include <vector>

class ETreeItem;
class functionrec;
struct scatterrec;

// The dialog row of one export: title, dialog kind and the extension of the initial name.
struct ScatterExportDialog {
  const char* title;
  int dialogKind;
  const char* extension;
};
// Several sets means any count other than one.
ScatterExportDialog scGetScatterExportDialog(bool is2D, int setCount);

void scExport2DScatterSets(const std::string& defaultName, const std::vector<scatterrec*>& sets,
                           const std::vector<functionrec*>& datasets);
void scExport3DScatterSets(const std::string& defaultName, const std::vector<scatterrec*>& sets,
                           const std::vector<functionrec*>& datasets);
// Keeps, in order, the sets of the items of the tree kind (9 or 10) and the datasets of scalar
// dataset items, and exports them; any other tree kind does nothing.
void scExportScatterSetItems(const std::string& defaultName, int treeKind, const std::vector<ETreeItem*>& items);
