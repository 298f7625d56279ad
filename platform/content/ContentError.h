#pragma once
// What went wrong in a content file, and where: the file, the object path inside it and the
// field. Line() is the one log line that reports it.
#include <string>
#include <vector>

namespace platform {

struct ContentError {
  std::string file;     // "Resources/CarPrefabs/010_Car.json", "scenes/MainGarage.json"
  std::string object;   // "Car/Wheels/FL"; empty for the document itself
  std::string field;    // "WheelCollider.radius", "transform.position", "layer"; may be empty
  std::string message;  // "expected a number, found text"

  std::string Line() const;
};

// Writes error.Line() to the log as one error line, and hands it to the collector if one is
// listening.
void LogContentError(const ContentError& error);

// While alive, every content error reported through LogContentError is also kept here (the
// content check reads them back). Main thread only; collectors nest, the innermost one listens.
class ContentErrorCollector {
 public:
  ContentErrorCollector();
  ~ContentErrorCollector();
  ContentErrorCollector(const ContentErrorCollector&) = delete;
  ContentErrorCollector& operator=(const ContentErrorCollector&) = delete;

  std::vector<ContentError> errors;

 private:
  ContentErrorCollector* previous_;
};

}  // namespace platform
