/*
 * Builds the page's widgets in code and ties them to the wizard's options through numeric ids. The
 * constructor creates the widgets, DoDataExchange carries values between them and the sheet's
 * options, and UpdateEnabling greys the fields whose governing box is off. One table of axis ids
 * drives all three steps, so the X, Y and Z rows are built, exchanged and enabled in the same way.
 */
#include "app/animation/ui/PageAnimateXSects.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/animation/ui/SheetAnimate.h"
#include "core/shell/CurrentModule.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/iso/ui/IsoSurfaceCommands.h"
#include "geom/xsect/ui/CDispOptsXsec.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"

namespace {

// The ids are the only link between a widget and the code that later reads, fills or greys it, so
// each one has to stay unique within the page.
enum {
  IDD_ANIMATE_XSECTS = 4478,
  IDC_FRAME_COUNT = 2763,
  IDC_CUTTING_PLANE = 32,
  IDC_X = 12, IDC_X_BEGIN = 13, IDC_X_END = 15,
  IDC_Y = 17, IDC_Y_BEGIN = 18, IDC_Y_END = 20,
  IDC_Z = 22, IDC_Z_BEGIN = 23, IDC_Z_END = 25,
  IDC_ISO_SURFACE = 33,
  IDC_ISO_BEGIN = 28,
  IDC_ISO_END = 30,
  IDC_CAP_BELOW = 91,
  IDC_CAP_ABOVE = 92,
  IDC_DISPLAY_VALUES = 51,
  IDC_XSECT_OPTIONS = 1798,
  IDC_ISO_OPTIONS = 1799,
};

struct AxisIds {
  const char* name;
  int box, begin, end;
};
// The order X, Y, Z matters: DoDataExchange indexes this table in parallel with its own arrays of
// option pointers.
constexpr AxisIds kAxes[] = {{"X", IDC_X, IDC_X_BEGIN, IDC_X_END},
                             {"Y", IDC_Y, IDC_Y_BEGIN, IDC_Y_END},
                             {"Z", IDC_Z, IDC_Z_BEGIN, IDC_Z_END}};

}  // namespace

CPageAnimateXSects::CPageAnimateXSects(CSheetAnimate* sheet)
    : CPageAnimateStep(IDD_ANIMATE_XSECTS, ANIMATE_XSECTS, sheet) {
  SetPageTitle("Animation Wizard - Cross Sections / Iso-surfaces");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flFrameCountField(this));
  layout->addWidget(new CToggleBoxZELT("Animate cutting plane over specified XYZ range", IDC_CUTTING_PLANE, this));
  auto* axes = new QGridLayout;
  int row = 0;
  // The row advances with the last widget of each axis, so a box and its two edits share one grid
  // row: X on row 0, Y on row 1, Z on row 2.
  for (const AxisIds& axis : kAxes) {
    axes->addWidget(new CToggleBoxZELT(axis.name, axis.box, this), row, 0);
    axes->addWidget(kitLabelledField(this, "Begin:", new CEditZELTFloat(axis.begin, this)), row, 1);
    axes->addWidget(kitLabelledField(this, "End:", new CEditZELTFloat(axis.end, this)), row++, 2);
  }
  layout->addLayout(axes);
  layout->addWidget(new CToggleBoxZELT("Animate iso-surface over specified data range", IDC_ISO_SURFACE, this));
  layout->addWidget(kitLabelledField(this, "Begin value:", new CEditZELTFloat(IDC_ISO_BEGIN, this)));
  layout->addWidget(kitLabelledField(this, "End value:", new CEditZELTFloat(IDC_ISO_END, this)));
  layout->addWidget(new CToggleBoxZELT("Cap below", IDC_CAP_BELOW, this));
  layout->addWidget(new CToggleBoxZELT("Cap above", IDC_CAP_ABOVE, this));
  layout->addWidget(new CToggleBoxZELT("Display values", IDC_DISPLAY_VALUES, this));
  auto* xsectOptions = new CButtonZELT("Cross Section Options...", IDC_XSECT_OPTIONS, this);
  auto* isoOptions = new CButtonZELT("Iso Surface Options...", IDC_ISO_OPTIONS, this);
  layout->addWidget(xsectOptions);
  layout->addWidget(isoOptions);
  connect(xsectOptions, &QPushButton::clicked, this, [this] { OnDisplayOptions(); });
  // The 3D mesh module gets the mesh's iso-surface options; every other current module gets the
  // grid's. The module is read at the click, not when the page is built.
  connect(isoOptions, &QPushButton::clicked, this, [] {
    isIsoSurfaceOptions(tnGetCurrentModule() == MODULE_3DMESH ? kIsoModuleMesh : kIsoModuleGrid);
  });
  // The boxes are looked up by id, so this loop has to come after they are created. These five are
  // the ones UpdateEnabling reads; the other boxes govern no fields.
  for (int id : {IDC_CUTTING_PLANE, IDC_X, IDC_Y, IDC_Z, IDC_ISO_SURFACE})
    connect(dynamic_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { UpdateEnabling(); });
}

