/*
 * Checks how InputRecording saves, reads and hands out a replay script: text with one input a
 * line, each led by its frame number. Events built in memory go to disk and back, and text written
 * by the fixture is loaded to see what is accepted. When load(), parse(), save() or
 * placeScreenshots() refuses, it fills the error string, and the tables look for telling pieces of
 * that message. The tests share one folder name within a process, so SetUp makes the folder and
 * TearDown removes it with all that a test planted there.
 */
#include "frontend/input/input_recording.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace jc {
namespace {

namespace fs = std::filesystem;

class InputRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder.
        dir = fs::path(::testing::TempDir()) / ("script_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // With an error code remove_all() reports a failed clean-up here instead of throwing. It
        // removes a symbolic link itself and not what the link points to, which matters for the
        // link to /tmp that one test makes.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // the path is returned. Each call overwrites the same inputs.txt, the name the error checks
    // look for.
    fs::path write(const std::string& text) {
        const fs::path p = dir / "inputs.txt";
        std::ofstream(p) << text;
        return p;
    }
    fs::path dir;
};

TEST_F(InputRecordingTest, SavedScriptReadsBackTheSame) {
    InputRecording script;
    InputEvent down;
    down.frame = 3;
    down.kind = InputEvent::Kind::Down;
    down.pointer = 7;
    down.at = {0.25f, 0.75f};
    script.add(down);
    InputEvent drive;
    // Same frame as the press above: several inputs may share a frame, and they must come back in
    // the order they were added.
    drive.frame = 3;
    drive.kind = InputEvent::Kind::Drive;
    drive.drive = {-1.0f, 0.5f, true};
    script.add(drive);
    InputEvent pause;
    pause.frame = 9;
    pause.kind = InputEvent::Kind::Pause;
    script.add(pause);
    // A key and a controller's button and stick, by SDL's names.
    for (auto [kind, name, value] :
         {std::tuple{InputEvent::Kind::Key, "Left Shift", 1.0f}, std::tuple{InputEvent::Kind::PadButton, "dpup", 0.0f},
          std::tuple{InputEvent::Kind::PadAxis, "righttrigger", 0.5f}}) {
        // The key carries 1, the button 0 and the axis 0.5, so a value lost or fixed on the way to
        // disk shows up below.
        InputEvent e;
        e.frame = 9;
        e.kind = kind;
        e.text = name;
        e.value = value;
        script.add(e);
    }
    std::string error;
    ASSERT_TRUE(script.save(dir / "s.txt", &error)) << error;
    auto back = InputRecording::load(dir / "s.txt", &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->events().size(), 6u);
    EXPECT_EQ(back->events()[0].pointer, 7);
    EXPECT_FLOAT_EQ(back->events()[0].at.y, 0.75f);
    EXPECT_EQ(back->events()[1].drive, (DriveInput{-1.0f, 0.5f, true}));
    EXPECT_EQ(back->events()[2].kind, InputEvent::Kind::Pause);
    EXPECT_EQ(back->events()[3].kind, InputEvent::Kind::Key);
    EXPECT_EQ(back->events()[3].text, "Left Shift");
    EXPECT_EQ(back->events()[3].value, 1.0f);
    EXPECT_EQ(back->events()[4].kind, InputEvent::Kind::PadButton);
    EXPECT_EQ(back->events()[4].value, 0.0f);
    EXPECT_EQ(back->events()[5].text, "righttrigger");
    EXPECT_FLOAT_EQ(back->events()[5].value, 0.5f);
    // The length counts frames from 0, so a last input on frame 9 makes it 10.
    EXPECT_EQ(back->length(), 10);
    // A finished save must leave no temporary file beside the script.
    EXPECT_FALSE(fs::exists(dir / "s.txt.tmp"));
}

TEST_F(InputRecordingTest, FramesAreHandedOutInOrder) {
    std::string error;
    auto script =
        InputRecording::load(write("# comment\n\n1 down 0 0.1 0.1\n1 up 0 0.1 0.1   # same frame\n4 pause\n"), &error);
    ASSERT_TRUE(script) << error;
    // Frames are asked for in rising order, and one without inputs, before, between or after the
    // others, gives an empty list.
    EXPECT_TRUE(script->takeFrame(0).empty());
    EXPECT_EQ(script->takeFrame(1).size(), 2u);
    EXPECT_TRUE(script->takeFrame(2).empty());
    EXPECT_EQ(script->takeFrame(4).size(), 1u);
    EXPECT_TRUE(script->takeFrame(5).empty());
}

TEST_F(InputRecordingTest, BadLinesAreRefusedWithTheirLineNumberAndWhatIsWrong) {
    struct Case {
        std::string text;
        const char* where;
        const char* reason;
    };
    // Some rows sit on an edge. 9223372036854775807 is the largest signed 64-bit number, so it
    // reads as a frame and fails the frame limit, while the longer number does not fit and fails
    // as no number at all. "2 press " is 8 bytes, which with 5000 more makes the 5008 of the
    // message. The last row gives its length, 8 characters and 4 zero bytes, because a string made
    // from a plain literal would end at the first zero.
    const std::vector<Case> cases = {
        {"1 down 0 0.5\n", ":1:", "'down' takes a pointer number and the X and Y fractions"},
        {"1 pause\nx pause\n", ":2:", "a line must start with a frame number: x pause"},
        {"1 fly 0 0 0\n", ":1:", "'fly' is not an input"},
        {"5 pause\n3 pause\n", ":2:", "frame 3 comes after frame 5 (frames must not go backwards)"},
        {"-2 pause\n", ":1:", "must not be negative"},
        {"9223372036854775807 pause\n", ":1:", "beyond the last frame a replay may have (1000000000)"},
        {"99999999999999999999 pause\n", ":1:", "a line must start with a frame number"},
        {"1 pause extra\n", ":1:", "unexpected 'extra' after the input"},
        {"1 drive nan 0 0\n", ":1:", "'drive' takes STEER and THROTTLE numbers"},
        {"1 up 0 0.5 inf\n", ":1:", "'up' takes a pointer number"},
        {"1 axis HControls Vertical 3\n", ":1:", "between -1 and 1"},
        {"1 press\n", ":1:", "'press' needs an object path"},
        {"1 screenshot   \n", ":1:", "'screenshot' needs a file name"},
        {"7\n", ":1:", "not followed by an input"},
        {"1 key down NoSuchKey\n", ":1:", "'NoSuchKey' is not the name of a key"},
        {"1 key press Up\n", ":1:", "'key' takes down or up"},
        {"1 pad down wing\n", ":1:", "'wing' is not a game controller's button"},
        {"1 pad axis leftx 2\n", ":1:", "between -1 and 1"},
        {"1 pad axis tail 0.5\n", ":1:", "'tail' is not a game controller's axis"},
        {"1 pause\n2 press " + std::string(5000, 'x') + "\n", ":2:", "5008 bytes long, more than the 4096"},
        {std::string("1 pause\n\0\0\0\0", 12), ":2:", "zero byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        EXPECT_FALSE(InputRecording::load(write(c.text), &error)) << c.text;
        EXPECT_NE(error.find(std::string("inputs.txt") + c.where), std::string::npos) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

// A script cannot make the game hold more inputs than a long session has, nor write more than
// a hundred screenshots; up to those limits it reads.
TEST_F(InputRecordingTest, AScriptMayHoldAndShootOnlySoMuch) {
    auto lines = [](size_t n, const std::string& line) {
        std::string text;
        for (size_t i = 0; i < n; ++i) text += line;
        return text;
    };
    // The fewest bytes an input is reckoned to hold are the event itself and the built-in room of
    // two strings; with libstdc++, where an empty string has a capacity of 15, that adds 30.
    // Dividing the limit by this gives the count that fits, and the last case asks for one more.
    const size_t fit = InputRecording::kMaxHeldBytes / (sizeof(InputEvent) + 2 * std::string().capacity());
    struct Case {
        const char* what;
        std::string text;
        std::string reason;  // empty: read
    };
    const Case cases[] = {
        {"the most screenshots", lines(InputRecording::kMaxScreenshots, "1 screenshot a.png\n"), ""},
        {"one screenshot more", lines(InputRecording::kMaxScreenshots + 1, "1 screenshot a.png\n"),
         ":101: the replay takes more than 100 screenshots, the most one replay may write"},
        {"pauses past the memory", lines(fit + 1, "0 pause\n"), "more inputs than fit in the 128 MiB of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // parse() takes the text from memory and a name to use in its messages, so these long
        // scripts need not go through a file.
        auto script = InputRecording::parse(c.text, "inputs.txt", &error);
        EXPECT_EQ(script.has_value(), c.reason.empty()) << error;
        if (!c.reason.empty()) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST_F(InputRecordingTest, OnlyARegularFileIsAScript) {
    fs::create_directory(dir / "folder");
    // The two devices show why the kind of file has to be checked before reading: /dev/zero never
    // ends, and /dev/null would read as an empty script.
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "missing.txt", "no such file"},
        {dir / "folder", "it is a folder"},
        {"/dev/zero", "not a regular file"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        std::string error;
        EXPECT_FALSE(InputRecording::load(path, &error)) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST_F(InputRecordingTest, ScreenshotsGoOnlyWhereTheCommandLineAllows) {
    fs::create_directories(dir / "shots");
    fs::create_directories(dir / "sub");
    // By its spelling out/a.png lies below the replay's folder, but this link leads to /tmp, so
    // the name is only refused if links are followed.
    fs::create_directory_symlink("/tmp", dir / "out");
    const fs::path replay = dir / "inputs.txt";
    struct Case {
        std::string name;
        fs::path screenshotFlag;
        std::string placed;  // empty: refused
    };
    // A picture may go straight into the replay's folder or into the folder of the screenshot
    // flag, but not into a folder below. That is why shots/a.png is placed with the flag and
    // refused without it. The expected paths are made canonical because the temporary folder may
    // itself be reached through a link.
    const std::vector<Case> cases = {
        {"shot.png", {}, (fs::weakly_canonical(dir) / "shot.png").string()},
        {(dir / "shot.png").string(), {}, (fs::weakly_canonical(dir) / "shot.png").string()},
        {(dir / "shots" / "a.png").string(), dir / "shots" / "end.png",
         (fs::weakly_canonical(dir / "shots") / "a.png").string()},
        {(dir / "shots" / "a.png").string(), {}, ""},
        {"sub/a.png", {}, ""},
        {"out/a.png", {}, ""},
        {"../a.png", {}, ""},
        {"/etc/passwd", {}, ""},
        {"..", {}, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        // Loading accepts any file name; where it may go is judged only by placeScreenshots(),
        // which on success puts the full path in the event's text.
        auto script = InputRecording::load(write("3 screenshot " + c.name + "\n"), &error);
        ASSERT_TRUE(script) << error;
        const bool placed = script->placeScreenshots(replay, c.screenshotFlag, &error);
        EXPECT_EQ(placed, !c.placed.empty()) << c.name << " -> " << error;
        if (placed)
            EXPECT_EQ(script->events()[0].text, c.placed);
        else
            EXPECT_NE(error.find("outside the folders a replay may write to"), std::string::npos) << error;
    }
}

TEST_F(InputRecordingTest, SavingNeverWritesThroughAPlantedLink) {
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "keep";
    // The link has the name save() uses for its temporary file. Opening that name and writing
    // through it would overwrite victim.txt, whose 4 bytes are checked below.
    fs::create_symlink(victim, dir / "s.txt.tmp");
    InputRecording script;
    InputEvent pause;
    pause.kind = InputEvent::Kind::Pause;
    script.add(pause);
    std::string error;
    ASSERT_TRUE(script.save(dir / "s.txt", &error)) << error;
    EXPECT_EQ(fs::file_size(victim), 4u);
    ASSERT_TRUE(InputRecording::load(dir / "s.txt", &error)) << error;

    // A device or a folder where the recording should go is refused, never replaced.
    fs::create_directory(dir / "folder");
    for (const fs::path& target : {fs::path("/dev/full"), dir / "folder"}) {
        EXPECT_FALSE(script.save(target, &error)) << target;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    // The error alone would not show that the device was left in place: renaming a finished file
    // over it would have turned it into a regular file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

}  // namespace
}  // namespace jc
