#include "tools/config_rewriter/android_mainfest_script.hpp"

#include "tools/config_rewriter/android_mainfest_config.hpp"
#include "tools/config_rewriter/line_rewrite.hpp"
#include "tools/config_rewriter/project_file.hpp"

#include <iostream>
#include <vector>

namespace jc::config {

std::string refusedValue(std::string_view value) {
    if (value.empty()) return "an empty value";
    if (value.find('"') != std::string_view::npos) return "a value with a double quote";
    if (value.find_first_of("\r\n") != std::string_view::npos) return "a value with a line break";
    return {};
}

AndroidMainfestScript::AndroidMainfestScript()
    : islandscape(AndroidMainfestConfig::islandscape),
      companeName(AndroidMainfestConfig::companeName),
      productName(AndroidMainfestConfig::productName),
      packageName(AndroidMainfestConfig::packageName),
      umentKey(AndroidMainfestConfig::umentKey),
      chinese_productName(AndroidMainfestConfig::chinese_productName),
      chinese_packageName(AndroidMainfestConfig::chinese_packageName),
      chinese_umentKey(AndroidMainfestConfig::chinese_umentKey) {
    const std::filesystem::path here = std::filesystem::current_path();
    fpath = here / "android" / "app" / "src" / "main" / "AndroidManifest.xml";
    fpath1 = here / "android" / "project_settings.txt";
}

AndroidMainfestScript& AndroidMainfestScript::getInstance() {
    static AndroidMainfestScript instance;
    return instance;
}

FileRewrite AndroidMainfestScript::init_pkg_value(const std::string& packageName, const std::string& umentKey) {
    const std::string quote = "\"";
    return rewrite(fpath,
                   {{false, "Package_Name", "android:value=" + quote, quote, packageName},
                    {false, "UMENG_APPKEY", "android:value=" + quote, quote, umentKey},
                    {false, "android:screenOrientation", quote, quote, islandscape ? "sensorLandscape" : "portrait"}});
}

FileRewrite AndroidMainfestScript::init_pkg_value1(const std::string& gamename, const std::string& company,
                                                   const std::string& pacakagename) {
    const std::string separator = ": ";
    return rewrite(fpath1, {{true, "companyName", separator, "", company},
                            {true, "productName", separator, "", gamename},
                            {true, "    Android:", separator, "", pacakagename},
                            {true, "bundleVersion", separator, "", "1.0"},
                            {true, "AndroidBundleVersionCode", separator, "", "1"}});
}

FileRewrite AndroidMainfestScript::ReplaceValue(const std::filesystem::path& file, const std::string& bjStr,
                                                const std::string& bfStr, const std::string& afStr,
                                                const std::string& rpconent) {
    return rewrite(file, {{false, bjStr, bfStr, afStr, rpconent}});
}

FileRewrite AndroidMainfestScript::ReplaceValue1(const std::filesystem::path& file, const std::string& bjStr,
                                                 const std::string& fgf, const std::string& rpconent) {
    return rewrite(file, {{true, bjStr, fgf, "", rpconent}});
}

std::string AndroidMainfestScript::replace(const std::string& totalStr, const std::string& bjStr,
                                           const std::string& bfStr, const std::string& afStr,
                                           const std::string& rpconent) {
    return replaceDelimited(totalStr, bjStr, bfStr, afStr, rpconent);
}

FileRewrite AndroidMainfestScript::rewrite(const std::filesystem::path& file, const std::vector<Step>& steps) {
    FileRewrite out;
    for (const Step& s : steps) {
        if (log) {
            log(s.marker + " -> " + s.value);
        } else {
            std::cout << s.marker << " -> " << s.value << "\n";
        }
        if (const std::string why = refusedValue(s.value); !why.empty()) {
            out.error = "refused " + why + " for " + s.marker + "; " + file.string() + " is unchanged";
            return out;
        }
    }
    ProjectFile read = readProjectFile(file);
    if (read.kind == ProjectFile::Kind::Missing) {
        out.error = file.string() + " does not exist; nothing was rewritten";
        return out;
    }
    if (read.kind == ProjectFile::Kind::Failed) {
        out.error = read.error;
        return out;
    }
    std::string text = std::move(read.bytes);
    for (const Step& s : steps) {
        Rewrite r = s.separated ? rewriteSeparated(text, s.marker, s.open, s.value)
                                : rewriteDelimited(text, s.marker, s.open, s.close, s.value);
        if (!r.error.empty()) {
            out.error = file.string() + ": " + s.marker + ": " + r.error + "; the file is unchanged";
            out.rewritten = 0;
            return out;
        }
        out.rewritten += r.rewritten;
        text = std::move(r.text);
    }
    if (std::string error = replaceProjectFile(file, text); !error.empty()) {
        out.error = error + "; the file is unchanged";
        out.rewritten = 0;
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace jc::config
