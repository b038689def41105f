#pragma once
// What the 1D, 2D and 3D mesh pages of the display options share: rows of a check box with its
// colour button, the "Color:" combo of the element colour method, and the contour and vector
// "Options..." buttons. Each page edits its own copy of its mesh's display options.
#include <functional>

#include "uikit/ui/PropertyPageZELT.h"

class QComboBox;
class QGridLayout;
class QLayout;
class QVBoxLayout;

// load: the page's copy takes the record; else the record takes the copy and keeps its own changed
// flag, which the page's OK has just set.
template <class Record>
void mdExchangeOptionsCopy(bool load, Record& copy, Record* record) {
  if (load) {
    copy = *record;
    return;
  }
  const unsigned char changed = record->changed;
  *record = copy;
  record->changed = changed;
}

class CDlgDispOptsMeshPage : public CPropertyPageZELT {
 public:
  enum {
    IDC_CONTOURS = 26,
    IDC_VECTORS = 27,
    IDC_CONTOUR_OPTIONS = 54,
    IDC_VECTOR_OPTIONS = 2079,
    IDC_COLOR_METHOD = 1778,
  };
  // The combo's entries in the order of the element colour methods.
  static constexpr int kColorMaterial = 2;

 protected:
  // moduleKind: 11, 3 or 6, the module whose contour options "Options..." opens.
  CDlgDispOptsMeshPage(int templateId, const char* caption, int moduleKind, QWidget* parent);

  // A check box and its button (null for none) on the next row.
  void AddRow(int checkId, const char* text, QWidget* button);
  // A row of its own (radio buttons, a labelled edit) across the columns.
  void AddLayoutRow(QLayout* row);
  // A group of its own to the right of the rows added so far.
  void AddSideGroup(QWidget* group);
  // The "Color:" combo with "Auto", "Specified" and "Material".
  void AddColorCombo();
  // A "Color:" combo of other entries; choosing one updates the enabled states.
  void AddColorCombo(int id, std::initializer_list<const char*> entries);
  // "Options..." on the row of the check box shown last.
  void AddOptionsButton(int id);
  void AddOptionsButton(int id, std::function<void()> onClick);
  QComboBox* ColorCombo(int id = IDC_COLOR_METHOD) const;
  // Clicking one of these check boxes updates the enabled states.
  void UpdateOnClick(std::initializer_list<int> checkIds);
  virtual void UpdateEnabled() = 0;
  // The contour and vector options buttons follow their check boxes.
  void EnableOptionsButtons();
  // The 2D and 3D pages: the element edge colour unless "Material" is chosen, the options buttons,
  // and the texture check box while an image exists to map.
  void EnableEdgeColorAndOptions(int edgeColorId, int textureId);
  // Sets the sample of these number buttons to "123".
  void ShowNumberSamples(std::initializer_list<int> buttonIds);
  // The combo's choice when it differs from the method (and the method takes it), else -1.
  int TakeColorMethod(int& method) const;

  QVBoxLayout* m_layout;

 private:
  QGridLayout* m_grid;
  int m_row = 0;
  int m_moduleKind;
};
