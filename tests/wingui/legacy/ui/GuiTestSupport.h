#pragma once
// The legacy-layer GUI tests: the shared window-test support and a frame that records the
// project-modified bits.
#include <string>

#include "support/ModalDialogs.h"
#include "support/ModifiedFlagsFrame.h"

using RecordingFrame = ModifiedFlagsFrame;
