// android_config: writes the publisher's values into the Android project before a build.
//
//   android_config --overseas|--domestic [--project DIR] [--portrait] [--package ID]
//                  [--appkey KEY] [--product NAME] [--company NAME]
//       rewrites DIR/app/src/main/AndroidManifest.xml and DIR/project_settings.txt (DIR is
//       ./android by default) with the chosen set of values, each overridable by its flag
//   android_config replace FILE MARKER OPEN CLOSE VALUE
//       the value between OPEN and CLOSE after MARKER, on every line holding MARKER
//   android_config replace-separated FILE MARKER SEPARATOR VALUE
//       the value after SEPARATOR, on every line holding MARKER
//
// Exit status: 0 done, 1 a file could not be rewritten or a marker is on no line (both files are
// unchanged), 2 bad arguments or a refused value (nothing was touched).
#include "tools/config_rewriter/android_mainfest_config.hpp"
#include "tools/config_rewriter/android_mainfest_script.hpp"

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace jc::config;

const char* kUsage =
    "usage: android_config --overseas|--domestic [--project DIR] [--portrait] [--package ID]\n"
    "                      [--appkey KEY] [--product NAME] [--company NAME]\n"
    "       android_config replace FILE MARKER OPEN CLOSE VALUE\n"
    "       android_config replace-separated FILE MARKER SEPARATOR VALUE\n";

int usage(const std::string& problem) {
    std::cerr << "android_config: " << problem << "\n" << kUsage;
    return 2;
}

int report(const std::filesystem::path& file, const FileRewrite& r) {
    if (!r.ok) {
        std::cerr << "android_config: " << r.error << "\n";
        return 1;
    }
    std::cout << file.string() << ": " << r.rewritten << (r.rewritten == 1 ? " line" : " lines") << " rewritten\n";
    return 0;
}

int configure(const std::vector<std::string>& args) {
    std::optional<bool> domestic;
    bool portrait = false;
    std::filesystem::path project;
    std::map<std::string, std::string> values;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--overseas" || a == "--domestic") {
            if (domestic) return usage("choose one of --overseas and --domestic");
            domestic = a == "--domestic";
        } else if (a == "--portrait") {
            portrait = true;
        } else if (a == "--project" || a == "--package" || a == "--appkey" || a == "--product" || a == "--company") {
            if (i + 1 >= args.size()) return usage(a + " needs a value");
            if (a == "--project") {
                project = args[++i];
            } else {
                values[a] = args[++i];
            }
        } else {
            return usage("unknown argument " + a);
        }
    }
    if (!domestic) return usage("choose --overseas or --domestic");

    AndroidMainfestScript& script = AndroidMainfestScript::getInstance();
    if (!project.empty()) {
        script.fpath = project / "app" / "src" / "main" / "AndroidManifest.xml";
        script.fpath1 = project / "project_settings.txt";
    }
    script.islandscape = !portrait && AndroidMainfestConfig::islandscape;
    auto pick = [&](const char* flag, const std::string& overseas, const std::string& home) {
        auto given = values.find(flag);
        return given != values.end() ? given->second : *domestic ? home : overseas;
    };
    const std::string package = pick("--package", script.packageName, script.chinese_packageName);
    const std::string key = pick("--appkey", script.umentKey, script.chinese_umentKey);
    const std::string product = pick("--product", script.productName, script.chinese_productName);
    const std::string company = pick("--company", script.companeName, script.companeName);
    // Both sets of values are checked before either file is touched.
    for (const std::string* v : {&package, &key, &product, &company})
        if (const std::string why = refusedValue(*v); !why.empty()) return usage("refused " + why + ": \"" + *v + "\"");
    // Both files are checked and rewritten in memory before either is written.
    const AndroidMainfestScript::BothRewrites both = script.init_both(package, key, product, company);
    const int manifest = report(script.fpath, both.manifest);
    const int settings = report(script.fpath1, both.settings);
    return manifest != 0 ? manifest : settings;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage("nothing to do");
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return 0;
    }
    AndroidMainfestScript& script = AndroidMainfestScript::getInstance();
    if (args[0] == "replace") {
        if (args.size() != 6) return usage("replace takes FILE MARKER OPEN CLOSE VALUE");
        if (const std::string why = refusedValue(args[5]); !why.empty()) return usage("refused " + why);
        return report(args[1], script.ReplaceValue(args[1], args[2], args[3], args[4], args[5]));
    }
    if (args[0] == "replace-separated") {
        if (args.size() != 5) return usage("replace-separated takes FILE MARKER SEPARATOR VALUE");
        if (const std::string why = refusedValue(args[4]); !why.empty()) return usage("refused " + why);
        return report(args[1], script.ReplaceValue1(args[1], args[2], args[3], args[4]));
    }
    return configure(args);
}
