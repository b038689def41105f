#include "wingui/legacy/ui/DialogLook.h"

#include <QApplication>
#include <QFontMetrics>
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

// Marks an edit that has been moved down, so that a dialog given its look again keeps it in place.
constexpr char kEditLowered[] = "legacyEditLowered";

// Edits sit lower by a third of how much taller the system font's lines are than the dialog
// font's; negative when the dialog font is the taller.
int editOffset() {
  return (QFontMetrics(QApplication::font()).height() - QFontMetrics(wnDialogFont()).height()) / 3;
}

void lowerOnce(LegacyEdit* edit) {
  if (edit->property(kEditLowered).toBool()) return;
  edit->setProperty(kEditLowered, true);
  edit->move(edit->pos() + QPoint(0, editOffset()));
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
    if (!edit) continue;
    if (singleLine)
      edit->setSingleLine(true);
    else
      lowerOnce(edit);
  }
}
