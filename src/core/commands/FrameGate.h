#pragma once
// The main frame's rules for what it lets through. Menu and system commands run only while nothing
// is busy and the application thread waits with commands allowed; at other times they are swallowed,
// never queued, so a command never runs beside the application thread's own work. Closing is a
// hand-shake: the frame closes only after the application thread has ended.

// True when a menu or system command may run now.
bool FrameAcceptsCommands();
// The frame's permission to close. Busy: no. Application thread running: posts the close event for
// it to ask the quit question, and no. Thread ended: shuts the layer down, and yes.
bool SaveAllModified();
