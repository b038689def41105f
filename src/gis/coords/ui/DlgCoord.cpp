/*
 * Edits one coordinate system record through controls whose visibility, contents and enabled state
 * depend on the chosen kind. UpdateForKind rebuilds the page from the record, and the selection
 * handlers write the user's picks back into it. While a shortened UTM list is shown, utmZoneIndex
 * counts from the list's first entry and zoneListOffset holds the difference, so owners need
 * CommittedSystem or commit to get the real index. The globals csDataKind and csLastGeoLon carry
 * the data's kind and its east or west sign between pages for the zone limit.
 */
#include "gis/coords/ui/DlgCoord.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "base/Messages.h"
#include "gis/coords/CoordLabels.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/CoordTables.h"
#include "gis/coords/UtmZoneList.h"
#include "gis/coords/ui/DlgEllipse.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

int csDataKind = CS_LOCAL;
int csLastGeoLon = CS_WEST;

namespace {

enum {
  IDC_KIND = 8, IDC_ELLIPSOID = 9, IDC_UNITS = 10, IDC_FIRST_LABEL = 13, IDC_SECOND_LABEL = 14, IDC_CPP_LAT = 15,
  IDC_CPP_LON = 16, IDC_FIRST = 17, IDC_SECOND = 18, IDC_HPGN_LABEL = 19, IDC_HPGN = 20, IDC_LOCATION = 21,
  IDC_DEFINE = 22, IDC_VERT_DATUM = 25, IDC_VERT_UNITS = 26,
};

// Entry order matches the stored values, since the list index goes straight into geoLat or geoLon;
// West is 1, as CS_WEST.
const char* const kNorthSouth[] = {"North", "South"};
const char* const kEastWest[] = {"East", "West"};
const char* const kHemispheres[] = {"Northern", "Southern"};

bool isDatumKind(int kind) {
  ECoordinateSystem probe;
  probe.horizDatum = kind;
  return probe.isDatumBased();
}

QLabel* label(const char* text, int id, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  if (id) setKitControlId(l, id);
  return l;
}

}  // namespace

CDlgCoord::CDlgCoord(bool isTarget, QWidget* parent) : CPropertyPageZELT(4373, parent), isTargetSystem(isTarget) {
  csLocalTransform = csLocalTransformRec{};
  setWindowTitle("Coordinate System");
  auto* grid = new QGridLayout(this);
  int row = 0;
  auto addCombo = [&](const char* text, int labelId, int id) {
    grid->addWidget(label(text, labelId, this), row, 0);
    auto* box = new CComboBoxZELT(id, this);
    grid->addWidget(box, row++, 1);
    return box;
  };
  auto* kinds = addCombo("Horizontal System:", 0, IDC_KIND);
  auto* ellipsoids = addCombo("Ellipsoid:", 0, IDC_ELLIPSOID);
  auto* define = new QPushButton("Define...", this);
  setKitControlId(define, IDC_DEFINE);
  // addCombo has already moved row on, so a control beside the list just added goes to row - 1.
  grid->addWidget(define, row - 1, 2);
  grid->addWidget(label("", IDC_LOCATION, this), row++, 1, 1, 2);
  addCombo("Units:", 0, IDC_UNITS);
  auto* first = addCombo("", IDC_FIRST_LABEL, IDC_FIRST);
  grid->addWidget(new CEditZELTFloat(IDC_CPP_LAT, this), row - 1, 2);
  auto* second = addCombo("", IDC_SECOND_LABEL, IDC_SECOND);
  grid->addWidget(new CEditZELTFloat(IDC_CPP_LON, this), row - 1, 2);
  auto* hpgn = addCombo("HPGN Area:", IDC_HPGN_LABEL, IDC_HPGN);
  auto* vertDatum = addCombo("Vertical Datum:", 0, IDC_VERT_DATUM);
  auto* vertUnits = addCombo("Vertical Units:", 0, IDC_VERT_UNITS);
  grid->setRowStretch(row, 1);

  // The handlers ignore signals raised while UpdateForKind or OnEllipsoidSelected changes the
  // lists, so a rebuild cannot overwrite the record it is reading.
  auto onPick = [this](CComboBoxZELT* box, auto handler) {
    connect(box, &QComboBox::activated, this, [this, handler](int index) {
      if (!m_filling) (this->*handler)(index);
    });
  };
  onPick(kinds, &CDlgCoord::OnKindSelected);
  onPick(ellipsoids, &CDlgCoord::OnEllipsoidSelected);
  onPick(first, &CDlgCoord::OnFirstParameterSelected);
  onPick(second, &CDlgCoord::OnSecondParameterSelected);
  connect(combo(IDC_UNITS), &QComboBox::activated, this, [this](int index) { system.horizUnits = index; });
  connect(hpgn, &QComboBox::activated, this, [this](int index) { system.hpgnArea = index; });
  connect(vertDatum, &QComboBox::activated, this, [this](int index) { system.vertDatum = index; });
  connect(vertUnits, &QComboBox::activated, this, [this](int index) { system.vertUnits = index; });
  for (int id : {IDC_CPP_LAT, IDC_CPP_LON}) {
    auto* edit = static_cast<CEditZELTFloat*>(kitDialogItem(this, id));
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, id] {
      (id == IDC_CPP_LAT ? system.cppLat : system.cppLon) = edit->GetDouble();
    });
  }
  connect(define, &QPushButton::clicked, this, [this] { OnDefineEllipsoid(); });
}

