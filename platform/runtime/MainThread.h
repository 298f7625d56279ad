#pragma once
// Work handed to the main thread: run at the start of a later frame, in the order posted.
// Services use it to deliver callbacks "in a later frame"; worker threads may post too.
#include <functional>

namespace platform::MainThread {

// Runs `work` at the start of the next frame (or after `frames` frames, at least 1).
void Post(std::function<void()> work, int frames = 1);

// Called by the frame loop once per frame; runs what is due.
void Pump();
// Drops every pending item (tests and engine reset).
void Clear();
// Number of items still waiting.
int Pending();

}  // namespace platform::MainThread
