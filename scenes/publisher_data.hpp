#pragma once
// The publisher's settings the game itself shows or opens, from data/publisher.json: the game's
// store page (the classic flow's rating), the publisher's other games (the classic flow's
// in-house ad, and the desktop host's MORE GAMES page), and the message SHARE sends, in both
// languages. A publisher's build changes that file, not the code.
#include "scenes/data_file.hpp"

#include <filesystem>
#include <string>

namespace jc::scenes {

using PublisherDataError = DataFileError;

struct PublisherData {
    std::string storePage;
    std::string moreGames;
    struct Texts {
        std::string english, chinese;
        const std::string& in(bool chineseBuild) const { return chineseBuild ? chinese : english; }
    };
    Texts shareSubject;
    Texts shareText;
};

// Parses and checks a publisher file: every field there, the addresses http or https (the web
// rule the phone and the desktop open addresses by), the texts not empty and at most 1000
// bytes. PublisherDataError naming the file and the field otherwise.
PublisherData parsePublisherData(const std::string& text, const std::string& fileName);
// The game's publisher file, read once and kept; a file that failed is read again next time.
const PublisherData& gamePublisherData();
// Reads another file from now on (empty: the game's own data/publisher.json again).
void usePublisherFile(const std::filesystem::path& file);

}  // namespace jc::scenes
