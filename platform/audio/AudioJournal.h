#pragma once
// What the sources were asked to play, for tests and scenario checks ("the crash clip played once
// on the effect source"). Cleared by the runtime's reset.
#include <string>
#include <vector>

namespace platform {

struct AudioPlay {
  std::string source;  // the source's object name
  std::string clip;
  bool oneShot = false;
  float volume = 1;  // the source's volume × the one-shot's scale
  int frame = 0;
};

class AudioJournal {
 public:
  static const std::vector<AudioPlay>& Entries();
  static int Count(std::string_view clip);
  static void Record(AudioPlay play);
  static void Clear();
};

}  // namespace platform
