#pragma once
// The page that edits one coordinate system: kind, ellipsoid, horizontal units, zone or hemisphere
// or CPP origin, HPGN area, vertical datum and units. Every choice is stored in `system` at once;
// owners copy a record in before the page is shown and read it after commit().
#include <functional>

#include "gis/coords/CoordinateSystem.h"
#include "uikit/ui/PropertyPageZELT.h"

class CComboBoxZELT;

// The kind of the system the data extents of the open pages are given in, shared by both pages of
// a transformation dialog, and the last east / west choice of any page (1 west).
extern int csDataKind;
extern int csLastGeoLon;

class CDlgCoord : public CPropertyPageZELT {
 public:
  // Resets the local translate / rotate / scale transform to the identity.
  explicit CDlgCoord(bool isTargetSystem, QWidget* parent = nullptr);

  // The record as owners read it: the UTM zone index made absolute, geographic kinds in degrees.
  ECoordinateSystem CommittedSystem() const;
  // Stores CommittedSystem() into `system`; the zone list then counts from zone 1.
  void commit();

  // Lays the page out for the kind of `system`, filling the kind, datum and units lists first when
  // fillLists is set; kinds with a fixed ellipsoid, hemisphere or datum force them into `system`.
  void UpdateForKind(bool fillLists);
  void FillHpgnAreaList();
  // The UTM zones (kinds 5-8) or state-plane zones (kinds 9-11) into the first parameter list.
  void FillZoneList(int kind);
  void FillEllipsoidList();
  void UpdateEllipsoidLocation();

  void SetDataExtents(double xmin, double xmax, double ymin, double ymax);

  ECoordinateSystem system;
  int zoneListOffset = 0;
  unsigned char isTargetSystem;
  double dataExtents[4] = {0.0, 0.0, 0.0, 0.0};  // x min, x max, y min, y max
  // 1 lists only the UTM zones the data covers; 2 never limits and leaves csDataKind alone.
  int zoneLimitMode = 0;
  // Called after the user changed the kind (the single point dialog lays its input rows out again).
  std::function<void()> onKindChanged;

 protected:
  bool OnInitDialog() override;

 private:
  void OnKindSelected(int index);
  void OnEllipsoidSelected(int index);
  void OnFirstParameterSelected(int index);
  void OnSecondParameterSelected(int index);
  void OnDefineEllipsoid();
  bool DataFitsGeographic() const;
  void ApplyEllipsoidRules();
  CComboBoxZELT* combo(int id) const;
  void fill(int id, const char* const* texts, int count);
  void select(int id, int index);

  bool m_filling = false;
};
