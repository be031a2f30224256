/*
 * Decodes Ogg Vorbis from a byte span by posing as a file to vorbisfile. The constructor opens the
 * stream through MemoryFile's callbacks and reads its rate and length; Next then hands out single
 * frames from a block that the library decoded, fetching another when it runs dry. Seek moves the
 * library and the frame counter together, and Position is derived from that counter.
 */
#include "platform/VorbisDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace velmo {
namespace {

constexpr int kBlockFrames = 1024;
constexpr long kMaxSampleRate = 192000;

struct MemoryFile {
  std::span<const uint8_t> bytes;
  size_t position = 0;

  // Follows fread: whole items only, and the number of items is returned. With 10 bytes left, a
  // request for 5 items of 4 bytes copies 8 and returns 2.
  static size_t Read(void* into, size_t size, size_t count, void* self) {
    auto& file = *static_cast<MemoryFile*>(self);
    count = std::min(count, (file.bytes.size() - file.position) / size);
    std::ranges::copy(file.bytes.subspan(file.position, count * size), static_cast<uint8_t*>(into));
    file.position += count * size;
    return count;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    const auto size = static_cast<ogg_int64_t>(file.bytes.size());
    if (whence == SEEK_CUR) offset += static_cast<ogg_int64_t>(file.position);
    if (whence == SEEK_END) offset += size;
    // The very end is a valid position, since vorbisfile seeks there to learn the length.
    if (offset < 0 || offset > size) return -1;
    file.position = static_cast<size_t>(offset);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->position); }
};

}  // namespace

struct VorbisDecoder::State {
  // Also runs when the constructor throws after a failed open; ov_clear accepts the zeroed struct.
  ~State() { ov_clear(&vorbis); }

  MemoryFile file;
  OggVorbis_File vorbis{};
  long sampleRate = 0;
  int64_t frames = 0;
  int64_t position = 0;

  // What is left of the block decoded last; the library owns the samples.
  const float* left = nullptr;
  const float* right = nullptr;
  long pending = 0;
};

VorbisDecoder::VorbisDecoder(std::span<const uint8_t> file) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.file.bytes = file;
  // No close callback, because the bytes belong to the caller.
  const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
  if (ov_open_callbacks(&s.file, &s.vorbis, nullptr, 0, callbacks) == 0) {
    s.sampleRate = ov_info(&s.vorbis, -1)->rate;
    s.frames = ov_pcm_total(&s.vorbis, -1);
  }
  // A failed open leaves the rate at 0, so this one test covers it too. It also keeps the
  // divisions by the rate valid.
  if (s.sampleRate < 1 || s.sampleRate > kMaxSampleRate || s.frames < 1) throw std::runtime_error("Unreadable sound");
}

VorbisDecoder::~VorbisDecoder() = default;

int VorbisDecoder::SampleRate() const { return static_cast<int>(state_->sampleRate); }

double VorbisDecoder::Seconds() const { return static_cast<double>(state_->frames) / SampleRate(); }

double VorbisDecoder::Position() const { return static_cast<double>(state_->position) / SampleRate(); }

void VorbisDecoder::Seek(double seconds) {
  State& s = *state_;
  // The comparison sends NaN to 0 as well. At 44100 Hz, 2.5 seconds is frame 110250.
  const int64_t target = seconds > 0 ? static_cast<int64_t>(std::min(seconds, Seconds()) * SampleRate()) : 0;
  if (target == s.position) return;
  // The rest of the block belongs to the old position.
  s.pending = 0;
  if (ov_pcm_seek(&s.vorbis, target) == 0) s.position = target;
}

std::optional<VorbisDecoder::Frame> VorbisDecoder::Next() {
  State& s = *state_;
  while (s.pending == 0) {
    float** channels = nullptr;
    int section = 0;
    const long read = ov_read_float(&s.vorbis, &channels, kBlockFrames, &section);
    if (read == OV_HOLE) continue;  // a damaged page was passed over
    if (read <= 0) return std::nullopt;
    s.left = channels[0];
    // Mono plays its one channel on both sides; channels past the second are ignored.
    s.right = channels[ov_info(&s.vorbis, -1)->channels > 1 ? 1 : 0];
    s.pending = read;
  }
  --s.pending;
  ++s.position;
  return Frame{*s.left++, *s.right++};
}

}  // namespace velmo
