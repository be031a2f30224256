#pragma once

#include "framework/graphics/SoundBase.h"

namespace velmo {

class InputStream;

// A sound from an Ogg Vorbis file.
class SoundOGG : public SoundBase {
 public:
  using SoundBase::SoundBase;

  // An effect that plays once, from a packaged file ("Data/sound/tap.ogg"). Throws when it is missing or damaged.
  static Ref<SoundOGG> Load(const String& file);
  // Not supported: both throw.
  static Ref<SoundOGG> Load(InputStream& stream);
  static Ref<SoundOGG> Load(const Bytes& data);

  // Restarts the sound when it is playing already. Nothing is heard when no port can be had.
  void Play(int volume, bool mute) override;
  void SetVolume(int volume, bool mute) override;
  void Stop() override;
  void Dispose() override;
  int GetState() override;

 private:
  String ClassName() const override { return u"SoundOGG"; }
  void Start(int volume, bool mute);
  float TakeStartTime();
  template <class Work>
  void RunOrStop(Work work);
};

}  // namespace velmo
