// The scene runner's order of set-ups, ticks, pictures and the end; the "--shot" count; the
// caption's fades; the picture names and the "--shot" prefix made safe; the recorder's pipe,
// clock and failures; and that no capture mode saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "devmodes/capture_runner.h"
#include "devmodes/recording.h"
#include "fixtures.h"
#include "shell/frame_loop.h"
#include "shell/startup.h"

namespace {

class CaptureTest : public GameTest {
protected:
    std::vector<std::string> pictures;
    std::vector<std::string> log;  // what the scenes did, in order

    void SetUp() override {
        GameTest::SetUp();
        captureScreenshot = [this](const std::string& name) {
            pictures.push_back(name);
            log.push_back("picture " + name);
        };
    }
    void TearDown() override {
        resetCapture();
        captureScreenshot = [](const std::string&) {};
        GameTest::TearDown();
    }

    // One frame of the loop as far as the runner sees it: the finished picture, then the step.
    int frame() {
        captureFrameDrawn();
        return captureStep();
    }

    Scene scene(const char* name, int frames, bool withTick) {
        Scene s;
        s.name = name;
        s.frames = frames;
        s.setup = [this, name] { log.push_back(std::string("setup ") + name); };
        if (withTick)
            s.tick = [this, name](float t) {
                char buf[64];
                snprintf(buf, sizeof buf, "tick %s %.3f", name, t);
                log.push_back(buf);
            };
        return s;
    }
};

TEST_F(CaptureTest, RunnerOrderOfSetupsTicksAndPictures) {
    scenes = {scene("a", 2, true), scene("b", 1, false)};
    captureRun = true;
    std::vector<int> codes;
    for (int i = 0; i < 4; i++) codes.push_back(frame());
    // The first frame shows the game as loaded; each scene then shows exactly its frames, its
    // tick runs after each with progress 0, 1/n, ... and never 1, and the picture is of its last
    // frame, taken before the next set-up runs.
    const std::vector<std::string> expected = {
        "setup a", "tick a 0.000", "picture tour_00_a.png", "tick a 0.500", "setup b", "picture tour_01_b.png",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(codes, (std::vector<int>{-1, -1, -1, 0}));
    EXPECT_EQ(captureExit, 0);
    EXPECT_EQ(frame(), 0);  // ended for good: nothing runs again
    EXPECT_EQ(log.size(), expected.size());
}

TEST_F(CaptureTest, OrdinaryPlayNeverRunsTheRunner) {
    for (int i = 0; i < 200; i++) EXPECT_EQ(frame(), -1);
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(sceneIdx, -1);
    EXPECT_EQ(shotFrames, 0);
}

TEST_F(CaptureTest, ShotSavesItsPictureAfterFortyFiveFrames) {
    prepareShot("Blood");
    EXPECT_TRUE(captureRun);
    for (int i = 1; i < SHOT_FRAMES; i++) ASSERT_EQ(frame(), -1) << i;
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(pictures, (std::vector<std::string>{"Blood.png"}));
}

TEST_F(CaptureTest, PictureNames) {
    EXPECT_EQ(scenePictureName(0, "start"), "tour_00_start.png");
    EXPECT_EQ(scenePictureName(48, "spec_frost"), "tour_48_spec_frost.png");
    EXPECT_EQ(scenePictureName(13, "cover_wexel"), "tour_13_cover_wexel.png");
}

// The prefix comes from the command line: it can only name a plain picture in the working folder.
TEST_F(CaptureTest, ShotPrefixBecomesAPlainFileName) {
    const struct {
        std::string prefix;
        std::string name;
    } cases[] = {
        {"Blood", "Blood.png"},
        {"Inferno Dragoon", "Inferno Dragoon.png"},
        {"", "shot.png"},  // no name of its own: the default
        {"///", "shot.png"},
        {"...", "shot.png"},
        {"./", "shot.png"},
        {"../x", ".x.png"},
        {"../../etc/passwd", ".etcpasswd.png"},
        {"/tmp/evil", "tmpevil.png"},
        {"a\\..\\b", "a.b.png"},
        {"C:\\x", "Cx.png"},
        {"a...b", "a.b.png"},
        {"line\nbreak", "linebreak.png"},
        {"x%s%d%n", "x%s%d%n.png"},  // format characters stay plain text
    };
    for (const auto& c : cases) {
        std::string n = shotPictureName(c.prefix);
        EXPECT_EQ(n, c.name) << c.prefix;
        EXPECT_EQ(n.find('/'), std::string::npos);
        EXPECT_EQ(n.find(".."), std::string::npos);
    }
    std::string longName(5000, 'a');
    EXPECT_EQ(shotPictureName(longName), std::string(SHOT_PREFIX_MAX, 'a') + ".png");
}

TEST_F(CaptureTest, CaptionFadesInAndOut) {
    EXPECT_FLOAT_EQ(smooth01(-1), 0);
    EXPECT_FLOAT_EQ(smooth01(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smooth01(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(smooth01(2), 1);
    caption.y = 0.3f;
    const struct {
        float t, alpha;
    } cases[] = {{0.0f, 0.0f}, {0.15f, 0.0f}, {0.225f, 0.5f}, {0.3f, 1.0f}, {0.5f, 1.0f}, {0.895f, 0.5f}, {0.97f, 0.0f}, {0.99f, 0.0f}};
    for (const auto& c : cases) {
        setCaption("HUNT BY NIGHT", "", c.t, 0.15f, 0.3f, 0.82f, 0.97f);
        EXPECT_NEAR(caption.alpha, c.alpha, 1e-5) << c.t;
    }
    EXPECT_EQ(caption.title, "HUNT BY NIGHT");
    EXPECT_EQ(caption.subtitle, "");
    EXPECT_FLOAT_EQ(caption.y, 0.3f);  // the height stays
}

TEST_F(CaptureTest, EncoderCommandIsFixedText) {
    EXPECT_EQ(encoderCommand(1920, 1080),
              "ffmpeg -y -loglevel error -f rawvideo -pix_fmt rgba -s 1920x1080 -r 30 -i - -c:v libx264 -preset slow "
              "-crf 16 -pix_fmt yuv420p trailer_video.mp4");
}

TEST_F(CaptureTest, ProgramLookup) {
    EXPECT_TRUE(programFound("sh"));
    EXPECT_TRUE(programFound("/bin/sh"));
    EXPECT_FALSE(programFound("umbravale-no-such-encoder"));
    EXPECT_FALSE(programFound("/nonexistent/ffmpeg"));
    EXPECT_FALSE(programFound(""));
    EXPECT_FALSE(programFound("/tmp"));  // a folder is not a program
}

TEST_F(CaptureTest, RecorderPipeAndClock) {
    EXPECT_FLOAT_EQ(frameTime(0.5f), 0.5f);  // measured and never clamped in play
    recordFrame();                           // nothing open: nothing happens
    EXPECT_DOUBLE_EQ(recClock, -1.0);
    ASSERT_TRUE(openRecorder("cat > /dev/null"));
    EXPECT_NE(recPipe, nullptr);
    EXPECT_DOUBLE_EQ(recClock, 0.0);
    EXPECT_EQ(frameTime(0.5f), 0.033333335f);  // fixed while recording
    EXPECT_EQ(closeRecorder(), 0);
    EXPECT_EQ(recPipe, nullptr);
    EXPECT_DOUBLE_EQ(recClock, -1.0);
    ASSERT_TRUE(openRecorder("exit 3"));
    EXPECT_EQ(closeRecorder(), 3);  // the encoder's own failure is seen
    EXPECT_EQ(closeRecorder(), -1);
}

// An encoder that stops taking frames ends the mode with code 1 instead of a video reported
// as made.
TEST_F(CaptureTest, EncoderFailureEndsTheModeWithOne) {
    scenes = {scene("a", 5, false)};
    captureRun = true;
    ASSERT_TRUE(openRecorder("cat > /dev/null"));
    EXPECT_EQ(frame(), -1);
    recFailed = true;  // as a short write leaves it
    testing::internal::CaptureStdout();
    EXPECT_EQ(frame(), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("stopped taking frames"), std::string::npos);
    EXPECT_EQ(recPipe, nullptr);
    EXPECT_TRUE(pictures.empty());  // the trailer takes no pictures

    // An encoder that exits with an error at the end is reported too.
    resetCapture();
    scenes = {scene("a", 1, false)};
    ASSERT_TRUE(openRecorder("cat > /dev/null; exit 2"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(frame(), -1);
    EXPECT_EQ(frame(), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("failed"), std::string::npos);
}

TEST_F(CaptureTest, CaptureModesNeverAutosave) {
    for (int mode : {CAPTURE_TOUR, CAPTURE_COVER}) {
        resetGameState();
        prepareScenes(mode);
        EXPECT_TRUE(captureRun);
        for (int i = 0; i < 5; i++) EXPECT_FALSE(autosaveDue(100.0f)) << mode;
    }
    resetGameState();
    prepareShot("x");
    EXPECT_FALSE(autosaveDue(100.0f));
    captureClosed();  // a close request ends the mode with 0
    EXPECT_EQ(captureExit, 0);
}

TEST_F(CaptureTest, LaunchModesMapToCaptureModes) {
    EXPECT_EQ(captureModeOf(LAUNCH_SHOT), CAPTURE_SHOT);
    EXPECT_EQ(captureModeOf(LAUNCH_TOUR), CAPTURE_TOUR);
    EXPECT_EQ(captureModeOf(LAUNCH_COVER), CAPTURE_COVER);
    EXPECT_EQ(captureModeOf(LAUNCH_TRAILER), CAPTURE_TRAILER);
    EXPECT_EQ(captureModeOf(LAUNCH_PLAY), CAPTURE_NONE);
    EXPECT_EQ(captureModeOf(LAUNCH_MENU), CAPTURE_NONE);
}

}  // namespace
