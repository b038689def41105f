/*
 * Asks the installed desktop for the live key or button state on each call and keeps no state of
 * its own. The waits for a release poll that state and pump messages between looks, while the word
 * and click helpers are plain arithmetic on their arguments.
 */
#include "wingui/os/KeyboardMouse.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "wingui/os/Desktop.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr int kKeyDownState = -32768;  // the top bit of a 16-bit key state

int keyState(ouKey key) { return ouDesktop().isKeyDown(key) ? kKeyDownState : 0; }

int waitReleased(ouKey key) {
  // Read before the loop, because afterwards the key is up and the result would be 0.
  const int state = keyState(key);
  while (ouDesktop().isKeyDown(key)) {
    // QtDesktop learns of a release only from events the application handles, so a wait on the GUI
    // thread that did not pump would never end.
    ouPumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return state;
}

}  // namespace

int ouIsMouseButtonDown(int button, bool pump) {
  if (pump) ouPumpMessages();
  if (button < 1 || button > 3) return 0;
  return ouDesktop().isMouseButtonDown(button) ? 1 : 0;
}

int ouShiftDown() { return ouDesktop().isKeyDown(OU_KEY_SHIFT) ? 1 : 0; }

int ouControlDown() { return ouDesktop().isKeyDown(OU_KEY_CONTROL) ? 1 : 0; }

int ouReturnKeyState() { return keyState(OU_KEY_RETURN); }

int ouShiftSpacePressed() {
  return ouDesktop().isKeyDown(OU_KEY_SPACE) && ouDesktop().isKeyDown(OU_KEY_SHIFT) ? 1 : 0;
}

int ouWaitSpaceReleased() { return waitReleased(OU_KEY_SPACE); }

int ouWaitDeleteReleased() { return waitReleased(OU_KEY_DELETE); }

// The cast brings the sign back: 0xFFFE gives -2, not 65534.
int ouLowWordSigned(int value) { return static_cast<std::int16_t>(value & 0xFFFF); }

int ouHighWord(int value) { return value >> 16; }

int ouIsClick(int pressX, int pressY, int releaseX, int releaseY) {
  return std::abs(releaseX - pressX) < 3 && std::abs(releaseY - pressY) < 3 ? 1 : 0;
}

int ouWaitForClick(int& x, int& y) {
  if (!ouIsGuiThread()) return -1;
  return ouDesktop().waitForClick(x, y);
}
