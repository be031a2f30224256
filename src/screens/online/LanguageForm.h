#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "screens/online/HttpForm.h"

namespace velmo {
class TouchEvent;
}

namespace merrow {

// Changes the game's language: it opens the platform's language panel with the built-in packs and the player's own,
// and acts on the answer: switch, download a pack, publish a template for translators, or open the page about packs.
class LanguageForm : public MyFormBase {
 public:
  static constexpr int FORMID_LANGUAGE = 908;
  static constexpr int kButtonValue = 20160614;
  static constexpr int kTemplateVersion = 147;
  enum Mode { MODE_NORMAL, MODE_DOWNLOAD_FAILED, MODE_NO_CREATE };
  // Answers of the panel that are no pack.
  static constexpr int kDownload = -1, kMakeTemplate = -2, kPackPage = -3;
  using Callback = std::function<void()>;

  explicit LanguageForm(int mode = MODE_NORMAL);

  static void DrawButton(Graphics& g, Callback callback, int anchor);
  static void DrawButton(Graphics& g, int x, int y, Callback callback);
  // The button's place for an anchor of the Graphics kind.
  static std::array<int, 2> ButtonPosition(int anchor, int gameWidth, int gameHeight);
  // The button's hook, asked by a host screen; false when it took the touch.
  static bool OnButtonTouch(TouchEvent& e);

  bool Init() override;
  bool Update() override;
  bool Finish() override { return MyFormBase::Finish(); }
  bool CheckMainWindow() const { return false; }
  String ToString() const override { return u"LanguageForm"; }

  // The work and result steps of the transmission screen.
  void MakeTemplateStep(HttpForm& form, HttpForm::ResultData& result);
  static void PublishStep(HttpForm& form, HttpForm::ResultData& result);
  void DownloadStep(HttpForm& form, HttpForm::ResultData& result);
  void DownloadResultStep(HttpForm& form, HttpForm::ResultData& result);

  static inline Callback callback_;
  static inline String langDownloadUrl_;
  static inline bool warningTextLayout_ = false;

  List<std::pair<String, String>> languages_;
  String langPackFile_;
  bool langPackJapanese_ = false;
  Bytes langDownloadData_;
  bool start_ = false;
  int mode_;

 private:
  void StartPanel();
  void Answer(const Array<String>& result);
  void PushTemplate();
  void PushDownload();
};

}  // namespace merrow
