#pragma once
// What went wrong in a content file, and where: the file, the object path inside it and the
// field. Line() is the one log line that reports it.
#include <string>

namespace platform {

struct ContentError {
  std::string file;     // "Resources/CarPrefabs/010_Car.json", "scenes/MainGarage.json"
  std::string object;   // "Car/Wheels/FL"; empty for the document itself
  std::string field;    // "WheelCollider.radius", "transform.position", "layer"; may be empty
  std::string message;  // "expected a number, found text"

  std::string Line() const;
};

// Writes error.Line() to the log as one error line.
void LogContentError(const ContentError& error);

}  // namespace platform
