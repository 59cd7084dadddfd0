#include "engine/store/store.hpp"

#include <utility>

#include "engine/store/save_files.hpp"
#include "engine/store/save_format.hpp"
#include "engine/store/save_writer.hpp"

namespace jc {
namespace fs = std::filesystem;
namespace {

struct Loaded {
    enum class Kind { Good, Missing, Bad, Denied } kind = Kind::Missing;
    save_format::Values values;
    std::string text;
    std::string why;  // what is wrong with a Bad or Denied file
};

Loaded load(const fs::path& file) {
    Loaded out;
    save_files::ReadResult read = save_files::readFile(file);
    if (read.kind == save_files::ReadResult::Kind::Missing) return out;
    if (read.kind == save_files::ReadResult::Kind::Denied) {
        out.kind = Loaded::Kind::Denied;
        out.why = std::move(read.error);
        return out;
    }
    out.kind = Loaded::Kind::Bad;
    if (read.kind == save_files::ReadResult::Kind::Failed) {
        out.why = std::move(read.error);
        return out;
    }
    save_format::Decoded decoded = save_format::decode(read.bytes);
    if (!decoded.ok()) {
        out.why = std::move(decoded.error);
        return out;
    }
    out.kind = Loaded::Kind::Good;
    out.values = std::move(decoded.values);
    out.text = std::move(read.bytes);
    return out;
}

// Moves a bad file aside and says where it went, as the end of a sentence ("; it was moved to X").
// Sets `stuck` when the file had to stay where it is.
std::string moveAsideTold(const fs::path& file, bool& stuck) {
    std::string error;
    fs::path moved = save_files::moveAside(file, error);
    stuck = moved.empty();
    if (stuck)
        return "; it could not be moved aside (" + error +
               "), so it is left as it is and progress will not be saved until it can be moved";
    return "; it was moved to " + moved.string();
}

// What a run starts from: the save file, or else its backup copy, or nothing; and what the
// player is told about it.
struct Start {
    Loaded loaded;
    bool restore = false;  // started from the backup copy, which the first save writes back
    fs::path blocked;      // a bad save file that could not be moved aside
    std::string told;      // "" when there is nothing to say (a first start)
};

Start startFrom(Loaded main, const fs::path& file, const fs::path& backup) {
    Start start;
    if (main.kind == Loaded::Kind::Good) {
        start.loaded = std::move(main);
        return start;
    }
    std::string sentence;
    if (main.kind == Loaded::Kind::Bad) {
        bool stuck = false;
        sentence =
            "The save file " + file.string() + " could not be used: " + main.why + moveAsideTold(file, stuck) + ".";
        if (stuck) start.blocked = file;
    } else {
        sentence = "The save file " + file.string() + " is missing.";
    }
    Loaded copy = load(backup);
    if (copy.kind == Loaded::Kind::Good) {
        sentence += " The game continues from the backup copy " + backup.string() + ".";
        start.loaded = std::move(copy);
        start.restore = true;
    } else if (copy.kind == Loaded::Kind::Bad) {
        bool stuck = false;
        sentence += " The backup copy " + backup.string() + " could not be used either: " + copy.why +
                    moveAsideTold(backup, stuck) + ". The game starts with no saved progress.";
    } else if (copy.kind == Loaded::Kind::Denied) {
        sentence += " The backup copy " + backup.string() + " cannot be read either (" + copy.why +
                    "). The game starts with no saved progress.";
    } else if (main.kind == Loaded::Kind::Bad) {
        sentence += " There is no backup copy, so the game starts with no saved progress.";
    } else {
        sentence.clear();  // a first start: neither file has ever been written
    }
    start.told = std::move(sentence);
    return start;
}

// Readies the save folder for the writer: makes it, clears what a stopped save left behind.
void readyFolder(const fs::path& file, const fs::path& backup, const Start& start, std::vector<std::string>& told) {
    std::error_code ec;
    fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::create_directories(folder, ec) && ec)
        told.push_back("Could not create the save folder " + folder.string() + " (" + ec.message() +
                       "). Progress is kept in memory and saving will be tried again at the next save.");

    // Temporary files of a game that was stopped in the middle of a save.
    save_files::removeStaleTemps(file);
    save_files::removeStaleTemps(backup);
    // A game stopped in the middle of a save may have left the backup as a second name of the
    // save file; it is made a copy of its own again.
    if (!start.restore && !start.loaded.text.empty())
        if (std::string error = save_files::mendSharedBackup(file, backup, start.loaded.text); !error.empty())
            told.push_back("The backup copy " + backup.string() + " is the save file itself under a second name " +
                           "and could not be made a copy of its own (" + error + ").");
}

}  // namespace

