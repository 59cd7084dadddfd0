#pragma once
// Writes the publisher's values into the Android project before a build: the package id,
// analytics key and screen orientation into the manifest, and company, product, package id and
// version into the project settings file. Each file is read whole, rewritten in memory and
// replaced atomically once; a refused value, a missing file or an empty value in the settings
// file leaves the file exactly as it was.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jc::config {

// What one rewrite of one file did.
struct FileRewrite {
    bool ok = false;
    int rewritten = 0;  // lines rewritten
    std::string error;  // when not ok
};

// Why a value cannot be written into a project file ("" when it can): it is empty, or holds a
// double quote or a line break, which would end the attribute or the line it goes into.
std::string refusedValue(std::string_view value);

class AndroidMainfestScript {
public:
    // The one rewriter, made on first use from AndroidMainfestConfig and the current folder.
    static AndroidMainfestScript& getInstance();

    bool islandscape;
    std::string companeName, productName, packageName, umentKey;
    std::string chinese_productName, chinese_packageName, chinese_umentKey;
    std::filesystem::path fpath;   // <current folder>/android/app/src/main/AndroidManifest.xml
    std::filesystem::path fpath1;  // <current folder>/android/project_settings.txt
    // Where each new value is logged; standard output unless set.
    std::function<void(const std::string&)> log;

    // The manifest's "Package_Name" and "UMENG_APPKEY" values and its screen orientation.
    FileRewrite init_pkg_value(const std::string& packageName, const std::string& umentKey);
    // The settings file's company, product, package id, "bundleVersion" 1.0 and
    // "AndroidBundleVersionCode" 1.
    FileRewrite init_pkg_value1(const std::string& gamename, const std::string& company,
                                const std::string& pacakagename);
    // Both files at once, as the command line does it: both are read and rewritten in memory
    // first, and neither is written unless both can be; should the second write still fail, the
    // first file is put back as it was.
    struct BothRewrites {
        FileRewrite manifest, settings;
    };
    BothRewrites init_both(const std::string& packageName, const std::string& umentKey, const std::string& gamename,
                           const std::string& company);
    // One delimiter rewrite of one file: the value between `bfStr` and `afStr` after `bjStr`.
    FileRewrite ReplaceValue(const std::filesystem::path& fpath, const std::string& bjStr, const std::string& bfStr,
                             const std::string& afStr, const std::string& rpconent);
    // One separator rewrite of one file: the value after `fgf` on lines holding `bjStr`.
    FileRewrite ReplaceValue1(const std::filesystem::path& fpath, const std::string& bjStr, const std::string& fgf,
                              const std::string& rpconent);
    // The line `totalStr` with its first value after `bjStr` replaced.
    static std::string replace(const std::string& totalStr, const std::string& bjStr, const std::string& bfStr,
                               const std::string& afStr, const std::string& rpconent);

private:
    AndroidMainfestScript();

    struct Step {
        bool separated;  // a separator rewrite (separator `open`), else a delimiter rewrite
        std::string marker, open, close;
        std::string value;
    };
    // The file as it is and as the steps make it, or why it cannot be rewritten.
    struct Prepared {
        FileRewrite result;
        std::string before, after;
    };
    // Applies the steps in order to the file in memory. Every step's marker must be on a line
    // with a value to rewrite. Temporary files of an earlier, stopped run are removed first.
    Prepared prepare(const std::filesystem::path& file, const std::vector<Step>& steps);
    // Writes what `prepare` made (when it could).
    static FileRewrite commit(const std::filesystem::path& file, Prepared& prepared);
    // prepare, then commit.
    FileRewrite rewrite(const std::filesystem::path& file, const std::vector<Step>& steps);
    std::vector<Step> manifestSteps(const std::string& packageName, const std::string& umentKey) const;
    static std::vector<Step> settingsSteps(const std::string& gamename, const std::string& company,
                                           const std::string& pacakagename);
};

}  // namespace jc::config
