#include "frontend/input/input_recording.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace jc {
namespace {

namespace fs = std::filesystem;

class InputRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("script_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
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
    drive.frame = 3;
    drive.kind = InputEvent::Kind::Drive;
    drive.drive = {-1.0f, 0.5f, true};
    script.add(drive);
    InputEvent pause;
    pause.frame = 9;
    pause.kind = InputEvent::Kind::Pause;
    script.add(pause);
    std::string error;
    ASSERT_TRUE(script.save(dir / "s.txt", &error)) << error;
    auto back = InputRecording::load(dir / "s.txt", &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->events().size(), 3u);
    EXPECT_EQ(back->events()[0].pointer, 7);
    EXPECT_FLOAT_EQ(back->events()[0].at.y, 0.75f);
    EXPECT_EQ(back->events()[1].drive, (DriveInput{-1.0f, 0.5f, true}));
    EXPECT_EQ(back->events()[2].kind, InputEvent::Kind::Pause);
    EXPECT_EQ(back->length(), 10);
    EXPECT_FALSE(fs::exists(dir / "s.txt.tmp"));
}

TEST_F(InputRecordingTest, FramesAreHandedOutInOrder) {
    std::string error;
    auto script = InputRecording::load(write("# comment\n\n1 down 0 0.1 0.1\n1 up 0 0.1 0.1   # same frame\n4 pause\n"), &error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->takeFrame(0).empty());
    EXPECT_EQ(script->takeFrame(1).size(), 2u);
    EXPECT_TRUE(script->takeFrame(2).empty());
    EXPECT_EQ(script->takeFrame(4).size(), 1u);
    EXPECT_TRUE(script->takeFrame(5).empty());
}

TEST_F(InputRecordingTest, BadLinesAreRefusedWithTheirLineNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 0 0.5\n", ":1:"},
        {"1 pause\nx pause\n", ":2:"},
        {"1 fly 0 0 0\n", ":1:"},
        {"5 pause\n3 pause\n", ":2:"},
        {"1 pause extra\n", ":1:"},
        {"1 drive nan 0 0\n", ":1:"},
        {"1 up 0 0.5 inf\n", ":1:"},
    };
    for (const auto& [text, where] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(InputRecording::load(write(text), &error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(InputRecording::load(dir / "missing.txt", &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
}

}  // namespace
}  // namespace jc
