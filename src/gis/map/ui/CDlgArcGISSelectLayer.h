#pragma once
// "Select a layer": the GIS map's layer names in map order; OK gives the chosen index.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class QListWidget;

class CDlgArcGISSelectLayer : public CDialogZELT {
 public:
  explicit CDlgArcGISSelectLayer(const std::vector<std::string>& names, QWidget* parent = nullptr);
  QListWidget* Names() const { return m_names; }
  int Chosen() const { return m_chosen; }
  void OnOK() override;

 private:
  QListWidget* m_names;
  int m_chosen = -1;
};

bool giChooseLayer(const std::vector<std::string>& names, int& index);
