/*
 * Checks that publisher settings parse from JSON text, that bad settings are refused, and that the
 * game's own settings agree with its Android project. The parsing tests share one good text: the
 * first reads it as it stands, the second breaks it one edit at a time and checks the error
 * raised. The last test compares the loaded data with the package id in project_settings.txt.
 */
#include "scenes/publisher_data.hpp"
#include "support/clone_paths.hpp"

#include "support/file_bytes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jc::scenes {
namespace {

// The refusal cases search this text literally, so its one-space indent and line breaks matter:
// one case matches across the end of the storePage line.
const char* const kGood = R"({
 "format": ["the publisher's settings"],
 "storePage": "https://play.example.net/app",
 "moreGames": "http://games.example.net/",
 "shareSubject": {"en": "Cart", "zh": "车"},
 "shareText": {"en": "Play it https://play.example.net/app", "zh": "来玩 https://play.example.net/app"}
})";

TEST(PublisherData, ReadsTheLinksAndTheShareInBothLanguages) {
    const PublisherData p = parsePublisherData(kGood, "publisher.json");
    EXPECT_EQ(p.storePage, "https://play.example.net/app");
    EXPECT_EQ(p.moreGames, "http://games.example.net/");
    // The flag picks the language: false gives the "en" text, true the "zh" text.
    EXPECT_EQ(p.shareSubject.in(false), "Cart");
    EXPECT_EQ(p.shareSubject.in(true), "车");
    EXPECT_EQ(p.shareText.in(true), "来玩 https://play.example.net/app");
}

TEST(PublisherData, ABadFileIsRefusedWithTheFieldAndWhy) {
    struct Case {
        std::string from, to;  // a change to the good file
        const char* problem;
    };
    // Each edit leaves one fault. The long one puts 1001 letters before the space and 28-byte
    // address that remain, 1030 bytes against a limit of 1000.
    const std::vector<Case> cases{
        {"\"storePage\": \"https://play.example.net/app\",", "", "the field \"storePage\" is missing"},
        {"https://play.example.net/app\",\n \"moreGames", "market://details?id=x\",\n \"moreGames",
         "storePage: must be an http or https address"},
        {"http://games.example.net/", "javascript:alert(1)", "moreGames: must be an http or https address"},
        {"{\"en\": \"Cart\", \"zh\": \"车\"}", "\"Cart\"", "shareSubject: must be {\"en\": TEXT, \"zh\": TEXT}"},
        {"\"zh\": \"车\"", "\"zh\": \"\"", "shareSubject.zh: must be 1 to 1000 bytes of text"},
        {"\"en\": \"Cart\"", "\"en\": 5", "shareSubject.en: must be 1 to 1000 bytes of text"},
        {"\"en\": \"Play it", "\"en\": \"" + std::string(1001, 'x'), "shareText.en: must be 1 to 1000 bytes"},
        {"\"format\"", "\"format\" [", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        std::string text = kGood;
        const auto at = text.find(c.from);
        // An edit that no longer matches the good text stops the test here; replace() would throw
        // on npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        try {
            parsePublisherData(text, "publisher.json");
            ADD_FAILURE() << "accepted";
        } catch (const PublisherDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            // rfind from position 0 can match only at the start, so the message must begin with
            // the file's name.
            EXPECT_EQ(std::string(e.what()).rfind("publisher.json: ", 0), 0u) << e.what();
        }
    }
}

// The game's own file carries the publisher's addresses, not examples: the store page is the
// game's under the package id of the Android project.
TEST(PublisherData, TheGamesFileHasThePublishersAddresses) {
    usePublisherFile({});
    const PublisherData& p = gamePublisherData();
    for (const std::string& s : {p.storePage, p.moreGames, p.shareText.english, p.shareText.chinese})
        EXPECT_EQ(s.find("example."), std::string::npos) << s;
    const std::string settings =
        test::readBytes(std::filesystem::path(test::androidProjectDir()) / "project_settings.txt");
    const auto at = settings.find("    Android: ");
    ASSERT_NE(at, std::string::npos);
    // 13 is the length of the searched label, its four leading spaces included: for "    Android:
    // a.b" the newline is at 16, leaving 3 characters.
    const std::string package = settings.substr(at + 13, settings.find('\n', at) - at - 13);
    EXPECT_EQ(p.storePage, "https://play.google.com/store/apps/details?id=" + package);
    // Both share texts repeat the store address, so a new package id means changing all three
    // fields.
    EXPECT_NE(p.shareText.english.find(p.storePage), std::string::npos);
    EXPECT_NE(p.shareText.chinese.find(p.storePage), std::string::npos);
}

}  // namespace
}  // namespace jc::scenes
