#include "engine/store/save_writer.hpp"

#include <pthread.h>
#include <sched.h>
#include <exception>
#include <utility>

#include "engine/store/save_files.hpp"

namespace jc {
namespace {

// While the disk is stuck, frames keep handing over changes; past this many queued commits the
// newest changes are folded into the last queued one, so the queue stays small.
constexpr size_t kMaxQueued = 64;

// A browser build without threads writes each commit as it is handed over, at the end of the
// frame; the file is small and its folder lives in memory, so the frame hardly notices.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWriteInline = true;
#else
constexpr bool kWriteInline = false;
#endif

void foldInto(SaveWriter::Values& older, SaveWriter::Values&& newer) {
    older.merge(newer);  // moves the keys `older` lacks; the ones left in `newer` are updates
    for (auto& [key, value] : newer) older.find(key)->second = value;
}

// The writer thread's scheduling: batch while it encodes (it never preempts the frame), normal
// while it waits on the disk. Each flush and rename blocks and wakes the thread again, and on a
// busy machine a batch thread waits for a whole time slice at every such wake-up, which is most
// of a slow commit; the work between them is a few system calls.
// The browser build writes inline and has no thread to schedule.
void setBatchPolicy(bool batch) {
#if defined(SCHED_BATCH) && !defined(__EMSCRIPTEN__)
    sched_param param{};
    pthread_setschedparam(pthread_self(), batch ? SCHED_BATCH : SCHED_OTHER, &param);
#else
    (void)batch;
#endif
}

// Normal scheduling for as long as it lives, on the writer thread (`onThread`).
struct DiskPhase {
    explicit DiskPhase(bool onThread) : on(onThread) {
        if (on) setBatchPolicy(false);
    }
    ~DiskPhase() {
        if (on) setBatchPolicy(true);
    }
    DiskPhase(const DiskPhase&) = delete;
    DiskPhase& operator=(const DiskPhase&) = delete;
    bool on;
};

}  // namespace

SaveWriter::SaveWriter(std::filesystem::path file, Values values, std::string previousText, bool writeAtOnce,
                       std::filesystem::path blocked)
    : file_(std::move(file)),
      backup_(save_files::backupOf(file_)),
      values_(std::move(values)),
      previousText_(std::move(previousText)),
      dirty_(writeAtOnce),
      blocked_(std::move(blocked)) {
    if (writeAtOnce) submitted_ = 1;
    if (kWriteInline)
        writePending();
    else
        thread_ = std::thread([this] { run(); });
}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

std::uint64_t SaveWriter::submit(Values changes) {
    std::uint64_t number;
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= kMaxQueued)
            foldInto(queue_.back(), std::move(changes));
        else
            queue_.push_back(std::move(changes));
        number = ++submitted_;
    }
    if (kWriteInline)
        writePending();
    else
        wake_.notify_one();
    return number;
}

void SaveWriter::waitFor(std::uint64_t commit) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ >= commit; });
}

std::uint64_t SaveWriter::lastSubmitted() const {
    std::lock_guard lock(mutex_);
    return submitted_;
}

std::vector<std::string> SaveWriter::takeNotices() {
    if (!hasNotices_.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(mutex_);
    hasNotices_.store(false, std::memory_order_relaxed);
    return std::exchange(notices_, {});
}

void SaveWriter::tell(std::string notice) {
    std::lock_guard lock(mutex_);
    notices_.push_back(std::move(notice));
    hasNotices_.store(true, std::memory_order_release);
}

void SaveWriter::run() {
    // Without this the thread, woken by endFrame, may preempt the main thread on its own core
    // and stall the frame for the time it takes to encode; batch threads do not preempt on
    // wake-up. Where the policy is refused the thread simply runs as before.
    setBatchPolicy(true);
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || submitted_ > finished_; });
        if (submitted_ == finished_) return;
        writeBatch(lock);
    }
}

void SaveWriter::writePending() {
    std::unique_lock lock(mutex_);
    if (submitted_ > finished_) writeBatch(lock);
}

void SaveWriter::writeBatch(std::unique_lock<std::mutex>& lock) {
    std::vector<Values> batch = std::exchange(queue_, {});
    std::uint64_t upTo = submitted_;
    lock.unlock();
    for (Values& changes : batch) {
        if (changes.empty()) continue;
        foldInto(values_, std::move(changes));
        dirty_ = true;
    }
    // A commit with no changes still retries a write that failed before.
    if (dirty_) writeOnce();
    lock.lock();
    finished_ = upTo;
    done_.notify_all();
}

void SaveWriter::writeOnce() {
    std::string error;
    try {
        if (!blocked_.empty()) {
            std::string why;
            std::filesystem::path moved = save_files::moveAside(blocked_, why);
            if (moved.empty()) {
                error = "the damaged save file could not be moved aside: " + why;
            } else {
                tell("The damaged save file " + blocked_.string() + " has now been moved to " + moved.string() + ".");
                blocked_.clear();
            }
        }
        if (error.empty()) {
            std::string text = save_format::encode(values_);
            std::string backupProblem;
            // The store keeps the values within the limit; should they ever pass it, the last
            // good save stays rather than be replaced by one the next start would refuse.
            if (text.size() > save_files::kMaxFileBytes)
                error = "it would be " + std::to_string(text.size()) + " bytes long, more than the " +
                        std::to_string(save_files::kMaxFileBytes) + " a save file may have";
            else {
                const DiskPhase disk(!kWriteInline);
                error = save_files::replaceFile(file_, text, backup_, previousText_, &backupProblem);
            }
            if (error.empty()) previousText_ = std::move(text);
            if (!backupProblem.empty() && !toldBackup_) {
                toldBackup_ = true;
                tell("The backup copy of the save file cannot be kept (" + backupProblem +
                     "); progress is still saved, but there is no copy of the previous save.");
            }
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    unsaved_.store(!error.empty(), std::memory_order_release);
    if (error.empty()) {
        dirty_ = false;
        if (failing_) tell("Progress is being saved to " + file_.string() + " again.");
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        tell("Could not save progress to " + file_.string() + " (" + error +
             "). Progress is kept in memory and saving will be tried again at the next save.");
    }
}

}  // namespace jc