CComboBoxZELT* CDlgCoord::combo(int id) const { return static_cast<CComboBoxZELT*>(kitDialogItem(this, id)); }

void CDlgCoord::fill(int id, const char* const* texts, int count) {
  CComboBoxZELT* box = combo(id);
  box->clear();
  for (int i = 0; i < count; ++i) box->AddString(texts[i]);
}

void CDlgCoord::select(int id, int index) { combo(id)->setCurrentIndex(index); }

void CDlgCoord::SetDataExtents(double xmin, double xmax, double ymin, double ymax) {
  dataExtents[0] = xmin;
  dataExtents[1] = xmax;
  dataExtents[2] = ymin;
  dataExtents[3] = ymax;
}

bool CDlgCoord::OnInitDialog() {
  CPropertyPageZELT::OnInitDialog();
  // A target page outside mode 2 declares its own starting kind as the data's kind; a source page
  // does so only when the user picks one. This must precede UpdateForKind, whose zone list depends
  // on csDataKind.
  if (zoneLimitMode != 2 && isTargetSystem) csDataKind = system.horizDatum;
  UpdateForKind(true);
  return true;
}

ECoordinateSystem CDlgCoord::CommittedSystem() const {
  ECoordinateSystem committed;
  committed.copy(system);
  // With a list that starts at zone 14 the offset is 13, so its third entry, index 2, becomes 15,
  // which is zone 16.
  if (committed.isUTM()) committed.setUtmZoneIndex(committed.utmZoneIndex + zoneListOffset);
  if (committed.isGeographic()) committed.horizUnits = CS_DEGREES;
  return committed;
}

// The offset goes to 0 once the index has absorbed it; otherwise a second commit or the next
// FillZoneList would add it again.
void CDlgCoord::commit() {
  system.copy(CommittedSystem());
  zoneListOffset = 0;
}