Store::Store(std::string file, Values values, Notice notice)
    : file_(std::move(file)), values_(std::move(values)), notice_(std::move(notice)) {
    fileBytes_ = save_format::frameBytes();
    for (const auto& [key, value] : values_) fileBytes_ += save_format::lineBytes(key, value);
}

Store::~Store() {
    if (!writer_) return;
    commitNow();
    writer_.reset();
}

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store({}, {}, {})); }

std::unique_ptr<Store> Store::open(const std::string& fileName, Notice notice) {
    const fs::path file(fileName);
    Notice say = notice ? std::move(notice) : Notice([](const std::string&) {});
    const fs::path backup = save_files::backupOf(file);
    Loaded main = load(file);
    if (main.kind == Loaded::Kind::Denied) {
        // The file may well be good; only its permissions are wrong. Moving it aside or writing
        // over it would lose it, so it stays, and this run keeps its progress in memory.
        std::unique_ptr<Store> store(new Store(fileName, {}, std::move(say)));
        store->notice_("The save file " + file.string() + " cannot be read (" + main.why +
                       "); it is left as it is, and this game's progress will not be saved.");
        return store;
    }
    Start start = startFrom(std::move(main), file, backup);
    std::vector<std::string> told;
    if (!start.told.empty()) told.push_back(std::move(start.told));
    readyFolder(file, backup, start, told);

    std::unique_ptr<Store> store(new Store(fileName, start.loaded.values, std::move(say)));
    store->writer_ = std::make_unique<SaveWriter>(file, std::move(start.loaded.values), std::move(start.loaded.text),
                                                  start.restore, std::move(start.blocked));
    for (const std::string& line : told) store->notice_(line);
    return store;
}

std::unique_ptr<Store> Store::openReadOnly(const std::string& fileName, Notice notice) {
    const fs::path file(fileName);
    Loaded main = load(file);
    if (main.kind != Loaded::Kind::Good) {
        Loaded copy = load(save_files::backupOf(file));
        if (copy.kind == Loaded::Kind::Good) main = std::move(copy);
    }
    return std::unique_ptr<Store>(new Store(fileName, std::move(main.values), std::move(notice)));
}

int Store::getInt(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void Store::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    if (writer_) {
        // The next start refuses a file past the limit, so the writer never writes one.
        const std::size_t now = it != values_.end() ? save_format::lineBytes(key, it->second) : 0;
        const std::size_t after = fileBytes_ - now + save_format::lineBytes(key, value);
        if (after > save_files::kMaxFileBytes) {
            if (!toldFull_ && notice_) {
                toldFull_ = true;
                notice_("The save file " + file_ + " would grow past the " + std::to_string(save_files::kMaxFileBytes) +
                        " bytes a save file may have with the key \"" + save_format::escapeKey(key.substr(0, 40)) +
                        "\"; that change (and any later one that would make the file larger) is not kept, and " +
                        "the last good save stays as it is.");
            }
            return;
        }
        fileBytes_ = after;
    }
    if (it != values_.end())
        it->second = value;
    else
        values_.emplace(std::string(key), value);
    if (!writer_) return;
    if (auto p = pending_.find(key); p != pending_.end())
        p->second = value;
    else
        pending_.emplace(std::string(key), value);
}

bool Store::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::endFrame() {
    if (!writer_) return;
    if (!pending_.empty()) writer_->submit(std::exchange(pending_, {}));
    deliverNotices();
}

bool Store::commitNow() {
    if (!writer_) return true;
    // Handed over even when empty: an earlier write that failed is retried.
    writer_->waitFor(writer_->submit(std::exchange(pending_, {})));
    deliverNotices();
    return !writer_->unsaved();
}

void Store::waitIdle() {
    if (!writer_) return;
    writer_->waitFor(writer_->lastSubmitted());
    deliverNotices();
}

std::map<std::string, int, std::less<>> Store::snapshot() const { return values_; }

const std::string& Store::file() const { return file_; }

bool Store::saving() const { return writer_ != nullptr; }

void Store::deliverNotices() {
    for (const std::string& line : writer_->takeNotices())
        if (notice_) notice_(line);
}

}  // namespace jc
