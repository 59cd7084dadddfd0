/*
 * Tests the key-value store that keeps progress in a save file, from single writes to processes
 * killed in the middle of a commit. The fixture gives each test a folder of its own, opens stores
 * on a file in it and collects the notices the store gives. Writes are visible in memory at once
 * and reach the disk after a frame ends, on an explicit commit or when the store is destroyed, so
 * tests wait for the store to be idle or commit before they look at the files. A helper program
 * acts as another process.
 */
#include "engine/store/data_dir.hpp"
#include "engine/store/store.hpp"
#include "support/clone_paths.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/store/save_files.hpp"
#include "engine/store/save_format.hpp"
#include "support/temp_folder.hpp"

// POSIX leaves it to the program to declare this; it hands the test's own environment on to the
// child.
extern char** environ;

namespace jc {
namespace {
namespace fs = std::filesystem;
using Values = std::map<std::string, int, std::less<>>;

const std::string kChild = std::string(test::helperDir()) + "/store_child";

// A file that cannot be opened yields an empty string and no error, which the decoder then refuses
// as empty.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Rewrites the file in place: a second hard link to it sees the new bytes too, and a symbolic link
// is followed. The stream is closed at the end of the statement, so the bytes can be read back
// right after.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What a save file on disk holds; fails the test when it is not a good save file.
Values onDisk(const fs::path& file) {
    auto decoded = save_format::decode(readBytes(file));
    EXPECT_TRUE(decoded.ok()) << file << ": " << decoded.error;
    return decoded.values;
}

// Finds what the store has set aside for this one file. For save.txt the prefix is
// "save.txt.bad-", which does not match a backup set aside as "save.txt.bak.bad-...", so the two
// can be counted apart.
std::vector<fs::path> movedAside(const fs::path& file) {
    std::vector<fs::path> found;
    std::string prefix = file.filename().string() + ".bad-";
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

// A body followed by its correct checksum line, for files whose flaw must be something else.
std::string checksummed(const std::string& body) {
    char sum[16];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(save_format::crc32(body)));
    return body + "checksum " + sum + "\n";
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Starts the helper without waiting for it and returns -1 when that fails. The caller has to wait
// for the returned pid, or the ended child stays behind as a zombie.
pid_t spawnChild(const std::vector<std::string>& args) {
    std::vector<std::string> all{kChild};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of the vector above, so it must be complete before they
    // are taken and must not change until the spawn has returned.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, kChild.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Returns the exit code, or -1 both when the child did not start and when a signal ended it, so a
// comparison with 0 catches either.
int runChild(const std::vector<std::string>& args) {
    pid_t pid = spawnChild(args);
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Holds the folder, the paths and the notices that the tests share. The paths are plain members so
// that a test can point them elsewhere before it opens a store.
class StoreTest : public ::testing::Test {
protected:
    // Uses the path as it is at the moment of the call. The callback keeps a pointer to the
    // fixture, so the store must not outlive it.
    std::unique_ptr<Store> openStore() {
        return Store::open(file, [this](const std::string& line) { notices.push_back(line); });
    }
    // For rules that a store in memory has to keep just as one backed by a file does.
    std::vector<std::unique_ptr<Store>> bothKinds() {
        std::vector<std::unique_ptr<Store>> stores;
        stores.push_back(openStore());
        stores.push_back(Store::inMemory());
        return stores;
    }
    std::string allNotices() const {
        std::string all;
        for (const auto& n : notices) all += n + "\n";
        return all;
    }

    // The order of these members matters: the file path is built from the folder and the backup
    // path from the file. The backup is worked out once, so a test that changes the file and looks
    // at the backup has to derive it again.
    test::TempFolder dir;
    fs::path file = dir / "save.txt";
    fs::path backup = save_files::backupOf(file);
    std::vector<std::string> notices;
};

TEST_F(StoreTest, FreshStoreReadsZeroAndSaysNothing) {
    for (auto& store : bothKinds()) {
        EXPECT_EQ(store->getInt("TotalSP"), 0);
        EXPECT_FALSE(store->hasKey("CurrentDay"));
        EXPECT_TRUE(store->snapshot().empty());
        // A commit with nothing written must not create a file; this is checked after the loop.
        store->commitNow();
    }
    EXPECT_TRUE(notices.empty()) << allNotices();
    EXPECT_FALSE(fs::exists(file)) << "nothing was written, so nothing is saved";
    EXPECT_TRUE(Store::inMemory()->file().empty());
    EXPECT_EQ(openStore()->file(), file);
}

TEST_F(StoreTest, WritesAreVisibleAtOnce) {
    for (auto& store : bothKinds()) {
        store->setInt("TotalSP", 150);
        EXPECT_EQ(store->getInt("TotalSP"), 150);
        // Reads the value and writes it back changed within one frame, as spending points does:
        // 150 - 150 leaves 0, and the key stays.
        store->setInt("TotalSP", store->getInt("TotalSP") - 150);
        EXPECT_EQ(store->getInt("TotalSP"), 0);
        EXPECT_TRUE(store->hasKey("TotalSP")) << "a key written with 0 exists";
        store->setInt("TYPE", 1);
        EXPECT_EQ(store->snapshot(), (Values{{"TYPE", 1}, {"TotalSP", 0}}));
    }
}

TEST_F(StoreTest, RoundTripsEveryKeyAcrossAReopen) {
    // Keys with characters that the file format has to escape, the empty key, and both ends of the
    // int range.
    const Values values{{"TotalSP", 123456}, {"1Cart", 1}, {"Carts0", 1},      {"Min", INT_MIN}, {"Max", INT_MAX},
                        {"with space", 2},   {"a=b", 3},   {"line\nbreak", 4}, {"#hash", 5},     {"", 6}};
    {
        auto store = openStore();
        for (const auto& [k, v] : values) store->setInt(k, v);
        store->endFrame();
    }  // the destructor commits
    // The first store is gone by now, so these values can only have come from the file.
    EXPECT_EQ(openStore()->snapshot(), values);
    EXPECT_TRUE(notices.empty()) << allNotices();
}

TEST_F(StoreTest, RoundTripsAcrossProcessRestarts) {
    // Each run of the helper is expected to add one to Runs and to store the key it was given.
    // Three runs make 3, and the run after this process has written its own key makes 4, with the
    // keys of both processes kept.
    for (int run = 0; run < 3; ++run) ASSERT_EQ(runChild({"bump", file.string(), "LevelIndex", "7"}), 0);
    {
        auto store = openStore();
        EXPECT_EQ(store->getInt("Runs"), 3);
        EXPECT_EQ(store->getInt("LevelIndex"), 7);
        store->setInt("TotalSP", 42);
    }
    ASSERT_EQ(runChild({"bump", file.string(), "Levels", "2"}), 0);
    EXPECT_EQ(openStore()->snapshot(), (Values{{"LevelIndex", 7}, {"Levels", 2}, {"Runs", 4}, {"TotalSP", 42}}));
    EXPECT_TRUE(notices.empty()) << allNotices();
}

TEST_F(StoreTest, CreatesTheDataFolder) {
    // Neither of the two folders exists yet, so the store has to create the whole path.
    file = dir / "a" / "b" / "save.txt";
    auto store = openStore();
    store->setInt("TotalSP", 5);
    store->commitNow();
    EXPECT_EQ(onDisk(file), (Values{{"TotalSP", 5}}));
}

TEST_F(StoreTest, AFramesWritesLandTogetherOrNotAtAll) {
    auto store = openStore();
    // One frame gives the same number to 50 keys, so two different numbers in one file prove that
    // a frame was split.
    auto writeFrame = [&](int value) {
        for (int k = 0; k < 50; ++k) store->setInt("Key" + std::to_string(k), value);
    };
    writeFrame(1);
    store->endFrame();
    store->waitIdle();
    writeFrame(2);
    // Waiting does not end the frame: the file must still hold the 1s although the 2s are already
    // in memory.
    store->waitIdle();
    for (const auto& [k, v] : onDisk(file)) EXPECT_EQ(v, 1) << k << ": the frame has not ended yet";
    store->endFrame();
    store->waitIdle();
    for (const auto& [k, v] : onDisk(file)) EXPECT_EQ(v, 2) << k;

    // Another reader of the file, while frames commit as fast as they can, only ever sees whole frames.
    std::atomic<bool> done{false};
    // Plain ints are enough, because the observer alone touches them while it runs and the test
    // reads them after the join.
    int torn = 0, seen = 0, wentBack = 0;
    std::thread observer([&] {
        int last = 0;
        while (!done.load()) {
            auto decoded = save_format::decode(readBytes(file));
            if (!decoded.ok()) {
                ++torn;
                continue;
            }
            // The observer starts when frame 2 is already on disk, so a good file has a first key
            // to compare with. A file without values would make this access invalid.
            int first = decoded.values.begin()->second;
            // Adds one for each key that differs from the first, so a mixed file counts even
            // though its checksum is right.
            for (const auto& [k, v] : decoded.values) torn += v != first;
            // Reading an older frame after a newer one would mean that a commit had been undone or
            // had overtaken another.
            wentBack += first < last;
            last = first;
            ++seen;
        }
    });
    for (int frame = 3; frame < 300; ++frame) {
        writeFrame(frame);
        store->endFrame();
        // Gives the observer time to read between commits; the 297 frames last at least about 60
        // ms.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    store->waitIdle();
    // The flag is set after the last commit, and the join must come before the counters are read.
    done = true;
    observer.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(wentBack, 0);
    // Without one good read the two checks above would pass without having tested anything.
    EXPECT_GT(seen, 0);
    for (const auto& [k, v] : onDisk(file)) EXPECT_EQ(v, 299) << k;
}

TEST_F(StoreTest, TheBackupHoldsThePreviousCommit) {
    auto store = openStore();
    store->setInt("TotalSP", 100);
    store->commitNow();
    store->setInt("TotalSP", 200);
    store->commitNow();
    EXPECT_EQ(onDisk(file), (Values{{"TotalSP", 200}}));
    // The second commit keeps the file it replaces, so the backup is one commit behind: 100 beside
    // 200.
    EXPECT_EQ(onDisk(backup), (Values{{"TotalSP", 100}}));
}

// A game stopped between keeping the backup (a second name of the save file) and renaming the
// new save over the old one leaves the two names on one file; the next start gives the backup a
// file of its own, so that something done to the save file in place no longer reaches it.
TEST_F(StoreTest, ABackupLeftAsTheSaveFileItselfIsMadeACopyOfItsOwn) {
    const std::string text = save_format::encode({{"TotalSP", 700}});
    writeBytes(file, text);
    // Both names now stand for one file on disk, and with the leftover below it has three links.
    fs::create_hard_link(file, backup);
    fs::create_hard_link(file, dir / "save.txt.bak.tmp-0123456789ab");  // the kill's leftover
    {
        auto store = openStore();
        EXPECT_EQ(store->getInt("TotalSP"), 700);
        // One link means that the backup has its own file and that the leftover no longer holds on
        // to this one.
        EXPECT_EQ(fs::hard_link_count(file), 1u);
        EXPECT_EQ(readBytes(backup), text);
    }
    EXPECT_FALSE(fs::exists(dir / "save.txt.bak.tmp-0123456789ab"));
    // Writes into the existing file without replacing it. If the backup still shared it, the
    // backup would be spoiled too.
    writeBytes(file, "written over in place");
    EXPECT_EQ(onDisk(backup), (Values{{"TotalSP", 700}}));
    EXPECT_TRUE(notices.empty()) << allNotices();
}

// A save file a few bytes under the size the reader accepts: a change that would take it past
// that size is refused and said, and the last good save stays (the next start reads it); a
// change that fits, up to the last byte, is kept.
TEST_F(StoreTest, TheStoreNeverWritesASaveTheNextStartWouldRefuse) {
    const size_t limit = save_files::kMaxFileBytes;
    // Long keys make a large file of few keys; the last key takes up exactly what is left.
    auto nearlyFull = [&](size_t spare) {
        Values v{{"TotalSP", 5}};
        size_t bytes = save_format::frameBytes() + save_format::lineBytes("TotalSP", 5);
        for (int n = 0; bytes < limit - spare; ++n) {
            const size_t left = limit - spare - bytes;
            std::string key = "Pad" + std::to_string(n);
            // The 3 stands for the equals sign, the digit 0 and the newline. With 5000 bytes left,
            // Pad7 gets 4993 x's, and 4 + 4993 + 3 is 5000. Full-length keys are used only while
            // more than 8000 bytes are left, so the last round still has room and the subtraction
            // cannot go below zero.
            key += std::string(left > 8000 ? 4000 : left - key.size() - 3, 'x');
            v.emplace(key, 0);
            bytes += save_format::lineBytes(key, 0);
        }
        EXPECT_EQ(save_format::encode(v).size(), limit - spare);
        return v;
    };
    struct Case {
        const char* what;
        size_t spare;
        const char* key;
        int value;
        bool kept;
    };
    // Going from 5 to 1000000 adds six digits: too many for 3 spare bytes, an exact fit for 6. The
    // new key needs 15 + 3 = 18 bytes where 10 are free. Writing 0 over 5 keeps the length and so
    // fits with nothing to spare.
    const Case cases[] = {
        {"a new key past the limit", 10, "FirstLevelHints", 1, false},
        {"a longer value past the limit", 3, "TotalSP", 1000000, false},
        {"a longer value up to the last byte", 6, "TotalSP", 1000000, true},
        {"a shorter value", 0, "TotalSP", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notices.clear();
        const Values before = nearlyFull(c.spare);
        writeBytes(file, save_format::encode(before));
        // Clears the backup of the case before, so that this start has just the new file to go by.
        fs::remove(backup);
        {
            auto store = openStore();
            const int old = store->getInt(c.key);
            store->setInt(c.key, c.value);
            // A refused change is turned down in memory as well, at once, so the game does not go
            // on with a value that cannot be saved.
            EXPECT_EQ(store->getInt(c.key), c.kept ? c.value : old);
            // The commit still reports success: the refused change is not pending, so no write has
            // failed.
            EXPECT_TRUE(store->commitNow());
            if (!c.kept) {
                ASSERT_EQ(notices.size(), 1u) << allNotices();
                EXPECT_TRUE(contains(notices[0], "would grow past the 16777216 bytes")) << notices[0];
                EXPECT_TRUE(contains(notices[0], "the last good save stays")) << notices[0];
                store->setInt("TotalSP", 6);  // a change that fits is still saved
                EXPECT_TRUE(store->commitNow());
            } else {
                EXPECT_TRUE(notices.empty()) << allNotices();
            }
        }
        EXPECT_LE(fs::file_size(file), limit);
        notices.clear();
        auto again = openStore();
        EXPECT_TRUE(notices.empty()) << "the next start reads the file\n" << allNotices();
        // In the refused cases the value read back is the 6 written afterwards or the 0 of an
        // absent key, neither of which equals the refused value.
        EXPECT_EQ(again->getInt(c.key) == c.value, c.kept);
        EXPECT_EQ(again->snapshot().size(), before.size() + (c.kept && !before.count(c.key) ? 1 : 0));
    }
}

TEST_F(StoreTest, ImplausibleValuesAreKeptAsTheyAre) {
    // The file is well formed; whether a number makes sense in the game is not for the store to
    // decide, and it gives no notice.
    writeBytes(file, save_format::encode({{"CartNo", 99}, {"Levels", -5}, {"Mode", 7}}));
    auto store = openStore();
    EXPECT_EQ(store->getInt("CartNo"), 99);
    EXPECT_EQ(store->getInt("Levels"), -5);
    EXPECT_EQ(store->getInt("Mode"), 7);
    EXPECT_TRUE(notices.empty()) << allNotices();
}

TEST_F(StoreTest, TheClassicFlowKeepsItsOwnFile) {
    const fs::path mainFile = saveFileIn(dir.path(), false);
    const fs::path classicFile = saveFileIn(dir.path(), true);
    EXPECT_NE(mainFile, classicFile);
    EXPECT_EQ(mainFile.parent_path(), dir.path());
    EXPECT_EQ(classicFile.parent_path(), dir.path());
    {
        // Both stores are open at the same time in one folder, and the same keys get different
        // values, so any sharing between them would show. The empty callback means that nobody
        // listens for notices.
        auto mainStore = Store::open(mainFile, {});
        auto classicStore = Store::open(classicFile, {});
        mainStore->setInt("Levels", 12);
        mainStore->setInt("LevelIndex", 13);
        classicStore->setInt("Levels", 2);
        classicStore->setInt("LevelIndex", 0);
        classicStore->setInt("Music", 1);
    }
    auto mainStore = Store::open(mainFile, {});
    auto classicStore = Store::open(classicFile, {});
    EXPECT_EQ(mainStore->snapshot(), (Values{{"LevelIndex", 13}, {"Levels", 12}}));
    EXPECT_EQ(classicStore->snapshot(), (Values{{"LevelIndex", 0}, {"Levels", 2}, {"Music", 1}}));
}

TEST(StoreDataFolder, FollowsTheXdgRules) {
    // Puts the variable back when the test ends, even after a failed check, since the environment
    // belongs to the whole process. It remembers whether the variable was set, because an empty
    // variable and an absent one are not the same.
    struct Env {
        const char* name;
        std::string saved;
        bool had;
        explicit Env(const char* n) : name(n), had(std::getenv(n) != nullptr) {
            if (had) saved = std::getenv(n);
        }
        ~Env() { had ? setenv(name, saved.c_str(), 1) : unsetenv(name); }
    } xdg("XDG_DATA_HOME"), home("HOME");
    setenv("HOME", "/home/santa", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(defaultDataDir(), fs::path("/data/xdg/jinglecart"));
    // The XDG rules call for absolute paths and have a relative one ignored, so the folder under
    // HOME is used instead.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    EXPECT_EQ(defaultDataDir(), fs::path("/home/santa/.local/share/jinglecart"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultDataDir(), fs::path("/home/santa/.local/share/jinglecart"));
    // An empty variable counts as one that is not set; otherwise the result would be a relative
    // path.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(defaultDataDir(), fs::path("/home/santa/.local/share/jinglecart"));
}

// A bad save file of each kind, with and without a good backup beside it.
struct BadFile {
    const char* what;
    // Creates the bad file at the given path, where nothing may exist yet: creating a folder or a
    // link would fail on an existing name.
    std::function<void(const fs::path&)> make;
    const char* reason;
};

std::vector<BadFile> badFiles() {
    const std::string good = save_format::encode({{"TotalSP", 9000}, {"Levels", 4}});
    // Each maker is paired with words that the notice has to contain. The last one is a link whose
    // target is its own name, so that opening it fails with an endless loop whoever runs the test,
    // root included.
    std::vector<BadFile> cases{
        {"truncated", [good](const fs::path& f) { writeBytes(f, good.substr(0, good.size() / 2)); }, "cut short"},
        {"garbage bytes",
         [](const fs::path& f) {
             // The fixed seed gives the same 300 bytes in every run.
             std::mt19937 rng(7);
             std::string bytes(300, '\0');
             for (char& c : bytes) c = static_cast<char>(rng());
             writeBytes(f, bytes);
         },
         "not a Jingle Cart save file"},
        {"wrong checksum",
         [good](const fs::path& f) {
             std::string bad = good;
             // Turns 9000 into 8000 and leaves the old checksum in place, so the text is well
             // formed but does not match it.
             bad[bad.find("9000")] = '8';
             writeBytes(f, bad);
         },
         "checksum does not match"},
        {"non-numeric value",
         [](const fs::path& f) { writeBytes(f, checksummed("jinglecart-save 1\nTotalSP=many\n")); },
         "not a whole number"},
        {"out-of-range value",
         [](const fs::path& f) { writeBytes(f, checksummed("jinglecart-save 1\nTotalSP=99999999999\n")); },
         "out of range"},
        {"duplicate key",
         [](const fs::path& f) { writeBytes(f, checksummed("jinglecart-save 1\nTotalSP=1\nTotalSP=2\n")); },
         "appears twice"},
        {"empty file", [](const fs::path& f) { writeBytes(f, ""); }, "empty"},
        {"a folder",
         [](const fs::path& f) {
             fs::create_directory(f);
             // The file inside shows later that the folder was moved whole and not emptied.
             writeBytes(f / "inside.txt", "keep me");
         },
         "folder"},
        {"unreadable (a link to itself)", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
         "could not be opened"},
    };
    return cases;
}

TEST_F(StoreTest, ABadFileIsMovedAsideAndTheGameGoesOn) {
    const Values backupValues{{"TotalSP", 500}, {"CartNo", 2}};
    for (const BadFile& bad : badFiles()) {
        for (bool withBackup : {false, true}) {
            SCOPED_TRACE(std::string(bad.what) + (withBackup ? " with a backup" : " without a backup"));
            // Each combination starts in a fresh folder, and both paths are derived again, so
            // nothing set aside earlier is counted here.
            test::TempFolder folder;
            file = folder / "save.txt";
            backup = save_files::backupOf(file);
            notices.clear();
            if (withBackup) writeBytes(backup, save_format::encode(backupValues));
            bad.make(file);
            // Looks at the name itself and not at what it leads to: following the link to itself
            // would only give an error.
            fs::file_status before = fs::symlink_status(file);
            // Only a regular file has bytes to compare; a folder and a link are checked by their
            // type.
            std::string bytesBefore = fs::is_regular_file(before) ? readBytes(file) : "";

            auto store = openStore();
            ASSERT_EQ(notices.size(), 1u) << allNotices();
            // This refers into the vector, so it is valid only until another notice is added; it
            // is not used after the commit further down.
            const std::string& notice = notices[0];
            auto moved = movedAside(file);
            ASSERT_EQ(moved.size(), 1u) << notice;
            EXPECT_TRUE(contains(notice, file.string())) << notice;
            EXPECT_TRUE(contains(notice, bad.reason)) << notice;
            EXPECT_TRUE(contains(notice, "moved to " + moved[0].string())) << notice;
            // The thing itself has to be moved. A copy of what a link leads to, for example, would
            // have another type.
            EXPECT_EQ(fs::symlink_status(moved[0]).type(), before.type());
            if (fs::is_regular_file(before)) {
                // Makes sure that the comparison can read the file, whatever permissions it was
                // left with.
                chmod(moved[0].c_str(), 0644);
                EXPECT_EQ(readBytes(moved[0]), bytesBefore) << "the bad file is kept byte for byte";
            }
            if (fs::is_directory(before)) {
                EXPECT_EQ(readBytes(moved[0] / "inside.txt"), "keep me");
            }

            if (withBackup) {
                EXPECT_TRUE(contains(notice, "continues from the backup copy " + backup.string())) << notice;
                EXPECT_EQ(store->snapshot(), backupValues);
                // The restored save goes to disk without a write from the test, so the test waits
                // for it before it reads the file.
                store->waitIdle();
                EXPECT_EQ(onDisk(file), backupValues) << "the save file is restored at once";
            } else {
                EXPECT_TRUE(contains(notice, "no saved progress")) << notice;
                EXPECT_TRUE(store->snapshot().empty());
            }
            // From here on the store has to behave like any other: the next commit goes through,
            // sets nothing more aside and gives no second notice.
            store->setInt("TotalSP", 7);
            store->commitNow();
            EXPECT_EQ(onDisk(file).at("TotalSP"), 7);
            EXPECT_EQ(movedAside(file).size(), 1u);
            EXPECT_EQ(notices.size(), 1u) << allNotices();
        }
    }
}

// Runs `body` in a child process, as an unprivileged user when the tests run as root (root
// reads any file whatever its permissions); returns what the body returned, or "child failed".
std::string inUnprivilegedChild(const std::function<std::string()>& body) {
    // Only the returned text crosses the pipe. The body works on the child's copy of memory, so
    // notices it collects or checks it fails there would be lost to the parent.
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The group goes first, because after giving up the root user the process may no longer
        // change its group. If either step fails the child stops, since the body run as root would
        // prove nothing.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const std::string out = body();
        // The child then leaves without running the destructors and exit handlers it inherited,
        // which would otherwise remove the parent's temporary folder, for instance. A short write
        // counts as a failure.
        ssize_t written = ::write(fds[1], out.data(), out.size());
        ::_exit(written == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    ::close(fds[1]);
    // The parent has closed its own writing end by now; while that stayed open, the loop below
    // would never see the end of the data.
    std::string out;
    char buf[4096];
    // Reading comes before the wait: a child with more to say than the pipe can hold would block
    // in its write, and the parent would wait for it without end.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "child failed";
}

TEST_F(StoreTest, ASaveThatMayNotBeReadIsLeftWhereItIsAndNothingIsSaved) {
    const std::string good = save_format::encode({{"TotalSP", 9000}, {"Levels", 4}});
    writeBytes(file, good);
    ::chmod(file.c_str(), 0);
    ::chmod(dir.path().c_str(), 0777);  // so that only the file's own permissions are in the way
    // The child opens a store with its own callback and puts the notices, the saving state and the
    // value into one text for the parent to check.
    const std::string told = inUnprivilegedChild([this] {
        std::string out;
        auto store = Store::open(file, [&out](const std::string& line) { out += line + "\n"; });
        store->setInt("TotalSP", 1);
        store->commitNow();
        // A save that cannot be read may still be good, so the store stops saving altogether
        // instead of writing over it; the value still changes in memory.
        out += store->saving() ? "saving\n" : "not saving\n";
        out += "TotalSP=" + std::to_string(store->getInt("TotalSP")) + "\n";
        return out;
    });
    EXPECT_TRUE(contains(told, "The save file " + file.string() + " cannot be read")) << told;
    EXPECT_TRUE(contains(told, "it is left as it is")) << told;
    EXPECT_TRUE(contains(told, "will not be saved")) << told;
    EXPECT_TRUE(contains(told, "not saving\nTotalSP=1\n")) << told;
    // Unlike a damaged file, this one keeps its name, so that it works again once its permissions
    // are put right.
    EXPECT_TRUE(movedAside(file).empty());
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(readBytes(file), good) << "the file is kept byte for byte";
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(StoreTest, ABadBackupIsMovedAsideToo) {
    // The save file has the wrong content and the backup is empty. One notice has to tell of both,
    // and both are set aside under their own names.
    writeBytes(file, "not a save\n");
    writeBytes(backup, "");
    auto store = openStore();
    ASSERT_EQ(notices.size(), 1u) << allNotices();
    EXPECT_TRUE(contains(notices[0], "The backup copy " + backup.string() + " could not be used either")) << notices[0];
    EXPECT_TRUE(contains(notices[0], "no saved progress")) << notices[0];
    EXPECT_EQ(movedAside(file).size(), 1u);
    EXPECT_EQ(movedAside(backup).size(), 1u);
    EXPECT_TRUE(store->snapshot().empty());
}

TEST_F(StoreTest, AMissingSaveFileIsRestoredFromTheBackup) {
    // There is a backup but no save file. That is not a first start, so the player is told, and
    // the save is written again from the backup.
    writeBytes(backup, save_format::encode({{"TotalSP", 300}}));
    auto store = openStore();
    ASSERT_EQ(notices.size(), 1u) << allNotices();
    EXPECT_TRUE(contains(notices[0], "is missing")) << notices[0];
    EXPECT_EQ(store->getInt("TotalSP"), 300);
    store->waitIdle();
    EXPECT_EQ(onDisk(file), (Values{{"TotalSP", 300}}));
}

TEST_F(StoreTest, AFailedWriteKeepsProgressAndIsRetried) {
    file = dir / "data" / "save.txt";
    auto store = openStore();
    store->setInt("TotalSP", 1);
    // This commit creates the data folder, which the next step takes away while the store is still
    // open.
    store->commitNow();
    // The data folder is replaced by a plain file, so nothing can be written into it.
    fs::remove_all(dir / "data");
    writeBytes(dir / "data", "in the way");

    store->setInt("TotalSP", 2);
    store->commitNow();
    ASSERT_EQ(notices.size(), 1u) << allNotices();
    EXPECT_TRUE(contains(notices[0], "Could not save progress to " + file.string())) << notices[0];
    EXPECT_TRUE(contains(notices[0], "kept in memory")) << notices[0];
    EXPECT_EQ(store->getInt("TotalSP"), 2);
    // The failure goes on with a newer value. The player has been told already, and the retry must
    // carry 3 and not the 2 that failed first.
    store->setInt("TotalSP", 3);
    store->endFrame();
    store->commitNow();
    EXPECT_EQ(notices.size(), 1u) << "one notice while the failure lasts\n" << allNotices();

    fs::remove(dir / "data");
    // Nothing has been set since the failure, so this works only if the store has kept the failed
    // values as still to be written.
    store->commitNow();
    // The second notice tells that saving works again, so the first is not the last word the
    // player hears.
    ASSERT_EQ(notices.size(), 2u) << allNotices();
    EXPECT_TRUE(contains(notices[1], "again")) << notices[1];
    EXPECT_EQ(onDisk(file), (Values{{"TotalSP", 3}}));
}

// Names an attacker (or an old build) may have put where the store writes its temporary files:
// each is a link to a file of the player's that must come through every save untouched.
TEST_F(StoreTest, SavesNeverWriteThroughAPlantedLink) {
    const fs::path victim = dir / "victim.txt";
    writeBytes(victim, "the player's own file\n");
    // The first two are fixed names that are easy to foresee, the third has the form of a name
    // with a suffix of twelve hex digits. All three lead to the same file.
    for (const char* planted : {"save.txt.tmp", "save.txt.bak.tmp", "save.txt.tmp-000000000000"})
        fs::create_symlink(victim, dir / planted);
    {
        auto store = openStore();
        for (int frame = 1; frame <= 3; ++frame) {
            store->setInt("TotalSP", frame);
            store->commitNow();  // the second and later saves also keep a backup
        }
    }
    EXPECT_EQ(readBytes(victim), "the player's own file\n");
    // The saves must succeed as well: 3 in the file and the commit before it, 2, in the backup.
    EXPECT_EQ(onDisk(file), (Values{{"TotalSP", 3}}));
    EXPECT_EQ(onDisk(backup), (Values{{"TotalSP", 2}}));
    EXPECT_TRUE(notices.empty()) << allNotices();
}

TEST_F(StoreTest, TemporaryFilesOfAStoppedGameAreClearedAtTheNextStart) {
    const fs::path victim = dir / "victim.txt";
    writeBytes(victim, "keep");
    // Two leftovers follow the pattern of the temporary names, one of them a link, which must be
    // removed without touching its target. The third name only begins like the save file and has
    // to stay.
    writeBytes(dir / "save.txt.tmp-1a2b3c4d5e6f", "half a save");
    fs::create_symlink(victim, dir / "save.txt.bak.tmp-0123456789ab");
    writeBytes(dir / "save.txt.other", "not ours to remove");
    auto store = openStore();
    store->setInt("TotalSP", 1);
    store->commitNow();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    // A folder is listed in no particular order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // No backup is listed, because the first commit had no earlier save to keep.
    EXPECT_EQ(names, (std::vector<std::string>{"save.txt", "save.txt.other", "victim.txt"}));
    EXPECT_EQ(readBytes(victim), "keep");
}

TEST_F(StoreTest, ABackupThatCannotBeKeptIsToldOnceAndSavingGoesOn) {
    // With a save already there, the very first commit has something to back up and runs into the
    // folder.
    writeBytes(file, save_format::encode({{"TotalSP", 0}}));
    fs::create_directory(backup);  // a folder in the backup's place
    auto store = openStore();
    for (int frame = 1; frame <= 3; ++frame) {
        store->setInt("TotalSP", frame);
        store->commitNow();
    }
    EXPECT_EQ(onDisk(file), (Values{{"TotalSP", 3}}));
    // Three commits hit the same obstacle, but the player is told once, and each new value still
    // reaches the save file.
    ASSERT_EQ(notices.size(), 1u) << allNotices();
    EXPECT_TRUE(contains(notices[0], "backup copy")) << notices[0];
    EXPECT_TRUE(contains(notices[0], backup.string() + " is a folder")) << notices[0];
    EXPECT_TRUE(fs::is_directory(backup)) << "the folder is not the store's to remove";
}

// A child commits a counter and keys derived from it in every frame, in a tight loop, over a
// save of a few thousand keys, and is killed at random moments; every kill must leave a good
// file with keys that agree.
TEST_F(StoreTest, SurvivesBeingKilledAtAnyMoment) {
    std::mt19937 rng(20241224);
    // Up to 50 ms pass between the first new commit and the kill, so the kills fall at different
    // points of the writing loop. The seed is fixed, but the timing still varies with the machine.
    std::uniform_int_distribution<int> delayMicros(0, 50000);
    // The highest counter found in the save file so far. The rounds share one file, so it may only
    // grow.
    int last = 0;
    int insideWrites = 0;
    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        pid_t pid = spawnChild({"loop", file.string()});
        // This check protects more than the test: with -1 as its pid, the kill below would go to
        // every process the user may signal.
        ASSERT_GT(pid, 0);
        // Kill a child that is committing, however slowly it starts (a sanitized build on a
        // busy machine): wait until its save has moved past the last counter seen.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            // A file that is not there yet is passed on as empty text, which the decoder refuses,
            // so the loop keeps waiting.
            const save_format::Decoded now = save_format::decode(fs::exists(file) ? readBytes(file) : std::string());
            if (now.ok() && now.values.count("Counter") && now.values.at("Counter") > last) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The child is known to be committing now; the random pause chooses where in its work it
        // is hit.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Also makes sure that the child is really gone, so nothing changes the files during the
        // checks.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";

        // The save file has to come first: its counter sets the mark that the backup is then
        // compared with.
        for (const fs::path& copy : {file, backup}) {
            if (!fs::exists(copy)) continue;
            auto decoded = save_format::decode(readBytes(copy));
            ASSERT_TRUE(decoded.ok()) << copy << ": " << decoded.error;
            const Values& v = decoded.values;
            // Zero stands for a save without a counter, and the keys derived from it must then be
            // missing or zero too.
            int counter = v.count("Counter") ? v.at("Counter") : 0;
            ASSERT_EQ(v.count("Check") ? v.at("Check") : 0, counter ? counter ^ 0x5A5A5A5A : 0);
            for (int j = 0; j < 20; ++j) {
                std::string key = "Key " + std::to_string(j);
                // With a counter of 12, for example, "Key 3" has to be 15; any other number comes
                // from a different frame.
                ASSERT_EQ(v.count(key) ? v.at(key) : 0, counter ? counter + j : 0) << key;
            }
            if (counter != 0) {
                // Samples six of the padding keys, from 0 to 2495 in steps of 499, to show that
                // the large part of the file is whole as well.
                for (int n = 0; n < 2500; n += 499) ASSERT_EQ(v.at("Pad " + std::to_string(n)), n);
            }
            if (copy == file) {
                ASSERT_GE(counter, last) << "the counter went backwards";
                last = counter;
            } else {
                // Equal is allowed, because a kill before the rename leaves both names on the same
                // save.
                ASSERT_LE(counter, last) << "the backup is ahead of the save file";
            }
        }
        // A temporary file left behind is a kill that landed inside a write.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            insideWrites += entry.path().filename().string().find(".tmp-") != std::string::npos;
        // Opening clears the leftover temporary files, so it has to come after they are counted;
        // the next round then counts just its own. The store is closed again at the end of the
        // round, before another child starts.
        auto store = openStore();
        ASSERT_TRUE(notices.empty()) << allNotices();
        // The start after a kill has to take the save file as it is, without a notice and without
        // falling back to the older backup.
        ASSERT_EQ(store->getInt("Counter"), last);
        // A kill between keeping the backup and the rename leaves both names on one file; the
        // start that follows gives the backup a file of its own.
        if (fs::exists(backup)) {
            ASSERT_EQ(fs::hard_link_count(file), 1u);
        }
    }
    EXPECT_GT(last, 0) << "the child never got to commit";
    // Guards the test itself: if the kills kept missing the writes, the checks above would pass
    // without having tested an interrupted save.
    EXPECT_GT(insideWrites, 10) << "too few kills landed inside a write to test them";
}

}  // namespace
}  // namespace jc
