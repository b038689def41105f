/*
 * Lets the user thin imported points by taking every nth one, by keeping an area, or both.
 * OnInitDialog copies the options into the controls, and OnOK copies them back. In between,
 * signals keep the dependent controls enabled or greyed, the text after n current and each minimum
 * and maximum in order.
 */
#include "io/textimport/ui/CDlgFileImportFilterOpts.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/StaticZELT.h"

namespace {

// UpdateStates reaches the controls through these numbers, so a control and its entry there must
// use the same one.
enum {
  IDD_FILTER_OPTS = 4536,
  IDC_NTH = 3078,
  IDC_AREA = 3079,
  IDC_N = 12,
  IDC_EVERY = 1008,
  IDC_SUFFIX = 1011,
  IDC_XMAX = 11,
  IDC_YMAX = 14,
  IDC_XMIN = 3084,
  IDC_YMIN = 13,
  IDC_XMIN_LABEL = 3085,
  IDC_XMAX_LABEL = 3086,
  IDC_YMIN_LABEL = 3087,
  IDC_YMAX_LABEL = 3088,
};

}  // namespace

CDlgFileImportFilterOpts::CDlgFileImportFilterOpts(const EFilterOptions& options, QWidget* parent)
    : CDialogZELT(IDD_FILTER_OPTS, parent),
      m_options(options),
      m_nth(new CToggleBoxZELT("nth Point", IDC_NTH, this)),
      m_area(new CToggleBoxZELT("Area", IDC_AREA, this)),
      m_n(new CEditZELTInt(IDC_N, this)),
      m_suffix(new CStaticZELT(IDC_SUFFIX, this)),
      m_xMin(new CEditZELTFloat(IDC_XMIN, this)),
      m_xMax(new CEditZELTFloat(IDC_XMAX, this)),
      m_yMin(new CEditZELTFloat(IDC_YMIN, this)),
      m_yMax(new CEditZELTFloat(IDC_YMAX, this)) {
  setWindowTitle("File Import Filter Options");
  auto* nth = new QHBoxLayout;
  nth->addWidget(m_nth);
  nth->addWidget(kitNewStatic("Import every", IDC_EVERY, this));
  nth->addWidget(m_n);
  nth->addWidget(m_suffix);
  auto* area = new QGridLayout;
  area->addWidget(m_area, 0, 0);
  area->addWidget(kitNewStatic("Xmin:", IDC_XMIN_LABEL, this), 1, 0);
  area->addWidget(m_xMin, 1, 1);
  area->addWidget(kitNewStatic("Xmax:", IDC_XMAX_LABEL, this), 1, 2);
  area->addWidget(m_xMax, 1, 3);
  area->addWidget(kitNewStatic("Ymin:", IDC_YMIN_LABEL, this), 2, 0);
  area->addWidget(m_yMin, 2, 1);
  area->addWidget(kitNewStatic("Ymax:", IDC_YMAX_LABEL, this), 2, 2);
  area->addWidget(m_yMax, 2, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(nth);
  layout->addLayout(area);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_nth, &QCheckBox::toggled, this, [this] { UpdateStates(); });
  connect(m_area, &QCheckBox::toggled, this, [this] { UpdateStates(); });
  // This signal comes on Enter or when the field loses focus, not at each keystroke, so half-typed
  // numbers are left alone.
  connect(m_n, &QLineEdit::editingFinished, this, [this] { UpdateSuffix(); });
  // Both fields of a pair share one handler, since changing either can put them out of order.
  for (CEditZELTFloat* x : {m_xMin, m_xMax})
    connect(x, &QLineEdit::editingFinished, this, [this] { OrderPair(m_xMin, m_xMax); });
  for (CEditZELTFloat* y : {m_yMin, m_yMax})
    connect(y, &QLineEdit::editingFinished, this, [this] { OrderPair(m_yMin, m_yMax); });
}

bool CDlgFileImportFilterOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_nth->setChecked(m_options.m_everyNth != 0);
  m_area->setChecked(m_options.m_area != 0);
  m_n->SetInt(m_options.m_n);
  // The ranges are set before the values are filled in below.
  if (m_options.m_limitToData) {
    for (CEditZELTFloat* x : {m_xMin, m_xMax}) x->SetDoubleRange(m_options.m_dataXMin, m_options.m_dataXMax);
    for (CEditZELTFloat* y : {m_yMin, m_yMax}) y->SetDoubleRange(m_options.m_dataYMin, m_options.m_dataYMax);
  }
  m_xMin->SetDouble(m_options.m_areaXMin, -1);
  m_xMax->SetDouble(m_options.m_areaXMax, -1);
  m_yMin->SetDouble(m_options.m_areaYMin, -1);
  m_yMax->SetDouble(m_options.m_areaYMax, -1);
  // Needed although the boxes are connected: toggled is sent only when a state changes, so a box
  // that was already as the options want it would leave its controls unadjusted.
  UpdateStates();
  // Filling the field from code does not send editingFinished, so the text has to be set here
  // once.
  UpdateSuffix();
  return true;
}

// Labels are switched along with their fields, so each group greys out as a whole.
void CDlgFileImportFilterOpts::UpdateStates() {
  const bool nth = m_nth->isChecked(), area = m_area->isChecked();
  for (int id : {IDC_N, IDC_EVERY, IDC_SUFFIX}) dlgEnableItem(this, id, nth);
  for (int id : {IDC_XMIN, IDC_XMAX, IDC_YMIN, IDC_YMAX, IDC_XMIN_LABEL, IDC_XMAX_LABEL, IDC_YMIN_LABEL,
                 IDC_YMAX_LABEL})
    dlgEnableItem(this, id, area);
}

void CDlgFileImportFilterOpts::UpdateSuffix() {
  m_suffix->setText(QString::fromStdString(tiNthPointSuffix(m_n->GetInt())));
}

void CDlgFileImportFilterOpts::OrderPair(CEditZELTFloat* minimum, CEditZELTFloat* maximum) {
  // Without limits to the data, the numbers stay exactly as typed, even in reverse order.
  if (!m_options.m_limitToData) return;
  const double low = minimum->GetDouble(), high = maximum->GetDouble();
  // Equal bounds are left as they are. A minimum of 80 with a maximum of 20 is swapped to 20 and
  // 80.
  if (low <= high) return;
  minimum->SetDouble(high, -1);
  maximum->SetDouble(low, -1);
}

void CDlgFileImportFilterOpts::OnOK() {
  m_options.m_everyNth = m_nth->isChecked();
  m_options.m_area = m_area->isChecked();
  // With the box off, n is stored as 1 whatever the greyed field still shows.
  m_options.m_n = m_options.m_everyNth ? m_n->GetInt() : 1;
  // The bounds are stored even when the area box is off, so they are kept along with the cleared
  // flag.
  m_options.m_areaXMin = m_xMin->GetDouble();
  m_options.m_areaXMax = m_xMax->GetDouble();
  m_options.m_areaYMin = m_yMin->GetDouble();
  m_options.m_areaYMax = m_yMax->GetDouble();
  // Runs last, so the options are complete before the base class handles OK.
  CDialogZELT::OnOK();
}
