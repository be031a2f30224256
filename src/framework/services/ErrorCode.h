/*
 * Fixes the numbers of service refusals as compile-time constants; they must match what the
 * services send, so renumbering one would misread its replies.
 */
#pragma once

namespace velmo {

// The codes with which the maker's web services refuse a request, as HttpObject::GetErrorCode reports them.
class ErrorCode {
 public:
  ErrorCode() = delete;

  // Values 1 to 11 cover the request itself and the service's files; 8 has no name here.
  static constexpr int ERROR_NG = 1;
  static constexpr int ERROR_MAINTENANCE = 2;
  static constexpr int ERROR_CHECK_SUM = 3;
  static constexpr int ERROR_VERSIONUP = 4;
  static constexpr int ERROR_PARAM_MISSING = 5;
  static constexpr int ERROR_PARAM_NG = 6;
  static constexpr int ERROR_USER_AGENT = 7;
  static constexpr int ERROR_WRITE_FILE = 9;
  static constexpr int ERROR_READ_FILE = 10;
  static constexpr int ERROR_MAKE_DIR = 11;
  // Values 100 to 104 are database failures.
  static constexpr int ERROR_DB_CONNECT = 100;
  static constexpr int ERROR_DB_TRANSACTION = 101;
  static constexpr int ERROR_DB_COMMIT = 102;
  static constexpr int ERROR_DB_ROLLBACK = 103;
  static constexpr int ERROR_DB_QUERY = 104;
  // Values 200 to 206 concern friends, and 210 a gift.
  static constexpr int ERROR_FRIEND_FULL = 200;
  static constexpr int ERROR_FRIEND_APPLY_FULL = 201;
  static constexpr int ERROR_FRIEND_ALREADY_APPLY = 202;
  static constexpr int ERROR_FRIEND_ALREADY_FRIEND = 203;
  static constexpr int ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
  static constexpr int ERROR_FRIEND_FAILE_APPROBE = 205;
  static constexpr int ERROR_FRIEND_CONNECTION = 206;
  static constexpr int ERROR_GIFT_NOT_FOUND = 210;
};

}  // namespace velmo
