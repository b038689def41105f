#pragma once
// The map's "Properties" dialog: the attribute tables of one coverage, one feature kind at a time,
// with all or only the selected features, the coordinates of the feature points, points added and
// deleted, and the observed values of observation points with their statistics and results. It
// works on copies; OK moves, deletes and adds the points, and the caller stores the tables.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/attributes/ui/DlgTable.h"

class CComboBoxZELT;
class ECovAtts;
class QCheckBox;
class coveragerec;

enum {
  IDD_FEATURE_PROPERTIES = 409,
  IDC_FPROP_FEATURE_TYPE = 2488,
  IDC_FPROP_SHOW = 2489,
  IDC_FPROP_TYPE_FILTER = 69,
  IDC_FPROP_ADD_POINT = 3,
  IDC_FPROP_DELETE_POINT = 4,
  IDC_FPROP_COORDINATES = 2691,
};

// The calibration-target conversions of the observations (confidence in percent); the program
// installs the simulators' routines at start-up.
struct CalibrationTargetRoutines {
  std::function<double(int confidence, double stdDev)> intervalFromStdDev;
  std::function<double(int& confidence, double interval)> stdDevFromInterval;
};
void fcSetCalibrationTargetRoutines(CalibrationTargetRoutines routines);

class CDlgFProp : public CDlgTable {
 public:
  explicit CDlgFProp(coveragerec* coverage, QWidget* parent = nullptr);

  // The column of a row's boundary-condition type, and the type a row holds.
  static constexpr const char* kTypeColumn = "Type";
  static std::string TypeOfRow(const EAttTable& table, int row);

  void AddFeatureType(const std::string& name);
  void CollectSelections();
  void GetCurrentFeatureType(std::string& type) const;
  void HideColumn(int column);
  void EnableCell(int row, int column, bool enable);
  void HideObservationColumns();
  EAttTable* Table(const std::string& type);
  CComboBoxZELT* FeatureTypeCombo() const { return m_featureType; }
  CComboBoxZELT* ShowCombo() const { return m_show; }
  CComboBoxZELT* TypeFilterCombo() const { return m_typeFilter; }
  QCheckBox* CoordinatesCheck() const { return m_coordinates; }

  virtual void StoreTables();
  virtual void GetTypeColumnName(std::string& name);
  virtual void FillTypeFilter();
  // The filter entry chosen when a table is shown.
  virtual int GetInitialTypeFilter();
  // The drop-down entries of a cell of the column; none by default.
  virtual void GetCellChoices(int column, std::vector<std::string>& choices);
  // The title of the column: its name, observation columns broken over two lines.
  virtual std::string GetColumnHeading(int column);
  virtual void GetColumnName(std::string& name, int column);
  virtual void ApplyVisibility();
  virtual void ApplyTypeFilter();

  void UpdateObservationValues();
  void UpdateObservationCells();
  void OnObservationEdit(int row, int column);
  void OnFeatureTypeChange();
  void AddPoint();
  // Deletes the table rows of the selected data rows; the All row and the new row never go.
  void DeletePoints();
  void ApplyCoordinateToggle();
  // Moves, deletes and adds the coverage's points as the "Points" table says; false, with the
  // coverage untouched, when two rows share a location.
  bool ApplyPoints();

  void UpdateCellStates() override;
  void UpdateDependentCells() override {}
  void OnColumnsBuilt() override;
  void AddRow() override { AddPoint(); }
  void GetColumnHeader(std::string& header, int column) override { header = GetColumnHeading(column); }
  void GetColumnOptions(std::vector<std::string>& options, int column) override { GetCellChoices(column, options); }
  void FormatDoubleCell(const EAttTable& table, int row, int column, std::string& text) override;
  void RefreshAllRow() override;
  void OnCellChanged(int row, int column) override;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
  void OnResize(int dx, int dy) override;
  // The per-row "selected" flags of the feature type; null when none of its features is selected.
  const std::vector<int>* SelectionFlags(const std::string& type) const;
  // The polygons' "Material" column holds list positions while the dialog is open (0 for an id
  // the list lacks) and material ids again when the tables are stored.
  void MaterialIdsToPositions();
  void MaterialPositionsToIds();

  coveragerec* m_coverage;
  ECovAtts* m_atts;

 private:
  void ChooseInitialFeatureType();
  void BuildNodeView();
  void ApplyShowFilter();
  void HideNodeEndColumns();
  void ClearConstantModeSeries(EAttTable& table);
  void ShowCurrentTable();
  bool IsObservationColumn(const std::string& name) const;
  int VisibleDataRows() const;
  int LastDataRowEnd() const;

  CComboBoxZELT* m_featureType;
  CComboBoxZELT* m_show;
  CComboBoxZELT* m_typeFilter;
  CButtonZELT* m_addPoint;
  CButtonZELT* m_deletePoint;
  QCheckBox* m_coordinates;
  std::map<std::string, EAttTable> m_tables;
  std::map<std::string, std::vector<int>> m_selectionFlags;
  std::set<int> m_hiddenColumns;
  std::vector<std::string> m_featureTypes;
  int m_newPointCounter = 1;
  std::string m_currentType;
  bool m_pointRows = false;
};
