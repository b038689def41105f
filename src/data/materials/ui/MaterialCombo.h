#pragma once
// Material choices in dialogs.
class QComboBox;

// Empties the combo box and adds every material name in list order.
void mlFillMaterialCombo(QComboBox* combo);
