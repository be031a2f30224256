#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <string>

#include "framework/app/FormWorker.h"
#include "ui/forms/MyFormBase.h"

namespace merrow {

// The screen through which the player sends the game's data to the maker's support, and receives a repaired save
// back under an inquiry code. It is also where an error that escaped a frame ends, as a report.
class SpForm : public MyFormBase {
  friend class SpFormLayout;

 public:
  static constexpr int FORMID_SP = 2;
  enum State { STATE_MAIN, STATE_SEND, STATE_RECV, STATE_SEND_LIGHT };
  // Row ids: whole store, scratch pads, the error text, the inquiry code; 0 and above is a save slot.
  static constexpr int kSendSystem = -1, kSendAll = -2, kShowError = -3, kInquiryCode = -4;
  // A row's touch region gives this plus the row.
  static constexpr int kRowValue = 0x20000;
  static constexpr int kPieceSize = 5'120'000;
  static constexpr int kVersion = 147;
  static constexpr int kErrorNoSuchData = -200;
  static constexpr int kNoErrorCode = -2;  // Before a transfer fails, or when its failure gave none.
  // No save comes near this; a larger announced size is refused.
  static constexpr int64_t kMostReceivedBytes = 64 * 1024 * 1024;

  // One piece of an upload, or the place of one of a download.
  struct Piece {
    Bytes data;
    String kind;
    String index;
    int position = 0;
    int length = 0;
  };

  SpForm();
  // A screen for an error, whose description it keeps.
  explicit SpForm(const std::exception& error);

  // Each removes every form and pushes a screen for the error, which the frame loop then runs: the first, for a start
  // that failed, the support screen with the error added; the second a crash report.
  static bool Show(const std::exception& error);
  static bool Show(const std::exception& error, bool bootFailed);
  // Sends the inquiry only, at once and with nothing shown.
  void SetInfoSendMode();
  void AddCommand(int id, const String& label);
  // A question of "はい\tいいえ", or a notice. The answer is pending until read: 1 for yes, 0 for no.
  void ShowDialog(const String& text, const String& buttons);
  void ChangeState(int state);
  void SetSoftLabel();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  // Lets a transfer that still runs end on its own, and keeps a file that it received.
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override { return Concat(u"SpForm:", state_); }

  // --- The transfer, on the worker

  void Run();
  void SendData(bool infoOnly);
  void MakeSendDataTask(bool infoOnly);
  // The inquiry first, then the data stream in pieces.
  static List<Piece> MakePieces(int commandId, bool infoOnly);
  static List<Piece> CutIntoPieces(const String& info, const Bytes& data);
  void Download();
  // Back on the main thread after a download. Nothing is written unless every record that loads passes.
  void ApplyReceivedData();
  static String MakeInfoText(int commandId, const String& failedRead);
  // The records that a received file stands for, in the order they are written. Throws, writing nothing, unless the
  // system save and each slot save among them load.
  static List<std::pair<int, Bytes>> ReadReceived(const Bytes& data);
  // The size that the support announces; a negative, absurd or garbled one throws.
  static int64_t ParseAnnouncedSize(const String& answer);
  // The inquiry code's address part; "save.bin" without a code.
  static String LoadName(const String& code);
  // Percent of the pieces done.
  int Progress() const;

  int state_ = STATE_MAIN;
  List<Array<String>> commands_;
  int select_ = 0;
  int send_ = 0;
  String recvDataId_ = u"";
  String text_;
  String date_;
  bool crashReport_ = false;
  std::atomic<bool> working_ = false;  // The worker's handle: set while it runs, cleared last.
  FormWorker worker_;
  List<Piece> task_;
  bool hasTask_ = false;  // A transfer is under way, so a retry resumes it.
  std::atomic<int> taskMax_ = 0;
  std::atomic<int> pending_ = 0;
  Bytes recv_;
  bool succeed_ = false;
  int errorCode_ = kNoErrorCode;
  String errorText_;
  int frame_ = 0;
  int page_ = 0;

 private:
  void AddRows();
  static int RecordStoreSize();
  void StartWorker();
  bool TakeDialogAnswer(int& answer);
  void UpdateMain();
  void UpdateSending();
  void UpdateLightSend();
  void UpdateReceiving();
  void AskRetry();
  void OpenInquiryCode();
  void StartReceive(const String& code);
  void CloseWithThanks();
  void EmptyErrorLogs();
  static Bytes MakeDataStream(int commandId, String& failedRead);
  Bytes RequestPiece(const String& url);

  // A row's fields: its id, its label, and the size that a row which can be sent has; a save slot's also its name.
  static constexpr int kIdField = 0, kLabelField = 1, kSizeField = 2, kSaveNameField = 3;
  static constexpr String kNoSize = u"-1";  // In the size field of a row that has none to show.
  static int IdOf(const Array<String>& row) { return std::stoi(row[kIdField].ToUtf8()); }
  static bool CanBeSent(const Array<String>& row) { return row.Length() > kSizeField; }

  Ref<MyFormBase> pendingDialog_;
  Ref<MyFormBase> layout_;  // What the screen shows: an SpFormLayout, made by Init.
};

}  // namespace merrow
