/*
 * Draws a known scene into a 200 x 150 graphics window, sends it through the image, clipboard,
 * print, film-loop and recording routines, and reads the result back as pixels, files or clipboard
 * content. The fixture makes window 3 current before a test body runs; some routines work on the
 * current window, others on a window named by number. The draw state, the current window and the
 * glyph rasterizer live outside the fixture, so set-up resets them and tear-down unhooks them.
 * Pixels of stored frames go in with red in the low byte, while drCopyWindowImage gives red in
 * bits 16 to 23.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <fstream>
#include <thread>

#include "app/ui/graphics/GuiFixture.h"
#include "app/ui/graphics/QtGlyphRasterizer.h"
#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/WindowTargets.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/output/AviReader.h"
#include "wingui/output/FilmLoop.h"
#include "wingui/output/FrameFile.h"
#include "wingui/output/ScaleBar.h"
#include "wingui/output/ui/GraphicsOutput.h"
#include "wingui/output/ui/WindowClipboard.h"

namespace {

// A white scene with a red box at (20, 20), 60 x 40 window pixels.
void drawScene() {
  // The white background and the pure red box are far apart in the green channel (255 against 0),
  // which is why the tests below mostly judge a pixel by its green.
  drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
  drClearCurrentWindow();
  drSetProjectionMode(kProjectWorld);
  drSetColor({255, 0, 0, 0});
  drFillRectangle(20, 20, 60, 40);
}

// Members are destroyed in reverse order, so the window goes before the rasterizer it may draw
// text with. The tests read the messages, beeps and cursor changes from the recording interface
// instead of having boxes appear on the screen.
class GraphicsOutputTest : public ::testing::Test {
 protected:
  // The application has to exist before the first fixture object does: the window is a member, and
  // Qt does not allow a widget to be constructed without a QApplication. SetUp would be too late
  // for that.
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  // The draw state is reset first so that sizes, colours and modes left by an earlier test do not
  // leak in. A failed assertion here skips the test body, but TearDown still runs.
  void SetUp() override {
    drResetDrawState();
    drSetGlyphRasterizer(&rasterizer);
    window.resize(200, 150);
    ASSERT_TRUE(showAndWait(window));
    ASSERT_EQ(drSetCurrentGraphicsWindow(3, -1), 0);
    ASSERT_TRUE(folder.isValid());
  }
  // The library was handed the address of a fixture member, so it is taken back here, before the
  // members are destroyed. The window is deselected while the rasterizer is still registered.
  void TearDown() override {
    drSetScaleBarUnitsSource(nullptr);
    drSetCurrentGraphicsWindow(-1, -1);
    drSetGlyphRasterizer(nullptr);
  }
  std::string path(const char* name) const { return folder.filePath(name).toStdString(); }

  QtGlyphRasterizer rasterizer;
  CGraphicsWindow window{3};
  QTemporaryDir folder;
  RecordingUserInterface ui;
};

TEST_F(GraphicsOutputTest, ImageWritersAreFoundByMimeType) {
  struct Case {
    const char* mime;
    const char* formats;  // the names that may select the writer
  };
  // A lookup succeeds with a result of 0 or more and also gives the writer's format name. BMP and
  // JPEG have two accepted names each, since either spelling may select the writer.
  for (const Case& c : {Case{"image/bmp", "bmp dib"}, Case{"image/jpeg", "jpg jpeg"}, Case{"image/png", "png"}}) {
    std::string format;
    EXPECT_GE(ouGetEncoderClsid(c.mime, &format), 0) << c.mime;
    EXPECT_NE(std::string(c.formats).find(format), std::string::npos) << c.mime << " gives " << format;
  }
  // An unknown type gives -1 and leaves the caller's string as it was; the preset word would show
  // an overwrite. Saving with such a type must fail before a file is created, so that no empty
  // file stays behind.
  std::string untouched = "none";
  EXPECT_EQ(ouGetEncoderClsid("image/x-no-such-type", &untouched), -1);
  EXPECT_EQ(untouched, "none");
  const std::string file = path("unknown.img");
  EXPECT_FALSE(ouSaveBitmapImage(-1, file, QImage(4, 4, QImage::Format_RGB32), "image/x-no-such-type", 100));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
  // The wait cursor shows while a picture is encoded, and is gone afterwards.
  ui.cursorChanges = 0;
  // Two changes are one switch to the wait cursor and one back. The counter was set to 0 just
  // before, so the refused save above does not add to it.
  EXPECT_TRUE(ouSaveBitmapImage(-1, path("shown.png"), QImage(4, 4, QImage::Format_RGB32), "image/png", 100));
  EXPECT_EQ(ui.cursorChanges, 2);
  EXPECT_FALSE(ui.waitCursorShown);
}

// Only a JPEG takes the quality: the other writers keep their own packing, so a plain picture
// makes a small file.
TEST_F(GraphicsOutputTest, OnlyJpegFilesTakeTheQuality) {
  // Qt reads a PNG quality of 100 as no compression, so passing the number on would give about 400
  // x 300 x 3 = 360000 bytes. The limit is a tenth of that, 36000, which a packed white picture
  // stays far below.
  QImage plain(400, 300, QImage::Format_RGB32);
  plain.fill(Qt::white);
  const std::string file = path("plain.png");
  ASSERT_TRUE(ouSaveBitmapImage(-1, file, plain, "image/png", 100));
  EXPECT_LT(QFile(QString::fromStdString(file)).size(), 400 * 300 * 3 / 10);
  EXPECT_EQ(QImage(QString::fromStdString(file)).pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(GraphicsOutputTest, ImageFilesAtScaleTwoAreTwiceTheWindow) {
  // The file names carry no extension, so the writer can be chosen by the format number alone, and
  // QImage recognises the type from the content when it reads the file back.
  for (int format : {0, 1, 2, 3}) {
    const std::string file = path(("scene" + std::to_string(format)).c_str());
    ASSERT_TRUE(drSaveGraphicsImage(drawScene, file, 2.0, true, format, 90, -1)) << format;
    const QImage image(QString::fromStdString(file));
    ASSERT_FALSE(image.isNull()) << "format " << format;
    EXPECT_EQ(image.size(), QSize(400, 300)) << "format " << format;
    // At scale 2 the pixel (100, 70) is (50, 35) of the scene, inside the box that spans 20 to 80
    // across and 20 to 60 down; (300, 250) is (150, 125), outside it. The colour limits are loose
    // because a lossy format does not return exact values.
    const QColor inside = image.pixelColor(100, 70), outside = image.pixelColor(300, 250);
    EXPECT_GT(inside.red(), 200) << "format " << format;
    EXPECT_LT(inside.green(), 60) << "format " << format;
    EXPECT_GT(outside.green(), 200) << "format " << format;
    EXPECT_FALSE(image.hasAlphaChannel()) << "opaque without a transparent colour";
  }
  EXPECT_TRUE(ui.messages.empty());
  // The job leaves the window current with every factor 1.
  int number, item;
  // The job draws at 400 x 300, yet the window must still be current, unscaled and 200 x 150
  // afterwards. A factor left at 2 would enlarge whatever the program draws next.
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(drState().outputScaleX, 1.0);
  EXPECT_EQ(drState().fontScale, 1.0);
  EXPECT_EQ(window.grabPicture().size(), QSize(200, 150));
}

// Line widths and point sizes grow with the picture only while the job draws: the window's own
// drawing afterwards keeps the sizes the program set, whichever of them the scene set again.
TEST_F(GraphicsOutputTest, SizesAreScaledForTheJobAndComeBackAfterIt) {
  drSetLineAttributes(0, 1);
  drSetPointSize(2.0);
  float lineDuring = 0.0f, pointDuring = 0.0f;
  // The sizes are read from OpenGL inside the routine, after the scene, because that is when the
  // job's scaling is in force. The references to the two locals are good since the job has run the
  // routine by the time it returns.
  const drDrawRoutine draw = [&] {
    drawScene();
    glGetFloatv(GL_LINE_WIDTH, &lineDuring);
    glGetFloatv(GL_POINT_SIZE, &pointDuring);
  };
  ASSERT_TRUE(drSaveGraphicsImage(draw, path("scaled.png"), 3.0, true, 2, 100, -1));
  // The line is 1 x 3 = 3 pixels wide. The point size of 2.0 is doubled for OpenGL and then
  // multiplied by the factor: 2 x 2 x 3 = 12. Small whole numbers are exact in a float, so plain
  // equality works.
  EXPECT_EQ(lineDuring, 3.0f);
  EXPECT_EQ(pointDuring, 12.0f) << "twice the point size, times the line factor";

  EXPECT_EQ(drGetPointSize(), 2.0);
  EXPECT_EQ(drState().pointSize, 2.0);
  // glGetFloatv answers for the context that is current on the thread, so the window's own context
  // is taken back before asking. Without this the values could be those of another context.
  // Unscaled, the point size is 2 x 2 = 4.
  drRetakeCurrentContext();
  float line = 0.0f, point = 0.0f;
  glGetFloatv(GL_LINE_WIDTH, &line);
  glGetFloatv(GL_POINT_SIZE, &point);
  EXPECT_EQ(line, 1.0f);
  EXPECT_EQ(point, 4.0f);

  // A line drawn on the screen after the job is one pixel thick again.
  drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
  drClearCurrentWindow();
  drSetProjectionMode(kProjectScreen);
  drSetColor({255, 0, 0, 0});
  drMoveTo(10, 75);
  drLineTo(190, 75);
  drFlush();
  drSetProjectionMode(kProjectWorld);
  const QImage picture = window.grabPicture();
  int thickness = 0;
  // Column 100 lies well between the line's ends at 10 and 190. A red pixel has green near 0 and a
  // white one 255, so the sum is the number of rows the line covers; a width still scaled by 3
  // would give 3.
  for (int y = 0; y < picture.height(); ++y) thickness += QColor(picture.pixel(100, y)).green() < 100;
  EXPECT_EQ(thickness, 1);
}

TEST_F(GraphicsOutputTest, RefusedJobsWriteNothing) {
  // Format 4 lies beyond the four known formats 0 to 3, and the next call has no file name. Both
  // are refused with a plain false: the single message and the single beep counted below belong to
  // other cases.
  EXPECT_FALSE(drSaveGraphicsImage(drawScene, path("x.png"), 1.0, false, 4, 100, -1));
  EXPECT_FALSE(drSaveGraphicsImage(drawScene, "", 1.0, false, 2, 100, -1));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path("x.png"))));
  // The result is true even though the folder does not exist: a failed write is reported by the
  // message box and not by the return value. A caller that needs to know whether the file is there
  // has to look for it.
  EXPECT_TRUE(drSaveGraphicsImage(drawScene, path("missing/folder/x.png"), 1.0, false, 2, 100, -1));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Could not write file.");
  // With no current window there is nothing to draw, so the job is refused with a beep instead of
  // a message.
  drSetCurrentGraphicsWindow(-1, -1);
  EXPECT_FALSE(drSaveGraphicsImage(drawScene, path("y.png"), 1.0, false, 2, 100, -1));
  EXPECT_EQ(ui.beeps, 1);
}

// The window's context belongs to the UI thread: asked from another thread, neither the clipboard
// nor an image file is touched.
TEST_F(GraphicsOutputTest, OffTheUiThreadNothingIsCopiedOrWritten) {
  // The UI thread sits in join() while the worker runs, so a caller that waited for the UI thread
  // would never return. This one runs nothing and answers 0.
  struct UnusedCaller : GuiThreadCaller {
    int callBlocking(const std::function<int()>&) override { return 0; }
  } caller;
  ouSetGuiThreadCaller(&caller);
  QGuiApplication::clipboard()->setText("kept");
  const std::string file = path("elsewhere.png");
  // Starts as true so that the false checked below can come from the call alone. Reading it after
  // join() is well ordered, because the thread has finished by then.
  bool saved = true;
  std::thread([&] {
    saved = drSaveGraphicsImage(drawScene, file, 1.0, false, 2, 100, -1);
    drCopyGraphicsToClipboard(drawScene, 1.0, false);
  }).join();
  // Unregistered before the local caller goes out of scope, so the library is not left with a
  // dangling pointer.
  ouSetGuiThreadCaller(nullptr);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.beeps, 0);
}

TEST_F(GraphicsOutputTest, PngTransparentColourGetsAlphaZero) {
  const std::string file = path("clear.png");
  // The last argument is the colour to make transparent, here the white of the scene's background;
  // -1 in the other tests means none. Pixel (5, 5) is background and becomes clear, while (50, 40)
  // lies in the red box and stays opaque.
  ASSERT_TRUE(drSaveGraphicsImage(drawScene, file, 1.0, false, 2, 100, 0x00FFFFFF));
  const QImage image(QString::fromStdString(file));
  EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
  EXPECT_EQ(qAlpha(image.pixel(50, 40)), 255);
}

TEST_F(GraphicsOutputTest, ClipboardGetsTwiceTheWindow) {
  // Factor 2.0 on a 200 x 150 window gives 400 x 300, the same rule as for image files.
  drCopyGraphicsToClipboard(drawScene, 2.0, true);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(400, 300));
}

TEST_F(GraphicsOutputTest, PrintingToPdfGivesAPageWithTheViewAndTheScaleBar) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = QString::fromStdString(path("page.pdf"));
  printer.setOutputFileName(pdf);
  drPrintSettings settings;
  // The paper is given in printer dots, so 8.5 and 11 inches are multiplied by the resolution. The
  // two zeros mean that the printer has no unprintable offset, and 1000 is the world width that
  // the 200 pixels show.
  drComputePrintLayout(&settings, {printer.resolution(), 8.5 * printer.resolution(), 11.0 * printer.resolution(), 0, 0},
                       200, 150, 1000.0);
  settings.showScaleLegend = true;
  drSetScaleBarUnitsSource([] { return drScaleBarUnits{false, "m"}; });
  ASSERT_TRUE(drPrintGraphics(printer, settings, drawScene));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // These marks can be searched for in the raw bytes because the PDF header and the dictionaries
  // read here are written as plain text, even where the streams are compressed.
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_TRUE(bytes.contains("/Type /Page"));
  EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the view goes on the page as an image";

  // The same job's picture: the scale bar's filled box and its text under the view.
  settings.resolution = 100;  // a smaller picture with the same geometry
  drScaleBarJob bar = drScaleBarJobFromSettings(settings, 200, 150);
  // scaleX is in inches of paper per window pixel: 6.5 inches over 200 pixels is 0.0325. At 100
  // dots to the inch the factor is 3.25, so the 200 pixels become 650.
  const double factor = 100 * settings.scaleX;
  bar.outputScaleX = bar.outputScaleY = factor;
  const QImage image = drRenderGraphics(drawScene, factor, factor, factor, kOutputPrinter, [&] { drDrawScaleBar(bar); });
  // Worked out from the same job that was drawn, after its output scale was set, so the boxes and
  // the text position are in pixels of this image and can be used to probe it.
  const drScaleBarLayout layout = drLayoutScaleBar(bar);
  // Letter paper less a margin of 1 inch on both sides leaves 6.5 inches for a world width of
  // 1000, and 1000 / 6.5 = 153.846.
  EXPECT_EQ(drScaleBarText(bar), "(1 inch = 153.846 m)");
  const drScaleBarBox& filled = layout.boxes[3];
  EXPECT_LT(QColor(image.pixel(filled.x + filled.width / 2, filled.y + filled.height / 2)).value(), 60);
  // Glyph shapes depend on the installed fonts, so the test counts dark pixels near the text
  // position instead of comparing a picture. The std::min limits keep the scan inside the image
  // when the text lies close to its right or bottom edge.
  int dark = 0;
  for (int y = layout.textY - 20; y < std::min(image.height(), layout.textY + 20); ++y)
    for (int x = layout.textX; x < std::min(image.width(), layout.textX + 150); ++x)
      dark += QColor(image.pixel(x, y)).value() < 100;
  EXPECT_GT(dark, 20) << "the scale text is drawn";
}

TEST_F(GraphicsOutputTest, APrintJobThatCannotStartSaysSoWithTheWaitCursorLifted) {
  // Notes the busy state at the moment the box is asked for, which is the one time it can be
  // observed. The flag starts as true, so a box that never came would fail the last check as well.
  struct BusyNotingRecorder : RecordingUserInterface {
    int messageBox(const MessageBoxRequest& request) override {
      busyWhileShown = ouIsBusy() != 0;
      return RecordingUserInterface::messageBox(request);
    }
    bool busyWhileShown = true;
  } recorder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path("no/such/folder/page.pdf")));
  drPrintSettings settings;
  drComputePrintLayout(&settings, {printer.resolution(), 8.5 * printer.resolution(), 11.0 * printer.resolution(), 0, 0},
                       200, 150, 1000.0);
  // Busy is switched on by the test itself, as a caller in the middle of long work would do. The
  // print routine must lift it for the box and then restore it; the test ends it by hand so that
  // it does not reach the next test.
  ouSetBusy(true);
  EXPECT_FALSE(drPrintGraphics(printer, settings, drawScene));
  EXPECT_TRUE(ouIsBusy()) << "the busy state comes back after the box";
  ouSetBusy(false);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].text, "Error creating print job.");
  EXPECT_FALSE(recorder.busyWhileShown);
}

TEST_F(GraphicsOutputTest, PixelsGoIntoTheWindowAndTheFilmLoopAndTheWindowCopyShowsThem) {
  const drDrawingRecord* record = drGetDrawingRecord(3, -1);
  ASSERT_NE(record, nullptr);
  const int width = record->width, height = record->height;
  // Supplies a black picture of the window's size for the film loop. The hook refers to width and
  // height by reference, so it may be called only while this test body is running.
  drSetFilmLoopHooks({[&](int, drBitmap* picture) {
    *picture = {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0)};
    return true;
  }});
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0x000000FF);  // red, colour-record order
  // A frame is refused with -1 both without an open loop and with a pixel count that is not width
  // x height. An accepted frame gives the number of frames so far, so the 1 below also shows that
  // the refused ones were not counted.
  EXPECT_EQ(drAddFrameFromPixels(3, 0, pixels), -1) << "no film loop open";
  ASSERT_EQ(drOpenFilmLoop(path("pixels.avi"), 5, 1, 0, 100, 7, 10), 0);
  EXPECT_EQ(drAddFrameFromPixels(3, 0, {1, 2, 3}), -1) << "too few pixels";
  EXPECT_EQ(drAddFrameFromPixels(3, 0, pixels), 1);
  EXPECT_EQ(drCloseFilmLoop(), 1);
  drResetFilmLoop();

  const std::optional<drBitmap> copy = drCopyWindowImage(3);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, width);
  // Red went in as 0x000000FF and comes out as 0x00FF0000, because the window copy uses screen
  // order. The probe is the centre pixel: row height / 2, column width / 2.
  EXPECT_EQ(copy->pixels[static_cast<size_t>(width) * (height / 2) + width / 2], 0x00FF0000u);
  EXPECT_FALSE(drCopyWindowImage(-1));
  EXPECT_FALSE(drCopyWindowImage(77));
  AviReader reader;
  ASSERT_TRUE(reader.open(path("pixels.avi")));
  EXPECT_EQ(reader.frameCount(), 1);
}

TEST_F(GraphicsOutputTest, StoredFramesAreShownCentredOrStretchedIntoTheWindow) {
  const drDrawingRecord* record = drGetDrawingRecord(3, -1);
  ASSERT_NE(record, nullptr);
  const int width = record->width, height = record->height;
  ASSERT_EQ(drPutWindowPicture(3, -1, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0x00FFFFFF),
                               width, height), 0);
  ASSERT_EQ(drOpenFrameFile(""), 0);
  ASSERT_EQ(drWriteFrameImage(2, 2, {0x000000FF, 0x000000FF, 0x0000FF00, 0x0000FF00}), 0);  // red over green
  EXPECT_EQ(drShowStoredFrame(1, 3, -1), 1) << "beyond the frame count";
  ASSERT_EQ(drShowStoredFrame(0, 3, -1), 0);
  // Copies the window again on each call, so a probe sees what is there now and not what an
  // earlier draw left.
  auto at = [&](int x, int y) { return drCopyWindowImage(3)->pixels[static_cast<size_t>(y) * width + x]; };
  // A 2 x 2 frame centred in 200 x 150 starts at (99, 74): row 74 is red and row 75 green. The
  // corner must keep the white that was put there first.
  EXPECT_EQ(at((width - 2) / 2, (height - 2) / 2), 0x00FF0000u);
  EXPECT_EQ(at((width - 2) / 2, (height - 2) / 2 + 1), 0x0000FF00u);
  EXPECT_EQ(at(0, 0), 0x00FFFFFFu);
  // Two frame pixels over ten window pixels make blocks of 5, so rows 0 to 4 are red and 5 to 9
  // green. Column 10 is just outside the target and stays white.
  ASSERT_EQ(drDrawStoredFrame(0, 3, -1, {0, 0, 2, 2}, {0, 0, 10, 10}), 0);
  EXPECT_EQ(at(9, 4), 0x00FF0000u);
  EXPECT_EQ(at(9, 5), 0x0000FF00u);
  EXPECT_EQ(at(10, 5), 0x00FFFFFFu);

  // Stretched, the frame covers the whole window: red above green.
  drSetFrameStretch(true);
  ASSERT_EQ(drShowStoredFrame(0, 3, -1), 0);
  // The stretch setting outlasts the call that used it, so it is switched off at once for the
  // draws that follow. With 150 rows the colours meet between rows 74 and 75.
  drSetFrameStretch(false);
  EXPECT_EQ(at(0, 0), 0x00FF0000u);
  EXPECT_EQ(at(width - 1, height / 2 - 1), 0x00FF0000u);
  EXPECT_EQ(at(width - 1, height - 1), 0x0000FF00u);
  // While a print or export job runs, nothing is drawn.
  ASSERT_EQ(drPutWindowPicture(3, -1, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0x00FFFFFF),
                               width, height), 0);
  // Only the marker of a running job is set, without a job. The result is still 0, so the return
  // value does not tell that the draw was skipped; the window, painted white just before, does.
  drState().outputKind = kOutputPng;
  EXPECT_EQ(drShowStoredFrame(0, 3, -1), 0);
  drState().outputKind = 0;
  EXPECT_EQ(at(width / 2, height / 2), 0x00FFFFFFu);
  EXPECT_EQ(drCloseFrameFile(), 0);

  // A memory image covers the whole window.
  ASSERT_EQ(drShowMemoryImage({1, 2, {0x000000FF, 0x0000FF00}}, 3, -1), 0);  // blue over green, screen order
  EXPECT_EQ(at(0, 0), 0x000000FFu);
  EXPECT_EQ(at(width - 1, height / 2 - 1), 0x000000FFu);
  EXPECT_EQ(at(width - 1, height - 1), 0x0000FF00u);
  EXPECT_EQ(drShowMemoryImage({1, 1, {0}}, 77, -1), 1) << "no such window";
}
TEST_F(GraphicsOutputTest, FramesCopiedIntoTheFilmLoopAreShownInTheWindowOnTheirWay) {
  const drDrawingRecord* record = drGetDrawingRecord(3, -1);
  ASSERT_NE(record, nullptr);
  const int width = record->width, height = record->height;
  auto at = [&](int x, int y) { return drCopyWindowImage(3)->pixels[static_cast<size_t>(y) * width + x]; };
  // An assertion inside a lambda leaves the lambda and not the test, so after a failure here the
  // later checks still run.
  auto clearWindow = [&] {
    ASSERT_EQ(drPutWindowPicture(3, -1, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0x00FFFFFF),
                                 width, height), 0);
  };
  // The film loop's picture is 4 x 4 on purpose: its size has nothing to do with where the frame
  // appears in the window.
  drSetFilmLoopHooks({[](int, drBitmap* picture) {
    *picture = {4, 4, std::vector<uint32_t>(16, 0)};
    return true;
  }});
  ASSERT_EQ(drOpenFilmLoop(path("copies.avi"), 5, 1, 0, 100, 7, 10), 0);

  // A stored frame is drawn centred.
  clearWindow();
  ASSERT_EQ(drOpenFrameFile(""), 0);
  ASSERT_EQ(drWriteFrameImage(2, 2, {0x000000FF, 0x000000FF, 0x0000FF00, 0x0000FF00}), 0);  // red over green
  EXPECT_EQ(drWriteStoredFrame(0, 3, -1), 1);
  EXPECT_EQ(at((width - 2) / 2, (height - 2) / 2), 0x00FF0000u);
  EXPECT_EQ(at((width - 2) / 2 + 1, (height - 2) / 2 + 1), 0x0000FF00u);
  EXPECT_EQ(at(0, 0), 0x00FFFFFFu);
  ASSERT_EQ(drCloseFrameFile(), 0);
  ASSERT_EQ(drCloseFilmLoop(), 1);

  // A packed frame is drawn at the window's top-left: "+", 2 x 1 pixels of colour 0 (red).
  clearWindow();
  // The words are written as raw 4-byte values in the machine's own byte order. The stream has to
  // be closed before the frame file is opened, or the data could still be in its buffer.
  std::ofstream packed(path("packed.bin"), std::ios::binary);
  for (uint32_t v : {43u, 2u, 1u, 1u, 0x000000FFu, 0u, 1u, 0x41000000u, 0u})
    packed.write(reinterpret_cast<const char*>(&v), 4);
  packed.close();
  ASSERT_EQ(drOpenFilmLoop(path("packed.avi"), 5, 1, 0, 100, 7, 10), 0);
  ASSERT_EQ(drOpenFrameFile(path("packed.bin")), 0);
  EXPECT_EQ(drWritePackedFrame(0, 3), 1);
  EXPECT_EQ(at(0, 0), 0x00FF0000u);
  EXPECT_EQ(at(1, 0), 0x00FF0000u);
  // The neighbours to the right and below are still white, which fixes the drawn size at exactly 2
  // x 1.
  EXPECT_EQ(at(2, 0), 0x00FFFFFFu);
  EXPECT_EQ(at(0, 1), 0x00FFFFFFu);
  ASSERT_EQ(drCloseFrameFile(), 0);
  EXPECT_EQ(drCloseFilmLoop(), 1);
  drResetFilmLoop();
}

TEST_F(GraphicsOutputTest, WindowPicturesAreCopiedOrRecordedToTheClipboard) {
  drawScene();
  drFlush();
  ASSERT_EQ(drCopyImageToClipboard(3, -1), 0);
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), QSize(200, 150));
  EXPECT_EQ(copied.pixelColor(50, 35), QColor(255, 0, 0));
  EXPECT_EQ(copied.pixelColor(150, 125), QColor(255, 255, 255));
  EXPECT_EQ(drCopyImageToClipboard(77, -1), 1);

  // Recorded: the drawing lands on the clipboard, not in the window.
  ASSERT_EQ(drPutWindowPicture(3, -1, std::vector<uint32_t>(200 * 150, 0x00FFFFFF), 200, 150), 0);
  ASSERT_EQ(drBeginMetafile(3, -1, false), 0);
  EXPECT_TRUE(drIsRecordingMetafile());
  EXPECT_EQ(drBeginMetafile(3, -1, false), 1) << "one recording at a time";
  // The drawing calls go to the recording in place of the window, so a change of window is refused
  // until drEndMetafile. TearDown deselects the window too, so a test has to end each recording it
  // begins.
  EXPECT_EQ(drSetCurrentGraphicsWindow(-1, -1), 1) << "the window stays current while recording";
  drawScene();
  ASSERT_EQ(drEndMetafile(3, 0, false), 0);
  EXPECT_FALSE(drIsRecordingMetafile());
  const QImage recorded = QGuiApplication::clipboard()->image();
  EXPECT_EQ(recorded.size(), QSize(200, 150));
  EXPECT_EQ(recorded.pixelColor(50, 35), QColor(255, 0, 0));
  EXPECT_EQ(recorded.pixelColor(150, 125), QColor(255, 255, 255));
  // 1000 mm / 0.15 mm = 6666.7 pixels to the metre, rounded to 6667.
  EXPECT_EQ(recorded.dotsPerMeterX(), 6667) << "15 hundredths of a millimetre to the pixel";
  EXPECT_TRUE(recorded.text("Description").isEmpty());
  EXPECT_EQ(drCopyWindowImage(3)->pixels[35 * 200 + 50], 0x00FFFFFFu) << "the window's own picture is untouched";
  int number = -1, item = 0;
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, 3);

  // With the flag true in both calls the picture carries a description text; the recording above
  // passed false and had none.
  ASSERT_EQ(drBeginMetafile(3, -1, true), 0);
  drawScene();
  ASSERT_EQ(drEndMetafile(3, 0, true), 0);
  EXPECT_EQ(QGuiApplication::clipboard()->image().text("Description"), "TORB Product");
  EXPECT_EQ(drEndMetafile(3, 0, true), 1) << "no recording";

  // A recording starts in the colour that was current, so a caller drawing straight away gets it,
  // and in copy mode whatever mode the window was left in.
  drSetColor({0, 0, 255, 0});
  drSetDrawMode(1);
  ASSERT_EQ(drBeginMetafile(3, -1, false), 0);
  // The scene routine is left out on purpose, since it would set red itself. The box must come out
  // in the blue that was set before the recording began, unchanged by draw mode 1.
  drSetProjectionMode(kProjectWorld);
  drFillRectangle(20, 20, 60, 40);
  ASSERT_EQ(drEndMetafile(3, 0, false), 0);
  EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(50, 35), QColor(0, 0, 255));
  EXPECT_EQ(drBeginMetafile(77, -1, false), 1);
  EXPECT_FALSE(drIsRecordingMetafile());
  // The extents are in hundredths of a millimetre at 15 to the pixel: 400 x 15 = 6000 and 300 x 15
  // = 4500.
  EXPECT_EQ(drMetafilePictureExtents(400, 300), std::make_pair(6000, 4500));
}

}  // namespace
