#pragma once
// The feature-cell context of Map -> MODFLOW: one feature of a coverage, the current 3D cell with
// the feature's share of it and its place along an arc, and the stress period being transferred.
// The value routines read the feature's attributes and write the cell into the current cache set.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "models/modflow/maptomf/SourceSinkData.h"

class ECovAtts;
class coveragerec;
struct farcrec;
struct fpointrec;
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
  // The feature's attributes by its type; null for a type that carries none.
  std::unique_ptr<EMFSSData> data;
  int period = 0;
  double periodStart = 0.0, periodEnd = 0.0;
  bool extrapolated = false;
  // In the areal pass the polygon supplies the recharge and ET of these columns (0-based row x
  // columns + column), whatever its type.
  bool arealPass = false;
  std::vector<int> arealColumns;
  // A cell whose first-period value fails the elevation test is refused: it gets no entry.
  const std::vector<int>* ibound = nullptr;
  bool refused = false;
  bool ownsSegment = false;  // the cell whose reach recorded the arc's segment

  // The feature as the context's point, arc or polygon, with its key.
  void InitForPoint(ECovAtts& attributes, const fpointrec& point, const std::string& key);
  void InitForArc(ECovAtts& attributes, const farcrec& feature, const std::string& key);
  void InitForPolygon(ECovAtts& attributes, const fpolyrec& feature, const std::string& key);
  // The feature and its key; its "Type" ("NONE" when missing) chooses the attribute set, made and loaded.
  void SetFeature(ECovAtts& attributes, int featureKind, int id, const std::string& key);
  void SetCell(gridcellrec* current, double share, double along);
  bool GetValue(const std::string& name, double& value) const;
  bool GetTimeSeries(const std::string& name, int& seriesId) const;
  // Only a "MODAEM head" feature takes the heads.
  void SetHeadTable(const std::map<int, double>& heads);

  // The period value of a property of the attribute set: its value at the position, or the mean of
  // its " TS" series over the period.
  double PeriodValue(const std::string& name);
  // The same straight from the feature's row of the table (recharge, ET and lake columns).
  double TablePeriodValue(const std::string& name);
  // The value of a property at the period's start (the later side of a jump in its series) or end
  // (the earlier side).
  double ValueAtPeriodEdge(const std::string& name, bool atStart);
  // The conductance rule: a constant above 0 and any series value are multiplied by the factor.
  double Conductance();

  void AddSpecHeadValues();
  // A "MODAEM head" cell: the head the MODAEM model gave it at both ends of the period.
  void AddSpecHeadValue();
  void AddGeneralHeadValues();
  void AddDrainValues();
  void AddRiverValues();
  void AddWellValues();
  void AddSpecFlowValues();
  void AddSeepageFaceValues();
  void AddRechargeEtValues();
  void AddStreamValues();

 private:
  // The attribute set's test in the first period, whose result holds for every later one.
  bool PassesElevationTest(double elevation);
  double Average(int series);
  double EdgeValue(int series, bool atStart);
};

// The warning that a feature's series did not cover the stress periods, once while the program runs
// whichever mapping meets a gap first; the transport mapping words it its own way.
void mfiWarnExtrapolatedOnce(const std::string& text);

// The stage constant of the stream package a run found before it reset the packages (0 without one);
// a stream package the run makes anew takes it back.
double& mfiSavedStreamConstant();

// The context of a feature of the coverage with its feature key.
EMfMapContext mfiPolygonContext(const coveragerec& coverage, ECovAtts& atts, const fpolyrec& polygon);
EMfMapContext mfiArcContext(const coveragerec& coverage, ECovAtts& atts, const farcrec& arc);
EMfMapContext mfiPointContext(const coveragerec& coverage, ECovAtts& atts, const fpointrec& point);
// The feature's "Type"; empty when the table, row or column is missing.
std::string mfiFeatureType(const ECovAtts& atts, int kind, int id);

// Walks the stress periods and hands the cell to the value routine of the feature's type (the areal
// routine in the areal pass); outside that pass cells that are inactive, excluded (specified heads)
// or past the IBOUND array get nothing. False when the routine refused the cell.
bool mfiTransferCellPeriods(EMfMapContext& context, const std::set<int>& excluded, const std::vector<int>& ibound);

