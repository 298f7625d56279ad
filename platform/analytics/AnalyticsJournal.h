#pragma once
// Everything the analytics services were handed, in order: kept in memory for tests and, once a
// directory is set, appended as one JSON line per record to "analytics.jsonl" there.
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/analytics/AnalyticsValue.h"

namespace platform {

class AnalyticsJournal {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Empty: memory only. The directory is created when missing.
  void SetJournalDirectory(const std::filesystem::path& directory);
  std::filesystem::path filePath() const;

  void Append(AnalyticsRecord record);
  const std::vector<AnalyticsRecord>& Records() const { return records_; }
  void Clear() { records_.clear(); }

  // One record as the JSON line written to the file (without the newline).
  static std::string ToJsonLine(const AnalyticsRecord& record);

 private:
  std::vector<AnalyticsRecord> records_;
  std::filesystem::path directory_;
  std::ofstream file_;
};

}  // namespace platform
