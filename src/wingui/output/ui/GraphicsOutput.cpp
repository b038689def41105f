#include "wingui/output/ui/GraphicsOutput.h"

#include <GL/gl.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/Messages.h"
#include "platform/UserInterface.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/ViewLink.h"
#include "wingui/output/ScaleBar.h"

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

// Step 4 of the job: the layer's state for a fresh context over the whole output.
void prepareJobContext(int width, int height) {
  drSetupContextState();
  glViewport(0, 0, width, height);
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3ub(255, 0, 0);
}

const char* mimeOfFormat(int format) {
  switch (format) {
    case 0: return "image/bmp";
    case 1: return "image/jpeg";
    case 2: return "image/png";
    case 3: return "image/tiff";
    default: return nullptr;
  }
}

const char* qtFormatOfMime(const std::string& mime) {
  if (mime == "image/bmp") return "BMP";
  if (mime == "image/jpeg") return "JPEG";
  if (mime == "image/png") return "PNG";
  if (mime == "image/tiff") return "TIFF";
  return nullptr;
}

void showPrintError(const char* text) {
  MessageBoxRequest request;
  request.text = text;
  request.caption = "ZELT";
  request.icon = MessageIcon::Information;
  userInterface().messageBox(request);
}

}  // namespace

QImage drRenderGraphics(const drDrawRoutine& draw, double scaleX, double scaleY, double lineFactor, int kind,
                        const std::function<void()>& overlay) {
  drDrawingRecord* source = drCurrentGLRecord();
  if (!source || !source->surface) return {};
  int number, item;
  drGetCurrentGraphicsWindow(&number, &item);
  const int width = std::max(1, static_cast<int>(source->width * scaleX));
  const int height = std::max(1, static_cast<int>(source->height * scaleY));

  // The view, light and background in force, for the job's record.
  auto view = std::make_unique<drViewBlock>();
  if (source->view) *view = *source->view;
  drViewSave(view.get());
  view->lighting = drGetLightingState();
  view->background = drState().background;

  source->surface->makeCurrent();
  auto framebuffer =
      std::make_unique<QOpenGLFramebufferObject>(width, height, QOpenGLFramebufferObject::CombinedDepthStencil);
  JobSurface surface(source->surface, framebuffer.get());
  surface.makeCurrent();
  setOutputFactors(scaleX, scaleY, lineFactor, kind);
  drDrawingRecord job;
  drInitDrawingRecord(&job, &surface, kRecordOpenGL, width, height, false);
  job.view = std::move(view);
  // The job shares the window's context, so it replays the window's display lists.
  std::swap(job.lists, source->lists);
  drSetCurrentDrawingRecord(&job);
  prepareJobContext(width, height);
  if (draw) draw();
  if (overlay) overlay();
  // The layer draws with a transparency byte of 0; the picture itself is opaque.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glFinish();
  QImage image = framebuffer->toImage().convertToFormat(QImage::Format_RGB32);

  drState().outputKind = 0;
  std::swap(job.lists, source->lists);
  drReleaseDrawingRecord(&job);
  if (number >= 0)
    drSetCurrentGraphicsWindow(number, item);
  else
    drSetCurrentDrawingRecord(source);
  source->surface->makeCurrent();
  framebuffer.reset();
  source->surface->makeCurrent();  // binds the window's own picture again
  setOutputFactors(1.0, 1.0, 1.0, 0);
  return image;
}

void drCopyGraphicsToClipboard(const drDrawRoutine& draw, double scale, bool scaleLines) {
  if (!drCurrentGLRecord()) {
    userInterface().beep();
    return;
  }
  const QImage image = drRenderGraphics(draw, scale, scale, scaleLines ? scale : 1.0, kOutputClipboard);
  if (!image.isNull()) QGuiApplication::clipboard()->setImage(image);
}

bool ouSaveBitmapImage(int transparentColour, const std::string& fileName, const QImage& image, const char* mimeType,
                       int quality) {
  const char* format = qtFormatOfMime(mimeType);
  if (!format) return false;
  QImage out = image;
  if (std::string(mimeType) == "image/png" && transparentColour != -1) {
    out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(transparentColour & 0xFF, (transparentColour >> 8) & 0xFF, (transparentColour >> 16) & 0xFF);
    for (int y = 0; y < out.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < out.width(); ++x)
        if (row[x] == key) row[x] = key & 0x00FFFFFF;
    }
  }
  const bool jpeg = std::string(mimeType) == "image/jpeg";
  return out.save(QString::fromStdString(fileName), format, jpeg ? quality : 100);
}

bool drSaveGraphicsImage(const drDrawRoutine& draw, const std::string& fileName, double scale, bool scaleLines,
                         int format, int quality, int transparentColour) {
  const char* mime = mimeOfFormat(format);
  if (!mime || fileName.empty()) return false;
  if (!drCurrentGLRecord()) {
    userInterface().beep();
    return false;
  }
  const QImage image = drRenderGraphics(draw, scale, scale, scaleLines ? scale : 1.0, kOutputBmp + format);
  const bool jpeg = format == 1, png = format == 2;
  if (!ouSaveBitmapImage(png ? transparentColour : -1, fileName, image, mime, jpeg ? quality : 100))
    utMessage(0, "Could not write file.");
  return true;
}

bool drPrintGraphics(QPrinter& printer, const drPrintSettings& settings, const drDrawRoutine& draw) {
  drDrawingRecord* window = drCurrentGLRecord();
  if (!window || window->width <= 0 || window->height <= 0) return false;
  const double u = drUnitsPerInch(settings);
  const int resolution = printer.resolution();
  drPrintSettings layout = settings;
  layout.resolution = resolution;
  layout.pictureWidth = window->width;
  layout.pictureHeight = window->height;
  int width, height;
  drPrintedPictureSize(layout, &width, &height);
  if (width <= 0 || height <= 0) return false;
  const double factorX = static_cast<double>(width) / window->width;
  const double factorY = static_cast<double>(height) / window->height;

  std::function<void()> legend;
  if (settings.showScaleLegend && std::abs(settings.scaleX - settings.scaleY) < 1e-7) {
    drScaleBarJob bar = drScaleBarJobFromSettings(layout, window->width, window->height);
    bar.outputScaleX = factorX;
    bar.outputScaleY = factorY;
    legend = [bar] { drDrawScaleBar(bar); };
  }
  const QImage image = drRenderGraphics(draw, factorX, factorY, std::min(factorX, factorY), kOutputPrinter, legend);

  printer.setDocName("ZELT Printout");
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) {
    showPrintError("Error creating print job.");
    return false;
  }
  const QPointF origin(resolution * settings.left / u, resolution * settings.top / u);
  painter.drawImage(QRectF(origin, QSizeF(width, height)), image);
  if (!painter.end()) {
    showPrintError("Error sending job to printer.");
    return false;
  }
  return true;
}
