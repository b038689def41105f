/*
 * Shows the current step of a dataset in a sheet, takes in cell edits and, on OK, builds a
 * replacement dataset from them. The working values live in the value table, not in the sheet:
 * OnInitDialog loads the table once, Fill copies its texts out, OnGridNotify passes typed text in,
 * and OnOK takes the values from it. The table must therefore be loaded before the first Fill.
 * Sheet and table use the same row and column numbers, with row 0 and column 0 as headings.
 */
#include "data/tools/ui/DlgFnEditDataSet.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "uikit/ui/DialogButtons.h"
#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "data/DataSetOwner.h"
#include "data/tools/DataSetValueEdit.h"
#include "data/tools/items/DataSetItems.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_EDIT_DATASET = 3362, IDC_OBJECT = 4, IDC_NAME = 2005, IDC_TIME = 7, IDC_DISPLAY = 2541,
       IDC_VALUES = 2540, IDC_ACTIVITY = 2542, IDC_SHEET = 1783 };

// Gives -1 for a null dataset and for one that has no tree node.
int moduleKindOf(const functionrec* dataset) {
  const EDataSetNode* node = dataset ? dataset->GetTreeItem() : nullptr;
  return node ? node->GetModuleKind() : -1;
}

// A module kind without a registered owner counts as not cell centred.
bool valuesAtCells(int moduleKind) {
  const EDataSetOwner* owner = fnGetDataSetOwner(fnGetBinaryObjectType(moduleKind));
  return owner && owner->GetShape().cellCentred;
}

}  // namespace

// Members are initialised in the order the class declares them: m_cellCentred reads
// m_source.moduleKind, and both radio buttons take m_display as parent, so m_source and m_display
// must stay declared ahead of them.
CDlgFnEditDataSet::CDlgFnEditDataSet(functionrec* dataset, int valueKind, int numValues, int numCells,
                                     bool valuesEditable, QWidget* parent)
    : CDialogZELT(IDD_EDIT_DATASET, parent),
      m_dataset(dataset),
      m_source{moduleKindOf(dataset), valueKind == VALUE_KIND_VECTOR, numValues, numCells, valuesEditable},
      m_cellCentred(valuesAtCells(m_source.moduleKind)),
      m_object(new QLabel("Object", this)),
      m_name(new QLabel("Data Set Name", this)),
      m_time(new QLabel("Value", this)),
      m_display(new QGroupBox("Display", this)),
      m_values(new CRadioButtonZELT("Values", IDC_VALUES, m_display)),
      m_activity(new CRadioButtonZELT("Activity", IDC_ACTIVITY, m_display)),
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Edit Data Set Values");
  m_nFlags |= 0x1;
  setKitControlId(m_object, IDC_OBJECT);
  setKitControlId(m_name, IDC_NAME);
  setKitControlId(m_time, IDC_TIME);
  setKitControlId(m_display, IDC_DISPLAY);
  setKitControlId(m_sheet, IDC_SHEET);
  auto* choice = new QHBoxLayout(m_display);
  choice->addWidget(m_values);
  choice->addWidget(m_activity);

  auto* labels = new QGridLayout;
  labels->addWidget(new QLabel("Object:", this), 0, 0);
  labels->addWidget(m_object, 0, 1);
  labels->addWidget(new QLabel("Data set:", this), 1, 0);
  labels->addWidget(m_name, 1, 1);
  labels->addWidget(new QLabel("Time step:", this), 2, 0);
  labels->addWidget(m_time, 2, 1);
  labels->setColumnStretch(1, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(labels, 1);
  top->addWidget(m_display);
  auto* buttons = kitHelpOkCancelRow(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(buttons);
  resize(520, 420);

  // The clicked signal comes from the user and not from setChecked, which is why OnInitDialog
  // calls Fill itself after checking a button.
  connect(m_values, &QRadioButton::clicked, this, [this] { Fill(); });
  connect(m_activity, &QRadioButton::clicked, this, [this] { Fill(); });
}

bool CDlgFnEditDataSet::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_object->setText(QString::fromStdString(EDataSetValueTable::ObjectName(m_source.moduleKind)));
  if (!m_dataset) return true;
  m_name->setText(QString::fromStdString(m_dataset->GetName()));
  // A negative current step falls back to the first one: -1 becomes step 0.
  const double time = m_dataset->GetTime(std::max(m_dataset->GetCurrentTimestep(), 0));
  m_time->setText(QString::fromStdString(ouFormatReal(time, -1, 15, FORMAT_SINGLE)));
  m_table.Load(*m_dataset, m_source);
  // HasFlags is asked of the loaded table, so this has to follow Load. With the choice hidden, the
  // dialog stays on the values checked below.
  m_display->setVisible(
      EDataSetValueTable::OffersActivityDisplay(m_source.moduleKind, m_cellCentred, m_table.HasFlags()));
  m_values->setChecked(true);
  Fill();
  return true;
}

void CDlgFnEditDataSet::Fill() {
  m_table.Show(m_activity->isChecked());
  // The loop below adds the read-only and disabled flags but never clears them, so the rows of the
  // previous display are dropped before the sheet is sized again.
  m_sheet->SetRowCount(0);
  m_sheet->SetColumnCount(m_table.ColumnCount());
  m_sheet->SetRowCount(m_table.RowCount());
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  for (int row = 0; row < m_table.RowCount(); ++row) {
    for (int column = 0; column < m_table.ColumnCount(); ++column) {
      CGridCell* cell = m_sheet->GetCell(row, column);
      cell->SetText(m_table.Text(row, column));
      // Editability goes by column, so a locked column is locked in each row below the heading.
      if (row > 0 && column > 0 && !m_table.IsEditable(column))
        cell->SetState(cell->GetState() | CELL_READONLY | CELL_DISABLED);
    }
  }
  m_sheet->Refresh();
  m_sheet->resizeColumnsToContents();
}

// Handles the end of an edit in a data cell, the first being row 1, column 1. The cell then shows
// the text the table returns, which may differ from what was typed.
int CDlgFnEditDataSet::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code != GRID_END_EDIT || row < 1 || column < 1) return 0;
  m_sheet->GetCell(row, column)->SetText(m_table.Edit(row, column, m_sheet->GetItemText(row, column)));
  return 0;
}

// When the values are view-only or there is no dataset, nothing is written and the dialog simply
// closes as OK.
void CDlgFnEditDataSet::OnOK() {
  if (m_source.valuesEditable && m_dataset) {
    functionrec* made = m_source.vector
                            ? fnReplaceVectorDatasetValues(m_source.numValues, m_source.numCells,
                                                           m_table.VectorValues(), m_dataset, m_source.moduleKind)
                            : fnReplaceScalarDatasetValues(m_source.numValues, m_source.numCells,
                                                           m_table.ScalarValues(), m_dataset, m_source.moduleKind);
    // On failure the dialog ends with 2 instead of going through the base OnOK, m_dataset keeps
    // its pointer and none of the services below run.
    if (!made) {
      utMessage(MSG_WARNING, "The edited values could not be written to the data set.");
      EndDialog(2);
      return;
    }
    // The new pointer is stored before the services run, so GetDataSet already gives the rebuilt
    // dataset if one of them leads back here. Each service is optional and is tested before its
    // call.
    m_dataset = made;
    const DataSetItemServices& services = fnGetDataSetItemServices();
    if (services.relabelEditedValues) services.relabelEditedValues(m_source.moduleKind);
    if (services.setProjectModified) services.setProjectModified();
    if (services.discardContourLabels) services.discardContourLabels();
    if (services.requestRedraw) services.requestRedraw();
  }
  CDialogZELT::OnOK();
}
