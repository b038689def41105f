// The pattern swatch: a label filled with the material's pattern in its colour on the background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSet>

#include "data/materials/ui/PatternSwatch.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/PensAndPatterns.h"

namespace {

// Draws a swatch into an off-screen label and compares the set of colours in its pixmap with the
// pattern's colour and the background. These variables have static storage because QApplication
// keeps using argc and argv for as long as it lives.
int patternSwatchArgc = 1;
char patternSwatchName[] = "zelt-test";
char* patternSwatchArgv[] = {patternSwatchName, nullptr};

// Masks off the alpha byte, so colours compare by red, green and blue alone. Expected values need
// the same mask.
QSet<QRgb> coloursOf(const QLabel& label) {
  const QImage image = label.pixmap().toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
  return colours;
}

TEST(PatternSwatch, ASolidOrHatchedPatternFillsTheWholeLabel) {
  if (!qApp) new QApplication(patternSwatchArgc, patternSwatchArgv);
  drPatternBitmap stripes{};
  // Rows 0, 2, 4 and so on are filled and the rest stay empty, so both colours must appear.
  for (std::size_t row = 0; row < stripes.size(); row += 2) stripes[row] = 0xFFFF;  // every other row set
  drSetPatternBitmap(3, stripes);
  drColor background;
  drGetStandardColor(0, &background);
  const QRgb colour = qRgb(200, 10, 10) & 0xFFFFFF,
             back = qRgb(background.red, background.green, background.blue) & 0xFFFFFF;

  QLabel label;
  label.resize(32, 24);
  mlDrawPatternSwatch(label, 0, 200, 10, 10);
  EXPECT_EQ(label.pixmap().size(), QSize(32, 24));
  EXPECT_EQ(coloursOf(label), QSet<QRgb>{colour}) << "pattern 0 is solid";
  mlDrawPatternSwatch(label, 3, 200, 10, 10);
  EXPECT_EQ(coloursOf(label), (QSet<QRgb>{colour, back})) << "the stripes on the background";
  // The patterns are global, so slot 3 is emptied for later tests.
  drClearPatternBitmaps();
}

}  // namespace