bool CPageAnimateXSects::OnInitDialog() {
  flInitFrameCountSpin(this, m_sheet->Options().numberOfFrames);
  CPageAnimateStep::OnInitDialog();
  // Must come last: it reads the ticks from the boxes themselves, not from the options, so the
  // boxes have to be filled first.
  UpdateEnabling();
  return true;
}

void CPageAnimateXSects::DoDataExchange(CDataExchange& dx) {
  CPageAnimateStep::DoDataExchange(dx);
  // A reference into the sheet's own copy, so edits committed here reach the program's film-loop
  // options only when the wizard finishes.
  EAnimationOpts& o = m_sheet->Options();
  dlgDDXInt(dx, IDC_FRAME_COUNT, o.numberOfFrames);
  flExchangeCheck(dx, IDC_CUTTING_PLANE, o.animateCuttingPlane);
  // Index 0 is X, 1 is Y and 2 is Z in all three arrays, as in kAxes; axis 1 therefore pairs
  // IDC_Y_BEGIN with yBegin.
  bool* ticks[] = {&o.animateXPlane, &o.animateYPlane, &o.animateZPlane};
  double* begins[] = {&o.xBegin, &o.yBegin, &o.zBegin};
  double* ends[] = {&o.xEnd, &o.yEnd, &o.zEnd};
  for (int axis = 0; axis < 3; ++axis) {
    flExchangeCheck(dx, kAxes[axis].box, *ticks[axis]);
    dlgDDXDouble(dx, kAxes[axis].begin, *begins[axis], -1);
    dlgDDXDouble(dx, kAxes[axis].end, *ends[axis], -1);
  }
  flExchangeCheck(dx, IDC_ISO_SURFACE, o.animateIsoSurface);
  dlgDDXDouble(dx, IDC_ISO_BEGIN, o.isoBeginValue, -1);
  dlgDDXDouble(dx, IDC_ISO_END, o.isoEndValue, -1);
  flExchangeCheck(dx, IDC_CAP_BELOW, o.capBelow);
  flExchangeCheck(dx, IDC_CAP_ABOVE, o.capAbove);
  flExchangeCheck(dx, IDC_DISPLAY_VALUES, o.displayValues);
}

void CPageAnimateXSects::UpdateEnabling() {
  const bool cutting = dlgIsChecked(this, IDC_CUTTING_PLANE);
  for (const AxisIds& axis : kAxes) {
    dlgEnableItem(this, axis.box, cutting);
    // An axis's edits need both ticks. With the cutting-plane box on, X ticked and Y not, the X
    // edits are live, while Y offers just its box. Turning the cutting-plane box off greys all
    // three rows but leaves their ticks as they were.
    const bool edits = cutting && dlgIsChecked(this, axis.box);
    dlgEnableItem(this, axis.begin, edits);
    dlgEnableItem(this, axis.end, edits);
  }
  const bool iso = dlgIsChecked(this, IDC_ISO_SURFACE);
  for (int id : {IDC_ISO_BEGIN, IDC_ISO_END, IDC_CAP_BELOW, IDC_CAP_ABOVE, IDC_DISPLAY_VALUES}) dlgEnableItem(this, id, iso);
}

void CPageAnimateXSects::OnDisplayOptions() { xsRunXSectionOptionsSheet(this); }
