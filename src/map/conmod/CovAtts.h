#pragma once
// The attribute set of one coverage: its role in its conceptual model (layer range, coverage type,
// option flags, the chosen source/sink, areal-property and observation types) and one attribute
// table per feature kind with one row per feature. Operations by kind take the feature-kind codes
// below; code 1 (nodes, whose values live in "Node1 "/"Node2 " column pairs of the arc table) and
// unknown codes have no table and give null, -1 or false.
#include <hdf5.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/attributes/AttTable.h"
#include "map/conmod/ColumnScheme.h"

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
  // The name of the MODAEM conceptual model that the coverage's "MODAEM head" boundaries refer to;
  // "NONE" when none is chosen or it no longer exists.
  std::string GetAemConModName() const;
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
  // The arc table's temporary real column "Arc_elev", the z of each arc's start node, for the
  // shapefile export; false, nothing added, without an arc table or when the column exists.
  bool AddArcElevationColumn(const coveragerec* coverage);
  void RemoveArcElevationColumn();
  int FindRow(int kind, int featureId) const;
  void BuildValueIndex(int kind, const std::string& name);
  void ClearValueIndex(int kind, const std::string& name);
  bool GetIntValue(int kind, int featureId, const std::string& name, int& value) const;
  bool GetDoubleValue(int kind, int featureId, const std::string& name, double& value) const;
  bool GetStringValue(int kind, int featureId, const std::string& name, std::string& value) const;
  bool SetIntValue(int kind, int featureId, const std::string& name, int value);
  bool SetDoubleValue(int kind, int featureId, const std::string& name, double value);
  bool SetStringValue(int kind, int featureId, const std::string& name, const std::string& value);
  // An observation value (single precision, as datasets hold them) widened into the feature's row;
  // false when the table, the row or the column is missing.
  bool SetPointDoubleValue(int kind, int featureId, const std::string& name, float value);

  // A row for the feature unless its id has one (nodes may repeat ids, one row per type); a point
  // row is named "point_<id>"; the other cells take their initial values.
  void AddRowToTable(int featureId, int kind, EAttTable& table);
  void AddFeatureRow(int featureId, int kind);

  // The column list of a kind, from the model, the chosen types and the options; each driver ends
  // with the first-name-wins dedupe.
  void BuildPointColumns(AttColumnIndex& index, AttColumns& columns) const;
  void BuildNodeColumns(AttColumnIndex& index, AttColumns& columns) const;
  void BuildArcColumns(AttColumnIndex& index, AttColumns& columns) const;
  void BuildPolygonColumns(AttColumnIndex& index, AttColumns& columns) const;
  void BuildArcGroupColumns(AttColumnIndex& index, AttColumns& columns) const;
  // The stored table of kind 0, 2, 3 or 4 takes the current definition; a column keeps its values
  // when its name, value type and XY-series flag are unchanged, the others get initial values.
  void RebuildTable(int kind);
  // Kinds 0, 2, 4, 3, in this order.
  void RebuildTables();
  // Rebuilds the tables and adds rows for the coverage's features that lack one.
  void SyncWithCoverage(const coveragerec* coverage);
  // A copy of the point table with "X", "Y" and "Z" after "ID" and "Name" (at the front when the
  // table does not start with these), holding each row's point position (0 without a point).
  void GetPointTableWithCoordinates(EAttTable& table) const;
  // Initial values of one row, or of a column's rows (every row for an empty list).
  void SetRowDefaults(int row, int kind, EAttTable& table);
  void SetColumnDefaults(int kind, EAttTable& table, int column, const std::vector<int>& rows);

  // The node view over an arc table: one row per node and distinct type of the arcs that meet it,
  // by ascending node id; unchanged output when the coverage is not found.
  void BuildNodeTable(EAttTable& nodes, const EAttTable& arcs);
  // Writes the node rows back into the "Node1 "/"Node2 " columns of the arcs of the row's type.
  void StoreNodeTable(EAttTable& arcs, const EAttTable& nodes) const;
  void GetNodeTable(EAttTable& nodes) { BuildNodeTable(nodes, m_arcTable); }
  void SetNodeTable(const EAttTable& nodes) { StoreNodeTable(m_arcTable, nodes); }
  // "Type", or "Flow bc" for WASH123D and FEMWATER.
  std::string GetTypeColumnName() const;

  // Lists and switches of the owning conceptual model; empty or false without one.
  void GetSpeciesNames(std::vector<std::string>& names) const;
  void GetParameterNames(std::vector<std::string>& names) const;
  void GetActiveParameterNames(std::vector<std::string>& names) const;
  void GetChemNames(std::vector<std::string>& names) const;
  void GetArt3dSpeciesNames(std::vector<std::string>& names) const;
  bool Has3dTransport() const;
  bool Has3dFlow() const;
  bool Has2dFlow() const;
  bool Has1dFlow() const;
  void GetFlowPackage(std::string& package) const;
  void GetTransportModel(std::string& model) const;

  // The catalogues of the BCS, AREAL and OBS sets for the coverage's model.
  void GetSourceSinkChoices(std::vector<std::string>& choices) const;
  void GetSourceSinkChoices(std::set<std::string>& choices) const;
  void GetArealPropertyChoices(std::vector<std::string>& choices) const;
  void GetArealPropertyChoices(std::set<std::string>& choices) const;
  void GetObservationChoices(std::vector<std::string>& choices) const;
  void GetObservationChoices(std::set<std::string>& choices) const;
  // The full BCS and AREAL lists of the model, and the coverage's own lists (the BCS and AREAL sets).
  void GetAllBcsNames(std::set<std::string>& names) const { GetSourceSinkChoices(names); }
  void GetAllArealNames(std::set<std::string>& names) const { GetArealPropertyChoices(names); }
  void SetBcsList(const std::set<std::string>& names) { SetBcTypes(names); }
  void SetArealList(const std::set<std::string>& names) { SetArealTypes(names); }
  // The type names a feature of the kind ("Points", "Arcs flow", ...) may take, "NONE" first.
  void GetFeatureTypes(std::vector<std::string>& types, const std::string& kindName) const;
  int GetNumObservationTypes() const;
  // The empty text for -1 or an index past the measurements; false for other negative indexes.
  bool GetObsMeasureName(int index, std::string& name) const;
  bool GetObsMeasureModel(int index, std::string& model) const;
  bool IsObsMeasureSeries(int index, bool& isSeries) const;
  int GetObsValueColumnName(int index, std::string& name) const;
  int GetObsStdDevColumnName(int index, std::string& name) const;
  bool HasTransObservedFlowOnly() const;
  // WASH123D without a coverage type takes the domain its model's switches give.
  void GetCoverageType(std::string& type);
  // The WASH123D kind of the coverage ("3D", "2D", "1D") without storing it.
  std::string GetWashDimension() const { return ResolvedCoverageType(); }
  // Type cells whose value the coverage no longer offers become "NONE" ("spec. flow" on a MODAEM
  // boundary coverage).
  void ResetInvalidFeatureTypes(int kind);

  // Per-model builders; node builders leave "Type" out when omitType is nonzero.
  void AddObservationPointColumns(AttColumns& columns) const;
  void AddModflowPointColumns(AttColumns& columns) const;
  void AddModflowNodeColumns(AttColumns& columns, int omitType) const;
  void AddModflowArcColumns(AttColumns& columns) const;
  void AddModflowPolygonColumns(AttColumns& columns) const;
  void AddModaemPointColumns(AttColumns& columns) const;
  void AddModaemNodeColumns(AttColumns& columns, int omitType) const;
  void AddModaemArcColumns(AttColumns& columns) const;
  void AddModaemPolygonColumns(AttColumns& columns) const;
  void AddWashPointColumns(AttColumns& columns) const;
  void AddWashNodeColumns(AttColumns& columns, int omitType) const;
  void AddWashArcColumns(AttColumns& columns) const;
  void AddWashPolygonColumns(AttColumns& columns) const;
  // The chemical columns; mass-flux pairs unless the word is "Points".
  void AddWashTransportColumns(AttColumns& columns, const std::string& kindWord) const;
  void AddFemwaterPointColumns(AttColumns& columns) const;
  void AddFemwaterNodeColumns(AttColumns& columns, int omitType) const;
  void AddFemwaterArcColumns(AttColumns& columns) const;
  void AddFemwaterPolygonColumns(AttColumns& columns) const;
  void AddSeep2dPointColumns(AttColumns& columns) const;
  void AddSeep2dNodeColumns(AttColumns& columns, int omitType) const;
  void AddSeep2dArcColumns(AttColumns& columns) const;
  void AddSeep2dPolygonColumns(AttColumns& columns) const;
  // Initial values by column name, for the listed rows (all for an empty list).
  void SetModflowDefaults(EAttTable& table, int column, const std::vector<int>& rows) const;
  void SetModaemDefaults(EAttTable& table, int column, const std::vector<int>& rows) const;
  void SetWash123dDefaults(EAttTable& table, int column, const std::vector<int>& rows) const;
  void SetFemwaterDefaults(EAttTable& table, int column, const std::vector<int>& rows) const;
  void SetSeep2dDefaults(EAttTable& table, int column, const std::vector<int>& rows) const;
  void SetArt3dDefaults(EAttTable& table, int column, const std::vector<int>& rows) const;
  void SetObservationDefaults(EAttTable& table, int column, const std::vector<int>& rows) const;
  // After a move to another model (or a change of its model): values converted between MODFLOW and
  // MODAEM, type sets cut to what the model offers, tables rebuilt.
  void ChangeConceptualModel(const EConModKVX* newModel, const EConModKVX* oldModel);
  // Columns under the other model's names, so that the rebuild after a move keeps the values.
  void ConvertForModelChange(const EConModKVX* newModel, const EConModKVX* oldModel);
  void ConvertModaemToModflow();
  void ConvertModflowToModaem();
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
  // The arc's "Node1 <name>" value when the node is its start, else its "Node2 <name>" value.
  bool GetArcNodeIntValue(const farcrec* arc, const fpointrec* node, const std::string& name, int& value) const;
  bool GetArcNodeStringValue(const farcrec* arc, const fpointrec* node, const std::string& name,
                             std::string& value) const;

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

  // The section "BEGCOVATTS" ... "ENDCOVATTS" of the conceptual-model file (CovAttsCards.cpp); the
  // coverage must exist. The reader is called after "BEGCOVATTS"; files older than version 1.0
  // gain the grid elevation columns. False, nothing read, for a null file.
  void WriteCards(std::FILE* file) const;
  bool ReadCards(std::FILE* file, const std::string& path, double version);
  // Rebuilds the point, arc, arc-group and polygon tables.
  void UpdateAllTables() { RebuildTables(); }

  // The group "KVX Atts" below the coverage's group of the project file (CovAttsH5.cpp): the four
  // tables, the fields of the set and the owning model's id. False on a file error.
  bool WriteHdf5(hid_t coverageGroup, int compression) const;
  // False, the set untouched, without "KVX Atts" or the coverage group's "GUID"; moves the coverage
  // under the model of the stored id, makes it active when so written, rebuilds the tables.
  bool ReadHdf5(hid_t coverageGroup);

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
  void AppendFeatureRow(int featureId, int kind, EAttTable& table);
  void SetModelColumnDefaults(const std::string& model, EAttTable& table, int column, const std::vector<int>& rows);
  // The coverage type GetCoverageType would store.
  std::string ResolvedCoverageType() const;
  // Rows, with initial values, for the given ids the kind's table lacks.
  void AddMissingRows(int kind, const std::vector<int>& ids);

  EAttTable m_pointTable;
  EAttTable m_arcTable;
  EAttTable m_arcGroupTable;
  EAttTable m_polygonTable;
  std::string m_coverageGuid;
  std::set<std::string> m_bcTypes;
  std::set<std::string> m_arealTypes;
  std::set<std::string> m_obsTypes;
};
