#pragma once

#include <exception>
#include <optional>

#include "framework/base/String.h"

namespace velmo {

// A write of the player's files that failed, as the player is told of it: what could not be saved, that what was saved
// before is kept, since a file is always the old one or the new, and why, in plain words. The raw error is for the log.
class WriteFailure {
 public:
  // Told apart as the system tells them apart.
  enum class Cause { NoRoom, ReadOnly, Other };

  // The failed write behind `error` or behind one of its causes; none when no write failed.
  static std::optional<WriteFailure> Of(const std::exception& error);
  // The message for the failed write behind `error`, or null when there is none.
  static String MessageFor(const std::exception& error);

  Cause GetCause() const { return cause_; }
  // Where the file was to go.
  const String& Folder() const { return folder_; }
  // The settings file, and no save, could not be written.
  bool IsSettings() const { return settings_; }
  // In the player's language.
  String Message() const;
  // For the line under the words that say a save failed: that the last save is kept, and why this one failed.
  String KeptAndWhy() const;
  // For a start that cannot open the saves folder at all: the game cannot go on, nothing of the player's was changed,
  // and what the player can do about the folder, in the player's language.
  String SavesFolderMessage() const;

 private:
  // Why the write failed, naming the folder where the system tells that much.
  String Reason() const;

  WriteFailure(Cause cause, String folder, bool settings)
      : cause_(cause), folder_(std::move(folder)), settings_(settings) {}

  Cause cause_;
  String folder_;
  bool settings_;
};

}  // namespace velmo