// The lists under fillLists are the same for every kind, so OnInitDialog asks for them and a
// change of kind does not. Fields the kind dictates are corrected in the record before their lists
// select them.
void CDlgCoord::UpdateForKind(bool fillLists) {
  m_filling = true;
  const int kind = system.horizDatum;
  if (fillLists) {
    fill(IDC_KIND, csKindLabels.data(), CS_KIND_COUNT);
    fill(IDC_VERT_DATUM, csVertDatumLabels.data(), static_cast<int>(csVertDatumLabels.size()));
    fill(IDC_UNITS, csLengthUnitLabels.data(), static_cast<int>(csLengthUnitLabels.size()));
    fill(IDC_VERT_UNITS, csLengthUnitLabels.data(), static_cast<int>(csLengthUnitLabels.size()));
  }
  const bool geographic = system.isGeographic(), utm = system.isUTM(), statePlane = system.isStatePlane();
  const bool cpp = system.isCPP();
  dlgShowItem(this, IDC_FIRST_LABEL, kind != CS_LOCAL);
  dlgShowItem(this, IDC_SECOND_LABEL, geographic || utm || cpp);
  dlgShowItem(this, IDC_FIRST, geographic || utm || statePlane);
  dlgShowItem(this, IDC_SECOND, geographic || utm);
  dlgShowItem(this, IDC_CPP_LAT, cpp);
  dlgShowItem(this, IDC_CPP_LON, cpp);
  if (utm) {
    dlgSetItemText(this, IDC_FIRST_LABEL, "UTM Zone:");
    dlgSetItemText(this, IDC_SECOND_LABEL, "Hemisphere:");
    // Only CS_UTM keeps a chosen hemisphere; the other UTM kinds are forced north and their
    // hemisphere list is disabled.
    if (kind != CS_UTM) system.geoLat = CS_NORTH;
    FillZoneList(kind);
    fill(IDC_SECOND, kHemispheres, 2);
    select(IDC_SECOND, system.geoLat);
    dlgEnableItem(this, IDC_SECOND, kind == CS_UTM);
  } else if (statePlane) {
    dlgSetItemText(this, IDC_FIRST_LABEL, "St. Plane Zone:");
    FillZoneList(kind);
  } else if (cpp) {
    dlgSetItemText(this, IDC_FIRST_LABEL, "Latitude:");
    dlgSetItemText(this, IDC_SECOND_LABEL, "Longitude:");
    dlgSetItemDouble(this, IDC_CPP_LAT, system.cppLat, -1);
    dlgSetItemDouble(this, IDC_CPP_LON, system.cppLon, -1);
  } else if (geographic) {
    dlgSetItemText(this, IDC_FIRST_LABEL, "Latitude:");
    dlgSetItemText(this, IDC_SECOND_LABEL, "Longitude:");
    if (kind != CS_GEOGRAPHIC) {
      system.geoLat = CS_NORTH;
      system.geoLon = CS_WEST;
    }
    fill(IDC_FIRST, kNorthSouth, 2);
    fill(IDC_SECOND, kEastWest, 2);
    select(IDC_FIRST, system.geoLat);
    select(IDC_SECOND, system.geoLon);
    dlgEnableItem(this, IDC_FIRST, kind == CS_GEOGRAPHIC);
    dlgEnableItem(this, IDC_SECOND, kind == CS_GEOGRAPHIC);
  }

  FillHpgnAreaList();
  const bool hpgn = system.isHPGN();
  dlgShowItem(this, IDC_HPGN_LABEL, hpgn);
  dlgShowItem(this, IDC_HPGN, hpgn);

  FillEllipsoidList();
  ApplyEllipsoidRules();

  // A vertical datum is kept only for datum-based kinds; leaving them drops it to local, and
  // coming back does not restore it.
  if (!isDatumKind(kind)) system.vertDatum = CS_VERT_LOCAL;
  dlgEnableItem(this, IDC_VERT_DATUM, isDatumKind(kind));

  if (geographic) {
    select(IDC_UNITS, -1);
  } else {
    // CommittedSystem stores degrees for geographic kinds, so a record that was geographic needs a
    // length unit before the units list can show it.
    if (system.horizUnits == CS_DEGREES) system.horizUnits = CS_METERS;
    select(IDC_UNITS, system.horizUnits);
  }
  dlgEnableItem(this, IDC_UNITS, !geographic);
  select(IDC_KIND, kind);
  select(IDC_VERT_DATUM, system.vertDatum);
  select(IDC_VERT_UNITS, system.vertUnits);
  m_filling = false;
}

// Forces the ellipsoid that belongs to a datum, then matches the controls to it. CS_GEOGRAPHIC and
// CS_UTM keep the user's choice, and Define appears only when that choice is the user ellipsoid.
void CDlgCoord::ApplyEllipsoidRules() {
  const int kind = system.horizDatum;
  const bool chooses = kind == CS_GEOGRAPHIC || kind == CS_UTM;
  if (kind == CS_GEOGRAPHIC_NAD27 || kind == CS_UTM_NAD27 || kind == CS_STATE_PLANE_NAD27)
    system.ellipse = CS_CLARKE_1866;
  else if (isDatumKind(kind))
    system.ellipse = CS_GRS_1980;
  dlgEnableItem(this, IDC_ELLIPSOID, chooses);
  dlgShowItem(this, IDC_DEFINE, chooses && system.ellipse == CS_USER_ELLIPSOID);
  UpdateEllipsoidLocation();
  select(IDC_ELLIPSOID, system.ellipse);
}

void CDlgCoord::FillHpgnAreaList() {
  fill(IDC_HPGN, csHpgnAreaNames.data(), CS_HPGN_AREA_COUNT);
  select(IDC_HPGN, system.hpgnArea);
}

