// Every shader the frontend compiles must also compile on a phone's OpenGL ES 3.0 driver, which
// is stricter than a desktop one. The sources are collected as the drawing kit builds them and
// checked with the reference GLSL compiler for ES 3.00, whatever context this machine gave.
#include "frontend/gl/shader_program.hpp"
#include "frontend/offscreen_gl.hpp"
#include "support/clone_paths.hpp"
#include "support/process.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace jc::test {
namespace {

TEST(EsShaders, EveryShaderTheFrontendCompilesPassesTheEs300Compiler) {
    GlWindow* window = offscreenWindow();
    JC_REQUIRE_GL(window);
    std::vector<std::pair<bool, std::string>> sources;
    ShaderProgram::observeSources(
        [&](bool fragment, const std::string& source) { sources.emplace_back(fragment, source); });
    std::string error;
    auto kit = DrawingKit::create(*window, &error);
    ShaderProgram::observeSources({});
    ASSERT_TRUE(kit) << error;
    ASSERT_GE(sources.size(), 4u);  // at least the scene's and the UI's two stages

    const std::string prefix = window->glslPrefix();
    const std::string es = GlWindow::glslPrefixFor(true);
    TempFolder dir;
    int fragments = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        auto [fragment, source] = sources[i];
        ASSERT_EQ(source.rfind(prefix, 0), 0u) << "shader " << i << " does not start with the window's prefix";
        source.replace(0, prefix.size(), es);
        fragments += fragment ? 1 : 0;
        const auto file = dir / ("shader" + std::to_string(i) + (fragment ? ".frag" : ".vert"));
        std::ofstream(file) << source;
        const ProcessResult r = runProcess(glslangPath(), {file.string()});
        EXPECT_EQ(r.exitCode, 0) << file.filename() << ":\n" << r.out << "\n" << source;
    }
    EXPECT_GT(fragments, 0);
    EXPECT_LT(fragments, static_cast<int>(sources.size()));
}

TEST(EsShaders, JcGlEsOpensAnEsContext) {
    const char* forced = std::getenv("JC_GL");
    if (!forced || std::string(forced) != "es") GTEST_SKIP() << "runs with JC_GL=es";
    GlWindow* window = offscreenWindow();
    JC_REQUIRE_GL(window);
    EXPECT_TRUE(window->isGles()) << window->describe();
}

}  // namespace
}  // namespace jc::test
