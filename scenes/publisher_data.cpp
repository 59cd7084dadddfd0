/*
 * Turns the JSON text of a publisher file into a checked PublisherData, going through one
 * DataReader that is told the file's name and, for each failure, the field at fault. The same
 * parser is handed to a single shared holder, through which the game reads its settings and
 * switches to another file.
 */
#include "scenes/publisher_data.hpp"

#include "platform/android/web_address.hpp"

namespace jc::scenes {
namespace {

using json = nlohmann::json;

// Counted in bytes, not characters: Chinese takes mostly three bytes a character in UTF-8, so
// about 333 characters fit. The messages below spell the number out and have to change with it.
constexpr size_t kMaxTextBytes = 1000;

// `name` is the key inside `obj`, while `where` is the path put in messages, so a nested text is
// reported as "shareText.en" and not just "en".
std::string text(const DataReader& r, const json& obj, const char* name, const std::string& where) {
    std::string s = r.text(r.field(obj, name, where), where, "must be 1 to 1000 bytes of text");
    if (s.size() > kMaxTextBytes) r.fail(where, "must be 1 to 1000 bytes of text");
    return s;
}

std::string address(const DataReader& r, const json& doc, const char* name) {
    std::string s = text(r, doc, name, name);
    if (!isOpenableWebAddress(s)) r.fail(name, "must be an http or https address, not " + printableAddress(s));
    return s;
}

PublisherData::Texts texts(const DataReader& r, const json& doc, const char* name) {
    const json& both = r.field(doc, name, name);
    // Tested before the languages are looked up, so a plain string in this place is answered with
    // the shape it needs.
    if (!both.is_object()) r.fail(name, "must be {\"en\": TEXT, \"zh\": TEXT}");
    return {text(r, both, "en", std::string(name) + ".en"), text(r, both, "zh", std::string(name) + ".zh")};
}

GameDataFile<PublisherData> g_publisher("publisher.json", parsePublisherData);

}  // namespace

PublisherData parsePublisherData(const std::string& content, const std::string& fileName) {
    DataReader r(fileName);
    const json doc = r.parse(content);
    return r.check([&] {
        PublisherData out;
        out.storePage = address(r, doc, "storePage");
        out.moreGames = address(r, doc, "moreGames");
        out.shareSubject = texts(r, doc, "shareSubject");
        out.shareText = texts(r, doc, "shareText");
        return out;
    });
}

const PublisherData& gamePublisherData() { return g_publisher.get(); }
void usePublisherFile(const std::filesystem::path& file) { g_publisher.use(file); }

}  // namespace jc::scenes
