/*
 * Round-trips a drive through the ghost text format, damages that text in many ways, and saves and
 * loads ghosts in a temporary folder. The decoding tests work on strings alone: most edited bodies
 * get a fresh checksum, so the edit itself is what decode has to catch. In the file tests an empty
 * string from save means success, and load gives its reason through the last argument.
 */
#include "game/level/ghost_file.hpp"

#include "engine/store/save_format.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace jc::test {
namespace {

// Fourteen poses: thirteen at 0.1 s steps from 0 to 1.2 s, then one at 1.25 s, the drive's full
// 1250 ms. The refusal cases search the encoded text for these values, so changing one here breaks
// their edits.
ghost::Run sampleRun(int mode = 1, int level = 3) {
    ghost::Run r;
    r.mode = mode;
    r.level = level;
    r.cart = 2;
    r.millis = 1250;
    // Headings run from 178 past 180 to 184, so the round trip meets the wrap. Pose 1 is written
    // with time 100, progress 150 and x -55775, for 0.1 s, 1.5 and -557.75.
    for (int i = 0; i <= 12; ++i)
        r.poses.push_back({i * 0.1f, i * 1.5f, {-559.0f + i * 1.25f, -0.27f, 530.0f}, 178.0f + i * 0.5f});
    r.poses.push_back({1.25f, 19.0f, {-540.0f, -0.27f, 530.0f}, -179.0f});
    return r;
}

// The sum covers every byte of the body, its last newline included, and is zero-padded to the
// eight lowercase digits decode asks for.
std::string withChecksum(std::string body) {
    char sum[32];
    std::snprintf(sum, sizeof sum, "checksum %08x\n", static_cast<unsigned>(save_format::crc32(body)));
    return body + sum;
}

// The file's text without its checksum line, to be edited and given a right one again.
std::string bodyOf(const std::string& text) { return text.substr(0, text.rfind("checksum ")); }

TEST(GhostFile, WhatIsWrittenReadsBackToTheCentimetreAndTheMillisecond) {
    const ghost::Run run = sampleRun();
    ghost::Run back;
    ASSERT_EQ(ghost::decode(ghost::encode(run), back), "");
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(back.level, 3);
    EXPECT_EQ(back.cart, 2);
    EXPECT_EQ(back.millis, 1250);
    ASSERT_EQ(back.poses.size(), run.poses.size());
    for (size_t i = 0; i < run.poses.size(); ++i) {
        // Each tolerance is half the unit written: 0.5 ms here, half a centimetre for progress and
        // position. Headings are kept in tenths of a degree, so theirs is 0.05 plus a little room
        // for float error.
        EXPECT_NEAR(back.poses[i].seconds, run.poses[i].seconds, 5e-4f);
        EXPECT_NEAR(back.poses[i].progress, run.poses[i].progress, 5e-3f);
        EXPECT_NEAR(back.poses[i].position.x, run.poses[i].position.x, 5e-3f);
        EXPECT_NEAR(back.poses[i].position.y, run.poses[i].position.y, 5e-3f);
        // Headings come back within -180..180: 180.5 reads as -179.5.
        EXPECT_NEAR(std::remainder(back.poses[i].heading - run.poses[i].heading, 360.0f), 0.0f, 0.06f) << i;
    }
    // The text is the format's: a version line first, a checksum last.
    const std::string text = ghost::encode(run);
    EXPECT_EQ(text.rfind("jinglecart-ghost 1\n", 0), 0u);
    EXPECT_NE(text.find("\nposes 14\n"), std::string::npos);
}

TEST(GhostFile, AFileWithAnyFlawIsRefusedWithWhatIsWrong) {
    const std::string good = ghost::encode(sampleRun());
    const std::string body = bodyOf(good);
    // Only the first match is replaced, so some patterns carry a newline to pick their place:
    // "\n1250 " finds the last pose's time, where a bare 1250 would hit the millis line.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string b = body;
        const size_t at = b.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return withChecksum(b.replace(at, from.size(), to));
    };
    // In the time rows, 50 follows a pose at 100 ms, and 1251 is one past the drive's 1250.
    // Replacing "poses 14" with itself only rebuilds the good text, so the added x is its single
    // flaw.
    const std::pair<std::string, std::string> cases[] = {
        {"", "it is empty"},
        {good.substr(0, good.size() - 1), "cut short"},
        {body, "cut short"},
        {good.substr(0, good.size() / 2) + "\n", "cut short"},
        {replaced("poses 14", "poses 14") + "x", "cut short"},
        {body + "checksum 00000000\n", "checksum does not match"},
        {body + "checksum 0000000G\n", "eight lowercase hex digits"},
        {withChecksum("PNG\x89 not a ghost\n"), "not a Jingle Cart ghost"},
        {replaced("jinglecart-ghost 1", "jinglecart-ghost 2"), "a ghost format this game does not read"},
        {replaced("mode 1", "mode 3"), "\"mode\" must be a whole number from 1 to 2"},
        {replaced("level 3", "level 21"), "\"level\""},
        {replaced("cart 2", "cart -1"), "\"cart\""},
        {replaced("millis 1250", "millis 1250.5"), "\"millis\""},
        {replaced("millis 1250\n", ""), "\"millis N\" was expected"},
        {replaced("poses 14", "poses 15"), "fewer poses"},
        {replaced("poses 14", "poses 13"), "more lines"},
        {replaced("poses 14", "poses 99999999"), "\"poses\""},
        {replaced("\n200 ", "\n50 "), "line 10: a pose's time must not go back"},
        {replaced("\n1250 ", "\n1251 "), "pass the drive's \"millis\""},
        {replaced("\n100 150 ", "\n100 -1 "), "progress"},
        {replaced("-55775", "-99999999999"), "position"},
        {replaced("\n100 150 ", "\n100 150  "), "six whole numbers"},
        {replaced("\n100 150 ", "\n100 +150 "), "six whole numbers"},
        {replaced(" -1790\n", " -1790 7\n"), "six whole numbers"},
        {replaced(" -1790\n", " 1801\n"), "heading"},
        {replaced("mode 1\n", "mode 1\r\n"), "\"mode\" must be a whole number"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(problem);
        ghost::Run out;
        // 42 differs from the sample's level 3 and the edited 21, so a partly filled result would
        // show.
        out.level = 42;
        const std::string error = ghost::decode(text, out);
        EXPECT_NE(error.find(problem), std::string::npos) << "error: '" << error << "'";
        EXPECT_EQ(out.level, 42) << "a refused file leaves nothing behind";
    }
}

TEST(GhostFile, ItIsKeptAndReadBackInTheDataFolder) {
    TempFolder dir;
    std::string why;
    EXPECT_FALSE(ghost::load(dir.path(), 1, 3, why));
    EXPECT_EQ(why, "") << "no ghost yet is nothing to say";

    ASSERT_EQ(ghost::save(dir.path(), sampleRun()), "");
    EXPECT_EQ(ghost::fileIn(dir.path(), 1, 3).filename(), "ghost-1-03.txt");
    const auto run = ghost::load(dir.path(), 1, 3, why);
    ASSERT_TRUE(run) << why;
    EXPECT_EQ(run->poses.size(), 14u);
    // Nothing is left beside it from the write.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

// Another level's ghost copied over this one's, a folder or a device put in its place, a file
// far too large: each is left unused with the reason, and the level plays without a ghost.
TEST(GhostFile, AForeignOrImpossibleFileIsNotUsed) {
    TempFolder dir;
    const auto file = ghost::fileIn(dir.path(), 2, 7);
    std::string why;

    { std::ofstream(file) << ghost::encode(sampleRun(1, 7)); }
    // The text is a well-formed ghost, so it takes a comparison of its mode and level with those
    // asked for to refuse it.
    EXPECT_FALSE(ghost::load(dir.path(), 2, 7, why));
    EXPECT_EQ(why, "it is the ghost of mode 1 level 7");

    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(ghost::load(dir.path(), 2, 7, why));
    EXPECT_FALSE(why.empty());
    std::filesystem::remove(file);

    { std::ofstream(file) << std::string(ghost::kMaxBytes + 1, '0'); }
    EXPECT_FALSE(ghost::load(dir.path(), 2, 7, why));
    EXPECT_FALSE(why.empty());
    std::filesystem::remove(file);

    // Opening a pipe for reading normally waits for a writer, and none comes here, so a load that
    // simply opened the file would hang. Mode 0600 lets the owner read it, so permissions are not
    // the obstacle.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(ghost::load(dir.path(), 2, 7, why)) << "a pipe is never read (it would block the game)";
    EXPECT_FALSE(why.empty());
}

// A link planted where the ghost goes is replaced by the ghost, never written through; a ghost
// of too few or too many poses is not written at all.
TEST(GhostFile, SavingReplacesAPlantedLinkAndRefusesARunItCannotRead) {
    TempFolder dir;
    const auto target = dir / "precious.txt";
    { std::ofstream(target) << "keep me"; }
    std::filesystem::create_symlink(target, ghost::fileIn(dir.path(), 1, 3));
    ASSERT_EQ(ghost::save(dir.path(), sampleRun()), "");
    EXPECT_EQ(readBytes(target), "keep me");
    // is_symlink looks at the entry itself without following it, so this shows the link was
    // replaced, not just left alone.
    EXPECT_FALSE(std::filesystem::is_symlink(ghost::fileIn(dir.path(), 1, 3)));

    ghost::Run tiny = sampleRun();
    tiny.poses.resize(1);
    EXPECT_NE(ghost::save(dir.path(), tiny), "");
    // Level 4, because level 3 already has a file from the save above and could not show that
    // nothing was written.
    ghost::Run huge = sampleRun(1, 4);
    huge.poses.assign(ghost::kMaxPoses + 1, huge.poses.front());
    EXPECT_NE(ghost::save(dir.path(), huge), "");
    EXPECT_FALSE(std::filesystem::exists(ghost::fileIn(dir.path(), 1, 4)));
}

}  // namespace
}  // namespace jc::test
