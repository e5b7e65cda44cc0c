/*
 * Builds a GL program from one asset and answers questions about its inputs. `Load` pastes the
 * includes into a single text, compiles that text once for each stage and links the two. The unit
 * and binding numbers are not assigned here but read back from the linked program, so the shader
 * text decides them.
 */
#include "engine/gfx/Shader.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Finally.h"

#include <GLES3/gl31.h>

#include <array>
#include <sstream>

namespace Engine {
namespace {

constexpr int kDeepestInclude = 8;

std::string ReadSource(const std::string& key, int depth = 0) {
    constexpr std::string_view kInclude = "#include \"";
    // Counts levels instead of remembering keys: the asset itself is level 0, and a loop of
    // includes ends at level 9. A chain of more than eight includes is refused as well.
    if (depth > kDeepestInclude)
        throw Error("{}: includes itself", key);
    std::istringstream file(AssetStore::Get().ReadFile(key));
    std::string source;
    for (std::string line; std::getline(file, line);) {
        // Only a line that begins with the directive counts, without indentation. In `#include
        // "a/b"` the key starts at 10 and the last quote is at 13, which leaves three characters.
        if (line.starts_with(kInclude))
            source += ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), depth + 1);
        else
            source += line + '\n';
    }
    return source;
}

// The array starts out as zeros, so an empty log yields an empty string. A log without a line
// break is returned whole, up to 511 characters.
std::string FirstLineOfLog(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
    std::array<char, 512> text{};
    getLog(object, text.size(), nullptr, text.data());
    const std::string log = text.data();
    return log.substr(0, log.find('\n'));
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& key) {
    const std::string text =
        fmt::format("#version 310 es\n#define {}\nprecision highp float;\nprecision highp int;\n{}",
                    stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const GLuint shader = glCreateShader(stage);
    // GL keeps an attached shader until the program lets go of it, so this is right after success
    // as well as after an error.
    const Finally release([&] { glDeleteShader(shader); });
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw Error("{}: does not compile: {}", key, FirstLineOfLog(shader, glGetShaderInfoLog));
    glAttachShader(program, shader);
}

} // namespace

std::unique_ptr<Shader> Shader::Load(const std::string& key) {
    const std::string source = ReadSource(key);
    auto shader = std::make_unique<Shader>();
    AttachStage(shader->program_, GL_VERTEX_SHADER, source, key);
    AttachStage(shader->program_, GL_FRAGMENT_SHADER, source, key);
    glLinkProgram(shader->program_);

    GLint linked = 0;
    glGetProgramiv(shader->program_, GL_LINK_STATUS, &linked);
    if (!linked)
        throw Error("{}: does not link: {}", key, FirstLineOfLog(shader->program_, glGetProgramInfoLog));
    return shader;
}

void Shader::Use() const {
    glUseProgram(program_);
}

// A sampler's value is its texture unit, which `layout(binding = ...)` sets in the shader. One
// that is declared but unused may have been dropped by the driver, and then counts as absent.
int Shader::TextureUnit(const std::string& sampler) const {
    const GLint location = glGetUniformLocation(program_, sampler.c_str());
    if (location < 0)
        throw Error("{}: has no texture \"{}\"", Key(), sampler);
    GLint unit = 0;
    glGetUniformiv(program_, location, &unit);
    return unit;
}

int Shader::BufferBinding(const std::string& block) const {
    const GLuint index = glGetProgramResourceIndex(program_, GL_SHADER_STORAGE_BLOCK, block.c_str());
    if (index == GL_INVALID_INDEX)
        throw Error("{}: has no buffer \"{}\"", Key(), block);
    const GLenum property = GL_BUFFER_BINDING;
    GLint binding = 0;
    glGetProgramResourceiv(program_, GL_SHADER_STORAGE_BLOCK, index, 1, &property, 1, nullptr, &binding);
    return binding;
}

} // namespace Engine
