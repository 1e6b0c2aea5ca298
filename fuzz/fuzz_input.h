#pragma once
// Reads a fuzzer's bytes as a sequence of small values: choices, bounded
// numbers and short texts. Past the end every read gives zero or empty.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common/headless_services.h"

namespace qrv::fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return position_ >= size_; }
  std::uint8_t Byte() { return empty() ? 0 : data_[position_++]; }
  // A choice of 0 … count-1.
  int Choice(int count) { return Byte() % count; }
  // A text of up to `maxLength` bytes, its length given by the byte before it.
  std::string Text(std::size_t maxLength) {
    const std::size_t length = std::min<std::size_t>(Byte() % (maxLength + 1), size_ - position_);
    std::string text(reinterpret_cast<const char*>(data_ + position_), length);
    position_ += length;
    return text;
  }
  // The bytes not read yet.
  std::string_view Rest() const {
    return empty() ? std::string_view{}
                   : std::string_view(reinterpret_cast<const char*>(data_ + position_),
                                      size_ - position_);
  }
  template <class T>
  T Raw() {
    T value{};
    const std::size_t n = std::min(sizeof(T), size_ - std::min(position_, size_));
    std::memcpy(&value, data_ + position_, n);
    position_ += n;
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Stops the run with a message: what libFuzzer and the replay take as a fault.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

inline void Check(bool condition, const std::string& what) {
  if (!condition) Fail(what);
}

// Services that answer every question with Cancel and show nothing,
// counting the messages and reports.
class QuietServices : public HeadlessServices {
 public:
  void ShowMessage(const std::string& text) override {
    ++messages;
    lastMessage = text;
  }
  OutputResult Print(const Report&) override {
    ++reports;
    return {};
  }

  int messages = 0;
  int reports = 0;
  std::string lastMessage;
};

}  // namespace qrv::fuzz
