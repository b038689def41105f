#pragma once
// What the boundary-condition, source/sink, well and meshing cards of older map files share: the
// feature a card writes, the node rows of the block, the value-or-series field and the species
// columns. Every card family of this kind writes through these.
#include <string>

#include "io/datafiles/map/MapReadState.h"

// The feature a card writes: a node (the reader's node table), or a kind and id of the attribute
// set's tables; kind -1 is no feature.
struct SinkTarget {
  bool node = false;
  int kind = -1, id = -1;
};

// The current point or node, else the arc, else the polygon other than the universal one (which has
// no row, so cards on it write nothing).
SinkTarget feiResolveSinkTarget(const MapReadState& state);
// The name joins the block's BCS set, also when the card then finds nothing to write.
void feiNoteSinkType(MapReadState& state, const char* name);

class SinkWriter {
 public:
  SinkWriter(MapReadState& state, ECovAtts& atts, SinkTarget target) : m_state(state), m_atts(atts), m_target(target) {}

  // "Type" of the target; on a node it takes the node's first row once and appends a row after that.
  void Type(const std::string& type);
  // Plain writes; on a node into its last row.
  void String(const std::string& column, const std::string& value);
  void Double(const std::string& column, double value);
  void Int(const std::string& column, int value);

  // The switch, then a constant (non-zero switch) or a series file id whose copy the series column
  // takes; false, nothing written, when a field is missing.
  bool ValueOrSeries(std::string& line, const std::string& column);
  // As ValueOrSeries, then the 1-based species index naming the column "<species> <base>"; an index
  // outside the file's species stops the read.
  void SpeciesValue(std::string& line, const std::string& base);
  // One real into the column; nothing when it is missing.
  void Number(std::string& line, const std::string& column);

 private:
  int LastNodeRow();
  MapReadState& m_state;
  ECovAtts& m_atts;
  SinkTarget m_target;
  int m_row = -1;
};

// A copy of the file's series for one feature, or -1 (and the read's warning) when the file lacks it.
int feiSeriesCopy(MapReadState& state, int fileId);
// A confidence below 1 is a fraction; the percentage is cut to an integer.
int feiConfidencePercent(double confidence);
// The calibration target given as a standard deviation or as an interval, at the percentage: the given
// one is written, and the other derived from it when the percentage lies within 1..99 (outside it the
// normal z value would be 0 or unbounded).
void feiWriteTargetSpread(SinkWriter& writer, bool stdDevGiven, double given, int percent,
                          const std::string& stdDevColumn, const std::string& intervalColumn);
// An integer field, truncated toward zero as the older files mean it (2.9 is 2); false when missing.
bool feiReadTruncatedInt(std::string& line, int& value);

// The block's node rows and arcs that took a conductance from a card: each node row's conductance
// goes to the arcs of its type that end at the node and were given none of their own (the mean of
// both ends when both give one).
void feiCarryNodeConductances(const MapReadState& state, ECovAtts& atts);

// The card families of this kind, each true when the card is one of its own.
bool feiReadArcTypeCard(MapReadState& state, int card, std::string& line);
bool feiReadFemwaterCard(MapReadState& state, int card, std::string& line);
bool feiReadMeshingCard(MapReadState& state, int card, std::string& line);
bool feiReadWellCard(MapReadState& state, int card, std::string& line);
bool feiReadStreamBarrierCard(MapReadState& state, int card, std::string& line);
