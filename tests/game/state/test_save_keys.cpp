/*
 * Holds the list of save keys in the code against the table in the docs, in both directions, so a
 * key added or removed on one side alone fails. Both sides are multisets, which keeps a duplicate
 * visible as a count of 2.
 */
#include "game/state/save_keys.hpp"
#include "support/clone_paths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace jc::test {
namespace {

// The keys the save file page's table describes, in its first column.
std::multiset<std::string> documentedKeys() {
    std::ifstream in(std::string(sourceDir()) + "/docs/save_file.md");
    std::multiset<std::string> keys;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        // Any other second-level heading ends the table's section; a "### " line does not match
        // and leaves the state as it was.
        if (line.rfind("## ", 0) == 0) inTable = line == "## The keys";
        if (!inTable || line.rfind("| `", 0) != 0) continue;
        // The row prefix is three characters long, so in "| `Mode` |" the closing backtick is
        // found at 7 and substr(3, 4) gives "Mode".
        const size_t end = line.find('`', 3);
        if (end != std::string::npos) keys.insert(line.substr(3, end - 3));
    }
    return keys;
}

TEST(SaveKeys, ThePageDescribesEveryKeyOfTheListAndNoOther) {
    std::multiset<std::string> listed;
    for (std::string_view k : keys::kAll) listed.insert(std::string(k));
    for (std::string_view k : keys::kPatterns) listed.insert(std::string(k));
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "a key listed twice";
    const std::multiset<std::string> documented = documentedKeys();
    ASSERT_FALSE(documented.empty()) << "docs/save_file.md has no table under \"## The keys\"";
    for (const std::string& k : listed) EXPECT_EQ(documented.count(k), 1u) << k << " is not described once";
    for (const std::string& k : documented) EXPECT_EQ(listed.count(k), 1u) << k << " is described but not in the list";
}

}  // namespace
}  // namespace jc::test
