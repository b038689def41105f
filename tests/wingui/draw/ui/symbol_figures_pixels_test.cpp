#include <initializer_list>
#include <string>

#include "PixelWindowFixture.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/SymbolFigures.h"

namespace {

constexpr int kCx = 80, kCy = 60, kSize = 20;

struct Probe {
  int dx, dy;
  bool ink;  // a line may fall one pixel either side of its ideal place: ink is looked for nearby
};

struct SymbolCase {
  int type;
  std::initializer_list<Probe> probes;
};

class SymbolFiguresTest : public PixelWindowTest {
 protected:
  bool inkNear(int x, int y) const {
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i)
        if (at(x + i, y + j) != kWhite) return true;
    return false;
  }
  void check(const SymbolCase& c, const std::string& what) {
    for (const Probe& p : c.probes) {
      const int x = kCx + p.dx, y = kCy + p.dy;
      if (p.ink)
        EXPECT_TRUE(inkNear(x, y)) << what << " type " << c.type << ": ink expected at " << p.dx << "," << p.dy;
      else
        EXPECT_EQ(at(x, y), kWhite) << what << " type " << c.type << ": blank expected at " << p.dx << "," << p.dy;
    }
  }
};

// Size 20: half size 10 about the centre, y growing downwards.
const SymbolCase kFigures[] = {
    {0, {{0, 0, true}, {8, 8, true}, {13, 13, false}}},
    {1, {{0, 0, true}, {8, 8, true}, {-8, -8, true}, {13, 0, false}}},
    {2, {{0, 0, true}, {6, 0, true}, {8, 8, false}, {-8, -8, false}}},
    {3, {{0, 0, true}, {0, 8, true}, {8, -8, false}, {-8, -8, false}}},
    {4, {{0, -7, true}, {7, 0, true}, {6, 6, false}, {-6, -6, false}}},
    {5, {{0, 0, true}, {6, 0, true}, {9, 9, false}, {-9, -9, false}}},
    {6, {{0, 0, false}, {4, 4, false}, {10, 0, true}, {0, -10, true}}},
    {7, {{0, 0, false}, {10, 0, true}, {5, -5, true}, {8, 8, false}}},
    {8, {{0, 0, false}, {0, 10, true}, {0, -10, true}, {8, -8, false}}},
    {9, {{0, 0, true}, {6, 6, true}, {-6, 6, true}, {0, -7, false}}},
    {10, {{0, 0, false}, {5, 5, false}}},
    {-1, {{0, 0, false}}},
};

// The cases run one after the other in one window, so what one figure leaves set (the dot's point
// size, say) shows in the next.
TEST_F(SymbolFiguresTest, EachTypeDrawsItsFigureAboutThePixel) {
  for (const SymbolCase& c : kFigures) {
    drClearCurrentWindow();
    drSetColor({0, 0, 0, 0});
    utDrawSymbol(kCx, kCy, c.type, kSize);
    capture();
    check(c, "2D");
  }
}

// In the screen projection world units are pixels, so the world figures can be read the same way.
TEST_F(SymbolFiguresTest, WorldFiguresFillOrOutlineAsTheirType) {
  drSetProjectionMode(kProjectScreen);
  for (const SymbolCase& c : {kFigures[1], kFigures[4], kFigures[6], kFigures[8], kFigures[9], kFigures[10]}) {
    drClearCurrentWindow();
    drSetColor({0, 0, 0, 0});
    utDrawSymbol3D(kCx, kCy, 0.0, c.type, kSize);
    capture();
    check(c, "3D");
  }
  drSetProjectionMode(kProjectWorld);
}

TEST_F(SymbolFiguresTest, InWindowClearsDrawsInTheMiddleAndKeepsTheCurrentWindow) {
  drFillRectangle(0, 0, 10, 10);
  utDrawSymbolInWindow(11, -1, kSize, 1, {255, 0, 0, 0});
  int number = 0, item = 0;
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, 11);
  EXPECT_EQ(item, -1);
  capture();
  EXPECT_EQ(at(kWidth / 2, kHeight / 2), 0x0000FFu) << "red in the middle";
  EXPECT_EQ(at(3, 3), kWhite) << "the window was cleared first";
  // A window that does not exist draws nothing and leaves the current one.
  utDrawSymbolInWindow(99, -1, kSize, 1, {0, 0, 0, 0});
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, 11);
}

}  // namespace
