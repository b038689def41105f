#pragma once
// Recording a film loop from flFilmLoopOptions: for every frame the model's display is set (data sets
// at the frame time, pathline growth, moving cutting planes, flow-trace phase, camera position), the
// main graphics window is redrawn, the clock is drawn over it and its picture is appended to the AVI
// file. Runs on the UI thread; Escape, polled once a frame, stops it.
class EDataSet;

// 0 when every frame was written, 1 when nothing was recorded or the recording stopped early. The
// film stays open: the caller closes it (drCloseFilmLoop) and then plays it (flPlayFilmLoop).
int flRecordFilmLoop();
// The two frame loops; the same result.
int fliRecordTransientFrames(EDataSet* scalar, EDataSet* vector, int module);
int fliRecordSteadyFrames(EDataSet* scalar, int module);
