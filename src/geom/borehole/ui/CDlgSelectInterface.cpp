/*
 * Asks how contacts like the seed are to be found and passes the answer to bhAutoSelectMatches
 * together with the caller's selection. OnInitDialog takes the defaults from the seed and disables
 * a match the seed has no neighbour for, the canvas draws the units on either side of the seed,
 * and OnOK reads the controls back and runs the search. The dialog holds the caller's list by
 * reference, so there is no result to copy after it closes.
 */
#include "geom/borehole/ui/CDlgSelectInterface.h"

#include <QAbstractButton>
#include <QPainter>
#include <QVBoxLayout>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/Borehole.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_AUTO_SELECT = 1033,
  IDC_MATCH_ABOVE = 4,
  IDC_MATCH_BELOW = 5,
  IDC_APPEND = 27,
  IDC_FROM_TOP = 112,
  IDC_FROM_BOTTOM = 2866,
  IDC_SEED = 13,
};

QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

// Gray stands in when no material has this id.
QColor unitColor(int id) {
  const materialrec* m = mlGetMaterialById(id);
  return m ? QColor(m->color.red, m->color.green, m->color.blue) : QColor(Qt::gray);
}

}  // namespace

// The seed must not be null, since OnInitDialog and the drawing read it unchecked. The selection
// must outlive the dialog.
CDlgSelectInterface::CDlgSelectInterface(contactrec* seed, std::vector<contactrec*>& selection, QWidget* parent)
    : CDialogZELT(IDD_AUTO_SELECT, parent), m_seed(seed), m_selection(selection) {
  setWindowTitle("Auto Select");
  auto* layout = new QVBoxLayout(this);
  auto* canvas = new CCanvasWindowZELT(IDC_SEED, this);
  canvas->setMinimumSize(80, 100);
  layout->addWidget(canvas);
  layout->addWidget(new CToggleBoxZELT("Match material above", IDC_MATCH_ABOVE, this));
  layout->addWidget(new CToggleBoxZELT("Match material below", IDC_MATCH_BELOW, this));
  layout->addWidget(new CToggleBoxZELT("Append to selection list", IDC_APPEND, this));
  layout->addWidget(new CRadioButtonZELT("Start search from top", IDC_FROM_TOP, this));
  layout->addWidget(new CRadioButtonZELT("Start search from bottom", IDC_FROM_BOTTOM, this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgSelectInterface::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_options = bhAutoSelectDefaults(m_seed);
  button(this, IDC_MATCH_ABOVE)->setChecked(m_options.matchAbove);
  button(this, IDC_MATCH_BELOW)->setChecked(m_options.matchBelow);
  button(this, IDC_APPEND)->setChecked(m_options.append);
  // Without a neighbouring contact on that side there is nothing to match, so the check box cannot
  // be changed.
  dlgEnableItem(this, IDC_MATCH_BELOW, m_seed->below != nullptr);
  dlgEnableItem(this, IDC_MATCH_ABOVE, m_seed->above != nullptr);
  // Any direction other than from the bottom selects the top button, so one of the two is always
  // checked.
  button(this, m_options.direction == BH_SEARCH_FROM_BOTTOM ? IDC_FROM_BOTTOM : IDC_FROM_TOP)->setChecked(true);
  return true;
}

// The blocks fill the middle third of the width and meet at half height, where the contact lies.
// On a 120 by 100 canvas both span x 40 to 80, the upper from y 20 to 50 and the lower from 50 to
// 80, with marks at x 28 to 36 and 84 to 92.
void CDlgSelectInterface::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  if (!painter) return;
  painter->fillRect(0, 0, width, height, palette().window());
  const int left = width / 3, right = 2 * width / 3, middle = height / 2;
  if (m_seed->above)
    painter->fillRect(left, height / 5, right - left, middle - height / 5, unitColor(m_seed->above->GetDisplayId()));
  // The lower block takes the seed's own id and the upper one that of the contact above: a contact
  // carries the material of the unit beneath it.
  if (m_seed->below)
    painter->fillRect(left, middle, right - left, 4 * height / 5 - middle, unitColor(m_seed->GetDisplayId()));
  painter->setPen(Qt::black);
  painter->drawLine(left - 12, middle, left - 4, middle);
  painter->drawLine(right + 4, middle, right + 12, middle);
}

void CDlgSelectInterface::OnOK() {
  m_options.matchAbove = button(this, IDC_MATCH_ABOVE)->isChecked();
  m_options.matchBelow = button(this, IDC_MATCH_BELOW)->isChecked();
  m_options.append = button(this, IDC_APPEND)->isChecked();
  m_options.direction = button(this, IDC_FROM_BOTTOM)->isChecked() ? BH_SEARCH_FROM_BOTTOM : BH_SEARCH_FROM_TOP;
  // Neither match ticked: the dialog stays open.
  if (!bhAutoSelectMatches(m_seed, m_options, m_selection)) return;
  CDialogZELT::OnOK();
}

void bhAutoSelectContacts(std::vector<contactrec*>& selection) {
  // With no contact selected there is no seed, and back() on an empty vector is undefined. The
  // seed pointer is copied out of the list, so it stays usable if the list grows or is rebuilt.
  if (selection.empty()) return;
  CDlgSelectInterface dialog(selection.back(), selection);
  dialog.DoModal();
}
