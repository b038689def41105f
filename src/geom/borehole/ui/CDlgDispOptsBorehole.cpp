/*
 * Builds the page's controls in code and moves the borehole display options between them and a
 * working copy, m_options. TransferOptions has to load that copy before OnInitDialog runs, since
 * the colour modes are selected from it, and later hands the edited copy back. The two colour mode
 * combos bypass DoDataExchange: OnInitDialog sets them and OnOK reads them. UpdateControls works
 * out from the check boxes and the edge mode which dependent controls are enabled. OnOK also
 * invalidates the boreholes and cross sections, because what was built under the old options no
 * longer matches.
 */
#include "geom/borehole/ui/CDlgDispOptsBorehole.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "core/drawing/ui/DispAttExchange.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ui/ColorRampOptionsCommand.h"
#include "geom/borehole/AttachedXSects.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "plots/frame/ui/CDlgPlotOptions.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/LabelledField.h"
#include "uikit/ui/StaticZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Controls are created under these ids and found again by them through kitDialogItem, so a number
// must stay unique within the page; otherwise a lookup could return the wrong control.
enum {
  IDC_EDGES = 2770,
  IDC_EDGES_COLOR = 2769,
  IDC_EDGE_MODE = 2767,
  IDC_FACES = 2768,
  IDC_DIAMETER = 20,
  IDC_SLICES = 3094,
  IDC_NAMES = 42,
  IDC_NAMES_FONT = 2111,
  IDC_WATER_TABLE = 54,
  IDC_WATER_TABLE_COLOR = 2061,
  IDC_HORIZONS = 32,
  IDC_HORIZONS_FONT = 2112,
  IDC_SECTION_EDGES = 31,
  IDC_SECTION_EDGES_LINE = 2227,
  IDC_SECTION_EDGE_MODE = 1779,
  IDC_SECTION_FACES = 10,
  IDC_SOILS = 2952,
  IDC_HGUS = 2953,
  IDC_POINTS = 34,
  IDC_POINTS_BUTTON = 2126,
  IDC_POINTS_RAMP = 35,
  IDC_LINES = 36,
  IDC_LINES_BUTTON = 2109,
  IDC_LINES_RAMP = 37,
  IDC_COLOR_RAMP = 3,
  IDC_PLOTS = 38,
  IDC_PLOTS_BUTTON = 2110,
  IDC_PLOT_LENGTH = 23,
  IDC_PLOT_OPTIONS = 210,
  IDC_MAXIMUM = 28,
  IDC_MINIMUM = 27,
  IDC_DIFFERENCE = 9,
  IDC_SPECIFIED_RANGE = 44,
  IDC_RANGE_MIN = 25,
  IDC_RANGE_MAX = 2127,
};
// The position in this list is the stored value: OnOK writes the combo index to edgeColor or
// sectionEdgeColor, and UpdateControls compares it with kBhEdgeMaterial. Specified is 1 and
// Material is 2, so inserting an entry before them would change what existing options mean.
constexpr const char* kEdgeModes[] = {"Auto", "Specified", "Material"};
constexpr unsigned kEditModifiedFlag = 1;

// Yields null when the id belongs to another kind of control. Callers use the result unchecked, so
// pass only the ids of the two mode combos.
QComboBox* combo(QWidget* page, int id) { return qobject_cast<QComboBox*>(kitDialogItem(page, id)); }

// Qt selects the first entry as soon as text is added to an empty combo. That does no harm here
// because the page connects its signals only after all controls exist; UpdateControls would
// otherwise look up controls that have not been created.
CComboBoxZELT* modeCombo(int id, QWidget* parent) {
  auto* c = new CComboBoxZELT(id, parent);
  for (const char* mode : kEdgeModes) c->AddString(mode);
  return c;
}

}  // namespace

