// How the browser game's test reports a missing browser build: skipped, with the reason, in a
// plain build tree; a failure with the reason when ./test requires it (JC_REQUIRE_BROWSER=1).
#include "support/clone_paths.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

namespace jc::test {
namespace {

#if defined(JC_WITH_BROWSER_TESTS)
TEST(BrowserTestWithoutABrowserBuild, IsSkippedWithItsReasonUnlessRequired) {
    TempFolder empty;
    struct Case {
        const char* required;
        int exitCode;
        const char* says;
    };
    for (const Case c : {Case{"", 0, "[  SKIPPED ]"}, Case{"0", 0, "[  SKIPPED ]"}, Case{"1", 1, "[  FAILED  ]"}}) {
        SCOPED_TRACE(std::string("JC_REQUIRE_BROWSER=") + c.required);
        const auto r =
            runProcess(browserTestsPath(), {"--gtest_filter=BrowserGame.*"},
                       {"JC_WEB_DIST=" + empty.path().string(), std::string("JC_REQUIRE_BROWSER=") + c.required});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("no browser build in " + empty.path().string()), std::string::npos) << r.out;
    }
}
#endif

}  // namespace
}  // namespace jc::test
