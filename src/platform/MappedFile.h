#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmo {

// A whole file mapped for reading. Its pages are read from the disc as they are first touched, and the system may take
// them back whenever it needs the memory, since the file holds them; nothing is held for the parts never read. The file
// must stay as it is while it is mapped: for the game's own read-only data.
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::span<const uint8_t> Bytes() const { return {data_, size_}; }
  // Gives back the pages read so far, such as a header that was only looked at; they are read again when touched.
  void LetPagesGo() const;

 private:
  friend class Files;
  MappedFile(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace velmo
