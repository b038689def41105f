// "Interpolate to MODFLOW Layers": Map and Unmap act on the rows the user selected, never on a row
// that only holds the keyboard's current place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QListWidget>
#include <string>
#include <vector>

#include "app/scatter/ModflowLayerPairs.h"
#include "app/scatter/ui/DlgMapDatatoLayers.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "support/ModalDialogs.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace map_data_to_layers_dialog {

enum { kDataSets = 2283, kArrays = 21, kPairs = 22, kMap = 10, kUnmap = 1046 };

void startApplication() {
  if (!qApp) drUseCompatibilityProfile();
  ensureApplication();
}

QListWidget* list(QWidget* dialog, int id) { return qobject_cast<QListWidget*>(kitDialogItem(dialog, id)); }
void press(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }

// A list reached with Tab gets a current row without a selection (Qt's focus-in does exactly this).
void makeCurrentOnly(QListWidget* list, int row) { list->setCurrentRow(row, QItemSelectionModel::NoUpdate); }

TEST(MapDatatoLayersDialog, MapAndUnmapTakeOnlySelectedRows) {
  startApplication();
  // Top and Bot 1 come paired; the bottom of layer 2 and the starting heads wait in the arrays' list.
  ModflowLayerPairs pairs(std::vector<std::string>{"Top", "Bot 1"}, 2);
  struct Counts {
    int arrays, pairs;
  };
  std::vector<Counts> seen;
  whenModal([&](QWidget* dialog) {
    QListWidget* dataSets = list(dialog, kDataSets);
    QListWidget* arrays = list(dialog, kArrays);
    QListWidget* mapped = list(dialog, kPairs);
    const auto note = [&] { seen.push_back({arrays->count(), mapped->count()}); };
    makeCurrentOnly(dataSets, 0);
    arrays->setCurrentRow(0);
    press(dialog, kMap);
    note();  // no dataset chosen: nothing paired
    dataSets->setCurrentRow(1);
    press(dialog, kMap);
    note();  // Bot 1 => Bottom Elevations Layer 2
    makeCurrentOnly(mapped, 0);
    press(dialog, kUnmap);
    note();  // no pair chosen: nothing unpaired
    mapped->setCurrentRow(0);
    press(dialog, kUnmap);
    note();  // Top => Top Elevations Layer 1 goes
    press(dialog, IDC_KIT_OK);
  });
  ASSERT_TRUE(scRunMapDatatoLayersDialog(pairs));
  ASSERT_EQ(seen.size(), 4u);
  const Counts expected[] = {{2, 2}, {1, 3}, {1, 3}, {2, 2}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].arrays, expected[i].arrays) << "step " << i;
    EXPECT_EQ(seen[i].pairs, expected[i].pairs) << "step " << i;
  }
  EXPECT_EQ(pairs.PairTexts(), (std::vector<std::string>{"Bot 1 => Bottom Elevations Layer 2",
                                                         "Bot 1 => Bottom Elevations Layer 1"}));
}

}  // namespace map_data_to_layers_dialog
