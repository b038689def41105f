#pragma once
// "Attributes" of a feature layer of the GIS map: every field and record of the layer's display table
// (a joined table's fields beside its own), modeless. A click on row numbers selects those features
// on the map, a right click on a row number identifies its feature, and the map's selection is shown
// back as selected rows. The window keeps its layer record's hold on it while it lives.
#include <memory>
#include <string>
#include <vector>

#include "gis/map/MapLayerItems.h"
#include "gis/shapefile/ui/CDlgAttributeGrid.h"

class aoLayer;

class CDialogArcGISTable : public CDlgAttributeGrid, public aoTableWindow {
 public:
  CDialogArcGISTable(std::shared_ptr<aoLayer> layer, aoLayerRef* owner, QWidget* parent = nullptr);
  ~CDialogArcGISTable() override;

  void FillTable(bool fill);
  // The selected rows' features become the layer's selection (row numbers clicked).
  void OnRecordNumberClicked();

  void BringForward() override;
  void SelectFeatureRows(std::vector<long long> ids) override;
  void CloseWindow() override;

 protected:
  bool OnInitDialog() override;
  void resizeEvent(QResizeEvent* event) override;
  bool IdentifiesRecords() const override { return m_hasObjectId; }
  void OnIdentify(int row) override;

 private:
  // Columns narrower than the grid: the last one takes the rest.
  void WidenLastColumn();
  // The grid column of the object id; -1 when the layer has none.
  int ObjectIdColumn() const;
  // The object id in the row's object id cell; false when the cell holds no integer.
  bool ObjectIdOfRow(int row, int column, long long& id) const;

  std::shared_ptr<aoLayer> m_layer;
  aoLayerRef* m_owner;
  bool m_hasObjectId = false;
  std::string m_objectIdField;
};

// Opens the window on the layer for the record (may be null) and shows it.
aoTableWindow* giOpenArcGISTable(std::shared_ptr<aoLayer> layer, aoLayerRef* owner);
