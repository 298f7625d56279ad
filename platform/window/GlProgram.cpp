/*
 * Turns a vertex and a fragment shader source into one linked program and remembers where its
 * uniforms are. Build compiles both stages, links them and swaps the result in only once the link
 * has worked, so a failed build leaves the previous program in use. Uniform then asks the driver
 * once per name and answers from its cache until the next successful build.
 */
#include "platform/window/GlProgram.h"

#include <utility>
#include <vector>

namespace platform::gl {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length GL gives counts the closing zero and is 0 when there is no log; the one zeroed char
  // then still makes an empty string.
  std::vector<char> text(std::size_t(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  std::string log(text.data());
  while (!log.empty() && (log.back() == '\n' || log.back() == ' ')) log.pop_back();
  for (char& c : log)
    if (c == '\n') c = ' ';
  return log;
}

GLuint Compile(GLenum kind, std::string_view source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  // A string_view need not end in a zero, so the length goes along with the pointer.
  GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " shader did not compile: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// The source is left with id 0, so its destructor deletes nothing.
Program::Program(Program&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

Program& Program::operator=(Program&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    uniforms_ = std::move(other.uniforms_);
  }
  return *this;
}

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

std::string Program::Build(std::string_view name, std::string_view vertex,
                           std::string_view fragment) {
  std::string error;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  // Skipped when the vertex stage failed, so the error keeps that first message.
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return "program " + std::string(name) + ": " + error;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Slots take effect at link time, so they are bound before it; the vertex arrays in
  // GlResources.cpp are laid out for these numbers.
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aNormal");
  glBindAttribLocation(program, 2, "aUv");
  glBindAttribLocation(program, 3, "aColor");
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "program " + std::string(name) + " did not link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return error;
  }
  if (id_) glDeleteProgram(id_);
  id_ = program;
  // Cached locations belong to the replaced program.
  uniforms_.clear();
  return {};
}

GLint Program::Uniform(std::string_view name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  std::string key(name);
  GLint location = glGetUniformLocation(id_, key.c_str());
  // A -1 is stored too, so a missing uniform is not asked for again.
  uniforms_.emplace(std::move(key), location);
  return location;
}

}  // namespace platform::gl
