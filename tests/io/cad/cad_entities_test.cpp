// The entities a drawing shows beyond lines and circles: a text, a block reference (scaled, turned,
// its BYBLOCK colour taken from the reference), an ellipse and a spline, as ezdxf writes them in
// ASCII and in binary DXF; both files give the same strokes and the same extents, and a binary file of
// Release 12 opens with its one-byte group codes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "CadFixture.h"
#include "core/view/ViewRecord.h"
#include "display/CadDrawing.h"
#include "display/DxfStrokes.h"
#include "wingui/draw/DrawState.h"

namespace {

const char* const kEntityDrawing = R"(
doc = ezdxf.new('R2000', setup=False)
doc.layers.remove('Defpoints')
doc.layers.add('notes', color=3)
mark = doc.blocks.new(name='MARK', base_point=(1, 1))
mark.add_line((0, 0), (2, 2))
mark.add_circle((1, 1), 1, dxfattribs={'color': 0})
msp = doc.modelspace()
msp.add_text('SITE A', dxfattribs={'layer': 'notes', 'height': 5, 'insert': (200, 10)})
msp.add_blockref('MARK', (50, 50), dxfattribs={'xscale': 2, 'yscale': 2, 'rotation': 90, 'color': 1})
msp.add_ellipse((100, 0), major_axis=(20, 0), ratio=0.5)
msp.add_open_spline([(0, -10), (10, -30), (30, -30), (40, -10)], degree=3)
doc.saveas(folder + 'entities.dxf')
doc.saveas(folder + 'binary.dxf', fmt='bin')
)";

class CadEntitiesTest : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    drResetDrawState();
    maResetViewRecord();
  }
  void TearDown() override {
    maResetViewRecord();
    CadFixture::TearDown();
  }
  static std::vector<dxStroke> strokes() {
    std::vector<dxStroke> all;
    dxForEachStroke(
        dxGetCADDataObject()->drawing, [](const dxRecord*) { return true; },
        [&all](const dxStroke& stroke) { all.push_back(stroke); });
    return all;
  }
  static bool near(const Point3d& p, double x, double y) {
    return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9;
  }
};

TEST_F(CadEntitiesTest, TextsBlockReferencesEllipsesAndSplinesAreDrawnAndCountInTheExtents) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(runEzdxf(folder, kEntityDrawing));
  ASSERT_TRUE(dxOpenCADFile(inFolder(folder, "entities.dxf"))) << ::testing::PrintToString(messageTexts());
  const std::vector<dxStroke> drawn = strokes();

  const auto all = [](const dxStroke& s, const std::function<bool(const Point3d&)>& holds) {
    for (const Point3d& p : s.points)
      if (!holds(p)) return false;
    return s.points.size() >= 2;
  };
  const struct {
    const char* entity;
    int color;
    std::function<bool(const dxStroke&)> matches;
    bool many;  // the text is drawn in many strokes
  } cases[] = {
      {"the text's letters on its layer's colour", 3,
       [&](const dxStroke& s) {
         return all(s, [](const Point3d& p) { return p.x >= 199.9 && p.x < 240 && p.y >= 9 && p.y <= 17; });
       },
       true},
      {"the block's line, scaled by 2 and turned by 90 degrees about the insertion point", 7,
       [&](const dxStroke& s) {
         return s.points.size() == 2 && near(s.points[0], 52, 48) && near(s.points[1], 48, 52);
       },
       false},
      {"the block's BYBLOCK circle in the reference's red, of radius 2", 1,
       [&](const dxStroke& s) {
         return s.points.size() > 8 &&
                all(s, [](const Point3d& p) { return std::abs(std::hypot(p.x - 50, p.y - 50) - 2) < 1e-9; });
       },
       false},
      {"the ellipse about (100, 0) with axes 20 and 10", 7,
       [&](const dxStroke& s) {
         return s.points.size() > 8 && all(s, [](const Point3d& p) {
                  return std::abs(std::pow((p.x - 100) / 20, 2) + std::pow(p.y / 10, 2) - 1) < 1e-9;
                });
       },
       false},
      {"the spline from its first to its last control point, 25 deep", 7,
       [&](const dxStroke& s) {
         double lowest = 0;
         for (const Point3d& p : s.points) lowest = std::min(lowest, p.y);
         return s.points.size() > 8 && near(s.points.front(), 0, -10) && near(s.points.back(), 40, -10) &&
                std::abs(lowest + 25) < 1e-9;
       },
       false},
  };
  for (const auto& c : cases) {
    int found = 0;
    for (const dxStroke& s : drawn)
      if (c.matches(s)) {
        ++found;
        EXPECT_EQ(s.color, c.color) << c.entity;
      }
    if (c.many)
      EXPECT_GT(found, 6) << c.entity;
    else
      EXPECT_EQ(found, 1) << c.entity;
  }

  std::array<double, 6> e{};
  ASSERT_TRUE(dxGetCADExtents(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5]));
  EXPECT_NEAR(e[0], 0.0, 1e-9) << "the spline's start";
  EXPECT_GT(e[1], 215.0) << "the text's end";
  EXPECT_LT(e[1], 240.0);
  EXPECT_NEAR(e[2], -25.0, 1e-9) << "the spline's lowest point";
  EXPECT_NEAR(e[3], 52.0, 1e-9) << "the top of the block's circle";

  // The binary file of the same drawing opens the same.
  ASSERT_TRUE(dxOpenCADFile(inFolder(folder, "binary.dxf"))) << ::testing::PrintToString(messageTexts());
  const std::vector<dxStroke> binary = strokes();
  ASSERT_EQ(binary.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(binary[i].color, drawn[i].color) << i;
    ASSERT_EQ(binary[i].points.size(), drawn[i].points.size()) << i;
    for (std::size_t k = 0; k < drawn[i].points.size(); ++k)
      EXPECT_TRUE(near(binary[i].points[k], drawn[i].points[k].x, drawn[i].points[k].y)) << i << " " << k;
  }
  std::array<double, 6> b{};
  ASSERT_TRUE(dxGetCADExtents(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5]));
  EXPECT_EQ(b, e);
  EXPECT_EQ(dxGetCADDataObject()->drawing.layers(), (std::vector<std::string>{"0", "notes"}));
  EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

// Release 12 and before write one-byte group codes in binary DXF.
TEST_F(CadEntitiesTest, AReleaseTwelveBinaryDrawingOpensWithItsOneByteCodes) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(runEzdxf(folder, R"(
doc = ezdxf.new('R12')
doc.modelspace().add_line((1, 2, 3), (4, 5, 6), dxfattribs={'color': 5})
doc.saveas(folder + 'r12.dxf', fmt='bin')
)"));
  ASSERT_TRUE(dxOpenCADFile(inFolder(folder, "r12.dxf"))) << ::testing::PrintToString(messageTexts());
  const std::vector<dxStroke> drawn = strokes();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].color, 5);
  ASSERT_EQ(drawn[0].points.size(), 2u);
  EXPECT_EQ(drawn[0].points[0].z, 3.0);
  EXPECT_TRUE(near(drawn[0].points[1], 4, 5));
  EXPECT_EQ(dxGetCADDataObject()->drawing.version(), "AC1009");
}

}  // namespace
