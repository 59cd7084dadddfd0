/*
 * Turns a set of publisher values into ordered lists of steps, one list per project file, and
 * applies them to the file's text in memory before anything is written. The work is split in two:
 * prepare checks the values, reads the file and builds the new text, and commit puts that text on
 * disk. A single-file rewrite runs the two back to back, while init_both prepares both files
 * before committing either and keeps the manifest's old bytes for a rollback. The paths, the
 * orientation flag and the log hook are public state of the one shared instance, so a caller must
 * set them before starting a rewrite.
 */
#include "tools/config_rewriter/android_mainfest_script.hpp"

#include "tools/config_rewriter/android_mainfest_config.hpp"
#include "tools/config_rewriter/line_rewrite.hpp"
#include "tools/config_rewriter/project_file.hpp"

#include <iostream>
#include <vector>

namespace jc::config {

// The result doubles as the test and as words for an error message, so callers check for an empty
// string and splice a non-empty one in after "refused ". Only the first reason that applies is
// returned.
std::string refusedValue(std::string_view value) {
    if (value.empty()) return "an empty value";
    if (value.find('"') != std::string_view::npos) return "a value with a double quote";
    if (value.find_first_of("\r\n") != std::string_view::npos) return "a value with a line break";
    return {};
}

// The values are copied, so a change to AndroidMainfestConfig after the first getInstance call
// does not reach this object.
AndroidMainfestScript::AndroidMainfestScript()
    : islandscape(AndroidMainfestConfig::islandscape),
      companeName(AndroidMainfestConfig::companeName),
      productName(AndroidMainfestConfig::productName),
      packageName(AndroidMainfestConfig::packageName),
      umentKey(AndroidMainfestConfig::umentKey),
      chinese_productName(AndroidMainfestConfig::chinese_productName),
      chinese_packageName(AndroidMainfestConfig::chinese_packageName),
      chinese_umentKey(AndroidMainfestConfig::chinese_umentKey) {
    // Read once here: a later change of the working folder does not move the two paths. They can
    // still be assigned directly, as the command line does for its project option.
    const std::filesystem::path here = std::filesystem::current_path();
    fpath = here / "android" / "app" / "src" / "main" / "AndroidManifest.xml";
    fpath1 = here / "android" / "project_settings.txt";
}

AndroidMainfestScript& AndroidMainfestScript::getInstance() {
    static AndroidMainfestScript instance;
    return instance;
}

// The orientation comes from islandscape at the time of the call, so the flag must be set before
// the steps are built. Marker and value have to share a line: in android:name="UMENG_APPKEY"
// android:value="k1", the search for android:value=" starts after the marker and only k1 is
// replaced.
std::vector<AndroidMainfestScript::Step> AndroidMainfestScript::manifestSteps(const std::string& packageName,
                                                                              const std::string& umentKey) const {
    const std::string quote = "\"";
    return {{false, "Package_Name", "android:value=" + quote, quote, packageName},
            {false, "UMENG_APPKEY", "android:value=" + quote, quote, umentKey},
            {false, "android:screenOrientation", quote, quote, islandscape ? "sensorLandscape" : "portrait"}};
}

// The steps stay apart because markers match with letter case: "bundleVersion" is not found inside
// "AndroidBundleVersionCode", which has a capital B. The colon in "    Android:" likewise keeps
// that step off longer keys that begin with Android.
std::vector<AndroidMainfestScript::Step> AndroidMainfestScript::settingsSteps(const std::string& gamename,
                                                                              const std::string& company,
                                                                              const std::string& pacakagename) {
    const std::string separator = ": ";
    return {{true, "companyName", separator, "", company},
            {true, "productName", separator, "", gamename},
            {true, "    Android:", separator, "", pacakagename},
            {true, "bundleVersion", separator, "", "1.0"},
            {true, "AndroidBundleVersionCode", separator, "", "1"}};
}

FileRewrite AndroidMainfestScript::init_pkg_value(const std::string& packageName, const std::string& umentKey) {
    return rewrite(fpath, manifestSteps(packageName, umentKey));
}

FileRewrite AndroidMainfestScript::init_pkg_value1(const std::string& gamename, const std::string& company,
                                                   const std::string& pacakagename) {
    return rewrite(fpath1, settingsSteps(gamename, company, pacakagename));
}

AndroidMainfestScript::BothRewrites AndroidMainfestScript::init_both(const std::string& packageName,
                                                                     const std::string& umentKey,
                                                                     const std::string& gamename,
                                                                     const std::string& company) {
    // Both files are prepared even if the first fails, so one run can report the problems of both.
    Prepared manifest = prepare(fpath, manifestSteps(packageName, umentKey));
    Prepared settings = prepare(fpath1, settingsSteps(gamename, company, packageName));
    BothRewrites out{manifest.result, settings.result};
    const char* unchanged = "; nothing was rewritten (neither file is changed while the other cannot be)";
    if (!manifest.result.ok || !settings.result.ok) {
        // Each problem is told; the file that could have been rewritten is left as it is too.
        if (manifest.result.ok) out.manifest = {false, 0, fpath.string() + " is unchanged"};
        // These two tests read the prepared results, not out, which the lines above may already
        // have changed. Only a file with its own problem gets the longer explanation.
        if (settings.result.ok) out.settings = {false, 0, fpath1.string() + " is unchanged"};
        if (!manifest.result.ok) out.manifest.error += unchanged;
        if (!settings.result.ok) out.settings.error += unchanged;
        return out;
    }
    // The manifest goes first, so a failure here needs no undoing: the settings file has not been
    // written yet.
    out.manifest = commit(fpath, manifest);
    if (!out.manifest.ok) {
        out.settings = {false, 0, fpath1.string() + " is unchanged"};
        return out;
    }
    out.settings = commit(fpath1, settings);
    // commit reads only the new text, so manifest.before still holds the original bytes. Even a
    // successful restore reports the manifest as not ok with 0 lines, since none of its new values
    // remain.
    if (!out.settings.ok) {
        // The two files must agree: the manifest goes back to what it was.
        const std::string back = replaceProjectFile(fpath, manifest.before);
        out.manifest = {false, 0,
                        back.empty() ? fpath.string() + " was put back as it was"
                                     : fpath.string() + " was rewritten and could not be put back: " + back};
    }
    return out;
}

FileRewrite AndroidMainfestScript::ReplaceValue(const std::filesystem::path& file, const std::string& bjStr,
                                                const std::string& bfStr, const std::string& afStr,
                                                const std::string& rpconent) {
    // A list of one step, so a marker without a value to rewrite is an error here just as it is in
    // the longer lists.
    return rewrite(file, {{false, bjStr, bfStr, afStr, rpconent}});
}

FileRewrite AndroidMainfestScript::ReplaceValue1(const std::filesystem::path& file, const std::string& bjStr,
                                                 const std::string& fgf, const std::string& rpconent) {
    // The closing delimiter is left empty because a separator rewrite does not use one.
    return rewrite(file, {{true, bjStr, fgf, "", rpconent}});
}

std::string AndroidMainfestScript::replace(const std::string& totalStr, const std::string& bjStr,
                                           const std::string& bfStr, const std::string& afStr,
                                           const std::string& rpconent) {
    return replaceDelimited(totalStr, bjStr, bfStr, afStr, rpconent);
}

// result.ok starts false and is set only at the very end, so each early return reports a failure
// without having to say so.
AndroidMainfestScript::Prepared AndroidMainfestScript::prepare(const std::filesystem::path& file,
                                                               const std::vector<Step>& steps) {
    Prepared out;
    FileRewrite& result = out.result;
    // All values are checked before the file is read or its folder cleaned. A value is logged
    // before its check, so a refused one shows up in the log too.
    for (const Step& s : steps) {
        if (log) {
            log(s.marker + " -> " + s.value);
        } else {
            std::cout << s.marker << " -> " << s.value << "\n";
        }
        if (const std::string why = refusedValue(s.value); !why.empty()) {
            result.error = "refused " + why + " for " + s.marker + "; " + file.string() + " is unchanged";
            return out;
        }
    }
    removeStaleTemporaries(file);
    ProjectFile read = readProjectFile(file);
    if (read.kind == ProjectFile::Kind::Missing) {
        result.error = file.string() + " does not exist; nothing was rewritten";
        return out;
    }
    if (read.kind == ProjectFile::Kind::Failed) {
        result.error = read.error;
        return out;
    }
    // The original is kept whole beside the working copy, because init_both may need to write it
    // back.
    out.before = std::move(read.bytes);
    std::string text = out.before;
    // Each step works on the text left by the one before it, so a later marker can also match text
    // that an earlier step put in.
    for (const Step& s : steps) {
        Rewrite r = s.separated ? rewriteSeparated(text, s.marker, s.open, s.value)
                                : rewriteDelimited(text, s.marker, s.open, s.close, s.value);
        // A step that changes nothing counts as a failure, otherwise a renamed key would leave its
        // old value in the build unnoticed. The second search only picks the message: marker
        // absent, or present on lines without a replaceable value.
        if (r.error.empty() && r.rewritten == 0)
            r.error = text.find(s.marker) == std::string::npos
                          ? "the marker is on no line of the file, so its value cannot be written"
                          : "no line holding the marker has a value to rewrite";
        if (!r.error.empty()) {
            result.error = file.string() + ": " + s.marker + ": " + r.error + "; the file is unchanged";
            result.rewritten = 0;
            return out;
        }
        // Counts add up per step, so a line changed by two steps counts twice.
        result.rewritten += r.rewritten;
        text = std::move(r.text);
    }
    out.after = std::move(text);
    result.ok = true;
    return out;
}

FileRewrite AndroidMainfestScript::commit(const std::filesystem::path& file, Prepared& prepared) {
    // Lets rewrite call this without looking at the outcome first: a failed preparation passes
    // through with its error and nothing is written.
    if (!prepared.result.ok) return prepared.result;
    FileRewrite out = prepared.result;
    if (std::string error = replaceProjectFile(file, prepared.after); !error.empty()) {
        out = {false, 0, error + "; the file is unchanged"};
    }
    return out;
}

FileRewrite AndroidMainfestScript::rewrite(const std::filesystem::path& file, const std::vector<Step>& steps) {
    Prepared prepared = prepare(file, steps);
    return commit(file, prepared);
}

}  // namespace jc::config
