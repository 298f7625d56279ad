/*
 * Words content errors as single lines and passes each to the log and then to the innermost live
 * collector.
 */
#include "platform/content/ContentError.h"

#include "platform/app/Log.h"

namespace platform {

std::string ContentError::Line() const {
  std::string line = "content error in " + (file.empty() ? std::string("(no file)") : file);
  // Empty parts are left out, so an error with only a file and message reads "content error in
  // a.json: message".
  if (!object.empty()) line += ", object \"" + object + "\"";
  if (!field.empty()) line += ", field \"" + field + "\"";
  return line + ": " + message;
}

namespace {
ContentErrorCollector*& Listening() {
  static ContentErrorCollector* current = nullptr;
  return current;
}
}  // namespace

void LogContentError(const ContentError& error) {
  Log::Error(error.Line());
  if (ContentErrorCollector* collector = Listening()) collector->errors.push_back(error);
}

// Saves the outer collector before taking its place; destruction must run in reverse order to
// restore it correctly.
ContentErrorCollector::ContentErrorCollector() : previous_(Listening()) { Listening() = this; }
ContentErrorCollector::~ContentErrorCollector() { Listening() = previous_; }

}  // namespace platform
