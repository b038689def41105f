/*
 * Runs Qt's colour dialog with the layer's custom colours loaded into it and copies them back when
 * it closes, whether or not the user accepted. Just an accepted, valid and different colour
 * reaches the caller's record.
 */
#include "wingui/draw/ui/ColorChooser.h"

#include <QApplication>
#include <QColorDialog>

#include "wingui/os/GuiThreadCall.h"

namespace {

QColor chooserColor(const drColor& c) { return QColor(c.red, c.green, c.blue); }

drColor fromChooser(const QColor& c) {
  return {static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
          static_cast<unsigned char>(c.blue()), 0};
}

}  // namespace

int drChooseColor(drColor* color) {
  return ouCallInGuiThread([color] {
    drColor custom[kCustomColorCount];
    drGetCustomColors(custom);
    for (int i = 0; i < kCustomColorCount; ++i) QColorDialog::setCustomColor(i, chooserColor(custom[i]));
    // An open modal widget has to own the dialog, or the dialog could end up behind it.
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    QColorDialog chooser(chooserColor(*color), owner);
    const bool ok = chooser.exec() == QDialog::Accepted;
    // Custom colours the user defined stay for the next chooser, as the layer keeps them.
    for (int i = 0; i < kCustomColorCount; ++i) custom[i] = fromChooser(QColorDialog::customColor(i));
    drSetCustomColors(custom);
    const drColor chosen = fromChooser(chooser.selectedColor());
    if (!ok || !chooser.selectedColor().isValid() ||
        (chosen.red == color->red && chosen.green == color->green && chosen.blue == color->blue))
      return 0;
    // Assigned one by one, because chosen has 0 in its fourth member and a whole copy would
    // overwrite the record's.
    color->red = chosen.red;
    color->green = chosen.green;
    color->blue = chosen.blue;
    return 1;
  });
}
