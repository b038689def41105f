#include "edit/tools/ui/CEditWindowXYZFBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/text/FormatReal.h"
#include "core/shell/CurrentModule.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/TypedValues.h"

namespace {

// The whole text as a number; none for anything else (the locale's decimal point is always ".").
std::optional<double> parseNumber(const QString& text) {
  const QByteArray bytes = text.trimmed().toLatin1();
  if (bytes.isEmpty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(bytes.constData(), &end);
  if (end != bytes.constData() + bytes.size()) return std::nullopt;
  return value;
}

// X, Y and Z show the digits their value needs; F shows six decimals, in exponent form where fixed
// decimals would show a small concentration as zero or overflow the field.
std::string xyzfFieldText(double value, int field) {
  if (field != CEditWindowXYZFBar::FieldF) return ouFormatReal(value, -1, 15, FORMAT_MAX_DIGITS);
  int flags = 0;
  ouAutoDecimals(value, flags, 15);
  return ouFormatReal(value, 6, 15, flags & FORMAT_EXPONENT);
}

}  // namespace

CEditWindowXYZFBar::CEditWindowXYZFBar(QWidget* parent) : QWidget(parent) {
  setObjectName("XYZF Bar");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  const char* names[] = {"X:", "Y:", "Z:", "F:"};
  for (int i = 0; i < 4; ++i) {
    labels_[i] = new QLabel(names[i], this);
    edits_[i] = new QLineEdit(this);
    edits_[i]->setObjectName(QString(names[i]).left(1));
    edits_[i]->setFixedWidth(110);
    edits_[i]->installEventFilter(this);
    layout->addWidget(labels_[i]);
    layout->addWidget(edits_[i]);
  }
  // Until the first refresh the fields are blank, read-only and disabled.
  for (int i = 0; i < 4; ++i) {
    edits_[i]->setReadOnly(true);
    edits_[i]->setEnabled(false);
    labels_[i]->setEnabled(false);
  }
  ewSetXYZFBarHost([this](const XYZFInfo& info) { OnRefresh(info); });
  ewSetXYZFBarLiveHost([this](int field, int value) { edits_[field]->setText(QString::number(value)); });
}

CEditWindowXYZFBar::~CEditWindowXYZFBar() {
  ewSetXYZFBarHost({});
  ewSetXYZFBarLiveHost({});
}

void CEditWindowXYZFBar::OnRefresh(const XYZFInfo& info) {
  const double values[] = {info.x, info.y, info.z, info.f};
  const double minima[] = {info.xMin, info.yMin, info.zMin, info.fMin};
  const double maxima[] = {info.xMax, info.yMax, info.zMax, info.fMax};
  const unsigned flags[] = {info.xFlags, info.yFlags, info.zFlags, info.fFlags};
  const bool none = info.xFlags == 0 && info.yFlags == 0 && info.zFlags == 0 && info.fFlags == 0;
  for (int i = 0; i < 4; ++i) {
    QLineEdit* e = edits_[i];
    const bool enabled = !none && (flags[i] & XYZF_ENABLED);
    e->setEnabled(enabled);
    labels_[i]->setEnabled(enabled);
    e->setReadOnly(!none && (flags[i] & XYZF_READ_ONLY));
    // A refresh (the end of every redraw) must not take away what the user is typing into a field
    // that still takes it; the text is applied when the field loses the focus.
    if (focused_[i] && e->text() != shownTexts_[i] && e->isEnabled() && !e->isReadOnly()) continue;
    if (none || (flags[i] & XYZF_MIXED))
      e->clear();
    else if (flags[i] & XYZF_RANGED)
      e->setText(QString::fromStdString(xyzfFieldText(std::min(std::max(values[i], minima[i]), maxima[i]), i)));
    else  // a range given for an earlier selection says nothing about this one
      e->setText(QString::fromStdString(xyzfFieldText(values[i], i)));
    shownTexts_[i] = e->text();
  }
}

bool CEditWindowXYZFBar::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 4; ++i) {
    if (watched != edits_[i]) continue;
    if (event->type() == QEvent::FocusIn) {
      focusTexts_[i] = shownTexts_[i] = edits_[i]->text();
      focused_[i] = true;
    }
    if (event->type() == QEvent::FocusOut) {
      focused_[i] = false;
      applyField(i);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CEditWindowXYZFBar::applyField(int field) {
  QLineEdit* e = edits_[field];
  if (e->isReadOnly() || e->text() == focusTexts_[field] || e->text() == shownTexts_[field]) return;
  const std::optional<double> typed = parseNumber(e->text());
  int refused = 1;
  if (typed && field == FieldF) {
    const std::optional<double> old = parseNumber(focusTexts_[field]);
    refused = ewApplyTypedValue(tnGetCurrentTool(), static_cast<float>(*typed), static_cast<float>(old.value_or(-9999.0)));
  } else if (typed) {
    const double value = *typed;
    refused = ewApplyTypedCoordinate(tnGetCurrentTool(), field == FieldX ? &value : nullptr,
                                     field == FieldY ? &value : nullptr, field == FieldZ ? &value : nullptr);
  }
  if (refused) e->setText(focusTexts_[field]);
}
