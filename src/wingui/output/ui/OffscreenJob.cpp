#include "wingui/output/ui/OffscreenJob.h"

#include <GL/gl.h>

#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <utility>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/ViewLink.h"

namespace {

// The job's surface: the window's context with the job's framebuffer bound.
class JobSurface final : public drSurface {
 public:
  JobSurface(drSurface* window, QOpenGLFramebufferObject* framebuffer) : window_(window), framebuffer_(framebuffer) {}
  void makeCurrent() override {
    window_->makeCurrent();
    framebuffer_->bind();
  }
  void doneCurrent() override { window_->doneCurrent(); }
  void present() override {}

 private:
  drSurface* window_;
  QOpenGLFramebufferObject* framebuffer_;
};

void setOutputFactors(double scaleX, double scaleY, double lineFactor, int kind) {
  drDrawState& s = drState();
  s.outputScaleX = scaleX;
  s.outputScaleY = scaleY;
  s.fontScale = lineFactor;
  s.outputKind = kind;
}

// The layer's state for a fresh context over the whole output.
void prepareJobContext(int width, int height) {
  drSetupContextState();
  glViewport(0, 0, width, height);
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3ub(255, 0, 0);
}

}  // namespace

drOffscreenJob::drOffscreenJob() = default;
drOffscreenJob::~drOffscreenJob() = default;

bool drOffscreenJob::begin(double scaleX, double scaleY, double lineFactor, int kind) {
  drDrawingRecord* source = drCurrentGLRecord();
  if (!source || !source->surface) return false;
  source_ = source;
  drGetCurrentGraphicsWindow(&number_, &item_);
  const int width = std::max(1, static_cast<int>(source->width * scaleX));
  const int height = std::max(1, static_cast<int>(source->height * scaleY));

  // The view, light and background in force, for the job's record.
  auto view = std::make_unique<drViewBlock>();
  if (source->view) *view = *source->view;
  drViewSave(view.get());
  view->lighting = drGetLightingState();
  view->background = drState().background;

  source->surface->makeCurrent();
  framebuffer_ =
      std::make_unique<QOpenGLFramebufferObject>(width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
  surface_ = std::make_unique<JobSurface>(source->surface, framebuffer_.get());
  surface_->makeCurrent();
  pointSize_ = drGetPointSize();
  setOutputFactors(scaleX, scaleY, lineFactor, kind);
  job_ = std::make_unique<drDrawingRecord>();
  drInitDrawingRecord(job_.get(), surface_.get(), kRecordOpenGL, width, height, false);
  job_->view = std::move(view);
  // The job shares the window's context, so it replays the window's display lists and loads their
  // draped images into the window's image texture.
  std::swap(job_->lists, source->lists);
  std::swap(job_->imageTexture, source->imageTexture);
  drSetCurrentDrawingRecord(job_.get());
  prepareJobContext(width, height);
  // Points the scene draws without setting a size grow with the picture, as its lines do.
  drSetPointSize(pointSize_);
  return true;
}

QImage drOffscreenJob::finish() {
  if (!job_) return {};
  surface_->makeCurrent();
  // The layer draws with a transparency byte of 0; the picture itself is opaque.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glFinish();
  QImage image = framebuffer_->toImage().convertToFormat(QImage::Format_RGB32);

  // The window shares the job's context: its line width and point size are set back unscaled
  // when it is entered again, or the screen would keep the picture's sizes.
  pointSize_ = drGetPointSize();
  setOutputFactors(1.0, 1.0, 1.0, 0);
  std::swap(job_->lists, source_->lists);
  std::swap(job_->imageTexture, source_->imageTexture);
  drReleaseDrawingRecord(job_.get());
  if (number_ >= 0)
    drSetCurrentGraphicsWindow(number_, item_);
  else
    drSetCurrentDrawingRecord(source_);
  source_->surface->makeCurrent();
  job_.reset();
  surface_.reset();
  framebuffer_.reset();
  source_->surface->makeCurrent();  // binds the window's own picture again
  drSetPointSize(pointSize_);
  source_ = nullptr;
  return image;
}
