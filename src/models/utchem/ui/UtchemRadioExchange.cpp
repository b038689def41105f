/*
 * Carries a choice between a list of radio buttons and an int, in the direction the exchange asks
 * for.
 */
#include "models/utchem/ui/UtchemRadioExchange.h"

#include <QRadioButton>

#include "uikit/ui/KitControl.h"

void chDDXRadioIds(CDataExchange& dx, std::initializer_list<int> ids, int& value) {
  if (dx.m_bSaveAndValidate) value = -1;
  int index = 0;
  for (int id : ids) {
    if (auto* radio = qobject_cast<QRadioButton*>(kitDialogItem(dx.dialog, id))) {
      if (!dx.m_bSaveAndValidate)
        radio->setChecked(index == value);
      else if (radio->isChecked())
        value = index;
    }
    // The index advances even for an id without a radio button, so the later positions keep their
    // meaning.
    ++index;
  }
}
