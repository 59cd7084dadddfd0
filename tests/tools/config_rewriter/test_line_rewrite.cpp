/*
 * Checks the rewriting of single values in manifest and settings text, first on one line and then
 * on whole files. The single-line tests feed tables of cases to replaceDelimited, which finds a
 * value between an opening and a closing text, and replaceSeparated, which finds it after a
 * separator and also looks at the line before. splitLines is tested for losing no byte, which
 * whole-file rewrites need if untouched text is to come back unchanged. The last tests run
 * rewriteSeparated and rewriteDelimited over several lines and check the text, count and error
 * they return.
 */
#include "tools/config_rewriter/line_rewrite.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jc::config {
namespace {

const std::string kQuote = "\"";
// Built from kQuote, so it must stay below it: globals in one file are initialised in order. The
// "=" keeps it from matching the bare "android:value" inside a tools:replace attribute.
const std::string kValueOpen = "android:value=" + kQuote;

TEST(LineRewrite, DelimitedRewriteChangesOnlyTheFirstValueAfterTheMarker) {
    struct Case {
        const char* name;
        std::string line, marker, open, value, expected;
    };
    // The search runs marker, then opening text, then closing quote, each after the last. In the
    // UMENG_APPKEY case "keep" stands before the marker and survives, while "old" becomes "KEY".
    // If any of the three is not found, the line must come back unchanged; an empty old value is
    // still a value and gets filled.
    const std::vector<Case> cases{
        {"package id among other attributes",
         R"(  <meta-data android:name="Package_Name" android:value="com.old.id" tools:replace="android:value"/>)",
         "Package_Name", kValueOpen, "com.new.id",
         R"(  <meta-data android:name="Package_Name" android:value="com.new.id" tools:replace="android:value"/>)"},
        {"a value before the marker stays",
         R"(<x android:value="keep" android:name="UMENG_APPKEY" android:value="old"/>)", "UMENG_APPKEY", kValueOpen,
         "KEY", R"(<x android:value="keep" android:name="UMENG_APPKEY" android:value="KEY"/>)"},
        {"orientation", R"(  android:screenOrientation="landscape" android:launchMode="singleTask")",
         "android:screenOrientation", kQuote, "portrait",
         R"(  android:screenOrientation="portrait" android:launchMode="singleTask")"},
        {"empty old value", R"(<a android:name="Package_Name" android:value=""/>)", "Package_Name", kValueOpen, "id",
         R"(<a android:name="Package_Name" android:value="id"/>)"},
        {"no opening delimiter", R"(<a android:name="Package_Name"/>)", "Package_Name", kValueOpen, "id",
         R"(<a android:name="Package_Name"/>)"},
        {"no closing delimiter", R"(<a android:name="Package_Name" android:value="com.x)", "Package_Name", kValueOpen,
         "id", R"(<a android:name="Package_Name" android:value="com.x)"},
        {"no marker", R"(<a android:value="x"/>)", "Package_Name", kValueOpen, "id", R"(<a android:value="x"/>)"},
        {"Chinese text stays byte for byte", "<a 名=\"Package_Name\" android:value=\"旧\"/><!-- 中文 -->",
         "Package_Name", kValueOpen, "新", "<a 名=\"Package_Name\" android:value=\"新\"/><!-- 中文 -->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replaceDelimited(c.line, c.marker, c.open, kQuote, c.value), c.expected);
    }
}

TEST(LineRewrite, LinesKeepTheirOwnEndings) {
    // A lone "\r" counts as an ending too: "x\r" must give the text "x", since no line's text may
    // hold either character, and the joined pieces must still equal the input.
    for (const std::string& file :
         {std::string(""), std::string("one"), std::string("a\nb\n"), std::string("a\r\nb\r\n"),
          std::string("a\r\nb\nc\rd"), std::string("\n\n"), std::string("x\r")}) {
        SCOPED_TRACE(file);
        std::string joined;
        for (const Line& l : splitLines(file)) {
            EXPECT_EQ(l.text.find_first_of("\r\n"), std::string_view::npos);
            joined += std::string(l.text) + std::string(l.ending);
        }
        EXPECT_EQ(joined, file);
    }
    // The round trip above would also pass if "\r\n" were split into two endings with an empty
    // line between. Exactly three lines here shows that it is taken as one.
    const auto lines = splitLines("a\r\nb\nc");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].ending, "\r\n");
    EXPECT_EQ(lines[1].ending, "\n");
    EXPECT_EQ(lines[2].ending, "");
}

