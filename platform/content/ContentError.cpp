#include "platform/content/ContentError.h"

#include "platform/app/Log.h"

namespace platform {

std::string ContentError::Line() const {
  std::string line = "content error in " + (file.empty() ? std::string("(no file)") : file);
  if (!object.empty()) line += ", object \"" + object + "\"";
  if (!field.empty()) line += ", field \"" + field + "\"";
  return line + ": " + message;
}

void LogContentError(const ContentError& error) { Log::Error(error.Line()); }

}  // namespace platform
