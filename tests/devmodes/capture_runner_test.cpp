// The scene runner's order of set-ups, ticks, pictures and the end; the "--shot" count; the
// caption's fades; the picture names and the "--shot" prefix made safe; the recorder's pipe,
// clock, frame size and failures, stalled encoders included; and that no capture mode saves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "devmodes/capture_runner.h"
#include "devmodes/recording.h"
#include "shell/frame_loop.h"
#include "shell/startup.h"
#include "tests/support/fixtures.h"

namespace {

// A stand-in encoder: the shell running a line.
std::vector<std::string> sh(const std::string& line) { return {"sh", "-c", line}; }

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
        recWriteLimit = 10.0;
        recCloseLimit = 120.0;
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
    runner.scenes = {scene("a", 2, true), scene("b", 1, false)};
    loop.captureRun = true;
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
    EXPECT_EQ(runner.captureExit, 0);
    EXPECT_EQ(frame(), 0);  // ended for good: nothing runs again
    EXPECT_EQ(log.size(), expected.size());
}

TEST_F(CaptureTest, OrdinaryPlayNeverRunsTheRunner) {
    for (int i = 0; i < 200; i++) EXPECT_EQ(frame(), -1);
    EXPECT_TRUE(pictures.empty());
    EXPECT_EQ(runner.sceneIdx, -1);
    EXPECT_EQ(runner.shotFrames, 0);
}

TEST_F(CaptureTest, ShotSavesItsPictureAfterFortyFiveFrames) {
    prepareShot("Blood");
    EXPECT_TRUE(loop.captureRun);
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
    runner.caption.y = 0.3f;
    const struct {
        float t, alpha;
    } cases[] = {{0.0f, 0.0f}, {0.15f, 0.0f},  {0.225f, 0.5f}, {0.3f, 1.0f},
                 {0.5f, 1.0f}, {0.895f, 0.5f}, {0.97f, 0.0f},  {0.99f, 0.0f}};
    for (const auto& c : cases) {
        setCaption("HUNT BY NIGHT", "", c.t, 0.15f, 0.3f, 0.82f, 0.97f);
        EXPECT_NEAR(runner.caption.alpha, c.alpha, 1e-5) << c.t;
    }
    EXPECT_EQ(runner.caption.title, "HUNT BY NIGHT");
    EXPECT_EQ(runner.caption.subtitle, "");
    EXPECT_FLOAT_EQ(runner.caption.y, 0.3f);  // the height stays
}

TEST_F(CaptureTest, EncoderCommandIsFixedText) {
    EXPECT_EQ(encoderCommand(1920, 1080),
              "ffmpeg -y -loglevel error -f rawvideo -pix_fmt rgba -s 1920x1080 -r 30 -i - -c:v libx264 -preset slow "
              "-crf 16 -pix_fmt yuv420p trailer_video.mp4");
    // Handed over word by word, with no shell between: the size is one argument of its own.
    std::vector<std::string> args = encoderArgs(1280, 720);
    ASSERT_EQ(args.size(), 23u);
    EXPECT_EQ(args[0], "ffmpeg");
    EXPECT_EQ(args[9], "1280x720");
    EXPECT_EQ(args.back(), "trailer_video.mp4");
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
    ASSERT_TRUE(openRecorder(sh("cat > /dev/null"), 4, 4));
    EXPECT_NE(recPipe, nullptr);
    EXPECT_DOUBLE_EQ(recClock, 0.0);
    EXPECT_EQ(frameTime(0.5f), 0.033333335f);  // fixed while recording
    EXPECT_EQ(closeRecorder(), 0);
    EXPECT_EQ(recPipe, nullptr);
    EXPECT_DOUBLE_EQ(recClock, -1.0);
    ASSERT_TRUE(openRecorder(sh("exit 3"), 4, 4));
    EXPECT_EQ(closeRecorder(), 3);  // the encoder's own failure is seen
    EXPECT_EQ(closeRecorder(), -1);
    EXPECT_FALSE(openRecorder({"umbravale-no-such-encoder"}, 4, 4));
    EXPECT_EQ(recPipe, nullptr);
    EXPECT_DOUBLE_EQ(recClock, -1.0);
}

// An encoder that stops taking frames ends the mode with code 1 instead of a video reported
// as made.
TEST_F(CaptureTest, EncoderFailureEndsTheModeWithOne) {
    runner.scenes = {scene("a", 5, false)};
    loop.captureRun = true;
    ASSERT_TRUE(openRecorder(sh("cat > /dev/null"), 4, 4));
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
    runner.scenes = {scene("a", 1, false)};
    ASSERT_TRUE(openRecorder(sh("cat > /dev/null; exit 2"), 4, 4));
    testing::internal::CaptureStdout();
    EXPECT_EQ(frame(), -1);
    EXPECT_EQ(frame(), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("failed"), std::string::npos);
}

