#include "uikit/ui/StaticZELT.h"

#include <QMouseEvent>

#include "uikit/HoverTip.h"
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

CStaticZELT* kitNewStatic(const QString& text, int id, QWidget* parent) {
  auto* label = new CStaticZELT(id, parent);
  label->setText(text);
  return label;
}
