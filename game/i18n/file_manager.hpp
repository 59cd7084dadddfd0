#pragma once
// A developer aid: collects the texts of scene labels that the text table lacks into a file of
// table rows, {"1.0","","text"}, one a line, to be translated and pasted into the table. The
// file is "languageconfig.txt" in the game's data folder (beside the save file) and is written
// only while the language manager's printTextArrr is on. Nothing in the game calls it.
#include "engine/core/per_engine.hpp"
#include "engine/engine.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace jc {

class FileManager final : public Behaviour {
    JC_COMPONENT(FileManager)
public:
    // Texts already harvested in this run (each with an empty value).
    static inline PerEngine<std::map<std::string, std::string, std::less<>>> addht;

    // The harvest file: languageconfig.txt in the data folder; empty with no save file.
    static std::filesystem::path harvestFile();
    // Deletes the harvest file, if there is one; `gopart` plays no part.
    void addRootText(GameObject& gopart);
    // Writes a row for every label text under `gopart` (inactive ones included) that is not
    // numeric and was not harvested before in this run.
    void partText(GameObject& gopart);
    // Appends `Strings` and a line break to the file at `Path`, replacing the file atomically;
    // only with a manager whose printTextArrr is on. A link or anything but a plain file in the
    // file's place is left alone and logged.
    static void WriteFile(const std::string& Path, const std::string& Strings);
    // The whole text is an optional sign, digits, an optional point and digits, each part
    // optional: "", "+", "." and "-3.5" are numeric.
    static bool IsNumeric(const std::string& value);
};

}  // namespace jc
