#pragma once
// The attribute set of one coverage: its role in its conceptual model (layer range, coverage type,
// option flags, the chosen source/sink, areal-property and observation types) and one attribute
// table per feature kind with one row per feature. Operations by kind take the feature-kind codes
// below; code 1 (nodes, whose values live in "Node1 "/"Node2 " column pairs of the arc table) and
// unknown codes have no table and give null, -1 or false.
#include <set>
#include <string>
#include <vector>

#include "data/attributes/AttTable.h"

class coveragerec;
class EConModKVX;
struct farcrec;
struct fpointrec;

enum FeatureKind { FK_POINT = 0, FK_NODE = 1, FK_ARC = 2, FK_POLYGON = 3, FK_ARCGROUP = 4 };

inline constexpr const char* ATT_NAME_COLUMN = "Name";
inline constexpr const char* CONMOD_NONE = "NONE";

class ECovAtts {
 public:
  explicit ECovAtts(const std::string& coverageGuid);

  EAttTable* GetTable(int kind);
  const EAttTable* GetTable(int kind) const;
  std::string GetCoverageGuid() const { return m_coverageGuid; }
  void SetCoverageGuid(const std::string& guid) { m_coverageGuid = guid; }
  void SetBcTypes(const std::set<std::string>& types) { m_bcTypes = types; }
  void SetArealTypes(const std::set<std::string>& types) { m_arealTypes = types; }
  void SetObsTypes(const std::set<std::string>& types) { m_obsTypes = types; }
  const std::set<std::string>& GetBcTypes() const { return m_bcTypes; }
  const std::set<std::string>& GetArealTypes() const { return m_arealTypes; }
  const std::set<std::string>& GetObsTypes() const { return m_obsTypes; }

  // The coverage of the GUID text in the global list; null when none.
  coveragerec* GetCoverage() const;
  // The model of the nearest conceptual-model item above the coverage's tree item; null when any
  // step fails.
  EConModKVX* GetConMod() const;
  // The simulator text of that model ("MODFLOW", ...); "NONE" without one.
  std::string GetConModName() const;
  // Rows for the features that lack them, none for ids that no feature has; the coverage of the
  // GUID text for null.
  void SyncRowsWithCoverage(const coveragerec* coverage);
  void SyncRowsWithFeatures(const coveragerec* coverage) { SyncRowsWithCoverage(coverage); }
  // Every XY series the tables refer to is replaced by a copy, so that a copied set shares none.
  void CopyXYSeries();

  int GetColumnIndex(int kind, const std::string& name) const;
  bool HasColumn(int kind, const std::string& name) const;
  bool GetColumnValueType(int kind, const std::string& name, int& type) const;
  bool IsXYSeriesColumn(int kind, const std::string& name) const;
  void GetColumnNames(int kind, std::vector<std::string>& names) const;
  int FindRow(int kind, int featureId) const;
  void BuildValueIndex(int kind, const std::string& name);
  void ClearValueIndex(int kind, const std::string& name);
  bool GetIntValue(int kind, int featureId, const std::string& name, int& value) const;
  bool GetDoubleValue(int kind, int featureId, const std::string& name, double& value) const;
  bool GetStringValue(int kind, int featureId, const std::string& name, std::string& value) const;
  bool SetIntValue(int kind, int featureId, const std::string& name, int value);
  bool SetDoubleValue(int kind, int featureId, const std::string& name, double value);

  // A row for the feature unless its id has one; a point row is named "point_<id>".
  void AddRowToTable(int featureId, int kind, EAttTable& table);
  void AddFeatureRow(int featureId, int kind);
  // Every row of the kind's table whose "ID" is the id.
  void DeleteFeatureRows(int featureId, int kind);
  // The source feature's values, but its "ID", into the target's row of the target id (made when
  // missing); XY series are copied. False when the source has no row or the kind no table.
  bool CopyFeatureAttsTo(ECovAtts& target, int kind, int sourceId, int targetId) const;
  // Appends rows for the given ids the table lacks, in the given order, then deletes the rows of
  // ids not given; the rows kept keep their values and order.
  void SyncRowsWithIds(int kind, const std::vector<int>& ids);
  // The arc-table column "Node1 <name>" (end 0) or "Node2 <name>" (any other end); -1 when absent.
  int GetNodeColumnIndex(const std::string& name, int end) const;

  // "Arc_elev": the start-node elevation of each arc in arc-list order, while arcs are exported.
  bool AddArcElevColumn();
  bool RemoveArcElevColumn();
  void GetTransientPointColumns(std::vector<std::string>& names) const;
  void GetTransientArcColumns(std::vector<std::string>& names) const;
  void GetTransientPolygonColumns(std::vector<std::string>& names) const;

  // Node values of arc edits (the feature notifications call these). A is split at the node at
  // fraction x of its old length, B the new arc from the node on; B already holds A's copied values.
  void SplitArcAttributes(const farcrec* a, const farcrec* b, const fpointrec* node, double x);
  // A's end a takes B's end b (B's far end, which A's end a now is).
  void JoinArcAttributes(int idA, int endA, int idB, int endB);
  // Swaps the Node1/Node2 values of the arc's row; false when it has none.
  bool ReverseArcAttributes(int arcId);

  int m_fromLayer = 1;
  int m_toLayer = 1;
  bool m_includeCoverage = true;
  int m_obsOption = 0;  // 0 by z location, 1 by layer number, 2 by well screen
  bool m_defineBoundary = false;
  std::string m_coverageType = CONMOD_NONE;
  std::string m_conModGuid = CONMOD_NONE;  // the MODAEM model a "MODAEM head" boundary refers to
  bool m_useForModflow = true;
  bool m_useForMt3d = true;
  int m_horizonId = 0;

 private:
  // A row for the id without looking for one first.
  static void AppendFeatureRow(int featureId, int kind, EAttTable& table);

  EAttTable m_pointTable;
  EAttTable m_arcTable;
  EAttTable m_arcGroupTable;
  EAttTable m_polygonTable;
  std::string m_coverageGuid;
  std::set<std::string> m_bcTypes;
  std::set<std::string> m_arealTypes;
  std::set<std::string> m_obsTypes;
};
