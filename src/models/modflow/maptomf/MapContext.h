#pragma once
// The feature-cell context of Map -> MODFLOW: one feature of a coverage, the current 3D cell with
// the feature's share of it and its place along an arc, and the stress period being transferred.
// The value routines read the feature's attributes and write the cell into the current cache set.
#include <set>
#include <string>
#include <vector>

class ECovAtts;
struct farcrec;
struct fpolyrec;
struct gridcellrec;

struct EMfMapContext {
  ECovAtts* atts = nullptr;
  int kind = 0;  // 0 point, 2 arc, 3 polygon (the attribute-table codes)
  int featureId = 0;
  const farcrec* arc = nullptr;
  const fpolyrec* polygon = nullptr;
  gridcellrec* cell = nullptr;
  double factor = 1.0;    // the feature's share of the cell: a length, an area or a point's part
  double position = 1.0;  // 0 at an arc's start node, 1 at its end node
  std::string mapId;
  std::string bcType;
  int period = 0;
  double periodStart = 0.0, periodEnd = 0.0;
  bool extrapolated = false;

  // The period value of a property: its constant, or the mean of its " TS" series over the period.
  // Properties the arc table keeps per end ("Node1 "/"Node2 " columns) are interpolated at the
  // position; an arc with a series at one end only is noted for the constant-end warning.
  double PeriodValue(const std::string& name);
  // The conductance rule: a constant above 0 and any series value are multiplied by the factor.
  double Conductance();

  void AddGeneralHeadValues();
  void AddDrainValues();
  void AddRiverValues();
  void AddWellValues();
  void AddSpecFlowValues();
  void AddSeepageFaceValues();
};

// Walks the stress periods and hands the cell to the value routine of the feature's type; cells that
// are inactive, excluded (specified heads) or past the IBOUND array get nothing.
bool mfiTransferCellPeriods(EMfMapContext& context, const std::set<int>& excluded, const std::vector<int>& ibound);

// The record of arcs with a series at one end and a constant at the other, by coverage tree path.
void mfiNoteConstantEndArc(const ECovAtts& atts, int arcId);
int mfiHasConstantEndArcs();
std::string mfiFormatConstantEndArcWarning();
void mfiClearConstantEndArcs();
