/*
 * Builds and runs the modal options dialog for 3D mesh refinement. A click on a radio button goes
 * to m_choices first, and ShowChoices then enables the controls by its answers and sets the
 * buttons from the globals mrElementsToRefine, mrRefinementType and mrRefinementMethod. OK reads
 * the buttons back into those globals before it asks m_choices to accept them. The pictures beside
 * the buttons are drawn in code when the bitmap store has none under their id.
 */
#include "geom/meshrefine/ui/CDlgmr3DMRefineOpt.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitBitmaps.h"

namespace {

using Choices = ERefineOptionChoices;

enum {
  IDD_REFINE_OPTIONS = 391,
  IDB_VERTICAL_COLUMN = 245,
  IDB_FINE = 246,
  IDB_RETAIN_TYPES = 247,
  IDB_COARSE = 248,
};

// The pictures beside the methods: a square cut the way the method cuts an element.
QImage methodPicture(int bitmap) {
  QImage image(40, 40, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared before anything is drawn; otherwise noise
  // would show around the lines.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::black, 1));
  const QRect box(4, 4, 32, 32);
  painter.drawRect(box);
  // QRect's right and bottom are left or top + size - 1, so the box runs from 4 to 35 and its
  // centre, 39 / 2, rounds down to 19.
  const QPoint c = box.center();
  switch (bitmap) {
    case IDB_VERTICAL_COLUMN:
      painter.drawLine(c.x(), box.top(), c.x(), box.bottom());
      break;
    case IDB_COARSE:
      painter.drawLine(box.topLeft(), box.bottomRight());
      break;
    case IDB_FINE:
      painter.drawLine(c.x(), box.top(), c.x(), box.bottom());
      painter.drawLine(box.left(), c.y(), box.right(), c.y());
      painter.drawLine(box.topLeft(), box.bottomRight());
      painter.drawLine(box.topRight(), box.bottomLeft());
      break;
    // IDB_RETAIN_TYPES lands here: the square is cut into four smaller squares.
    default:
      painter.drawLine(c.x(), box.top(), c.x(), box.bottom());
      painter.drawLine(box.left(), c.y(), box.right(), c.y());
      break;
  }
  return image;
}

QLabel* picture(int bitmap, QWidget* parent) {
  // A bitmap already loaded under the id is used as it is; one is drawn only when the load comes
  // back null.
  if (kitLoadBitmap(bitmap).isNull()) kitAddBitmap(bitmap, methodPicture(bitmap));
  auto* label = new QLabel(parent);
  label->setPixmap(QPixmap::fromImage(kitLoadBitmap(bitmap)));
  return label;
}

QHBoxLayout* besidePicture(QWidget* button, int bitmap, QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->addWidget(button);
  row->addStretch();
  row->addWidget(picture(bitmap, parent));
  return row;
}

}  // namespace

// Qt makes radio buttons with the same parent exclusive by default, so the parent given to each
// button decides its group: the dialog for the three refinement types, and one group box each for
// the elements and the method. Moving a button to another parent would change which buttons it
// switches off.
CDlgmr3DMRefineOpt::CDlgmr3DMRefineOpt(QWidget* parent)
    : CDialogZELT(IDD_REFINE_OPTIONS, parent),
      m_verticalColumn(new CRadioButtonZELT("Vertical column refinement", Choices::kVerticalColumn, this)),
      m_allToTets(new CRadioButtonZELT("All element types -> tets", Choices::kAllToTets, this)) {
  setWindowTitle("3D Mesh Refinement Options");
  auto* elements = new QGroupBox("Elements to refine", this);
  auto* elementRows = new QVBoxLayout(elements);
  auto* refineAll = new CRadioButtonZELT("Refine all 3D mesh elements", Choices::kRefineAll, elements);
  auto* refineSelected = new CRadioButtonZELT("Refine selected 3D mesh elements", Choices::kRefineSelected, elements);
  elementRows->addWidget(refineAll);
  elementRows->addWidget(refineSelected);

  auto* method = new QGroupBox("Refinement method", this);
  auto* methodRows = new QVBoxLayout(method);
  auto* coarse = new CRadioButtonZELT("Coarse refinement", Choices::kCoarse, method);
  auto* fine = new CRadioButtonZELT("Fine refinement", Choices::kFine, method);
  methodRows->addLayout(besidePicture(coarse, IDB_COARSE, method));
  methodRows->addLayout(besidePicture(fine, IDB_FINE, method));
  // The method group sits 20 pixels in, below the tets button it belongs to.
  auto* indented = new QHBoxLayout;
  indented->addSpacing(20);
  indented->addWidget(method);

  auto* retain = new CRadioButtonZELT("Retain element types", Choices::kRetainTypes, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(elements);
  layout->addLayout(besidePicture(m_verticalColumn, IDB_VERTICAL_COLUMN, this));
  layout->addWidget(m_allToTets);
  layout->addLayout(indented);
  layout->addLayout(besidePicture(retain, IDB_RETAIN_TYPES, this));
  layout->addLayout(kitHelpOkCancelRow(this));

  // Qt emits clicked for a user's click but not for setChecked(), so checking a button that way
  // does not run these handlers.
  connect(refineAll, &QRadioButton::clicked, this, [this] { OnRefineAll(); });
  connect(refineSelected, &QRadioButton::clicked, this, [this] { OnRefineSelected(); });
  connect(m_verticalColumn, &QRadioButton::clicked, this, [this] { OnVerticalColumn(); });
  connect(m_allToTets, &QRadioButton::clicked, this, [this] { OnAllToTets(); });
  connect(retain, &QRadioButton::clicked, this, [this] { OnRetainTypes(); });
  connect(coarse, &QRadioButton::clicked, this, [this] {
    m_choices.ChooseMethod(0);
    ShowChoices();
  });
  connect(fine, &QRadioButton::clicked, this, [this] {
    m_choices.ChooseMethod(1);
    ShowChoices();
  });
}

bool CDlgmr3DMRefineOpt::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The choices are opened before the first ShowChoices, which asks them what to enable.
  m_choices.Open();
  ShowChoices();
  return true;
}

// One line per radio group, named by the group's first button. UpdateData(true) carries the
// buttons into the globals, UpdateData(false) the globals into the buttons.
void CDlgmr3DMRefineOpt::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, Choices::kRefineAll, mrElementsToRefine);
  dlgDDXRadio(dx, Choices::kVerticalColumn, mrRefinementType);
  dlgDDXRadio(dx, Choices::kCoarse, mrRefinementMethod);
}

