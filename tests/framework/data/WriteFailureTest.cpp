#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

#include "framework/base/VelmoException.h"
#include "framework/data/RecordStore.h"
#include "framework/data/WriteFailure.h"
#include "platform/FileWriteError.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

using Cause = WriteFailure::Cause;

std::optional<WriteFailure> FailureOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& thrown) {
    return WriteFailure::Of(thrown);
  }
}

// The write is found behind the failures that carry it, is told apart by its code, and knows the settings file from a
// save. A failed read, or a failure with no system error behind it, is no failed write.
TEST(WriteFailureTest, IsFoundBehindItsCarriersAndToldApartByItsCode) {
  const auto write = [](int code, const char* file) {
    return std::make_exception_ptr(
        FileWriteError("cannot write", file, "/saves", std::error_code(code, std::generic_category())));
  };
  const auto carried = [](const std::exception_ptr& cause) { return std::make_exception_ptr(IOException(u"", cause)); };
  const auto refused = [](const std::exception_ptr& cause) {
    return std::make_exception_ptr(NotPermitException(NotPermitException::PermissionType::Storage, u"", cause));
  };
  const std::exception_ptr read = std::make_exception_ptr(std::filesystem::filesystem_error(
      "cannot read", "/saves/rs/0001", std::error_code(EIO, std::generic_category())));
  const struct {
    const char* name;
    std::exception_ptr error;
    std::optional<Cause> cause;
    bool settings;
  } cases[] = {
      {"a full disc", write(ENOSPC, "/saves/rs/0001"), Cause::NoRoom, false},
      {"a quota, carried", carried(write(EDQUOT, "/saves/rs/0001")), Cause::NoRoom, false},
      {"a refusal, carried twice", carried(refused(write(EACCES, "/saves/rs/0001"))), Cause::ReadOnly, false},
      {"the settings, on a broken disc", carried(write(EIO, "/saves/preferences")), Cause::Other, true},
      {"a failed read", carried(read), std::nullopt, false},
      {"no system error", carried(nullptr), std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<WriteFailure> failure = FailureOf(c.error);
    ASSERT_EQ(failure.has_value(), c.cause.has_value());
    if (!failure) continue;
    EXPECT_EQ(failure->GetCause(), *c.cause);
    EXPECT_EQ(failure->IsSettings(), c.settings);
    EXPECT_EQ(failure->Folder(), String(u"/saves"));
  }
}

// A file where the record folder should be, which refuses the superuser too, fails the write of a record in a way that
// names the folder.
TEST(WriteFailureTest, ARecordThatCannotBeWrittenNamesItsFolder) {
  const TempPlayerFolder player;
  const ScopedConfig config;
  RecordStore::Setup();
  const std::filesystem::path records = player.Path() / "rs";
  std::filesystem::remove_all(records);
  std::ofstream{records};
  try {
    RecordStore::WriteRecord(0, 1, Bytes::From(std::string("park")));
    ADD_FAILURE() << "the record was written";
  } catch (const Exception& error) {
    const std::optional<WriteFailure> failure = WriteFailure::Of(error);
    ASSERT_TRUE(failure) << error.ToString().ToUtf8();
    EXPECT_EQ(failure->GetCause(), Cause::Other);
    EXPECT_EQ(failure->Folder(), String::FromUtf8(records.string()));
    EXPECT_EQ(error.ToString().ToUtf8().find(" ---> "), std::string::npos) << "the raw error is told twice";
  }
  std::filesystem::remove(records);
}

}  // namespace
}  // namespace velmo
