#include "game/i18n/file_manager.hpp"

#include "game/i18n/language_manager.hpp"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jc {

JC_NO_METHODS(FileManager)

namespace fs = std::filesystem;

namespace {

std::string problem(const std::string& what, const fs::path& file, int err) {
    return what + " " + file.string() + ": " + std::strerror(err);
}

// The current contents of the harvest file: empty when there is none, nothing (with `error`)
// when its place holds a link, a folder or anything else that is not a plain file.
std::optional<std::string> readPlain(const fs::path& file, std::string& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::string();
        error = problem("cannot open", file, errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = file.string() + " is not a plain file";
        return std::nullopt;
    }
    std::string bytes;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = problem("cannot read", file, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// Writes `bytes` as the new `file`: a fresh temporary file beside it (never through a link left
// there), flushed, renamed over the file, and the folder flushed.
std::string replaceWhole(const fs::path& file, std::string_view bytes) {
    const fs::path temp = file.string() + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0644);
    if (fd < 0) return problem("cannot create", temp, errno);
    std::string error;
    for (size_t done = 0; done < bytes.size() && error.empty();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            error = problem("cannot write", temp, n < 0 ? errno : EIO);
        else
            done += static_cast<size_t>(n);
    }
    if (error.empty() && ::fsync(fd) != 0) error = problem("cannot flush", temp, errno);
    if (::close(fd) != 0 && error.empty()) error = problem("cannot close", temp, errno);
    if (error.empty() && ::rename(temp.c_str(), file.c_str()) != 0) error = problem("cannot replace", file, errno);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

fs::path FileManager::harvestFile() {
    const fs::path& save = Engine::current().store().file();
    if (save.empty()) return {};
    return save.parent_path() / "languageconfig.txt";
}

void FileManager::addRootText(GameObject&) {
    const fs::path file = harvestFile();
    if (file.empty()) return;
    std::error_code ec;
    fs::remove(file, ec);  // a link in its place goes, not what it points to
}

void FileManager::partText(GameObject& gopart) {
    const std::string file = harvestFile().string();
    for (Text* label : gopart.getComponentsInChildren<Text>(true)) {
        const std::string& text = label->text;
        if (addht.contains(text) || IsNumeric(text)) continue;
        addht.emplace(text, "");
        WriteFile(file, "{\"1.0\",\"\",\"" + text + "\"},");
    }
}

void FileManager::WriteFile(const std::string& Path, const std::string& Strings) {
    const LanguageManager* manager = LanguageManager::_instance.get();
    if (!manager || !manager->printTextArrr) return;
    if (Path.empty()) {
        Log::warning("FileManager: no data folder to write the harvest into");
        return;
    }
    std::string error;
    std::optional<std::string> bytes = readPlain(Path, error);
    if (bytes) {
        *bytes += Strings;
        *bytes += '\n';
        error = replaceWhole(Path, *bytes);
    }
    if (!error.empty()) Log::warning("FileManager: the harvest was not written: " + error);
}

bool FileManager::IsNumeric(const std::string& value) {
    size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
    while (i < value.size() && isDigit(value[i])) ++i;
    if (i < value.size() && value[i] == '.') ++i;
    while (i < value.size() && isDigit(value[i])) ++i;
    return i == value.size();
}

}  // namespace jc
