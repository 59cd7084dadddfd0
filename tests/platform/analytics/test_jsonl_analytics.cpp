/*
 * Writes events through the file sink into a temporary folder, then reads the file back as text
 * and as JSON. The checks cover the line format, appending across sinks, names that need escaping,
 * and places where the file can't be written. In those last cases the sink must stay quiet after
 * one message on stderr, which the tests capture.
 */
#include "platform/analytics/analytics.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temp_folder.hpp"

namespace jc {
namespace {
namespace fs = std::filesystem;

// "2024-12-24T18:30:00.123Z": digits where the pattern has 9, the other characters as they are.
bool isUtcTime(const std::string& text) {
    // Checks the shape only: a month of 99 would pass. The length test comes first, so the loop
    // can index both strings with the same i.
    const std::string pattern = "9999-99-99T99:99:99.999Z";
    if (text.size() != pattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i])
            return false;
    return true;
}

std::vector<std::string> lines(const fs::path& file) {
    // Binary mode keeps a stray carriage return in the line, where a test can see it. A missing
    // file gives an empty list.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(JsonlAnalytics, AppendsOneJsonObjectPerLine) {
    test::TempFolder dir;
    // The "data" folder does not exist yet, so the sink has to create it.
    const fs::path file = dir / "data" / "analytics.jsonl";
    {
        JsonlAnalytics sink(file);
        sink.customEvent("Version 16");
        sink.levelStart(4);
        sink.levelComplete(4);
    }
    JsonlAnalytics(file).customEvent("Version 14");  // a later run appends

    auto got = lines(file);
    ASSERT_EQ(got.size(), 4u);
    // Compared as raw text because parsing would hide the key order and the spacing.
    EXPECT_EQ(got[0].rfind(R"({"event":"custom","name":"Version 16","time":")", 0), 0u) << got[0];
    std::vector<nlohmann::json> events;
    for (const auto& line : got) {
        events.push_back(nlohmann::json::parse(line));
        EXPECT_TRUE(isUtcTime(events.back()["time"].get<std::string>())) << line;
    }
    EXPECT_EQ(events[0]["event"], "custom");
    EXPECT_EQ(events[0]["name"], "Version 16");
    EXPECT_EQ(events[1]["event"], "level_start");
    EXPECT_EQ(events[1]["level"], 4);
    EXPECT_EQ(events[2]["event"], "level_complete");
    EXPECT_EQ(events[2]["level"], 4);
    EXPECT_EQ(events[3]["name"], "Version 14");
}

TEST(JsonlAnalytics, AnyNameStaysOneValidLine) {
    test::TempFolder dir;
    const fs::path file = dir / "analytics.jsonl";
    // The NUL is appended separately, since a plain literal converted to a string would end at it.
    const std::vector<std::string> names{"quote \" and backslash \\", "new\nline\r", "tab\tnul" + std::string(1, '\0'),
                                         "caf\xc3\xa9", "broken \xff\xfe utf-8"};
    JsonlAnalytics sink(file);
    for (const auto& name : names) sink.customEvent(name);
    // The sink is still open here, so each event must reach the file without waiting for the sink
    // to be destroyed.
    auto got = lines(file);
    ASSERT_EQ(got.size(), names.size());
    // Stops before the last name: its bytes are not valid UTF-8 and can't come back unchanged.
    // Each of the two bad bytes becomes one replacement character, EF BF BD.
    for (size_t i = 0; i + 1 < names.size(); ++i) EXPECT_EQ(nlohmann::json::parse(got[i])["name"], names[i]);
    EXPECT_EQ(nlohmann::json::parse(got.back())["name"], "broken \xef\xbf\xbd\xef\xbf\xbd utf-8");
}

TEST(JsonlAnalytics, AFailedWriteIsToldOnceAndNeverThrows) {
    test::TempFolder dir;
    const fs::path file = dir / "analytics.jsonl";
    fs::create_directory(file);  // a folder where the file should be
    JsonlAnalytics sink(file);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW({
        sink.customEvent("Version 16");
        sink.levelStart(1);
        sink.levelComplete(1);
    });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
    // Three failed events, one newline: only the first failure is reported.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(JsonlAnalytics, ALinkInTheLogsPlaceIsNotFollowed) {
    test::TempFolder dir;
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "the player's own file\n";
    const fs::path file = dir / "analytics.jsonl";
    fs::create_symlink(victim, file);
    JsonlAnalytics sink(file);
    testing::internal::CaptureStderr();
    sink.customEvent("Version 16");
    sink.customEvent("Version 16");
    std::string err = testing::internal::GetCapturedStderr();
    // The target keeps its single line, so neither event was written through the link.
    EXPECT_EQ(lines(victim), (std::vector<std::string>{"the player's own file"}));
    EXPECT_NE(err.find("link"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
}  // namespace jc
