#include "data/materials/ui/MaterialCombo.h"

#include <QComboBox>
#include <string>
#include <vector>

#include "data/materials/MaterialList.h"

void mlFillMaterialCombo(QComboBox* combo) {
  combo->clear();
  std::vector<std::string> names;
  mlGetMaterialNames(names);
  for (const std::string& name : names) combo->addItem(QString::fromStdString(name));
}
