#include "uikit/ui/StaticFileName.h"

#include <QAbstractButton>
#include <QEvent>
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

// The button takes the static's left end; the static starts staticShift further right.
void CStaticFileName::PlaceBrowseButton(QWidget* button, QSize size, int staticShift) {
  button->setGeometry(x(), y() + (height() - size.height()) / 2, size.width(), size.height());
  button->setEnabled(isEnabled());
  button->setVisible(!isHidden());
  QRect narrowed = geometry();
  narrowed.setLeft(narrowed.left() + staticShift);
  setGeometry(narrowed);
  m_pBrowse = button;
}

// Every kind gives the room of the old button back, so attaching again never narrows the static
// twice.
void CStaticFileName::DetachBrowseButton() {
  if (!m_pBrowse) return;
  QRect widened = geometry();
  widened.setLeft(m_pBrowse->x());
  setGeometry(widened);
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
