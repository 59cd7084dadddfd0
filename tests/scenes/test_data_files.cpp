#include "scenes/data_files.hpp"
#include "support/clone_paths.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace jc::scenes {
namespace {

// The phone copies exactly the listed files out of its assets before the game reads any, so a
// file added to data/ and left off the list would be missing there.
TEST(DataFiles, ListEveryFileOfTheDataFolderAndNothingElse) {
    std::set<std::string> listed;
    for (const DataFile& f : dataFiles()) {
        EXPECT_TRUE(listed.insert(f.name).second) << f.name << " twice";
        EXPECT_NE(f.use, nullptr) << f.name;
    }
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(test::dataDir()))
        present.insert(entry.path().filename().string());
    EXPECT_EQ(listed, present);
}

}  // namespace
}  // namespace jc::scenes
