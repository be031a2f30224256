/*
 * Answers the game's phone requests with what the desktop offers. Most calls pass straight on to
 * the window, the files, the preferences or the table store, so little state is held here: the
 * parameters, the clock's offset and the plug-in's own preferences. Texts become pictures in two
 * steps: TextMask first collects how much of each pixel is covered, then Paint gives the mask its
 * colour and packs it. Services that the desktop lacks still return a usable object, so that
 * callers need no special path.
 */
#include "platform/Plugin.h"

#include <algorithm>

#include "platform/BigEndian.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/Replaceable.h"
#include "platform/Window.h"

namespace velmo {
namespace {

using Slot = Replaceable<Plugin, Plugin>;

constexpr char kNotificationFilterKey[] = "@NOTIFICATION_FILTER";

int64_t MonotonicMillis() { return Clock::Current().MonotonicNanos() / 1'000'000; }

// Opened anew for each call, so the store follows the data folder of that moment.
TableStore Tables() { return TableStore(Files::DataFolder() / "tables.db"); }

// Finished from the start, so a caller that polls IsRunning goes straight on to the result.
class FlowNotRun : public Plugin::Task {
 public:
  bool IsRunning() override { return false; }
  Plugin::Text GetResult() override { return R"("-2","",)"; }
};

/// How much of each pixel a text covers.
class TextMask {
 public:
  TextMask(const std::u16string& text, int size, int spread) : spread_(spread) {
    const Typeface& typeface = Fonts::Current().Fallback();
    const FontMetrics metrics = typeface.Metrics(size);
    const PixelSize box = Measure(text, size);
    // A text without width leaves the mask empty, and Paint then answers with no bytes at all.
    if (box.width <= 0) return;
    // Room for the outline on both sides: a text 10 wide with a spread of 2 gets 14 columns.
    width_ = box.width + 2 * spread;
    height_ = box.height + 2 * spread;
    coverage_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));

    int pen = 0;
    int baseline = metrics.ascent;
    // The loop has no step of its own: NextCharacter moves the index on, by two units for a
    // character outside the basic plane.
    for (size_t index = 0; index < text.size();) {
      const char32_t character = NextCharacter(text, index);
      const GlyphBitmap glyph = typeface.Rasterize(character, size);
      Stamp(glyph, pen + glyph.left, baseline - glyph.top);
      pen = character == U'\n' ? 0 : pen + glyph.advance;
      if (character == U'\n') baseline += metrics.lineHeight;
    }
  }

  static PixelSize Measure(const std::u16string& text, int size) {
    const Typeface& typeface = Fonts::Current().Fallback();
    // Each newline adds a line, even one at the very end: "a\n" is two lines high.
    const auto lines = static_cast<int>(std::ranges::count(text, u'\n')) + 1;
    return {typeface.Measure(text, size), lines * typeface.Metrics(size).lineHeight};
  }

  Plugin::Bytes Paint(int color) const {
    Plugin::Bytes picture;
    if (coverage_.empty()) return picture;
    AppendBigEndian(picture, width_);
    AppendBigEndian(picture, height_);
    // Unsigned, so that the shift brings down the alpha alone. Coverage scales only the alpha:
    // 0x80 at a coverage of 128 becomes 128 * 128 / 255 = 64, while red, green and blue stay as
    // they are.
    const auto argb = static_cast<uint32_t>(color);
    for (const uint8_t covered : coverage_)
      AppendBigEndian(picture, (argb >> 24) * covered / 255 << 24 | (argb & 0xFFFFFF));
    return picture;
  }

 private:
  void Stamp(const GlyphBitmap& glyph, int left, int top) {
    // Coverage lies row by row, so the remainder is the column and the quotient the row. A glyph
    // without coverage, such as a blank, skips the loop and its division by the width.
    for (int i = 0; i < std::ssize(glyph.coverage); ++i) {
      Cover(left + i % glyph.width, top + i / glyph.width, glyph.coverage[static_cast<size_t>(i)]);
    }
  }

  // Spreads one glyph pixel over a square of 2 * spread + 1 pixels a side. The square starts at
  // the pixel's unshifted place, which centres the text within the margin: with a spread of 2,
  // column 0 fills columns 0 to 4. What sticks out of the picture is cut off.
  void Cover(int left, int top, uint8_t amount) {
    for (int y = std::max(top, 0); y <= std::min(top + 2 * spread_, height_ - 1); ++y) {
      for (int x = std::max(left, 0); x <= std::min(left + 2 * spread_, width_ - 1); ++x) {
        uint8_t& pixel = coverage_[static_cast<size_t>(y * width_ + x)];
        // The strongest coverage wins. A sum would overflow the byte where squares or neighbouring
        // glyphs overlap.
        pixel = std::max(pixel, amount);
      }
    }
  }

  int spread_;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> coverage_;
};

}  // namespace

Plugin& Plugin::Current() { return Slot::Current(); }

void Plugin::Install(std::unique_ptr<Plugin> plugin) { Slot::Install(std::move(plugin)); }

// Forgets the parameters and the set clock, but keeps the preferences and the registration id.
void Plugin::Init(int, bool) {
  params_.clear();
  clockOffset_.reset();
}

// A key that was never set gives no text, which differs from a key set to an empty one.
Plugin::Text Plugin::GetParam(const std::string& key) {
  const auto found = params_.find(key);
  return found == params_.end() ? Text() : found->second;
}

// --- The device and its display

std::string Plugin::GetModel() { return Device::Current().Model(); }

bool Plugin::SupportsDepth24() { return Gpu::kDepthBits >= 24; }

