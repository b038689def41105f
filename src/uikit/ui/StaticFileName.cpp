#include "uikit/ui/StaticFileName.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>

#include "base/text/PathParts.h"
#include "uikit/FolderChooser.h"
#include "uikit/HoverTip.h"
#include "uikit/ui/BitmapButtonZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitBitmaps.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/FileNames.h"

namespace {

constexpr int kBorder = 1;  // the width of a window border, in pixels

// The layout that holds the widget, searched from the given layout down; null when none does.
QLayout* holdingLayout(QLayout* layout, const QWidget* widget) {
  if (!layout) return nullptr;
  if (layout->indexOf(widget) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* found = holdingLayout(layout->itemAt(i)->layout(), widget)) return found;
  return nullptr;
}

QLayout* layoutOf(const QWidget* widget) {
  return widget->parentWidget() ? holdingLayout(widget->parentWidget()->layout(), widget) : nullptr;
}

// Puts the button just before the field in the layout that holds the field (a grid cell becomes a
// row of the two); false for a field that no layout holds.
bool layOutInFront(QWidget* button, QWidget* field) {
  QLayout* layout = layoutOf(field);
  if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
    box->insertWidget(box->indexOf(field), button);
    return true;
  }
  auto* grid = qobject_cast<QGridLayout*>(layout);
  if (!grid) return false;
  const int index = grid->indexOf(field);
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(index, &row, &column, &rows, &columns);
  delete grid->takeAt(index);
  auto* pair = new QHBoxLayout;
  pair->setContentsMargins(0, 0, 0, 0);
  pair->addWidget(button);
  pair->addWidget(field, 1);
  grid->addLayout(pair, row, column, rows, columns);
  return true;
}

// The height of a text button: that of the dialog's OK button, else of its Cancel button.
int dialogButtonHeight(QWidget* dialog, int fallback) {
  for (int id : {1, 2})
    if (auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))) return button->height();
  return fallback;
}

}  // namespace

CStaticFileName::CStaticFileName(int id, QWidget* parent) : CStaticZELT(id, parent) {}

CStaticFileName::~CStaticFileName() { delete m_pBrowse; }

void CStaticFileName::SetFileName(const std::string& path) {
  m_strFullText = QString::fromStdString(path);
  if (!path.empty()) Reshorten();
}

void CStaticFileName::Reshorten() {
  if (m_strFullText.isEmpty()) return;
  const QFontMetrics metrics(font());
  const int room = contentsRect().width();
  setText(QString::fromStdString(shortenPath(m_strFullText.toStdString(), [&](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromStdString(text)) <= room;
  })));
}

void CStaticFileName::AttachBrowseButton(int kind, bool open, const std::string& filter, const std::string& caption,
                                         bool folder) {
  BeginAttach(open, filter, folder);
  if (kind == 0 || kind == 1) {
    const QString text = QString::fromStdString(caption);
    auto* button = new CButtonZELTReflect(text, FreeBrowseId(), parentWidget());
    button->SetOwner(this);
    button->setFont(font());
    const QSize size(QFontMetrics(font()).horizontalAdvance(text) + 4 * kBorder,
                     dialogButtonHeight(parentWidget(), height() + 2 * kBorder));
    PlaceBrowseButton(button, size, size.width() + kBorder);
  }
  Reshorten();
}

void CStaticFileName::AttachBrowseButton(int kind, bool open, const std::string& filter, int bitmapId, bool folder) {
  if (kind != 2) return AttachBrowseButton(kind, open, filter, std::string(), folder);
  BeginAttach(open, filter, folder);
  const QImage bitmap = kitLoadBitmap(bitmapId);
  if (!bitmap.isNull()) {
    auto* button = new CBitmapButtonZELTReflect(FreeBrowseId(), parentWidget());
    button->SetOwner(this);
    button->SetBitmaps(bitmapId);
    const QSize size = bitmap.size() + QSize(2 * kBorder + 6, 2 * kBorder + 6);
    PlaceBrowseButton(button, size, size.width() + kBorder + 3);
  }
  Reshorten();
}

void CStaticFileName::BeginAttach(bool open, const std::string& filter, bool folder) {
  m_strFilter = filter;
  m_bOpen = open;
  m_bFolder = folder;
  DetachBrowseButton();
}

// The button takes the static's left end; the static starts staticShift further right. A static
// that a layout places gets the button in front of it in that layout instead, which then narrows it.
void CStaticFileName::PlaceBrowseButton(QWidget* button, QSize size, int staticShift) {
  if (layOutInFront(button, this)) {
    button->setFixedSize(size);
  } else {
    button->setGeometry(x(), y() + (height() - size.height()) / 2, size.width(), size.height());
    QRect narrowed = geometry();
    narrowed.setLeft(narrowed.left() + staticShift);
    setGeometry(narrowed);
  }
  button->setEnabled(isEnabled());
  button->setVisible(!isHidden());
  m_pBrowse = button;
}

// Every kind gives the room of the old button back, so attaching again never narrows the static
// twice.
void CStaticFileName::DetachBrowseButton() {
  if (!m_pBrowse) return;
  if (!layoutOf(this)) {
    QRect widened = geometry();
    widened.setLeft(m_pBrowse->x());
    setGeometry(widened);
  }
  delete m_pBrowse;
}

int CStaticFileName::FreeBrowseId() const {
  int id = kFirstBrowseId;
  while (kitDialogItem(parentWidget(), id)) ++id;
  return id;
}

bool CStaticFileName::Browse() {
  const std::string full = GetFileName();
  std::string folder = ouGetFilePath(full);
  std::string name = ouGetFileName(full);
  int chosen = 0;
  if (!m_bOpen) {
    chosen = ouGetSaveFileName("Save", folder, name, m_strFilter, 0, "", false, m_bOverwritePrompt);
  } else if (m_bFolder) {
    chosen = ouChooseFolder("Select directory", folder);
    name.clear();
  } else {
    chosen = ouGetOpenFileName("Open", folder, name, m_strFilter, 0, "", false, true);
  }
  if (!chosen) return false;
  SetFileName(folder + name);
  sendKitNotice(parentWidget(), KIT_FILE_NAME_SET, this);
  return true;
}

long CStaticFileName::OnKitNotice(KitNotice notice, int, QWidget* control, int) {
  if (notice != KIT_BUTTON_CLICKED || control != m_pBrowse) return 0;
  return Browse() ? 1 : 0;
}

void CStaticFileName::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  CStaticZELT::mouseMoveEvent(event);
}

void CStaticFileName::resizeEvent(QResizeEvent* event) {
  CStaticZELT::resizeEvent(event);
  Reshorten();
}

void CStaticFileName::changeEvent(QEvent* event) {
  CStaticZELT::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && m_pBrowse) m_pBrowse->setEnabled(isEnabled());
  if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) Reshorten();
}

// Showing or hiding the static itself (not its dialog) takes the button along.
void CStaticFileName::showEvent(QShowEvent* event) {
  CStaticZELT::showEvent(event);
  if (m_pBrowse && !isHidden()) m_pBrowse->show();
}

void CStaticFileName::hideEvent(QHideEvent* event) {
  CStaticZELT::hideEvent(event);
  if (m_pBrowse && isHidden()) m_pBrowse->hide();
}

void dlgDDXFileName(CDataExchange& dx, int id, std::string& value) {
  auto* fileName = dynamic_cast<CStaticFileName*>(kitDialogItem(dx.dialog, id));
  if (!fileName) return dlgDDXText(dx, id, value);
  if (dx.m_bSaveAndValidate)
    value = fileName->GetFileName();
  else
    fileName->SetFileName(value);
}
