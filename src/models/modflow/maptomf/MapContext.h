#pragma once
// The feature-cell context of Map -> MODFLOW: one feature of a coverage, the current 3D cell with
// the feature's share of it and its place along an arc, and the stress period being transferred.
// The value routines read the feature's attributes and write the cell into the current cache set.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class ECovAtts;
class coveragerec;
struct farcrec;
struct fpointrec;
struct fpolyrec;
struct gridcellrec;
struct tinrec;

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
  // In the areal pass the polygon supplies the recharge and ET of these columns (0-based row x
  // columns + column), whatever its type.
  bool arealPass = false;
  std::vector<int> arealColumns;
  // The feature's "Auto assign layer": above 0 a head, stage or bottom applies only to a cell that
  // holds it (2: whatever lies above the cell). A cell refused in the first period gets no entry.
  int elevationTest = 0;
  const std::vector<int>* ibound = nullptr;
  bool refused = false;
  bool ownsSegment = false;  // the cell whose reach recorded the arc's segment
  // The heads a MODAEM model gave by cell id, for a "MODAEM head" arc; null when none were computed.
  const std::map<int, double>* modaemHeads = nullptr;

  // The period value of a property: its constant, or the mean of its " TS" series over the period.
  // Properties the arc table keeps per end ("Node1 "/"Node2 " columns) are interpolated at the
  // position; an arc with a series at one end only is noted for the constant-end warning.
  double PeriodValue(const std::string& name);
  // The value of a property at the period's start (the later side of a jump in its series) or end
  // (the earlier side), per end along an arc as PeriodValue.
  double ValueAtPeriodEdge(const std::string& name, bool atStart);
  // The conductance rule: a constant above 0 and any series value are multiplied by the factor.
  double Conductance();

  void AddSpecHeadValues();
  void AddModaemHeadValues();
  void AddGeneralHeadValues();
  void AddDrainValues();
  void AddRiverValues();
  void AddWellValues();
  void AddSpecFlowValues();
  void AddSeepageFaceValues();
  void AddRechargeEtValues();
  void AddStreamValues();

 private:
  // The elevation lies above the cell's bottom and not above its top, unless no active cell lies
  // above it or the test is 2; always true with the test off. In the first period a cell that
  // fails is refused.
  bool PassesElevationTest(double elevation);

  // The property's TIN under the cell's centroid (at its nearest vertex outside the TIN) when its
  // " TIN" column names an existing TIN, the same at both ends of an arc; else its constant or the
  // series read by ofSeries, per end and interpolated at the position along an arc.
  double Value(const std::string& name, const std::function<double(int series)>& ofSeries);
  const tinrec* Tin(const std::string& name) const;
};

// The stage constant of the stream package a run found before it reset the packages (0 without one);
// a stream package the run makes anew takes it back.
double& mfiSavedStreamConstant();

// The context of a feature of the coverage with its type and feature key.
EMfMapContext mfiPolygonContext(const coveragerec& coverage, ECovAtts& atts, const fpolyrec& polygon,
                                const std::string& type);
EMfMapContext mfiArcContext(const coveragerec& coverage, ECovAtts& atts, const farcrec& arc, const std::string& type);
EMfMapContext mfiPointContext(const coveragerec& coverage, ECovAtts& atts, const fpointrec& point,
                              const std::string& type);
// The feature's "Type"; empty when the table, row or column is missing.
std::string mfiFeatureType(const ECovAtts& atts, int kind, int id);

// Walks the stress periods and hands the cell to the value routine of the feature's type (the areal
// routine in the areal pass); outside that pass cells that are inactive, excluded (specified heads)
// or past the IBOUND array get nothing. False when the routine refused the cell.
bool mfiTransferCellPeriods(EMfMapContext& context, const std::set<int>& excluded, const std::vector<int>& ibound);

// The record of arcs with a series at one end and a constant at the other, by coverage tree path.
void mfiNoteConstantEndArc(const ECovAtts& atts, int arcId);
int mfiHasConstantEndArcs();
std::string mfiFormatConstantEndArcWarning();
void mfiClearConstantEndArcs();
