/*
 * Draws the scene again off screen and hands the image to the clipboard, a file or a printer. Each
 * of the three output routines first checks for a current window, then works out its scale factors
 * and calls drRenderGraphics, which runs the drawing between the begin and finish of one job.
 * Saving goes on through ouSaveBitmapImage, which finds the writer by MIME type. Printing adds the
 * scale bar as an overlay in the same job, so it becomes part of the image.
 */
#include "wingui/output/ui/GraphicsOutput.h"

#include <QClipboard>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "platform/MessageBoxes.h"
#include "platform/UserInterface.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/output/ScaleBar.h"
#include "wingui/output/ui/OffscreenJob.h"

namespace {

// The order matches the file kinds of drOutputKind, so kOutputBmp + format gives the job code: PNG
// is format 2 and 2 + 2 = 4, kOutputPng.
const char* mimeOfFormat(int format) {
  switch (format) {
    case 0: return "image/bmp";
    case 1: return "image/jpeg";
    case 2: return "image/png";
    case 3: return "image/tiff";
    default: return nullptr;
  }
}

void showPrintError(const char* text) {
  MessageBoxRequest request;
  request.text = text;
  request.caption = "ZELT";
  request.icon = MessageIcon::Information;
  ouMessageBox(request);
}

}  // namespace

QImage drRenderGraphics(const drDrawRoutine& draw, double scaleX, double scaleY, double lineFactor, int kind,
                        const std::function<void()>& overlay) {
  drOffscreenJob job;
  // A job that can't begin gives a null image, and neither draw nor overlay is called.
  if (!job.begin(scaleX, scaleY, lineFactor, kind)) return {};
  if (draw) draw();
  if (overlay) overlay();
  return job.finish();
}

void drCopyGraphicsToClipboard(const drDrawRoutine& draw, double scale, bool scaleLines) {
  // The window's context and the clipboard are the UI thread's.
  if (!ouIsGuiThread()) return;
  if (!drCurrentGLRecord()) {
    userInterface().beep();
    return;
  }
  const QImage image = drRenderGraphics(draw, scale, scale, scaleLines ? scale : 1.0, kOutputClipboard);
  // After a failed rendering the clipboard keeps what it held.
  if (!image.isNull()) QGuiApplication::clipboard()->setImage(image);
}

int ouGetEncoderClsid(const std::string& mimeType, std::string* format) {
  const qsizetype index = QImageWriter::supportedMimeTypes().indexOf(QByteArray::fromStdString(mimeType));
  if (index < 0) return -1;
  const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
  // The image writer is chosen by format name, not by MIME type, so the type's file suffixes are
  // tried until one is also a writer's format. If none is, the result is -1 and *format is left
  // untouched.
  for (const QString& suffix : QMimeDatabase().mimeTypeForName(QString::fromStdString(mimeType)).suffixes()) {
    if (!formats.contains(suffix.toLatin1())) continue;
    if (format) *format = suffix.toStdString();
    return static_cast<int>(index);
  }
  return -1;
}

bool ouSaveBitmapImage(int transparentColour, const std::string& fileName, const QImage& image, const char* mimeType,
                       int quality) {
  // Encoding a large picture takes a while.
  EWaitCursor busy;
  busy.Begin();
  std::string format;
  if (ouGetEncoderClsid(mimeType, &format) < 0) return false;
  QImage out = image;
  if (std::string(mimeType) == "image/png" && transparentColour != -1) {
    out = image.convertToFormat(QImage::Format_ARGB32);
    // Red is in the lowest byte of the colour: 0x0000FF becomes qRgb(255, 0, 0), which is
    // 0xFFFF0000. Matching pixels turn into 0x00FF0000, keeping the colour and losing the alpha.
    // The comparison is exact, so near shades stay opaque.
    const QRgb key = qRgb(transparentColour & 0xFF, (transparentColour >> 8) & 0xFF, (transparentColour >> 16) & 0xFF);
    for (int y = 0; y < out.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < out.width(); ++x)
        if (row[x] == key) row[x] = key & 0x00FFFFFF;
    }
  }
  // Only JPEG takes the quality; to the PNG writer a quality would be its packing, and 100 none at all.
  const bool jpeg = std::string(mimeType) == "image/jpeg";
  return out.save(QString::fromStdString(fileName), format.c_str(), jpeg ? quality : -1);
}

bool drSaveGraphicsImage(const drDrawRoutine& draw, const std::string& fileName, double scale, bool scaleLines,
                         int format, int quality, int transparentColour) {
  const char* mime = mimeOfFormat(format);
  // The format and name are checked before the window, so a bad argument fails without the beep.
  if (!mime || fileName.empty() || !ouIsGuiThread()) return false;
  if (!drCurrentGLRecord()) {
    userInterface().beep();
    return false;
  }
  const QImage image = drRenderGraphics(draw, scale, scale, scaleLines ? scale : 1.0, kOutputBmp + format);
  const bool jpeg = format == 1, png = format == 2;
  // A null image from a failed rendering can't be saved either and ends in the same message.
  if (!ouSaveBitmapImage(png ? transparentColour : -1, fileName, image, mime, jpeg ? quality : 100))
    utMessage(0, "Could not write file.");
  return true;
}

bool drPrintGraphics(QPrinter& printer, const drPrintSettings& settings, const drDrawRoutine& draw) {
  drDrawingRecord* window = drCurrentGLRecord();
  if (!window || window->width <= 0 || window->height <= 0) return false;
  const double u = drUnitsPerInch(settings);
  const int resolution = printer.resolution();
  // The copy takes the printer's real resolution and the window's present size, as the printed
  // size depends on both and the caller's settings must stay unchanged.
  drPrintSettings layout = settings;
  layout.resolution = resolution;
  layout.pictureWidth = window->width;
  layout.pictureHeight = window->height;
  int width, height;
  drPrintedPictureSize(layout, &width, &height);
  if (width <= 0 || height <= 0) return false;
  // A window 800 pixels wide printed 3200 dots wide gives a factor of 4. Rounding to whole dots
  // can make the two factors differ slightly, so lines take the smaller one.
  const double factorX = static_cast<double>(width) / window->width;
  const double factorY = static_cast<double>(height) / window->height;

  std::function<void()> legend;
  // One bar can't measure both directions when the scales differ, so it is left out then.
  if (settings.showScaleLegend && std::abs(settings.scaleX - settings.scaleY) < 1e-7) {
    drScaleBarJob bar = drScaleBarJobFromSettings(layout, window->width, window->height);
    bar.outputScaleX = factorX;
    bar.outputScaleY = factorY;
    // The job is captured by value, because the lambda runs later, inside drRenderGraphics, when
    // bar is out of scope.
    legend = [bar] { drDrawScaleBar(bar); };
  }
  const QImage image = drRenderGraphics(draw, factorX, factorY, std::min(factorX, factorY), kOutputPrinter, legend);

  printer.setDocName("ZELT Printout");
  // With the full page the origin is the sheet's corner, not that of the printable area, so the
  // margins are measured from the paper's edge.
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) {
    showPrintError("Error creating print job.");
    return false;
  }
  // Margins are in the layout's units: at 600 dots an inch, with u = 1, a left margin of 0.5
  // starts at dot 300.
  const QPointF origin(resolution * settings.left / u, resolution * settings.top / u);
  painter.drawImage(QRectF(origin, QSizeF(width, height)), image);
  // Ending the painter is what completes the job, so its result is checked before success is
  // reported.
  if (!painter.end()) {
    showPrintError("Error sending job to printer.");
    return false;
  }
  return true;
}