std::array<int, 2> Plugin::GetBatteryInfo() {
  // On the mains, the game has no reason to warn or to save power.
  constexpr int kCharging = 2;
  return {kCharging, 100};
}

// Keeps the distance to the monotonic clock and not the time itself. Set to 5000 when that clock
// shows 2000, the offset is 3000, and 600 ms later GetClockTime gives 5600.
void Plugin::SetClockTime(int64_t time, int) { clockOffset_ = time - MonotonicMillis(); }

int64_t Plugin::GetClockTime() {
  // Until a time is set, the system's clock answers, and that one can jump.
  return clockOffset_ ? *clockOffset_ + MonotonicMillis() : Clock::Current().NowMillis();
}

int Plugin::GetAppWidth() { return Window::Current().WindowSize().width; }

int Plugin::GetAppHeight() { return Window::Current().WindowSize().height; }

float Plugin::GetScaleRatio(int width, int height, int extraWidth, int extraHeight) {
  const auto percent = [](int room, int wanted) { return static_cast<float>(room * 100) / static_cast<float>(wanted); };
  // The tighter side decides: 640 x 480 in an area of 1280 x 720 gives 200 and 150, so the answer
  // is 150.
  return std::min(percent(GetAppWidth() + extraWidth, width), percent(GetAppHeight() + extraHeight, height));
}

// --- Texts as pictures

Plugin::Bytes Plugin::MakeFontTexture(const std::u16string& text, int color, int size) {
  return TextMask(text, size, 0).Paint(color);
}

Plugin::Bytes Plugin::MakeFontTextureBold(const std::u16string& text, int color, int size, int outlineWidth, int) {
  return TextMask(text, size, std::max(outlineWidth, 0)).Paint(color);
}

Plugin::Bytes Plugin::GetFontTextureSize(const std::u16string& text, int size) {
  // Measured without an outline: a picture from MakeFontTextureBold is larger by twice the
  // outline's width in both directions.
  const PixelSize box = TextMask::Measure(text, size);
  Bytes answer;
  AppendBigEndian(answer, static_cast<float>(box.width));
  AppendBigEndian(answer, static_cast<float>(box.height));
  return answer;
}

// --- Storage

void Plugin::PutPreference(const std::string& key, std::span<const uint8_t> data) {
  preferences_.SetBytes(key, {data.begin(), data.end()});
  // Putting the value that is already stored changes nothing, and Save then skips the write unless
  // an earlier change is still waiting.
  preferences_.Save();
}

void Plugin::RemovePreference(const std::string& key) {
  preferences_.DeleteKey(key);
  preferences_.Save();
}

bool Plugin::FileExists(const std::string& path) { return Files::IsFile(path); }

std::optional<Plugin::Bytes> Plugin::ReadFile(const std::string& path) { return Files::Read(path); }

bool Plugin::SaveToSd(const std::string& name, std::span<const uint8_t> data) {
  // A slash would turn the name into a path to another folder.
  if (name.find('/') != std::string::npos) return false;
  try {
    Files::Write(Files::DataFolder() / "captures" / name, data);
    return true;
  } catch (const std::filesystem::filesystem_error&) {
    return false;
  }
}

void Plugin::InsertSQL(const std::string& table, std::span<const uint8_t> record) {
  Tables().Insert(table, UnpackTableRecord(record));
}

void Plugin::UpdateSQL(const std::string& table, std::span<const uint8_t> record, const TableStore::Selection& rows) {
  Tables().Update(table, UnpackTableRecord(record), rows);
}

void Plugin::DeleteSQL(const std::string& table, const TableStore::Selection& rows) { Tables().Delete(table, rows); }

std::optional<Plugin::Bytes> Plugin::SelectSQL(const std::string& table, const Text& column, const std::string& where) {
  const std::vector<TableRecord> records = Tables().Select(table, column, {where});
  // No rows gives no value, so the caller need not unpack anything to learn that nothing matched.
  if (records.empty()) return std::nullopt;
  return PackTableRecords(records);
}

// --- Notifications, permissions and other applications

// No notification is ever shown, but the settings screen reads the player's choice back.
void Plugin::SetNotificationFilter(int filterLevel) {
  // Kept in the game's shared preferences and not in preferences_, so GetPreferenceKeys does not
  // list it.
  Preferences::Current().SetInt(kNotificationFilterKey, filterLevel);
  Preferences::Current().Save();
}

int Plugin::GetNotificationFilter() { return Preferences::Current().GetInt(kNotificationFilterKey); }

void Plugin::RequestPermission(const std::string& name, std::function<void(bool)> answer) {
  // The permission is looked up now, but the answer waits for the next paint, so the callback
  // never runs inside the caller's own call.
  Platform::Current().AfterNextPaint([answer = std::move(answer), granted = HasPermission(name)] { answer(granted); });
}

std::shared_ptr<Plugin::Task> Plugin::LaunchBonusFlowAsync(const std::string&, int) {
  return std::make_shared<FlowNotRun>();
}

namespace {

// The desktop's browser serves as the tab, and is never closed from here.
class BrowserTab : public Plugin::WebView {
 public:
  void LoadUrl(const std::string& url) override { Window::Current().OpenUrl(url); }
};

}  // namespace

// The callback is dropped, so a caller must not wait for it.
std::shared_ptr<Plugin::WebView> Plugin::CreateCustomTab(OnWebViewClosed) { return std::make_shared<BrowserTab>(); }

std::string Plugin::GetUriForFile(const std::string&, const std::string& path) { return "file://" + path; }

}  // namespace velmo
