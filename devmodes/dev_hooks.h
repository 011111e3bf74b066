// dev_hooks.h -- the developer modes attached to the frame loop's hooks (shell/frame_hooks.h):
// the trailer's recorder, the capture runner, and their and the self-test's reset.
#pragma once

// Registers them. Start-up and the test programs call it once; resetting the game keeps it.
void attachDevModes();
