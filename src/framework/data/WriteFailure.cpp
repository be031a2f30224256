/*
 * Turns an exception into the words a player reads about a failed write. Of searches the exception
 * and its causes for a FileWriteError and reduces it to a cause, a folder and a settings flag. The
 * message methods then put their own opening before the shared Reason.
 */
#include "framework/data/WriteFailure.h"

#include <cerrno>

#include "framework/base/Exception.h"
#include "framework/text/Language.h"
#include "platform/FileWriteError.h"
#include "platform/Preferences.h"

namespace velmo {
namespace {

WriteFailure::Cause CauseOf(const std::error_code& code) {
  using Cause = WriteFailure::Cause;
  // A used-up disk quota also counts as no room. std::errc has no name for it, so the raw code is
  // compared.
  if (code == std::errc::no_space_on_device || code.value() == EDQUOT) return Cause::NoRoom;
  return code == std::errc::permission_denied ? Cause::ReadOnly : Cause::Other;
}

const FileWriteError* FindWriteError(const std::exception& error) {
  // The outermost write error wins, since the causes are searched only when this cast fails.
  if (const auto* write = dynamic_cast<const FileWriteError*>(&error)) return write;
  const auto* ours = dynamic_cast<const Exception*>(&error);
  if (!ours || !ours->InnerException()) return nullptr;
  try {
    // An exception_ptr does not reveal its type, so the cause is thrown again to be caught by
    // reference and searched in turn.
    std::rethrow_exception(ours->InnerException());
  } catch (const std::exception& cause) {
    return FindWriteError(cause);
  }
}

}  // namespace

std::optional<WriteFailure> WriteFailure::Of(const std::exception& error) {
  // A cause lives as long as the exception that holds it, so the pointer outlasts the catch.
  const FileWriteError* write = FindWriteError(error);
  if (!write) return std::nullopt;
  // Only the file name is compared, not the folder.
  const bool settings = write->path1().filename() == Preferences::Current().FileName();
  return WriteFailure(CauseOf(write->code()), String::FromUtf8(write->Folder().string()), settings);
}

String WriteFailure::MessageFor(const std::exception& error) {
  const std::optional<WriteFailure> failure = Of(error);
  return failure ? failure->Message() : String();
}

String WriteFailure::Message() const {
  const String what = settings_ ? Language::LT(u"設定を保存できませんでした。\nこれまでのデータはそのままです。")
                                : Language::LT(u"パークをセーブできませんでした。\n前のセーブはそのまま残っています。");
  return Concat(what, u"\n", Reason());
}

String WriteFailure::KeptAndWhy() const {
  return Concat(Language::LT(u"前のセーブはそのまま残っています。"), u"\n", Reason());
}

String WriteFailure::SavesFolderMessage() const {
  return Concat(Language::LT(u"セーブフォルダを使えないため、起動できません。\nパークのデータはそのままです。"), u"\n",
                Reason(), u"\n",
                Language::LT(u"その場所にあるファイルを移すか、フォルダに書き込めるようにしてから、起動し直してください。"));
}

String WriteFailure::Reason() const {
  switch (cause_) {
    case Cause::NoRoom:
      return Language::LT(u"ディスクの空きがありません。");
    case Cause::ReadOnly:
      return Language::LT(u"フォルダに書き込めません：\n<0>", folder_);
    case Cause::Other:
      // Falls out to the general sentence below, which names the folder as ReadOnly does; NoRoom
      // leaves the folder out.
      break;
  }
  return Language::LT(u"フォルダへの書き込みに失敗しました：\n<0>", folder_);
}

}  // namespace velmo
