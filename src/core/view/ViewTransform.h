#pragma once
// Conversions between world, view and screen coordinates of the current view, the rounding of
// picked points, the pick ray, the view volume's extents and the camera.
#include "base/geom/Point3d.h"

// Subtracts the rotation centre, except in the screen projection mode. z is not magnified here.
void maTranslateToRotationCentre(Point3d& point);
// Each coordinate to the nearest multiple of the spacing, halves away from zero.
void maRoundToSpacing(double& x, double& y, double spacing);
// Snap spacing when snapping is on, else the precision spacing when rounding is on, else unchanged.
void maSnapToGrid(double& x, double& y);

// World to view: z magnified; with relative, the offset is subtracted; plan view stops there.
void maWorldToView(double& x, double& y, double& z, bool relative);
void maWorldToViewPoint(Point3d& point, bool relative);
Point3d maWorldToViewCopy(const Point3d& point, bool relative);
void maViewToWorld(Point3d& point);
double maScreenToViewX(double screenX);
double maScreenToViewY(double screenY);
double maViewToScreenX(double viewX);
double maViewToScreenY(double viewY);
void maScreenToView(int screenX, int screenY, double* viewX, double* viewY);
// Always through the matrix.
void maWorldToScreen(const Point3d& point, double* screenX, double* screenY);
void maWorldToScreenXYZ(double x, double y, double z, double* screenX, double* screenY);
IntPoint2d maWorldToScreenRounded(const Point3d& point);
// 0 when a point was produced; 1 in an oblique view whose dip is not exactly 90 and from below.
int maScreenToWorld(const IntPoint2d& screen, Point3d* world);
// The screen point snapped through the world point; 1 (screen point kept) when there is none.
int maSnapScreenPoint(IntPoint2d& screen, Point3d* world);
// The pick ray of the screen point meeting the plane a x + b y + c z + d = 0.
bool maScreenToPlane(int screenX, int screenY, double a, double b, double c, double d, Point3d& point);
// The same routine under the name the grid edits know it by: the line of sight through the pixel
// meeting a plane.
inline constexpr auto& maIntersectViewLineWithPlane = maScreenToPlane;
// The world z for a view y at (x, y); failure 1 when the view's y axis has no z component.
void maViewYToWorldZ(double x, double y, double viewY, double* z, int* failure);
void maMagnifyNormal(Point3d& normal);
// The world rectangle the current window shows in plan view; false in any other view.
bool maGetVisibleRect(double& minX, double& minY, double& maxX, double& maxY);
// Each output may be null.
void maGetViewExtents(double* minX, double* minY, double* minZ, double* maxX, double* maxY, double* maxZ);
// 1 outside plan view (nothing written), else 0.
int maGetPlanViewExtents(double* minX, double* minY, double* maxX, double* maxY);
void maGetCamera(double lookAt[4], double up[4], double direction[4], double* width, double* height);
Point3d maComputeUpVector(double bearing, double dip);
Point3d maEyePoint(double bearing, double dip, const Point3d& base);
// The inverse of maEyePoint; an eye on the look-at point gives the stored bearing and dip.
void maAnglesFromEye(const Point3d& eye, const Point3d& lookAt, double upZ, double* dip, double* bearing);
// Widens a box by 5 percent each side unless it is a point.
void maAddBoxMargin(double& minX, double& minY, double& maxX, double& maxY);
