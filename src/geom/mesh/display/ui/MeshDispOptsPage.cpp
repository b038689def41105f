/*
 * Lays out the mesh pages as a grid and keeps their controls' enabled states up to date. Column 0
 * holds check boxes, column 1 colour buttons or the combo, column 2 "Options..." buttons and
 * column 3 side groups. m_row is the next free row, so the order of the Add calls decides the
 * layout. Clicks and combo changes end in the derived page's UpdateEnabled, which can call back
 * into the Enable helpers here.
 */
#include "geom/mesh/display/ui/MeshDispOptsPage.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "display/ImageSettings.h"
#include "display/ui/ContourOptionsCommand.h"
#include "display/ui/VectorOptionsCommand.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

CDlgDispOptsMeshPage::CDlgDispOptsMeshPage(int templateId, const char* caption, int moduleKind, QWidget* parent)
    : CPropertyPageZELT(templateId, parent),
      m_layout(new QVBoxLayout(this)),
      m_grid(new QGridLayout),
      m_moduleKind(moduleKind) {
  SetPageTitle(caption);
  // The grid gets its owner here; a page can then add a stretch to m_layout below it to keep the
  // rows at the top.
  m_layout->addLayout(m_grid);
}

void CDlgDispOptsMeshPage::AddRow(int checkId, const char* text, QWidget* button) {
  m_grid->addWidget(new CToggleBoxZELT(text, checkId, this), m_row, 0);
  if (button) m_grid->addWidget(button, m_row, 1);
  ++m_row;
}

void CDlgDispOptsMeshPage::AddLayoutRow(QLayout* row) { m_grid->addLayout(row, m_row++, 0, 1, 3); }

void CDlgDispOptsMeshPage::AddSideGroup(QWidget* group) {
  // Covers the rows present at the call, at least one: after five rows it spans rows 0 to 4. m_row
  // stays as it is, so later rows still start in column 0.
  m_grid->addWidget(group, 0, 3, std::max(m_row, 1), 1, Qt::AlignTop);
}

// The index is stored as the colour method, so the order matters: "Material" must stay at index
// kColorMaterial.
void CDlgDispOptsMeshPage::AddColorCombo() { AddColorCombo(IDC_COLOR_METHOD, {"Auto", "Specified", "Material"}); }

void CDlgDispOptsMeshPage::AddColorCombo(int id, std::initializer_list<const char*> entries) {
  auto* combo = new CComboBoxZELT(id, this);
  for (const char* text : entries) combo->AddString(text);
  m_grid->addWidget(new QLabel("Color:", this), m_row, 0);
  m_grid->addWidget(combo, m_row++, 1);
  // Connected after filling, because the first entry added to an empty combo changes its index and
  // would run UpdateEnabled before the later rows exist.
  connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { UpdateEnabled(); });
}

void CDlgDispOptsMeshPage::AddOptionsButton(int id) {
  if (id == IDC_CONTOUR_OPTIONS)
    AddOptionsButton(id, [this] { cnContourOptions(dlgIsChecked(this, IDC_CONTOURS) ? 1 : 0, m_moduleKind); });
  else if (id == IDC_VECTOR_OPTIONS)
    AddOptionsButton(id, [] { arVectorOptions(); });
}

void CDlgDispOptsMeshPage::AddOptionsButton(int id, std::function<void()> onClick) {
  auto* button = new CButtonZELT("Options...", id, this);
  m_grid->addWidget(button, m_row - 1, 2);
  connect(button, &QAbstractButton::clicked, this, std::move(onClick));
}

QComboBox* CDlgDispOptsMeshPage::ColorCombo(int id) const {
  return qobject_cast<QComboBox*>(kitDialogItem(const_cast<CDlgDispOptsMeshPage*>(this), id));
}

// Call it once the check boxes exist. Qt emits clicked for user action but not for setChecked, so
// code that sets a box must call UpdateEnabled itself.
void CDlgDispOptsMeshPage::UpdateOnClick(std::initializer_list<int> checkIds) {
  for (int id : checkIds)
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { UpdateEnabled(); });
}

void CDlgDispOptsMeshPage::EnableOptionsButtons() {
  dlgEnableItem(this, IDC_CONTOUR_OPTIONS, dlgIsChecked(this, IDC_CONTOURS));
  dlgEnableItem(this, IDC_VECTOR_OPTIONS, dlgIsChecked(this, IDC_VECTORS));
}

void CDlgDispOptsMeshPage::EnableEdgeColorAndOptions(int edgeColorId, int textureId) {
  // "Auto" and "Specified" leave the edge colour button enabled; index 2 disables it.
  dlgEnableItem(this, edgeColorId, ColorCombo()->currentIndex() != kColorMaterial);
  EnableOptionsButtons();
  dlgEnableItem(this, textureId, dpTextureImageAvailable());
}

void CDlgDispOptsMeshPage::ShowNumberSamples(std::initializer_list<int> buttonIds) {
  // The cast is unchecked: each id must belong to a CColorButtonText already on the page.
  for (int id : buttonIds) static_cast<CColorButtonText*>(kitDialogItem(this, id))->m_strSample = "123";
}

int CDlgDispOptsMeshPage::TakeColorMethod(int& method) const {
  const int choice = ColorCombo()->currentIndex();
  // An index of -1 means no entry is selected and leaves the method alone. With method 0, choice 2
  // sets it to 2 and returns 2, while choice 0 returns -1.
  if (choice < 0 || choice == method) return -1;
  method = choice;
  return choice;
}
