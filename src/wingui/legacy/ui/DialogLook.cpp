#include "wingui/legacy/ui/DialogLook.h"

#include <charconv>

#include "platform/Profile.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/ui/LegacyDialogControls.h"
#include "wingui/legacy/ui/LegacyDialogWindow.h"

namespace {

constexpr int kDefaultPoints = 8;

int facePoints() {
  const std::string text = ouGetProfileString("Desktop", "StatusBarFaceHeight", "");
  int points = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), points);
  return error == std::errc() && points > 0 ? points : kDefaultPoints;
}

QFont makeDialogFont() {
  QFont font(QString::fromStdString(ouGetProfileString("Desktop", "StatusBarFaceName", "MS Sans Serif")));
  font.setPointSize(facePoints());
  font.setWeight(QFont::Normal);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

const QFont& wnDialogFont() {
  static const QFont font = makeDialogFont();
  return font;
}

void wnApplyDialogLook(LegacyDialogWindow* dialog, bool singleLine, bool setFont) {
  for (QWidget* child : dialog->findChildren<QWidget*>()) {
    if (!dynamic_cast<LegacyControl*>(child)) continue;
    if (setFont) child->setFont(wnDialogFont());
    // An edit keeps the variant it was first given.
    auto* edit = dynamic_cast<LegacyEdit*>(child);
    if (edit && singleLine) edit->setSingleLine(true);
  }
}
