// The town, its routes and its traffic in data/ are the generator's own output: running it again
// into an empty folder gives the same files, byte for byte (a file re-saved by hand or by an
// editor, or a generator changed without regenerating, shows up here).
#include "support/clone_paths.hpp"
#include "support/file_bytes.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace jc::test {
namespace {

TEST(TownGenerator, RegeneratesTheCommittedDataByteForByte) {
    TempFolder out;
    const std::filesystem::path source = sourceDir();
    ProcessResult run =
        runProcess(pythonPath(), {(source / "scripts/make_town.py").string(), "--out", out.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* name : {"town.json", "levels.json", "traffic.json"}) {
        SCOPED_TRACE(name);
        const std::string made = readBytes(out / name);
        ASSERT_FALSE(made.empty());
        const std::string committed = readBytes(source / "data" / name);
        // Not EXPECT_EQ on the texts: a 130 KB diff helps nobody; the first differing line does.
        if (made != committed) {
            size_t at = 0;
            while (at < made.size() && at < committed.size() && made[at] == committed[at]) ++at;
            const size_t line = static_cast<size_t>(std::count(made.begin(), made.begin() + at, '\n')) + 1;
            ADD_FAILURE() << "data/" << name << " is not the generator's output (" << committed.size()
                          << " bytes committed, " << made.size() << " generated; first difference on line " << line
                          << "); run scripts/make_town.py and commit its output";
        }
    }
}

}  // namespace
}  // namespace jc::test