// Call this after m_choices has handled a click: the buttons are set again from the globals, so a
// click not recorded there would not stay visible.
void CDlgmr3DMRefineOpt::ShowChoices() {
  for (int id : {Choices::kRefineAll, Choices::kRefineSelected, Choices::kVerticalColumn, Choices::kAllToTets,
                 Choices::kRetainTypes, Choices::kCoarse, Choices::kFine})
    dlgEnableItem(this, id, m_choices.IsEnabled(id));
  UpdateData(false);
}

void CDlgmr3DMRefineOpt::OnRefineAll() {
  m_choices.RefineAll();
  ShowChoices();
}

void CDlgmr3DMRefineOpt::OnRefineSelected() {
  m_choices.RefineSelected();
  ShowChoices();
}

void CDlgmr3DMRefineOpt::OnVerticalColumn() {
  m_choices.VerticalColumn();
  ShowChoices();
}

void CDlgmr3DMRefineOpt::OnAllToTets() {
  m_choices.AllToTets();
  ShowChoices();
}

void CDlgmr3DMRefineOpt::OnRetainTypes() {
  m_choices.RetainTypes();
  ShowChoices();
}

void CDlgmr3DMRefineOpt::OnOK() {
  UpdateData(true);
  // Refused choices close the dialog as a cancel, and the project is not marked modified.
  if (!m_choices.Accept()) return OnCancel();
  setProjectModifiedFlags(1, 1);
  CDialogZELT::OnOK();
}

// After a refused OK the globals already hold the buttons' values; what becomes of them is up to
// m_choices.Cancel(), as nothing is restored here.
void CDlgmr3DMRefineOpt::OnCancel() {
  m_choices.Cancel();
  CDialogZELT::OnCancel();
}

bool mrRunRefineOptionsDialog() {
  CDlgmr3DMRefineOpt dialog(QApplication::activeWindow());
  return dialog.DoModal() == 1;
}
