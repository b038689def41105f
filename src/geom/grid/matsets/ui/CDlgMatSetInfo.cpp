/*
 * Shows how often each material occurs in a set, as a table and as a bar chart, and lets the user
 * change the set's cells from there. Recompute fills both views from the set's present values; it
 * runs when the dialog opens and again after each accepted edit. Edits go straight into the set
 * the dialog refers to, so m_edited records them apart from how the dialog is closed. The
 * installed handler uses that record to decide whether the project counts as modified.
 */
#include "geom/grid/matsets/ui/CDlgMatSetInfo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSetItems.h"
#include "geom/grid/matsets/MaterialSetStatistics.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "geom/grid/matsets/ui/CDlgFnEditMatSet.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {
enum { IDD_MAT_SET_INFO = 4350, IDC_TABLE = 2334, IDC_EDIT_MATERIALS = 2335, IDC_CHART = 1010 };

QTableWidgetItem* readOnly(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  item->setBackground(QColor(192, 192, 192));
  return item;
}
}  // namespace

// The set is held by reference and must outlive the dialog. m_canvas is declared before m_chart,
// so the canvas exists when the chart is made with the same parent and the same IDC_CHART.
CDlgMatSetInfo::CDlgMatSetInfo(functionrec& set, bool editable, QWidget* parent)
    : CDialogZELT(IDD_MAT_SET_INFO, parent),
      m_set(set),
      m_editable(editable),
      m_name(new QLabel(this)),
      m_table(new QTableWidget(this)),
      m_canvas(plNewPlotCanvas(this, IDC_CHART)),
      m_chart(std::make_unique<EPlotBar>(set.GetName(), IDC_CHART, static_cast<QWidget*>(this), IDC_CHART)) {
  setWindowTitle("Material Set Info");
  m_nFlags |= 0x1;
  setKitControlId(m_table, IDC_TABLE);
  m_table->setColumnCount(4);
  m_table->setHorizontalHeaderLabels({"Material", "ID", "Frequency", "Percentage"});
  m_table->verticalHeader()->hide();
  m_canvas->setMinimumSize(240, 200);
  auto* body = new QHBoxLayout;
  // The table and the chart share any change of width equally.
  body->addWidget(m_table, 1);
  body->addWidget(m_canvas, 1);
  auto* edit = new CButtonZELT("Edit Materials...", IDC_EDIT_MATERIALS, this);
  connect(edit, &QPushButton::clicked, this, [this] { OnEditMaterials(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(edit);
  buttons->addStretch();
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_name);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
}

bool CDlgMatSetInfo::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_name->setText(QString::fromStdString(m_set.GetName()));
  Recompute();
  return true;
}

// Table and chart are built in one pass over the same rows, so they cannot disagree. The ids are
// read anew from the set, and the grid's cell count is passed along for the statistics.
void CDlgMatSetInfo::Recompute() {
  const std::vector<MaterialSetRow> rows =
      mlGetMaterialSetStatistics(mlGetMaterialSetIds(m_set), ge3DGrid().NumCells());
  m_table->setRowCount(static_cast<int>(rows.size()));
  EPlotChart chart;
  chart.title = m_set.GetName();
  chart.yTitle = "Frequency";
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const MaterialSetRow& row = rows[r];
    m_table->setItem(r, 0, readOnly(QString::fromStdString(row.material)));
    m_table->setItem(r, 1, readOnly(QString::number(row.id)));
    m_table->setItem(r, 2, readOnly(QString::number(row.count)));
    m_table->setItem(r, 3, readOnly(QString::fromStdString(row.percentage)));
    plSeries bar;
    bar.name = row.material;
    // A bar stands at its row number, not at its material id, so widely spaced ids leave no gaps.
    // A third row with id 70 and 40 cells gives a bar at x = 3 with height 40.
    bar.x = {static_cast<double>(r + 1)};
    bar.y = {static_cast<double>(row.count)};
    bar.bars = true;
    bar.barWidth = 0.8;
    bar.colour = 0x00A0A0A0;
    chart.series.push_back(bar);
  }
  m_chart->ShowContents(chart);
}

// The cell table opens for a set that may not be edited too, but then only for viewing: its result
// is dropped even after OK.
void CDlgMatSetInfo::OnEditMaterials() {
  CDlgFnEditMatSet table(m_set.GetName(), m_set.GetTime(0), mlGetMaterialSetIds(m_set), m_editable, this);
  if (table.DoModal() != 1 || !m_editable) return;
  // When the replacement fails, m_edited stays as it was and neither the views nor the drawing are
  // renewed.
  if (!mlReplaceMaterialSetIds(m_set, table.Ids())) return;
  m_edited = true;
  Recompute();
  drRequestRedraw(0);
}

void mlInstallMaterialSetInfoDialog() {
  mlSetMaterialSetInfoDialog([](functionrec& set, bool editable) {
    CDlgMatSetInfo dialog(set, editable);
    const bool ok = dialog.DoModal() == 1;
    // Cell edits are already in the set when this dialog closes, and Cancel does not take them
    // back. The project is therefore marked after Cancel as well if an edit was made, although the
    // handler then returns false.
    if (ok || dialog.Edited()) setProjectModifiedFlags(1, 1);
    return ok;
  });
}
