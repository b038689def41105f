#pragma once
// The "Grid Layers" page of the 3D grid's contour options: which values the layer contours show, and
// whether the grid's own scheme or a scatter interpolation puts them at the cell corners.
#include "geom/grid/LayerContourArrays.h"
#include "uikit/ui/PropertyPageZELT.h"

class CGridDataSourceGroup;

class CDlgGridLayersContours : public CPropertyPageZELT {
 public:
  enum { IDC_AUTO_INTERPOLATE = 2447, IDC_TRUNCATE = 2448, IDC_INTERPOLATION = 1798 };

  explicit CDlgGridLayersContours(QWidget* parent = nullptr);
  void OnOK() override;

  datasourcerec m_source;

 protected:
  bool OnInitDialog() override;

 private:
  void fill();
  void interpolationOptions();

  CGridDataSourceGroup* m_data;
  unsigned char m_autoInterpolate;
  unsigned char m_truncate;
};
