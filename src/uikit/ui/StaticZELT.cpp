#include "uikit/ui/StaticZELT.h"

#include <QEvent>
#include <QMouseEvent>

#include "uikit/HoverTip.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ToolTipZELT.h"

namespace {

KitPoint g_staticLastHover = kNoHoverPosition;

}  // namespace

CStaticZELT::CStaticZELT(int id, QWidget* parent)
    : QLabel(parent),
      m_tipDriver(new HoverTipDriver(this, g_staticLastHover, [this] { return m_strFullText; }, [] { return true; })) {
  g_staticLastHover = kNoHoverPosition;
  setKitControlId(this, id);
  setMouseTracking(true);
}

CToolTipZELT* CStaticZELT::Tip() const { return m_tipDriver->Tip(); }

void CStaticZELT::mouseMoveEvent(QMouseEvent* event) {
  m_tipDriver->MouseMoved(event->position().toPoint());
  QLabel::mouseMoveEvent(event);
}

CStaticFileName::CStaticFileName(int id, QWidget* parent) : CStaticZELT(id, parent) {}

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
  if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) Reshorten();
}

void dlgDDXFileName(CDataExchange& dx, int id, std::string& value) {
  auto* fileName = dynamic_cast<CStaticFileName*>(kitDialogItem(dx.dialog, id));
  if (!fileName) return dlgDDXText(dx, id, value);
  if (dx.m_bSaveAndValidate)
    value = fileName->GetFileName();
  else
    fileName->SetFileName(value);
}
