// The support service (uploads in pieces, prepared files to download) and the save backups.
#include "services/Services.h"
#include "services/Wire.h"

namespace merrow::services {
namespace {

bool IsUploadKind(std::string_view file) { return file == "info" || file == "save"; }

}  // namespace

// Downloads answer without the "OK" header, as the game reads them with the check off.
std::string Services::Support(const Call& call) {
  // "load" answers in two ways: with "size" it gives the whole length as decimal text, otherwise
  // one piece cut by "pos" and "len".
  if (call.Has("load")) {
    const auto file = data.supportFiles.find(call.Param("load"));
    if (file == data.supportFiles.end()) return Ng(codes::kNoFile, "No such file.");
    const std::string& bytes = file->second;
    if (call.Has("size")) return std::to_string(bytes.size());
    const int64_t position = call.Number("pos"), length = call.Number("len");
    // The signs are tested before the cast, so that a negative sum never turns into a huge
    // unsigned one. For a 10-byte file, pos 8 with len 2 passes and len 3 is refused; pos 10 with
    // len 0 gives an empty piece.
    if (position < 0 || length < 0 || static_cast<uint64_t>(position + length) > bytes.size()) {
      return Ng(codes::kBadRange, "The piece lies outside the file.");
    }
    return bytes.substr(static_cast<size_t>(position), static_cast<size_t>(length));
  }
  if (call.Has("delete")) {
    // Deleting a name that is not held changes nothing and still answers "OK".
    data.supportFiles.erase(call.Param("delete"));
    return Ok();
  }
  if (!call.body || !IsUploadKind(call.Param("file"))) throw Refusal(codes::kMalformed, "Nothing to upload.");
  // Each piece is appended as it arrives, neither joined nor sorted; a repeated index adds another
  // entry.
  data.supportUploads.push_back({call.Param("file"), static_cast<int>(call.Number("index")), call.params, *call.body});
  return Ok();
}

std::string Services::BackupServer(const Call& call) {
  AccountOf(call);
  return Ok(data.backupHost);
}

std::string Services::BackupSet(const Call& call) {
  const ServiceData::Account& account = AccountOf(call);
  if (call.Param("mode") != "set" || !call.body) throw Refusal(codes::kMalformed, "Nothing to back up.");
  // One backup is kept for each user id: a new one replaces the last.
  data.backups[account.userId] = *call.body;
  return Ok();
}

}  // namespace merrow::services
