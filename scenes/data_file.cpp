/*
 * Turns a data file on disk into checked values. The file's bytes are read under a size limit,
 * parsed into one JSON object, and then picked apart by small checks that either return a plain
 * value or throw. Failures leave as DataFileError, and the reader's own checks put the file name
 * and, where known, the field in front of the problem.
 */
#include "scenes/data_file.hpp"

#include "engine/store/file_io.hpp"

#include <cmath>
#include <memory>

namespace jc::scenes {
namespace {

using nlohmann::json;

// Follows where the JSON parser is in the document ("modes.1[3].checkpoints[0]"), so that a
// value the parser itself refuses (a number too large for a double) is named by its field.
class PathTracker {
public:
    // Returning true keeps the value in the document; the tracker just watches. In {"modes": {"1":
    // [10, 20, 1e400]}} the two numbers raise the array's count to 2, the third is refused before
    // its value event, and path() gives "modes.1[2]".
    bool operator()(int /*depth*/, json::parse_event_t event, const json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                stack_.push_back({false, 0, {}});
                break;
            case json::parse_event_t::array_start:
                stack_.push_back({true, 0, {}});
                break;
            case json::parse_event_t::key:
                stack_.back().key = parsed.is_string() ? parsed.get<std::string>() : "?";
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                // Popped before counting, so that a finished object or array counts as one element
                // of the array around it, not of itself.
                if (!stack_.empty()) stack_.pop_back();
                counted();
                break;
            case json::parse_event_t::value:
                counted();
                break;
        }
        return true;
    }
    std::string path() const {
        std::string out;
        for (const Level& l : stack_) {
            if (l.array)
                out += "[" + std::to_string(l.count) + "]";
            else if (!l.key.empty())
                out += (out.empty() ? "" : ".") + l.key;
        }
        return out;
    }

private:
    struct Level {
        bool array;
        long count;
        std::string key;
    };
    void counted() {
        // Objects need no count: their next key event overwrites the key.
        if (!stack_.empty() && stack_.back().array) ++stack_.back().count;
    }
    std::vector<Level> stack_;
};

}  // namespace

std::filesystem::path dataFolder() { return JC_DATA_DIR; }

std::string readDataFile(const std::filesystem::path& file) {
    files::ReadResult read = files::readRegularFile(file, kMaxDataFileBytes);
    if (read.kind == files::ReadResult::Kind::Missing) throw DataFileError(file.string() + ": there is no such file");
    if (read.kind != files::ReadResult::Kind::Read)
        throw DataFileError(file.string() + ": cannot be read: " + read.error);
    // Moved explicitly, since a member of a local is not moved by a plain return.
    return std::move(read.bytes);
}

void DataReader::fail(const std::string& where, const std::string& problem) const {
    throw DataFileError(file_ + ": " + (where.empty() ? "" : where + ": ") + problem);
}

std::string DataReader::message(const json::exception& e) {
    std::string what = e.what();
    // For "[json.exception.out_of_range.406] number overflow" this leaves "number overflow"; a
    // text without that prefix is returned whole.
    const size_t end = what.find("] ");
    return what.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
}

json DataReader::parse(const std::string& text) const {
    json doc;
    // Shared, because the parser keeps its callback by copy and the path must still be readable in
    // the catch below.
    auto tracker = std::make_shared<PathTracker>();
    try {
        doc = json::parse(text, [tracker](int depth, json::parse_event_t event, json& parsed) {
            return (*tracker)(depth, event, parsed);
        });
    } catch (const json::parse_error& e) {
        fail("", "not valid JSON (" + message(e) + ")");
    } catch (const json::exception& e) {
        // Valid JSON the parser cannot hold, such as 1e400: named by where it stands.
        fail(tracker->path(), "the value cannot be read (" + message(e) + ")");
    }
    // Checked before the header is looked up; the header's value is left to the caller.
    if (!doc.is_object()) fail("", "the file must hold one JSON object");
    if (!doc.contains("format")) fail("", "the \"format\" header is missing");
    return doc;
}

const json& DataReader::field(const json& obj, const char* name, const std::string& where) const {
    auto it = obj.find(name);
    // find also gives end() when obj is not an object, so that case is reported as a missing
    // field. fail never returns, which makes the dereference below valid.
    if (it == obj.end()) fail(where, std::string("the field \"") + name + "\" is missing");
    return *it;
}

float DataReader::number(const json& v, const std::string& where) const {
    if (!v.is_number()) fail(where, "expected a number, found " + std::string(v.type_name()));
    const double d = v.get<double>();
    // Tested as a double, before narrowing: 1000000 passes, 1000001 does not.
    if (!std::isfinite(d) || std::fabs(d) > 1e6) fail(where, "the number is out of range");
    return static_cast<float>(d);
}

std::vector<float> DataReader::numbers(const json& v, size_t count, const std::string& where) const {
    if (!v.is_array() || v.size() != count) fail(where, "expected a list of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    // Elements share the list's own place in errors, without an index.
    for (size_t i = 0; i < count; ++i) out.push_back(number(v[i], where));
    return out;
}

int DataReader::wholeNumber(const json& v, long long min, long long max, const std::string& where,
                            const std::string& what) const {
    // An unsigned number past the signed range is no more in range than a negative one.
    const bool whole = v.is_number_integer() &&
                       !(v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(max));
    if (!whole || v.get<long long>() < min || v.get<long long>() > max) fail(where, what);
    return static_cast<int>(v.get<long long>());
}

std::string DataReader::text(const json& v, const std::string& where, const std::string& what) const {
    // The type is tested first, since get would throw the parser's own exception on another kind.
    // A text of spaces passes.
    if (!v.is_string() || v.get<std::string>().empty()) fail(where, what);
    return v.get<std::string>();
}

}  // namespace jc::scenes
