// The entities a drawing shows beyond lines and circles: a text, a block reference (scaled, turned,
// its BYBLOCK colour taken from the reference), an ellipse and a spline, as ezdxf writes them in
// ASCII and in binary DXF; both files give the same strokes and the same extents, and a binary file of
// Release 12 opens with its one-byte group codes. Multiline texts, dimensions and hatch boundaries.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "CadFixture.h"
#include "core/view/ViewRecord.h"
#include "display/CadDrawing.h"
#include "display/DxfStrokes.h"
#include "display/DxfTexts.h"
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

// Multiline texts, dimensions and hatches: a two-line text hung from its top left corner, a text wrapped
// at its width, a linear dimension drawn by its block (its line, its arrows and its measure), and the
// boundaries of hatches of a polyline path with a bulge and of an edge path with an arc.
TEST_F(CadEntitiesTest, MultilineTextsDimensionsAndHatchesAreDrawnAndCountInTheExtents) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(runEzdxf(folder, R"(
doc = ezdxf.new('R2000', setup=True)
msp = doc.modelspace()
msp.add_mtext('{\\fArial|b1;TOP}\\PBOTTOM', dxfattribs={'char_height': 4, 'insert': (0, 100),
              'attachment_point': 1, 'layer': 'notes', 'color': 3})
msp.add_mtext('ONE TWO THREE', dxfattribs={'char_height': 2, 'insert': (300, 100), 'attachment_point': 7,
              'width': 9, 'color': 4})
msp.add_linear_dim(base=(0, 60), p1=(0, 50), p2=(40, 50), dxfattribs={'color': 5}).render()
hatch = msp.add_hatch(color=2)
hatch.paths.add_polyline_path([(100, 0, 1), (110, 0, 0), (110, 10, 0), (100, 10, 0)], is_closed=True)
edges = msp.add_hatch(color=6).paths.add_edge_path()
edges.add_line((50, 0), (60, 0))
edges.add_arc((60, 5), 5, 270, 90)
edges.add_line((60, 10), (50, 10))
edges.add_line((50, 10), (50, 0))
doc.saveas(folder + 'more.dxf')
)")) << "see " << inFolder(folder, "python.log");
  ASSERT_TRUE(dxOpenCADFile(inFolder(folder, "more.dxf"))) << ::testing::PrintToString(messageTexts());
  const std::vector<dxStroke> drawn = strokes();
  const auto ofColor = [&](int color) {
    std::vector<const dxStroke*> found;
    for (const dxStroke& s : drawn)
      if (s.color == color) found.push_back(&s);
    return found;
  };
  struct box {
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    void add(const Point3d& p) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
  };
  const auto boxOf = [](const std::vector<const dxStroke*>& strokes, const std::function<bool(const Point3d&)>& in) {
    box b;
    for (const dxStroke* s : strokes)
      for (const Point3d& p : s->points)
        if (in(p)) b.add(p);
    return b;
  };
  const auto any = [](const Point3d&) { return true; };

  // The two lines of the text: the first under the insertion point, the second five thirds of the
  // height lower, neither left of it.
  const std::vector<const dxStroke*> text = ofColor(3);
  ASSERT_GT(text.size(), 10u);
  const box whole = boxOf(text, any);
  EXPECT_GE(whole.left, -1e-9);
  EXPECT_NEAR(whole.top, 100.0, 1.0) << "the first line's capitals reach the top";
  const box first = boxOf(text, [](const Point3d& p) { return p.y > 95.0; });
  const box second = boxOf(text, [](const Point3d& p) { return p.y < 95.0; });
  EXPECT_NEAR(first.bottom - second.bottom, 4 * 5.0 / 3, 1e-6) << "the lines' distance";
  EXPECT_NEAR(first.top - first.bottom, second.top - second.bottom, 1e-6) << "capitals of one height";
  EXPECT_GT(second.right, first.right) << "BOTTOM is longer than TOP";

  // Wrapped at a width of 9 (four and a half heights), the words stand on three lines above the
  // bottom left insertion point.
  const box wrapped = boxOf(ofColor(4), any);
  EXPECT_GE(wrapped.left, 300 - 1e-9);
  EXPECT_LT(wrapped.right, 300 + 9 + 1.0);
  const box lowest = boxOf(ofColor(4), [](const Point3d& p) { return p.y < 102.5; });
  EXPECT_NEAR(wrapped.top - lowest.top, 2 * 2 * 5.0 / 3, 1e-6) << "three lines";

  // The dimension: its line at y 60 across the measured 40, its measure "40" above its middle.
  const std::vector<const dxStroke*> dimension = ofColor(5);
  const box line = boxOf(dimension, [](const Point3d& p) { return std::abs(p.y - 60) < 1e-6; });
  EXPECT_NEAR(line.left, 0.0, 1e-6);
  EXPECT_NEAR(line.right, 40.0, 1e-6);
  // (Above the ends of the extension lines.)
  const box measure = boxOf(dimension, [](const Point3d& p) { return p.y > 61.3; });
  EXPECT_GT(measure.left, 15.0);
  EXPECT_LT(measure.right, 25.0);

  // The hatches' boundaries: the bulge a half circle below (100, 0) - (110, 0), the edge arc the right
  // half of the circle about (60, 5).
  const std::vector<const dxStroke*> bulged = ofColor(2);
  ASSERT_EQ(bulged.size(), 1u);
  EXPECT_TRUE(bulged[0]->closed);
  const box below = boxOf(bulged, [](const Point3d& p) { return p.y < -1e-9; });
  EXPECT_NEAR(below.bottom, -5.0, 1e-2);
  for (const Point3d& p : bulged[0]->points)
    if (p.y < -1e-9) {
      EXPECT_NEAR(std::hypot(p.x - 105, p.y), 5.0, 1e-9);
    }
  const std::vector<const dxStroke*> edged = ofColor(6);
  ASSERT_EQ(edged.size(), 1u);
  const box right = boxOf(edged, [](const Point3d& p) { return p.x > 60 + 1e-9; });
  EXPECT_NEAR(right.right, 65.0, 1e-2);
  EXPECT_NEAR(right.bottom, 0.0, 0.05);
  EXPECT_NEAR(right.top, 10.0, 0.05);
  EXPECT_EQ(boxOf(edged, any).left, 50.0);

  std::array<double, 6> e{};
  ASSERT_TRUE(dxGetCADExtents(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5]));
  EXPECT_NEAR(e[2], -5.0, 1e-2) << "the bulge's lowest point";
  EXPECT_GT(e[1], 300.0) << "the wrapped text";
}

// The formatting codes of a multiline text's string are left out of the lines it shows.
TEST(MultilineTextLines, FormattingCodesDrawNothing) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {R"(FIRST\PSECOND)", {"FIRST", "SECOND"}},
      {R"({\fArial|b1|i0;BOLD} \H2.5x;big\LUnder\l)", {"BOLD bigUnder"}},
      {R"(\S1^2; and \S3#4;)", {"1/2 and 3/4"}},
      {R"(back\\slash \{braces\} non\~breaking)", {R"(back\slash {braces} non breaking)"}},
      {R"(\C1;red\A1;\pi2;\PX\U+00B0)", {"red", "X "}},
  };
  for (const auto& c : cases) EXPECT_EQ(dxMTextLines(c.text), c.lines) << c.text;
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