TEST(LineRewrite, SeparatedRewriteReplacesOnlyTheValue) {
    using Kind = SeparatedLine::Kind;
    struct Case {
        const char* name;
        std::string line, previous, separator, expected;
        Kind kind;
    };
    // The value is found by position, not by its text: in "  aa: aa" only the second "aa" changes.
    // It ends at a second separator, so "old: tail" becomes "NEW: tail". With ": " as separator,
    // "applicationIdentifier:" has no value, but "companyName: " has an empty one. An Android
    // entry is skipped unless the previous line is the application identifier, and that is decided
    // before an empty value counts.
    const std::vector<Case> cases{
        {"plain", "  companyName: Old Co", "", ": ", "  companyName: NEW", Kind::Rewritten},
        {"value text inside the key too", "  aa: aa", "", ": ", "  aa: NEW", Kind::Rewritten},
        {"a second separator and what follows stay", "  productName: old: tail", "", ": ", "  productName: NEW: tail",
         Kind::Rewritten},
        {"separator matched without regard to case", "  keyXSEPvalue", "", "xsep", "  keyXSEPNEW", Kind::Rewritten},
        {"no separator", "  applicationIdentifier:", "", ": ", "  applicationIdentifier:", Kind::NoValue},
        {"empty value", "  companyName: ", "", ": ", "  companyName: ", Kind::EmptyValue},
        {"package id under the application identifier", "    Android: com.old", "  applicationIdentifier:", ": ",
         "    Android: NEW", Kind::Rewritten},
        {"an Android entry under another key", "    Android: 1", "  scriptingBackend:", ": ", "    Android: 1",
         Kind::Skipped},
        {"an empty Android entry under another key is no error", "    Android: ", "  scriptingBackend:", ": ",
         "    Android: ", Kind::Skipped},
        {"deeper Android entry is another key", "      Android: x", "  applicationIdentifier:", ": ",
         "      Android: NEW", Kind::Rewritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SeparatedLine out = replaceSeparated(c.line, c.previous, c.separator, "NEW");
        EXPECT_EQ(out.line, c.expected);
        // NoValue, EmptyValue and Skipped all leave the line as it was, so only the kind tells
        // them apart.
        EXPECT_EQ(out.kind, c.kind);
    }
}

// Holds two productName lines, two Android entries under different keys, "\r\n" endings and a last
// line with no ending, so that one text covers repeats, skipping and the kept endings.
const char* kSettings =
    "PlayerSettings:\r\n"
    "  companyName: Old Co\r\n"
    "  productName: Old Name\r\n"
    "  applicationIdentifier:\r\n"
    "    Android: com.old.id\r\n"
    "    Standalone: com.old.id\r\n"
    "  bundleVersion: 0.9.7\r\n"
    "  AndroidBundleVersionCode: 12\r\n"
    "  scriptingBackend:\r\n"
    "    Android: 1\r\n"
    "  productName: Second Copy";

TEST(LineRewrite, SettingsFileRewriteActsOnEveryMatchingLineAndKeepsTheRest) {
    Rewrite company = rewriteSeparated(kSettings, "companyName", ": ", "Jingle Co");
    Rewrite product = rewriteSeparated(company.text, "productName", ": ", "圣诞车");
    // The indent and colon are part of the key, which keeps it from matching the
    // AndroidBundleVersionCode line.
    Rewrite android = rewriteSeparated(product.text, "    Android:", ": ", "com.jingle.cart");
    Rewrite version = rewriteSeparated(android.text, "bundleVersion", ": ", "1.0");
    Rewrite code = rewriteSeparated(version.text, "AndroidBundleVersionCode", ": ", "1");
    // Each pass works on the text of the one before, and a stopped rewrite returns empty text, so
    // every pass is checked for an error.
    for (const Rewrite* r : {&company, &product, &android, &version, &code}) EXPECT_EQ(r->error, "");
    EXPECT_EQ(product.rewritten, 2);  // both product lines
    EXPECT_EQ(android.rewritten, 1);  // only the one under the application identifier
    EXPECT_EQ(code.text,
              "PlayerSettings:\r\n"
              "  companyName: Jingle Co\r\n"
              "  productName: 圣诞车\r\n"
              "  applicationIdentifier:\r\n"
              "    Android: com.jingle.cart\r\n"
              "    Standalone: com.old.id\r\n"
              "  bundleVersion: 1.0\r\n"
              "  AndroidBundleVersionCode: 1\r\n"
              "  scriptingBackend:\r\n"
              "    Android: 1\r\n"
              "  productName: 圣诞车");
}

// The first line could be rewritten, yet nothing of it is returned: on an error the text is empty
// and the count 0. A caller must therefore look at the error before using the text. Lines are
// counted from 1 in the message.
TEST(LineRewrite, AnEmptyValueStopsTheWholeRewrite) {
    const std::string file = "  companyName: Fine\n  companyName: \n";
    Rewrite r = rewriteSeparated(file, "companyName", ": ", "X");
    EXPECT_NE(r.error.find("line 2"), std::string::npos) << r.error;
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.rewritten, 0);
}

TEST(LineRewrite, ManifestRewriteActsOnEveryMatchingLine) {
    const std::string file =
        "<a android:name=\"Package_Name\" android:value=\"one\"/>\n"
        "<b/>\n"
        "<a android:name=\"Package_Name\" android:value=\"two\"/>\n";
    // The old values differ, "one" and "two", and the line between has no marker, so a count of 2
    // means matching lines rewritten, not lines read.
    Rewrite r = rewriteDelimited(file, "Package_Name", kValueOpen, kQuote, "id");
    EXPECT_EQ(r.rewritten, 2);
    EXPECT_EQ(r.text,
              "<a android:name=\"Package_Name\" android:value=\"id\"/>\n"
              "<b/>\n"
              "<a android:name=\"Package_Name\" android:value=\"id\"/>\n");
}

}  // namespace
}  // namespace jc::config
