/*
 * Shows one grid column per attribute name and hands the user's choices back as strings. The
 * constructor only creates and lays out the widgets; OnInitDialog then sets the texts and calls
 * FillGrid, and OnOK copies the second grid row into the result. Result() is therefore empty until
 * OnOK has run, and afterwards its entry c answers for name c.
 */
#include "map/gisexport/ui/CDlgGeodatabaseMapping.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gis/map/GeodatabaseWorkspace.h"
#include "map/features/FeatureRecords.h"
#include "map/gismapping/ui/CDlgGISMappingWizard.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

QPushButton* button(const char* text, int id, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  setKitControlId(b, id);
  return b;
}

// A kind that is neither point nor polyline reads as "Polygons", so an unexpected value raises no
// error here.
const char* kindName(int kind) {
  if (kind == AO_GEOMETRY_POINT) return "Points";
  if (kind == AO_GEOMETRY_POLYLINE) return "Arcs";
  return "Polygons";
}

}  // namespace

CDlgGeodatabaseMapping::CDlgGeodatabaseMapping(const coveragerec* coverage, int kind, std::vector<std::string> names,
                                               QWidget* parent)
    : CDialogZELT(IDD_GIS_MAPPING_WIZARD, parent),
      m_kind(kind),
      m_coverage(coverage),
      m_names(std::move(names)),
      m_title(kitLabel("", IDC_GIS_MAPPING_TITLE, this)),
      m_subtitle(kitLabel("", IDC_GIS_MAPPING_SUBTITLE, this)),
      m_grid(new CSpreadSheetZELT(this)) {
  setKitControlId(m_grid, IDC_GIS_MAPPING_GRID);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (auto [text, id] : {std::pair{"Cancel", 2}, {"< Back", int(IDC_GIS_MAPPING_BACK)}, {"Next >", int(IDC_GIS_MAPPING_NEXT)}}) {
    m_hidden.push_back(button(text, id, this));
    buttons->addWidget(m_hidden.back());
  }
  QPushButton* finish = button("Finish", 1, this);
  finish->setDefault(true);
  buttons->addWidget(finish);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_title);
  layout->addWidget(m_subtitle);
  layout->addWidget(m_grid, 1);
  layout->addLayout(buttons);
  resize(624, 440);
}

bool CDlgGeodatabaseMapping::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Hidden widgets take no room in a Qt layout, so Finish alone stands at the right edge, behind
  // the stretch.
  for (QPushButton* b : m_hidden) b->setVisible(false);
  setWindowTitle("Feature Objects to Geodatabase Mapping");
  m_title->setText(QString::fromStdString("Coverage name:  " + m_coverage->GetName()));
  m_subtitle->setText(QString("Feature objects type:  %1").arg(kindName(m_kind)));
  FillGrid();
  return result;
}

QString CDlgGeodatabaseMapping::Title() const { return m_title->text(); }
QString CDlgGeodatabaseMapping::Subtitle() const { return m_subtitle->text(); }

// Names {"A", "B"} give headings "Attribute 1" and "Attribute 2" in row 0, with "A" and "B" preset
// below them; no names give no columns.
void CDlgGeodatabaseMapping::FillGrid() {
  const int columns = static_cast<int>(m_names.size());
  m_grid->SetColumnCount(0);
  m_grid->SetRowCount(2);
  m_grid->SetColumnCount(columns);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(0);
  for (int c = 0; c < columns; ++c) {
    m_grid->SetItemText(0, c, "Attribute " + std::to_string(c + 1));
    SpreadSheetCellKind list;
    list.column = c;
    list.kind = SHEET_COMBO;
    // The attribute's own name is also the preset text, so a column left untouched stays mapped.
    list.options = {m_names[std::size_t(c)], "Not mapped"};
    m_grid->SetCellKind(1, c, list);
    m_grid->SetItemText(1, c, m_names[std::size_t(c)]);
  }
  m_grid->Refresh();
}

void CDlgGeodatabaseMapping::OnOK() {
  // The grid is read after the base call, so it must still hold its texts then.
  CDialogZELT::OnOK();
  m_result.clear();
  for (int c = 0; c < m_grid->GetColumnCount(); ++c) m_result.push_back(m_grid->GetItemText(1, c));
}
