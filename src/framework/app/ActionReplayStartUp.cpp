#include "framework/app/ActionReplay.h"
#include "framework/app/FormBase.h"
#include "framework/data/Config.h"
#include "framework/data/PlayerPrefs.h"
#include "platform/Files.h"

// How a run comes to be recorded or played.
namespace velmo {
namespace {

constexpr char kReplayFolder[] = "Assets/Resources/Replay";

bool IsSwitchedOn(const String& key) { return PlayerPrefs::GetString(key, u"off") == u"on"; }

bool IsRecordingAskedFor() { return IsSwitchedOn(u"DEVCMD_REPLAY_RECORD"); }

// Empty when none is asked for.
Files::Path ReplayFile() {
  const String name = PlayerPrefs::GetString(u"DEVCMD_REPLAY_PLAY");
  return name.IsEmpty() ? Files::Path() : Files::Path(kReplayFolder) / (name.ToUtf8() + ".bin");
}

}  // namespace

List<ActionReplay::Record> ActionReplay::replay_;
List<ActionReplay::Record> ActionReplay::oldReplay_;

bool ActionReplay::CheckReplayFile() {
  return CallPlatform<IOException>([] { return Files::IsFile(ReplayFile()); });
}

void ActionReplay::Create() {
  configuredMode_ = IsRecordingAskedFor() ? Modes::Record : CheckReplayFile() ? Modes::Play : Modes::None;
}

void ActionReplay::Init() {
  if (Mode() != Modes::None) Config::SHOW_DEBUG = Config::SHOW_FPS = Config::SHOW_MEM = Config::DEBUG = false;
  reserveMode_ = Modes::None;
  Restore();  // In case the last replay crashed.
  if (CheckReplayFile()) {
    Load(CallPlatform<IOException>([] { return Bytes::From(Files::Read(ReplayFile()).value()); }));
    reserveMode_ = Modes::Play;
  }
  if (IsRecordingAskedFor()) {
    reserveMode_ = Modes::Record;
    if (!oldVersion_) replay_.Clear();
  }
  if (IsSwitchedOn(u"DEVCMD_REPLAY_CAPTURE")) captureEnable_ = true;
  // An old file begins after the title, so its frames are held back until then.
  if (oldVersion_ && reserveMode_ != Modes::None) oldReplay_ = std::exchange(replay_, {});
}

void ActionReplay::Start(FormBase& form) {
  const String& name = form.GetTypeName();
  if (oldVersion_ && !oldReplay_.IsEmpty() && !name.Contains(u"Boot") && !name.Contains(u"Title")) {
    replay_ = std::exchange(oldReplay_, {});
  }
  if (!std::exchange(start_, true)) mode_ = reserveMode_;
}

}  // namespace velmo
