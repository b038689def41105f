/*
 * Edits the four edges of a view window and the choice of which ranges the user supplies. The mode
 * picks the wording once, at construction; the caller then sets the edges and the choice before
 * the dialog opens. Opening copies them into the controls, a click on a choice switches edits on
 * or off, and OK copies the edges back.
 */
#include "core/view/ui/DlgWindbounds.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/view/ViewRecord.h"
#include "core/view/ui/ViewDialogParts.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// The three choices take consecutive ids from IDC_CHOICE, so 12, 13 and 14 are all in use.
enum { IDC_LEFT = 7, IDC_RIGHT = 8, IDC_TOP = 9, IDC_BOTTOM = 10, IDC_CHOICE = 12 };
enum { IDC_LEFT_LABEL = 1003, IDC_TOP_LABEL = 1004, IDC_RIGHT_LABEL = 1005, IDC_BOTTOM_LABEL = 1006 };

// The index into choices is the value of m_nChoice: 0 horizontal range, 1 vertical range, 2 both.
struct Texts {
  const char* choices[3];
  const char* labels[4];  // left, top, right, bottom
};

// The dialog's texts for each view, as the user has always read them.
Texts textsOf(int mode) {
  // Any mode but front and side gets the plan wording.
  switch (mode) {
    case kViewFront:
      return {{"X range to be specified (preserves aspect ratio)", "Z range to be specified (perserves aspect ratio)",
               "X and Z range to be specified (alters aspect ratio)"},
              {"X at left:", "Z at top:", "X at right:", "Z at bottom:"}};
    case kViewSide:
      return {{"Y range to be specified (preserves aspect ratio)", "Z range to be specified (perserves aspect ratio)",
               "Z and Y range to be specified (alters aspect ratio)"},
              {"Y at left:", "Z at top:", "Y at right:", "Z at bottom:"}};
    default:
      return {{"X range to be specified (preserves aspect ratio)", "Y range to be specified (preserves aspect ratio)",
               "X and Y range to be specified (alters aspect ratio)"},
              {"X at left:", "Y at top:", "X at right:", "Y at bottom:"}};
  }
}

}  // namespace

CDlgWindbounds::CDlgWindbounds(int mode, QWidget* parent)
    : CDialogZELT(3340, parent),
      m_nMode(mode),
      m_left(new CEditZELTFloat(IDC_LEFT, this)),
      m_top(new CEditZELTFloat(IDC_TOP, this)),
      m_right(new CEditZELTFloat(IDC_RIGHT, this)),
      m_bottom(new CEditZELTFloat(IDC_BOTTOM, this)) {
  setWindowTitle("Set Window Boundaries");
  const Texts texts = textsOf(mode);
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 3; ++i) {
    m_choices[i] = new CRadioButtonZELT(texts.choices[i], IDC_CHOICE + i, this);
    layout->addWidget(m_choices[i]);
    connect(m_choices[i], &QRadioButton::clicked, this, [this, i] { applyChoice(i); });
  }
  const int labelIds[4] = {IDC_LEFT_LABEL, IDC_TOP_LABEL, IDC_RIGHT_LABEL, IDC_BOTTOM_LABEL};
  for (int i = 0; i < 4; ++i) {
    m_labels[i] = new QLabel(texts.labels[i], this);
    setKitControlId(m_labels[i], labelIds[i]);
  }
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  grid->addWidget(m_labels[0], 0, 0);
  grid->addWidget(m_left, 0, 1);
  grid->addWidget(m_labels[1], 0, 2);
  grid->addWidget(m_top, 0, 3);
  grid->addWidget(m_labels[2], 1, 0);
  grid->addWidget(m_right, 1, 1);
  grid->addWidget(m_labels[3], 1, 2);
  grid->addWidget(m_bottom, 1, 3);
  layout->addWidget(box);
  layout->addLayout(viewDialogButtonRow(this));
}

// Choice 0 turns off the top edge, 1 the right edge and 2 neither; left and bottom stay editable
// throughout. The choice is stored at once, so after a cancel m_nChoice may differ from what the
// caller set.
void CDlgWindbounds::applyChoice(int choice) {
  m_nChoice = choice;
  // The horizontal range given: the top follows; the vertical range given: the right follows.
  const bool top = choice != 0, right = choice != 1;
  m_labels[1]->setEnabled(top);
  m_top->setEnabled(top);
  m_labels[2]->setEnabled(right);
  m_right->setEnabled(right);
}

bool CDlgWindbounds::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_left->SetDouble(m_dLeft, -1);
  m_right->SetDouble(m_dRight, -1);
  m_bottom->SetDouble(m_dBottom, -1);
  m_top->SetDouble(m_dTop, -1);
  // The choice is used as an index here and must be 0, 1 or 2.
  m_choices[m_nChoice]->setChecked(true);
  // setChecked does not emit clicked, so the edits' enabled state has to be set here.
  applyChoice(m_nChoice);
  return true;
}

// Reads disabled edits too, so an edge that is switched off returns the number still in its edit.
// The choice is not read, as applyChoice has kept it current.
void CDlgWindbounds::OnOK() {
  m_dLeft = m_left->GetDouble();
  m_dRight = m_right->GetDouble();
  m_dBottom = m_bottom->GetDouble();
  m_dTop = m_top->GetDouble();
  CDialogZELT::OnOK();
}