// The controls are children of the group boxes but are looked up from the page itself by id. The
// connections come last because they need those lookups to succeed.
CDlgDispOptsBorehole::CDlgDispOptsBorehole(QWidget* parent) : CPropertyPageZELT(-1, parent) {
  SetPageTitle("Borehole");
  auto* strata = new QGroupBox("Stratigraphy", this);
  auto* s = new QGridLayout(strata);
  s->addWidget(new CToggleBoxZELT("Borehole edges", IDC_EDGES, strata), 0, 0);
  s->addWidget(new CColorButton(IDC_EDGES_COLOR, strata), 0, 1);
  s->addWidget(kitLabelledField(strata, "Color:", modeCombo(IDC_EDGE_MODE, strata)), 0, 2);
  s->addWidget(new CToggleBoxZELT("Borehole faces", IDC_FACES, strata), 1, 0);
  s->addWidget(kitLabelledField(strata, "Diameter:", new CEditZELTFloat(IDC_DIAMETER, strata)), 2, 0);
  s->addWidget(kitLabelledField(strata, "Num. slices:", new CEditZELTInt(IDC_SLICES, strata)), 2, 1);
  s->addWidget(new CToggleBoxZELT("Hole names", IDC_NAMES, strata), 3, 0);
  s->addWidget(new CColorButtonText(IDC_NAMES_FONT, strata), 3, 1);
  s->addWidget(new CToggleBoxZELT("Water table symbol", IDC_WATER_TABLE, strata), 4, 0);
  s->addWidget(new CColorButton(IDC_WATER_TABLE_COLOR, strata), 4, 1);
  s->addWidget(new CToggleBoxZELT("Horizon IDs", IDC_HORIZONS, strata), 5, 0);
  s->addWidget(new CColorButtonText(IDC_HORIZONS_FONT, strata), 5, 1);
  s->addWidget(new CToggleBoxZELT("Cross sections edges", IDC_SECTION_EDGES, strata), 6, 0);
  s->addWidget(new CColorButtonLine(IDC_SECTION_EDGES_LINE, strata), 6, 1);
  s->addWidget(kitLabelledField(strata, "Color:", modeCombo(IDC_SECTION_EDGE_MODE, strata)), 6, 2);
  s->addWidget(new CToggleBoxZELT("Cross section faces", IDC_SECTION_FACES, strata), 7, 0);

  auto* material = new QGroupBox("Material display", this);
  auto* m = new QHBoxLayout(material);
  m->addWidget(new CRadioButtonZELT("Soils", IDC_SOILS, material));
  m->addWidget(new CRadioButtonZELT("HGUs (Hydrogeologic Units)", IDC_HGUS, material));

  auto* samples = new QGroupBox("Sample data", this);
  auto* d = new QGridLayout(samples);
  d->addWidget(new CToggleBoxZELT("Points", IDC_POINTS, samples), 0, 0);
  d->addWidget(new CColorButtonPoint(IDC_POINTS_BUTTON, samples), 0, 1);
  d->addWidget(new CToggleBoxZELT("Use color ramp", IDC_POINTS_RAMP, samples), 0, 2);
  d->addWidget(new CToggleBoxZELT("Lines", IDC_LINES, samples), 1, 0);
  d->addWidget(new CColorButtonLine(IDC_LINES_BUTTON, samples), 1, 1);
  d->addWidget(new CToggleBoxZELT("Use color ramp", IDC_LINES_RAMP, samples), 1, 2);
  d->addWidget(new CButtonZELT("Color Ramp Options...", IDC_COLOR_RAMP, samples), 2, 0);
  d->addWidget(new CToggleBoxZELT("Data plots", IDC_PLOTS, samples), 3, 0);
  d->addWidget(new CColorButtonLine(IDC_PLOTS_BUTTON, samples), 3, 1);
  d->addWidget(kitLabelledField(samples, "Horizontal length:", new CEditZELTFloat(IDC_PLOT_LENGTH, samples)), 3, 2);
  d->addWidget(new CButtonZELT("Plot Options...", IDC_PLOT_OPTIONS, samples), 4, 2);

  auto* range = new QGroupBox("Data Range", this);
  auto* r = new QGridLayout(range);
  r->addWidget(new QLabel("Maximum:", range), 0, 0);
  r->addWidget(new CStaticZELT(IDC_MAXIMUM, range), 0, 1);
  r->addWidget(new QLabel("Minimum:", range), 1, 0);
  r->addWidget(new CStaticZELT(IDC_MINIMUM, range), 1, 1);
  r->addWidget(new QLabel("Difference:", range), 2, 0);
  r->addWidget(new CStaticZELT(IDC_DIFFERENCE, range), 2, 1);
  r->addWidget(new CToggleBoxZELT("Use specified range", IDC_SPECIFIED_RANGE, range), 3, 0);
  r->addWidget(kitLabelledField(range, "Min value:", new CEditZELTFloat(IDC_RANGE_MIN, range)), 4, 0);
  r->addWidget(kitLabelledField(range, "Max value:", new CEditZELTFloat(IDC_RANGE_MAX, range)), 4, 1);

  auto* layout = new QVBoxLayout(this);
  for (QWidget* group : {static_cast<QWidget*>(strata), static_cast<QWidget*>(material), static_cast<QWidget*>(samples),
                         static_cast<QWidget*>(range)})
    layout->addWidget(group);
  layout->addStretch();

  // These are the check boxes UpdateControls reads. Qt emits clicked for user action but not for
  // setChecked, so loading the options does not trigger it, and OnInitDialog has to call
  // UpdateControls itself.
  for (int id : {IDC_EDGES, IDC_FACES, IDC_POINTS, IDC_LINES, IDC_PLOTS, IDC_SPECIFIED_RANGE})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { UpdateControls(); });
  // Unlike clicked, this signal also fires when code changes the index, so setting the combo in
  // OnInitDialog may already run UpdateControls once.
  connect(combo(this, IDC_EDGE_MODE), qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this] { UpdateControls(); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_COLOR_RAMP)), &QAbstractButton::clicked, this,
          [] { dpEditColorRampOptions(MODULE_BOREHOLE); });
  // This edits the record returned by bhGetSamplePlotOptions, not m_options, so the changes do not
  // travel through TransferOptions.
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_PLOT_OPTIONS)), &QAbstractButton::clicked, this,
          [this] { plEditPlotOptions(bhGetSamplePlotOptions(), this); });
}

