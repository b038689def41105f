#pragma once
// The "MODAEM" page of the display options: pathlines and their direction arrows, dry wells, the
// reference point, the head contours with their options, the mesh and its values. It edits a copy
// of the MODAEM display items; OK of the page marks the contours for recomputing only when their
// settings were touched.
#include "map/display/MapDisplaySettings.h"
#include "uikit/ui/PropertyPageZELT.h"

class CDlgAemDisplay : public CPropertyPageZELT {
 public:
  enum {
    IDC_PATHLINES = 2501, IDC_PATHLINES_COLOR, IDC_MAX_TIME, IDC_ARROWS, IDC_ARROWS_COLOR, IDC_ARROW_LENGTH,
    IDC_ARROW_INTERVAL, IDC_DRY_WELLS, IDC_DRY_WELLS_COLOR, IDC_REF_POINT, IDC_REF_POINT_COLOR, IDC_CONTOURS,
    IDC_CONTOUR_OPTIONS, IDC_MAP_ELEVATIONS, IDC_NODE_VALUES, IDC_BACKGROUND_MESH, IDC_MESH_DENSITY,
  };

  explicit CDlgAemDisplay(QWidget* parent = nullptr);

  void OnOK() override;
  // Whether "Contours", "Map elevations" or the contour options were touched since opening.
  bool Changed() const { return m_changed; }

  MapModaemBcDisplay m_options;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void updateEnabled();
  void onContourOptions();

  bool m_changed = false;
};
