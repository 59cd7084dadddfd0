#pragma once
// The persistent store: 32-bit integers under string keys, kept in a save file.
//
// Reads and writes happen on the main thread and are plain map operations; a write is visible to
// the next read at once. At the end of each frame the frame loop calls endFrame(), which hands
// all of that frame's writes to a writer thread as one commit; the thread replaces the save file
// atomically (temporary file, flush, rename, flush the folder), so a crash at any moment leaves
// the file as it was after some whole frame, never torn. Quitting and going to the background
// call commitNow(), which waits until the file is on disk. A save file that cannot be used is
// moved aside, never deleted, and the store starts from the backup copy or empty; the format and
// the recovery are described in docs/save_file.md. A save file that is there but may not be read
// (its permissions) is left alone and the run keeps its progress in memory only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace jc {

class SaveWriter;

class Store {
public:
    // Receives plain-sentence messages for the log (a damaged file moved aside, a failed save).
    // Always called on the main thread: from open() and from endFrame/commitNow/waitIdle/~Store.
    using Notice = std::function<void(const std::string&)>;

    // Loads the save file, or recovers from a bad one as described above; never throws for a bad
    // file. (A path as text, so game code including the store need not parse <filesystem>; a
    // std::filesystem::path converts to it.)
    static std::unique_ptr<Store> open(const std::string& file, Notice notice);
    // Loads the save file, or its backup when the file cannot be used, and never writes to the
    // folder: nothing is moved aside and nothing is saved. For a second game started on a data
    // folder that another one is using.
    static std::unique_ptr<Store> openReadOnly(const std::string& file, Notice notice);
    // A store with nothing on disk (tests, and the engine's default).
    static std::unique_ptr<Store> inMemory();

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    // Commits synchronously what is pending, then stops the writer thread.
    ~Store();

    // The value under `key`; 0 when the key is missing.
    int getInt(std::string_view key) const;
    // Stores `value` under `key`; visible to reads at once, on disk after this frame's commit.
    // A change that would make the save file larger than a save file may be (so that the next
    // start would refuse it) is not kept: the value stays as it was and the log says so once.
    void setInt(std::string_view key, int value);
    // Whether `key` has ever been written.
    bool hasKey(std::string_view key) const;

    // Called by the frame loop once per frame, at its end: hands this frame's writes, if any, to
    // the writer thread as one commit. Does not touch the disk.
    void endFrame();
    // Commits what is pending and waits until every commit is on disk (quit, going to background).
    // False when the save file could not be written: progress since the last good save is then
    // in memory only. (A store that does not save returns true: it was never meant to.)
    bool commitNow();
    // Blocks until every commit handed over so far is on disk (tests, benchmarks).
    void waitIdle();

    // A copy of every key and value.
    std::map<std::string, int, std::less<>> snapshot() const;
    // The save file; empty for an in-memory store.
    const std::string& file() const;
    // Whether changes go to the save file (false: in memory only, for this run).
    bool saving() const;

private:
    using Values = std::map<std::string, int, std::less<>>;
    Store(std::string file, Values values, Notice notice);
    void deliverNotices();

    std::string file_;
    Values values_;
    Values pending_;  // this frame's changes, not yet handed to the writer
    Notice notice_;
    std::size_t fileBytes_ = 0;  // the size of the save file that holds values_
    bool toldFull_ = false;
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace jc
