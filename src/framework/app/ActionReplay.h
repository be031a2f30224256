#pragma once

#include <array>

#include "framework/base/Vocabulary.h"

namespace velmo {

class FormBase;

// The developer's tool that records the mouse through a run and plays it back.
class ActionReplay {
 public:
  enum class Modes { None, Record, Play };
  struct Record {
    std::array<float, 3> position_{};
    std::array<float, 2> scrollDelta_{};
    // Left and right: held, pressed in this frame, released in this frame.
    std::array<bool, 2> button_{}, buttonDown_{}, buttonUp_{};
    float wheel_ = 0;
    bool capture_ = false;
  };

  // The configured mode, which does not change during the run.
  static Modes Mode() { return configuredMode_; }
  static void Create();
  static bool CheckReplayFile();
  static void Init();
  static void Start(FormBase& form);
  static void Push(bool capture);
  static std::optional<Record> Pop();
  static Bytes Save();
  // Takes in a replay file, whose record files replace the player's until Restore.
  static void Load(const Bytes& data);
  static void Restore();

  static inline Modes mode_ = Modes::None;
  static inline bool captureEnable_ = false;
  static inline bool oldVersion_ = false;
  static List<Record> oldReplay_;

 private:
  static List<Record> records_;
  static List<Record> replay_;
  static inline Modes configuredMode_ = Modes::None;
  static inline Modes reserveMode_ = Modes::None;
  static inline bool start_ = false;
};

}  // namespace velmo
