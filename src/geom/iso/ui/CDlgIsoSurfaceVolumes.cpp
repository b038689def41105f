/*
 * Fills a read-only dialog with the volume of each iso-surface band and compares their sum with
 * the volume of the model. The constructor lays out empty labels and a table under control ids,
 * and OnInitDialog later writes the texts through the same ids, so the two must agree. Surfaces,
 * their source model and the band volumes are shared state in isIsoState; the volumes are computed
 * here if that state does not hold valid ones. When the surfaces come from the other model, or
 * there are none, the table keeps only its header row and the totals are disabled.
 */
#include "geom/iso/ui/CDlgIsoSurfaceVolumes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "geom/grid/GridRecord.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/iso/IsoVolumes.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_ISO_SURFACE_VOLUMES = 3418,
  IDC_DIFFERENCE = 9,
  IDC_TOTAL = 10,
  IDC_DATASET = 24,
  IDC_TIME = 25,
  IDC_MINIMUM = 27,
  IDC_MAXIMUM = 28,
  IDC_MODEL_VOLUME = 29,
  IDC_TABLE = 2449,
  IDC_TOTAL_LABEL = 2450,
  IDC_MODEL_LABEL = 2451,
  IDC_DIFFERENCE_LABEL = 2452,
  IDC_NOTE = 2453,
};

QString number(double value, int digits) { return QString::fromStdString(ouFormatReal(value, -1, digits, 0)); }

// Stops at the first element or cell whose visibility flag is clear, so an empty model counts as
// having nothing hidden.
bool anyHidden(int module) {
  if (module == kIsoModuleMesh) {
    for (const elementrec* e = me3DMesh().elements.head; e; e = e->next)
      if (!(e->flags & ELEMENT_SHOWN)) return true;
    return false;
  }
  for (const gridcellrec* c : ge3DGrid().cells)
    if (!(c->gridFlags & GRID_CELL_VISIBLE)) return true;
  return false;
}

}  // namespace

