/*
 * Checks the scrolling credits control by calling its timer handler by hand, one call for each row
 * of scrolling. A test adds its lines first and then shows the control, because the first paint
 * starts the run; after that it reads the control's fields or grabs a picture and looks at where
 * the painted rows are. Rows enter at the bottom edge, so positions are counted up from the height
 * of the control.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "uikit/ui/CCredits.h"
#include "uikit/ui/KitBitmaps.h"

namespace {

int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

constexpr int kWidth = 120, kHeight = 80;

// The test steps the credits itself; the control's own timer is slowed so far that it never fires.
class CreditsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override {
    // One hour in milliseconds, far longer than a test lasts, so rows move only through step().
    credits.m_nDelay = 3600 * 1000;
    // Black, because paintedRows takes every pixel of another colour as part of a line.
    credits.m_crBack = 0x000000;
    credits.resize(kWidth, kHeight);
  }
  // Shows the control; its first paint starts the credits.
  void showCredits() {
    // Lines and colours must be set before this, since the run starts from what the control holds
    // at its first paint.
    credits.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&credits));
    picture();
  }
  void step(int rows) {
    for (int i = 0; i < rows; ++i) credits.OnTimer(CCredits::kScrollTimer);
  }
  QImage picture() { return credits.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The rows of the picture that hold a pixel other than black.
  static std::vector<int> paintedRows(const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) != 0) {
          // One painted pixel is enough, so the search goes on with the next row and each row is
          // listed once, from top to bottom.
          rows.push_back(y);
          break;
        }
    return rows;
  }

  CCredits credits;
};

TEST_F(CreditsTest, AnEmptyListShowsOnlyTheBackgroundAndStartsNoTimer) {
  credits.m_crBack = 0x00FF00;
  showCredits();
  EXPECT_EQ(credits.m_nTimer, 0);
  step(5);
  const QImage image = picture();
  for (QPoint p : {QPoint(0, 0), QPoint(kWidth / 2, kHeight / 2), QPoint(kWidth - 1, kHeight - 1)})
    EXPECT_EQ(QColor(image.pixel(p)), QColor(0, 255, 0)) << p.x() << "," << p.y();
}

TEST_F(CreditsTest, EachLineTakesItsStyleAndTheFirstFollowsTheLast) {
  struct Line {
    const char* text;
    char style;
    const char* shown;
    int height;
    uint32_t colour;
  };
  const Line lines[] = {
      {"Title", '\n', "Title", 21, credits.m_crStyle1},
      {"Section", '\r', "Section", 19, credits.m_crStyle2},
      {"Role", '\t', "Role", 17, credits.m_crStyle3},
      {"Name", '\f', "Name", 15, credits.m_crNormal},
      {"No cod", 'e', "No code", 15, credits.m_crNormal},  // drawn whole, its last character too
      {"", '\f', "", 15, credits.m_crNormal},              // 15 rows of background
      {"", '\0', "", 15, credits.m_crNormal},              // the about box's gap: an empty line
  };
  for (const Line& line : lines) credits.AddLine(line.text, line.style);
  // Seven lines hold indexes 0 to 6, so this one is number 7. No bitmap 4242 is registered, and
  // the line must then take no step at all.
  EXPECT_EQ(credits.AddLine("__RC_ID__4242", '\b'), 7) << "a missing bitmap is a line of no height";
  showCredits();
  EXPECT_NE(credits.m_nTimer, 0);
  // The listed heights add up to 117 steps a round. The second round starts on the title again
  // only if the bitmap line of no height is passed over without using a step.
  for (int round = 0; round < 2; ++round)
    for (const Line& line : lines) {
      EXPECT_EQ(credits.m_strLine, line.shown) << "round " << round;
      EXPECT_EQ(credits.m_nLineHeight, line.height) << line.shown;
      EXPECT_EQ(credits.m_crText, line.colour) << line.shown;
      EXPECT_EQ(credits.m_nRowsDone, 0) << line.shown;
      step(line.height);
    }
}

TEST_F(CreditsTest, TextScrollsUpOneRowPerStep) {
  credits.AddLine("WWW", '\n');
  credits.AddLine("", '\f');
  showCredits();
  // The title is 21 rows high, so 21 steps bring it in completely, into rows 59 to 79 of the 80.
  step(21);
  std::vector<int> rows = paintedRows(picture());
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.front(), kHeight - 21) << "the title stays within its 21 rows";
  const int top = rows.front();
  step(10);
  rows = paintedRows(picture());
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), top - 10);
  EXPECT_LT(rows.back(), kHeight - 10) << "the empty line below it is background";
}

TEST_F(CreditsTest, ABitmapLineComesInRowByRowCentred) {
  QImage bitmap(10, 4, QImage::Format_RGB32);
  const QColor rows[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x) bitmap.setPixelColor(x, y, rows[y]);
  // The number ties the picture to the line: the text added below ends in the same 4243.
  kitAddBitmap(4243, bitmap);
  credits.AddLine("__RC_ID__4243", '\b');
  showCredits();
  EXPECT_EQ(credits.m_nLineHeight, 4);
  step(4);
  const QImage image = picture();
  // (120 - 10) / 2 = 55, so the bitmap covers columns 55 to 64 and column 54 must still be black.
  // After four steps its rows lie at 76 to 79, with row 75 untouched.
  const int left = (kWidth - 10) / 2;
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(QColor(image.pixel(left, kHeight - 4 + y)), rows[y]) << "row " << y;
    EXPECT_EQ(QColor(image.pixel(left + 9, kHeight - 4 + y)), rows[y]) << "row " << y;
    EXPECT_EQ(image.pixel(left - 1, kHeight - 4 + y) & 0xFFFFFF, 0u) << "row " << y;
  }
  EXPECT_EQ(image.pixel(left, kHeight - 5) & 0xFFFFFF, 0u);
}

}  // namespace
