/*
 * Turns a prefix and two shader bodies into a linked GL program and feeds it uniforms. The build
 * compiles the vertex stage, then the fragment stage, then links; a failure at one step frees what
 * the earlier ones made, leaves the log in the error string and returns null. Uniform setters look
 * names up through a per-program cache. A GL context must be current throughout, and one observer,
 * shared by all programs, sees each source before it is compiled.
 */
#include "frontend/gl/shader_program.hpp"

#include "frontend/gl/gl_api.hpp"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace jc {
namespace {

std::function<void(bool, const std::string&)> g_observer;

// Returns 0 on failure, which is never a valid shader name, so callers test the result itself.
// `error` may be null; the log is then dropped.
GLuint compileStage(GLenum stage, const char* prefix, const char* body, std::string* error) {
    if (g_observer) g_observer(stage == GL_FRAGMENT_SHADER, std::string(prefix) + body);
    GLuint shader = glCreateShader(stage);
    // GL joins the two strings in order, so the prefix's #version line stays ahead of the body.
    // The null lengths mean both must be zero-terminated.
    const char* parts[2] = {prefix, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so that `log.data()` is a valid empty string even when the driver
    // reports a log length of 0.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    if (error) *error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

void ShaderProgram::observeSources(std::function<void(bool fragment, const std::string& source)> observer) {
    g_observer = std::move(observer);
}

std::unique_ptr<ShaderProgram> ShaderProgram::build(const char* prefix, const char* vertexBody,
                                                    const char* fragmentBody, std::string* error) {
    GLuint vs = compileStage(GL_VERTEX_SHADER, prefix, vertexBody, error);
    if (!vs) return nullptr;
    GLuint fs = compileStage(GL_FRAGMENT_SHADER, prefix, fragmentBody, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program,
    // so nothing else has to keep their names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        if (error) *error = std::string("link: ") + log.data();
        glDeleteProgram(program);
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> result(new ShaderProgram());
    result->program_ = program;
    return result;
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void ShaderProgram::use() const { glUseProgram(program_); }

// A missing name is cached as -1 too, so GL is asked once per name; glUniform calls ignore
// location -1, which makes setting an absent uniform harmless.
int ShaderProgram::uniform(const char* name) {
    auto found = locations_.find(name);
    if (found != locations_.end()) return found->second;
    int location = glGetUniformLocation(program_, name);
    locations_.emplace(name, location);
    return location;
}

// The glUniform calls write to the program in use, not to `program_`, so use() must come before
// any setter.
void ShaderProgram::set(const char* name, int value) { glUniform1i(uniform(name), value); }
void ShaderProgram::set(const char* name, float value) { glUniform1f(uniform(name), value); }
void ShaderProgram::set(const char* name, const glm::vec3& value) {
    glUniform3fv(uniform(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::vec4& value) {
    glUniform4fv(uniform(name), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* name, const glm::mat4& value) {
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::setArray(const char* name, const glm::vec4* values, int count) {
    // The count is tested first because `values[0]` may not be read from an empty array.
    if (count > 0) glUniform4fv(uniform(name), count, glm::value_ptr(values[0]));
}

}  // namespace jc
