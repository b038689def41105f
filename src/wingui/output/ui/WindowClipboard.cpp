/*
 * Puts a window's picture on the clipboard in two ways. One takes the bitmap the window already
 * has; the other brackets the program's own drawing between a begin and an end call. Between the
 * two, the running job lives in one file-level pointer, whose being set is what marks a recording
 * as active. Begin and end do their work on the UI thread, and only the end call touches the
 * clipboard.
 */
#include "wingui/output/ui/WindowClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/WindowTargets.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/output/ui/BitmapImage.h"
#include "wingui/output/ui/GraphicsOutput.h"
#include "wingui/output/ui/OffscreenJob.h"

namespace {

constexpr int kOldStyleUnitsPerPixel = 15;
constexpr double kHundredthsOfMmPerMetre = 100000.0;
constexpr double kMetresPerInch = 0.0254;

std::unique_ptr<drOffscreenJob> g_recording;

// Old-style pictures take the size of their extents; enhanced ones the screen's own pixel size.
void setPhysicalSize(QImage* image, bool enhanced) {
  // The pixel count cancels out here: 96 pixels have an extent of 1440, and 96 * 100000 / 1440
  // rounds to 6667 dots per metre, as for any other width.
  const auto [extentX, extentY] = drMetafilePictureExtents(image->width(), image->height());
  double perMetreX = image->width() * kHundredthsOfMmPerMetre / extentX;
  double perMetreY = image->height() * kHundredthsOfMmPerMetre / extentY;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen an enhanced picture keeps the old-style density. With one of 96 dots
  // per inch it gets 96 / 0.0254, rounded to 3780 per metre.
  if (enhanced && screen) {
    perMetreX = screen->physicalDotsPerInchX() / kMetresPerInch;
    perMetreY = screen->physicalDotsPerInchY() / kMetresPerInch;
  }
  image->setDotsPerMeterX(static_cast<int>(std::lround(perMetreX)));
  image->setDotsPerMeterY(static_cast<int>(std::lround(perMetreY)));
}

}  // namespace

int drCopyImageToClipboard(int number, int item) {
  const std::optional<drBitmap> picture = drCreateMemoryCopy(number, item);
  if (!picture) return 1;
  const QImage image = drBitmapImage(*picture);
  ouRunInGuiThread([&image] { QGuiApplication::clipboard()->setImage(image); });
  return 0;
}

int drBeginMetafile(int number, int item, bool) {
  return ouCallInGuiThread([number, item] {
    // The running recording is tested first, so a second begin is refused before it can change the
    // current window.
    if (g_recording || drSetCurrentGraphicsWindow(number, item) != 0) return 1;
    auto job = std::make_unique<drOffscreenJob>();
    drColor current;
    // Read before the job begins, because afterwards the colour would be that of the job's
    // context.
    drGetColor(&current);
    if (!job->begin(1.0, 1.0, 1.0, kOutputClipboard)) return 1;
    // The caller draws on in the colour it had set (the job's fresh context starts in another), and a
    // picture is drawn in copy mode.
    drSetColor(current);
    drSetDrawMode(0);
    // The job is stored only once it has begun; a failed begin destroys it here and leaves no
    // recording behind.
    g_recording = std::move(job);
    drState().recordingPicture = true;
    return 0;
  });
}

int drEndMetafile(int, int, bool enhanced) {
  return ouCallInGuiThread([enhanced] {
    if (!g_recording) return 1;
    drState().recordingPicture = false;
    // The finished image is taken out before the job that drew it is destroyed.
    QImage picture = g_recording->finish();
    g_recording.reset();
    setPhysicalSize(&picture, enhanced);
    if (enhanced) picture.setText("Description", "TORB Product");
    QGuiApplication::clipboard()->setImage(picture);
    return 0;
  });
}

bool drIsRecordingMetafile() { return g_recording != nullptr; }

std::pair<int, int> drMetafilePictureExtents(int width, int height) {
  return {width * kOldStyleUnitsPerPixel, height * kOldStyleUnitsPerPixel};
}
