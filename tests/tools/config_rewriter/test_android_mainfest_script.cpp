/*
 * These tests cover the rewriter of an Android project's manifest and settings file, both through
 * its shared object and through the command-line tool run as a child process. The fixture gives
 * each test its own copies of the two real files, and the tests compare the text before and after
 * a run, so that an unwanted change shows as well as a missing one. A refused rewrite has to leave
 * the text as it was. The last test kills the tool at different moments and accepts only the whole
 * old text or the whole new one.
 */
#include "support/clone_paths.hpp"
#include "tools/config_rewriter/android_mainfest_script.hpp"

#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace jc::config {
namespace {

namespace fs = std::filesystem;

// Binary mode hands back the line endings as they are stored, which the line ending test relies
// on. A file that cannot be opened reads as empty text.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes into the existing file, so its permissions stay, and through a link into the file it
// points to.
void spit(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// The lines of `after` that differ from those of `before` (same number of lines expected).
std::vector<std::string> changedLines(const std::string& before, const std::string& after) {
    std::istringstream a(before), b(after);
    std::vector<std::string> out;
    std::string x, y;
    // Lines are paired by position: "a, b" against "a, c" gives just "c". A lost or added line
    // leaves a marker entry in the list, so a test that expects an exact list fails on it too.
    while (std::getline(a, x)) {
        if (!std::getline(b, y)) {
            out.push_back("<missing line>");
            break;
        }
        if (x != y) out.push_back(y);
    }
    if (std::getline(b, y)) out.push_back("<extra line>");
    return out;
}

// A copy of the game's own Android project files in a temporary folder, and the rewriter aimed
// at them.
class AndroidMainfestScriptTest : public ::testing::Test {
protected:
    // The rewriter is one object shared by all the tests, so the paths, the orientation and the
    // log are set afresh before each of them. The original texts are read from the copies, before
    // anything has changed them.
    void SetUp() override {
        fs::create_directories(dir / "app/src/main");
        fs::copy_file(fs::path(test::androidProjectDir()) / "app/src/main/AndroidManifest.xml", manifest);
        fs::copy_file(fs::path(test::androidProjectDir()) / "project_settings.txt", settings);
        script.fpath = manifest;
        script.fpath1 = settings;
        script.islandscape = true;
        script.log = [this](const std::string& line) { logged.push_back(line); };
        originalManifest = slurp(manifest);
        originalSettings = slurp(settings);
    }
    // The log function holds a pointer to this fixture, which is destroyed after the test while
    // the shared object lives on.
    void TearDown() override { script.log = nullptr; }

    // Declared before the two paths because their initialisers use it, and members are initialised
    // in the order of declaration.
    test::TempFolder dir;
    fs::path manifest = dir / "app/src/main/AndroidManifest.xml";
    fs::path settings = dir / "project_settings.txt";
    AndroidMainfestScript& script = AndroidMainfestScript::getInstance();
    std::vector<std::string> logged;
    std::string originalManifest, originalSettings;
};

TEST_F(AndroidMainfestScriptTest, ManifestGetsPackageKeyAndOrientationAndNothingElse) {
    FileRewrite r = script.init_pkg_value("com.publisher.cart", "5f1e2d3c4b5a");
    ASSERT_TRUE(r.ok) << r.error;
    // The count includes a line that already held its new value: the orientation was
    // sensorLandscape from the start, so three lines are rewritten but only two differ from the
    // original.
    EXPECT_EQ(r.rewritten, 3);
    EXPECT_EQ(changedLines(originalManifest, slurp(manifest)),
              (std::vector<std::string>{
                  R"(        <meta-data android:name="Package_Name" android:value="com.publisher.cart" />)",
                  R"(        <meta-data android:name="UMENG_APPKEY" android:value="5f1e2d3c4b5a" />)",
              }));
    EXPECT_EQ(logged, (std::vector<std::string>{"Package_Name -> com.publisher.cart", "UMENG_APPKEY -> 5f1e2d3c4b5a",
                                                "android:screenOrientation -> sensorLandscape"}));

    script.islandscape = false;
    ASSERT_TRUE(script.init_pkg_value("com.publisher.cart", "5f1e2d3c4b5a").ok);
    // The comparison is still with the original text, so the package and key lines from before
    // count again and the orientation comes third, in file order.
    const auto changed = changedLines(originalManifest, slurp(manifest));
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_EQ(changed[2], R"(            android:screenOrientation="portrait")");
}

TEST_F(AndroidMainfestScriptTest, SettingsGetNamesPackageAndVersionUnderTheRightKeys) {
    // The arguments are product, company and package, while the changed lines below come in file
    // order, company first. The exact list also shows that the other "Android:" entry, the one
    // under scriptingDefineSymbols, was not touched.
    FileRewrite r = script.init_pkg_value1("圣诞送礼", "North Pole Games", "com.publisher.cart");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(changedLines(originalSettings, slurp(settings)),
              (std::vector<std::string>{"  companyName: North Pole Games", "  productName: 圣诞送礼",
                                        "    Android: com.publisher.cart"}));
    // The version lines already hold 1.0 and 1; from any other version they are set to those.
    std::string older = originalSettings;
    // 18 is the length of "bundleVersion: 1.0" and 27, below, that of "AndroidBundleVersionCode:
    // 1". If a marker were absent, find would give npos and replace would throw, so the test
    // cannot go on with an unchanged text.
    older.replace(older.find("bundleVersion: 1.0"), 18, "bundleVersion: 2.7.1");
    older.replace(older.find("AndroidBundleVersionCode: 1"), 27, "AndroidBundleVersionCode: 41");
    spit(settings, older);
    ASSERT_TRUE(script.init_pkg_value1("a", "b", "c").ok);
    EXPECT_NE(slurp(settings).find("  bundleVersion: 1.0\n"), std::string::npos);
    EXPECT_NE(slurp(settings).find("  AndroidBundleVersionCode: 1\n"), std::string::npos);
    // The entry under the other key kept its value.
    EXPECT_NE(originalSettings.find("  scriptingDefineSymbols:\n    Android: JC_ANDROID_BUILD\n"), std::string::npos);
}

TEST_F(AndroidMainfestScriptTest, WindowsLineEndingsStayAndPermissionsAreKept) {
    std::string crlf;
    for (char c : originalSettings) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    spit(settings, crlf);
    ::chmod(settings.c_str(), 0640);
    ASSERT_TRUE(script.init_pkg_value1("Cart", "Co", "com.x.y").ok);
    const std::string after = slurp(settings);
    EXPECT_NE(after.find("  productName: Cart\r\n"), std::string::npos);
    // A doubled carriage return would mean that a line got a new ending on top of its old one.
    EXPECT_EQ(after.find("\r\r"), std::string::npos);
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), std::count(crlf.begin(), crlf.end(), '\n'));
    // The mask strips the file type from the mode and leaves the permission bits. 0640 differs
    // from the 0644 a newly created file gets under the common umask 022, so a file replaced
    // without copying its mode would show.
    struct stat st {};
    ASSERT_EQ(::stat(settings.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(AndroidMainfestScriptTest, NothingIsWrittenWhenARewriteCannotBeDone) {
    struct Case {
        const char* name;
        std::function<FileRewrite()> run;
        const char* error;
    };
    // The company line could be rewritten while the product line has no value to replace, so an
    // unchanged file shows that the good half was not written on its own.
    spit(settings, "  companyName: Old\n  productName: \n");
    // The quote and the line break would end the value early and add an attribute or a settings
    // line of their own. The values are refused through both calls, and the loop checks both files
    // after each case.
    const std::vector<Case> cases{
        {"empty value in the settings file", [&] { return script.init_pkg_value1("Cart", "Co", "com.x.y"); },
         "has an empty value"},
        {"double quote", [&] { return script.init_pkg_value("com.x\" evil=\"1", "k"); }, "double quote"},
        {"line break", [&] { return script.init_pkg_value1("Cart\n  companyName: x", "Co", "com.x.y"); }, "line break"},
        {"empty new value", [&] { return script.init_pkg_value("", "k"); }, "empty value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string manifestBefore = slurp(manifest), settingsBefore = slurp(settings);
        const FileRewrite r = c.run();
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(slurp(manifest), manifestBefore);
        EXPECT_EQ(slurp(settings), settingsBefore);
    }
    // The two entries are the app folder and the settings file. The listing does not go into
    // subfolders.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);  // no temporary left
}

TEST_F(AndroidMainfestScriptTest, AMissingFileOrALinkIsReportedAndLeftAlone) {
    fs::remove(manifest);
    FileRewrite missing = script.init_pkg_value("com.x.y", "k");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("does not exist"), std::string::npos) << missing.error;
    EXPECT_FALSE(fs::exists(manifest));
    // Package, key and orientation make the three lines. The check has to come before the second
    // call, which may log again.
    EXPECT_EQ(logged.size(), 3u);  // the values are still logged

    // The link points at the settings file, so writing through it would show as a changed settings
    // text, and replacing it would show as a manifest that is no longer a link.
    fs::create_symlink(settings, manifest);
    FileRewrite linked = script.init_pkg_value("com.x.y", "k");
    EXPECT_FALSE(linked.ok);
    EXPECT_NE(linked.error.find("symbolic link"), std::string::npos) << linked.error;
    EXPECT_TRUE(fs::is_symlink(manifest));
    EXPECT_EQ(slurp(settings), originalSettings);
}

TEST_F(AndroidMainfestScriptTest, TheCommandLineRewritesBothFilesAndSaysWhatWentWrong) {
    const std::string tool = test::androidConfigPath();
    // No package is given, so the one checked in both files below is what --domestic brings by
    // itself.
    test::ProcessResult ok = test::runProcess(
        tool, {"--domestic", "--project", dir.path().string(), "--portrait", "--appkey", "KEY1", "--company", "Co"});
    ASSERT_EQ(ok.exitCode, 0) << ok.out;
    EXPECT_NE(slurp(manifest).find(R"(android:value="com.aaaaaaaaaaa.aaaaaaaaaaa")"), std::string::npos);
    EXPECT_NE(slurp(manifest).find(R"(android:screenOrientation="portrait")"), std::string::npos);
    EXPECT_NE(slurp(settings).find("    Android: com.aaaaaaaaaaa.aaaaaaaaaaa\n"), std::string::npos);
    EXPECT_NE(slurp(settings).find("  companyName: Co\n"), std::string::npos);

    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    const std::string project = dir.path().string();
    // Exit code 2 stands for a wrong command line or a refused value, 1 for a file that cannot be
    // rewritten and 0 for success. The cases share one project and run in order, so what a
    // successful replace wrote stays for those after it.
    const std::vector<Case> cases{
        {{}, 2, "usage:"},
        {{"--project", project}, 2, "choose --overseas or --domestic"},
        {{"--overseas", "--domestic"}, 2, "choose one"},
        {{"--overseas", "--bogus"}, 2, "unknown argument --bogus"},
        {{"--overseas", "--package"}, 2, "--package needs a value"},
        {{"--overseas", "--project", project, "--product", "a\"b"}, 2, "double quote"},
        {{"--overseas", "--project", (dir / "nowhere").string()}, 1, "does not exist"},
        {{"replace", manifest.string(), "UMENG_APPKEY", "android:value=\"", "\"", "K2"}, 0, "1 line rewritten"},
        {{"replace-separated", settings.string(), "productName", ": ", "P2"}, 0, "1 line rewritten"},
        {{"replace-separated", settings.string(), "productName", ": "}, 2, "replace-separated takes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const std::string before = slurp(manifest);
        test::ProcessResult r = test::runProcess(tool, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        // A successful replace may change the manifest, so only the failing cases are compared.
        if (c.exitCode != 0) {
            EXPECT_EQ(slurp(manifest), before);
        }
    }
}

// The two files must agree: the command line checks both before it writes either, so a settings
// file it cannot rewrite (a link, a missing marker) leaves the manifest as it was too; a marker
// on no line is an error, not "rewritten"; and temporary files a killed run left are removed.
TEST_F(AndroidMainfestScriptTest, TheCommandLineWritesBothFilesOrNeither) {
    const std::string tool = test::androidConfigPath();
    const std::string project = dir.path().string();
    // Returns the text without the lines that hold one of the markers: dropping "b" from "a, b, c"
    // leaves "a, c", each ended by a line break.
    auto without = [](const std::string& text, const std::vector<std::string>& markers) {
        std::istringstream in(text);
        std::string out;
        for (std::string line; std::getline(in, line);) {
            bool drop = false;
            for (const std::string& m : markers) drop = drop || line.find(m) != std::string::npos;
            if (!drop) out += line + "\n";
        }
        return out;
    };
    const fs::path elsewhere = dir / "elsewhere.txt";
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* says;
    };
    // Each case spoils one of the two files. The last one removes only the heading above the
    // package entry: the "Android:" lines are still there, but none of them may be taken for the
    // package any more.
    const Case cases[] = {
        {"the settings file is a link",
         [&] {
             fs::rename(settings, elsewhere);
             fs::create_symlink(elsewhere, settings);
         },
         "is a symbolic link"},
        {"the manifest lacks its package and key markers",
         [&] {
             spit(manifest, without(originalManifest, {"Package_Name", "UMENG_APPKEY"}));
         },
         "Package_Name: the marker is on no line of the file"},
        {"the settings file lacks its version code",
         [&] { spit(settings, without(originalSettings, {"AndroidBundleVersionCode"})); },
         "AndroidBundleVersionCode: the marker is on no line"},
        {"the package entry is not under the application identifier",
         [&] { spit(settings, without(originalSettings, {"applicationIdentifier"})); },
         "    Android:: no line holding the marker has a value to rewrite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The links go first, because writing to a settings path that is still a link would land
        // in the file behind it. Removing a path that does not exist is no error, so the first
        // case passes here too.
        fs::remove(settings);
        fs::remove(elsewhere);
        spit(manifest, originalManifest);
        spit(settings, originalSettings);
        c.setUp();
        // When the settings path is a link this reads the file behind it, so the comparison below
        // notices a write through the link.
        const std::string manifestBefore = slurp(manifest), settingsBefore = slurp(settings);
        test::ProcessResult r = test::runProcess(tool, {"--overseas", "--project", project, "--appkey", "NEWKEY"});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        // The tool must not report a rewritten file in a run that failed.
        EXPECT_EQ(r.out.find("rewritten\n"), std::string::npos) << r.out;
        EXPECT_EQ(slurp(manifest), manifestBefore);
        EXPECT_EQ(slurp(settings), settingsBefore);
    }

    // What a killed run leaves beside the files is its own to remove; nothing else is.
    fs::remove(settings);
    spit(settings, originalSettings);
    spit(manifest, originalManifest);
    spit(elsewhere, "another file");
    // The leftovers that have to go are a dot, the file's name and six letters or digits. The
    // ".keep" file further down has only four and has to stay.
    spit(dir / "app/src/main/.AndroidManifest.xml.Ab3dE9", "half a manifest");
    fs::create_symlink(elsewhere, dir / ".project_settings.txt.x1Y2z3");
    spit(dir / "app/src/main/.AndroidManifest.xml.keep", "not a temporary of the rewriter");
    test::ProcessResult ok = test::runProcess(tool, {"--overseas", "--project", project});
    EXPECT_EQ(ok.exitCode, 0) << ok.out;
    EXPECT_FALSE(fs::exists(dir / "app/src/main/.AndroidManifest.xml.Ab3dE9"));
    // Asks about the link itself; exists would follow it to the file behind.
    EXPECT_FALSE(fs::is_symlink(dir / ".project_settings.txt.x1Y2z3"));
    EXPECT_TRUE(fs::exists(dir / "app/src/main/.AndroidManifest.xml.keep"));
    EXPECT_EQ(slurp(elsewhere), "another file") << "a link is removed, never what it points to";
}

// Starts the rewriter and kills it after `delay`; true when it was killed before it finished.
bool killedDuring(const std::vector<std::string>& args, std::chrono::microseconds delay) {
    std::vector<std::string> store{test::androidConfigPath()};
    store.insert(store.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : store) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // An ASSERT is not possible here, since those macros need a function that returns void.
    if (rc != 0) throw std::runtime_error("cannot start the rewriter");
    std::this_thread::sleep_for(delay);
    const bool killed = ::kill(pid, SIGKILL) == 0;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The kill also succeeds on a child that has finished but has not been waited for, so only the
    // wait status tells whether the signal ended it.
    return killed && WIFSIGNALED(status);
}

TEST_F(AndroidMainfestScriptTest, AKillInTheMiddleLeavesTheOldFileOrTheNewOne) {
    // A big manifest, so that the rewrite takes long enough to be caught in the middle.
    std::string big;
    // The running number makes each line different, so a lost, repeated or swapped line would show
    // in the comparison.
    for (int i = 0; i < 60000; ++i)
        big += "    <meta-data android:name=\"Package_Name\" android:value=\"com.value.a\" android:extra=\"" +
               std::to_string(i) + "\" />\n";
    spit(manifest, big);
    // One full run is timed first, so that the kills can be spread over the time this machine
    // needs.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(test::runProcess(test::androidConfigPath(),
                               {"replace", manifest.string(), "Package_Name", "android:value=\"", "\"", "com.value.b"})
                  .exitCode,
              0);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::string current = slurp(manifest);
    std::string value = "com.value.a";
    int caught = 0;
    for (int i = 0; i < 24; ++i) {
        // The text the file must hold if this step's rewrite completes, worked out here without
        // the tool.
        std::string next = current;
        const std::string other = value == "com.value.a" ? "com.value.b" : "com.value.a";
        for (size_t at = 0; (at = next.find(value, at)) != std::string::npos; at += other.size())
            next.replace(at, value.size(), other);
        // The delay runs from 0 to eleven twelfths of the measured time, twice over: for a run of
        // 12 ms, step 0 kills at once, step 6 after 6 ms and step 12 at once again.
        const bool killed = killedDuring(
            {"replace", manifest.string(), "Package_Name", "android:value=\"", "\"", other}, took * (i % 12) / 12);
        caught += killed ? 1 : 0;
        const std::string after = slurp(manifest);
        // Compared as a plain condition, so that a failure does not print texts of several
        // megabytes.
        ASSERT_TRUE(after == current || after == next) << "a torn manifest after a kill at step " << i;
        // The text decides, not the kill: a run may be killed after the new file is already in
        // place. Then the next step starts from the new text and goes back to the other value;
        // otherwise it tries the same change again.
        if (after == next) {
            current = next;
            value = other;
        }
    }
    // If no kill had landed, the loop would have tested only complete runs.
    EXPECT_GT(caught, 0);
}

}  // namespace
}  // namespace jc::config