// Copies the whole record one way or the other; any direction except kToDialog writes m_options
// out. Values still held only by the controls are not included, so the page's OnOK must have run
// before the copy out.
void CDlgDispOptsBorehole::TransferOptions(DisplayOptionsDirection direction, bhdispoptsrec& record) {
  if (direction == kToDialog)
    m_options = record;
  else
    record = m_options;
}

// Fills in what the data exchange does not cover: the range statistics, the two mode combos, the
// slice limits and the first enabling pass.
bool CDlgDispOptsBorehole::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // These texts stay when there is no active sample data set.
  QString maximum = "0.0", minimum = "0.0", difference = "0.0";
  if (functionrec* active = bhGetSampleDataSets().GetActive(true)) {
    // The statistics cover the current time step only, not the whole data set. With a maximum of
    // 12.5 and a minimum of 2, the difference shown is 10.5.
    const int step = active->GetCurrentTimestep();
    const double high = active->GetTimestepMax(step), low = active->GetTimestepMin(step);
    maximum = QString::fromStdString(ouFormatReal(high, -1, 15, 0));
    minimum = QString::fromStdString(ouFormatReal(low, -1, 15, 0));
    difference = QString::fromStdString(ouFormatReal(high - low, -1, 15, 0));
  }
  dlgSetItemText(this, IDC_MAXIMUM, maximum);
  dlgSetItemText(this, IDC_MINIMUM, minimum);
  dlgSetItemText(this, IDC_DIFFERENCE, difference);
  combo(this, IDC_EDGE_MODE)->setCurrentIndex(m_options.edgeColor);
  combo(this, IDC_SECTION_EDGE_MODE)->setCurrentIndex(m_options.sectionEdgeColor);
  // The cast is unchecked and relies on the constructor creating IDC_SLICES as a CEditZELTInt;
  // change both together. Slice counts are limited to 2 through 20.
  static_cast<CEditZELTInt*>(kitDialogItem(this, IDC_SLICES))->SetIntRange(2, 20);
  // Has to follow the combo setup, because the edge colour button depends on the selected mode.
  UpdateControls();
  return true;
}

// One list serves both loading and storing, with dx carrying the direction, so a new option needs
// a single entry here. An id of -1 stands where an attribute has a check box but no colour, font,
// line or point button on this page, as with the faces.
void CDlgDispOptsBorehole::DoDataExchange(CDataExchange& dx) {
  bhdispoptsrec& o = m_options;
  DDX_DispAtt(dx, IDC_EDGES_COLOR, IDC_EDGES, o.edges);
  DDX_DispAtt(dx, -1, IDC_FACES, o.faces);
  dlgDDXDouble(dx, IDC_DIAMETER, o.width, -1);
  dlgDDXInt(dx, IDC_SLICES, o.slices);
  DDX_DispAttFont(dx, IDC_NAMES_FONT, IDC_NAMES, o.holeName);
  DDX_DispAtt(dx, IDC_WATER_TABLE_COLOR, IDC_WATER_TABLE, o.waterTable);
  DDX_DispAttFont(dx, IDC_HORIZONS_FONT, IDC_HORIZONS, o.horizonId);
  DDX_DispAttLine(dx, IDC_SECTION_EDGES_LINE, IDC_SECTION_EDGES, o.sectionEdges);
  DDX_DispAtt(dx, -1, IDC_SECTION_FACES, o.sectionFaces);
  // The Soils and HGUs buttons share one value, exchanged through the id of the first button.
  dlgDDXRadio(dx, IDC_SOILS, o.displayByHgu);
  DDX_DispAttPoint(dx, IDC_POINTS_BUTTON, IDC_POINTS, o.samplePoint);
  DDX_DispAtt(dx, -1, IDC_POINTS_RAMP, o.pointsUseRamp);
  DDX_DispAttLine(dx, IDC_LINES_BUTTON, IDC_LINES, o.sampleLine);
  DDX_DispAtt(dx, -1, IDC_LINES_RAMP, o.linesUseRamp);
  DDX_DispAttLine(dx, IDC_PLOTS_BUTTON, IDC_PLOTS, o.samplePlot);
  dlgDDXDouble(dx, IDC_PLOT_LENGTH, o.plotScale, -1);
  DDX_DispAtt(dx, -1, IDC_SPECIFIED_RANGE, o.useSpecifiedRange);
  dlgDDXDouble(dx, IDC_RANGE_MIN, o.rangeMin, -1);
  dlgDDXDouble(dx, IDC_RANGE_MAX, o.rangeMax, -1);
}

