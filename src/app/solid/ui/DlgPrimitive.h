#pragma once
// What the four primitive dialogs share: the name field (cleaned of the characters names may not
// hold as it is typed), the material list with "Edit Materials...", and the check that a name was
// given before OK closes the dialog.
#include <QApplication>
#include <QFormLayout>
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CEditZELT;
class CEditZELTFloat;
class CEditZELTInt;
class CSpinButtonCtrlZELT;

class CDlgPrimitive : public CDialogZELT {
 public:
  // kind names the primitive in the empty-name warning ("Sphere", "Cube", ...).
  CDlgPrimitive(int templateId, const char* title, const char* kind, int materialListId, int editMaterialsId,
                QWidget* parent);

  std::string m_name;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
  // Adds a labelled real field of the given id to the form; with a units id, the units text of that
  // id follows the field.
  CEditZELTFloat* addReal(const char* label, int id, int unitsId = 0);
  // Adds a labelled row to form holding field followed by the units text of unitsId.
  void addRowWithUnits(QFormLayout* form, const char* label, QWidget* field, int unitsId);
  // Adds a labelled integer field limited to minimum..maximum, with up-down arrows of the spin id
  // that step it.
  CEditZELTInt* addSpinInteger(const char* label, int id, int spinId, int minimum, int maximum);
  // Call last in the subclass's constructor: the material row and the buttons.
  void finishLayout();

  QFormLayout* m_form;

 private:
  void fillMaterials();
  void cleanName();

  struct SpinField {
    CEditZELTInt* edit;
    CSpinButtonCtrlZELT* spin;
    int minimum, maximum;
  };

  const char* m_kind;
  std::vector<SpinField> m_spinFields;
  CEditZELT* m_nameEdit;
  CComboBoxZELT* m_materials;
  int m_editMaterialsId;
};

// Runs a primitive dialog on the values; on OK they take the dialog's values and name.
template <class Dialog, class Values>
bool spRunPrimitiveDialog(Values& values) {
  Dialog dialog(values, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  values = dialog.m_values;
  values.name = dialog.m_name;
  return true;
}
