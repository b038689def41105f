#pragma once
// Material choices in dialogs, tables and plots: the names in the list order the user gave them.
#include <QStringList>

class QComboBox;

// Appends every material name in list order; returns the number of materials.
int mlAppendMaterialNames(QStringList& names);
// Empties the combo box and adds every material name in list order.
void mlFillMaterialCombo(QComboBox* combo);
