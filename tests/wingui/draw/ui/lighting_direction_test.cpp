#include "PixelWindowFixture.h"

#include <GL/gl.h>

#include "wingui/draw/Lighting.h"

namespace {

// The light that drSetLighting leaves in the OpenGL context of a 160 x 120 window that shows the
// box -1..1 head-on: where the light comes from and how strong its diffuse part is.
class LightingDirectionTest : public PixelWindowTest {
 protected:
  void SetUp() override {
    PixelWindowTest::SetUp();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
  void TearDown() override {
    drResetLighting();
    PixelWindowTest::TearDown();
  }
};

// The preview's centre lights from the viewer; a point outside the picture's circle lights from its
// side, the y fraction counting from the top.
TEST_F(LightingDirectionTest, TheLightComesFromWhereItSitsOnThePicture) {
  const struct {
    const char* name;
    float x, y;
    GLfloat direction[3];
  } cases[] = {
      // Depth 0.5 - 0.45 x 2 / 2 = 0.05, which lies at z 0.9 in this box.
      {"centre", 0.5f, 0.5f, {0.0f, 0.0f, 0.9f}},
      {"left edge", 0.0f, 0.5f, {-1.0f, 0.0f, 0.0f}},
      {"right edge", 1.0f, 0.5f, {1.0f, 0.0f, 0.0f}},
      {"top edge", 0.5f, 0.0f, {0.0f, 1.0f, 0.0f}},
      {"bottom edge", 0.5f, 1.0f, {0.0f, -1.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(drSetLighting(1, 1, 0, 0, 0.25, c.x, c.y), 0) << c.name;
    GLfloat position[4] = {9.0f, 9.0f, 9.0f, 9.0f};
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(position[i], c.direction[i], 1e-4) << c.name << " " << i;
    EXPECT_EQ(position[3], 0.0f) << c.name << ": a directional light";
  }
}

// Full ambient light leaves nothing for the source, and without the source the ambient light alone
// lights the surfaces.
TEST_F(LightingDirectionTest, DiffuseLightIsWhatTheAmbientLevelLeavesToTheSource) {
  const struct {
    int lighting, lightSource;
    double ambient;
    GLfloat diffuse;
    GLboolean lit;
  } cases[] = {
      {1, 1, 0.25, 0.675f, GL_TRUE},
      {1, 1, 1.0, 0.0f, GL_TRUE},
      {1, 0, 0.4, 0.0f, GL_TRUE},
      {0, 1, 0.5, 0.45f, GL_FALSE},
  };
  for (const auto& c : cases) {
    drSetLighting(c.lighting, c.lightSource, 0, 0, c.ambient, 0.3f, 0.6f);
    GLfloat diffuse[4] = {}, ambient[4] = {}, model[4] = {};
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, model);
    EXPECT_NEAR(diffuse[0], c.diffuse, 1e-6) << c.ambient;
    EXPECT_NEAR(ambient[0], c.ambient, 1e-6) << c.ambient;
    EXPECT_NEAR(model[0], c.ambient, 1e-6) << c.ambient;
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), c.lit) << c.lighting;
    EXPECT_EQ(glIsEnabled(GL_LIGHT0), GL_TRUE);
    EXPECT_EQ(drGetLightingState().ambient, c.ambient);
  }
}

}  // namespace
