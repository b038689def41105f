/*
 * Builds the part common to the page set-up pages and paints the page preview. Pages edit the
 * layout in the shared context; the size labels and the preview read from it and do not follow by
 * themselves. After a change, ShowPictureSize or FitPicture renews the labels, and RedrawPreview
 * asks for a repaint, which ends in OnCanvasDraw.
 */
#include "wingui/output/ui/PrintSetupPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/KitControl.h"

CPrintSetupPage::CPrintSetupPage(int templateId, const char* title, drPrintSetupContext* context, QWidget* parent)
    : CPropertyPageZELT(templateId, parent),
      m_context(context),
      m_controls(new QGridLayout),
      m_preview(new CCanvasWindowZELT(IDC_PRINT_PREVIEW, this)),
      m_height(new QLabel(this)),
      m_width(new QLabel(this)) {
  SetPageTitle(title);
  m_preview->setMinimumSize(220, 170);
  setKitControlId(m_height, IDC_PICTURE_HEIGHT);
  setKitControlId(m_width, IDC_PICTURE_WIDTH);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(new QLabel("Picture Size:", this));
  sizes->addWidget(m_width);
  sizes->addWidget(m_height);
  sizes->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  // m_controls was created without a parent; adding it here hands it to the page's layout.
  layout->addLayout(m_controls);
  layout->addWidget(m_preview, 1);
  layout->addLayout(sizes);
}

void CPrintSetupPage::ShowPictureSize() {
  const drPrintSettings& s = m_context->layout;
  m_height->setText(QString::fromStdString(drLengthText(s, s.pictureHeight * s.scaleY)));
  m_width->setText(QString::fromStdString(drLengthText(s, s.pictureWidth * s.scaleX)));
}

void CPrintSetupPage::FitPicture() {
  drFitPicture(&m_context->layout);
  ShowPictureSize();
}

void CPrintSetupPage::RedrawPreview() { m_preview->update(); }

void CPrintSetupPage::OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  if (controlId != IDC_PRINT_PREVIEW) return;
  const drPreviewLayout p = drLayoutPreview(m_context->layout, width, height);
  if (p.page.width <= 0 || p.page.height <= 0) return;
  // The shadow takes its 3 pixels from the page's own rectangle: with x 0 and width 100, white
  // covers 0 to 96 and grey shows at 97 to 99. The outline's further -1 is there because drawRect
  // paints one pixel beyond its width, so it too ends at 96.
  constexpr int kShadow = 3;
  painter->fillRect(p.page.x + kShadow, p.page.y + kShadow, p.page.width - kShadow, p.page.height - kShadow,
                    QColor(192, 192, 192));
  painter->fillRect(p.page.x, p.page.y, p.page.width - kShadow, p.page.height - kShadow, Qt::white);
  painter->setPen(Qt::black);
  painter->drawRect(p.page.x, p.page.y, p.page.width - kShadow - 1, p.page.height - kShadow - 1);
  const QRect picture(p.picture.x, p.picture.y, p.picture.width, p.picture.height);
  if (m_context->picture.isNull())
    painter->fillRect(picture, QColor(170, 200, 240));
  else
    painter->drawImage(picture, m_context->picture);
  painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
  const int top = p.page.y, bottom = p.page.y + p.page.height - kShadow;
  const int left = p.page.x, right = p.page.x + p.page.width - kShadow;
  painter->drawLine(p.marginLeft, top, p.marginLeft, bottom);
  painter->drawLine(p.marginRight, top, p.marginRight, bottom);
  painter->drawLine(left, p.marginTop, right, p.marginTop);
  painter->drawLine(left, p.marginBottom, right, p.marginBottom);
}

bool drParseLength(const QString& text, double* value) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);  // QString::toDouble reads the "C" locale
  // On failure *value keeps its old content. "2.5" is read whatever the user's locale, "2,5" is
  // refused, and a negative number passes, so range checks are left to the caller.
  if (ok) *value = v;
  return ok;
}
