/*
 * Gathers label texts not yet met in this run and appends them as table rows to one file. partText
 * filters the labels through addht and IsNumeric and hands each new row to WriteFile, which reads
 * the whole file, adds the row and replaces the file, so every new text costs one rewrite.
 */
#include "game/i18n/file_manager.hpp"

#include "engine/store/file_io.hpp"
#include "game/i18n/language_manager.hpp"

#include <sys/stat.h>

namespace jc {

JC_NO_METHODS(FileManager)

namespace fs = std::filesystem;

namespace {

// The harvest never grows anywhere near this; anything larger in its place is not ours.
constexpr std::size_t kMaxHarvestBytes = 4u << 20;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

fs::path FileManager::harvestFile() {
    const fs::path& save = Engine::current().store().file();
    // Without this, an empty path would turn into a bare file name, relative to the working
    // directory.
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
        if (addht->contains(text) || IsNumeric(text)) continue;
        // Recorded before the next label is looked at, so a text carried by two labels gives one
        // row.
        addht->emplace(text, "");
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
    // A link in the file's place is not followed, not even to read what it points to.
    struct stat st {};
    std::string error;
    if (::lstat(Path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = Path + " is not a plain file";
    } else {
        files::ReadResult old = files::readRegularFile(Path, kMaxHarvestBytes);
        // A file that could not be read ends the write here; going on could lose its contents to
        // the replacement.
        if (old.kind == files::ReadResult::Kind::Denied || old.kind == files::ReadResult::Kind::Failed) {
            error = Path + ": " + old.error;
        } else {
            old.bytes += Strings;
            old.bytes += '\n';
            error = files::replaceAtomically(Path, old.bytes);
        }
    }
    if (!error.empty()) Log::warning("FileManager: the harvest was not written: " + error);
}

bool FileManager::IsNumeric(const std::string& value) {
    size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
    while (i < value.size() && isDigit(value[i])) ++i;
    if (i < value.size() && value[i] == '.') ++i;
    while (i < value.size() && isDigit(value[i])) ++i;
    // Each step above only moves i forward, so anything left over shows as i short of the end:
    // "-3.5" gets to 4 of 4, "12:30" stops at 2 of 5.
    return i == value.size();
}

}  // namespace jc
