#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace velmo {

// Reads an Ogg Vorbis file in memory as stereo frames. The bytes must outlive the decoder.
class VorbisDecoder {
 public:
  struct Frame {
    float left = 0;
    float right = 0;
  };

  // Throws std::runtime_error when the headers are unreadable or the file holds no sound.
  explicit VorbisDecoder(std::span<const uint8_t> file);
  ~VorbisDecoder();

  int SampleRate() const;
  double Seconds() const;
  double Position() const;

  // A position outside the sound goes to its nearer end.
  void Seek(double seconds);
  // Nothing at the end of the sound, or where it is damaged beyond repair.
  std::optional<Frame> Next();

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace velmo
