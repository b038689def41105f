/*
 * Copies the material names into Qt string lists and combo boxes; in a combo box filled here, the
 * row equals the material's list index.
 */
#include "data/materials/ui/MaterialCombo.h"

#include <QComboBox>
#include <string>
#include <vector>

#include "data/materials/MaterialList.h"

int mlAppendMaterialNames(QStringList& names) {
  std::vector<std::string> own;
  const int count = mlGetMaterialNames(own);
  for (const std::string& name : own) names.append(QString::fromStdString(name));
  return count;
}

void mlFillMaterialCombo(QComboBox* combo) {
  combo->clear();
  QStringList names;
  mlAppendMaterialNames(names);
  combo->addItems(names);
}
