#pragma once
// What is selected, as the status line and the four fields X, Y, Z, F of the coordinate bar show it.
// One builder per selectable kind fills the record; the first that claims the selection wins.
#include <functional>
#include <string>
#include <vector>

// Field state bits.
enum : unsigned {
  XYZF_ENABLED = 0x1,
  XYZF_READ_ONLY = 0x2,
  XYZF_MIXED = 0x4,  // the members differ: the field is shown empty
  XYZF_RANGED = 0x8,
};
// Shorthands of the builders.
constexpr unsigned kFieldEdit = XYZF_ENABLED;
constexpr unsigned kFieldReadOnly = XYZF_ENABLED | XYZF_READ_ONLY;
constexpr unsigned kFieldOff = XYZF_READ_ONLY | XYZF_MIXED;

struct XYZFInfo {
  int kind = -1;  // tool id of the kind that claimed the selection
  double x = 0, y = 0, z = 0, f = 0;
  double xMin, yMin, zMin, fMin;
  double xMax, yMax, zMax, fMax;
  unsigned xFlags = 0, yFlags = 0, zFlags = 0, fFlags = 0;
  std::string text;
  std::string text2;
  XYZFInfo();
};

void ewResetSelectionInfo(XYZFInfo& info);
// A builder of the modules above this layer (the particle sets): asked after the kinds here, in the
// order added; true when it claims the selection.
using SelectionInfoBuilder = std::function<bool(XYZFInfo& info)>;
void ewAddSelectionInfoBuilder(SelectionInfoBuilder builder);
// What a simulator on the 3D mesh adds to the lines of its selected nodes: the conditions of one
// boundary node, and the flux figures of the selection, false when the active dataset holds no flux.
struct noderec;
struct FluxTotals {
  double flux = 0, total = 0, positive = 0, negative = 0;
};
using BoundaryNodeConditions = std::function<std::string(const noderec& node)>;
using SelectedNodeFlux = std::function<bool(FluxTotals& totals)>;
void ewSetMeshNodeTexts(BoundaryNodeConditions conditions, SelectedNodeFlux flux);
// "Number selected: n", followed under ten names by "; Names: " and each name with a comma after it,
// the last comma a blank.
std::string ewCountWithNames(const std::vector<std::string>& names);
// Resets the record and asks the builders in their order; true when one claimed the selection.
bool GetSelectionInfo(XYZFInfo& info);

// The coordinate bar re-reads the selection: the status line takes the text and the bar (when the
// frame installed one) the fields.
void ewUpdateXYZFBar();
// The bar's values alone, the status text left as it is: a dataset refresh changes no selection,
// and a message a reader has just shown stays.
void ewRefreshXYZFBarValues();
// From now on every full redraw ends with ewUpdateXYZFBar, so the bar follows what was drawn.
void ewInstallRedrawRefresh();
using XYZFBarHost = std::function<void(const XYZFInfo& info)>;
void ewSetXYZFBarHost(XYZFBarHost host);

// Live values pushed while something is dragged: each is truncated toward zero to a whole number,
// which the bar shows until its next refresh. field: 0 X, 1 Y, 2 Z, 3 F.
using XYZFBarLiveHost = std::function<void(int field, int value)>;
void ewSetXYZFBarLiveHost(XYZFBarLiveHost host);
void ewSetXYZFBarXYZ(double x, double y, double z);
void ewSetXYZFBarX(double x);
void ewSetXYZFBarY(double y);
void ewSetXYZFBarZ(double z);
void ewSetXYZFBarF(double f);
