/*
 * Keeps one process-wide list of play requests in call order; Record appends to it, while Clear
 * and the runtime's reset empty it. Entries hands out the live list, so a later Record or Clear
 * changes what its caller sees.
 */
#include "platform/audio/AudioJournal.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

std::vector<AudioPlay>& Plays() {
  static std::vector<AudioPlay> plays;
  return plays;
}

const bool kResetHook = (Runtime::AddResetHook("audio.journal", [] { Plays().clear(); }), true);

}  // namespace

const std::vector<AudioPlay>& AudioJournal::Entries() { return Plays(); }

int AudioJournal::Count(std::string_view clip) {
  return static_cast<int>(std::count_if(Plays().begin(), Plays().end(),
                                        [&](const AudioPlay& p) { return p.clip == clip; }));
}

void AudioJournal::Record(AudioPlay play) { Plays().push_back(std::move(play)); }

void AudioJournal::Clear() { Plays().clear(); }

}  // namespace platform
