#pragma once
// "Coordinate Conversion": one typed point converted between two systems ("Convert" shows the
// result); OK hands the last converted point back and says whether the caller is to create a
// point there.
#include "base/geom/Point3d.h"
#include "gis/coords/CoordinateSystem.h"
#include "uikit/ui/DialogZELT.h"

class CCoordTabs;
class CDlgCoord;
class CEditZELTFloat;

class CDlgSingleCoordConvOpts : public CDialogZELT {
 public:
  // pointKind 3 offers to create a mesh point, any other value a feature point.
  CDlgSingleCoordConvOpts(const Point3d& point, int pointKind = 9, QWidget* parent = nullptr);

  CDlgCoord& FromPage();
  CDlgCoord& ToPage();
  // Converts the typed point; false (result unchanged) when the systems cannot be converted.
  bool Convert();

  Point3d typedPoint;
  Point3d convertedPoint{0, 0, 0};
  int pointKind;
  bool createPoint = false;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void LayOutInputRows();
  void ShowTypedPoint();
  void ShowResult();
  void OnDecimalLeft(int id);
  void OnDmsLeft(int id);

  CCoordTabs* m_from;
  CCoordTabs* m_to;
  // The z edit shares its id (16) with a page's CPP longitude, so it is kept.
  CEditZELTFloat* m_zEdit = nullptr;
};

// The systems the dialog remembers between uses.
extern ECoordinateSystem csSinglePointFrom;
extern ECoordinateSystem csSinglePointTo;

// Edit > Single Point Transformation... (and the image registration): runs the dialog on the point
// with the systems remembered from its last use. True on OK, with the last converted point (zeros
// when "Convert" was never used) and the state of the create check box; the systems are remembered.
bool csSinglePointDialog(const Point3d* point, Point3d& outPoint, bool& createPoint, int pointKind);
