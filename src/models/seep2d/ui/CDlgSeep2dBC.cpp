/*
 * Assigns one boundary condition, a type and a value, to the nodes to be changed. The dialog
 * starts from the first node's condition; the radio buttons set the type and decide which edit is
 * enabled, and the edits set the value when editing finishes. After OK the pair is applied to all
 * the nodes together, then the selection is cleared and a redraw requested.
 */
#include "models/seep2d/ui/CDlgSeep2dBC.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdlib>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/NodeList.h"
#include "edit/selection/TinSelections.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { IDC_HEAD_UNITS = 20000, IDC_FLOW_RATE_UNITS = 20200 };

QLabel* labelWithId(const char* text, int id, QWidget* dialog) {
  auto* label = new QLabel(text, dialog);
  setKitControlId(label, id);
  return label;
}

}  // namespace

CDlgSeep2dBC::CDlgSeep2dBC(int type, double value, QWidget* parent)
    : CDialogZELT(IDD_SEEP2D_NODE_BC, parent),
      type(type),
      value(value),
      m_head(new CEditZELT(IDC_SP_HEAD_VALUE, this)),
      m_magnitude(new CEditZELT(IDC_SP_MAGNITUDE, this)) {
  setWindowTitle("Node BC");
  auto* grid = new QGridLayout;
  const char* names[] = {"Head", "Exit face", "Flowrate"};
  // The kind serves as name index, id offset and grid row at once, so the constants must run 0, 1,
  // 2 and the button ids must be consecutive. Flowrate, as 2, lands in row 2, beside the magnitude
  // edit added below.
  for (int kind = SEEP_BC_HEAD; kind <= SEEP_BC_FLOW_RATE; ++kind) {
    auto* radio = new CRadioButtonZELT(names[kind], IDC_SP_BC_HEAD + kind, this);
    grid->addWidget(radio, kind, 0);
    connect(radio, &QRadioButton::clicked, this, [this, kind] { choose(kind); });
  }
  grid->addWidget(labelWithId("Head:", IDC_SP_HEAD_LABEL, this), 0, 1);
  grid->addWidget(m_head, 0, 2);
  grid->addWidget(labelWithId("(Units)", IDC_HEAD_UNITS, this), 0, 3);
  grid->addWidget(labelWithId("Magnitude:", IDC_SP_MAGNITUDE_LABEL, this), 2, 1);
  grid->addWidget(m_magnitude, 2, 2);
  grid->addWidget(labelWithId("(Units)", IDC_FLOW_RATE_UNITS, this), 2, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitOkCancelRow(this));
  // The value is whatever the edit held when it lost the focus; text that is no number gives 0.
  for (CEditZELT* edit : {m_head, m_magnitude})
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit] { this->value = std::atof(edit->text().toStdString().c_str()); });
}

bool CDlgSeep2dBC::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // An exit face can be chosen only when the analysis is unconfined.
  dlgEnableItem(this, IDC_SP_BC_EXIT_FACE, spAnalysis().modelType == SEEP_UNCONFINED);
  update();
  return result;
}

void CDlgSeep2dBC::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Only the type goes through the exchange; the value reaches its member through the
  // editingFinished connections.
  dlgDDXRadio(dx, IDC_SP_BC_HEAD, type);
}

void CDlgSeep2dBC::choose(int chosen) {
  type = chosen;
  // The texts below must be set after this call, because update() writes the current value into
  // the enabled edit and would replace them.
  update();
  if (chosen == SEEP_BC_HEAD) m_head->setText("0.00");
  if (chosen == SEEP_BC_FLOW_RATE) m_magnitude->setText("0.00");
}

void CDlgSeep2dBC::update() {
  const bool head = type == SEEP_BC_HEAD, flowRate = type == SEEP_BC_FLOW_RATE;
  // The ids come from different unnamed enums, so they are converted to int to give the list a
  // single element type.
  for (int id : {int(IDC_SP_HEAD_VALUE), int(IDC_SP_HEAD_LABEL), int(IDC_HEAD_UNITS)})
    dlgEnableItem(this, id, head);
  for (int id : {int(IDC_SP_MAGNITUDE), int(IDC_SP_MAGNITUDE_LABEL), int(IDC_FLOW_RATE_UNITS)})
    dlgEnableItem(this, id, flowRate);
  // Two decimals are shown, so 12.346 appears as 12.35; the member itself is not rounded by this.
  const QString text = QString::asprintf("%.2f", value);
  if (head) m_head->setText(text);
  if (flowRate) m_magnitude->setText(text);
}

void spAssignSeep2DNodeBC() {
  const std::vector<noderec*> nodes = spiNodesToChange();
  if (nodes.empty()) {
    utMessage(MSG_INFO, "you must select some boundary nodes first");
    return;
  }
  // The first node's condition starts the dialog; it stays attached even when the dialog is cancelled.
  const seep2dnodebcrec* first = spiEnsureNodeBC(nodes.front(), "spAssignSeep2DNodeBC");
  // Without a condition record there is nothing to start from, so no dialog opens.
  if (!first) return;
  CDlgSeep2dBC dialog(first->type, first->value, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  // When the conditions cannot be set, the selection stays and the project is not marked as
  // modified here.
  if (!spiSetNodeBCs(nodes, dialog.type, dialog.value)) return;
  seUnselectAll();
  setProjectModifiedFlags(PM_DATA | PM_SEEP2D, 1);
  drRequestRedraw(0);
}