void CDlgCoord::FillZoneList(int kind) {
  CComboBoxZELT* zones = combo(IDC_FIRST);
  zones->clear();
  if (kind >= CS_STATE_PLANE_NAD27 && kind <= CS_STATE_PLANE_HPGN) {
    const bool nad27 = kind == CS_STATE_PLANE_NAD27;
    const int count = nad27 ? CS_NAD27_ZONE_COUNT : CS_NAD83_ZONE_COUNT;
    fill(IDC_FIRST, nad27 ? csNad27ZoneNames.data() : csNad83ZoneNames.data(), count);
    // The two zone tables have their own lengths, so an index kept from the other one is clamped
    // to the last entry.
    system.setSpcZoneIndex(std::clamp(system.spcZoneIndex, 0, count - 1));
    select(IDC_FIRST, system.spcZoneIndex);
    dlgEnableItem(this, IDC_FIRST, true);
    return;
  }
  // Makes the index absolute with the old list's offset before a new offset is chosen; without
  // this a rebuilt list would select a different zone.
  system.setUtmZoneIndex(system.utmZoneIndex + zoneListOffset);
  zoneListOffset = 0;
  // The extents can be read as longitudes only while the data's kind is a geographic one.
  const bool limit = zoneLimitMode == 1 && isTargetSystem && csDataKind >= CS_GEOGRAPHIC &&
                     csDataKind <= CS_GEOGRAPHIC_NAD83;
  csUtmZoneRange range;
  const bool listed =
      csUtmZoneListRange(kind, limit, dataExtents[0], dataExtents[1], csLastGeoLon == CS_WEST, range);
  dlgEnableItem(this, IDC_FIRST, listed);
  // With no zone left the list stays empty and disabled, and the index stays absolute with offset
  // 0.
  if (!listed) return;
  zoneListOffset = range.offset;
  for (int index = range.offset; index <= range.lastIndex; ++index)
    zones->AddString(QString::fromStdString(csUtmZoneLabel(index + 1)));
  // For zones 14 to 16, absolute index 14 gives 14 - 13 = 1, zone 15, while index 9 gives -4 and
  // is clamped to 0, zone 14.
  system.utmZoneIndex = std::clamp(system.utmZoneIndex - zoneListOffset, 0, range.lastIndex - range.offset);
  select(IDC_FIRST, system.utmZoneIndex);
}

void CDlgCoord::FillEllipsoidList() {
  CComboBoxZELT* box = combo(IDC_ELLIPSOID);
  box->clear();
  for (const csEllipsoidRec& ellipsoid : csEllipsoidTable) box->AddString(ellipsoid.name);
}

void CDlgCoord::UpdateEllipsoidLocation() {
  const bool shown = system.horizDatum == CS_GEOGRAPHIC || system.horizDatum == CS_UTM;
  dlgSetItemText(this, IDC_LOCATION,
                 shown ? QString::fromStdString(csEllipsoidLocation(system.ellipse)) : QString(" "));
}

// A target page in mode 1 or 2 passes without a look at its extents. Otherwise all four must be
// possible degrees: an x of 500000 fails the 180 limit.
bool CDlgCoord::DataFitsGeographic() const {
  if (zoneLimitMode != 0 && isTargetSystem) return true;
  const auto within = [](double v, double limit) { return v >= -limit && v <= limit; };
  return within(dataExtents[0], 180) && within(dataExtents[1], 180) && within(dataExtents[2], 90) &&
         within(dataExtents[3], 90);
}

void CDlgCoord::OnKindSelected(int index) {
  if (index == CS_GEOGRAPHIC && !DataFitsGeographic()) {
    utMessage(MSG_WARNING, "Current data cannot be Geographic.");
    // The list already shows the refused entry, so it is set back to the kind still in the record.
    select(IDC_KIND, system.horizDatum);
    return;
  }
  system.horizDatum = index;
  // The source page's kind describes the extents, and the target page reads it when it next builds
  // its zone list.
  if (!isTargetSystem) csDataKind = index;
  UpdateForKind(false);
  if (onKindChanged) onKindChanged();
}

// Goes through ApplyEllipsoidRules so that the Define button and the location text follow the
// pick; m_filling is raised because that call selects in the list again.
void CDlgCoord::OnEllipsoidSelected(int index) {
  system.ellipse = index;
  m_filling = true;
  ApplyEllipsoidRules();
  m_filling = false;
}

// The index counts from the list's first entry, so for UTM it stays relative to zoneListOffset
// until commit.
void CDlgCoord::OnFirstParameterSelected(int index) {
  if (system.isUTM())
    system.setUtmZoneIndex(index);
  else if (system.isStatePlane())
    system.setSpcZoneIndex(index);
  else
    system.geoLat = index;
}

// For UTM the second list is the hemisphere and goes into geoLat, leaving csLastGeoLon untouched.
// For geographic kinds the pick is also remembered as the sign FillZoneList gives the extents.
void CDlgCoord::OnSecondParameterSelected(int index) {
  if (system.isUTM()) {
    system.geoLat = index;
    return;
  }
  system.geoLon = index;
  csLastGeoLon = index;
}

void CDlgCoord::OnDefineEllipsoid() {
  CDlgEllipse dialog(this);
  if (dialog.DoModal() != 1) return;
  // The page's record keeps the defined radii too, so that the owner's copy into the project
  // system does not undo them.
  system.majorR = csProjectCoordSys.majorR;
  system.minorR = csProjectCoordSys.minorR;
}