// Encoders that stall: one that never reads, one that reads but never finishes, one that dies.
// None may hang the trailer: each ends the recording with a message and code 1, and an encoder
// that had to be ended is gone.
TEST_F(CaptureTest, StalledEncoderEndsTheRecordingWithinItsBound) {
    const int w = 512, h = 512;  // 1 MB a frame: more than a pipe holds
    std::vector<unsigned char> px((size_t)w * h * 4, 7);
    // The limit an encoder stalls at is shortened to 0.3 s. The other one only guards against a
    // hang: an encoder that does take frames may be slow to start and read on a busy machine. A
    // stall that waits for the other limit, or for the encoder, takes longer than the 30 s allowed.
    const double stall = 0.3, hang = 60.0;
    const struct {
        const char* encoder;
        double writeLimit, closeLimit;
        int framesFed;       // frames that go in before the failure shows
        const char* reason;  // in the message
        int status;          // what closing the recorder reports
    } cases[] = {
        {"exec sleep 600", stall, hang, 0, "ffmpeg took no frame within 0.3 s and was ended", 128 + SIGTERM},
        {"cat > /dev/null; exec sleep 600", hang, stall, 2, "ffmpeg did not finish within 0.3 s and was ended",
         128 + SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoder);
        resetCapture();
        recWriteLimit = c.writeLimit;
        recCloseLimit = c.closeLimit;
        ASSERT_TRUE(openRecorder(sh(c.encoder), w, h));
        // Timed from the write or the close that meets the stall to the end of the recording.
        std::chrono::steady_clock::time_point stalled;
        int fed = 0;
        for (;; fed++) {
            stalled = std::chrono::steady_clock::now();
            if (fed == 2 || !recordPixels(px.data(), w, h)) break;
        }
        EXPECT_EQ(fed, c.framesFed);
        int status = closeRecorder();
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - stalled).count();
        EXPECT_EQ(status, c.status);
        EXPECT_TRUE(recFailed);
        EXPECT_EQ(recFailure, c.reason);
        EXPECT_LT(took, 30.0) << "bounded by the limits, not by the encoder";
    }

    // Through the runner: the message and code 1, from a frame or from the end of the list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoder);
        resetCapture();
        recWriteLimit = c.writeLimit;
        recCloseLimit = c.closeLimit;
        runner.scenes = {scene("a", 1, false)};
        loop.captureRun = true;
        ASSERT_TRUE(openRecorder(sh(c.encoder), w, h));
        for (int i = 0; i < c.framesFed; i++) ASSERT_TRUE(recordPixels(px.data(), w, h));
        if (c.framesFed == 0) {
            EXPECT_FALSE(recordPixels(px.data(), w, h));
        }
        testing::internal::CaptureStdout();
        int rc = frame();
        if (rc < 0) rc = frame();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, 1);
        EXPECT_EQ(out, std::string(c.reason) + "; trailer_video.mp4 is incomplete\n");
        EXPECT_EQ(recPipe, nullptr);
    }

    // An encoder that exits at once: the write fails instead of killing the game with SIGPIPE.
    resetCapture();
    recWriteLimit = hang;
    ASSERT_TRUE(openRecorder(sh("exit 0"), w, h));
    EXPECT_FALSE(recordPixels(px.data(), w, h));
    EXPECT_EQ(recFailure, "ffmpeg stopped reading frames");
    EXPECT_EQ(closeRecorder(), 0);
}

// A frame of another size than the encoder was told (the window resized under the recording) is
// scaled to the told size, so every frame in the pipe has it.
TEST_F(CaptureTest, FrameOfAnotherSizeIsScaledToTheAnnouncedOne) {
    char tmpl[] = "/tmp/umbravale-frames-XXXXXX";
    int fd = mkstemp(tmpl);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string path = tmpl;
    ASSERT_TRUE(openRecorder({"sh", "-c", "cat > \"$0\"", path}, 8, 4));
    // 16 x 8: the top half red, the bottom half blue
    std::vector<unsigned char> big(16 * 8 * 4);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 16; x++) {
            unsigned char* p = &big[(y * 16 + x) * 4];
            p[0] = y < 4 ? 255 : 0;
            p[2] = y < 4 ? 0 : 255;
            p[1] = 0;
            p[3] = 255;
        }
    std::vector<unsigned char> exact(8 * 4 * 4, 9);
    EXPECT_TRUE(recordPixels(exact.data(), 8, 4));
    EXPECT_TRUE(recordPixels(big.data(), 16, 8));
    EXPECT_TRUE(recordPixels(big.data(), 3, 2));  // smaller too
    EXPECT_NEAR(recClock, 3 * 0.033333335, 1e-9);
    EXPECT_EQ(closeRecorder(), 0);
    EXPECT_FALSE(recFailed);

    FILE* in = fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<unsigned char> bytes(4096);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), in));
    fclose(in);
    std::remove(path.c_str());
    ASSERT_EQ(bytes.size(), 3u * 8 * 4 * 4);
    EXPECT_EQ(bytes[0], 9);
    const unsigned char* scaled = &bytes[8 * 4 * 4];
    EXPECT_EQ(scaled[0], 255);  // the top row stays red
    EXPECT_EQ(scaled[2], 0);
    const unsigned char* bottom = scaled + 3 * 8 * 4;
    EXPECT_EQ(bottom[0], 0);  // the bottom row blue
    EXPECT_EQ(bottom[2], 255);
}

TEST_F(CaptureTest, CaptureModesNeverAutosave) {
    for (int mode : {CAPTURE_TOUR, CAPTURE_COVER}) {
        resetGameState();
        prepareScenes(mode);
        EXPECT_TRUE(loop.captureRun);
        for (int i = 0; i < 5; i++) EXPECT_FALSE(autosaveDue(100.0f)) << mode;
    }
    resetGameState();
    prepareShot("x");
    EXPECT_FALSE(autosaveDue(100.0f));
    captureClosed();  // a close request ends the mode with 0
    EXPECT_EQ(runner.captureExit, 0);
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
