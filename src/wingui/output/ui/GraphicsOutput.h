#pragma once
// The main graphics window's picture sent to a printer, the clipboard or an image file: the scene
// is drawn once more into an off-screen framebuffer at the output's resolution, in the window's
// own OpenGL context (so the window's display lists replay there), and that image is handed on.
#include <functional>
#include <string>

#include <QImage>

#include "wingui/output/PrintLayout.h"

class QPrinter;

// Job codes: 0 printer, 1 clipboard, 2 BMP, 3 JPEG, 4 PNG, 5 TIFF.
enum drOutputKind { kOutputPrinter = 0, kOutputClipboard = 1, kOutputBmp = 2, kOutputJpeg = 3, kOutputPng = 4,
                    kOutputTiff = 5 };

using drDrawRoutine = std::function<void()>;

// The scene drawn by `draw` over white in an off-screen picture of the current window's size
// times the factors; line widths and point sizes are multiplied by lineFactor. Afterwards the
// window is current again and every output factor is 1. A null image without a current window.
QImage drRenderGraphics(const drDrawRoutine& draw, double scaleX, double scaleY, double lineFactor, int kind,
                        const std::function<void()>& overlay = {});

// Copies the scene at scale x the window's size to the clipboard; beeps without a current window.
// Both outputs run on the UI thread only: called from another thread they do nothing.
void drCopyGraphicsToClipboard(const drDrawRoutine& draw, double scale, bool scaleLines);
// Saves the scene; format 0 BMP, 1 JPEG, 2 PNG, 3 TIFF. False for another format, an empty name, a
// call off the UI thread or no current window (which beeps); "Could not write file." when the file cannot be written
// (the job still counts as run).
bool drSaveGraphicsImage(const drDrawRoutine& draw, const std::string& fileName, double scale, bool scaleLines,
                         int format, int quality, int transparentColour);
// The index of the image writer whose MIME type is the text (its list order), with the format name
// that selects it in *format; -1 when no writer of that type is installed.
int ouGetEncoderClsid(const std::string& mimeType, std::string* format);
// Writes an image with the writer of the MIME type (false when there is none); a PNG with a transparent colour (0x00BBGGRR, -1 none) gets alpha 0 wherever the
// pixel has that colour. True when written.
bool ouSaveBitmapImage(int transparentColour, const std::string& fileName, const QImage& image,
                       const char* mimeType, int quality);

// Prints the scene on one page of the printer at the layout's scale, placed at its left and top
// margins, with the scale bar when the settings ask for it and the scales are equal. Reports
// failures in message boxes; true when the page was sent.
bool drPrintGraphics(QPrinter& printer, const drPrintSettings& settings, const drDrawRoutine& draw);
