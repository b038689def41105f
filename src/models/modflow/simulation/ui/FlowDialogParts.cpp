/*
 * Builds and loads the layer edit with its spin, and fills combos, for dialogs that find these
 * controls by their ids. A dialog first adds the row, then loads it with the layer count and
 * layer, and from then on asks mfTypedLayer what the edit's text means whenever it changes.
 */
#include "models/modflow/simulation/ui/FlowDialogParts.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "geom/grid/GridRecord.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

void mfAddLayerRow(QWidget* dialog, QGridLayout* grid, int row) {
  grid->addWidget(new QLabel("Layer:", dialog), row, 0);
  grid->addWidget(new CEditZELTInt(IDC_FLOW_LAYER, dialog), row, 1);
  grid->addWidget(new CSpinButtonCtrlZELT(IDC_FLOW_LAYER_SPIN, dialog), row, 2);
}

void mfLoadLayerRow(QWidget* dialog, int numLayers, int layer) {
  auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(dialog, IDC_FLOW_LAYER));
  auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(dialog, IDC_FLOW_LAYER_SPIN));
  if (!edit || !spin) return;
  // A grid without layers still gets the range 1 to 1, so the upper limit never drops below the
  // lower one.
  const int last = std::max(numLayers, 1);
  edit->SetIntRange(1, last);
  dlgPairControls(dialog, IDC_FLOW_LAYER, IDC_FLOW_LAYER_SPIN);
  spin->SetRange(1, last);
  spin->SetPos(layer);
  edit->SetInt(layer);
}

int mfTypedLayer(QWidget* dialog, int numLayers, int shownLayer) {
  auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(dialog, IDC_FLOW_LAYER));
  if (!edit) return 0;
  bool number = false;
  const int layer = edit->text().toInt(&number);
  // Text that is empty or half typed ends here and is left in place, so the user can go on typing.
  if (!number) return 0;
  if (layer >= 1 && layer <= numLayers) return layer;
  edit->SetInt(shownLayer);
  return 0;
}

void mfFillChoices(CComboBoxZELT* combo, const std::vector<const char*>& entries, int selected) {
  combo->clear();
  for (const char* entry : entries) combo->AddString(entry);
  // An index past the end selects the last entry: 7 in a list of four becomes 3, and -1 becomes 0.
  combo->setCurrentIndex(std::clamp(selected, 0, static_cast<int>(entries.size()) - 1));
}

void mfFillWettingEquations(CComboBoxZELT* combo, int equation) {
  mfFillChoices(combo, {"h = BOT + WETFCT (Hn - BOT)", "h = BOT + WETFCT (THRESH)"}, equation);
}

int mfGridLayerCount() {
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  return nk;
}