// Recomputes every dependent state from the controls, not from m_options, so it is right while
// edits are still pending and can be called at any time once the controls exist.
void CDlgDispOptsBorehole::UpdateControls() {
  // Only the Material mode switches the button off; Auto and Specified leave it enabled.
  dlgEnableItem(this, IDC_EDGES_COLOR, combo(this, IDC_EDGE_MODE)->currentIndex() != kBhEdgeMaterial);
  // Edges and faces share the diameter and slice count, so either one keeps both fields enabled.
  // With edges off and faces on, they can still be edited.
  const bool cylinder = dlgIsChecked(this, IDC_EDGES) || dlgIsChecked(this, IDC_FACES);
  dlgEnableItem(this, IDC_DIAMETER, cylinder);
  dlgEnableItem(this, IDC_SLICES, cylinder);
  dlgEnableItem(this, IDC_POINTS_RAMP, dlgIsChecked(this, IDC_POINTS));
  dlgEnableItem(this, IDC_LINES_RAMP, dlgIsChecked(this, IDC_LINES));
  dlgEnableItem(this, IDC_PLOT_LENGTH, dlgIsChecked(this, IDC_PLOTS));
  dlgEnableItem(this, IDC_PLOT_OPTIONS, dlgIsChecked(this, IDC_PLOTS));
  const bool specified = dlgIsChecked(this, IDC_SPECIFIED_RANGE);
  dlgEnableItem(this, IDC_RANGE_MIN, specified);
  dlgEnableItem(this, IDC_RANGE_MAX, specified);
}

// Stores the two modes, invalidates what depends on the options and leaves closing to the base
// class. The invalidation runs on every OK, even if no option changed.
void CDlgDispOptsBorehole::OnOK() {
  const int edgeMode = combo(this, IDC_EDGE_MODE)->currentIndex();
  // An index of -1 means no selection and keeps the old mode. The attribute is marked dirty only
  // on a real change: going from 0 to 2 stores 2 and sets the flag, while picking 0 again does
  // neither.
  if (edgeMode >= 0 && edgeMode != m_options.edgeColor) {
    m_options.edgeColor = edgeMode;
    m_options.edges.SetDirty(1);
  }
  const int sectionMode = combo(this, IDC_SECTION_EDGE_MODE)->currentIndex();
  if (sectionMode >= 0 && sectionMode != m_options.sectionEdgeColor) {
    m_options.sectionEdgeColor = sectionMode;
    m_options.sectionEdges.SetDirty(1);
  }
  // A value of -1 has all bits set, so every kind of rebuild is requested for each borehole. An
  // empty list simply skips the loop.
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) b->rebuildFlags = -1;
  // Cross sections carry their own built state, so flagging the boreholes alone would not cover
  // them.
  bxMarkAllXSectsNotBuilt();
  setProjectModifiedFlags(kEditModifiedFlag, 1);
  drRequestRedraw(0);
  CPropertyPageZELT::OnOK();
}

// The first function decides whether the page is offered, by testing for the borehole module's
// root in the tree. The second creates a fresh page on each call, bound to the record from
// bhGetDisplayOptions.
void bhRegisterDisplayOptionsPage() {
  dpRegisterDisplayOptionsKind(
      {kDispOptsBorehole, [] { return ptModuleRootExists(MK_BOREHOLE); },
       [] { return std::make_unique<SingleRecordPage<CDlgDispOptsBorehole, bhdispoptsrec>>(&bhGetDisplayOptions); }});
}