CDlgIsoSurfaceVolumes::CDlgIsoSurfaceVolumes(int module, QWidget* parent)
    : CDialogZELT(IDD_ISO_SURFACE_VOLUMES, parent), m_module(module), m_table(new CSpreadSheetZELT(this)) {
  setWindowTitle("Iso-surface Volumes");
  setSizeGripEnabled(true);
  setKitControlId(m_table, IDC_TABLE);
  auto* data = new QGroupBox(this);
  auto* dataLayout = new QVBoxLayout(data);
  // These four labels stay empty until showDataset fills them.
  for (int id : {IDC_DATASET, IDC_TIME, IDC_MINIMUM, IDC_MAXIMUM}) dataLayout->addWidget(kitLabel("", id, data));
  auto* totals = new QGridLayout;
  totals->addWidget(kitLabel("Total:", IDC_TOTAL_LABEL, this), 0, 0);
  totals->addWidget(kitLabel("", IDC_TOTAL, this), 0, 1);
  totals->addWidget(kitLabel("Grid volume:", IDC_MODEL_LABEL, this), 1, 0);
  totals->addWidget(kitLabel("", IDC_MODEL_VOLUME, this), 1, 1);
  totals->addWidget(kitLabel("% difference:", IDC_DIFFERENCE_LABEL, this), 2, 0);
  totals->addWidget(kitLabel("", IDC_DIFFERENCE, this), 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  buttons->addStretch();
  auto* done = new CButtonZELT("Done", IDC_KIT_OK, this);
  done->setDefault(true);
  buttons->addWidget(done);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(data);
  // The stretch of 1 gives the table the extra height when the dialog is enlarged.
  layout->addWidget(m_table, 1);
  layout->addLayout(totals);
  layout->addWidget(kitLabel("", IDC_NOTE, this));
  layout->addLayout(buttons);
}

bool CDlgIsoSurfaceVolumes::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  EWaitCursor wait;
  const isomodulestate& s = isIsoState;
  const int n = isiCountIsoSurfaces();
  bool partial = false;
  const double model = isModelVolume(m_module, &partial);
  dlgSetItemText(this, IDC_MODEL_LABEL, m_module == kIsoModuleMesh ? "Mesh volume:" : "Grid volume:");
  dlgSetItemText(this, IDC_MODEL_VOLUME, number(model, 15));
  // Only a source that names the opposite model rules the surfaces out: mesh surfaces for the grid
  // module, grid surfaces for the mesh module.
  const bool otherModel = s.source == (m_module == kIsoModuleGrid ? kIsoFromMesh : kIsoFromGrid);
  const bool shown = n > 0 && !otherModel;
  // Must run before the loop below, which reads bandVolumes.
  if (shown && !s.volumesValid) isComputeIsoSurfaceVolumes();
  // With surfaces shown, the note needs both the visible-only option and something hidden; without
  // them it rests on the partial flag set by isModelVolume.
  const bool note = shown ? isIsoOptions.visibleRegionOnly && anyHidden(m_module) : partial;
  // The iso values cut the data range into one more band than there are values: 3 surfaces give 4
  // bands, and 5 table rows with the header.
  const int bands = shown ? n + 1 : 0;
  m_table->SetColumnCount(4);
  m_table->SetRowCount(bands + 1);
  m_table->SetFixedRowCount(1);
  m_table->SetFixedColumnCount(1);
  m_table->SetItemText(0, 1, "Iso Value");
  m_table->SetItemText(0, 2, "Volume");
  m_table->SetItemText(0, 3, "Totals");
  double total = 0.0;
  for (int j = 1; j <= bands; ++j) {
    // Row 0 is the header, so row j holds band j - 1 and the surface that precedes it, j - 2. Row
    // 3, for example, is labelled 2 and shows bandVolumes[2] and the value of surfaces[1]. The
    // first band has no surface before it, so its iso value stays blank.
    total += s.bandVolumes[j - 1];
    m_table->SetItemText(j, 0, std::to_string(j - 1));
    m_table->SetItemText(j, 1, j >= 2 ? ouFormatReal(s.surfaces[j - 2]->value, -1, 10, 0) : "");
    m_table->SetItemText(j, 2, ouFormatReal(s.bandVolumes[j - 1], -1, 10, 0));
    m_table->SetItemText(j, 3, ouFormatReal(total, -1, 10, 0));
    for (int c = 0; c < 4; ++c) m_table->SetItemState(j, c, CELL_READONLY);
  }
  m_table->SetEditable(false);
  m_table->resizeColumnsToContents();
  m_table->Refresh();
  if (shown) {
    dlgSetItemText(this, IDC_TOTAL, number(total, 15));
    // The tolerance is absolute, and a model volume of zero also gives 0 % rather than a division
    // by zero. The sign tells the direction: a total of 95 against a model of 100 shows -5.
    const bool equal = std::fabs(total - model) <= 1e-6 || model == 0.0;
    dlgSetItemText(this, IDC_DIFFERENCE, number(equal ? 0.0 : (total - model) / model * 100.0, 15));
  }
  dlgEnableItem(this, IDC_TOTAL, shown);
  dlgEnableItem(this, IDC_DIFFERENCE, shown);
  dlgSetItemText(this, IDC_NOTE, note ? "NOTE:  Volumes computed for visible regions only." : "");
  showDataset();
  return true;
}

// Reads the active scalar dataset of the module's own model, and the time, minimum and maximum of
// its current time step. Without an active dataset every label gets a question mark.
void CDlgIsoSurfaceVolumes::showDataset() {
  functionrec* data = m_module == kIsoModuleGrid ? ge3DGrid().scalarData.GetActive(false)
                                                 : me3DMesh().nodes.scalarDataSets.GetActive(false);
  if (!data) {
    dlgSetItemText(this, IDC_DATASET, "Data set: ?");
    dlgSetItemText(this, IDC_TIME, "Time step: ?");
    dlgSetItemText(this, IDC_MINIMUM, "Minimum: ?");
    dlgSetItemText(this, IDC_MAXIMUM, "Maximum: ?");
    return;
  }
  const int step = data->GetCurrentTimestep();
  dlgSetItemText(this, IDC_DATASET, "Data set: " + QString::fromStdString(data->GetName()));
  dlgSetItemText(this, IDC_TIME, "Time step: " + number(data->GetTime(step), 15));
  dlgSetItemText(this, IDC_MINIMUM, "Minimum: " + number(data->GetTimestepMin(step), 15));
  dlgSetItemText(this, IDC_MAXIMUM, "Maximum: " + number(data->GetTimestepMax(step), 15));
}
