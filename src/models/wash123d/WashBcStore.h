#pragma once
// The WASH123D boundary-condition store: for each domain an array of kinds, each kind the ordered
// list of its entries. The mapping fills it, the card writers read it. Time-varying values are series
// of the list "WASH123D BC Curve"; a curve id of -1 means the constant value applies.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kWsBcCurveList = "WASH123D BC Curve";

struct EWs2DBcEntry {
  double value = 0.0;
  std::int32_t id = -1;   // node id; the first node of an edge for the flux kinds
  std::int32_t id2 = -1;  // element id (rainfall, evapotranspiration)
  std::int32_t curveId = -1;
  std::vector<std::int32_t> idList;  // discharge cross sections: node ids along the arc
  std::string name;
  std::int32_t secondNodeId = -1;  // second node of an edge (flux kinds)
};

struct EWs3DFlowBcEntry {
  double value = 0.0;
  std::int32_t id = -1;   // node id (node kinds)
  std::int32_t id2 = -1;  // element id (face kinds)
  std::int32_t curveId = -1;
  std::vector<std::int32_t> idList;
  std::string name;
  double value2 = 0.0;  // the head of a variable flux
  std::int32_t faceNumber = -1;  // 1-based within the element id2
  std::int32_t hasValue2 = 0;
  std::int32_t curveId2 = -1;
  std::int32_t coupled = 0;  // "variable flux coupled"
  std::vector<std::vector<std::int32_t>> faceLists;  // discharge cross sections: node ids per face
};

struct EWs1DBcEntry {
  double value = 0.0;
  std::int32_t id = -1;
  std::int32_t id2 = -1;
  std::int32_t curveId = -1;
  std::vector<std::int32_t> idList;
  std::string name;
  double value2 = 0.0, value3 = 0.0;
  std::int32_t int1 = -1, int2 = -1, int3 = -1, int4 = -1, int5 = -1, int6 = -1, int7 = -1, int8 = -1;
  std::int32_t int9 = 0;  // only the gate-structure kinds set and write it
  std::vector<std::int32_t> curveIdList;
  std::vector<std::int32_t> idList2;
  double x = 0.0, y = 0.0, z = 0.0;
};

struct EWs3DTransportBcEntry {
  std::vector<double> values;  // one per chemical
  std::int32_t nodeId = -1;
  std::int32_t elementId = -1;
  std::int32_t faceNumber = -1;  // 1-based
  std::vector<std::int32_t> curveIds;  // one per chemical, -1 constant
};

// The kinds of one domain, indexed by kind number.
template <class Entry>
class EWsBcKinds {
 public:
  // Replaces the array by count empty kinds (a mapping pass starts so).
  void Reset(std::size_t count) { kinds_.assign(count, {}); }
  void Clear() { kinds_.clear(); }
  std::size_t KindCount() const { return kinds_.size(); }
  void Append(std::size_t kind, const Entry& entry) { kinds_.at(kind).push_back(entry); }
  // Throws std::out_of_range for a kind beyond the array.
  const std::vector<Entry>& Entries(std::size_t kind) const { return kinds_.at(kind); }
  std::vector<Entry>& Entries(std::size_t kind) { return kinds_.at(kind); }
  bool HasKind(std::size_t kind) const { return kind < kinds_.size(); }

 private:
  std::vector<std::vector<Entry>> kinds_;
};

inline constexpr std::size_t kWs1DKinds = 17, kWs2DKinds = 13, kWs3DFlowKinds = 8, kWs3DTransportKinds = 8;

enum Ws1DKind : int {
  WS1D_RAINFALL = 0, WS1D_EVAPOTRANSPIRATION, WS1D_SOURCE_SINK, WS1D_STAGE, WS1D_DEPTH, WS1D_UPSTREAM_FLOW,
  WS1D_DOWNSTREAM_FLOW, WS1D_DEAD_END, WS1D_TIDAL_STAGE, WS1D_TIDAL_DEPTH, WS1D_CROSS_SECTIONS,
  WS1D_CONVEYANCE, WS1D_REACHES, WS1D_LAKES, WS1D_LAKE_NODES, WS1D_SINGLE_GATES, WS1D_MULTIPLE_GATES
};
enum Ws2DKind : int {
  WS2D_RAINFALL = 0, WS2D_EVAPOTRANSPIRATION, WS2D_SOURCE_SINK, WS2D_STAGE, WS2D_DEPTH, WS2D_UPSTREAM_FLUX,
  WS2D_DOWNSTREAM_FLUX, WS2D_RIVER_FLUX, WS2D_DISCHARGE_SECTION, WS2D_TIDAL_STAGE, WS2D_TIDAL_DEPTH,
  WS2D_DOWNSTREAM_VARIABLE, WS2D_VARIABLE
};
enum Ws3DFlowKind : int {
  WS3D_WELLS = 0, WS3D_SPECIFIED_HEAD, WS3D_EQUIVALENT_HEAD, WS3D_SPECIFIED_FLUX, WS3D_VARIABLE_FLUX,
  WS3D_ENFORCED_HEAD, WS3D_DISCHARGE_SECTION, WS3D_INITIAL_ENFORCED_HEAD
};
enum Ws3DTransportKind : int {
  WS3T_WELL_CONCENTRATION = 0, WS3T_SPECIFIED_CONCENTRATION = 1, WS3T_MASS_FLUX = 3, WS3T_VARIABLE_CONCENTRATION = 4
};

// A new series of "WASH123D BC Curve" with the values of the series times 1/n: one total rate spread
// over n nodes. -1 when the id names no series.
int fmWashSplitCurve(int seriesId, double count);
