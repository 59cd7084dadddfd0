#pragma once
// The one way the game reads its data files (data/carts.json, levels.json, town.json and
// traffic.json): only a regular file of a sane size is read, and never a pipe or a device put in
// its place (which could block the game or feed it without end); its JSON is parsed so that a
// value the parser cannot hold (1e400) is named by where it stands; and every value is checked,
// each bad one raising DataFileError with the file and the field ("carts.json: cart 2 driving:
// 'topSpeed' must be from ..."). Nothing of a bad file is half used.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace jc::scenes {

class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's data files are a few tens of kilobytes; far larger is not one of them.
inline constexpr std::size_t kMaxDataFileBytes = 16u << 20;

// The text of a data file; DataFileError when it is missing, is not a regular file, is larger
// than kMaxDataFileBytes or cannot be read.
std::string readDataFile(const std::filesystem::path& file);
// The folder the game's data files ship in (set when the game is built).
std::filesystem::path dataFolder();

// Checks the values of one data file, naming the file and the field in every error.
class DataReader {
public:
    using json = nlohmann::json;
    explicit DataReader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void fail(const std::string& where, const std::string& problem) const;
    // The document; a file that is not JSON, or holds a value JSON numbers cannot hold, fails.
    // It must be one object with a "format" header.
    json parse(const std::string& text) const;
    // Runs the checks of a parsed document; a value of the wrong kind the checks did not catch
    // fails as the file's own error, never as a parser's exception.
    template <typename Check>
    auto check(Check&& run) const -> decltype(run()) {
        try {
            return run();
        } catch (const json::exception& e) {
            fail("", "the file cannot be read (" + message(e) + ")");
        }
    }

    const json& field(const json& obj, const char* name, const std::string& where) const;
    // A finite number of at most 1e6 in size.
    float number(const json& v, const std::string& where) const;
    // A list of exactly `count` such numbers ([x, z] or [x, z, heading]).
    std::vector<float> numbers(const json& v, std::size_t count, const std::string& where) const;
    // A whole number from `min` to `max`; `what` describes it for the message.
    int wholeNumber(const json& v, long long min, long long max, const std::string& where,
                    const std::string& what) const;
    // A text that is not empty.
    std::string text(const json& v, const std::string& where, const std::string& what) const;

    // The parser's own message without its "[json.exception.parse_error.101]" prefix.
    static std::string message(const json::exception& e);

private:
    std::string file_;
};

// A game data file read once and kept, or another file a test or tool chose instead; a file
// that failed is read again next time.
template <typename Data>
class GameDataFile {
public:
    using Parse = Data (*)(const std::string& text, const std::string& fileName);
    GameDataFile(const char* name, Parse parse) : name_(name), parse_(parse) {}
    void use(const std::filesystem::path& file) {
        override_ = file;
        data_.reset();
    }
    std::filesystem::path file() const { return override_.empty() ? dataFolder() / name_ : override_; }
    const Data& get() {
        if (!data_) data_ = parse_(readDataFile(file()), file().string());
        return *data_;
    }

private:
    const char* name_;
    Parse parse_;
    std::filesystem::path override_;
    std::optional<Data> data_;
};

}  // namespace jc::scenes
