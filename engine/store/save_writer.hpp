#pragma once
// The store's writer thread, private to the store. The main thread hands it each frame's changes;
// it applies them to its own copy of the values and replaces the save file with the result, so no
// frame ever waits on the disk. When frames hand changes faster than the disk takes them, the
// queued changes are applied together and only the newest state is written: every state written
// is the state at the end of some frame, never one part-way through a frame.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/save_format.hpp"

namespace jc {

class SaveWriter {
public:
    using Values = save_format::Values;

    // `values` is what the save file holds now; `previousText` its text (for the backup).
    // `writeAtOnce` asks for a first write straight away (the file was restored from the backup).
    // `blocked` names a damaged file that could not be moved aside: it must be moved before any
    // write, so that a write never replaces it.
    SaveWriter(std::filesystem::path file, Values values, std::string previousText, bool writeAtOnce,
               std::filesystem::path blocked);
    // Finishes every handed-over commit, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Hands over one frame's changes as one commit; returns the commit's number. Cheap.
    std::uint64_t submit(Values changes);
    // Blocks until the commit numbered `commit` and all before it have been tried.
    void waitFor(std::uint64_t commit);
    // The number of the newest commit handed over.
    std::uint64_t lastSubmitted() const;
    // Whether the newest values tried are not on disk (the last write failed).
    bool unsaved() const { return unsaved_.load(std::memory_order_acquire); }
    // Messages for the log written by the thread since the last call; read on the main thread.
    std::vector<std::string> takeNotices();

private:
    void run();
    // Writes every commit handed over and not yet written (a build without threads, on the
    // calling thread).
    void writePending();
    // Takes the queued commits, writes their result, and marks them finished; `lock` holds
    // mutex_ on entry and on return.
    void writeBatch(std::unique_lock<std::mutex>& lock);
    void writeOnce();  // writer thread only (or the caller of writePending)
    void tell(std::string notice);

    const std::filesystem::path file_;
    const std::filesystem::path backup_;

    // Touched only by the writer thread once it runs.
    Values values_;
    std::string previousText_;
    bool dirty_;
    bool failing_ = false;
    bool toldBackup_ = false;
    std::filesystem::path blocked_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<Values> queue_;
    std::uint64_t submitted_ = 0;
    std::uint64_t finished_ = 0;
    bool stopping_ = false;
    std::vector<std::string> notices_;
    std::atomic<bool> hasNotices_{false};
    std::atomic<bool> unsaved_{false};

    std::thread thread_;
};

}  // namespace jc
