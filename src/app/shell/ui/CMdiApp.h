#pragma once
// The application: brings the program up on the UI thread (start-up switches, main frame with its
// graphics window, window layer and application thread, start-up operation) and takes it down again.
#include <memory>
#include <string>
#include <vector>

class CMainKVXFrame;
class MainFrameKit;
class QtGlyphRasterizer;
class QtGuiThreadCaller;
class QtQuestionAsker;
class QtUserInterface;
class QuestionUserInterface;

class CMdiApp {
 public:
  CMdiApp();
  ~CMdiApp();
  CMdiApp(const CMdiApp&) = delete;
  CMdiApp& operator=(const CMdiApp&) = delete;

  // Start-up with the program's arguments (its path first); false ends the program at once. Needs a
  // running QApplication.
  bool InitInstance(const std::vector<std::string>& arguments);
  CMainKVXFrame* frame() const { return frame_.get(); }

 private:
  bool StartUp();

  std::unique_ptr<QtGuiThreadCaller> caller_;
  // The glyphs of the system's fonts, from which the graphics windows build their text lists.
  std::unique_ptr<QtGlyphRasterizer> glyphs_;
  std::unique_ptr<CMainKVXFrame> frame_;
  std::unique_ptr<QtUserInterface> ui_;
  // Captioned Yes/No/Cancel questions get the layer's own dialog; the rest go to ui_.
  std::unique_ptr<QuestionUserInterface> questions_;
  std::unique_ptr<QtQuestionAsker> asker_;
  std::unique_ptr<MainFrameKit> kit_;
};
