#pragma once

#include <exception>
#include <functional>
#include <optional>

#include "framework/data/WriteFailure.h"

#include "screens/hud/SubFormDialog.h"

namespace merrow {

// The game's question and notice box. The answer goes to the callback while the dialog is still on top, and is also
// its result; the back key closes it without a call.
class SubFormDialogSub : public SubFormDialog {
 public:
  enum class Result { Cancel = -1, No, Yes };
  using Callback = std::function<void(Result result)>;

  // Only a question has two buttons.
  static constexpr int kNotice = 2;
  static constexpr int kQuestion = 3;

  // `cmds` holds the buttons' texts, separated by commas, and `seIds` their sounds, of which a negative one is silent.
  // The first of each belongs to Yes; null gives the defaults.
  SubFormDialogSub(int type, String title, String message, const String& cmds = nullptr, Callback callback = nullptr,
                   bool blur = true, Array<int> seIds = nullptr);
  explicit SubFormDialogSub(String message = u"", Callback callback = nullptr);

  // Each pushes a new dialog over whatever is open, from any thread.
  static bool Show(int type, const String& title, const String& message, const String& cmds, Callback callback,
                   bool blur = true, const Array<int>& seIds = nullptr);
  static bool Show(int type, const String& message, Callback callback);
  static bool Show(const String& message, Callback callback = nullptr, bool blur = true);
  static void ShowExitGameDialog();
  // The automatic save failed, when a file could not be written because of `write`: a notice that the park opens by
  // itself, on top.
  static void ShowSaveFailure(const std::optional<WriteFailure>& write = std::nullopt);
  // What the player is told of a save that the player asked for and that threw `error`: that it failed, and when a
  // file could not be written, that the last save is kept and why, such as a full disk.
  static String SaveFailureText(const std::exception& error);
  // The settings could not be read or written, or a save file that could not be read was moved aside, since the game
  // started: a notice of each that opens by itself, on top, once.
  static void ShowFileTroubles();

  using SubFormDialog::OnClick;
  bool OnClick(Key::ID key) override;

 protected:
  void Construct() override;

 private:
  void PlayButtonSe(int id);

  bool isQuestion_;
  Callback callback_;
  Array<int> seIds_;
};

}  // namespace merrow
