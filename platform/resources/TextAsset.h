#pragma once
// The raw text of a text file under Resources (.txt, .json, .csv, ...), whatever it holds.
#include <string>

#include "platform/scene/Asset.h"

namespace platform {

class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace platform
