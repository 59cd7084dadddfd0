#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace jc {

// A linked vertex + fragment program. Shader bodies are written once in the common subset of
// GLSL 3.30 and GLSL ES 3.00; the window's prefix (#version line, precision) is put in front.
class ShaderProgram {
public:
    // Compiles and links; null with the compiler's log when either stage or the link fails.
    static std::unique_ptr<ShaderProgram> build(const char* prefix, const char* vertexBody, const char* fragmentBody,
                                                std::string* error);
    // Sees the whole source of every stage (prefix and body) just before it is compiled, from
    // now on; an empty function stops it. The ES shader check collects the shaders this way.
    static void observeSources(std::function<void(bool fragment, const std::string& source)> observer);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Makes this the current program.
    void use() const;
    // Location of a uniform, cached; -1 when the program has none of that name.
    int uniform(const char* name);
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, const glm::vec3& value);
    void set(const char* name, const glm::vec4& value);
    void set(const char* name, const glm::mat4& value);
    // Uploads an array of vec4 (light tables).
    void setArray(const char* name, const glm::vec4* values, int count);
    unsigned id() const { return program_; }

private:
    ShaderProgram() = default;
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace jc
