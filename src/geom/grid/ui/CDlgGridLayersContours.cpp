/*
 * Edits the global layer contour options through copies that reach the globals in OnOK. The data
 * group holds a reference to m_source and changes it as the user picks, so m_source has to outlive
 * the group and be set up before it. The interpolation options go another way: they are stored as
 * soon as their own dialog is accepted. Contours already built are thrown away when a choice
 * differs.
 */
#include "geom/grid/ui/CDlgGridLayersContours.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

#include "core/project/ProjectState.h"
#include "geom/grid/ui/GridDataSourceGroup.h"
#include "geom/scatter/interp/ui/DlgInterpOpts.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr unsigned kContoursModified = 0x1;

// The values drawn so far were made from the old choices.
void discardLayerContours() { gdClearGridDisplayData(kClearGridContourLists | kClearLayerContoursBuilt); }

}  // namespace

CDlgGridLayersContours::CDlgGridLayersContours(QWidget* parent)
    : CPropertyPageZELT(3361, parent),
      m_source(gdLayerContourOpts.source),
      m_data(new CGridDataSourceGroup(m_source, true, this)),
      m_autoInterpolate(gdLayerContourOpts.autoInterpolate),
      m_truncate(gdLayerContourOpts.truncate) {
  SetPageTitle("Grid Layers");
  // The stress period field starts at 1, so a stored 0 or negative period is raised before the
  // group shows it.
  if (m_source.stressPeriod < 1) m_source.stressPeriod = 1;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_data);
  auto* automatic = new CToggleBoxZELT("Auto-interpolate contours", IDC_AUTO_INTERPOLATE, this);
  layout->addWidget(automatic);
  layout->addWidget(new CToggleBoxZELT("Truncate to dataset max/min", IDC_TRUNCATE, this));
  auto* interpolation = new CButtonZELT("Contour Interpolation...", IDC_INTERPOLATION, this);
  layout->addWidget(interpolation);
  layout->addStretch();
  m_data->onChanged = [this] { fill(); };
  connect(automatic, &QAbstractButton::clicked, this, [this] { fill(); });
  connect(interpolation, &QAbstractButton::clicked, this, [this] { interpolationOptions(); });
}

bool CDlgGridLayersContours::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  for (auto [id, on] : {std::pair{IDC_AUTO_INTERPOLATE, m_autoInterpolate}, std::pair{IDC_TRUNCATE, m_truncate}})
    qobject_cast<QAbstractButton*>(kitDialogItem(this, id))->setChecked(on != 0);
  // Init may replace an unusable source in m_source, and it reports no change through onChanged,
  // so fill follows explicitly.
  m_data->Init();
  fill();
  return true;
}

// The truncation belongs to the grid's own scheme, the interpolation options to the scatter one.
void CDlgGridLayersContours::fill() {
  const bool automatic = dlgIsChecked(this, IDC_AUTO_INTERPOLATE);
  dlgEnableItem(this, IDC_TRUNCATE, automatic);
  dlgEnableItem(this, IDC_INTERPOLATION, !automatic);
}

void CDlgGridLayersContours::interpolationOptions() {
  CDlgInterpOpts dialog(gdLayerContourOpts.interpolation, this);
  dialog.WithholdKriging();
  if (dialog.DoModal() != IDC_KIT_OK) return;
  // Cancelling has returned above, so the project is marked and the contours are dropped only for
  // accepted options.
  setProjectModifiedFlags(kContoursModified, 1);
  gdLayerContourOpts.interpolation = dialog.GetOptions();
  discardLayerContours();
}

void CDlgGridLayersContours::OnOK() {
  CPropertyPageZELT::OnOK();
  // Takes the number still in the field into m_source before the comparison below, without
  // recomputing the range.
  m_data->TakeStressPeriod();
  layercontouropts& o = gdLayerContourOpts;
  const unsigned char automatic = dlgIsChecked(this, IDC_AUTO_INTERPOLATE) ? 1 : 0;
  const unsigned char truncate = dlgIsChecked(this, IDC_TRUNCATE) ? 1 : 0;
  // The source is compared with the stored options, the two toggles with their values when the
  // page was built. This must come before the assignments, after which the source would equal
  // itself.
  const bool changed = o.source.source != m_source.source || o.source.arrayCode != m_source.arrayCode ||
                       o.source.stressPeriod != m_source.stressPeriod || o.source.species != m_source.species ||
                       automatic != m_autoInterpolate || truncate != m_truncate;
  o.source = m_source;
  o.autoInterpolate = automatic;
  o.truncate = truncate;
  if (!changed) return;
  // An unchanged page returns above and keeps the built contours, sparing a recomputation.
  discardLayerContours();
  gdResetLayerContourArrays();
}
