#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vesk {

// An entity list: records in blocks of 256 that are allocated as the list grows and never move,
// so reading a large selection neither copies records nor holds two copies of a list at once.
// Callers index it (0 … count − 1) with the matching count field (EntLineN …).
template <class T>
class EntArray {
 public:
  EntArray() = default;
  EntArray(const EntArray& other) {
    for (std::size_t i = 0; i < other.size_; ++i)
      push_back(other[i]);
  }
  EntArray(EntArray&& other) noexcept
      : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {
    other.blocks_.clear();
  }
  EntArray& operator=(const EntArray& other) {
    if (this != &other) {
      EntArray copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  EntArray& operator=(EntArray&& other) noexcept {
    if (this != &other) {
      clear();
      blocks_ = std::move(other.blocks_);
      other.blocks_.clear();
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }
  ~EntArray() { clear(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return blocks_[i >> kShift][i & kMask]; }
  const T& operator[](std::size_t i) const { return blocks_[i >> kShift][i & kMask]; }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if ((size_ >> kShift) == blocks_.size()) {
      // Room for the block's address first, so that storing it cannot fail once the block is
      // allocated; the table of blocks grows geometrically.
      if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 1);
      blocks_.push_back(Allocator().allocate(kBlock));
    }
    T* slot = blocks_[size_ >> kShift] + (size_ & kMask);
    ::new (static_cast<void*>(slot)) T(std::forward<Args>(args)...);
    ++size_;
    return *slot;
  }
  void push_back(const T& record) { emplace_back(record); }

  void clear() {
    for (std::size_t i = size_; i > 0; --i)
      (*this)[i - 1].~T();
    for (T* block : blocks_)
      Allocator().deallocate(block, kBlock);
    blocks_.clear();
    size_ = 0;
  }

 private:
  static constexpr std::size_t kShift = 8;
  static constexpr std::size_t kBlock = std::size_t{1} << kShift;
  static constexpr std::size_t kMask = kBlock - 1;
  using Allocator = std::allocator<T>;

  std::vector<T*> blocks_;
  std::size_t size_ = 0;
};

}  // namespace vesk
