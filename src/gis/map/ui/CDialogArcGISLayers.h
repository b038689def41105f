#pragma once
// "Layers": one check-box row per layer of the GIS map, with Check All and Uncheck All. The base is
// never run itself; its three variants fill the rows (delete, selectable, visible) and apply them on OK.
#include <vector>

#include "gis/map/MapWindows.h"
#include "uikit/ui/DialogZELT.h"

class CListCtrlZELT;
class QPushButton;

class CDialogArcGISLayers : public CDialogZELT {
 public:
  explicit CDialogArcGISLayers(QWidget* parent = nullptr);

  CListCtrlZELT* List() const { return m_list; }
  int RowCount() const { return m_rowCount; }
  void CheckAll(bool checked);
  // The rows' check boxes in row order.
  std::vector<bool> RowChecks() const;

 protected:
  bool OnInitDialog() override;
  // Fills the rows of the variant and sets its caption.
  void FillRows(aoLayerListVariant variant);
  // Applies the rows to the map as the variant's OK does, then closes.
  void ApplyRows(aoLayerListVariant variant);

 private:
  CListCtrlZELT* m_list;
  QPushButton* m_checkAll;
  QPushButton* m_uncheckAll;
  int m_rowCount = 0;
};

class CDialogArcGISLayersDelete : public CDialogArcGISLayers {
 public:
  using CDialogArcGISLayers::CDialogArcGISLayers;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

class CDialogArcGISLayersSelect : public CDialogArcGISLayers {
 public:
  using CDialogArcGISLayers::CDialogArcGISLayers;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

class CDialogArcGISLayersVisible : public CDialogArcGISLayers {
 public:
  using CDialogArcGISLayers::CDialogArcGISLayers;
  void OnOK() override;

 protected:
  bool OnInitDialog() override;
};

// Runs the variant modally; true on OK.
bool giRunLayerList(aoLayerListVariant variant);
