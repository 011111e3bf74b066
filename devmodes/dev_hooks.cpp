// dev_hooks.cpp -- the developer modes' answers to the frame loop's hooks.
#include "devmodes/dev_hooks.h"

#include "devmodes/capture_runner.h"
#include "devmodes/recording.h"
#include "devmodes/selftest.h"
#include "shell/frame_hooks.h"

// Start-up and the test programs call this once; the lambdas capture nothing, so the hooks stay
// valid after any reset.
void attachDevModes() {
    // This reports recording exactly while the encoder pipe is open, between openRecorder and
    // closeRecorder.
    frameHooks.recording = [] { return recPipe != nullptr; };
    frameHooks.recordFrame = recordFrame;
    frameHooks.drawOverlays = drawCaptureOverlays;
    frameHooks.frameDrawn = captureFrameDrawn;
    frameHooks.step = captureStep;
    frameHooks.closed = captureClosed;
    // One game reset clears the capture runner and then the self-test state.
    frameHooks.reset = [] {
        resetCapture();
        resetSelfTest();
    };
}
