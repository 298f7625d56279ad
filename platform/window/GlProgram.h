#pragma once
// A linked GL shader program and its uniform locations. Compiling reports the driver's message
// as a value; the backend falls back rather than draw with a broken program.
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::gl {

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  Program(Program&& other) noexcept;
  Program& operator=(Program&& other) noexcept;
  ~Program();

  // Empty on success, else what failed and the driver's log.
  std::string Build(std::string_view name, std::string_view vertex, std::string_view fragment);
  bool ok() const { return id_ != 0; }
  GLuint id() const { return id_; }
  void Use() const { glUseProgram(id_); }
  // -1 for a uniform the program does not have (the driver drops unused ones).
  GLint Uniform(std::string_view name);

 private:
  // Looked up by the name as given, without making a string of it each time.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>()(name);
    }
  };
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace platform::gl
