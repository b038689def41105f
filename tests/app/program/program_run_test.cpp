// Starts the real program as a user would, closes its main window the way a window manager does,
// and expects a clean exit: under the sanitizer build any leak or error makes the exit code non-zero.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

// After Qt: Xlib defines macros (Status, Bool) that Qt headers must not see.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using Clock = std::chrono::steady_clock;

// A window listed by XQueryTree can be gone when it is asked about (the program's short-lived helper
// windows); Xlib's default handler would end the test process on that error, so the search ignores it.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

bool isProgramWindow(Display* display, Window window) {
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;
  const bool ours = hint.res_class && std::string(hint.res_class) == "zelt";
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return ours;
}

// The program's main window: its visible top-level window (the others are hidden helpers of Qt).
Window findMainWindow(Display* display) {
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        isProgramWindow(display, children[i]))
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

void askToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

}  // namespace

TEST(ProgramRun, QuitsWithExitCodeZeroWhenItsMainWindowIsClosed) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr) << "needs an X server";
  XSetErrorHandler(ignoreXError);

  // A profile of its own, with the welcome dialog off, so no question stands between start and close.
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  std::filesystem::create_directories(config.path().toStdString() + "/ZELT");
  std::ofstream(config.path().toStdString() + "/ZELT/ZELT.ini") << "[Preferences]\nShow%20Welcome%20Dialog=0\n";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", config.path());

  QProcess program;
  program.setProcessEnvironment(environment);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(ZELT_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(60000));

  Window window = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  // Between looks, wait on the program itself: an early end stops the wait at once.
  while (!(window = findMainWindow(display)) && Clock::now() < deadline && !program.waitForFinished(100)) {
  }
  ASSERT_NE(window, 0u) << "the main window never came up";

  askToClose(display, window);
  ASSERT_TRUE(program.waitForFinished(120000)) << "the program did not end after its window was closed";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  XCloseDisplay(display);
}
