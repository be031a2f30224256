/*
 * Plays an AudioMixer's output through the default SDL playback device. SDL calls back on its own
 * thread for each buffer and the mixer fills it, while the voices handed out belong to that same
 * mixer. When no device can be opened, the silent output takes its place.
 */
#include <SDL2/SDL.h>

#include "platform/Audio.h"
#include "platform/AudioMixer.h"
#include "platform/SdlStart.h"

namespace velmo {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;  // 23 ms: under a frame of the game, and safe on a busy machine

class DeviceAudio final : public Audio {
 public:
  DeviceAudio() : started_(StartSdlSubsystems(SDL_INIT_AUDIO)) {
    if (!started_) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kChannels;
    wanted.samples = kBufferFrames;
    wanted.userdata = &mixer_;
    wanted.callback = [](void* mixer, Uint8* stream, int size) {
      // SDL gives the size in bytes: 1024 stereo frames are 8192 bytes, so 2048 floats.
      static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), size / sizeof(float)});
    };
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused; no callback comes until this.
    if (IsOpen()) SDL_PauseAudioDevice(device_, 0);
  }

  ~DeviceAudio() override {
    // Closing ends the callbacks before mixer_ is destroyed.
    if (IsOpen()) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return device_ != 0; }

  std::unique_ptr<AudioVoice> CreateVoice() override { return mixer_.CreateVoice(); }

 private:
  AudioMixer mixer_{kSampleRate};
  bool started_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<Audio> Audio::OpenDevice() {
  auto device = std::make_unique<DeviceAudio>();
  if (device->IsOpen()) return device;
  return CreateSilent();
}

}  // namespace velmo
