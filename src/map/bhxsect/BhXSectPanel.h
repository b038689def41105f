#pragma once
// Panel coordinates of a borehole cross section. A panel point (x, y) stands for the world point at
// the fraction x / hScale of the plan line from the left borehole's top to the right borehole's top,
// at elevation y / vScale. Stored records have hScale = vScale = 1 and are not mirrored; only the
// editor and the face builder change the scales while they work. Also the two panel arc attributes.
#include <functional>

#include "base/geom/Point3d.h"

struct bhxsectrec;
struct farcrec;
struct fpointrec;
class coveragerec;

// Arc roles of arcRole.
enum : int {
  BX_ARC_LEFT = 1,
  BX_ARC_RIGHT = 2,
  BX_ARC_TOP = 3,
  BX_ARC_BOTTOM = 4,
  BX_ARC_INTERIOR = -2,
  BX_ARC_NEW = -1,
};

// The HGU ID of the contact at the upper end of a borehole arc, and the arc's role.
int& arcHgu(farcrec* arc);
int& arcRole(farcrec* arc);
int arcHgu(const farcrec* arc);
int arcRole(const farcrec* arc);
bool bxIsBoreholeArc(const farcrec* arc);
// The side mark of a node: 1 on the left borehole, 2 on the right one, 0 elsewhere.
void bxSetSideMark(fpointrec* node, int side);
int bxGetSideMark(const fpointrec* node);

// a equals b within e relative: |a - b| <= e |a + b|, so that a comparison with 0 is exact.
bool bxRelEqual(double a, double b, double e);
inline constexpr double kBxE52 = 2.220446049250313e-16;
inline constexpr double kBxE23 = 1.1920929e-7;

// World (X, Y, Z) of a panel point; (0, 0, 0) without both boreholes. Z is y itself.
Point3d bxPanelToWorld(const bhxsectrec& record, double x, double y);
// The panel point of a world point on the plan line between the tops, else (0, 0).
Point3d bxWorldToPanel(const bhxsectrec& record, double X, double Y, double Z);
// The plan distance between the two borehole tops; 0 without both.
double bxPlanLength(const bhxsectrec& record);
// Every free point, node and vertex of the panel.
void bxForEachPanelPoint(coveragerec* panel, const std::function<void(fpointrec*)>& visit);
void bxSetHorizontalScale(bhxsectrec& record, double s);
void bxSetVerticalScale(bhxsectrec& record, double s);
void bxSetPlanLengthScale(bhxsectrec& record);
// Back to the stored form: scales 1, unmirrored, faces no longer valid.
void bxNormalizeXSect(bhxsectrec& record);
// Swaps the boreholes and turns x into hScale - x.
void bxMirrorXSect(bhxsectrec& record);
// Deselects the panel's points, arcs and polygons.
void bxClearPanelSelection(bhxsectrec& record);
