// The layer's colour chooser answers 1 and changes the record only for OK on another colour, and
// keeps the custom colours the user defined for the next chooser.
#include <gtest/gtest.h>

#include <QColorDialog>

#include "support/ModalDialogs.h"
#include "wingui/draw/ui/ColorChooser.h"

namespace {

TEST(ColorChooser, OnlyOkOnAnotherColourChangesTheRecord) {
  ensureApplication();
  const struct {
    QColor picked;
    bool ok;
    int result;
    unsigned char red;
  } cases[] = {
      {QColor(10, 20, 30), true, 1, 10},
      {QColor(200, 0, 0), true, 0, 200},   // the record's own colour
      {QColor(10, 20, 30), false, 0, 200},  // Cancel
  };
  for (const auto& c : cases) {
    drColor record{200, 0, 0, 0};
    whenModal([&c](QWidget* shown) {
      auto* chooser = qobject_cast<QColorDialog*>(shown);
      ASSERT_NE(chooser, nullptr);
      chooser->setCurrentColor(c.picked);
      if (c.ok)
        chooser->accept();
      else
        chooser->reject();
    });
    EXPECT_EQ(drChooseColor(&record), c.result) << c.picked.name().toStdString() << c.ok;
    EXPECT_EQ(record.red, c.red);
  }
}

TEST(ColorChooser, CustomColoursTheUserDefinedAreOfferedNextTime) {
  ensureApplication();
  drColor record{0, 0, 0, 0};
  whenModal([](QWidget* shown) {
    QColorDialog::setCustomColor(3, QColor(1, 2, 3));
    static_cast<QDialog*>(shown)->reject();
  });
  drChooseColor(&record);
  drColor custom[kCustomColorCount];
  drGetCustomColors(custom);
  EXPECT_EQ(custom[3].red, 1);
  EXPECT_EQ(custom[3].blue, 3);
  QColorDialog::setCustomColor(3, Qt::white);
  whenModal([](QWidget* shown) { static_cast<QDialog*>(shown)->reject(); });
  drChooseColor(&record);
  EXPECT_EQ(QColorDialog::customColor(3), QColor(1, 2, 3)) << "the layer's colours are put back";
}

}  // namespace
